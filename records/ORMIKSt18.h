// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The record of an Anlage Anteilsbewertung (law before 2009).
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKBBW1.h"
#include "records/ERBVermoegensgegenstandQSet.h"

class ORMIKSt18 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKSt18)
 public:
  explicit ORMIKSt18(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Bezeichnung{};
  PtString m_Ort{};
  uint16_t m_TeilEinesAnteils{};
  ORMIKBBW1* m_objBBW1{};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand;
};
