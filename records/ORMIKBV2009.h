// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The business-asset return from 2009.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKBBW1.h"
#include "records/ERBVermoegensgegenstandQSet.h"
#include "records/ORMIKBasiswert.h"

class ORMIKBV2009 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKBV2009)
 public:
  explicit ORMIKBV2009(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Bezeichnung{};
  PtString m_Ort{};
  int32_t m_Art{};
  uint16_t m_TeilEinerBeteiligung{};
  ORMIKBBW1 m_objBBW1{EingebettetIn{this}};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand{this};
  ORMIKBasiswert m_objBasiswert;
};
