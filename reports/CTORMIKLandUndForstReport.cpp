/*
 * Prints the page shared by the agricultural printouts and leaves their sections to the derived
 * class. The constructors first store pointers into the record through Merke and only then call
 * InitReport, because that already runs FillListKopfFuss, which reads them. For each page, PgPaint
 * places the frame and Obj_Body, which calls the class's Obj_Inhalt; m_bFertig carries the result
 * over to the next call.
 */
#include "reports/CTORMIKLandUndForstReport.h"

#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW202009.h"
#include "records/TabellenZeile.h"

namespace {
// Row 0 stands for a value outside the table, so the stored value v is row v + 1.
const char* const kBetriebsformen[] = {"",
                                       "Ackerbau",
                                       "Milchviehhaltung",
                                       "Futterbau",
                                       "Veredelung",
                                       "Pflanzenbau-Verbund",
                                       "Vieh-Verbund",
                                       "Pflanzenbau-Vieh-Verbund"};
}  // namespace

// Keeps only the pointer to the title, so the text must outlive the report; it must not be null,
// as GetTitelText builds a std::string from it.
CTORMIKLandUndForstReport::CTORMIKLandUndForstReport(CWnd* parent, PrinterInfo* printer, ORMIKStamm* stamm,
                                                     const char* titel)
    : CTORMIKReport(parent, printer, stamm), m_pTitel(titel) {}

CTORMIKLandUndForstReport::CTORMIKLandUndForstReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                                     PrinterInfo* printer, ORMIKStamm* stamm, const char* titel,
                                                     const ORMIKBBW202009* record)
    : CTORMIKLandUndForstReport(parent, printer, stamm, titel) {
  Merke(record);
  if (record) m_pFeststellung = &record->m_objBBW1;
  // Called from this constructor, the virtual FillListKopfFuss resolves to this class's version,
  // not to an override further down.
  InitReport(layout, info);
}

CTORMIKLandUndForstReport::CTORMIKLandUndForstReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                                     PrinterInfo* printer, ORMIKStamm* stamm, const char* titel,
                                                     const ORMIKBBW20* record)
    : CTORMIKLandUndForstReport(parent, printer, stamm, titel) {
  Merke(record);
  if (record) m_pFeststellung = record->m_objBBW1;
  InitReport(layout, info);
}

CTORMIKLandUndForstReport::~CTORMIKLandUndForstReport() = default;

template <class R>
void CTORMIKLandUndForstReport::Merke(const R* record) {
  // Without a record all pointers stay null together, which is why GetTitelText tests m_pRecord
  // alone.
  if (!record) return;
  m_pRecord = record;
  m_pPlz = &record->m_Plz;
  m_pOrt = &record->m_Ort;
  m_pStrasse = &record->m_Strasse;
  m_pHausnummer = &record->m_Hausnummer;
}

const char* CTORMIKLandUndForstReport::Betriebsform(int32_t betriebsform) {
  // Converting before adding avoids signed overflow: 6 gives row 7, and -1 wraps around to row 0,
  // the empty text.
  return TabellenZeile(kBetriebsformen, static_cast<uint32_t>(betriebsform) + 1u);
}

CString CTORMIKLandUndForstReport::Betriebsformtext(const ORMIKBBW202009& record) {
  if (record.IsNichtBekannt(&record.m_Betriebsform)) return NichtBekannt;
  return Betriebsform(record.m_Betriebsform);
}

// The field must be the record's own member, not a copy, since the mark is looked up by its
// address.
bool CTORMIKLandUndForstReport::NichtNull(const MapBase& record, const double& feld) {
  return feld != 0.0 || record.IsNichtBekannt(&feld);
}

CString CTORMIKLandUndForstReport::Negativ(const MapBase& record, const double& feld, int nachkommastellen) {
  if (record.IsNichtBekannt(&feld)) return NichtBekannt;
  // Subtracting from 0.0 keeps a zero positive, where a plain minus sign would give -0.0.
  return StrmFmt(0.0 - feld, 1, nachkommastellen);
}

void CTORMIKLandUndForstReport::FillListKopfFuss(trListKopfFussInfo& info) {
  KopfQuelle quelle;
  quelle.pStamm = m_pStamm;
  quelle.pFeststellung = m_pFeststellung;
  quelle.bErwerberNurBeiSchenkung = true;
  quelle.bAmtUndAktenzeichen = m_pRecord != nullptr;
  FuelleKopfFuss(info, quelle);
}

CString CTORMIKLandUndForstReport::GetTitelText() const {
  std::string titel = m_pTitel;
  if (!m_pRecord) return titel;
  if (!m_pPlz->IsEmpty()) titel += m_pPlz->str() + " ";
  if (!m_pOrt->IsEmpty()) titel += m_pOrt->str();
  if (!m_pStrasse->IsEmpty()) titel += ", " + m_pStrasse->str();
  if (!m_pHausnummer->IsEmpty()) titel += " " + m_pHausnummer->str();
  return titel;
}

bool CTORMIKLandUndForstReport::PgPaint() {
  if (m_bFertig) return false;
  PrintRahmen();
  // A layout without a "Body" counts as finished, so the printout ends after this page.
  m_bFertig = Obj_Body(FindObj("Body"));
  PrintPage(0, 0);
  return false;
}

unsigned char CTORMIKLandUndForstReport::Obj_Body(RepObj* body) {
  if (!body) return 1;
  Arrange(body, 1);
  PrintTitel(body);
  // Both results are kept apart so that the body still prints when the content is incomplete; the
  // resume state then survives for the next page.
  bool inhalt = !m_pRecord || Obj_Inhalt(body);
  bool gedruckt = body->PrintObj(1);
  if (!inhalt || !gedruckt) return 0;
  ZustandZuruecksetzen();
  return 1;
}

bool CTORMIKLandUndForstReport::Obj_GrundbesitzwertManuell(RepObj* abschnitt, const MapBase& record,
                                                          const double& wert) {
  return DruckeAbschnitt(abschnitt, "Selbstermittelter Grundbesitzwert", [&](const Berechnungszeilen& z) {
    return z.Zeile("Grundbesitzwert", WertOderNichtBekannt(record, wert));
  });
}
