/*
 * Moves data between one Anteilsbewertung record and the form page now open. DoDataExchange picks
 * the exchange method by the document's m_AktSeite and runs it in both directions: loading fills
 * the items, saving reads back those a person may type in. Calculated values mostly go through
 * Zeige, which only writes to the form, and are locked by Sperren. Rows of acquirers and sales are
 * shown from fetched elements and are read-only. OnUpdate turns messages from the document into a
 * reload of the page or a call of ExchangeProjektVj.
 */
#include "esst18/src/ORMIKSt18FormView.h"

#include <string>

#include "esst18/src/ORMIKSt18Document.h"
#include "frame/ExchangeJaNein.h"
#include "frame/GeholtesElement.h"
#include "frame/ORMIKApp.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/CTMDIChildWnd.h"
#include "kvdoc/TDX.h"
#include "kvutil/HostStrings.h"
#include "records/Anteilscodes.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/Ergebnisfeld.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKVerkauf.h"
#include "records/Rechtsstand.h"
#include "records/St18Wirtschaftsjahr.h"

using namespace St18ItemIds;

IMPLEMENT_DYNCREATE(ORMIKSt18FormView, ORMIKFormView)

BEGIN_MESSAGE_MAP(ORMIKSt18FormView, ORMIKFormView)
ON_COMMAND(10221, OnBetriebsvermoegen)
ON_COMMAND(11125, OnErwerber)
ON_COMMAND(11150, OnAnteile)
ON_COMMAND(11155, OnVerkaeufe)
ON_COMMAND(11160, OnOrgantraeger)
END_MESSAGE_MAP()

namespace {
constexpr UINT kToolbarId = 10031;
constexpr UINT kUeberlauf = 31222;

// Gives "Muster, Anna" for Muster and Anna, and just "Muster" when vorname is empty, with no comma
// left over.
CString NameVorname(const PtString& name, const PtString& vorname) {
  CString text(name.str());
  if (!vorname.IsEmpty()) text += CString(", ") + vorname.c_str();
  return text;
}
}  // namespace

ORMIKSt18FormView::ORMIKSt18FormView(const char* layout) : ORMIKFormView(layout ? layout : "*erb18_1.RRC") {}

ORMIKSt18FormView::~ORMIKSt18FormView() = default;

ORMIKSt18Document* ORMIKSt18FormView::GetSt18Document() const {
  return dynamic_cast<ORMIKSt18Document*>(GetDocument());
}

ORMIKSt18* ORMIKSt18FormView::GetSt18() const {
  ORMIKSt18Document* doc = GetSt18Document();
  return doc ? doc->GetORMIKSt18() : nullptr;
}

// Without a document the newer law is assumed.
bool ORMIKSt18FormView::Ab2007() const {
  ORMIKSt18Document* doc = GetSt18Document();
  return !doc || IstRechtAb(doc->m_Stamm.m_Stichtag, DatumAb2007);
}

void ORMIKSt18FormView::Berechnen() {
  if (ORMIKSt18* r = GetSt18()) r->Berechnen();
}

CString ORMIKSt18FormView::Fenstertitel(const ORMIKSt18* r) {
  CString title("Anlage Anteilsbewertung - ");
  if (!r) return title;
  title += r->m_Bezeichnung.c_str();
  const char* art = ORMIKSt18Document::Methodentext(r->m_ArtDerErmittlung);
  if (*art) title += CString("- ") + art;
  return title;
}

void ORMIKSt18FormView::OnInitialUpdate() {
  // The layout name is settled before the base class's initial update, so that this update works
  // with the form of the right law.
  if (Ab2007()) SetLayoutName("*erb18n_1.RRC");
  if (ORMIKSt18Document* doc = GetSt18Document()) doc->SetTitle(Fenstertitel(GetSt18()));
  CTSteuerAccelFormView::OnInitialUpdate();
}

// The ids are the page commands that the document maps to OnSeite1 to OnSeite4, in page order.
void ORMIKSt18FormView::InitFormularInfo() { SetFormularInfo({10902, 10903, 10904, 10905}, 4); }

void ORMIKSt18FormView::UpdateToolbar() {
  auto* frame = dynamic_cast<CTMDIChildWnd*>(GetParentFrame());
  if (!frame || !GetSt18Document()) return;
  if (CControlBar* bar = frame->GetControlBar(kToolbarId)) bar->UpdateData(FALSE);
}

void ORMIKSt18FormView::DoDataExchange(CDataExchange* pDX) {
  UpdateToolbar();
  if (ORMIKSt18Document* doc = GetSt18Document()) {
    switch (doc->m_AktSeite) {
      case 1:
        ExchangeS1(pDX, doc);
        break;
      case 2:
        ExchangeS2(pDX, doc);
        break;
      case 3:
        ExchangeS3(pDX, doc);
        break;
      case 4:
        ExchangeS4(pDX, doc);
        break;
      default:
        break;
    }
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

// Shows a value and never reads one back. The field comes by reference because its address is the
// key to the not-known flag in record: with the address of a copy the flag would be missed.
void ORMIKSt18FormView::Zeige(CDataExchange* pDX, UINT id, MapBase& record, double& field, Form form) {
  if (pDX->m_bSaveAndValidate) return;
  if (record.IsNichtBekannt(&field)) {
    SetFormItemText(id, kNichtBekannt);
    return;
  }
  // The exchange functions take a variable they can write to, so a local stands in for the field.
  double value = field;
  switch (form) {
    case Form::Betrag:
      _TDX_Betrag(pDX, id, value);
      break;
    case Form::BetragNull:
      _TDX_BetragNullMap(pDX, id, field, record);  // loading leaves the field as it is
      break;
    case Form::Prozent:
      _TDX_Prozent(pDX, id, value);
      break;
  }
}

void ORMIKSt18FormView::ZeigeNull(UINT id) { SetFormItemText(id, FormatBetrag(0.0, 2)); }

void ORMIKSt18FormView::ZeigeErgebnis(UINT id, const MapBase& record, const double& field) {
  if (record.IsNichtBekannt(&field)) {
    SetFormItemText(id, kNichtBekannt);
    return;
  }
  SetResultItem(static_cast<int>(id), field);
  if (CNItemBase* item = FindItem(id)) item->MarkSaved();
}

// Ids the current layout lacks are skipped, so one list can serve both forms.
void ORMIKSt18FormView::Sperren(std::initializer_list<UINT> ids) {
  for (UINT id : ids)
    if (HasItem(id)) EnableFormItem(id, FALSE);
}

// Page 1: the case, the company, capital and participation, the first acquirers.
void ORMIKSt18FormView::ExchangeS1(CDataExchange* pDX, ORMIKSt18Document* doc) {
  const bool laden = !pDX->m_bSaveAndValidate;
  const ORMIKStamm& stamm = doc->m_Stamm;
  if (laden) {
    // The case's data are shown from local copies and locked: this page displays them but cannot
    // change doc or stamm.
    CString akte(doc->m_Aktenzeichen.str()), amt(doc->m_Finanzamt.str());
    _TDX_Text(pDX, 16210, akte);
    _TDX_Text(pDX, 10091, amt);
    PtDate stichtag = stamm.m_Stichtag;
    _TDX_Datum(pDX, 20948, stichtag);
    // 0 marks the first box and 1 the second; another value marks neither.
    SetXItemMark(13205, stamm.m_Schenkung == 0);
    SetXItemMark(13210, stamm.m_Schenkung == 1);
    CString name = NameVorname(stamm.m_Name, stamm.m_Vorname);
    _TDX_Text(pDX, 19210, name);
    _TDX_Text(pDX, 10150, name);
    Sperren({16210, 10091, 20948, 13205, 13210, 19210, 10150});
  }
  ORMIKSt18* r = doc->GetORMIKSt18();
  if (!r) return;
  _TDX_Text(pDX, 10093, r->m_Bezeichnung);
  _TDX_Text(pDX, 10098, r->m_Strasse);
  _TDX_Text(pDX, 10097, r->m_Plz);
  _TDX_Text(pDX, 10100, r->m_Ort);
  _TDX_Text(pDX, 10092, r->m_Steuernummer);
  _TDX_Text(pDX, 10165, r->m_Finanzamt);
  _TDX_Text(pDX, 20915, r->m_Zusatzangabe);
  _TDX_Text(pDX, 20995, r->m_Zusatzangabe2);
  _TDX_Betrag(pDX, 21580, r->m_Nennkapital);
  _TDX_Betrag(pDX, 21585, r->m_NennkapitalEingezahlt);
  _TDX_Betrag(pDX, 21590, r->m_EigeneAnteile);
  _TDX_Betrag(pDX, 21595, r->m_NennwertBeteiligung);
  _TDX_Betrag(pDX, 21600, r->m_BetragS1);
  _TDX_Prozent(pDX, 21605, r->m_BeteiligungProzent);
  ExchangeJaNein(pDX, 21610, 21615, r->m_NennkapitalJaNein);
  // Saving ends here. The name was read into r a few steps above, so the asset item gets the new
  // one; the acquirer rows and the Ausstattung below are for loading only.
  if (!laden) {
    // The asset item carries the company's name.
    GeholtesElement<ERBVermoegensgegenstand> posten(r->m_setVermoegensgegenstand, 0);
    if (posten) posten->m_Bezeichnung = "Anteilsbewertung - " + r->m_Bezeichnung.str();
    return;
  }
  ExchangeS1Erwerberzeilen(pDX, *r, Ab2007());
  // The Ausstattung is answered in its own dialog; the page only shows it.
  ExchangeJaNein(pDX, 21620, 21625, r->m_AusstattungJaNein);
  Sperren({21620, 21625});
}

void ORMIKSt18FormView::ExchangeS1Erwerberzeilen(CDataExchange* pDX, ORMIKSt18& r, bool ab2007) {
  // Example for the newer law: there is one row, so two acquirers overflow. The index is then -1
  // in every row, no acquirer is shown, and the name item of row 1 carries the overflow text
  // instead.
  const int zeilen = ab2007 ? 1 : ErwerberzeilenAnzahl;
  const bool ueberlauf = r.m_setErwerber.GetNum() > zeilen;
  // A blank row comes from a record outside the case database, so that loading leaves nothing behind.
  ORMIKErwerber leer(nullptr);
  // The form of the law has `zeilen` rows; the rows of the older form are not on it.
  for (int row = 1; row <= zeilen; ++row) {
    const Erwerberzeile& ids = ErwerberzeileIds(row);
    GeholtesElement<ORMIKErwerber> e(r.m_setErwerber, ueberlauf ? -1 : row - 1);
    ExchangeS1Erwerber(pDX, ids, e ? *e : leer);
    // The blank record has to lose both marks, since ExchangeS1Erwerber sets exactly one of the
    // two for whatever value it meets.
    if (!e) {
      SetXItemMark(ids[kOhneEinfluss], FALSE);
      SetXItemMark(ids[kMitEinfluss], FALSE);
    }
    // Written after the row exchange, which would otherwise replace the text with the blank name.
    if (ueberlauf && row == 1) SetFormItemText(ids[kName], GetHostString(kUeberlauf));
    for (UINT id : ids)
      if (HasItem(id)) EnableFormItem(id, FALSE);
  }
}

void ORMIKSt18FormView::ExchangeS1Erwerber(CDataExchange* pDX, const Erwerberzeile& ids, ORMIKErwerber& e) {
  if (pDX->m_bSaveAndValidate) return;
  // Everything goes through locals, so neither the acquirer nor the shared blank record is
  // changed.
  CString name = NameVorname(e.m_Name, e.m_Vorname);
  _TDX_Text(pDX, ids[kName], name);
  CString strasse(e.m_Strasse.str()), ort(e.m_Ort.str());
  _TDX_Text(pDX, ids[kStrasse], strasse);
  _TDX_Text(pDX, ids[kOrt], ort);
  double prozent = e.m_AnteilProzent, betrag = e.m_AnteilAmVermoegen;
  _TDX_Prozent(pDX, ids[kProzent], prozent);
  _TDX_Betrag(pDX, ids[kBetrag], betrag);
  SetXItemMark(ids[kOhneEinfluss], e.m_OhneEinfluss != 0);
  SetXItemMark(ids[kMitEinfluss], e.m_OhneEinfluss == 0);
}

void ORMIKSt18FormView::ExchangeS1Finanzamt(CDataExchange* pDX, ORMIKSt18Document* doc) {
  if (pDX && doc) ExchangeProjektVj(pDX, doc);
}

// Page 2: sales and Vermögenswert.
void ORMIKSt18FormView::ExchangeS2(CDataExchange* pDX, ORMIKSt18Document* doc) {
  ORMIKSt18* r = doc->GetORMIKSt18();
  if (!r) return;
  const bool laden = !pDX->m_bSaveAndValidate;
  ExchangeJaNein(pDX, 21700, 21702, r->m_AnsatzJaNein);
  ExchangeJaNein(pDX, 21705, 21710, r->m_JaNeinS2);
  if (laden) {
    ZeigeErgebnisseS2(pDX, *r);
    ExchangeS2Verkaufszeilen(pDX, *r);
  }
  _TDX_Betrag(pDX, 21690, r->m_DurchschnittVerkaeufe);
  _TDX_Betrag(pDX, 21715, r->m_GeschaeftsFirmenwert);
  _TDX_Betrag(pDX, 21720, r->m_BeteiligungenKapG);
  _TDX_Betrag(pDX, 19230, r->m_SchuldenBeteiligungen);
  // Overwritten by every calculation: shown, never typed.
  _TDX_Betrag(pDX, 21725, r->m_BeteiligungenNetto);
  _TDX_Datum(pDX, 21695, r->m_DatumS2);
  // A linked Anlage Betriebsvermögen gives the value, with its not-known flag; the item then refuses typing.
  bool verbunden = false;
  {
    ORMIKSt12* st12 = nullptr;
    // This runs on saving too, so the linked value replaces whatever the field held before. It is
    // copied while the element is fetched; if the fetch fails, the record counts as not linked and
    // keeps its own value.
    if (r->m_objBetriebsvermoegen.Holds() && r->m_objBetriebsvermoegen.baseGet(st12) == 0 && st12) {
      Schreibe(*r, r->m_WertBetriebsvermoegen, LiesWert(*st12, st12->m_WertBetriebsvermoegen));
      r->m_objBetriebsvermoegen.baseUnget(st12);
      verbunden = true;
    }
  }
  // Zeige does nothing on saving, so a linked value is never overwritten from the form; without a
  // link the item is exchanged both ways.
  if (verbunden)
    Zeige(pDX, 21475, *r, r->m_WertBetriebsvermoegen);
  else
    _TDX_Betrag(pDX, 21475, r->m_WertBetriebsvermoegen);
  if (laden) {
    Sperren({21725});
    // Enabled or disabled on each load, not just locked, so that the item opens again once the
    // link is gone.
    if (HasItem(21475)) EnableFormItem(21475, !verbunden);
  }
}

void ORMIKSt18FormView::ZeigeErgebnisseS2(CDataExchange* pDX, ORMIKSt18& r) {
  for (UINT id : {21730u, 21735u, 21750u}) Zeige(pDX, id, r, r.m_Vermoegen);
  // With Schaetzung the capital is shown even when m_Vermoegen is 0 or negative. With another
  // method and m_Vermoegen 0 the two items show zero; from any positive value on they show the
  // capital.
  bool kapital = r.m_ArtDerErmittlung == ArtDerErmittlung::Schaetzung || r.m_Vermoegen > 0;
  for (UINT id : {21740u, 21770u}) {
    if (kapital)
      Zeige(pDX, id, r, r.m_NennkapitalMassgeblich);
    else
      ZeigeNull(id);
  }
  Zeige(pDX, 21755, r, r.m_AbschlagOrgantraeger);
  for (UINT id : {21760u, 21765u}) Zeige(pDX, id, r, r.m_GekuerztesVermoegen);
  Zeige(pDX, 21745, r, r.m_Vermoegenswert, Form::Prozent);
  Zeige(pDX, 21775, r, r.m_VermoegenswertGekuerzt, Form::Prozent);
  Sperren({21730, 21735, 21750, 21740, 21770, 21755, 21760, 21765, 21745, 21775});
}

void ORMIKSt18FormView::ExchangeS2Verkaufszeilen(CDataExchange* pDX, ORMIKSt18& r) {
  // As many sales as rows still fit; one more leaves all rows blank and puts the notice into item
  // 10160. Without overflow the empty text clears an earlier notice.
  const bool ueberlauf = r.m_setVerkaeufe.GetNum() >= VerkaufszeilenAnzahl + 1;
  CString hinweis = ueberlauf ? GetHostString(kUeberlauf) : CString();
  _TDX_Text(pDX, 10160, hinweis);
  ORMIKVerkauf leer(nullptr);
  for (int row = 1; row <= VerkaufszeilenAnzahl; ++row) {
    const Verkaufszeile& ids = VerkaufszeileIds(row);
    GeholtesElement<ORMIKVerkauf> v(r.m_setVerkaeufe, ueberlauf ? -1 : row - 1);
    ExchangeS2Verkauf(pDX, ids, v ? *v : leer);
    for (UINT id : ids)
      if (HasItem(id)) EnableFormItem(id, FALSE);
  }
  Sperren({10160});
}

void ORMIKSt18FormView::ExchangeS2Verkauf(CDataExchange* pDX, const Verkaufszeile& ids, ORMIKVerkauf& v) {
  if (pDX->m_bSaveAndValidate) return;
  uint8_t tag = v.m_Zeitpunkt.day, monat = v.m_Zeitpunkt.month;
  uint16_t jahr = v.m_Zeitpunkt.year;
  _TDX_Integer(pDX, ids[kTag], tag);
  _TDX_Integer(pDX, ids[kMonat], monat);
  _TDX_Integer(pDX, ids[kJahr], jahr);
  double nennwert = v.m_Nennwert, kaufpreis = v.m_Kaufpreis, wert = v.m_GemeinerWert;
  _TDX_Betrag(pDX, ids[kNennwert], nennwert);
  _TDX_Betrag(pDX, ids[kKaufpreis], kaufpreis);
  _TDX_Betrag(pDX, ids[kGemeinerWert], wert);
}

// Page 3: the three Wirtschaftsjahre and the Ertragshundertsatz.
void ORMIKSt18FormView::ExchangeS3(CDataExchange* pDX, ORMIKSt18Document* doc) {
  const bool laden = !pDX->m_bSaveAndValidate;
  if (laden) ShowFormularHeader(doc);
  ORMIKSt18* r = doc->GetORMIKSt18();
  if (!r) return;
  // The years are exchanged in both directions; JahrIds counts from 1 and m_objWj from 0.
  for (int year = 1; year <= JahreAnzahl; ++year) ExchangeS3Wj(pDX, JahrIds(year), r->m_objWj[year - 1]);
  if (laden) {
    // The Stuttgarter Verfahren names the three years before the Stichtag.
    const PtDate& stichtag = doc->m_Stamm.m_Stichtag;
    // Without a Stichtag, or with another method, the headings are written empty, which also
    // removes years shown before.
    bool jahre = r->m_ArtDerErmittlung == ArtDerErmittlung::Schaetzung && !stichtag.IsEmpty();
    static constexpr UINT kKoepfe[JahreAnzahl][2] = {{21778, 22016}, {21858, 22017}, {21938, 22018}};
    for (int i = 0; i < JahreAnzahl; ++i) {
      // For a Stichtag in 2005 and three columns, i = 0 gives 2005 - 3 = 2002, then come 2003 and
      // 2004, so the oldest year stands first.
      CString text = jahre ? CString(std::to_string(stichtag.year - (JahreAnzahl - i))) : CString();
      for (UINT id : kKoepfe[i]) {
        _TDX_Text(pDX, id, text);
        if (HasItem(id)) EnableFormItem(id, FALSE);
      }
    }
    ZeigeErgebnisseS3(pDX, *r);
  }
  _TDX_Betrag(pDX, 22065, r->m_ZukuenftigerJahresertrag);
}

void ORMIKSt18FormView::ExchangeS3Wj(CDataExchange* pDX, const Jahresspalte& ids, ORMIKSt18Wj& wj) {
  // Zeilen holds pointers to members: entry k names the field of wj that belongs to item ids[k],
  // so the order of the table and of the ids must agree.
  for (int k = 0; k < JahrFelder; ++k)
    _TDX_BetragNullMap(pDX, ids[static_cast<size_t>(k)], wj.*St18Wirtschaftsjahr::Zeilen[k], wj);
  // The id after the JahrFelder line items shows the Betriebsergebnis once more.
  _TDX_BetragNullMap(pDX, ids[JahrFelder], wj.m_Betriebsergebnis, wj);
  if (!pDX->m_bSaveAndValidate)
    // The Zwischensumme and the Betriebsergebnis are the calculation's.
    Sperren({ids[St18Wirtschaftsjahr::kZwischensumme], ids[St18Wirtschaftsjahr::kBetriebsergebnis], ids[JahrFelder]});
}

void ORMIKSt18FormView::ZeigeErgebnisseS3(CDataExchange* pDX, ORMIKSt18& r) {
  Zeige(pDX, 22035, r, r.m_BetriebsergebnisGewichtet1);
  Zeige(pDX, 22040, r, r.m_BetriebsergebnisGewichtet2);
  Zeige(pDX, 22045, r, r.m_BetriebsergebnisGewichtet3);
  Zeige(pDX, 22050, r, r.m_SummeBetriebsergebnisse);
  Zeige(pDX, 22055, r, r.m_Durchschnittsertrag, Form::BetragNull);
  for (UINT id : {22060u, 22070u}) Zeige(pDX, id, r, r.m_Jahresertrag, Form::BetragNull);
  // Item 21770 follows a different value on each page: here m_Jahresertrag must be above 0, on
  // page 2 m_Vermoegen. With Schaetzung the capital is shown in either case.
  if (r.m_ArtDerErmittlung == ArtDerErmittlung::Schaetzung || r.m_Jahresertrag > 0)
    Zeige(pDX, 21770, r, r.m_NennkapitalMassgeblich);
  else
    ZeigeNull(21770);
  Zeige(pDX, 22075, r, r.m_Ertragshundertsatz, Form::BetragNull);
  Sperren({22035, 22040, 22045, 22050, 22055, 22060, 22070, 21770, 22075});
}

// Page 4: the gemeiner Wert, shown only.
void ORMIKSt18FormView::ExchangeS4(CDataExchange* pDX, ORMIKSt18Document* doc) {
  ORMIKSt18* r = doc->GetORMIKSt18();
  if (!r || pDX->m_bSaveAndValidate) return;
  // The list serves twice, for zeroing the items and for locking them at the end. An item added to
  // the value block has to be added here as well, or it keeps an old amount and is not locked.
  static constexpr UINT kWerte[] = {21725, 21770, 21745, 21775, 22075, 22080, 22082,
                                    22085, 22090, 22095, 22100, 22105, 22110, 22115};
  // Either of these being set turns the whole block into zeros, while 22120 and 22125 below still
  // show the record's values.
  if (r->m_Angabe3 || r->m_Angabe1) {
    for (UINT id : kWerte) ZeigeNull(id);
  } else {
    Zeige(pDX, 21725, *r, r->m_BeteiligungenNetto);
    // The test is for unequal to 0, not above 0: with m_BeteiligungenNetto at -500 the capital is
    // still shown.
    if (r->m_ArtDerErmittlung == ArtDerErmittlung::Schaetzung || r->m_BeteiligungenNetto != 0)
      Zeige(pDX, 21770, *r, r->m_NennkapitalMassgeblich);
    else
      ZeigeNull(21770);
    for (UINT id : {21745u, 21775u}) Zeige(pDX, id, *r, r->m_Vermoegenswert, Form::Prozent);
    Zeige(pDX, 22075, *r, r->m_Ertragshundertsatz, Form::BetragNull);
    Zeige(pDX, 22080, *r, r->m_ErtragshundertsatzMal5, Form::BetragNull);
    Zeige(pDX, 22082, *r, r->m_Ertragshundertsatz, Form::BetragNull);
    Zeige(pDX, 22085, *r, r->m_SummeWerte, Form::BetragNull);
    Zeige(pDX, 22090, *r, r->m_Rendite, Form::BetragNull);
    Zeige(pDX, 22095, *r, r->m_AbschlagProzent);
    Zeige(pDX, 22100, *r, r->m_AbschlagGeringeErtraege);
    Zeige(pDX, 22105, *r, r->m_VorlaeufigerWert, Form::BetragNull);
    Zeige(pDX, 22110, *r, r->m_VorlaeufigerWert100, Form::BetragNull);
    Zeige(pDX, 22115, *r, r->m_ZuschlagBeteiligungsbesitz);
  }
  Zeige(pDX, 22120, *r, r->m_WertMitZuschlag, Form::BetragNull);
  Zeige(pDX, 22125, *r, r->m_GemeinerWert, Form::BetragNull);
  static constexpr UINT kOhneEinfluss[] = {22130, 22135, 22140, 22145};
  // These four items are filled only at 0; otherwise they are written as zeros, so that no amount
  // from an earlier display remains.
  if (r->m_AngabeEinfluss == 0) {
    Zeige(pDX, 22130, *r, r->m_WertMitZuschlag, Form::BetragNull);
    Zeige(pDX, 22135, *r, r->m_WertOhneEinflussBasis);
    Zeige(pDX, 22140, *r, r->m_AbschlagOhneEinfluss, Form::BetragNull);
    Zeige(pDX, 22145, *r, r->m_GemeinerWertOhneEinfluss, Form::BetragNull);
  } else {
    for (UINT id : kOhneEinfluss) ZeigeNull(id);
  }
  for (UINT id : kWerte)
    if (HasItem(id)) EnableFormItem(id, FALSE);
  Sperren({22120, 22125, 22130, 22135, 22140, 22145});
}

void ORMIKSt18FormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  auto* msg = dynamic_cast<CTDocMsg*>(pHint);
  ORMIKSt18Document* doc = GetSt18Document();
  if (hint && msg && doc) {
    const int seite = doc->m_AktSeite;
    // Page 1 takes event 3 as a full reload and does not reach the narrower exchange below; the
    // other pages do.
    if (msg->m_nEvent == 3 && seite == 1) {
      UpdateData(FALSE);
      return;
    }
    // Event 15 with flag 1 matters only to page 4, which is then reloaded; the other pages drop
    // it. With another flag the base class gets it.
    if (msg->m_nEvent == 15) {
      if (msg->m_nFlag == 1) {
        if (seite == 4) UpdateData(FALSE);
        return;
      }
    } else if (msg->m_nEvent == 3 || msg->m_nEvent == 13) {
      if (auto* dx = dynamic_cast<CTMsgContextDataExchange*>(pHint)) {
        if (dx->m_bExchange) {
          // The direction comes from the message, so this can read from the form as well as fill
          // it. With m_bExchange clear the message is used up without an exchange.
          CDataExchange exchange(this, dx->m_bSaveAndValidate ? TRUE : FALSE);
          ExchangeProjektVj(&exchange, doc);
        }
        return;
      }
    }
  }
  CView::OnUpdate(sender, hint, pHint);
}
