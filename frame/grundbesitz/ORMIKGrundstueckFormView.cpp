/*
 * Moves data between form items and building records, and decides when the property is
 * recalculated. The Exchange routines work in both directions, chosen by m_bSaveAndValidate, while
 * the Zeige routines fill items and do nothing on saving. Id arrays describe one row of a layout,
 * so one routine serves several layouts. Recalculation goes through Berechnen, which private flags
 * can postpone: ErstelleAufAbruf reads the page ahead of a field's handler, the handler may call
 * LiesUndBerechne, and BeendeFeldAenderung has to come last to run a calculation that is still
 * due.
 */
#include "frame/grundbesitz/ORMIKGrundstueckFormView.h"

#include <iterator>
#include <string>
#include <utility>

#include "frame/grundbesitz/BBW2ItemIds.h"
#include "frame/ExchangeJaNein.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/grundbesitz/Grundstueckstitel.h"
#include "frame/ORMIKApp.h"
#include "frame/ORMIKDocument.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKMietermittlung.h"
#include "records/ORMIKRaum.h"
#include "records/Rechtsstand.h"

IMPLEMENT_DYNAMIC(ORMIKGrundstueckFormView, ORMIKFormView)

void ORMIKGrundstueckFormView::Berechnen() {
  // While UpdateData reads the page, the request is only noted in m_bFaellig. Several requests
  // during one read therefore end in a single calculation.
  if (m_bAufschieben) {
    m_bFaellig = true;
    return;
  }
  m_bFaellig = false;
  BerechneDatensatz();
}

BOOL ORMIKGrundstueckFormView::LiesUndBerechne() {
  BOOL gelesen = TRUE;
  // The exchange clears m_bGelesen as it tests it, so an earlier read is used up once and the next
  // call reads the page again.
  if (!std::exchange(m_bGelesen, false)) {
    m_bAufschieben = true;
    gelesen = UpdateData(TRUE);
    m_bAufschieben = false;
  }
  // Runs after a failed read too; the caller learns of the failure from the return value.
  // m_bAufschieben has to be false again by now, or this call would merely be noted.
  Berechnen();
  return gelesen;
}

using namespace BBW2ItemIds;

namespace {

// Row items that a layout does not have are 0 and take part in no exchange.
void Text(CDataExchange* pDX, UINT id, PtString& v) {
  if (id) _TDX_Text(pDX, id, v);
}
void Lang(CDataExchange* pDX, UINT id, int32_t& v) {
  if (id) _TDX_Long(pDX, id, v);
}

const char* Ausstattungsbuchstabe(uint32_t art) {
  switch (art) {
    case 1:
      return "G";
    case 16:
      return "M";
    case 256:
      return "E";
    default:
      return "";
  }
}

// Accepts lower case and surrounding blanks: " m " becomes "M" and gives 16. Any other text, the
// empty one included, gives 0. The codes are the bits 0, 4 and 8 that ExchangeS2Raum uses for the
// same field.
uint32_t AusstattungAusBuchstabe(CString text) {
  text.Trim();
  text.MakeUpper();
  if (text == "G") return 1;
  if (text == "M") return 16;
  if (text == "E") return 256;
  return 0;
}

// Codes of ORMIKBBW2::m_Grundstuecksart and ORMIKGebaeude::m_Gebaeudeart (2009 table) that name a sub-type.
constexpr uint32_t kWohnungseigentum = 8;
constexpr uint32_t kEinfamilienhaus2009 = 1;
// Equal in number to kWohnungseigentum but a code of another field: this one is compared with
// m_Gebaeudeart, the other with the Grundstücksart.
constexpr uint32_t kVerwaltungsgebaeude2009 = 8;

// Indexed by m_GebaeudeartDetail, so the order of the texts is fixed by stored data; index 0 is
// the empty text.
constexpr const char* kUnterartenEfh[] = {"",
                                          "Dachgeschoss ausgebaut mit Keller",
                                          "Dachgeschoss nicht ausgebaut mit Keller",
                                          "Flachdach mit Keller",
                                          "Dachgeschoss ausgebaut ohne Keller",
                                          "Dachgeschoss nicht ausgebaut ohne Keller",
                                          "Flachdach ohne Keller"};
constexpr const char* kUnterartenVerwaltung[] = {"", "ein- bis zweigeschossig nicht unterkellert",
                                                 "zwei- bis fünfgeschossig", "sechs- und mehrgeschossig"};

}  // namespace

ORMIKGrundstueckFormView::Recht ORMIKGrundstueckFormView::RechtAm(const PtDate& stichtag, ORMIKApp* app) {
  // The tests go from the newest law to the oldest, and each relies on the earlier ones having
  // failed. A date from DatumAb2002 up to but not including DatumAb2007 falls through to AltE.
  if (IstRechtAb(stichtag, DatumAb2009)) {
    std::vector<int> version;
    ORMIKDocument::GetMatchVersion(version);
    // The case version separates the two newest forms, not the date. Without an app the answer is
    // Ab2009.
    return app && app->IsVersionMatch(version) >= 0 ? Recht::Ab2012 : Recht::Ab2009;
  }
  if (stichtag >= DatumAb2007) return Recht::Ab2007;
  return stichtag >= DatumAb2002 ? Recht::AltE : Recht::AltD;
}

CString ORMIKGrundstueckFormView::Titel(const char* anfang, const ORMIKBBW2& b, bool jedesVerfahren) {
  CString titel(anfang);
  titel += b.m_Ort.c_str();
  titel += ", ";
  titel += b.m_Strasse.c_str();
  titel += " ";
  titel += b.m_Hausnummer.c_str();
  titel += " - ";
  titel += BebauungTitel(b.m_Bebauung);
  // An unbuilt property ends after its kind, since no valuation method is named for it.
  if (b.m_Bebauung != Bebauung::Unbebaut)
    titel += jedesVerfahren ? VerfahrenFenstertitel(b.m_Bewertungsverfahren) : VerfahrenTitel(b.m_Bewertungsverfahren);
  return titel;
}

void ORMIKGrundstueckFormView::ExchangeGaragen(CDataExchange* pDX, ORMIKGebaeude& haus) {
  _TDX_Integer(pDX, 22521, haus.m_GarageAngabe);
  _TDX_Integer(pDX, 22522, haus.m_CarportAngabe);
  _TDX_Integer(pDX, 22520, haus.m_TiefgarageAngabe);
  _TDX_Integer(pDX, 20610, haus.m_AnzahlGaragen);
  _TDX_Integer(pDX, 20612, haus.m_AnzahlCarports);
  _TDX_Integer(pDX, 20627, haus.m_AnzahlTiefgaragen);
  _TDX_Integer(pDX, 20611, haus.m_BaujahrGarage);
  _TDX_Integer(pDX, 20613, haus.m_BaujahrCarport);
  _TDX_Integer(pDX, 20628, haus.m_BaujahrTiefgarage);
  // Anlage 24 prices garages per m² BGF: each kind's area beside its count (a Tiefgarage's and, from 2016, a
  // Hochgarage's Stellplatzfläche); the layouts without them exchange nothing here.
  _TDX_Integer(pDX, BBW2ItemIds::kFlaecheGarage, haus.m_FlaecheGarage);
  _TDX_Integer(pDX, BBW2ItemIds::kFlaecheCarport, haus.m_FlaecheCarport);
  _TDX_Integer(pDX, BBW2ItemIds::kFlaecheTiefgarage, haus.m_FlaecheTiefgarage);
  _TDX_Integer(pDX, BBW2ItemIds::kFlaecheHochgarage, haus.m_FlaecheHochgarage);
  _TDX_Integer(pDX, BBW2ItemIds::kFlaecheNfzgarage, haus.m_FlaecheNfzgarage);
}

void ORMIKGrundstueckFormView::GaragenflaechenFreigeben(bool sachwert) {
  // The layouts differ in which garage areas they have, so each id is tested before it is enabled
  // or disabled.
  for (UINT id : BBW2ItemIds::Garagenflaechen)
    if (HasItem(id)) EnableFormItem(id, sachwert);
}

void ORMIKGrundstueckFormView::ZeigeGebaeudeart(CDataExchange* pDX, const ORMIKGebaeude& haus,
                                                uint32_t grundstuecksart, const char* typ, const char* unterart) {
  // Tested before the building's own type: a Wohnungseigentum shows its fixed words even if
  // m_Gebaeudeart names something else. In the last branch the type moves to item 20622 and 20620
  // is emptied, so no text of an earlier building stays behind.
  if (grundstuecksart == kWohnungseigentum) {
    ZeigeText(pDX, 20622, unterart);
    ZeigeText(pDX, 20620, "Wohnungseigentum (wie EFH/ZFH)");
  } else if (haus.m_Gebaeudeart == kEinfamilienhaus2009 || haus.m_Gebaeudeart == kVerwaltungsgebaeude2009) {
    ZeigeText(pDX, 20622, unterart);
    ZeigeText(pDX, 20620, typ);
  } else {
    ZeigeText(pDX, 20620, "");
    ZeigeText(pDX, 20622, typ);
  }
}

const char* ORMIKGrundstueckFormView::Unterart(const ORMIKGebaeude& haus, uint32_t grundstuecksart) {
  // Unsigned, so the upper bound is the only check needed. With m_Gebaeudeart 1, a detail of 2
  // gives "Dachgeschoss nicht ausgebaut mit Keller", while 7 lies past the seven entries and gives
  // the empty text.
  uint32_t i = haus.m_GebaeudeartDetail;
  if (haus.m_Gebaeudeart == kEinfamilienhaus2009 || grundstuecksart == kWohnungseigentum)
    return i < std::size(kUnterartenEfh) ? kUnterartenEfh[i] : "";
  if (haus.m_Gebaeudeart == kVerwaltungsgebaeude2009) return i < std::size(kUnterartenVerwaltung) ? kUnterartenVerwaltung[i] : "";
  return "";
}

void ORMIKGrundstueckFormView::ExchangeMietermittlung(CDataExchange* pDX, const UINT* ids, ORMIKMietermittlung& t) {
  if (ids[0]) _TDX_Integer(pDX, ids[0], t.m_Angabe1Zahl);
  if (ids[1]) _TDX_Betrag(pDX, ids[1], t.m_AngabeBetrag);
  if (ids[2]) _TDX_Integer(pDX, ids[2], t.m_Angabe2Zahl);
  if (ids[3]) _TDX_Betrag(pDX, ids[3], t.m_UeblicheMiete);
  if (ids[4]) _TDX_Integer(pDX, ids[4], t.m_Angabe3Zahl);
  if (ids[5]) _TDX_Text(pDX, ids[5], t.m_AngabeText);
  if (ids[6]) _TDX_Betrag(pDX, ids[6], t.m_VereinbarteMiete);
}

void ORMIKGrundstueckFormView::ExchangeRaum2009(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum,
                                                bool mitAngabe3) {
  Text(pDX, ids[kAngabe1Text], raum.m_Angabe1Text);
  if (ids[kEigengewerblich]) {
    // TDX_CheckWithNumber works on an unsigned short, so the flag passes through a local and is
    // written back.
    unsigned short eigen = raum.m_Eigengewerblich != 0;
    TDX_CheckWithNumber(pDX, ids[kEigengewerblich], eigen);
    raum.m_Eigengewerblich = eigen;
  }
  Lang(pDX, ids[kAngabeZahl], raum.m_AngabeZahl);
  Text(pDX, ids[kAngabe2Text], raum.m_Angabe2Text);
  if (UINT id = ids[kAusstattungBuchstabe]) {
    CString buchstabe(Ausstattungsbuchstabe(raum.m_ArtDerAusstattung));
    _TDX_Text(pDX, id, buchstabe);
    // HasItem keeps a layout without the letter item from rewriting the field out of the letter. A
    // letter other than G, M or E is stored as 0.
    if (pDX->m_bSaveAndValidate && HasItem(id)) raum.m_ArtDerAusstattung = AusstattungAusBuchstabe(buchstabe);
  }
  if (mitAngabe3) Text(pDX, ids[kAngabe3Text], raum.m_Angabe3Text);
  Text(pDX, ids[kLageplanNr], raum.m_LageplanNr);
  // The ids of the rent part lie together in the row's array, so a pointer to the first of them is
  // enough; only element 0 of the room's rent parts is exchanged.
  ExchangeMietermittlung(pDX, ids + kMietAngabe1Zahl, raum.m_objMietermittlung[0]);
}

void ORMIKGrundstueckFormView::ExchangeS2Raum(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum, bool zahlen23) {
  Text(pDX, ids[kAngabe1Text], raum.m_Angabe1Text);
  ExchangeJaNein(pDX, ids[kEigengewerblich], ids[kEigengewerblichNein], raum.m_Eigengewerblich);
  Lang(pDX, ids[kAngabeZahl], raum.m_AngabeZahl);
  Text(pDX, ids[kAngabe2Text], raum.m_Angabe2Text);
  // Bit positions, not values: ExchangeBits turns them into 1, 16 and 256, in the order of the
  // three ids from kAusstattungGut on.
  static constexpr int bits[3] = {0, 4, 8};
  ExchangeBits(pDX, ids + kAusstattungGut, bits, 3, raum.m_ArtDerAusstattung);
  Text(pDX, ids[kAngabe3Text], raum.m_Angabe3Text);
  // Both numbers are exchanged without a test for id 0, so a caller may pass true only for rows
  // that have these items.
  if (zahlen23) {
    _TDX_Integer(pDX, ids[kAngabeZahl2], raum.m_AngabeZahl2);
    _TDX_Integer(pDX, ids[kAngabeZahl3], raum.m_AngabeZahl3);
  }
  ExchangeMietermittlung(pDX, ids + kMietAngabe1Zahl, raum.m_objMietermittlung[0]);
}

void ORMIKGrundstueckFormView::ExchangeSonderfall(CDataExchange* pDX, const UINT* ids, ORMIKGebaeudeSonderfall& fall) {
  _TDX_Integer(pDX, ids[kNummer], fall.m_Nummer);
  _TDX_Text(pDX, ids[kBezeichnung], fall.m_Bezeichnung);
  _TDX_Betrag(pDX, ids[kWertA], fall.m_WertA);
  _TDX_Betrag(pDX, ids[kWertB], fall.m_WertB);
  ZeigeErgebnis(pDX, ids[kErgebnis], fall, fall.m_Ergebnis);  // A - B, the calculation's
  TDX_CheckWithNumber(pDX, ids[kEigennutzung], fall.m_Eigennutzung);
}

void ORMIKGrundstueckFormView::ExchangeBits(CDataExchange* pDX, const UINT* ids, const int* bits, int count,
                                            uint32_t& field) {
  for (int i = 0; i < count; ++i) {
    uint32_t bit = 1u << bits[i];
    // Each mark is handled on its own and bits outside the group survive. With bits 0, 4 and 8 and
    // a field of 17, unticking the second mark stores 17 & ~16 = 1; a set bit 12 would stay as it
    // is.
    bool mark = (field & bit) != 0;
    _TDX_Mark(pDX, ids[i], mark);
    if (pDX->m_bSaveAndValidate) field = mark ? (field | bit) : (field & ~bit);
  }
}

void ORMIKGrundstueckFormView::ExchangeMarke(CDataExchange* pDX, UINT id, uint16_t& field) {
  // Exactly 1 ticks the mark; any other value shows it unticked.
  bool mark = field == 1;
  _TDX_Mark(pDX, id, mark);
  // Without HasItem, a layout lacking the item would turn a field value other than 1 into 0.
  if (pDX->m_bSaveAndValidate && HasItem(id)) field = mark ? 1 : 0;
}

void ORMIKGrundstueckFormView::ExchangeGanzzahlBetrag(CDataExchange* pDX, UINT id, int32_t& value) {
  TDX_GanzzahlBetrag(pDX, id, value);
}

void ORMIKGrundstueckFormView::ExchangeJahr(CDataExchange* pDX, UINT id, PtDate& date) {
  int32_t jahr = date.year;
  if (!pDX->m_bSaveAndValidate) {
    _TDX_Integer(pDX, id, jahr);
    return;
  }
  CNItemBase* item = FindItemOfKind(id, ItemKind::Integer);
  // An untouched item leaves the date alone. Otherwise a stored 15 June 1990, shown as 1990, would
  // become 1 January 1990 merely by saving the page.
  if (!item || item->IsUntouched()) return;
  CString text = item->GetText();
  text.Trim();
  int typed = 0;
  if (text.IsEmpty() || text == "0") {
    date = PtDate();
  } else if (ParseJahr(text, typed)) {
    date = PtDate(static_cast<uint16_t>(typed), 1, 1);
  } else {
    // The refusal is given the year of the stored date, or an empty text when that is 0, and the
    // date itself keeps its value.
    RefuseInput(pDX, *item, kErwartetJahr, jahr == 0 ? CString() : CString(std::to_string(jahr)));
    return;
  }
  // Reached only after an accepted entry, since the refusal returns before it.
  item->MarkSaved();
}

void ORMIKGrundstueckFormView::ZeigeErgebnis(CDataExchange* pDX, UINT id, const MapBase& record,
                                             const double& field) {
  // The record is asked by the address of the field, so callers have to pass the member itself; a
  // copy in a local variable would have an address that the record does not know.
  if (pDX->m_bSaveAndValidate || ZeigeNichtBekannt(id, record, &field)) return;
  ZeigeErgebnis(pDX, id, field);
}

void ORMIKGrundstueckFormView::ZeigeErgebnis(CDataExchange* pDX, UINT id, double value) {
  if (pDX->m_bSaveAndValidate) return;
  _TDX_Betrag(pDX, id, value);
}

void ORMIKGrundstueckFormView::ZeigeErgebnisProzent(CDataExchange* pDX, UINT id, const MapBase& record,
                                                    const double& field) {
  if (pDX->m_bSaveAndValidate || ZeigeNichtBekannt(id, record, &field)) return;
  // A local copy goes into the exchange, which keeps the computed field out of its reach.
  double value = field;
  _TDX_Prozent(pDX, id, value);
}

void ORMIKGrundstueckFormView::ZeigeMarke(CDataExchange* pDX, UINT id, bool value) {
  if (!pDX->m_bSaveAndValidate) _TDX_Mark(pDX, id, value);
}

void ORMIKGrundstueckFormView::ZeigeText(CDataExchange* pDX, UINT id, const char* text) {
  if (pDX->m_bSaveAndValidate) return;
  // The exchange needs a CString it can refer to, so the text is copied; the caller's text is
  // never changed.
  CString t(text);
  _TDX_Text(pDX, id, t);
}

void ORMIKGrundstueckFormView::ZeigeGebaeudeklasse(CDataExchange* pDX, ORMIKGebaeude& haus, bool ab2016) {
  if (pDX->m_bSaveAndValidate) return;
  PtString klasse;
  // The two editions have separate class tables, so ab2016 has to agree with the law of the
  // Stichtag.
  if (ab2016)
    haus.GetGebaeudeartenIndex2016(klasse);
  else
    haus.GetGebaeudeartenIndex(klasse);
  ZeigeText(pDX, 20621, klasse.c_str());
}

void ORMIKGrundstueckFormView::ExchangeRegelherstellungskosten(CDataExchange* pDX, ORMIKGebaeude& haus) {
  // An existing entry has priority and is exchanged directly. 0 means no entry, so once 0 is
  // stored here the next exchange takes the path of the computed rate.
  if (haus.m_RegelherstellungskostenEingabe != 0.0) {
    _TDX_Betrag(pDX, 20608, haus.m_RegelherstellungskostenEingabe);
    return;
  }
  // From 2016 the rate counts only with the Baupreisindex of the Stichtag; without either it is not known.
  ORMIKDocument* doc = GetORMIKDocument();
  PtDate stichtag = doc ? doc->m_Stamm.m_Stichtag : PtDate();
  bool ohneIndex = IstRechtAb(stichtag, DatumAb2016) && haus.IsBaupreisindexNichtBekannt(stichtag);
  bool nichtBekannt = ohneIndex || haus.IsNichtBekannt(&haus.m_Regelherstellungskosten);
  if (pDX->m_bSaveAndValidate) {
    // The placeholder must not reach the amount exchange below, where it would be read as a typed
    // value.
    if (GetXItemText(20608) == kNichtBekannt) return;  // what the form showed is no entry
  } else if (nichtBekannt) {
    SetXItemText(20608, kNichtBekannt);
    return;
  }
  // Without an entry the item shows the computed rate; a different value typed there becomes the entry.
  double wert = haus.m_Regelherstellungskosten;
  // The flag is set aside and cleared so that the test after the exchange sees a refusal of this
  // item alone. Otherwise an earlier item's failure would put the placeholder here.
  BOOL schonAbgelehnt = pDX->m_bFailed;
  pDX->m_bFailed = FALSE;
  _TDX_Betrag(pDX, 20608, wert);
  // A refused text shows again what the item showed before.
  if (pDX->m_bFailed && nichtBekannt) SetXItemText(20608, kNichtBekannt);
  // Joins both results, so an earlier refusal is not lost and still fails the whole exchange.
  pDX->m_bFailed = pDX->m_bFailed || schonAbgelehnt;
  // Compared as shown text, because the item holds the rate rounded to two decimals. A computed
  // 1234.567 comes back as 1234.57: a different number but the same text, so no entry arises. A
  // typed 1300 differs and becomes the entry.
  if (pDX->m_bSaveAndValidate && FormatBetrag(wert, 2) != FormatBetrag(haus.m_Regelherstellungskosten, 2))
    haus.m_RegelherstellungskostenEingabe = wert;
}

void ORMIKGrundstueckFormView::ExchangeGaragenmieten(CDataExchange* pDX, ORMIKGebaeude& haus, bool ab2009) {
  if (ab2009) {
    ExchangeMarke(pDX, 20568, haus.m_MietMarke);
    // Two marks answer one field here, 20570 for 1 and 20571 for 0. In the older layout 20570
    // stands alone and toggles between 1 and 0.
    _TDX_Mark(pDX, 20570, haus.m_Untermietverhaeltnis, 1);
    _TDX_Mark(pDX, 20571, haus.m_Untermietverhaeltnis, 0);
  } else {
    ExchangeMarke(pDX, 20568, haus.m_MietMarke);
    ExchangeMarke(pDX, 20570, haus.m_Untermietverhaeltnis);
  }
  _TDX_Betrag(pDX, 20560, haus.m_GaragenmieteUeblich);
  _TDX_Betrag(pDX, 20562, haus.m_GaragenmieteVereinbart);
  _TDX_Betrag(pDX, 20557, haus.m_TiefgaragenmieteVereinbart);
  _TDX_Betrag(pDX, 20559, haus.m_CarportmieteVereinbart);
  _TDX_Betrag(pDX, 20564, haus.m_StellplatzmieteUeblich);
  _TDX_Betrag(pDX, 20566, haus.m_StellplatzmieteVereinbart);
  _TDX_Integer(pDX, 22521, haus.m_GarageAngabe);
  _TDX_Integer(pDX, 22520, haus.m_TiefgarageAngabe);
  _TDX_Integer(pDX, 20558, haus.m_MietAngabe1);
  _TDX_Integer(pDX, 22522, haus.m_CarportAngabe);
}

void ORMIKGrundstueckFormView::SetGeaendert(FormularDimensionMapBase& owner) {
  owner.Store(1, 0);
  // The owner has been stored by now even if the view has no document to mark.
  if (ORMIKDocument* doc = GetORMIKDocument()) doc->UserModified(1);
}

void ORMIKGrundstueckFormView::ErstelleAufAbruf(UINT id) {
  // Cleared before the early return, so that a mark left by a previous field change cannot make
  // LiesUndBerechne skip its read.
  m_bGelesen = false;
  // Nothing is read ahead unless the page shows a row without an element. An empty item creates no
  // row either.
  if (!m_bAufAbruf || GetXItemText(id).IsEmpty()) return;
  m_bAufschieben = true;
  UpdateData(TRUE);
  m_bAufschieben = false;
  // Tells LiesUndBerechne, if the handler calls it, that the page is already in the record.
  m_bGelesen = true;
}

void ORMIKGrundstueckFormView::BeendeFeldAenderung() {
  m_bGelesen = false;
  // m_bFaellig is still set only if no handler has calculated since the read, because Berechnen
  // clears it. This avoids a second calculation for the same change.
  if (m_bFaellig) Berechnen();
}
