// Pages 1 and 2 of the Anlage Grundstückswert: location, kind, land parcels, rents.
#include <string>

#include "frame/GeholtesElement.h"
#include "frame/FeststellungAufAbruf.h"
#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "frame/ExchangeJaNein.h"
#include "frame/grundbesitz/Gebaeudearten2009.h"
#include "kvdoc/TDX.h"
#include "kvutil/HostStrings.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKRaum.h"
#include "records/Grundstueckscodes.h"

using namespace BBW2ItemIds;

namespace {
// The host's overflow line of the form lists.
constexpr UINT kStringMehrZeilen = 31222;
// Position i belongs to m_Seite1Marke[i]. The ids are not in ascending order, and sorting them
// would attach stored marks to other items.
constexpr UINT kSeite1Marken[12] = {18240, 18270, 18280, 18290, 18250, 18260, 18292, 18294, 18442, 18296, 18298, 18288};


// Kinds of property for which the building class buttons 11177 and 11178 are unlocked;
// ExchangeErtragswertSonstigeAngaben tests the same three codes.
bool IstGebaeudeklasseArt(uint32_t art) { return art == 32 || art == 5 || art == 7; }

// A row with a rent per m² has its usual rent computed (area times rate): then it is shown, not typed.
void UeblicheMieteFreigeben(CDataExchange* pDX, CNFormBase& form, const Mietzeile& ids, const ORMIKRaum& raum) {
  // An id of 0 means that the row has no such item. The lock is set on loading only, from the
  // amount in the first Mietermittlung of the room.
  UINT id = ids[kUeblicheMiete];
  if (!pDX->m_bSaveAndValidate && id && form.HasItem(id))
    form.EnableFormItem(id, raum.m_objMietermittlung[0].m_AngabeBetrag == 0.0);
}
}  // namespace

// Binds one row of items to one parcel. The exchange could also store, but ZeigeGrundstuecke calls
// it for loading only, which is what allows it to pass an empty parcel.
void ORMIKBBW2FormView::ExchangeGrundstueck(CDataExchange* pDX, const UINT* ids, ORMIKGrundstueck& p) {
  _TDX_Long(pDX, ids[kFlaeche], p.m_Grundstuecksflaeche);
  _TDX_Betrag(pDX, ids[kBodenrichtwert], p.m_Bodenrichtwert);
  _TDX_Betrag(pDX, ids[kGfz], p.m_GfzBewertungsgrundstueck);
  _TDX_Betrag(pDX, ids[kGfz2], p.m_Gfz2);
  _TDX_Long(pDX, ids[kFlaeche2], p.m_Flaeche2);
}

// Shows the parcels without ever storing them. The early return also protects the shared empty
// parcel: on storing, the blank rows would otherwise write into it.
void ORMIKBBW2FormView::ZeigeGrundstuecke(CDataExchange* pDX, ORMIKBBW2& b, ORMIKBBW2Document*) {
  if (pDX->m_bSaveAndValidate) return;
  // Rows without a parcel of their own show an empty one that is never kept.
  ORMIKGrundstueck leer(nullptr);
  // From three parcels on no row shows a parcel: all rows are blanked and 10160 carries the
  // overflow line. With two parcels, rows 1 and 2 show them and further rows stay blank.
  if (b.m_setGrundstueck.GetNum() >= 3) {
    ZeigeText(pDX, 10160, GetHostString(kStringMehrZeilen));
    for (int row = 1; row <= GrundstueckszeilenAnzahl; ++row)
      ExchangeGrundstueck(pDX, GrundstueckszeileIds(row).data(), leer);
    return;
  }
  for (int row = 1; row <= GrundstueckszeilenAnzahl; ++row) {
    GeholtesElement<ORMIKGrundstueck> p(b.m_setGrundstueck, row - 1);
    ExchangeGrundstueck(pDX, GrundstueckszeileIds(row).data(), p ? *p : leer);
  }
  // Clears the overflow line left from an earlier display with more parcels.
  ZeigeText(pDX, 10160, "");
}

// Runs in both directions, for loading and for storing. The building is fetched on demand,
// prepared before its first field is exchanged and handed to Behalten after the last one. On
// storing, the recalculation comes at the very end.
void ORMIKBBW2FormView::ExchangeS1(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  bool laden = !pDX->m_bSaveAndValidate;
  Recht recht = GetRecht();
  bool ab2009 = recht == Recht::Ab2009 || recht == Recht::Ab2012;
  Hauptgebaeude haus(b.m_setGebaeude, 0, doc->GetProjectBase());
  Vorbereiten(haus);

  if (laden) {
    ZeigeText(pDX, 16210, doc->m_Aktenzeichen);
    ZeigeText(pDX, 10091, doc->m_Finanzamt);
  }
  ZeigeGrundstuecke(pDX, b, doc);
  ZeigeMarke(pDX, 18424, b.m_Bebauung == Bebauung::InBebauung);
  // Tests for anything but InBebauung, so an undeveloped property checks this mark as well as
  // 22185.
  ZeigeMarke(pDX, 18426, b.m_Bebauung != Bebauung::InBebauung);
  ZeigeMarke(pDX, 22185, b.m_Bebauung == Bebauung::Unbebaut);
  // Kind 8 checks two marks, this one and 22290; the other codes listed here check one each.
  ZeigeMarke(pDX, 22287, b.m_Grundstuecksart == 1 || b.m_Grundstuecksart == 8);
  ZeigeMarke(pDX, 22288, b.m_Grundstuecksart == 2);
  ZeigeMarke(pDX, 22290, b.m_Grundstuecksart == 3 || b.m_Grundstuecksart == 8);
  ZeigeMarke(pDX, 22295, b.m_Grundstuecksart == 32);
  ZeigeMarke(pDX, 22301, b.m_Grundstuecksart == 5);
  ZeigeMarke(pDX, 22302, b.m_Grundstuecksart == 4);
  ZeigeMarke(pDX, 22303, b.m_Grundstuecksart == 7);

  // Two marks share one field, each with the value it stands for. Klick flips the field itself,
  // because it takes the old value before the page is read.
  _TDX_Mark(pDX, 23264, b.m_ZurFeststellung, 1);
  _TDX_Mark(pDX, 23266, b.m_ZurFeststellung, 0);
  _TDX_Text(pDX, 10097, b.m_Plz);
  _TDX_Text(pDX, 10100, b.m_Ort);
  _TDX_Text(pDX, 10098, b.m_Strasse);
  _TDX_Text(pDX, 10099, b.m_Hausnummer);
  _TDX_Text(pDX, 18100, b.m_Gemarkung);
  _TDX_Text(pDX, 18110, b.m_Flur);
  _TDX_Text(pDX, 18120, b.m_Flurstueck);
  const UINT lage[5] = {18115, 18130, 18140, 18150, 18145};
  for (int i = 0; i < 5; ++i) _TDX_Text(pDX, lage[i], b.m_LageText[i]);
  const UINT texte[3] = {18400, 18410, 18420};
  for (int i = 0; i < 3; ++i) _TDX_Text(pDX, texte[i], b.m_Seite1Text[i]);
  for (int i = 0; i < 12; ++i) ExchangeMarke(pDX, kSeite1Marken[i], b.m_Seite1Marke[i]);
  ExchangeJaNein(pDX, 18160, 18170, b.m_GrundstueckJaNein);
  ExchangeJaNein(pDX, 18300, 18310, b.m_Wohnzwecke);
  ExchangeJaNein(pDX, 18320, 18330, b.m_MehrAls2Wohnungen);
  ExchangeJaNein(pDX, 18340, 18350, b.m_Gewerbebetrieb);
  ExchangeJaNein(pDX, 18360, 18370, b.m_Personenges);
  ExchangeJaNein(pDX, 18380, 18390, b.m_Mitunternehmer);
  _TDX_Mark(pDX, 23305, b.m_Selbstgenutzt, 1);
  _TDX_Mark(pDX, 23306, b.m_Selbstgenutzt, 0);
  {
    static constexpr UINT marken[9] = {23320, 23321, 23322, 23323, 23324, 23325, 23326, 23327, 23328};
    static constexpr int bits[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Each mark is one bit of m_Modernisierungen, in the numbering that Klick uses for its clicks.
    ExchangeBits(pDX, marken, bits, 9, haus->m_Modernisierungen);
    if (laden) {
      int punkte = 0;
      // Adds the points of each set bit. A field value of 5 has bits 0 and 2 set, so the points
      // for 1 and for 4 are summed. On storing, the total is not read back.
      for (int bit : bits)
        if (haus->m_Modernisierungen & (1u << bit)) punkte += GetModernisierungpunkte(1 << bit);
      ZeigeText(pDX, 23330, std::to_string(punkte).c_str());
    }
  }
  const UINT betraege[3] = {22240, 22245, 22250};
  for (int i = 0; i < 3; ++i) _TDX_Betrag(pDX, betraege[i], b.m_Seite1Betrag[i]);
  ZeigeErgebnisProzent(pDX, 22255, b, b.m_Fertigstellungsgrad);
  _TDX_Prozent(pDX, 20604, b.m_LiegenschaftszinsEingabe);

  if (ab2009) {
    _TDX_Betrag(pDX, 22355, b.m_SelbstnutzungBetrag1);
    const UINT selbst[3] = {22361, 22362, 22363};
    for (int i = 0; i < 3; ++i) _TDX_Betrag(pDX, selbst[i], b.m_SelbstnutzungBetrag2[i]);
    _TDX_Mark(pDX, 23335, haus->m_Abbruchverpflichtung, 1);
    _TDX_Mark(pDX, 23336, haus->m_Abbruchverpflichtung, 0);
    _TDX_Datum(pDX, 23337, haus->m_DatumAbbruch);
    // The same item and field in two forms: from 2012 the page takes a year, in 2009 a full date.
    // Before 2009 the item is a plain number with a field of its own in the record.
    if (recht == Recht::Ab2012)
      ExchangeJahr(pDX, 22260, haus->m_Bezugsfertigkeit);
    else
      _TDX_Datum(pDX, 22260, haus->m_Bezugsfertigkeit);
  } else {
    _TDX_Integer(pDX, 22260, b.m_BaujahrAlt);
  }
  // The Einheitswert-Aktenzeichen typed for a property without a Feststellungserklärung goes into a new one.
  if (!laden && !b.m_objBBW1 && HasItem(19628) && !FindItem(19628)->IsUntouched())
    FeststellungAnlegen(b, doc->GetProjectBase(), doc->m_Stamm);
  // Must follow the creation above, so that a number typed for the first time finds an object to
  // be stored in. Without one the item is not exchanged.
  if (b.m_objBBW1) _TDX_Text(pDX, 19628, b.m_objBBW1->m_EinheitswertAktenzeichen);
  // Comes before Berechnen, so that the calculation works with the building as it was just stored.
  Behalten(pDX, haus, b);

  if (laden) return;
  // The name of the asset is derived from data on this page, so it is renewed on each storing,
  // provided that an asset exists.
  GeholtesElement<ERBVermoegensgegenstand> posten(b.m_setVermoegensgegenstand, 0);
  if (posten) posten->m_Bezeichnung = b.GetVermoegensgegenstandName();
  // The page holds inputs of the value (Bezugsfertigkeit, construction costs, Liegenschaftszins): what is stored
  // must not carry the value of before.
  Berechnen();
}

// Page 2 changes with the law and the valuation procedure. First the items are unlocked or locked,
// then the record's own fields are exchanged, then the building with its rooms in one of three row
// layouts: from 2009, 2007, or earlier.
void ORMIKBBW2FormView::ExchangeS2(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  bool laden = !pDX->m_bSaveAndValidate;
  Recht recht = GetRecht();
  bool ab2009 = recht == Recht::Ab2009 || recht == Recht::Ab2012;
  bool ertragswert = b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert;

  // The two marks are opposites derived from the comparison value: 0 checks 20626, any other
  // amount 20625.
  ZeigeMarke(pDX, 20626, b.m_Vergleichswert == 0.0);
  ZeigeMarke(pDX, 20625, b.m_Vergleichswert != 0.0);
  if (laden && ab2009) {
    static constexpr int felder[] = {kAngabe1Text,          kEigengewerblich, kAngabeZahl,      kAngabe2Text,
                                     kAusstattungBuchstabe, kAngabe3Text,     kMietAngabe1Zahl, kMietAngabeBetrag,
                                     kMietAngabe2Zahl,      kUeblicheMiete,   kMietAngabe3Zahl, kMietAngabeText,
                                     kVereinbarteMiete,     kLageplanNr};
    for (int row = 1; row <= 10; ++row)
      for (int feld : felder) {
        UINT id = MietzeileIds(row)[static_cast<size_t>(feld)];
        if (!id) continue;
        // This broad release has to run before the row loop further down, where
        // UeblicheMieteFreigeben locks a computed usual rent again.
        EnableFormItem(id, ertragswert);
        // Empties the item on the page only. The rooms keep their data, because outside the
        // Ertragswertverfahren the row loop does not run and nothing blank is stored.
        if (!ertragswert) SetXItemText(id, "");
      }
    // Two conditions must hold: the procedure and one of the three kinds of property.
    bool klasse = ertragswert && IstGebaeudeklasseArt(b.m_Grundstuecksart);
    EnableFormItem(11177, klasse);
    EnableFormItem(11178, klasse);
    // The rents of the garages and parking spaces and the sublease belong to the Ertragswertverfahren.
    for (UINT id : {20568u, 20570u, 20571u, 20560u, 20562u, 20557u, 20559u, 20564u, 20566u, 22521u, 22520u, 20558u,
                    22522u, 22350u})
      if (HasItem(id)) EnableFormItem(id, ertragswert);
  }
  // Bewirtschaftungskosten and Liegenschaftszins are the Ertragswertverfahren's.
  if (laden)
    for (UINT id : {23342u, 20604u})
      if (HasItem(id)) EnableFormItem(id, ertragswert);
  // Outside this procedure the items are locked and not exchanged, so storing the page leaves the
  // record's amounts as they are.
  if (ertragswert) {
    _TDX_Betrag(pDX, 23342, b.m_Bewirtschaftungskosten);
    _TDX_Prozent(pDX, 20604, b.m_LiegenschaftszinsEingabe);
    // Before 2009 the item 22350 of this page is the Bruttogrundfläche.
    if (ab2009) _TDX_Betrag(pDX, 22350, b.m_ErtragswertBetrag);
  }
  _TDX_Mark(pDX, 18428, b.m_Betriebsgrundstueck, 1);
  _TDX_Mark(pDX, 18429, b.m_Betriebsgrundstueck, 0);
  _TDX_Text(pDX, 18400, b.m_Seite1Text[0]);
  _TDX_Text(pDX, 18410, b.m_Seite1Text[1]);
  _TDX_Betrag(pDX, 22351, b.m_Seite2Betrag);
  const UINT zahlen[5] = {22352, 22353, 22354, 22356, 22357};
  for (int i = 0; i < 5; ++i) _TDX_Integer(pDX, zahlen[i], b.m_Seite2Zahl[i]);
  // Follows the exchange of the typed costs and rate, so that it works from the current input.
  UpdateBewirtschaftungskosten();
  UpdateLiegenschaftszinssatz();

  PtBase* base = doc->GetProjectBase();
  Hauptgebaeude haus(b.m_setGebaeude, 0, base);
  Vorbereiten(haus);
  {
    _TDX_Integer(pDX, 22990, haus->m_Seite2Zahl);
    _TDX_Datum(pDX, 22260, haus->m_Bezugsfertigkeit);
    _TDX_Datum(pDX, 22340, haus->m_DatumAbschlussBau);
    _TDX_Datum(pDX, 22345, haus->m_Datum2);
    _TDX_Datum(pDX, 22347, haus->m_Datum3);
    _TDX_Betrag(pDX, 18190, haus->m_Seite2Betrag);
    if (ab2009) {
      // From 2009 the rents are handled on this page for the Ertragswertverfahren; the Sachwert
      // rows are exchanged by Sachwertzeilen on page 3.
      if (ertragswert) {
        for (int row = 1; row <= 10; ++row) {
          // Row n works on room n - 1. ElementAufAbruf supplies an object even for a row without a
          // room, so it can be dereferenced unchecked; Behalten is called once the row's fields
          // are exchanged.
          ElementAufAbruf<ORMIKRaum> raum(haus->m_setRaum, row - 1, base);
          ExchangeRaum2009(pDX, MietzeileIds(row).data(), *raum);
          UeblicheMieteFreigeben(pDX, *this, MietzeileIds(row), *raum);
          Behalten(pDX, raum, *haus);
        }
        ExchangeGaragenmieten(pDX, *haus, true);
        ZeigeErgebnis(pDX, 22646, *haus, haus->m_Mietsumme[1]);
        ZeigeErgebnis(pDX, 22648, *haus, haus->m_Mietsumme[2]);
        ZeigeText(pDX, 20622, Gebaeudeart2009(haus->m_Gebaeudeart).m_Gebaeudeart);
      }
    } else if (recht == Recht::Ab2007) {
      for (int row = 1; row <= MietzeilenAnzahl; ++row) {
        ElementAufAbruf<ORMIKRaum> raum(haus->m_setRaum, row - 1, base);
        const Mietzeile& ids = MietzeileIds(row);
        if (row == 1) {
          static constexpr int bits[3] = {0, 4, 8};
          // Passes a pointer to the first of three ids, so Gut, Mittel and Einfach must stay
          // neighbours in the row table. Bits 0, 4 and 8 give 1, 16 and 256, the values that a
          // click in row 1 stores.
          ExchangeBits(pDX, ids.data() + kAusstattungGut, bits, 3, raum->m_ArtDerAusstattung);
        }
        // The 2007 rows have the Ausstattung marks of row 1 where the later forms have the letter.
        Mietzeile ohneBuchstabe = ids;
        // Changes a copy, since the row table is shared. An id of 0 takes the letter out of the
        // exchange, which would otherwise work on the items of the marks.
        ohneBuchstabe[kAusstattungBuchstabe] = 0;
        ExchangeRaum2009(pDX, ohneBuchstabe.data(), *raum);
        UeblicheMieteFreigeben(pDX, *this, ids, *raum);
        Behalten(pDX, raum, *haus);
      }
      ExchangeGaragenmieten(pDX, *haus, false);
    } else {
      // The oldest layout has eight rent rows and its own row exchange.
      for (int row = 1; row <= 8; ++row) {
        ElementAufAbruf<ORMIKRaum> raum(haus->m_setRaum, row - 1, base);
        ExchangeS2Raum(pDX, MietzeileIds(row).data(), *raum);
        UeblicheMieteFreigeben(pDX, *this, MietzeileIds(row), *raum);
        Behalten(pDX, raum, *haus);
      }
      _TDX_Integer(pDX, 22521, b.m_ZahlangabeAlt1);
      _TDX_Integer(pDX, 22522, b.m_ZahlangabeAlt2);
      ZeigeErgebnis(pDX, 22644, *haus, haus->m_Mietsumme[0]);
    }
    if (!ab2009) {
      ZeigeErgebnis(pDX, 22646, *haus, haus->m_Mietsumme[1]);
      ZeigeErgebnis(pDX, 22648, *haus, haus->m_Mietsumme[2]);
      // Before 2009 the item 22350 holds the gross floor area of the building; from 2009 the same
      // id is an amount of the record, exchanged above.
      _TDX_Long(pDX, 22350, haus->m_Bruttogrundflaeche);
      _TDX_Long(pDX, 22355, haus->m_FlaecheAngabe);
      // The calculation sums the rows' areas into this field; it is shown, not read back.
      if (laden) _TDX_Long(pDX, 22360, haus->m_Flaechensumme);
    }
    bool sachwert = b.m_Bewertungsverfahren == Bewertungsverfahren::Sachwert;
    // The standard construction costs belong to the Sachwertverfahren only.
    if (laden && HasItem(20608)) EnableFormItem(20608, sachwert);
    // Skipped in other procedures, so that the locked item cannot overwrite stored costs.
    if (sachwert) ExchangeRegelherstellungskosten(pDX, *haus);
  }
  Behalten(pDX, haus, b);
  // Last, after Behalten, so that the new value rests on everything this page has stored.
  if (!laden) Berechnen();
}
