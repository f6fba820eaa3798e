#include "reports/CTORMIKBBWErbbaurechtReport.h"

#include <string>

#include "kvutil/StrmFmt.h"
#include "reports/Berechnungszeilen.h"

namespace {
constexpr UINT kFusstextId = 32600;
}  // namespace

CTORMIKBBWErbbaurechtReport::CTORMIKBBWErbbaurechtReport(CWnd* parent, const char* layout,
                                                         const CTKDXProtokollInfo& info, PrinterInfo* printer,
                                                         const PtString& titel, ORMIKStamm* stamm,
                                                         ORMIKErbbaurecht* erbbaurecht)
    : CTORMIKReport(parent, printer, stamm), m_pErbbaurecht(erbbaurecht), m_strTitel(titel) {
  InitReport(layout, info);
}

CTORMIKBBWErbbaurechtReport::~CTORMIKBBWErbbaurechtReport() = default;

// Tax office and file number from the master data alone; the acquirer line only in a gift case. The title the
// driver handed over goes below the heading of the printout.
void CTORMIKBBWErbbaurechtReport::FillListKopfFuss(trListKopfFussInfo& info) {
  FuelleKopfFuss(info, FeststellungsKopf(m_pStamm, nullptr, nullptr));
  m_strTitel = HostText(kFusstextId).str() + " - Angaben zum Erbbaurecht\n" + m_strTitel.str();
}

bool CTORMIKBBWErbbaurechtReport::PgPaint() {
  PrintRahmen();
  RepObj* liste = ArrangeHauptobjekt("Liste");
  if (liste) {
    SetObjText(liste, "Titelzeile", m_strTitel, 1);
    Obj_Listzeile(liste->FindObj("Listzeile"));
    liste->PrintObj(1);
  }
  PrintPage(0, 0);
  return false;
}

// The claim as the forms store it: a mark for no claim, a mark for a claim with or without a share, or neither
// (then the printout states nothing about it).
unsigned char CTORMIKBBWErbbaurechtReport::Obj_Listzeile(RepObj* zeile) {
  if (!zeile) return 1;
  auto drucke = [zeile](const std::string& text) {
    SetObjText(zeile, "Spalte 1", text.c_str(), 1);
    return zeile->PrintObj(1);
  };
  std::string ende = "Das Erbbaurechts endet am: ";
  if (m_pErbbaurecht) ende += StrmFmt(m_pErbbaurecht->m_Ende, 2).str();
  bool ok = drucke(ende);
  if (!m_pErbbaurecht) return ok;
  Entschaedigungsanspruch anspruch = m_pErbbaurecht->GetEntschaedigungsanspruch();
  if (anspruch == Entschaedigungsanspruch::KeineAngabe) return ok;
  std::string satz = "Ein Anspruch auf Entschädigung besteht";
  if (anspruch == Entschaedigungsanspruch::Kein) satz += " nicht";
  if (anspruch == Entschaedigungsanspruch::Teilweise) satz += " teilweise";
  ok = drucke(satz + ".") && ok;
  if (anspruch != Entschaedigungsanspruch::Teilweise) return ok;
  PtDate stichtag = m_pStamm ? m_pStamm->m_Stichtag : PtDate();
  Wert anteil = m_pErbbaurecht->GebaeudeanteilErbbaurecht(stichtag);
  std::string prozent = anteil ? Berechnungszeilen::Dezimal(*anteil).str() : std::string(NichtBekannt);
  return drucke("Dem Erbbaurecht sind " + prozent + " % Anteil am Gebäudewert zuzurechnen.") && ok;
}
