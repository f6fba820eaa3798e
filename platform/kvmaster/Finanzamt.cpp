/*
 * Maps the tax office's five fields on top of the base class's table and hands out its name lines
 * by index.
 */
#include "kvmaster/Finanzamt.h"

IMPLEMENT_DYNAMIC(Finanzamt, FormularDimensionMapBase)

const FieldTable& Finanzamt::GetFieldTable() const {
  // Built on the first call and shared by every office afterwards.
  static const FieldTable table(&MapBase::StaticFieldTable(), {
                                     MAP_FIELD(Finanzamt, m_FinanzamtsNummer), MAP_FIELD(Finanzamt, m_KurzName),
                                     MAP_FIELD(Finanzamt, m_Name1), MAP_FIELD(Finanzamt, m_Name2),
                                     MAP_FIELD(Finanzamt, m_SteuerNrFormat)});
  return table;
}

PtString Finanzamt::getNamen(int zeile) const {
  if (zeile == 0) return m_Name1;
  if (zeile == 1) return m_Name2;
  return PtString();
}
