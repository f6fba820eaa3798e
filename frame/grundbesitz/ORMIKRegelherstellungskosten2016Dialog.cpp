/*
 * Lets the user choose building type and sub-type under the 2016 law, writes them straight into
 * the ORMIKGebaeude, has that record calculate the Regelherstellungskosten and shows the results.
 * Start-up, most handlers and the undo on Cancel come from the base dialog, which reaches the
 * overrides here through virtual calls. Wohnliste() decides which of two type lists combo 20622
 * holds, so filling the combo and turning its entry back into a type must both go by it.
 */
#include "frame/grundbesitz/ORMIKRegelherstellungskosten2016Dialog.h"

#include "frame/grundbesitz/Gebaeudearten2016.h"
#include "frame/grundbesitz/Untertypen.h"
#include "kvdoc/TDX.h"
#include "mfc/Messages.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"

namespace {
constexpr UINT kArtDerBebauung = 20622;
constexpr UINT kGebaeudeart = 20620;
constexpr uint32_t kVersatz = 7;      // entry i of the non-residential list is the type i + 7
constexpr uint32_t kWohntypen = 8;    // the residential list: rows 0 to 7
constexpr uint32_t kJa = 1, kNein = 16;

// Keller, Flachdach, Dachgeschoss ausgebaut by the sub-type: each group of three is DG ausgebaut, DG nicht
// ausgebaut, flaches Dach, the groups 1 to 6 with, 7 to 12 without Keller.
void SetzeSachwertJaNein(uint32_t (&worte)[3], uint32_t detail) {
  worte[0] = worte[1] = worte[2] = kNein;
  if (detail < 1 || detail > 12) return;
  // Detail 3 gives dach 2: Keller and Flachdach get 1, the Dachgeschoss 16. Detail 8 gives dach 1
  // and lies above 6, so all three are 16, the same as for the blank entry 0, which returned
  // above.
  uint32_t dach = (detail - 1) % 3;
  worte[0] = detail <= 6 ? kJa : kNein;
  worte[1] = dach == 2 ? kJa : kNein;
  worte[2] = dach == 0 ? kJa : kNein;
}
}  // namespace

// The base map still applies; this one adds the outer two of the five Standardstufen, as the base
// already handles 22375, 22377 and 22379.
IMPLEMENT_DYNCREATE(ORMIKRegelherstellungskosten2016Dialog, ORMIKRegelherstellungskostenDialog)

BEGIN_MESSAGE_MAP(ORMIKRegelherstellungskosten2016Dialog, ORMIKRegelherstellungskostenDialog)
ON_BN_CLICKED(22374, OnAusstattungChanged)
ON_BN_CLICKED(22380, OnAusstattungChanged)
END_MESSAGE_MAP()

ORMIKRegelherstellungskosten2016Dialog::ORMIKRegelherstellungskosten2016Dialog() = default;

ORMIKRegelherstellungskosten2016Dialog::ORMIKRegelherstellungskosten2016Dialog(ORMIKBBW2* bbw2,
                                                                               ORMIKGebaeude* gebaeude, CWnd* parent,
                                                                               PtString& layout)
    : ORMIKRegelherstellungskostenDialog(bbw2, gebaeude, parent, layout) {}

ORMIKRegelherstellungskosten2016Dialog::~ORMIKRegelherstellungskosten2016Dialog() = default;

// Without a property the answer is false, so the non-residential list and its offset of 7 apply.
bool ORMIKRegelherstellungskosten2016Dialog::Wohnliste() const {
  if (!m_pBBW2) return false;
  switch (m_pBBW2->m_Grundstuecksart) {
    case 1: case 2: case 3: case 4: case 8: case 9: case 16: case 17: case 18: case 19: case 20: return true;
    default: return false;
  }
}

// The residential list holds rows 0 to 7 (entry = type); the other list the blank and rows 8 to 46
// (entry = type − 7). A type the shown list does not hold selects nothing.
void ORMIKRegelherstellungskosten2016Dialog::FillArtDerBebauung() {
  uint32_t art = m_pGebaeude->m_Gebaeudeart;
  const bool wohnen = Wohnliste();
  auto name = [](uint32_t row) { return Gebaeudeart2016(row).m_Gebaeudeart; };
  if (wohnen) {
    CComboBox combo = GetComboBox(kArtDerBebauung);
    combo.ResetContent();
    for (uint32_t row = 0; row < kWohntypen; ++row) combo.AddString(name(row));
    // A type of 8 or more gives -1 here, but the building keeps it: the handlers take over only an
    // entry from 1 up.
    combo.SetCurSel(art < kWohntypen ? static_cast<int>(art) : -1);
  } else {
    FuelleTypen(*this, art, kVersatz, Gebaeudearten2016Zeilen, name);
  }
  SetLayer(2, wohnen);
  SetLayer(3, !wohnen);
}

void ORMIKRegelherstellungskosten2016Dialog::FillAndEnableGebaeudearten() {
  if (!m_pGebaeude) return;
  uint32_t art = m_pGebaeude->m_Gebaeudeart;
  // Type 6 has a sub-type list of its own. Of the others, 0 to 5 pass true and 7 upwards false,
  // although 7 still stands in the residential list.
  if (art == 6) FuelleUntertypen(*this, true, UntertypenWohnungseigentum2016, 0);
  else FuelleUntertypen(*this, art < 7, UntertypenHaus2016, 0);
  ErmittleRegelherstellungskosten();
}

// The Stichtag chooses the version of Anlage 24: the 2016 inputs fit only the law from 2016.
int ORMIKRegelherstellungskosten2016Dialog::ErmittleRegelherstellungskosten() {
  if (!m_pGebaeude) return 0;
  ORMIKGebaeude& g = *m_pGebaeude;
  g.ErmittleRegelherstellungskosten2016(Stichtag());
  const UINT ausstattung[] = {22374, 22375, 22377, 22379, 22380};
  // Pointers to the fields, not copies, because ZeigeBetrag asks the record about "nicht bekannt"
  // by the field's address. The numbering is shifted: index 0 pairs Ausstattung1 with Flaeche0 and
  // the items 22374, 22394 and 22414.
  const double* werte[] = {&g.m_RegelherstellungskostenAusstattung1, &g.m_RegelherstellungskostenAusstattung2,
                           &g.m_RegelherstellungskostenAusstattung3, &g.m_RegelherstellungskostenAusstattung4,
                           &g.m_RegelherstellungskostenAusstattung5};
  const UINT flaechen[] = {22394, 22395, 22397, 22399, 22400};
  const int32_t flaeche[] = {g.m_Flaeche0, g.m_Flaeche1, g.m_Flaeche2, g.m_Flaeche3, g.m_Flaeche4};
  const UINT saetze[] = {22414, 22415, 22417, 22419, 22420};
  const double* satz[] = {&g.m_RegelherstellungskostenFlaeche0, &g.m_RegelherstellungskostenFlaeche1,
                          &g.m_RegelherstellungskostenFlaeche2, &g.m_RegelherstellungskostenFlaeche3,
                          &g.m_RegelherstellungskostenFlaeche4};
  for (int i = 0; i < 5; ++i) {
    ZeigeBetrag(ausstattung[i], g, *werte[i]);
    ZeigeZahl(flaechen[i], flaeche[i]);
    ZeigeBetrag(saetze[i], g, *satz[i]);
  }
  ZeigeZahl(20616, g.m_SummeFlaechen);
  ZeigeBetrag(20618, g.GewichteteRegelherstellungskosten2016());
  ZeigeBetrag(20608, g, g.m_Regelherstellungskosten);
  ZeigeBetrag(22521, g, g.m_RegelherstellungskostenGarage);
  ZeigeBetrag(20670, g, g.m_RegelherstellungskostenHochgarage);
  ZeigeBetrag(22520, g, g.m_RegelherstellungskostenTiefgarage);
  ZeigeBetrag(20673, g, g.m_RegelherstellungskostenNfzgarage);
  return 0;
}

void ORMIKRegelherstellungskosten2016Dialog::OnArtDerBebauungChanged() {
  if (!m_pGebaeude) return;
  int sel = GetComboBox(kArtDerBebauung).GetCurSel();
  if (sel < 1) return;
  // Entry 1 is type 1 in the residential list but type 8 in the other. The sub-types depend on the
  // type, so they are refilled afterwards, which also recalculates.
  m_pGebaeude->SetzeGebaeudeart(static_cast<uint32_t>(sel) + (Wohnliste() ? 0 : kVersatz), Tabelle());
  FillAndEnableGebaeudearten();
}

void ORMIKRegelherstellungskosten2016Dialog::DoDataExchange(CDataExchange* pDX) {
  // Goes past the direct base class on purpose: its exchange would read entry 1 of combo 20622 as
  // type 5, with its offset of 4, and treat 22375, 22377 and 22379 as marks, while here they show
  // amounts.
  ORMIKDialog::DoDataExchange(pDX);
  if (!m_pGebaeude) return;
  ORMIKGebaeude& g = *m_pGebaeude;
  CComboBox untertyp = GetComboBox(kGebaeudeart);
  if (!pDX->m_bSaveAndValidate) {
    SetXItemText(22260, g.m_Bezugsfertigkeit.IsEmpty() ? "" : std::to_string(g.m_Bezugsfertigkeit.year).c_str());
    untertyp.SetCurSel(static_cast<int>(g.m_GebaeudeartDetail));
  } else {
    int detail = untertyp.GetCurSel();
    g.m_GebaeudeartDetail = detail > 0 ? static_cast<uint32_t>(detail) : 0;
    int sel = GetComboBox(kArtDerBebauung).GetCurSel();
    const bool wohnen = Wohnliste();
    uint32_t versatz = wohnen ? 0 : kVersatz;
    if (sel >= 1 && static_cast<uint32_t>(sel) + versatz < Gebaeudearten2016Zeilen)
      g.SetzeGebaeudeart(static_cast<uint32_t>(sel) + versatz, Tabelle());
    // Cleared first, so that a non-residential property keeps no Ja or Nein from an earlier
    // residential choice; 0 stands for neither.
    for (uint32_t& wort : g.m_Sachwert2016JaNein) wort = 0;
    if (wohnen) SetzeSachwertJaNein(g.m_Sachwert2016JaNein, g.m_GebaeudeartDetail);
  }
  _TDX_Betrag(pDX, 20609, g.m_RegelherstellungskostenEingabe);
  _TDX_Betrag(pDX, 20681, g.m_RhkEingabe2);
  _TDX_Betrag(pDX, 20683, g.m_RhkEingabe3);
  _TDX_Betrag(pDX, 20607, g.m_RegelherstellungskostenTiefgarageEingabe);
  _TDX_Betrag(pDX, 20685, g.m_RhkEingabe4);
}
