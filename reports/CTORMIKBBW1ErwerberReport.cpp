#include "reports/CTORMIKBBW1ErwerberReport.h"

#include <string>

#include "kvutil/StrmFmt.h"
#include "records/ORMIKErwerber.h"

namespace {
// The next acquirer to print; one printout of the class at a time.
int s_nZeile = 0;

// "Plz Ort, Straße Hausnummer", each part only where it is given.
std::string Lage(const PtString& plz, const PtString& ort, const PtString& strasse, const PtString& hausnummer) {
  std::string lage;
  if (!plz.IsEmpty()) lage += plz.str() + " ";
  if (!ort.IsEmpty()) lage += ort.str();
  if (!strasse.IsEmpty()) lage += ", " + strasse.str();
  if (!hausnummer.IsEmpty()) lage += " " + hausnummer.str();
  return lage;
}

std::string Ganzzahl(long wert) { return StrmFmt(static_cast<double>(wert), 1, 0).str(); }
}  // namespace

CTORMIKBBW1ErwerberReport::CTORMIKBBW1ErwerberReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                                     PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW2* bbw2,
                                                     ORMIKBBW20* bbw20)
    : CTORMIKReport(parent, printer, stamm), m_pBBW2(bbw2), m_pBBW20(bbw20) {
  // A printout that was ended early must not make this one start in the middle.
  s_nZeile = 0;
  InitReport(layout, info);
}

CTORMIKBBW1ErwerberReport::~CTORMIKBBW1ErwerberReport() {
  if (m_pBBW2) m_pBBW2->Forget();
  if (m_pBBW20) m_pBBW20->Forget();
}

// The tax office and file number of the property's Feststellungserklärung even when empty, then those of the
// agricultural return's where given; the acquirer line only in a gift case.
void CTORMIKBBW1ErwerberReport::FillListKopfFuss(trListKopfFussInfo& info) {
  FuelleKopfFuss(info, FeststellungsKopf(m_pStamm, m_pBBW2 ? m_pBBW2->m_objBBW1 : nullptr,
                                         m_pBBW20 ? m_pBBW20->m_objBBW1 : nullptr));
}

bool CTORMIKBBW1ErwerberReport::PgPaint() {
  PrintRahmen();
  Obj_Liste(FindObj("Liste"));
  PrintPage(0, 0);
  return false;
}

unsigned char CTORMIKBBW1ErwerberReport::Obj_Liste(RepObj* liste) {
  if (!liste) return 1;
  Arrange(liste, 1);
  std::string titel = "Feststellung des Grundbesitzwerts - ";
  if (m_pBBW2) titel += Lage(m_pBBW2->m_Plz, m_pBBW2->m_Ort, m_pBBW2->m_Strasse, m_pBBW2->m_Hausnummer);
  if (m_pBBW20) titel += Lage(m_pBBW20->m_Plz, m_pBBW20->m_Ort, m_pBBW20->m_Strasse, m_pBBW20->m_Hausnummer);
  SetObjText(liste, "Titelzeile", titel.c_str(), 1);
  return DruckeListe(
      liste, s_nZeile, [&]() -> bool { return Obj_Listzeile(liste->FindObj("Listzeile")); }, [] {});
}

unsigned char CTORMIKBBW1ErwerberReport::Obj_Listzeile(RepObj* zeile) {
  ORMIKBBW1* feststellung = m_pBBW20 && m_pBBW20->m_objBBW1 ? m_pBBW20->m_objBBW1
                                                             : (m_pBBW2 ? m_pBBW2->m_objBBW1 : nullptr);
  if (!feststellung || !zeile) return 1;
  auto fuelle = [](RepObj* z, ORMIKErwerber& e) {
    std::string name = e.m_Name.str();
    if (!e.m_Vorname.IsEmpty()) name += ", " + e.m_Vorname.str();
    if (!e.m_Strasse.IsEmpty()) name += "\n" + e.m_Strasse.str();
    if (!e.m_Plz.IsEmpty() || !e.m_Ort.IsEmpty()) name += "\n" + e.m_Plz.str() + "  " + e.m_Ort.str();
    SetObjText(z, "Spalte 1", name.c_str(), 1);
    if (e.m_Geburtsdatum > PtDate()) SetObjText(z, "Spalte 2", StrmFmt(e.m_Geburtsdatum, 0), 1);
    std::string anteil = e.m_AnteilProzent != 0.0 ? StrmFmt(e.m_AnteilProzent, 1, 2).str() + " %"
                                                  : Ganzzahl(e.m_AnteilZaehler) + "/" + Ganzzahl(e.m_AnteilNenner);
    SetObjText(z, "Spalte 3", anteil.c_str(), 1);
    if (e.m_Kennzeichen) SetObjText(z, "Spalte 4", "Ja", 1);
  };
  return DruckeZeilen(zeile, feststellung->m_setErwerber, s_nZeile, fuelle, [](ORMIKErwerber&) {});
}
