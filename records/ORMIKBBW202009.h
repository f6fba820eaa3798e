// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The agricultural and forestry return of the law from 2009.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKBBW1.h"
#include "records/ERBVermoegensgegenstandQSet.h"

class ORMIKBBW202009 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKBBW202009)
 public:
  explicit ORMIKBBW202009(PtBase* base);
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
  ORMIKBBW1 m_objBBW1{EingebettetIn{this}};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand{this};
};
