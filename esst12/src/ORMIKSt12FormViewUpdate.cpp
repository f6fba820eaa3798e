// The Anlage Betriebsvermögen while the person types: which item carries its amount into which BewG item, which
// section is recalculated and what is shown; the manual pro-rata profit, the yes/no pairs, AutoUpdate and the
// acquirer grid.
#include <map>
#include <vector>

#include "esst12/src/ORMIKErwerberDialog.h"
#include "esst12/src/ORMIKSt12Document.h"
#include "esst12/src/ORMIKSt12FormView.h"
#include "frame/betrieb/St12Bilanzzeilen.h"
#include "kvdoc/TDX.h"
#include "kvprofile/LocalProfile.h"
#include "mfc/CCmdUI.h"
#include "records/ORMIKSt12.h"

namespace {
constexpr const char* kProfilDatei = "vavizido.ini";
constexpr const char* kProfilAbschnitt = "ERB";
constexpr const char* kProfilSchluessel = "AutoUpdate";
constexpr UINT kAnteiligerGewinn = 21430;
constexpr UINT kKorrGewinn = 21425;
// The items the field-changed message recalculates for; every other id is left alone.
constexpr UINT kFeldAenderungVon = 21215;
constexpr UINT kFeldAenderungBis = 21430;

using V = ORMIKSt12FormView;

// Pairs a result item with the record field it shows, so that ErgebnisZeigen can go from an item
// number to a value. An item without a row here is passed over silently.
struct Ergebnisfeld {
  UINT item;
  double ORMIKSt12::*feld;
};
constexpr Ergebnisfeld kErgebnisfelder[] = {
    {21037, &ORMIKSt12::m_SummeImmatVGStB},       {21038, &ORMIKSt12::m_SummeImmatVGBewG},
    {21067, &ORMIKSt12::m_SummeInlBetriebsgrundstuecke}, {21157, &ORMIKSt12::m_SummeAusstattungStB},
    {21158, &ORMIKSt12::m_SummeAusstattungBewG},  {21182, &ORMIKSt12::m_SummeFinanzanlagenStB},
    {21183, &ORMIKSt12::m_SummeFinanzanlagenBewG}, {21212, &ORMIKSt12::m_SummeVorraeteStB},
    {21213, &ORMIKSt12::m_SummeVorraeteBewG},     {21275, &ORMIKSt12::m_SummeForderungenStB},
    {21280, &ORMIKSt12::m_SummeForderungenBewG},  {21300, &ORMIKSt12::m_SummeBesitzposten},
    {21410, &ORMIKSt12::m_SummeSchuldposten},     {21415, &ORMIKSt12::m_Zwischenwert},
    {21425, &ORMIKSt12::m_KorrGewinnVerlust},     {21430, &ORMIKSt12::m_KorrGewinnVerlustAnteilig},
    {21470, &ORMIKSt12::m_SummeHinzuAbrechnungen}, {21475, &ORMIKSt12::m_WertBetriebsvermoegen},
};

// The StB field and BewG item of the balance line whose StB item is `stb`.
const St12Bilanzzeilen::Zeile* BilanzzeileVon(UINT stb) {
  // Matches lines that have a StB field in the record; a line with the item but without that field
  // counts as not found. The callers rely on this, because they dereference posten->stb without
  // testing it again.
  for (const St12Bilanzzeilen::Zeile& z : St12Bilanzzeilen::Bilanz())
    if (z.itemStB == stb && z.posten->stb) return &z;
  return nullptr;
}

using Tabelle = std::map<UINT, V::Ausloeser>;

// "X to Y" entries: leaving X carries its amount into Y first; Y itself runs the section handler.
void MitUebertrag(Tabelle& t, V::Abschnitt handler, std::initializer_list<UINT> stb) {
  // One StB item yields two entries: its own, which carries the amount, and one for the BewG item
  // of the same line, with 0 and 0, which just runs the handler. An item without a balance line
  // gets no entry, so leaving it does nothing.
  for (UINT x : stb) {
    const St12Bilanzzeilen::Zeile* z = BilanzzeileVon(x);
    if (!z) continue;
    t[x] = {handler, z->itemStB, z->itemBewG};
    t[z->itemBewG] = {handler, 0, 0};
  }
}

// Assigning through t[id] replaces an earlier entry, so where an item is listed twice the later
// call in the table's construction decides.
void OhneUebertrag(Tabelle& t, V::Abschnitt handler, std::initializer_list<UINT> items) {
  for (UINT id : items) t[id] = {handler, 0, 0};
}
}  // namespace

// Looked up by handler. The list is a function-local static, built on the first call and kept, so
// the pointer Berechne returns into it stays valid. UpdateSummeVorraete, for example, has s2 false
// and s3 true: page 2 is not calculated again, and four results are shown afterwards.
const std::vector<V::Abschnittsrechnung>& ORMIKSt12FormView::Abschnittsrechnungen() {
  static const std::vector<Abschnittsrechnung> t = {
      {&V::UpdateSummeAV, true, true, {21037, 21038, 21300, 21415, 21475}},
      {&V::UpdateSummeSachanlagen, true, true, {21067, 21300, 21415, 21475}},
      {&V::UpdateSummeAusstattung, true, true, {21157, 21158}},
      {&V::UpdateSummeFinanzen, true, true, {21182, 21183}},
      {&V::UpdateRohbetriebsvermoegen, false, true, {21300, 21415}},
      {&V::UpdateSummeVorraete, false, true, {21212, 21213, 21300, 21415}},
      {&V::UpdateSummeForderung, false, true, {21275, 21280, 21300, 21415, 21475}},
      {&V::UpdateSummeSchuldposten, false, true, {21410, 21415}},
      {&V::UpdateSummeHinzuAbrechnungen, false, false, {21425, 21430, 21470, 21475}},
  };
  return t;
}

// Serves OnKillFocus. Items 21418 to 21420 run the variant that first forms the corrected profit
// from them; the other adjustments, and the date 20963, go straight to the section's calculation.
const std::map<UINT, V::Ausloeser>& ORMIKSt12FormView::VerlassenAenderungen() {
  static const Tabelle t = [] {
    Tabelle t;
    MitUebertrag(t, &V::UpdateRohbetriebsvermoegen, {21000, 21070, 21080, 21090, 21100});
    OhneUebertrag(t, &V::UpdateRohbetriebsvermoegen, {21282, 21285, 21295});
    MitUebertrag(t, &V::UpdateSummeAV, {21010, 21020, 21030});
    OhneUebertrag(t, &V::UpdateSummeSachanlagen, {21040, 21045, 21050, 21055, 21060, 21065});
    MitUebertrag(t, &V::UpdateSummeAusstattung, {21110, 21120, 21130, 21140, 21150});
    MitUebertrag(t, &V::UpdateSummeFinanzen, {21175, 21179});
    OhneUebertrag(t, &V::UpdateSummeFinanzen, {21160, 21165, 21170});
    MitUebertrag(t, &V::UpdateSummeVorraete, {21185, 21195, 21205});
    OhneUebertrag(t, &V::UpdateSummeSchuldposten,
              {21308, 21315, 21325, 21335, 21345, 21355, 21365, 21375, 21385, 21395, 21405});
    OhneUebertrag(t, &V::UpdateSummeHinzuAbrechnungenA, {21418, 21419, 21420});
    OhneUebertrag(t, &V::UpdateSummeHinzuAbrechnungen, {20963, 21435, 21440, 21445, 21450, 21455, 21460, 21465});
    return t;
  }();
  return t;
}

// Serves OnFieldChanged. An item that stands in the other table as well would run twice, on the
// message and on leaving; m_nBerechnet prevents that.
const std::map<UINT, V::Ausloeser>& ORMIKSt12FormView::FeldAenderungen() {
  static const Tabelle t = [] {
    Tabelle t;
    MitUebertrag(t, &V::UpdateSummeForderung, {21215, 21225, 21235, 21245, 21255, 21265});
    MitUebertrag(t, &V::UpdateRohbetriebsvermoegen, {21283, 21290});
    MitUebertrag(t, &V::UpdateSummeSchuldposten,
                {21305, 21310, 21320, 21330, 21340, 21350, 21360, 21370, 21380, 21390, 21400});
    OhneUebertrag(t, &V::ChangeKorGewinnVerlustZ99Manuell, {kAnteiligerGewinn});
    return t;
  }();
  return t;
}

void ORMIKSt12FormView::Ausloesen(const Ausloeser& a) {
  // The amount is carried before the handler runs, because the handler reads the page and
  // calculates from it; the other way round the sums would miss the carried BewG amount.
  if (a.stb) UebertrageBetrag(a.stb, a.bewg);
  (this->*a.handler)();
}

LRESULT ORMIKSt12FormView::OnFieldChanged(WPARAM wParam, LPARAM) {
  UINT id = static_cast<UINT>(wParam);
  if (id < kFeldAenderungVon || id > kFeldAenderungBis) return 0;
  const auto& t = FeldAenderungen();
  auto it = t.find(id);
  // An item in the range but without an entry returns here unmarked, so its lost focus still runs
  // what VerlassenAenderungen holds for it.
  if (it == t.end()) return 0;
  Ausloesen(it->second);
  // Leaving the item sends its lost focus next: what was just recalculated is not recalculated again.
  m_nBerechnet = id;
  return 0;
}

void ORMIKSt12FormView::OnKillFocus(UINT id) {
  // The mark serves one lost focus and is cleared by whichever comes first. After a message for
  // 21215, leaving 21215 does nothing; if another item loses focus before that, the mark is gone
  // and that item is looked up normally.
  bool schonBerechnet = m_nBerechnet == id;
  m_nBerechnet = 0;
  if (schonBerechnet) return;
  const auto& t = VerlassenAenderungen();
  auto it = t.find(id);
  if (it != t.end()) Ausloesen(it->second);
}

void ORMIKSt12FormView::UebertrageBetrag(UINT stb, UINT bewg) {
  ORMIKSt12* rec = GetORMIKSt12();
  const St12Bilanzzeilen::Zeile* z = BilanzzeileVon(stb);
  // With AutoUpdate off nothing is read here, and the StB amount is left to the handler's own page
  // read.
  if (!rec || m_AutoUpdate != 1 || !m_pDXSpeichern || !z) return;
  double& feld = rec->*(z->posten->stb);
  // Starts from the stored value so the comparison below can tell a change. With 1000 stored and
  // 1500 typed, both the field and the BewG item become 1500; with 1000 unchanged, a differing
  // BewG amount typed by the person stays.
  double betrag = feld;
  // The exchange object is kept between calls, so a refusal from an earlier item must be cleared
  // or it would block this one.
  m_pDXSpeichern->m_bFailed = FALSE;
  _TDX_Betrag(m_pDXSpeichern, stb, betrag);
  // A text that is no amount was refused (the item shows the field again): nothing is carried.
  if (m_pDXSpeichern->m_bFailed || betrag == feld) return;
  feld = betrag;
  SetFormItemValue(bewg, betrag, -1);
}

void ORMIKSt12FormView::ErgebnisZeigen(UINT id) {
  ORMIKSt12* rec = GetORMIKSt12();
  if (!rec) return;
  for (const Ergebnisfeld& e : kErgebnisfelder) {
    if (e.item != id) continue;
    // The number is set when ZeigeNichtBekannt returns false; otherwise the item keeps the text
    // for an unknown value.
    if (!ZeigeNichtBekannt(id, *rec, &(rec->*e.feld))) SetResultItem(static_cast<int>(id), rec->*e.feld);
    return;
  }
}

// Returns null without a document or record, after a refused entry, or for a handler without a row
// in Abschnittsrechnungen. Pass seiteLesen as false when the caller has already read the page and
// then changed the record.
const ORMIKSt12FormView::Abschnittsrechnung* ORMIKSt12FormView::Berechne(Abschnitt handler, bool seiteLesen) {
  ORMIKSt12Document* doc = GetSt12Document();
  ORMIKSt12* rec = GetORMIKSt12();
  if (!doc || !rec) return nullptr;
  for (const Abschnittsrechnung& a : Abschnittsrechnungen()) {
    if (a.handler != handler) continue;
    // A refused entry was told to the person; nothing is recalculated from the rest.
    if (seiteLesen && !UpdateData(TRUE)) return nullptr;
    // Both flags false, as for UpdateSummeHinzuAbrechnungen, leave just page 4 to be calculated.
    rec->BerechnenSeiten(a.s2, a.s3, doc->m_Stamm.m_Stichtag);
    return &a;
  }
  return nullptr;
}

// When Berechne returns null, the results on the form stay as they were.
void ORMIKSt12FormView::Neuberechnen(Abschnitt handler) {
  if (const Abschnittsrechnung* a = Berechne(handler, true))
    for (UINT id : a->ergebnisse) ErgebnisZeigen(id);
}

// These handlers pass their own address as the search key. A new one therefore needs a row in
// Abschnittsrechnungen, or it calculates and shows nothing.
void ORMIKSt12FormView::UpdateSummeAV() { Neuberechnen(&V::UpdateSummeAV); }
void ORMIKSt12FormView::UpdateSummeSachanlagen() { Neuberechnen(&V::UpdateSummeSachanlagen); }
void ORMIKSt12FormView::UpdateSummeAusstattung() { Neuberechnen(&V::UpdateSummeAusstattung); }
void ORMIKSt12FormView::UpdateSummeFinanzen() { Neuberechnen(&V::UpdateSummeFinanzen); }
void ORMIKSt12FormView::UpdateRohbetriebsvermoegen() { Neuberechnen(&V::UpdateRohbetriebsvermoegen); }
void ORMIKSt12FormView::UpdateSummeVorraete() { Neuberechnen(&V::UpdateSummeVorraete); }
void ORMIKSt12FormView::UpdateSummeForderung() { Neuberechnen(&V::UpdateSummeForderung); }
void ORMIKSt12FormView::UpdateSummeSchuldposten() { Neuberechnen(&V::UpdateSummeSchuldposten); }
void ORMIKSt12FormView::UpdateSummeHinzuAbrechnungen() { Neuberechnen(&V::UpdateSummeHinzuAbrechnungen); }

void ORMIKSt12FormView::UpdateSummeHinzuAbrechnungenA() {
  ORMIKSt12Document* doc = GetSt12Document();
  ORMIKSt12* rec = GetORMIKSt12();
  if (!doc || !rec || !UpdateData(TRUE)) return;
  // With expenses of 5000, a profit of 40000 and a disposal amount of 3000 this gives 42000. If
  // 42000 is already stored, the method ends without calculating; any other stored value is
  // replaced before page 4 is calculated from it.
  double k = (rec->m_BesondereAufwendungen + rec->m_GewinnVerlust) - rec->m_VeraeusserungAnlagevermoegen;
  if (k == rec->m_KorrGewinnVerlust) return;
  rec->m_KorrGewinnVerlust = k;
  // The page was read above: the section's calculation runs once, and its results follow the pro-rata profit.
  const Abschnittsrechnung* a = Berechne(&V::UpdateSummeHinzuAbrechnungen, false);
  if (!a) return;
  ErgebnisZeigen(kAnteiligerGewinn);
  for (UINT id : a->ergebnisse) ErgebnisZeigen(id);
}

void ORMIKSt12FormView::ChangeKorGewinnVerlustZ99Manuell() {
  ORMIKSt12* rec = GetORMIKSt12();
  if (!rec) return;
  CString text = GetXItemText(kAnteiligerGewinn);
  text.Trim();
  if (text.IsEmpty()) {
    // Emptying the item drops the manual flag but leaves the old amount in its field; the
    // calculation below then runs without the flag.
    rec->m_KorrGewinnVerlustManuell = 0;
  } else {
    CDataExchange dx(this, TRUE);
    double betrag = rec->m_KorrGewinnVerlustAnteilig;
    _TDX_Betrag(&dx, kAnteiligerGewinn, betrag);
    // Refused: the person was told, the item shows the stored value again and nothing changes.
    if (dx.m_bFailed) return;
    // Compared before the field is overwritten. With 10000 stored, typing 12000 sets the flag,
    // while reading 10000 again leaves the flag as it is, set or not.
    if (betrag != rec->m_KorrGewinnVerlustAnteilig) rec->m_KorrGewinnVerlustManuell = 1;
    // The item counts as read now, so the page's exchange leaves it: the value goes into its field here.
    rec->m_KorrGewinnVerlustAnteilig = betrag;
  }
  UpdateSummeHinzuAbrechnungen();
  ErgebnisZeigen(kKorrGewinn);
}

// The result is assigned, not merged, so a click on one item of the pair replaces what the other
// stored. The two overloads differ in the width of the field alone. Without a record the items
// still toggle, but nothing is stored.
void ORMIKSt12FormView::SpeichereJaNein(UINT geklickt, UINT partner, unsigned short maske, uint32_t ORMIKSt12::*feld) {
  bool m = ToggleJaNein(geklickt, partner);
  if (ORMIKSt12* rec = GetORMIKSt12()) rec->*feld = CheckState(m, maske);
}

void ORMIKSt12FormView::SpeichereJaNein(UINT geklickt, UINT partner, unsigned short maske, uint16_t ORMIKSt12::*feld) {
  bool m = ToggleJaNein(geklickt, partner);
  if (ORMIKSt12* rec = GetORMIKSt12()) rec->*feld = CheckState(m, maske);
}

// The clicked item comes first and its partner second; Ja goes with mask 1 and Nein with mask 16,
// here and in the Lafo pair.
void ORMIKSt12FormView::OnClickVermoegenBeguenstJa() {
  SpeichereJaNein(20985, 20990, 1, &ORMIKSt12::m_VermoegenBeguenstigt);
}
void ORMIKSt12FormView::OnClickVermoegenBeguenstNein() {
  SpeichereJaNein(20990, 20985, 16, &ORMIKSt12::m_VermoegenBeguenstigt);
}
void ORMIKSt12FormView::OnClickLafoInlandJa() { SpeichereJaNein(16270, 16275, 1, &ORMIKSt12::m_LafoInland); }
void ORMIKSt12FormView::OnClickLafoInlandNein() { SpeichereJaNein(16275, 16270, 16, &ORMIKSt12::m_LafoInland); }

void ORMIKSt12FormView::OnChangeAutoUpdate() {
  // Any value other than 0 turns into 0, so after a click the setting is exactly 0 or 1, which
  // matters because UebertrageBetrag tests for 1.
  m_AutoUpdate = m_AutoUpdate == 0 ? 1 : 0;
  AWriteLocalProfileSetting(kProfilAbschnitt, kProfilSchluessel, m_AutoUpdate ? "1" : "0", kProfilDatei, 0);
}

void ORMIKSt12FormView::OnUpdateAutoUpdate(CCmdUI* ui) {
  if (ui) ui->SetCheck(m_AutoUpdate);
}

void ORMIKSt12FormView::OnClickFinanzamt() {}

void ORMIKSt12FormView::OnErwerber() {
  ORMIKErwerberDialog dlg(GetSt12Document(), this);
  // The dialog's result is not used: nothing is recalculated or shown again here after it closes.
  dlg.DoModal();
}
