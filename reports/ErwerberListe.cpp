/*
 * Builds the title, name column and sum texts of the acquirer lists from one of two tables of
 * captionless functions, so that a printout only picks its table. A caller passes that table to
 * each call. Zeilen leaves the walk and the resume position to CTORMIKReport::DruckeZeilen, and
 * the sums live with the caller because a list can run over several pages.
 */
#include "reports/ErwerberListe.h"

namespace {
CString Zwei(double x) { return StrmFmt(x, 1, 2); }
}  // namespace

const ErwerberListe::Art ErwerberListe::St12 = {
    "Anlage Betriebsvermögen - ", true,
    [](RepObj* z, const ORMIKErwerber& e) {
      CTORMIKReport::SetObjText(z, "Spalte 2", Zwei(e.m_AnteilProzent) + " %", 1);
    },
    [](RepObj* l, double anteile, double) { CTORMIKReport::SetObjText(l, "Summe Sp 2", Zwei(anteile) + " %", 1); }};

const ErwerberListe::Art ErwerberListe::St18 = {
    "Anlage Anteilsbewertung - ", false,
    [](RepObj* z, const ORMIKErwerber& e) {
      // The X lands in exactly one of the two columns: a flag of 1 marks "Spalte 2a", a flag of 0
      // marks "Spalte 2b".
      CTORMIKReport::SetObjText(z, e.m_OhneEinfluss != 0 ? "Spalte 2a" : "Spalte 2b", "X", 1);
      CTORMIKReport::SetObjText(z, "Spalte 3", Zwei(e.m_AnteilProzent), 1);
      CTORMIKReport::SetObjText(z, "Spalte 4", StrmFmt(e.m_AnteilAmVermoegen, 1, 0), 1);
    },
    [](RepObj* l, double anteile, double wert) {
      CTORMIKReport::SetObjText(l, "Summe Sp 3", Zwei(anteile), 1);
      CTORMIKReport::SetObjText(l, "Summe Sp 4", StrmFmt(wert, 1, 0), 1);
    }};

CString ErwerberListe::Titel(const Art& art, const PtString& bezeichnung) {
  return CString(art.titel) + bezeichnung.c_str();
}

CString ErwerberListe::NameSpalte(const Art& art, const ORMIKErwerber& e) {
  std::string s = e.m_Name.str();
  if (art.mitVorname && !e.m_Vorname.IsEmpty()) s += ", " + e.m_Vorname.str();
  // Each break is added with its part, so a missing street leaves no blank line between name and
  // place.
  if (!e.m_Strasse.IsEmpty()) s += "\n" + e.m_Strasse.str();
  if (!e.m_Ort.IsEmpty()) s += "\n" + e.m_Ort.str();
  return CString(s);
}

bool ErwerberListe::Zeilen(const Art& art, RepObj* zeile, ORMIKErwerberSet& set, int& position, double& summeAnteile,
                           double* summeWert) {
  return CTORMIKReport::DruckeZeilen(
      zeile, set, position,
      [&](RepObj* z, ORMIKErwerber& e) {
        CTORMIKReport::SetObjText(z, "Spalte 1", NameSpalte(art, e), 1);
        art.spalten(z, e);
      },
      [&](ORMIKErwerber& e) {
        // Summing here and not in the filling step above keeps a row that is filled again on the
        // next page from counting twice.
        summeAnteile += e.m_AnteilProzent;
        if (summeWert) *summeWert += e.m_AnteilAmVermoegen;
      });
}
