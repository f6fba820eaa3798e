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
  ORMIKBBW1* m_objBBW1{};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand;
  ORMIKBasiswert m_objBasiswert;
};
