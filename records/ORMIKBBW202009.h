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
  ORMIKBBW1* m_objBBW1{};
  ERBVermoegensgegenstandQSet m_setVermoegensgegenstand;
};
