// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The agricultural and forestry return of the law before 2009.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKBBW1.h"
#include "records/ERBVermoegensgegenstandQSet.h"

class ORMIKBBW20 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKBBW20)
 public:
  explicit ORMIKBBW20(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Bezeichnung{};
  PtString m_Plz{};
  PtString m_Ort{};
  PtString m_Strasse{};
  PtString m_Hausnummer{};
  PtString m_Gemarkung{};
  PtString m_Flur{};
  PtString m_Flurstueck{};
  PtString m_LageZusatz{};
  uint16_t m_AuswahlGesperrt{};
  ORMIKBBW1* m_objBBW1{};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand{this};
};
