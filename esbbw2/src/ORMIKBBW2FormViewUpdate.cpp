// The Anlage Grundstückswert while the user types: which item has what recalculated, and what is shown.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

#include "frame/grundbesitz/BBW2ItemIds.h"
#include "frame/GeholtesElement.h"
#include "frame/grundbesitz/Modernisierungspunkte.h"
#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/ORMIKApp.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKRaum.h"
#include "records/Rechtsstand.h"
#include "records/Sonderfall.h"
#include "records/Grundstueckscodes.h"

using namespace BBW2ItemIds;

// Builds the dispatch table on the first call and hands out the same static map afterwards. It
// stores pointers to member functions, so one table serves every view and the caller supplies the
// object. Assigning through t[id] overwrites, so an id entered twice keeps the handler set last.
const std::map<UINT, ORMIKBBW2FormView::Aenderung>& ORMIKBBW2FormView::FeldAenderungen() {
  static const std::map<UINT, Aenderung> table = [] {
    using V = ORMIKBBW2FormView;
    std::map<UINT, Aenderung> t;
    for (UINT id : {10015u, 20572u, 21485u, 21490u}) t[id] = &V::UpdateErbbaurechtanteil;
    t[20588] = &V::UpdateSachwertfaktor;
    t[20604] = &V::UpdateLiegenschaftszinssatz;
    t[20605] = &V::UpdateLiegenschaftszinssatz2;
    t[22240] = t[22245] = &V::UpdateFertigstellungsgrad;
    t[23342] = &V::UpdateBewirtschaftungskosten;
    t[22980] = &V::UpdateVerkehrswert;
    static constexpr Aenderung miete[MietzeilenAnzahl] = {
        &V::UpdateSummeMiete1,  &V::UpdateSummeMiete2,  &V::UpdateSummeMiete3,  &V::UpdateSummeMiete4,
        &V::UpdateSummeMiete5,  &V::UpdateSummeMiete6,  &V::UpdateSummeMiete7,  &V::UpdateSummeMiete8,
        &V::UpdateSummeMiete9,  &V::UpdateSummeMiete10, &V::UpdateSummeMiete11, &V::UpdateSummeMiete12,
        &V::UpdateSummeMiete13, &V::UpdateSummeMiete14, &V::UpdateSummeMiete15, &V::UpdateSummeMiete16};
    // Rows count from 1 here while the array counts from 0, hence row - 1. In row 3, for example,
    // the items at kAngabeZahl and kMietAngabeBetrag call UpdateSummeMiete3, while the row's other
    // listed items call UpdateSummenS2. From row 9 on only kVereinbarteMiete is added to those
    // two.
    for (int row = 1; row <= MietzeilenAnzahl; ++row) {
      const Mietzeile& ids = MietzeileIds(row);
      t[ids[kAngabeZahl]] = t[ids[kMietAngabeBetrag]] = miete[row - 1];
      if (row <= 8) {
        for (int i : {kMietAngabe1Zahl, kMietAngabe2Zahl, kUeblicheMiete, kMietAngabe3Zahl, kVereinbarteMiete})
          t[ids[static_cast<size_t>(i)]] = &V::UpdateSummenS2;
      } else {
        t[ids[kVereinbarteMiete]] = &V::UpdateSummenS2;
      }
    }
    for (UINT id : {20560u, 20562u, 20564u, 20566u}) t[id] = &V::UpdateSummenS2;
    for (int row = 1; row <= Seite3MietzeilenAnzahl; ++row)
      for (int teil = 1; teil <= 2; ++teil) {
        const Mietteil& ids = Seite3MietteilIds(row, teil);
        // The id at index 5 is left out, so typing there triggers no recalculation of the page 3
        // sums from this table.
        for (int i = 0; i < 7; ++i)
          if (i != 5) t[ids[static_cast<size_t>(i)]] = &V::UpdateSummenS3;
      }
    static constexpr Aenderung gebaeude[SonderfallzeilenAnzahl] = {
        &V::UpdateGebaeude1, &V::UpdateGebaeude2, &V::UpdateGebaeude3, &V::UpdateGebaeude4,
        &V::UpdateGebaeude5, &V::UpdateGebaeude6, &V::UpdateGebaeude7, &V::UpdateGebaeude8};
    for (int row = 1; row <= SonderfallzeilenAnzahl; ++row) {
      const Sonderfallzeile& ids = SonderfallzeileIds(row);
      t[ids[kWertA]] = t[ids[kWertB]] = gebaeude[row - 1];
    }
    return t;
  }();
  return table;
}

// An item without a table entry is not an error: it skips the handler but still gets
// ErstelleAufAbruf before and BeendeFeldAenderung after. The record has to be created first
// because the handlers return early when theirs is missing.
LRESULT ORMIKBBW2FormView::OnFieldChanged(WPARAM id, LPARAM) {
  // An entry in a record that does not exist yet creates it now, before anything is recalculated.
  ErstelleAufAbruf(static_cast<UINT>(id));
  const auto& table = FeldAenderungen();
  auto it = table.find(static_cast<UINT>(id));
  if (it != table.end()) (this->*(it->second))();
  BeendeFeldAenderung();
  return 0;
}

// LiesUndBerechne has to come first, since the three sums are taken from the building record and
// not from the items. Only the first building (index 0) is shown; without one the sums stay as
// they are, but the open views are still updated.
void ORMIKBBW2FormView::UpdateSummenS2() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  LiesUndBerechne();
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, 0);
  if (haus) {
    SetResultItem(22644, haus->m_Mietsumme[0]);
    SetResultItem(22646, haus->m_Mietsumme[1]);
    SetResultItem(22648, haus->m_Mietsumme[2]);
  }
  if (ORMIKApp* app = GetORMIKApp()) app->UpdateOpenViews();
}

// Expects a row counted from 0, unlike the table ids, which count from 1. A row out of range skips
// the row's own item, yet the sums and the total area are still handled.
void ORMIKBBW2FormView::UpdateSummeMiete2007(int row, unsigned item) {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  // This reads and recalculates before the rent per m² is tested below, so the test sees the value
  // just typed.
  UpdateSummenS2();
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, 0);
  if (!haus) return;
  // With a rent per m² the row's usual rent is the calculation's; without one the person types it.
  if (row >= 0 && row < MietzeilenAnzahl && HasItem(item)) {
    // A missing room counts as having no rent per m², which leaves the item open for typing. With
    // an amount of 7.50 the item is locked, with 0 it is open.
    GeholtesElement<ORMIKRaum> raum(haus->m_setRaum, row);
    EnableFormItem(item, !raum || raum->m_objMietermittlung[0].m_AngabeBetrag == 0.0);
  }
  // Enabling above applies under every law, but the calculated rent and the area are shown only
  // when the valuation date falls under the law from 2007.
  if (!IstRechtAb(GetBBW2Document()->m_Stamm.m_Stichtag, DatumAb2007)) return;
  if (row >= 0 && row < MietzeilenAnzahl) {
    GeholtesElement<ORMIKRaum> raum(haus->m_setRaum, row);
    if (raum) SetResultItem(static_cast<int>(item), raum->m_objMietermittlung[0].m_UeblicheMiete);
  }
  SetResultItem(22360, static_cast<double>(haus->m_Flaechensumme));
}

void ORMIKBBW2FormView::UpdateSummenS3() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  LiesUndBerechne();
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, 0);
  if (!haus) return;
  // The item ids are not evenly spaced (22791 is followed by 22921), so they are listed in the
  // order of m_Seite3Summe rather than computed.
  static constexpr int summen[6] = {22787, 22789, 22791, 22921, 22923, 22925};
  for (int i = 0; i < 6; ++i) SetResultItem(summen[i], haus->m_Seite3Summe[i]);
}

void ORMIKBBW2FormView::UpdateFertigstellungsgrad() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  LiesUndBerechne();
  // ZeigeNichtBekannt goes first; the number is written only when it answers false, so it does not
  // replace what that call displayed.
  if (!ZeigeNichtBekannt(22255, *b, &b->m_Fertigstellungsgrad)) SetResultItem(22255, b->m_Fertigstellungsgrad);
}

// Translates a form row counted from 1 into the index from 0 that UpdateGebaeude uses for the
// record set; row 1 becomes index 0.
void ORMIKBBW2FormView::UpdateGebaeudeZeile(int row) {
  const Sonderfallzeile& ids = SonderfallzeileIds(row);
  UpdateGebaeude(row - 1, ids[kWertA], ids[kWertB], ids[kErgebnis]);
}

// Reads both amounts of one row straight into its record, stores their difference and shows it,
// then recalculates the case. Amounts of 500 and 200 give 300; a larger second amount gives a
// negative result. A missing row record skips only the subtraction, whereas a missing building
// also skips Berechnen.
void ORMIKBBW2FormView::UpdateGebaeude(int row, unsigned amountA, unsigned amountB, unsigned result) {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  GeholtesElement<ORMIKGebaeude> haus(b->m_setGebaeude, 0);
  if (!haus) return;
  if (row >= 0 && row < SonderfallzeilenAnzahl) {
    GeholtesElement<ORMIKGebaeudeSonderfall> fall(haus->m_setSonderfall, row);
    if (fall) {
      // TRUE is the saving direction of the exchange, from the items into the record; the
      // subtraction below depends on it.
      CDataExchange dx(this, TRUE);
      _TDX_Betrag(&dx, amountA, fall->m_WertA);
      _TDX_Betrag(&dx, amountB, fall->m_WertB);
      fall->m_Ergebnis = fall->m_WertA - fall->m_WertB;
      SetResultItem(static_cast<int>(result), fall->m_Ergebnis);
    }
  }
  Berechnen();
}

// Transfers just this one item into the record before Berechnen, so the calculation works with the
// typed value.
void ORMIKBBW2FormView::UpdateVerkehrswert() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  CDataExchange dx(this, TRUE);
  _TDX_Betrag(&dx, 22980, b->m_Verkehrswert);
  Berechnen();
}

// Keeps percent and fraction mutually exclusive: a real change to one empties the other, both in
// the items and in the record. The end date is read before either branch.
void ORMIKBBW2FormView::UpdateErbbaurechtanteil() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  ORMIKErbbaurecht& e = b->m_objErbbaurecht;
  CDataExchange dx(this, TRUE);
  _TDX_Datum(&dx, 20572, e.m_Ende);
  // The share is held either as percent or as fraction; the one typed last wins.
  CNItemBase* prozent = FindItemOfKind(10015, ItemKind::Percent);
  if (prozent && !prozent->IsUntouched()) {
    double alt = e.m_AnteilProzent;
    _TDX_Prozent(&dx, 10015, e.m_AnteilProzent);
    // Compared as text with two decimals, so a stored 33.333 read back as 33.33 is no change and
    // does not wipe the fraction.
    if (FormatBetrag(alt, 2) != FormatBetrag(e.m_AnteilProzent, 2)) {
      for (UINT id : {21485u, 21490u})
        if (CNItemBase* item = FindItemOfKind(id, ItemKind::Amount)) item->SetLoadedText(CString());
      e.m_AnteilZaehler = 0;
      e.m_AnteilNenner = 0;
    }
  } else {
    CNItemBase* nenner = FindItemOfKind(21490, ItemKind::Amount);
    CString nennerText = nenner ? nenner->GetText() : CString();
    // A numerator typed before its denominator waits for it.
    if (nennerText.Trim().IsEmpty() && e.m_AnteilNenner == 0) return;
    // The old values are copied because TDX_Anteil overwrites the record; the percent is cleared
    // only if numerator or denominator really differs.
    int32_t zaehler = e.m_AnteilZaehler, nennerAlt = e.m_AnteilNenner;
    TDX_Anteil(&dx, 21485, 21490, e.m_AnteilZaehler, e.m_AnteilNenner);
    if (zaehler != e.m_AnteilZaehler || nennerAlt != e.m_AnteilNenner) {
      if (prozent) prozent->SetLoadedText(CString());
      e.m_AnteilProzent = 0;
    }
  }
  Berechnen();
}

// The yes/no pair has a meaning only under the Ertragswert method. Under any other method both
// marks are taken off, so no answer from an earlier choice remains visible.
void ORMIKBBW2FormView::UpdateBewirtschaftungskosten() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  if (b->m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert) {
    UpdateYesNo(23342, 23340, 23341);
    return;
  }
  SetXItemMark(23341, FALSE);
  SetXItemMark(23340, FALSE);
}

void ORMIKBBW2FormView::UpdateSachwertfaktor() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  if (b->m_Bewertungsverfahren == Bewertungsverfahren::Sachwert) {
    UpdateYesNo(20588, 20586, 20584);
    return;
  }
  SetXItemMark(20584, FALSE);
  SetXItemMark(20586, FALSE);
}

// Depends on the special case of the property, not on the valuation method as its two neighbours
// above do.
void ORMIKBBW2FormView::UpdateLiegenschaftszinssatz2() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  if (Sonderfall::IstFremderGrundFall(b->m_Sonderfall)) {
    UpdateYesNo(20605, 20593, 20591);
    return;
  }
  SetXItemMark(20591, FALSE);
  SetXItemMark(20593, FALSE);
}

void ORMIKBBW2FormView::UpdateLiegenschaftszinssatz() {
  ORMIKBBW2* b = GetBBW2();
  if (!b) return;
  int seite = GetBBW2Document()->m_AktSeite;
  Recht recht = GetRecht();
  // The income method has its page 2 under the law from 2009 and page 3 under that from 2012; for
  // other laws the value is 0. The Erbbaurecht condition below ignores the law and accepts page 3
  // and later.
  int ertragswertSeite = recht == Recht::Ab2009 ? 2 : recht == Recht::Ab2012 ? 3 : 0;
  bool erbbau = Sonderfall::IstErbbaurechtFall(b->m_Sonderfall);
  if ((b->m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert && seite == ertragswertSeite) || (erbbau && seite >= 3)) {
    UpdateYesNo(20604, 20592, 20590);
    return;
  }
  SetXItemMark(20590, FALSE);
  SetXItemMark(20592, FALSE);
}

// Works on the displayed total: the points of the clicked bit go in as plus when ticked and minus
// when unticked, together with the sum over all ticked boxes, and PunkteNachKlick settles the new
// number. Without a building nothing happens.
void ORMIKBBW2FormView::UpdateModernisierungpunkte(bool checked, int bit) {
  ORMIKBBW2* b = GetBBW2();
  if (!b || b->m_setGebaeude.GetNum() == 0) return;
  int angekreuzt = 0;
  // The nine boxes have consecutive ids, and the offset is the bit number: 23322 stands for bit
  // value 4.
  for (int i = 0; i < 9; ++i)
    if (GetXItemMark(23320 + i)) angekreuzt += GetModernisierungpunkte(1 << i);
  int punkte = PunkteNachKlick(GetXItemText(23330), checked ? GetModernisierungpunkte(bit) : -GetModernisierungpunkte(bit), angekreuzt);
  SetXItemText(23330, std::to_string(punkte).c_str());
}

int ORMIKBBW2FormView::GetModernisierungpunkte(int bit) {
  // The leading :: is needed because the member of the same name hides the free function that
  // takes the table.
  return ::GetModernisierungpunkte(Modernisierungspunkte, bit);
}
