// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The Feststellungserklärung of a parent return, with its acquirers.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "records/ORMIKErwerberSet.h"

class ORMIKBBW1 : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ORMIKBBW1)
 public:
  explicit ORMIKBBW1(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Finanzamt{};
  PtString m_Aktenzeichen{};
  PtString m_EinheitswertAktenzeichen{};
  ORMIKErwerberSet m_setErwerber;
};
