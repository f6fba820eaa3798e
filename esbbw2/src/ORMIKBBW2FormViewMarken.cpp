// What a click on a mark of the Anlage Grundstückswert writes into the record at once, and the dialogs its
// buttons open. The page exchange writes the same fields again when the page is stored.
#include <array>
#include <map>

#include "esbbw2/src/ORMIKAussenAnlagenDialog.h"
#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKErbbaurecht2009Dialog.h"
#include "esbbw2/src/ORMIKGrundstueckAuswahlDialog.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "frame/grundbesitz/BBW2ItemIds.h"
#include "frame/grundbesitz/ORMIKAbschlussBauDialog.h"
#include "frame/grundbesitz/ORMIKBBW2aAuswahlGebaeudeklasseDialog.h"
#include "frame/grundbesitz/ORMIKRegelherstellungskostenDialog.h"
#include "frame/GeholtesElement.h"
#include "kvdoc/TDX.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "records/Rechtsstand.h"
#include "records/Sonderfall.h"

using namespace BBW2ItemIds;

namespace {

// How a mark acts: a Ja/Nein pair (the clicked mark is disabled, its partner enabled), or one of a group whose
// other marks a checked click clears.
enum class Art { Umschalten, Gruppe };

// One row of the click table. Klick settles the marks first, then calls schreibe for the record
// and danach for the rest of the page; either may be null, as for the marks 22955 to 22965, which
// only clear one another.
struct Marke {
  UINT item;
  Art art;
  std::array<UINT, 3> partner;  // 0: none
  // Writes the field with the mark's value when it is checked, 0 when not; null: the mark writes no field.
  void (*schreibe)(ORMIKBBW2FormView& view, uint32_t wert);
  // Value stored by a checked click. Ja and Nein are mostly 1 and 16, so bit 0 means Ja, bit 4
  // means Nein and 0 means unanswered.
  uint32_t wert;
  // What else the click changes on the page.
  void (*danach)(ORMIKBBW2FormView& view, bool checked);
};

}  // namespace

// Handles a click in three stages: the special cases that compose from 2009, then the table, then
// the modernisation marks. What none of them takes goes to KlickBesonders. The result is true once
// the click is handled, even where no record was there to write to.
bool ORMIKBBW2FormView::Klick(UINT id) {
// Makes a captureless lambda, which converts to the plain function pointer in Marke. The value is
// cast to the field's own type, and without a record nothing is written.
#define FELD(f) [](ORMIKBBW2FormView& v, uint32_t w) { if (ORMIKBBW2* b = v.GetBBW2()) b->f = static_cast<decltype(b->f)>(w); }
// Expands to two rows that name each other as partner, so both directions of the pair stay
// consistent. A click on 18300 stores 1 in m_Wohnzwecke, one on 18310 stores 16.
#define PAAR(ja, nein, f, nachJa, nachNein) \
  {ja, Art::Umschalten, {nein}, FELD(f), 1, nachJa}, {nein, Art::Umschalten, {ja}, FELD(f), 16, nachNein}
#define GRUPPE2(a, b, f) {a, Art::Gruppe, {b}, FELD(f), 1, nullptr}, {b, Art::Gruppe, {a}, FELD(f), 16, nullptr}
  using V = ORMIKBBW2FormView;
  // Static, so that the lambdas below can use it without a capture and still convert to function
  // pointers. Items the current form lacks are skipped.
  static auto schalte = [](V& v, std::initializer_list<UINT> ids, bool an) {
    for (UINT i : ids)
      if (v.HasItem(i)) v.EnableFormItem(i, an);
  };
  static const auto selbstgenutzt = [](V& v, bool c) { if (c) schalte(v, {22355, 22361, 22362, 22363}, true); };
  static const auto fremdgenutzt = [](V& v, bool c) { if (c) schalte(v, {22355, 22361, 22362, 22363}, false); };
  static const auto abbruchJa = [](V& v, bool c) { if (c) schalte(v, {23337}, true); };
  static const auto abbruchNein = [](V& v, bool c) { if (c) schalte(v, {23337}, false); };
  static const auto nutzungJa = [](V& v, bool c) { if (c) schalte(v, {22986}, true); };
  // Besides locking the text item 22986, a Nein empties it, so no text stays visible behind a
  // locked item.
  static const auto nutzungNein = [](V& v, bool c) {
    if (!c) return;
    schalte(v, {22986}, false);
    v.SetXItemText(22986, "");
  };
  static const auto erbbauJa = [](V& v, bool c) { schalte(v, {22272}, c); };
  static const auto zivilJa = [](V& v, bool c) { schalte(v, {22955, 22960, 22965}, c); };
  // Ignores the checked state: checking or unchecking 22950 clears and locks the three use marks
  // and resets m_ZivilschutzNutzung. The three rows for these marks write no field themselves, so
  // the reset has to happen here.
  static const auto zivilNein = [](V& v, bool) {
    for (UINT i : {22955u, 22960u, 22965u}) v.SetXItemMark(i, FALSE);
    schalte(v, {22955, 22960, 22965}, false);
    if (ORMIKBBW2* b = v.GetBBW2()) b->m_ZivilschutzNutzung = 0;
  };
  // Needs its own writer because the field sits in the first building and not in the record, where
  // FELD could reach it. Without a building the click changes the page alone.
  static const auto abbruch = [](V& v, uint32_t w) {
    ORMIKBBW2* b = v.GetBBW2();
    if (!b) return;
    GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, 0);
    if (haus) haus->m_Abbruchverpflichtung = static_cast<uint16_t>(w);
  };
  // Built once, on the first click, and shared by every view afterwards. Rows must therefore not
  // depend on the current view, record or valuation date; such cases are decided outside the
  // table.
  static const std::map<UINT, Marke> marken = [] {
    std::vector<Marke> zeilen = {
        PAAR(18160, 18170, m_GrundstueckJaNein, nullptr, nullptr),
        PAAR(18300, 18310, m_Wohnzwecke, nullptr, nullptr),
        PAAR(18320, 18330, m_MehrAls2Wohnungen, nullptr, nullptr),
        PAAR(18340, 18350, m_Gewerbebetrieb, nullptr, nullptr),
        PAAR(18360, 18370, m_Personenges, nullptr, nullptr),
        PAAR(18380, 18390, m_Mitunternehmer, nullptr, nullptr),
        PAAR(22280, 22285, m_FremderGrund, nullptr, nullptr),
        // These two fields hold Nein as 0, as the page stores them.
        {23305, Art::Umschalten, {23306}, FELD(m_Selbstgenutzt), 1, selbstgenutzt},
        {23306, Art::Umschalten, {23305}, FELD(m_Selbstgenutzt), 0, fremdgenutzt},
        {23335, Art::Umschalten, {23336}, abbruch, 1, abbruchJa},
        {23336, Art::Umschalten, {23335}, abbruch, 0, abbruchNein},
        PAAR(22982, 22984, m_Nutzungsrecht, nutzungJa, nutzungNein),
        {22205, Art::Gruppe, {22210, 22215, 22220}, FELD(m_Sonderfall), 4096, nullptr},
        {22210, Art::Gruppe, {22205, 22215, 22220}, FELD(m_Sonderfall), 8192, nullptr},
        {22215, Art::Gruppe, {22205, 22210, 22220}, FELD(m_Sonderfall), 16384, nullptr},
        {22220, Art::Gruppe, {22205, 22210, 22215}, FELD(m_Sonderfall), 32768, nullptr},
        {22270, Art::Gruppe, {22275}, FELD(m_Erbbaurecht), 1, erbbauJa},
        {22275, Art::Gruppe, {22270}, FELD(m_Erbbaurecht), 16, nullptr},
        GRUPPE2(22305, 22315, m_WohnErbbaurecht),
        GRUPPE2(22320, 22325, m_TeilErbbaurecht),
        GRUPPE2(22330, 22335, m_WohnTeilErbbaurecht),
        {22290, Art::Gruppe, {22295}, FELD(m_Eigentumsart), 0, nullptr},
        {22295, Art::Gruppe, {22290}, FELD(m_Eigentumsart), 0, nullptr},
        {22945, Art::Gruppe, {22950}, FELD(m_Zivilschutz), 1, zivilJa},
        {22950, Art::Gruppe, {22945}, FELD(m_Zivilschutz), 16, zivilNein},
        {22955, Art::Gruppe, {22960, 22965}, nullptr, 0, nullptr},
        {22960, Art::Gruppe, {22955, 22965}, nullptr, 0, nullptr},
        {22965, Art::Gruppe, {22955, 22960}, nullptr, 0, nullptr},
        {22930, Art::Gruppe, {22935, 22940}, nullptr, 0, nullptr},
        {22935, Art::Gruppe, {22930, 22940}, nullptr, 0, nullptr},
        {22940, Art::Gruppe, {22930, 22935}, nullptr, 0, nullptr},
        {20570, Art::Gruppe, {20571}, nullptr, 0, nullptr},
        {20571, Art::Gruppe, {20570}, nullptr, 0, nullptr},
    };
    // Rent rows 2 to 8 only make their three fittings marks exclusive. Row 1 is left out because
    // its choice also feeds the construction costs, which KlickBesonders takes care of.
    for (int row = 2; row <= 8; ++row) {
      const Mietzeile& ids = MietzeileIds(row);
      UINT gut = ids[kAusstattungGut], mittel = ids[kAusstattungMittel], einfach = ids[kAusstattungEinfach];
      zeilen.push_back({gut, Art::Gruppe, {mittel, einfach}, nullptr, 0, nullptr});
      zeilen.push_back({mittel, Art::Gruppe, {gut, einfach}, nullptr, 0, nullptr});
      zeilen.push_back({einfach, Art::Gruppe, {gut, mittel}, nullptr, 0, nullptr});
    }
    std::map<UINT, Marke> m;
    // emplace keeps the first row for an item, so a second row with the same item would be dropped
    // silently.
    for (const Marke& z : zeilen) m.emplace(z.item, z);
    return m;
  }();
#undef GRUPPE2
#undef PAAR
#undef FELD

  // From 2009 both sides of a pair may hold at once (§ 195, and the two cases of the fremder Grund): the pair's
  // marks compose, as the page store does, and a pair with no mark leaves the field.
  ORMIKBBW2Document* doc = GetBBW2Document();
  // The range and the division by 5 pick exactly 22205, 22210, 22215 and 22220. Before 2009, or
  // without a document, these ids fall through to the table, where each mark excludes the other
  // three.
  if (id >= 22205 && id <= 22220 && id % 5 == 0 && doc && IstRechtAb(doc->m_Stamm.m_Stichtag, DatumAb2009)) {
    bool erbbau = id <= 22210;
    UINT erste = erbbau ? 22205 : 22215, andere = erbbau ? 22215 : 22205;
    // Value of the pair's first mark; the second is twice that. With 22205 and 22210 both checked,
    // 4096 and 8192 combine to 12288.
    uint32_t bit = erbbau ? 4096u : 16384u;
    bool a = GetXItemMark(erste) != FALSE, c = GetXItemMark(erste + 5) != FALSE;
    ORMIKBBW2* b = GetBBW2();
    if (b && (a || c)) b->m_Sonderfall = (a ? bit : 0u) | (c ? 2 * bit : 0u);
    // The Erbbaurecht and the fremder Grund exclude each other: the pair clicked last holds, as the page stores.
    if (a || c)
      for (UINT i : {andere, andere + 5})
        if (HasItem(i)) SetXItemMark(i, FALSE);
    bool erbbauFall = GetXItemMark(22205) || GetXItemMark(22210), fremdFall = GetXItemMark(22215) || GetXItemMark(22220);
    // With both marks of the pair empty the field was left alone, so the items to unlock follow
    // the case still held in the record and not the empty marks.
    if (b && !a && !c) {
      erbbauFall = Sonderfall::IstErbbaurechtFall(b->m_Sonderfall);
      fremdFall = Sonderfall::IstFremderGrundFall(b->m_Sonderfall);
    }
    ErbbaurechtFreigeben(erbbauFall);
    FremderGrundFreigeben(fremdFall);
    // Returning here keeps the table from running for the same click; its rows would clear the
    // partner mark and overwrite the combined value with a single one.
    return true;
  }
  auto it = marken.find(id);
  if (it != marken.end()) {
    const Marke& z = it->second;
    bool checked;
    if (z.art == Art::Umschalten) {
      // The result of the toggle stands for the clicked mark and decides between wert and 0
      // further down.
      checked = ToggleJaNein(z.item, z.partner[0]);
    } else {
      // In a group the mark already shows its new state. Only a checked click clears the others;
      // unchecking leaves the group empty and stores 0.
      checked = GetXItemMark(id) != FALSE;
      if (checked)
        for (UINT p : z.partner)
          if (p && HasItem(p)) SetXItemMark(p, FALSE);
    }
    // The field is written before danach runs, so a follow-up that touches the record, as
    // zivilNein does, has the last word.
    if (z.schreibe) z.schreibe(*this, checked ? z.wert : 0);
    if (z.danach) z.danach(*this, checked);
    return true;
  }
  if (id >= 23320 && id <= 23328) {
    // The distance from 23320 is the bit number: 23323 gives 1 << 3 = 8. ExchangeS1 maps the same
    // nine items to bits 0 to 8, so the ids must stay consecutive.
    UpdateModernisierungpunkte(GetXItemMark(id) != FALSE, 1 << (id - 23320));
    return true;
  }
  return KlickBesonders(id);
}

// Takes the clicks whose effect depends on the valuation date, touches several items or opens a
// dialog. The switch handles fixed ids, the loops after it the ids that come from the row tables.
// False means that the click belongs to nobody here.
bool ORMIKBBW2FormView::KlickBesonders(UINT id) {
  ORMIKBBW2Document* doc = GetBBW2Document();
  ORMIKBBW2* b = GetBBW2();
  const PtDate stichtag = doc ? doc->m_Stamm.m_Stichtag : PtDate();
  const bool ab2007 = IstRechtAb(stichtag, DatumAb2007);
  switch (id) {
    case 18428:
    case 18429: {
      bool s = GetXItemMark(id) != FALSE;
      // The two marks are kept opposite by hand: unchecking one checks the other, so the pair
      // never stays empty after a click.
      SetXItemMark(id == 18428 ? 18429 : 18428, s ? FALSE : TRUE);
      // True when the first mark ends up checked, whichever was clicked. Unchecking 18429 gives
      // false == false and stores 1, just as checking 18428 does.
      if (b) b->m_Betriebsgrundstueck = (id == 18428) == s ? 1 : 0;
      if (doc) doc->UserModified(1);
      return true;
    }
    case 10012: {
      bool kein = GetXItemMark(10012) != FALSE;
      // Checking 10012 empties and locks the share items and zeroes percent, numerator and
      // denominator in the record. Unchecking it does not unlock them; that takes a click that
      // checks 10013.
      if (kein) {
        SetXItemMark(10013, FALSE);
        for (UINT i : {10015u, 21485u, 21490u}) {
          SetXItemText(i, "");
          EnableFormItem(i, FALSE);
        }
        if (b) {
          b->m_objErbbaurecht.m_AnteilProzent = 0;
          b->m_objErbbaurecht.m_AnteilZaehler = 0;
          b->m_objErbbaurecht.m_AnteilNenner = 0;
        }
      }
      // Same coding as the Ja/Nein pairs: 16 for this mark, 1 for 10013, 0 when the clicked mark
      // is unchecked.
      if (b) b->m_objErbbaurecht.m_Entschaedigung = kein ? 16 : 0;
      return true;
    }
    case 10013: {
      bool voll = GetXItemMark(10013) != FALSE;
      if (voll) {
        SetXItemMark(10012, FALSE);
        for (UINT i : {10015u, 21485u, 21490u}) EnableFormItem(i, TRUE);
      }
      if (b) b->m_objErbbaurecht.m_Entschaedigung = voll ? 1 : 0;
      return true;
    }
    case 22970: {
      bool ja;
      // Before 2007 the item is the Ja of a pair with 22975. From 2007 it acts as a single check
      // mark, so unchecking it has to lock and empty the dependent items itself.
      if (!ab2007) {
        ja = ToggleJaNein(22970, 22975);
        for (UINT i : {22980u, 22982u, 22984u, 22986u}) EnableFormItem(i, TRUE);
      } else {
        ja = GetXItemMark(22970) != FALSE;
        for (UINT i : {22980u, 22982u, 22984u, 22986u}) EnableFormItem(i, ja);
        if (!ja) {
          SetXItemText(22980, "");
          SetXItemText(22986, "");
          SetXItemMark(22982, FALSE);
          SetXItemMark(22984, FALSE);
        }
      }
      if (b) b->m_AnsatzVerkehrswert = ja ? 1 : 0;
      return true;
    }
    case 22975: {
      bool nein = ToggleJaNein(22975, 22970);
      // The answer is stored before Berechnen, so that the calculation sees it.
      if (b) b->m_AnsatzVerkehrswert = nein ? 16 : 0;
      Berechnen();
      SetXItemText(22980, "");
      SetXItemText(22986, "");
      for (UINT i : {22980u, 22982u, 22984u, 22986u}) EnableFormItem(i, FALSE);
      SetXItemMark(22982, FALSE);
      SetXItemMark(22984, FALSE);
      return true;
    }
    case 23264:
    case 23266: {
      if (!b || !doc) return true;
      // The page is read first, so that reloading it loses nothing typed.
      uint16_t bisher = b->m_ZurFeststellung;
      // Reading the page also stores the marks 23264 and 23266 into m_ZurFeststellung, so the old
      // value was taken beforehand and the flip below works from it. If the page cannot be read,
      // the flip is skipped.
      if (!UpdateData(TRUE)) return true;
      b->m_ZurFeststellung = bisher ? 0 : 1;
      // The mark of the state now held is locked and the other one unlocked: after a flip to 1,
      // 23264 is locked and 23266 can be clicked.
      EnableFormItem(23264, b->m_ZurFeststellung == 0);
      EnableFormItem(23266, b->m_ZurFeststellung == 1);
      doc->UpdateFinanzamtAktenzeichen();
      UpdateData(FALSE);
      return true;
    }
    case 11165: {
      if (!doc) return true;
      ORMIKGrundstueckAuswahlDialog dlg(doc, this);
      if (dlg.DoModal() == IDOK) NachDialog();
      return true;
    }
    case 11173: {
      if (!doc) return true;
      ORMIKErbbaurecht2009Dialog dlg(doc, this);
      if (dlg.DoModal() == IDOK) NachDialog();
      return true;
    }
    case 11176: {
      // Reads the page into the record before the dialog opens; if that fails the dialog stays
      // closed, but the click counts as handled.
      if (!doc || !UpdateData(TRUE)) return true;
      ORMIKAussenAnlagenDialog dlg(doc, this);
      if (dlg.DoModal() == IDOK) NachDialog();
      return true;
    }
    case 11170:
      OnAbschlussBau();
      return true;
    case 11177:
    case 11178:
      OnGebaeudeklasse();
      return true;
    case 11174:
    case 11179:
      OnRegelherstellungskosten();
      return true;
    default:
      break;
  }
  // Eigennutzung of a special-case row: a check-with-number item.
  for (int row = 1; row <= SonderfallzeilenAnzahl; ++row)
    if (SonderfallzeileIds(row)[kEigennutzung] == id) {
      // The item holds text and not a mark, so the click flips between "1" and empty.
      SetXItemText(id, GetXItemText(id).IsEmpty() ? "1" : "");
      return true;
    }
  for (int row = 1; row <= MietzeilenAnzahl; ++row) {
    const Mietzeile& ids = MietzeileIds(row);
    // A row may have no Nein item, in which case its id is 0; the extra test keeps that 0 from
    // matching.
    if (ids[kEigengewerblich] == id || (ids[kEigengewerblichNein] && ids[kEigengewerblichNein] == id)) {
      if (ab2007) {
        SetXItemText(id, GetXItemText(id).IsEmpty() ? "1" : "");
        return true;
      }
      bool ja = id == ids[kEigengewerblich];
      UINT partner = ja ? ids[kEigengewerblichNein] : ids[kEigengewerblich];
      // Without a partner item there is nothing to toggle, and the mark's own state decides.
      bool checked = partner ? ToggleJaNein(id, partner) : GetXItemMark(id) != FALSE;
      if (!b) return true;
      GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, 0);
      if (!haus) return true;
      GeholtesElement<ORMIKRaum> raum(haus->m_setRaum, row - 1);
      // Ja stores 1, Nein 16, an unchecked mark 0. Row n belongs to room n - 1, and a missing room
      // is not created by a click.
      if (raum) raum->m_Eigengewerblich = checked ? (ja ? 1u : 16u) : 0u;
      return true;
    }
  }
  // Ausstattung of rent row 1: the kind of fittings sets the Regelherstellungskosten of a Sachwert record.
  const Mietzeile& erste = MietzeileIds(1);
  // The order matters: the index chosen below becomes 1, 16 or 256, the bits 0, 4 and 8 under
  // which ExchangeS2 reads the same field.
  const UINT ausstattung[3] = {erste[kAusstattungGut], erste[kAusstattungMittel], erste[kAusstattungEinfach]};
  for (int i = 0; i < 3; ++i) {
    if (ausstattung[i] != id) continue;
    if (GetXItemMark(id))
      for (int j = 0; j < 3; ++j)
        if (j != i && HasItem(ausstattung[j])) SetXItemMark(ausstattung[j], FALSE);
    // In other procedures the click ends with the marks; neither the room nor the costs are
    // touched.
    if (!b || b->m_Bewertungsverfahren != Bewertungsverfahren::Sachwert) return true;
    GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, 0);
    if (!haus) return true;
    {
      GeholtesElement<ORMIKRaum> raum(haus->m_setRaum, 0);
      if (raum) raum->m_ArtDerAusstattung = i == 0 ? 1u : i == 1 ? 16u : 256u;
    }
    // Runs after the block above has let go of the room, so the new kind of fittings is in place
    // when the costs are determined.
    haus->ErmittleRegelherstellungskosten(stichtag);
    // A typed amount other than 0 takes precedence over the determined one, so 0 means that
    // nothing was typed.
    double kosten =
        haus->m_RegelherstellungskostenEingabe != 0 ? haus->m_RegelherstellungskostenEingabe : haus->m_Regelherstellungskosten;
    SetXItemText(20608, FormatBetrag(kosten));
    return true;
  }
  return false;
}

// Common end of the dialogs closed with OK. The page is reloaded last, so that it shows the values
// that Berechnen has just produced.
void ORMIKBBW2FormView::NachDialog() {
  Berechnen();
  if (ORMIKDocument* doc = GetORMIKDocument()) doc->UserModified(1);
  UpdateData(FALSE);
}

void ORMIKBBW2FormView::OnAbschlussBau() {
  ORMIKBBW2Document* doc = GetBBW2Document();
  ORMIKBBW2* b = GetBBW2();
  if (!doc || !b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, 0);
  if (!haus) return;
  PtString layout = ORMIKAbschlussBauDialog::LayoutFuer(doc->m_Stamm.m_Stichtag);
  // The dialog gets the addresses of three fields of the building, so haus must outlive it.
  ORMIKAbschlussBauDialog dlg(this, &haus->m_BaumassnahmeAbgeschlossen, &haus->m_AbschlussBauWert,
                              &haus->m_DatumAbschlussBau, layout);
  dlg.DoModal();
  SetXItemText(22340, haus->m_DatumAbschlussBau.ToString().c_str());
}

void ORMIKBBW2FormView::OnGebaeudeklasse() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  PtString layout = "*BBWGEBKL.RRC";
  if (GebaeudeklasseDialog(*b, layout) == IDOK) NachDialog();
}

// Kept apart from OnGebaeudeklasse, which supplies the layout and acts on the result.
INT_PTR ORMIKBBW2FormView::GebaeudeklasseDialog(ORMIKBBW2& b, PtString& layout) {
  ORMIKBBW2aAuswahlGebaeudeklasseDialog dlg(&b, 0, this, layout);
  return dlg.DoModal();
}

void ORMIKBBW2FormView::OnRegelherstellungskosten() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, 0);
  if (!haus) return;
  // The typed values must be in the record before the dialog works on it and NachDialog reloads
  // the page; if reading fails, no dialog opens.
  if (!UpdateData(TRUE)) return;
  if (RegelherstellungskostenDialog(*b, *haus) == IDOK) NachDialog();
}

INT_PTR ORMIKBBW2FormView::RegelherstellungskostenDialog(ORMIKBBW2& b, ORMIKGebaeude& haus) {
  // Only the law from 2012 has its own layout; every earlier one shares the other.
  PtString layout = GetRecht() == Recht::Ab2012 ? "*BBWRHK_2012.RRC" : "*BBWRHK.RRC";
  ORMIKRegelherstellungskostenDialog dlg(&b, &haus, this, layout);
  return dlg.DoModal();
}
