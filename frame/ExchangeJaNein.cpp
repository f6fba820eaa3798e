/*
 * Maps two marks to the values 1 and 16 of a mask; saving drops other bits.
 */
#include "frame/ExchangeJaNein.h"

#include "kvdoc/TDX.h"

void ExchangeJaNein(CDataExchange* pDX, UINT ja, UINT nein, uint32_t& mask) {
  if (!pDX) return;
  bool j = (mask & 1) != 0, n = (mask & 16) != 0;
  _TDX_Mark(pDX, ja, j);
  _TDX_Mark(pDX, nein, n);
  if (pDX->m_bSaveAndValidate) mask = (j ? 1u : 0u) + (n ? 16u : 0u);
}
