/*
 * Exchanges the form's pages with the document's record. DoDataExchange picks ExchangeS1 to
 * ExchangeS4 by the document's current page, and each works in both directions, told apart by
 * m_bSaveAndValidate. Typed fields pass through the _TDX functions both ways, while calculated
 * values go through the Zeige helpers, which lock the item and write nothing back on saving. Small
 * tables pair items with record members, so that one loop serves many fields. OnInitialUpdate
 * chooses the layout by law and calculates the record before it is first shown.
 */
#include "esst12/src/ORMIKSt12FormView.h"

#include <cstdint>

#include "esst12/src/ORMIKSt12Document.h"
#include "frame/ExchangeJaNein.h"
#include "frame/GeholtesElement.h"
#include "frame/ORMIKApp.h"
#include "frame/betrieb/St12Bilanzzeilen.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/CTMDIChildWnd.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "kvprofile/LocalProfile.h"
#include "kvutil/HostStrings.h"
#include "kvutil/StrmFmt.h"
#include "mfc/CFrameWnd.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt12.h"
#include "records/Rechtsstand.h"

IMPLEMENT_DYNCREATE(ORMIKSt12FormView, ORMIKFormView)

BEGIN_MESSAGE_MAP(ORMIKSt12FormView, ORMIKFormView)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFieldChanged)
ON_COMMAND(32934, OnChangeAutoUpdate)
ON_UPDATE_COMMAND_UI(32934, OnUpdateAutoUpdate)
ON_COMMAND(10521, OnClickFinanzamt)
ON_COMMAND(11125, OnErwerber)
ON_COMMAND(10253, OnGrundstueck)
ON_COMMAND(10261, OnZuordnungPersG)
ON_COMMAND(10263, OnZuordnungKapG)
ON_BN_CLICKED(20985, OnClickVermoegenBeguenstJa)
ON_BN_CLICKED(20990, OnClickVermoegenBeguenstNein)
ON_BN_CLICKED(16270, OnClickLafoInlandJa)
ON_BN_CLICKED(16275, OnClickLafoInlandNein)
ON_CONTROL_RANGE(EN_KILLFOCUS, 20963, 21475, OnKillFocus)
END_MESSAGE_MAP()

namespace {
constexpr UINT kToolbarId = 10031;
constexpr UINT kUeberlauf = 31222;
// The share shown beside the overflow line ("0": the shares stand in the separate list).
constexpr UINT kUeberlaufAnteil = 20935;
constexpr const char* kProfilDatei = "vavizido.ini";
constexpr const char* kProfilAbschnitt = "ERB";
constexpr const char* kProfilSchluessel = "AutoUpdate";

// The acquirer rows of page 1 (law before 2007): name, street, place, share.
constexpr UINT kErwerberzeilen[3][4] = {{20920, 20922, 20923, 20950},
                                         {20925, 20927, 20928, 20955},
                                         {20930, 20932, 20933, 20960}};

// Pairs a form item with a member of the record, read as rec->*feld. A further total on a page
// takes one more table line and no new code.
struct Ergebnis {
  UINT item;
  double ORMIKSt12::*feld;
};
constexpr Ergebnis kErgebnisseS2[] = {
    {21037, &ORMIKSt12::m_SummeImmatVGStB},        {21038, &ORMIKSt12::m_SummeImmatVGBewG},
    {21067, &ORMIKSt12::m_SummeInlBetriebsgrundstuecke}, {21157, &ORMIKSt12::m_SummeAusstattungStB},
    {21158, &ORMIKSt12::m_SummeAusstattungBewG},   {21182, &ORMIKSt12::m_SummeFinanzanlagenStB},
    {21183, &ORMIKSt12::m_SummeFinanzanlagenBewG},
};
constexpr Ergebnis kErgebnisseS3[] = {
    {21212, &ORMIKSt12::m_SummeVorraeteStB},    {21213, &ORMIKSt12::m_SummeVorraeteBewG},
    {21275, &ORMIKSt12::m_SummeForderungenStB}, {21280, &ORMIKSt12::m_SummeForderungenBewG},
    {21300, &ORMIKSt12::m_SummeBesitzposten},   {21410, &ORMIKSt12::m_SummeSchuldposten},
    {21415, &ORMIKSt12::m_Zwischenwert},
};
// m_Zwischenwert appears twice in the form: it closes page 3 as item 21415 and opens page 4 as
// item 21417.
constexpr Ergebnis kErgebnisseS4[] = {
    {21417, &ORMIKSt12::m_Zwischenwert},
    {21470, &ORMIKSt12::m_SummeHinzuAbrechnungen},
    {21475, &ORMIKSt12::m_WertBetriebsvermoegen},
};
// The amounts of page 4 typed by the person (21430 too: a typed pro-rata value is kept by the calculation).
constexpr Ergebnis kBetraegeS4[] = {
    {21418, &ORMIKSt12::m_GewinnVerlust},
    {21419, &ORMIKSt12::m_BesondereAufwendungen},
    {21420, &ORMIKSt12::m_VeraeusserungAnlagevermoegen},
    {21430, &ORMIKSt12::m_KorrGewinnVerlustAnteilig},
};
// Page 3 starts with this item; the balance lines before it stand on page 2.
constexpr UINT kErstesItemS3 = 21185;

// A Ja/Nein pair on a 16-bit record word, through the one exchange of such pairs.
void ExchangeJaNein16(CDataExchange* pDX, UINT ja, UINT nein, uint16_t& field) {
  // The shared exchange works on 32 bits, so the 16-bit word passes through a local copy and is
  // written back on saving alone.
  uint32_t mask = field;
  ExchangeJaNein(pDX, ja, nein, mask);
  // Just the two bits of the pair survive: 0x110 would be stored as 0x10.
  if (pDX->m_bSaveAndValidate) field = static_cast<uint16_t>(mask & 0x11);
}
}  // namespace

// Both exchange pointers must start as null, because Init deletes them before it creates new ones.
ORMIKSt12FormView::ORMIKSt12FormView(const char* layout)
    : ORMIKFormView(layout ? layout : "*erb12_1.RRC"), m_pDXLaden(nullptr), m_pDXSpeichern(nullptr), m_AutoUpdate(0) {
  Init();
}

ORMIKSt12FormView::~ORMIKSt12FormView() {
  delete m_pDXLaden;
  delete m_pDXSpeichern;
}

// Can be called again: the old exchange objects are freed first. Without an entry in the profile
// AutoUpdate is 0.
void ORMIKSt12FormView::Init() {
  delete m_pDXLaden;
  delete m_pDXSpeichern;
  m_pDXLaden = new CDataExchange(this, FALSE);
  m_pDXSpeichern = new CDataExchange(this, TRUE);
  m_AutoUpdate = AGetLocalProfileNum(kProfilAbschnitt, kProfilSchluessel, 0, kProfilDatei);
}

// Null when no document of this type is attached; the callers test for it.
ORMIKSt12Document* ORMIKSt12FormView::GetSt12Document() const {
  return dynamic_cast<ORMIKSt12Document*>(GetDocument());
}

ORMIKSt12* ORMIKSt12FormView::GetORMIKSt12() const {
  ORMIKSt12Document* doc = GetSt12Document();
  return doc ? doc->GetORMIKSt12() : nullptr;
}

// The four ids are the commands that the document's message map sends to OnSeite1 to OnSeite4, in
// page order.
void ORMIKSt12FormView::InitFormularInfo() { SetFormularInfo({10902, 10903, 10904, 10905}, 4); }

void ORMIKSt12FormView::UpdateToolbar() {
  auto* frame = dynamic_cast<CTMDIChildWnd*>(GetParentFrame());
  // The view may stand in another kind of frame or still lack its document; there is then no bar
  // to redraw.
  if (!frame || !GetSt12Document()) return;
  if (CControlBar* bar = frame->GetControlBar(kToolbarId)) bar->Invalidate(TRUE);
}

BOOL ORMIKSt12FormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The notification code is the high word of wParam. A changed edit field marks the document as
  // modified before the base class handles the command.
  if (HIWORD(wParam) == EN_CHANGE)
    if (ORMIKSt12Document* doc = GetSt12Document()) doc->UserModified(1);
  return CTSteuerFormView::OnCommand(wParam, lParam);
}

void ORMIKSt12FormView::OnInitialUpdate() {
  if (ORMIKSt12Document* doc = GetSt12Document()) {
    // Has to come before the base call, which would otherwise start with the layout given to the
    // constructor, "*erb12_1.RRC" by default.
    if (doc->IstAb2007()) SetLayoutName("*erb12n_1.RRC");
    CString title("Anlage Betriebsvermögen - ");
    if (ORMIKSt12* rec = doc->GetORMIKSt12()) {
      // The totals are calculated before the first exchange, so the form opens with values that
      // fit the case's Stichtag.
      rec->Berechnen(doc->m_Stamm.m_Stichtag);
      title += rec->m_Bezeichnung.c_str();
    }
    doc->SetTitle(title);
  }
  CTSteuerAccelFormView::OnInitialUpdate();
}

void ORMIKSt12FormView::OnUpdate(CView* sender, LPARAM hint, CObject* pHint) {
  auto* msg = dynamic_cast<CTDocMsg*>(pHint);
  ORMIKSt12Document* doc = GetSt12Document();
  if (hint != 0 && msg && doc) {
    // Page 1 shows data of the case itself, such as name and Stichtag, so this event loads it
    // again. The reload comes before the return below, which would skip it.
    if (msg->m_nEvent == 3 && doc->m_AktSeite == 1) UpdateData(FALSE);
    // For these two events a context exchange message ends here and does not reach the base class.
    if ((msg->m_nEvent == 3 || msg->m_nEvent == 13) && dynamic_cast<CTMsgContextDataExchange*>(pHint)) return;
  }
  CView::OnUpdate(sender, hint, pHint);
}

void ORMIKSt12FormView::DoDataExchange(CDataExchange* pDX) {
  UpdateToolbar();
  if (ORMIKSt12Document* doc = GetSt12Document()) {
    // Only the items of the current page are exchanged. For a page number outside 1 to 4 no record
    // field is touched, and just the base call remains.
    switch (doc->m_AktSeite) {
      case 1: ExchangeS1(pDX, doc); break;
      case 2: ExchangeS2(pDX, doc); break;
      case 3: ExchangeS3(pDX, doc); break;
      case 4: ExchangeS4(pDX, doc); break;
      default: break;
    }
  }
  CTSteuerFormView::DoDataExchange(pDX);
}

// --- shown only

void ORMIKSt12FormView::ZeigeErgebnis(CDataExchange* pDX, UINT id, const ORMIKSt12& rec, const double& field) {
  // The item is locked in both directions, but text is set on loading alone, so a displayed total
  // can never flow back into the record.
  EnableFormItem(id, FALSE);
  // ZeigeNichtBekannt gets the address of the field, so callers must pass the record's own member
  // and not a copy. If it returns true, no amount is written.
  if (pDX->m_bSaveAndValidate || ZeigeNichtBekannt(id, rec, &field)) return;
  // The exchange function can also write to its argument; the copy keeps the const field out of
  // its reach.
  double value = field;
  _TDX_Betrag(pDX, id, value);
}

void ORMIKSt12FormView::ZeigeZahl(CDataExchange* pDX, UINT id, long value) {
  // Locks the item and fills it on loading only, like ZeigeErgebnis; the copy has the type
  // _TDX_Long works on.
  EnableFormItem(id, FALSE);
  if (pDX->m_bSaveAndValidate) return;
  int64_t v = value;
  _TDX_Long(pDX, id, v);
}

void ORMIKSt12FormView::ZeigeMarke(CDataExchange* pDX, UINT id, bool value) {
  EnableFormItem(id, FALSE);
  if (!pDX->m_bSaveAndValidate) _TDX_Mark(pDX, id, value);
}

// --- page 1

void ORMIKSt12FormView::ExchangeErwerber(CDataExchange* pDX, UINT name, UINT strasse, UINT ort, UINT anteil,
                                         ORMIKErwerber& e) {
  // The rows are for display; acquirers are edited in their own dialog. Locking happens even when
  // saving, and the record is not touched then.
  for (UINT id : {name, strasse, ort, anteil}) EnableFormItem(id, FALSE);
  if (pDX->m_bSaveAndValidate) return;
  CString text(e.m_Name.str());
  // The comma is added only with a first name, so a company or a blank acquirer shows no stray ",
  // ".
  if (!e.m_Vorname.IsEmpty()) text += CString(", ") + e.m_Vorname.c_str();
  SetXItemText(name, text);
  SetXItemText(strasse, e.m_Strasse.c_str());
  SetXItemText(ort, e.m_Ort.c_str());
  // A share of 0 gives an empty text instead of "0 %", which also keeps cleared rows empty.
  SetXItemText(anteil, e.m_AnteilProzent == 0 ? CString() : CString(StrmFmt(e.m_AnteilProzent, 1, 2).str() + " %"));
}

void ORMIKSt12FormView::ExchangeS1Finanzamt(CDataExchange*, ORMIKSt12Document*) {}

void ORMIKSt12FormView::ExchangeS1(CDataExchange* pDX, ORMIKSt12Document* doc) {
  bool laden = !pDX->m_bSaveAndValidate;
  if (doc) {
    const ORMIKStamm& stamm = doc->m_Stamm;
    // These items show data of the case, not of the record: locked always, filled on loading,
    // never saved from here.
    for (UINT id : {16210u, 10091u, 20948u, 13205u, 13210u, 19210u}) EnableFormItem(id, FALSE);
    if (laden) {
      _TDX_Text(pDX, 16210, doc->m_Aktenzeichen);
      _TDX_Text(pDX, 10091, doc->m_Finanzamt);
      // stamm is const, while the exchange functions want a variable they could write to, hence
      // the local copies here and below.
      PtDate stichtag = stamm.m_Stichtag;
      _TDX_Datum(pDX, 20948, stichtag);
      uint16_t schenkung = stamm.m_Schenkung;
      // One value serves both marks: 13205 stands for 0 and 13210 for 1.
      _TDX_Mark(pDX, 13205, schenkung, 0);
      _TDX_Mark(pDX, 13210, schenkung, 1);
      CString name(stamm.m_Name.str());
      if (!stamm.m_Vorname.IsEmpty()) name += CString(", ") + stamm.m_Vorname.c_str();
      _TDX_Text(pDX, 19210, name);
    }
  }
  ORMIKSt12* rec = doc ? doc->GetORMIKSt12() : nullptr;
  if (!rec) return;
  // The rows for acquirers belong to the form before 2007, so the whole block is left out under
  // the newer law.
  if (!doc->IstAb2007()) {
    long anzahl = rec->m_setErwerber.GetNum();
    int gefuellt = 0;
    EnableFormItem(kUeberlaufAnteil, FALSE);
    // The page has three rows. Three acquirers fill them all; with four none is listed and the
    // first row carries a notice instead.
    if (anzahl >= 4) {
      ORMIKErwerber leer(nullptr);
      ExchangeErwerber(pDX, kErwerberzeilen[0][0], kErwerberzeilen[0][1], kErwerberzeilen[0][2],
                       kErwerberzeilen[0][3], leer);
      // Must follow the blank acquirer above, which would otherwise wipe the notice out again.
      if (laden) {
        SetXItemText(kErwerberzeilen[0][0], GetHostString(kUeberlauf));
        SetXItemText(kUeberlaufAnteil, "0");
      }
      // The notice uses up row 0, so the loop at the end clears rows 1 and 2 only.
      gefuellt = 1;
    } else {
      // An earlier load with four or more acquirers may have left "0" here.
      if (laden) SetXItemText(kUeberlaufAnteil, "");
      for (long i = 0; i < anzahl && gefuellt < 3; ++i) {
        GeholtesElement<ORMIKErwerber> e(rec->m_setErwerber, i);
        // An element that cannot be fetched takes up no row: if the second of three fails, the
        // first and third stand in rows 0 and 1, and row 2 is cleared below.
        if (!e) continue;
        const UINT* z = kErwerberzeilen[gefuellt++];
        ExchangeErwerber(pDX, z[0], z[1], z[2], z[3], *e);
      }
    }
    // Rows without an acquirer are cleared with a blank one that never reaches the case database.
    for (; gefuellt < 3; ++gefuellt) {
      ORMIKErwerber leer(nullptr);
      const UINT* z = kErwerberzeilen[gefuellt];
      ExchangeErwerber(pDX, z[0], z[1], z[2], z[3], leer);
    }
    ZeigeZahl(pDX, 20980, rec->m_objSt13 ? 1 : 0);
  }
  bool aufteilung = rec->m_objSt13 != nullptr;
  _TDX_Text(pDX, 10093, rec->m_Bezeichnung);
  _TDX_Text(pDX, 20915, rec->m_Zusatzangabe);
  _TDX_Text(pDX, 10094, rec->m_Bezeichnung2);
  _TDX_Text(pDX, 10096, rec->m_Strasse);
  _TDX_Text(pDX, 10097, rec->m_Plz);
  _TDX_Text(pDX, 10100, rec->m_Ort);
  _TDX_Text(pDX, 10092, rec->m_Steuernummer);
  _TDX_Text(pDX, 10165, rec->m_Finanzamt);
  _TDX_Text(pDX, 20995, rec->m_Zusatzangabe2);
  _TDX_Datum(pDX, 20963, rec->m_Abschlusszeitpunkt);
  ExchangeJaNein(pDX, 20985, 20990, rec->m_VermoegenBeguenstigt);
  // Whether there is an Anlage Aufteilung is the record's; the marks only show it.
  ZeigeMarke(pDX, 16015, aufteilung);
  ZeigeMarke(pDX, 16016, !aufteilung);
  if (!pDX->m_bSaveAndValidate) return;
  // Comes after the exchange of m_Bezeichnung above, so that the asset item gets the name just
  // typed. If the set has no first item, nothing is renamed.
  if (GeholtesElement<ERBVermoegensgegenstand> posten(rec->m_setVermoegensgegenstand, 0); posten)
    posten->m_Bezeichnung = CString("Betriebsvermögen - ") + rec->m_Bezeichnung.c_str();
}

// --- page 2

void ORMIKSt12FormView::ExchangeInlBetriebsgrundstuecke(CDataExchange* pDX, ORMIKSt12Document* doc) {
  ORMIKSt12* rec = doc ? doc->GetORMIKSt12() : nullptr;
  if (!rec) return;
  // The number items do not follow one another and need a table, while the marks are counted up
  // from 16400 and 16410. For k = 2 the number is item 16452 and the marks are 16402 and 16412.
  constexpr UINT kZahlen[5] = {16415, 16451, 16452, 16453, 16454};
  for (int k = 0; k < 5; ++k) {
    long n = rec->m_AnzahlBetriebsgrundstuecke[k];
    ZeigeZahl(pDX, kZahlen[k], n);
    // The two conditions exclude each other, so exactly one mark of the pair is set, and a count
    // of 0 sets the second.
    ZeigeMarke(pDX, static_cast<UINT>(16400 + k), n > 0);
    ZeigeMarke(pDX, static_cast<UINT>(16410 + k), n <= 0);
  }
}

void ORMIKSt12FormView::ExchangeBeteiligungenPersG(CDataExchange* pDX, const ORMIKSt12& rec) {
  long persG = rec.m_setBeteiligungenPersG.GetNum();
  ZeigeZahl(pDX, 16475, persG);
  ZeigeMarke(pDX, 16460, persG > 0);
  ZeigeMarke(pDX, 16470, persG <= 0);
}

void ORMIKSt12FormView::ExchangeAnteileKapG(CDataExchange* pDX, const ORMIKSt12& rec) {
  // Without a linked m_objAnteileKapG the count is 0, which shows the same marks as a linked one
  // with an empty set.
  long kapG = rec.m_objAnteileKapG ? rec.m_objAnteileKapG->m_setSt18.GetNum() : 0;
  ZeigeZahl(pDX, 16516, kapG);
  ZeigeMarke(pDX, 16512, kapG > 0);
  ZeigeMarke(pDX, 16514, kapG <= 0);
}

void ORMIKSt12FormView::ExchangeBilanz(CDataExchange* pDX, ORMIKSt12& rec, UINT ab, UINT bis) {
  for (const St12Bilanzzeilen::Zeile& z : St12Bilanzzeilen::Bilanz()) {
    // A line without a StB item has 0 there; its BewG item then decides on which page it stands.
    UINT erstes = z.itemStB ? z.itemStB : z.itemBewG;
    // Both ends belong to the range. Page 2 asks for 0 to 21184 and page 3 for 21185 upwards, so a
    // balance line is exchanged on exactly one of them.
    if (erstes < ab || erstes > bis) continue;
    const St12Bilanz::Zeile& p = *z.posten;
    // A linked line is the calculation's: shown, never typed into.
    if (p.quelle != Betriebsvermoegen2008::Eingabe) {
      // Just the BewG value is handled for such a line; its StB item is not exchanged at all.
      ZeigeErgebnis(pDX, z.itemBewG, rec, rec.*p.bewg);
      continue;
    }
    if (z.itemStB) _TDX_Betrag(pDX, z.itemStB, rec.*p.stb);
    _TDX_Betrag(pDX, z.itemBewG, rec.*p.bewg);
  }
}

void ORMIKSt12FormView::ExchangeS2(CDataExchange* pDX, ORMIKSt12Document* doc) {
  ORMIKSt12* rec = doc ? doc->GetORMIKSt12() : nullptr;
  if (!rec) return;
  for (const Ergebnis& e : kErgebnisseS2) ZeigeErgebnis(pDX, e.item, *rec, rec->*e.feld);
  ExchangeInlBetriebsgrundstuecke(pDX, doc);
  // These two blocks exist under the newer law only, the same test that chose the layout in
  // OnInitialUpdate.
  if (doc->IstAb2007()) {
    ExchangeBeteiligungenPersG(pDX, *rec);
    ExchangeAnteileKapG(pDX, *rec);
  }
  ExchangeJaNein16(pDX, 16270, 16275, rec->m_LafoInland);
  ExchangeBilanz(pDX, *rec, 0, kErstesItemS3 - 1);
}

// --- pages 3 and 4

void ORMIKSt12FormView::ExchangeS3(CDataExchange* pDX, ORMIKSt12Document* doc) {
  // Stands before the record check, so the page gets its header even when the document has no
  // record.
  if (doc && !pDX->m_bSaveAndValidate) ShowFormularHeader(doc);
  ORMIKSt12* rec = doc ? doc->GetORMIKSt12() : nullptr;
  if (!rec) return;
  ExchangeBilanz(pDX, *rec, kErstesItemS3, UINT_MAX);
  for (const Ergebnis& e : kErgebnisseS3) ZeigeErgebnis(pDX, e.item, *rec, rec->*e.feld);
}

void ORMIKSt12FormView::ExchangeS4(CDataExchange* pDX, ORMIKSt12Document* doc) {
  ORMIKSt12* rec = doc ? doc->GetORMIKSt12() : nullptr;
  if (!rec) return;
  // Typed amounts go both ways: saving the page brings them into the record, where the next
  // calculation finds them.
  for (const Ergebnis& e : kBetraegeS4) _TDX_Betrag(pDX, e.item, rec->*e.feld);
  // The corrected profit is the sum of the three lines above; the next calculation writes it.
  ZeigeErgebnis(pDX, 21425, *rec, rec->m_KorrGewinnVerlust);
  // Each table row names an item and points to the line whose feld selects the record member, so
  // these amounts are typed values as well.
  for (const St12Bilanzzeilen::HinzuAbrechnung& h : St12Bilanzzeilen::HinzuAbrechnungen())
    _TDX_Betrag(pDX, h.item, rec->*h.zeile->feld);
  // These results are loaded only. After a typed change they keep the record's last calculated
  // values until it is calculated again.
  for (const Ergebnis& e : kErgebnisseS4) ZeigeErgebnis(pDX, e.item, *rec, rec->*e.feld);
}
