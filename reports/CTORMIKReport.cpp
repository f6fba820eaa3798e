/*
 * Common base of the printouts: it sets up the engine, fills the header and footer, and offers
 * helpers for texts, spacers and multi-part printing. InitReport lets the virtual FillListKopfFuss
 * collect the header before Init receives it. FuelleKopfFuss does the actual filling, steered by
 * the switches in a KopfQuelle. The print helpers are meant for the PgPaint of the derived
 * classes.
 */
#include "reports/CTORMIKReport.h"

#include "kvfieldmap/MapBase.h"
#include "kvutil/CTBetrag.h"
#include "kvutil/HostStrings.h"
#include "records/ORMIKBBW1.h"

namespace {
constexpr UINT kFusstextId = 32600;

PtString NameMitVorname(const PtString& name, const PtString& vorname) {
  std::string s = name.str();
  if (!vorname.IsEmpty()) s += ", " + vorname.str();
  return s;
}

// An empty text stays empty, so no lone "AZ: " or "FA: " appears in the header.
PtString MitPraefix(const char* praefix, const PtString& text) {
  return text.IsEmpty() ? PtString() : PtString(praefix + text.str());
}
}  // namespace

CTORMIKReport::CTORMIKReport(CWnd* parent, PrinterInfo* printer, ORMIKStamm* stamm)
    : ToReport(parent, printer, 0), m_pStamm(stamm) {}

CTORMIKReport::~CTORMIKReport() = default;

// Has to be called from the derived constructor once the fields its FillListKopfFuss reads are
// set; during this base's own constructor the override would not be reached.
void CTORMIKReport::InitReport(const char* layout, const CTKDXProtokollInfo& info) {
  trListKopfFussInfo kopfFuss;
  if (info.GetDatum() != PtDate()) kopfFuss.m_Datum = info.GetDatum();
  FillListKopfFuss(kopfFuss);
  // Without master data the report still prints its layout, as an inheritance case without a number.
  int art = m_pStamm ? m_pStamm->GetReportArt() : 19;
  unsigned long nummer = m_pStamm ? m_pStamm->m_Nummer : 0;
  Init(layout, 0, art, 0, 0, nummer, 3, &kopfFuss, 1, info.GetTitel());
  m_JobText = info.GetText();
}

void CTORMIKReport::FillListKopfFuss(trListKopfFussInfo& info) {
  if (!m_pStamm || !GetKopfRecord()) return;
  FuelleKopfFuss(info, {m_pStamm, GetFeststellung()});
}

// The first Feststellungserklärung replaces tax office and file number even with empty values,
// while the further one counts only where it is filled.
CTORMIKReport::KopfQuelle CTORMIKReport::FeststellungsKopf(const ORMIKStamm* stamm, const ORMIKBBW1* feststellung,
                                                           const ORMIKBBW1* weitere) {
  KopfQuelle quelle;
  quelle.pStamm = stamm;
  quelle.pFeststellung = feststellung;
  quelle.bFeststellungAuchLeer = true;
  quelle.pWeitereFeststellung = weitere;
  quelle.bZuwendungZeilen = true;
  return quelle;
}

void CTORMIKReport::FuelleKopfFuss(trListKopfFussInfo& info, const KopfQuelle& quelle) {
  if (!quelle.pStamm) return;
  const ORMIKStamm& stamm = *quelle.pStamm;
  // A date equal to today gives way to the one in the master data, even if it came from the
  // protocol info; if that one is invalid, printing the date is switched off below.
  if (info.m_Datum == PtDate::Today()) info.m_Datum = stamm.m_Datum;
  PtString kopfzusatz = stamm.m_Kopfzusatz == "Standard" ? PtString() : stamm.m_Kopfzusatz;

  PtString finanzamt = stamm.m_Finanzamt;
  PtString aktenzeichen = stamm.m_Aktenzeichen;
  // Later sources override earlier ones, field by field. With "Nord" in the master data, an empty
  // first source under auchLeer and "Süd" in the further one, the result is "Süd"; if the further
  // one is empty too, the field stays empty and does not fall back to "Nord".
  auto uebernimm = [&finanzamt, &aktenzeichen](const ORMIKBBW1* fest, bool auchLeer) {
    if (!fest) return;
    if (auchLeer || !fest->m_Finanzamt.IsEmpty()) finanzamt = fest->m_Finanzamt;
    if (auchLeer || !fest->m_Aktenzeichen.IsEmpty()) aktenzeichen = fest->m_Aktenzeichen;
  };
  uebernimm(quelle.pFeststellung, quelle.bFeststellungAuchLeer);
  uebernimm(quelle.pWeitereFeststellung, false);
  // Must follow both calls above, since it discards whatever they took over.
  if (!quelle.bAmtUndAktenzeichen) finanzamt = aktenzeichen = PtString();

  std::string fusstext = GetHostString(kFusstextId).str();
  if (stamm.m_Stichtag.IsValid()) fusstext += " zum " + StrmFmt(stamm.m_Stichtag, 2).str();

  info.m_Nummer = stamm.m_Nummer;
  if (!info.m_Datum.IsValid()) info.m_DatumDrucken = 0;
  info.m_Zeile1 = NameMitVorname(stamm.m_Name, stamm.m_Vorname);
  // This switch is tested first and so wins over bZuwendungZeilen. Outside a gift case, the first
  // and the last branch leave the second line as it was.
  if (quelle.bErwerberNurBeiSchenkung) {
    if (stamm.IstSchenkung()) info.m_Zeile2 = NameMitVorname(stamm.m_NameErwerber, stamm.m_VornameErwerber);
  } else if (!quelle.bZuwendungZeilen) {
    info.m_Zeile2 = NameMitVorname(stamm.m_NameErwerber, stamm.m_VornameErwerber);
  } else if (stamm.IstSchenkung()) {
    info.m_Zeile1 = "Zuw.: " + info.m_Zeile1.str();
    info.m_Zeile2 = "Erw.: " + NameMitVorname(stamm.m_NameErwerber, stamm.m_VornameErwerber).str();
  }
  info.m_Zeile4 = stamm.m_Strasse;
  info.m_Zeile5 = stamm.m_Plz;
  info.m_Zeile6 = stamm.m_Ort;
  info.m_Rechts[0] = MitPraefix("AZ: ", aktenzeichen);
  info.m_Rechts[1] = MitPraefix("FA: ", finanzamt);
  info.m_Rechts[3] = kopfzusatz;
  info.m_Fusstext[0] = fusstext;
}

void CTORMIKReport::SetObjText(RepObj* parent, const char* name, const char* text, int flag) {
  if (!parent) return;
  parent->Set(parent->FindObj(name), text, flag);
}

void CTORMIKReport::SetObjText(RepObj* parent, const char* name, const CString& text, int flag) {
  SetObjText(parent, name, text.GetString(), flag);
}

void CTORMIKReport::SetObjText(RepObj* parent, const char* name, const PtString& text, int flag) {
  SetObjText(parent, name, text.c_str(), flag);
}

void CTORMIKReport::SetObjText(RepObj* parent, const char* name, const StrmFmt& text, int flag) {
  SetObjText(parent, name, text.GetString(), flag);
}

// The leading :: selects the free function; without it the method would call itself.
double CTORMIKReport::AufrundenAufEuro(double betrag) { return ::AufrundenAufEuro(betrag); }

CString CTORMIKReport::WertOderNichtBekannt(const MapBase& record, const double& feld, int nachkommastellen) {
  if (record.IsNichtBekannt(&feld)) return NichtBekannt;
  return StrmFmt(feld, 1, nachkommastellen);
}

// Needs its own overload: passed as a double, the integer would become a temporary whose address
// matches no field of the record.
CString CTORMIKReport::WertOderNichtBekannt(const MapBase& record, const int32_t& feld, int nachkommastellen) {
  if (record.IsNichtBekannt(&feld)) return NichtBekannt;
  return StrmFmt(static_cast<double>(feld), 1, nachkommastellen);
}

CString CTORMIKReport::HostText(UINT id) {
  CString text;
  // If the string cannot be loaded, the number itself is shown, such as "32600".
  if (!LoadHostString(id, text)) text = std::to_string(id);
  return text;
}

void CTORMIKReport::PrintRahmen() {
  PrintListKopf();
  PrintListFuss();
  PrintAbstandKopf();
  PrintAbstandFuss();
}

bool CTORMIKReport::PrintAbstand(const char* name, int place) {
  RepObj* abstand = FindObj(name);
  // A spacer the layout lacks counts as printed.
  if (!abstand) return true;
  bool gedruckt = abstand->PrintObj(0);
  Arrange(abstand, place);
  return gedruckt;
}

bool CTORMIKReport::PrintAbstandKopf() { return PrintAbstand("Abstand_Kopf", 0); }
bool CTORMIKReport::PrintAbstandFuss() { return PrintAbstand("Abstand_Fuss", 2); }

bool CTORMIKReport::PrintTitel(RepObj* obj) {
  SetObjText(obj, "Titelzeile", GetTitelText(), 1);
  return true;
}

// The result can be null when the layout has no such object, so callers check it before use.
RepObj* CTORMIKReport::ArrangeHauptobjekt(const char* name) {
  RepObj* obj = FindObj(name);
  Arrange(obj, 1);
  return obj;
}

// Moves on only when the current part is complete. With three parts, teil goes 0, 1, 2 with true
// each time it advances, then back to 0 with false. False while incomplete leaves teil unchanged,
// so the same part continues on the next page.
bool CTORMIKReport::NaechsterTeil(int& teil, int anzahl) const {
  if (!IsComplete()) return false;
  if (teil + 1 < anzahl) {
    ++teil;
    return true;
  }
  teil = 0;
  return false;
}
