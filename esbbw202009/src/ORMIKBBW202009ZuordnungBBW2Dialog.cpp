/*
 * Links real-estate returns to an agricultural return and edits the two roles, Betriebswohnung and
 * Wohnteil, that a link can have. The base dialog does the listing, linking and unlinking, steered
 * by kZuordnungLaFo, while this class keeps the entries of the selected link in m_objAktBBW2.
 * Those entries are stored before another link is shown or made, and the pointer is fetched anew
 * after the list changes. On closing, by OK or Cancel, the return's two flags are derived from the
 * shares in all links.
 */
#include "esbbw202009/src/ORMIKBBW202009ZuordnungBBW2Dialog.h"

#include "frame/GanzzahlBetrag.h"
#include "frame/GeaenderterSatz.h"
#include "frame/betrieb/St12Zuordnungsart.h"
#include "kvdoc/TDX.h"
#include "kvform32/CNDocument.h"
#include "mfc/CListBox.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW202009.h"

namespace {
constexpr UINT kListe = 20010;

ORMIKBBW2& Grundstueck(FormularDimensionMapBase& e) { return static_cast<ORMIKBBW2&>(e); }

// The link is gone: neither role's entries stay with the return, and its own asset item carries it again.
void Loesen(FormularDimensionMapBase& e) {
  // Both roles are cleared, whichever one the dialog was opened for, because the link carries them
  // together.
  LoescheWohnangabenBBW2(e);
  LoesenBBW2(e);
}

constinit const St12Zuordnungsart kZuordnungLaFo{.titel = "Verbindungen zu Anlagen Grundstückswert",
                                                 .trennenNachFuellen = true,
                                                 .fuellenOhneWahl = true,
                                                 .eintrag = EintragBBW2,
                                                 .auswahl = AuswahlBBW2,
                                                 .zyklus = nullptr,
                                                 .art = "",
                                                 .flag = nullptr,
                                                 .verbunden = VerbundenBBW2,
                                                 .getrennt = GetrenntBBW2,
                                                 .flagVorTrennmeldung = false,
                                                 .loesen = Loesen,
                                                 .gleichePositionNachTrennen = true};

// The twelve entries of a link, of a return or, with no current link, of nothing.
struct KeinGrundstueck {
  // The members bear the same names as those of ORMIKBBW2, so Austausch compiles for both; their
  // zeros and empty texts clear the items on loading.
  int32_t m_BetriebswohnungZaehler{}, m_BetriebswohnungNenner{}, m_WohnteilZaehler{}, m_WohnteilNenner{};
  uint16_t m_BetriebswohnungKennzeichen{}, m_WohnteilKennzeichen{};
  double m_BetriebswohnungBetrag{}, m_BetriebswohnungWert{}, m_WohnteilBetrag{}, m_WohnteilWert{};
  PtString m_BetriebswohnungText{}, m_WohnteilText{};
};

template <class G>
void Austausch(CDataExchange* pDX, G& g) {
  TDX_Anteil(pDX, 19691, 19692, g.m_BetriebswohnungZaehler, g.m_BetriebswohnungNenner);
  _TDX_Mark(pDX, 17010, g.m_BetriebswohnungKennzeichen, uint16_t{1});
  _TDX_Betrag(pDX, 22350, g.m_BetriebswohnungBetrag);
  _TDX_Betrag(pDX, 15461, g.m_BetriebswohnungWert);
  _TDX_Text(pDX, 22372, g.m_BetriebswohnungText);
  TDX_Anteil(pDX, 19703, 19704, g.m_WohnteilZaehler, g.m_WohnteilNenner);
  _TDX_Mark(pDX, 17011, g.m_WohnteilKennzeichen, uint16_t{1});
  _TDX_Betrag(pDX, 22390, g.m_WohnteilBetrag);
  _TDX_Betrag(pDX, 15464, g.m_WohnteilWert);
  _TDX_Text(pDX, 22392, g.m_WohnteilText);
}
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKBBW202009ZuordnungBBW2Dialog, ORMIKSt12ZuordnungDialog)

BEGIN_MESSAGE_MAP(ORMIKBBW202009ZuordnungBBW2Dialog, ORMIKSt12ZuordnungDialog)
ON_COMMAND(11201, OnConnect)
ON_COMMAND(11202, OnDisconnect)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_LBN_SELCHANGE(kListe, OnSelChanged)
END_MESSAGE_MAP()

ORMIKBBW202009ZuordnungBBW2Dialog::ORMIKBBW202009ZuordnungBBW2Dialog()
    : ORMIKBBW202009ZuordnungBBW2Dialog(nullptr, nullptr, nullptr, true) {}

ORMIKBBW202009ZuordnungBBW2Dialog::ORMIKBBW202009ZuordnungBBW2Dialog(ORMIKBBW202009* record, ORMIKBBW2QSet* links,
                                                                     CWnd* parent, bool betriebswohnung)
    : ORMIKSt12ZuordnungDialog(kZuordnungLaFo, record, record, links, parent, kLayout),
      m_bBetriebswohnung(betriebswohnung),
      m_objBBW202009(record),
      m_setBBW2(links) {}

ORMIKBBW202009ZuordnungBBW2Dialog::~ORMIKBBW202009ZuordnungBBW2Dialog() = default;

void ORMIKBBW202009ZuordnungBBW2Dialog::InitListbox() {
  ORMIKSt12ZuordnungDialog::InitListbox();
  ZeigeGewaehlte();
}

void ORMIKBBW202009ZuordnungBBW2Dialog::ZeigeGewaehlte() {
  const int sel = GetListBox(kListe).GetCurSel();
  // The list position is used as the index into the set, so the list box must keep the order of
  // m_setBBW2.
  m_objAktBBW2 = sel >= 0 ? m_setBBW2->At(sel) : nullptr;
  UpdateData(FALSE);
}

void ORMIKBBW202009ZuordnungBBW2Dialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKSt12ZuordnungDialog::DoDataExchange(pDX);
  if (m_objAktBBW2) {
    Austausch(pDX, *m_objAktBBW2);
  } else if (!pDX->m_bSaveAndValidate) {
    // Only loading uses the empty entries. On saving without a current link the items are not
    // read, as there is no return to take them.
    KeinGrundstueck leer;
    Austausch(pDX, leer);
  }
}

bool ORMIKBBW202009ZuordnungBBW2Dialog::SpeichereAktuelle() {
  // No link shown means nothing to keep, which counts as success so that the callers go on. A
  // refused entry returns false before anything is stored.
  if (!m_objAktBBW2) return true;
  if (!UpdateData(TRUE)) return false;
  m_objAktBBW2->Store(1, 0);
  return true;
}

// The edits of the link shown so far are kept before another one is shown; a refused entry keeps it shown.
void ORMIKBBW202009ZuordnungBBW2Dialog::OnSelChanged() {
  CListBox list = GetListBox(kListe);
  if (list.GetCurSel() < 0) {
    m_objAktBBW2 = nullptr;
    return;
  }
  // The list box already stands on the new entry while m_objAktBBW2 still points to the old one,
  // so the typed values reach the right return. On a refusal the selection is set back to it;
  // setting it by code sends no new selection message.
  if (!SpeichereAktuelle()) {
    list.SetCurSel(m_setBBW2->IndexOf(m_objAktBBW2));
    return;
  }
  ZeigeGewaehlte();
}

void ORMIKBBW202009ZuordnungBBW2Dialog::OnConnect() {
  // Linking rebuilds what is shown, so the typed entries are stored first, and a refusal stops the
  // linking.
  if (!SpeichereAktuelle()) return;
  ORMIKSt12ZuordnungDialog::OnConnect();
}

void ORMIKBBW202009ZuordnungBBW2Dialog::VorVerbinden(FormularDimensionMapBase& gewaehlt) {
  ORMIKBBW2& b = Grundstueck(gewaehlt);
  // A new link starts with the whole share, 1/1, in the role the dialog was opened for; the other
  // role is left as it is. SpeichereFlags then finds a valid share and sets that role's flag.
  if (m_bBetriebswohnung)
    b.m_BetriebswohnungZaehler = b.m_BetriebswohnungNenner = 1;
  else
    b.m_WohnteilZaehler = b.m_WohnteilNenner = 1;
}

void ORMIKBBW202009ZuordnungBBW2Dialog::OnDisconnect() {
  ORMIKSt12ZuordnungDialog::OnDisconnect();
  // The current link may just have been removed, so the pointer is taken again from the selection.
  ZeigeGewaehlte();
}

void ORMIKBBW202009ZuordnungBBW2Dialog::SpeichereFlags() {
  if (!m_objBBW202009) return;
  ORMIKBBW202009& r = *m_objBBW202009;
  // Both flags start at 0 and one link with a share is enough to set them. 1/1 counts, while a
  // numerator or denominator of 0 does not; with no links left both stay 0.
  r.m_HatBetriebswohnung = r.m_HatWohnteil = 0;
  for (long i = 0; i < m_setBBW2->GetNum(); ++i) {
    const ORMIKBBW2* b = m_setBBW2->At(i);
    if (!b) continue;
    if (b->m_BetriebswohnungZaehler != 0 && b->m_BetriebswohnungNenner != 0) r.m_HatBetriebswohnung = 1;
    if (b->m_WohnteilZaehler != 0 && b->m_WohnteilNenner != 0) r.m_HatWohnteil = 1;
  }
  if (m_bGeaendert)
    GeaendertenSatzSpeichern(GetDocument(), &r);
  else
    r.Store(1, 0);
}

void ORMIKBBW202009ZuordnungBBW2Dialog::OnOK() {
  ORMIKSt12ZuordnungDialog::OnOK();
  // While the dialog is still open after a refused entry, neither the link nor the flags are
  // stored.
  if (!HasEnded()) return;
  if (m_objAktBBW2) m_objAktBBW2->Store(1, 0);
  SpeichereFlags();
}

// The links made or removed stand; the record's flags follow them.
void ORMIKBBW202009ZuordnungBBW2Dialog::OnCancel() {
  ORMIKSt12ZuordnungDialog::OnCancel();
  // Unlike OnOK, this stores no entries of the shown link, only the flags. SpeichereFlags checks
  // the record but not the set, so the set is checked here.
  if (m_objBBW202009 && m_setBBW2) SpeichereFlags();
}
