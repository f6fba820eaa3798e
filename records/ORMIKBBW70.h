// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The annex Vermögen und Schulden.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKBBW1.h"
#include "records/ERBVermoegensgegenstandQSet.h"
#include "records/ORMIKBasiswert.h"

class ORMIKBBW70 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKBBW70)
 public:
  explicit ORMIKBBW70(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Bezeichnung{};
  PtString m_Strasse{};
  PtString m_Plz{};
  PtString m_Ort{};
  ORMIKBBW1 m_objBBW1{EingebettetIn{this}};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand{this};
  ORMIKBasiswert m_objBasiswert;
};
