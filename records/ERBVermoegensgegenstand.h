// The asset item through which a return record enters the main return.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class ERBVermoegensgegenstand : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(ERBVermoegensgegenstand)
 public:
  explicit ERBVermoegensgegenstand(PtBase* base);
  const FieldTable& GetFieldTable() const override;
  static const FieldTable& StaticFieldTable();

  PtString m_Bezeichnung{};
  double m_Wert{};
};
