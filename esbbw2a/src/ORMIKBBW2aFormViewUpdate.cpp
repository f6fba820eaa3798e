// The Einlageblatt while the user types and clicks: which item has what recalculated, and what is shown.
#include <cmath>
#include <map>
#include <string>

#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "esbbw2a/src/ORMIKBBW2aFormView.h"
#include "frame/grundbesitz/BBW2ItemIds.h"
#include "frame/GeholtesElement.h"
#include "frame/grundbesitz/Modernisierungspunkte.h"
#include "frame/grundbesitz/ORMIKAbschlussBauDialog.h"
#include "frame/ORMIKApp.h"
#include "frame/grundbesitz/ORMIKRegelherstellungskostenDialog.h"
#include "kvdoc/TDX.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKRaum.h"
#include "records/Rechtsstand.h"

using namespace BBW2ItemIds;

namespace {
// The host's notification that has the property recalculated.
constexpr UINT kNotifyBerechnen = 0x0414;
// The position in this list is also the flag bit: index i belongs to flag 1 << i, so the order
// must not change. Item 23323, for example, is index 3 and stands for flag 8.
constexpr UINT kModernisierung[9] = {23320, 23321, 23322, 23323, 23324, 23325, 23326, 23327, 23328};
// Special-case rows 1 to 7 recalculate; the further rows of the Einlageblatt do not.
constexpr int kSonderfallBerechnet = 7;
}  // namespace

UINT ORMIKBBW2aFormView::AusstattungId(int row, int i) {
  // Rows count from 1 and lie 20 ids apart, the three marks of a row 2 apart: row 3 with i = 1
  // gives 22375 + 40 + 2 = 22417.
  return 22375 + 20 * static_cast<UINT>(row - 1) + 2 * static_cast<UINT>(i);
}

// The table is built once, on the first call, and is then shared by all views of this class. Each
// entry is a plain assignment, so an id entered twice would keep the later handler.
const std::map<UINT, ORMIKBBW2aFormView::Aenderung>& ORMIKBBW2aFormView::FeldAenderungen() {
  static const std::map<UINT, Aenderung> table = [] {
    using V = ORMIKBBW2aFormView;
    std::map<UINT, Aenderung> t;
    for (UINT id : {20560u, 20562u, 20564u, 20566u}) t[id] = &V::FeldSummenS1;
    for (int row = 1; row <= 8; ++row) {
      const Mietzeile& ids = MietzeileIds(row);
      for (int i : {kMietAngabe1Zahl, kMietAngabe2Zahl, kUeblicheMiete, kMietAngabe3Zahl, kVereinbarteMiete})
        t[ids[static_cast<size_t>(i)]] = &V::FeldSummenS1;
    }
    for (int row = 1; row <= Seite3MietzeilenAnzahl; ++row)
      for (int teil = 1; teil <= 2; ++teil) {
        const Mietteil& ids = Seite3MietteilIds(row, teil);
        // Index 5 of each part is left out, so a change of that item recalculates nothing through
        // this table.
        for (int i = 0; i < 7; ++i)
          if (i != 5) t[ids[static_cast<size_t>(i)]] = &V::FeldSummenS2;
      }
    // The area and the amount of a 2007 room row.
    for (int row = 1; row <= Zeilen2007Anzahl; ++row) {
      const Zeile2007& ids = Zeile2007Ids(row);
      t[ids[k2007AngabeZahl]] = t[ids[k2007AngabeBetrag]] = &V::FeldSummeMiete;
    }
    // FeldGebaeude and UpdateGebaeude check the same limit; an id entered here for a further row
    // would find no match there and do nothing.
    for (int row = 1; row <= kSonderfallBerechnet; ++row) {
      const Sonderfallzeile& ids = SonderfallzeileIds(row);
      t[ids[kWertA]] = t[ids[kWertB]] = &V::FeldGebaeude;
    }
    return t;
  }();
  return table;
}

// KlickAusstattung, KlickEigengewerblich and KlickModernisierung search for the clicked id again
// to find its row or flag, so what is entered here must match the ids they look through.
const std::map<UINT, ORMIKBBW2aFormView::Aenderung>& ORMIKBBW2aFormView::Klicks() {
  static const std::map<UINT, Aenderung> table = [] {
    using V = ORMIKBBW2aFormView;
    std::map<UINT, Aenderung> t;
    for (int row = 1; row <= 8; ++row) {
      const Mietzeile& ids = MietzeileIds(row);
      t[ids[kEigengewerblich]] = t[ids[kEigengewerblichNein]] = &V::KlickEigengewerblich;
      for (int i = 0; i < 3; ++i) t[AusstattungId(row, i)] = &V::KlickAusstattung;
    }
    // Rows 9 and up enter one check item each, where rows 1 to 8 enter a pair for Ja and Nein.
    for (int row = 9; row <= Zeilen2007Anzahl; ++row) t[Zeile2007Ids(row)[k2007Eigengewerblich]] = &V::KlickEigengewerblich;
    for (int row = 1; row <= EinlageSonderfallzeilenAnzahl; ++row)
      t[SonderfallzeileIds(row)[kEigennutzung]] = &V::KlickEigennutzung;
    for (UINT id : kModernisierung) t[id] = &V::KlickModernisierung;
    t[23335] = &V::KlickAbbruchJa;
    t[23336] = &V::KlickAbbruchNein;
    return t;
  }();
  return table;
}

BOOL ORMIKBBW2aFormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT code = HIWORD(wParam), id = LOWORD(wParam);
  if (code == EN_CHANGE) {
    if (ORMIKDocument* doc = GetORMIKDocument()) doc->UserModified(1);
  } else if (code == kNotifyBerechnen) {
    Berechnen();
  }
  // The base class gets the command first, and its result is what the caller sees, whether or not
  // a click handler runs afterwards.
  BOOL result = CTSteuerFormView::OnCommand(wParam, lParam);
  // BN_CLICKED is 0, which is also the high word of a menu command, so HasItem keeps commands that
  // are no item of this view away from the click table.
  if (code == BN_CLICKED && HasItem(id)) {
    const auto& klicks = Klicks();
    auto it = klicks.find(id);
    if (it != klicks.end()) (this->*(it->second))(id);
  }
  return result;
}

LRESULT ORMIKBBW2aFormView::OnFieldChanged(WPARAM wid, LPARAM) {
  UINT id = static_cast<UINT>(wid);
  // An entry in a row that does not exist yet creates it now, before anything is recalculated.
  ErstelleAufAbruf(id);
  const auto& table = FeldAenderungen();
  auto it = table.find(id);
  if (it != table.end()) (this->*(it->second))(id);
  // Runs for each change, also for an id without a handler, and last, when any recalculation is
  // done.
  BeendeFeldAenderung();
  return 0;
}

void ORMIKBBW2aFormView::FeldSummeMiete(UINT id) {
  for (int row = 1; row <= Zeilen2007Anzahl; ++row) {
    const Zeile2007& ids = Zeile2007Ids(row);
    if (ids[k2007AngabeZahl] == id || ids[k2007AngabeBetrag] == id) {
      // The id tables count rows from 1, the room set from 0: a change in row 3 updates element 2.
      UpdateSummeMiete2007(row - 1, ids[k2007UeblicheMiete]);
      return;
    }
  }
}

// Finds the special-case row whose A or B item changed and passes its three item ids on, so that
// UpdateGebaeude needs no table lookup of its own.
void ORMIKBBW2aFormView::FeldGebaeude(UINT id) {
  for (int row = 1; row <= kSonderfallBerechnet; ++row) {
    const Sonderfallzeile& ids = SonderfallzeileIds(row);
    if (ids[kWertA] == id || ids[kWertB] == id) {
      UpdateGebaeude(row - 1, ids[kWertA], ids[kWertB], ids[kErgebnis]);
      return;
    }
  }
}

void ORMIKBBW2aFormView::UpdateSummenS1() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  // The calculation comes before the building is fetched and shown, so that the three sums belong
  // to the current entries.
  LiesUndBerechne();
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (haus) {
    SetResultItem(22644, haus->m_Mietsumme[0]);
    SetResultItem(22646, haus->m_Mietsumme[1]);
    SetResultItem(22648, haus->m_Mietsumme[2]);
  }
  // The open views are updated even when the document's index finds no building, since the
  // property itself has been recalculated.
  if (ORMIKApp* app = GetORMIKApp()) app->UpdateOpenViews();
}

void ORMIKBBW2aFormView::UpdateSummeMiete2007(int row, unsigned resultId) {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  // Recalculates the property first; the room and area values read below are taken from the record
  // after that.
  UpdateSummenS1();
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (!haus) return;
  // With a rent per m² the row's usual rent is the calculation's; without one the person types it.
  if (row >= 0 && row < Zeilen2007Anzahl && HasItem(resultId)) {
    GeholtesElement<ORMIKRaum> raum(haus->m_setRaum, row);
    // An amount of 7.50 locks the usual rent; an amount of 0, or a row without a room, leaves it
    // open for typing.
    EnableFormItem(resultId, !raum || raum->m_objMietermittlung[0].m_AngabeBetrag == 0.0);
  }
  // For a reference date before DatumAb2007 the method ends here: the item is locked or opened,
  // but neither the row's rent nor the area total is written.
  if (!IstRechtAb(Stichtag(), DatumAb2007)) return;
  if (row >= 0 && row < Zeilen2007Anzahl) {
    GeholtesElement<ORMIKRaum> raum(haus->m_setRaum, row);
    if (raum) SetResultItem(static_cast<int>(resultId), raum->m_objMietermittlung[0].m_UeblicheMiete);
  }
  SetResultItem(22360, static_cast<double>(haus->m_Flaechensumme));
}

void ORMIKBBW2aFormView::UpdateSummenS2() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  // The property's calculation computes each building with it.
  LiesUndBerechne();
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (!haus) return;
  // The order matters: summen[i] shows m_Seite3Summe[i], so 22921 shows element 3.
  static constexpr int summen[6] = {22787, 22789, 22791, 22921, 22923, 22925};
  for (int i = 0; i < 6; ++i) SetResultItem(summen[i], haus->m_Seite3Summe[i]);
}

// The row takes A and B; the calculation gives its result, which is shown.
void ORMIKBBW2aFormView::UpdateGebaeude(int row, unsigned idA, unsigned idB, unsigned idResult) {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (!haus) return;
  // Remembers that the row exists and its entries were taken; otherwise there is no result to show
  // after the calculation.
  bool zeile = false;
  if (row >= 0 && row < kSonderfallBerechnet) {
    GeholtesElement<ORMIKGebaeudeSonderfall> fall(haus->m_setSonderfall, row);
    if (fall) {
      // TRUE moves data from the items to the record, here only for A and B; the other entries of
      // the page are not read.
      CDataExchange dx(this, TRUE);
      _TDX_Betrag(&dx, idA, fall->m_WertA);
      _TDX_Betrag(&dx, idB, fall->m_WertB);
      zeile = true;
    }
  }
  // The calculation runs even without a row. It has to follow the two reads, as the result comes
  // from the stored A and B, and the row is fetched again afterwards to show it.
  Berechnen();
  if (!zeile) return;
  GeholtesElement<ORMIKGebaeudeSonderfall> fall(haus->m_setSonderfall, row);
  if (fall) SetResultItem(static_cast<int>(idResult), fall->m_Ergebnis);
}

// --- clicks

void ORMIKBBW2aFormView::ToggleCheckText(UINT id) {
  // Any text that is not empty counts as checked and is cleared, not just "1".
  SetXItemText(id, GetXItemText(id).IsEmpty() ? "1" : "");
  if (ORMIKDocument* doc = GetORMIKDocument()) doc->UserModified(1);
}

void ORMIKBBW2aFormView::KlickAusstattung(UINT id) {
  for (int row = 1; row <= 8; ++row)
    for (int i = 0; i < 3; ++i)
      if (AusstattungId(row, i) == id) {
        // Each kind has a bit of its own, in the order of the marks. The modulo finds the two
        // other marks of the row: for i = 2 they are 0 and 1, and 256 is passed as the value.
        static constexpr unsigned short werte[3] = {1, 16, 256};
        OnClickArtDerAusstattung(static_cast<int>(id), static_cast<int>(AusstattungId(row, (i + 1) % 3)),
                                 static_cast<int>(AusstattungId(row, (i + 2) % 3)), row - 1, werte[i]);
        return;
      }
}

// In rows 1 to 8 the id tells which of the pair was clicked, and the other item goes along so that
// both can be switched together. Later rows have no counterpart and pass 0.
void ORMIKBBW2aFormView::KlickEigengewerblich(UINT id) {
  for (int row = 1; row <= Zeilen2007Anzahl; ++row) {
    const Mietzeile& ids = MietzeileIds(row);
    if (row <= 8 && (ids[kEigengewerblich] == id || ids[kEigengewerblichNein] == id)) {
      bool ja = ids[kEigengewerblich] == id;
      OnClickEigengewerblich(static_cast<int>(id), static_cast<int>(ja ? ids[kEigengewerblichNein] : ids[kEigengewerblich]),
                             row - 1, ja ? JaNein::Ja : JaNein::Nein);
      return;
    }
    if (row > 8 && Zeile2007Ids(row)[k2007Eigengewerblich] == id) {
      OnClickEigengewerblich(static_cast<int>(id), 0, row - 1, JaNein::Ja);
      return;
    }
  }
}

void ORMIKBBW2aFormView::KlickModernisierung(UINT id) {
  // The mark shows the state after the click, so a set mark adds the points and a cleared one
  // takes them away. Item 23325 is index 5 and passes flag 32.
  for (int i = 0; i < 9; ++i)
    if (kModernisierung[i] == id) UpdateModernisierungpunkte(GetXItemMark(id) != FALSE, 1 << i);
}

void ORMIKBBW2aFormView::OnClickArtDerAusstattung(int clickedId, int otherId1, int otherId2, int row,
                                                  unsigned short value) {
  bool gesetzt = GetXItemMark(static_cast<UINT>(clickedId)) != FALSE;
  if (gesetzt) {
    // At most one of the three marks stays set. This happens on the page even when there is no
    // property to store the choice in.
    SetXItemMark(static_cast<UINT>(otherId1), FALSE);
    SetXItemMark(static_cast<UINT>(otherId2), FALSE);
  }
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (!haus) return;
  {
    GeholtesElement<ORMIKRaum> raum(haus->m_setRaum, row);
    if (!raum) return;
    // A mark that was clicked off stores 0, so a room can end with none of the three kinds.
    raum->m_ArtDerAusstattung = gesetzt ? value : 0;
  }
  // Only the first room row acts on the costs, and only if the Sachwert bit is set in the
  // valuation method; a click in row 4 ends here.
  if (row != 0 || !(b->m_Bewertungsverfahren & Bewertungsverfahren::Sachwert)) return;
  haus->ErmittleRegelherstellungskosten(Stichtag());
  // A cost entered by the person wins over the computed one; 0 counts as not entered.
  SetResultItem(20608, haus->m_RegelherstellungskostenEingabe != 0.0 ? haus->m_RegelherstellungskostenEingabe
                                                                     : haus->m_Regelherstellungskosten);
}

void ORMIKBBW2aFormView::OnClickEigengewerblich(int id, int otherId, int row, unsigned short mask) {
  // From DatumAb2007 on the row has one text item, so otherId, row and mask go unused. Before that
  // date the two marks are switched and the room is written at once.
  if (IstRechtAb(Stichtag(), DatumAb2007)) {
    // The check item of the row; the next exchange stores it.
    ToggleCheckText(static_cast<UINT>(id));
    return;
  }
  ToggleJaNein(static_cast<unsigned long>(id), static_cast<unsigned long>(otherId));
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (!haus) return;
  GeholtesElement<ORMIKRaum> raum(haus->m_setRaum, row);
  // The mark is read after the switch, so the room gets the state in which the clicked item ended.
  if (raum) raum->m_Eigengewerblich = CheckState(GetXItemMark(static_cast<UINT>(id)) != FALSE, mask);
}

void ORMIKBBW2aFormView::OnClickEigennutzung(int id) { ToggleCheckText(static_cast<UINT>(id)); }

void ORMIKBBW2aFormView::UpdateModernisierungpunkte(bool set, int flag) {
  ORMIKBBW2* b = GetBBW2();
  if (!b || b->m_setGebaeude.GetNum() == 0) return;
  int angekreuzt = 0;
  // The sum is taken from the marks as they are after the click: it already contains a newly set
  // item and no longer a cleared one.
  for (int i = 0; i < 9; ++i)
    if (GetXItemMark(kModernisierung[i])) angekreuzt += GetModernisierungpunkte(1 << i);
  // The change is signed: an item worth 2 points passes 2 when it is set and -2 when it is
  // cleared.
  int punkte = PunkteNachKlick(GetXItemText(23330), set ? GetModernisierungpunkte(flag) : -GetModernisierungpunkte(flag), angekreuzt);
  SetFormItemText(23330, std::to_string(punkte).c_str());
}

// The leading :: is needed, as the member hides the free function of the same name. A derived view
// can override this to count by another table, and both the sum and the change above follow.
int ORMIKBBW2aFormView::GetModernisierungpunkte(int flag) { return ::GetModernisierungpunkte(Modernisierungspunkte, flag); }

// Ja stores 1 and Nein 0, the values the page's marks are bound to.
void ORMIKBBW2aFormView::OnClickAbbruchverpflichtungJa() {
  ToggleJaNein(23335, 23336);
  // Read after the switch, so that the stored value and item 23337, open only while Ja is marked,
  // agree with the page.
  bool ja = GetXItemMark(23335) != FALSE;
  EnableFormItem(23337, ja);
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (haus) haus->m_Abbruchverpflichtung = ja ? 1 : 0;
}

void ORMIKBBW2aFormView::OnClickAbbruchverpflichtungNein() {
  ToggleJaNein(23336, 23335);
  // Nein leads to a locked 23337 and a stored 0 whichever state its own mark ends in, so that mark
  // is not read.
  EnableFormItem(23337, FALSE);
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (haus) haus->m_Abbruchverpflichtung = 0;
}

void ORMIKBBW2aFormView::OnAbschlussBau() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (!haus) return;
  PtString layout = IstRechtAb(Stichtag(), DatumAb2009) ? "*BBWE_1.RRC" : "*BBWE.RRC";
  // The dialog gets the addresses of the building's own fields, so haus has to be held until
  // DoModal returns.
  ORMIKAbschlussBauDialog dlg(this, &haus->m_BaumassnahmeAbgeschlossen, &haus->m_AbschlussBauWert,
                              &haus->m_DatumAbschlussBau, layout);
  dlg.DoModal();
  // Shown however the dialog was closed, from whatever date the building then holds.
  SetResultItem(22340, haus->m_DatumAbschlussBau);
}

void ORMIKBBW2aFormView::OnRegelherstellungskosten() {
  // Takes the page's entries into the record first, so that the dialog starts from them and the
  // UpdateData(FALSE) at the end does not replace them with older values.
  UpdateData(TRUE);
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, GetBBW2aDocument()->m_nGebaeudeIndex);
  if (!haus) return;
  std::vector<int> version;
  ORMIKDocument::GetMatchVersion(version);
  ORMIKApp* app = GetORMIKApp();
  // Without an application object, or with a negative match, the layout without the year is used.
  PtString layout = app && app->IsVersionMatch(version) >= 0 ? "*BBWRHK_2012.RRC" : "*BBWRHK.RRC";
  ORMIKRegelherstellungskostenDialog dlg(b, haus.get(), this, layout);
  if (dlg.DoModal() != IDOK) return;
  // The page is refreshed last, so that it shows the recalculated values. Leaving the dialog
  // without OK skips the calculation, the modified flag and the refresh.
  Berechnen();
  GetDocument()->SetModifiedFlag(TRUE);
  UpdateData(FALSE);
}
