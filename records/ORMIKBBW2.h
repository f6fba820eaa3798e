// The record of an Anlage Grundstückswert: one property of the case.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKBBW1.h"
#include "records/ERBVermoegensgegenstandQSet.h"

class ORMIKBBW2 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKBBW2)
 public:
  explicit ORMIKBBW2(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Plz{};
  PtString m_Ort{};
  PtString m_Strasse{};
  PtString m_Hausnummer{};
  ORMIKBBW1* m_objBBW1{};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand;
};
