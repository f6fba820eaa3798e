// A tax office of the host's master data: number, short name, name lines and the mask of its tax numbers.
#pragma once
#include "kvfieldmap/FormularDimensionMapBase.h"

class Finanzamt : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(Finanzamt)
 public:
  explicit Finanzamt(PtBase* base) : FormularDimensionMapBase(base) {}
  const FieldTable& GetFieldTable() const override;

  // Name line `zeile` (0 the first), empty beyond the office's lines.
  PtString getNamen(int zeile = 0) const;

  PtString m_FinanzamtsNummer;
  PtString m_KurzName;
  PtString m_Name1;
  PtString m_Name2;
  // The input mask of the office's tax numbers: '9' a digit, any other character itself.
  PtString m_SteuerNrFormat;
};
