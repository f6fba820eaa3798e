/*
 * Turns a typed text into a tax office of the master data. Digits are searched as the office
 * number, other text by name, and both ways end in Erster, which hands out the first hit.
 */
#include "frame/FinanzamtSuche.h"

#include <cctype>

#include "kvmaster/FinanzamtQuery.h"

namespace {
long Erster(FinanzamtIndirectCSet& set, long hits, Finanzamt*& out) {
  // Remember pins the office before baseUnget gives it back to the set, so it outlasts the
  // caller's local set.
  if (hits > 0 && set.baseGet(out, 0, MapSet::SeekFromStart) == 0 && out) {
    out->Remember();
    set.baseUnget(out);
  }
  return hits;
}
}  // namespace

int IsNumeric(const PtString& text) {
  // The cast keeps umlauts, which can be negative as char, in the range isdigit accepts.
  for (char c : text.str())
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  return 1;
}

long FindeFinanzamtNachNummer(StammBase* base, Finanzamt*& out, const PtString& text) {
  out = nullptr;
  FinanzamtQuery query;
  query.Setm_FinanzamtsNummer(text, 1);
  FinanzamtIndirectCSet set;
  return Erster(set, PtAllSet::Make(base, "Finanzamt", query, set), out);
}

long FindeFinanzamtNachBezeichnung(StammBase* base, Finanzamt*& out, const PtString& text) {
  out = nullptr;
  FinanzamtIndirectCSet set;
  FinanzamtQuery kurz;
  kurz.Setm_KurzName(text, 1);
  long n = PtAllSet::Make(base, "Finanzamt", kurz, set);
  if (n == 0) {
    FinanzamtQuery name;
    name.Setm_Name1(text, 1);
    n = PtAllSet::Make(base, "Finanzamt", name, set);
  }
  return Erster(set, n, out);
}

long SucheFinanzamt(StammBase* base, Finanzamt*& out, const PtString& text) {
  return IsNumeric(text) ? FindeFinanzamtNachNummer(base, out, text) : FindeFinanzamtNachBezeichnung(base, out, text);
}
