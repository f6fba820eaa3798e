// Pages 3 and 4 of the Anlage Grundstückswert: special cases, Sachwert, Zivilschutz and Verkehrswert.
#include <iterator>

#include "frame/GeholtesElement.h"
#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "frame/ExchangeJaNein.h"
#include "frame/grundbesitz/Gebaeudearten2009.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKRaum.h"
#include "records/Rechtsstand.h"
#include "records/Sonderfall.h"
#include "records/Grundstueckscodes.h"

using namespace BBW2ItemIds;

namespace {
using Sonderfall::IstErbbaurechtFall;
using Sonderfall::IstFremderGrundFall;
// The masks are combined by addition when the pages are stored, so the two values of a pair must
// not share a bit.
constexpr uint32_t kErbbaurecht = Sonderfall::Erbbaurecht, kErbbaurechtBelastet = Sonderfall::ErbbaurechtBelastet;
constexpr uint32_t kFremderGrund = Sonderfall::FremderGrund, kFremdesGebaeude = Sonderfall::FremdesGebaeude;


}  // namespace

// Exchanges the special case mark by mark, the Ja/Nein answers about the Erbbaurecht, and the
// further rent parts of the rooms. The building follows the same sequence as on the other pages:
// prepared, exchanged, then passed to Behalten.
void ORMIKBBW2FormView::ExchangeS3(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  ORMIKErbbaurecht& e = b.m_objErbbaurecht;
  static constexpr UINT sonderfall[4] = {22205, 22210, 22215, 22220};
  // Bits 12 to 15 are 4096, 8192, 16384 and 32768, the values that a click on these four marks
  // writes.
  static constexpr int sonderfallBits[4] = {12, 13, 14, 15};
  ExchangeBits(pDX, sonderfall, sonderfallBits, 4, b.m_Sonderfall);
  ExchangeJaNein(pDX, 22270, 22275, b.m_Erbbaurecht);
  ExchangeJaNein(pDX, 22280, 22285, b.m_FremderGrund);
  ExchangeJaNein(pDX, 22305, 22315, b.m_WohnErbbaurecht);
  ExchangeJaNein(pDX, 22320, 22325, b.m_TeilErbbaurecht);
  ExchangeJaNein(pDX, 22330, 22335, b.m_WohnTeilErbbaurecht);
  static constexpr UINT eigentum[2] = {22290, 22295};
  static constexpr int eigentumBits[2] = {4, 5};
  ExchangeBits(pDX, eigentum, eigentumBits, 2, b.m_Eigentumsart);
  ExchangeErbbauAnteil(pDX, e);
  _TDX_Betrag(pDX, 22265, b.m_Erbbauzins);
  _TDX_Betrag(pDX, 22277, b.m_Seite3Betrag);
  _TDX_Datum(pDX, 20572, e.m_Ende);
  _TDX_Text(pDX, 20574, b.m_Seite3Text[0]);
  _TDX_Text(pDX, 20576, b.m_Seite3Text[1]);

  PtBase* base = doc->GetProjectBase();
  Hauptgebaeude haus(b.m_setGebaeude, 0, base);
  Vorbereiten(haus);
  for (int row = 1; row <= Seite3MietzeilenAnzahl; ++row) {
    ElementAufAbruf<ORMIKRaum> raum(haus->m_setRaum, row - 1, base);
    // Starts at 1: part 0 of the same room is the one that page 2 uses for the usual rent. Rows
    // here and there share the rooms by position.
    for (int teil = 1; teil <= 2; ++teil)
      ExchangeMietermittlung(pDX, Seite3MietteilIds(row, teil).data(), raum->m_objMietermittlung[teil]);
    Behalten(pDX, raum, *haus);
  }
  ExchangeMarke(pDX, 22523, haus->m_Seite3Marke[0]);
  ExchangeMarke(pDX, 22524, haus->m_Seite3Marke[1]);
  static constexpr UINT summen[6] = {22787, 22789, 22791, 22921, 22923, 22925};
  // Results are shown in a fixed order, so summen[i] must match m_Seite3Summe[i].
  for (int i = 0; i < 6; ++i) ZeigeErgebnis(pDX, summen[i], *haus, haus->m_Seite3Summe[i]);
  Behalten(pDX, haus, b);
}

// Page 3 from 2009: the upper part depends on the law, the lower part belongs to the
// Sachwertverfahren. On storing, the recalculation follows when the fields are in the record.
void ORMIKBBW2FormView::ExchangeS32009(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  bool laden = !pDX->m_bSaveAndValidate;
  Recht recht = GetRecht();
  bool sachwert = b.m_Bewertungsverfahren == Bewertungsverfahren::Sachwert;
  // The Erbbaurecht section is on page 3 under the law from 2009 and on page 4 from 2012, where
  // ExchangeS42009 calls the same method. Here the 2012 form has the Ertragswert details instead.
  if (recht == Recht::Ab2009)
    ExchangeErbbaurecht(pDX, doc);
  else
    ExchangeErtragswertSonstigeAngaben(pDX, doc);

  if (laden) {
    for (UINT id :
         {22370u, 22521u, 20610u, 20611u, 22522u, 20612u, 20613u, 22520u, 20627u, 20628u, 20588u, 11174u, 11179u})
      EnableFormItem(id, sachwert);
    GaragenflaechenFreigeben(sachwert);
    // Locks or unlocks the ten rows that Sachwertzeilen exchanges below; both calls must use the
    // same number of rows.
    SachwertzeilenFreigeben(10, sachwert);
  }

  PtBase* base = doc->GetProjectBase();
  Hauptgebaeude haus(b.m_setGebaeude, 0, base);
  Vorbereiten(haus);
  // In other procedures the building's Sachwert fields are neither filled nor stored, so the
  // emptied and locked items cannot wipe its data.
  if (sachwert) {
    ExchangeGanzzahlBetrag(pDX, 22370, haus->m_Bruttogrundflaeche);
    const char* unterart = Unterart(*haus, b.m_Grundstuecksart);
    const char* typ = Gebaeudeart2009(haus->m_Gebaeudeart).m_Gebaeudeart;
    if (recht == Recht::Ab2009) ZeigeGebaeudeart(pDX, *haus, b.m_Grundstuecksart, typ, unterart);
    ZeigeGebaeudeklasse(pDX, *haus, false);
    Sachwertzeilen(pDX, haus, 10);
    ExchangeGaragen(pDX, *haus);
    Behalten(pDX, haus, b);
  }
  // Called for every procedure, because it also has to clear the total and the marks when the
  // Sachwert does not apply.
  SachwertSchluss(pDX, b, *haus, sachwert);
  // The page holds inputs of the Sachwert (area, garages, Sachwertfaktor): what is stored carries their value.
  if (!laden) Berechnen();
}

// The Zivilschutz answers belong to the property, so a property without a building keeps them too.
void ORMIKBBW2FormView::ExchangeS4(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  ExchangeJaNein(pDX, 22945, 22950, b.m_Zivilschutz);
  static constexpr UINT nutzung[3] = {22955, 22960, 22965};
  // The three uses are stored as 1, 16 and 256.
  static constexpr int bits[3] = {0, 4, 8};
  ExchangeBits(pDX, nutzung, bits, 3, b.m_ZivilschutzNutzung);
  if (!pDX->m_bSaveAndValidate)
    for (UINT id : nutzung) EnableFormItem(id, (b.m_Zivilschutz & 1) != 0);
}

void ORMIKBBW2FormView::ExchangeS42009(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  // Only the 2012 form has this section on page 4; for 2009 it has already been exchanged with
  // page 3.
  if (GetRecht() == Recht::Ab2012) ExchangeErbbaurecht(pDX, doc);
  ExchangeGebaeudeAufFremdenGrund(pDX, doc);
  ZeigeMarke(pDX, 18424, b.m_Bebauung == Bebauung::InBebauung);
  ZeigeMarke(pDX, 18426, b.m_Bebauung != Bebauung::InBebauung);
  bool zivilschutz = (b.m_Zivilschutz & 1) != 0;
  _TDX_Mark(pDX, 22945, zivilschutz);
  // From 2009 there is a single mark instead of a pair, so unchecked is stored as 0 and not as 16.
  // The item test keeps a form without this mark from rewriting the answer.
  if (pDX->m_bSaveAndValidate && HasItem(22945)) b.m_Zivilschutz = zivilschutz ? 1 : 0;
  _TDX_Betrag(pDX, 22240, b.m_Seite1Betrag[0]);
}

// Serves page 3 in 2009 and page 4 from 2012. The marks go through local flags, so that the
// combined field is rewritten only when at least one of them is checked.
void ORMIKBBW2FormView::ExchangeErbbaurecht(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  ORMIKErbbaurecht& e = b.m_objErbbaurecht;
  bool laden = !pDX->m_bSaveAndValidate;
  bool erbbau = (b.m_Sonderfall & kErbbaurecht) != 0, belastet = (b.m_Sonderfall & kErbbaurechtBelastet) != 0;
  _TDX_Mark(pDX, 22205, erbbau);
  _TDX_Mark(pDX, 22210, belastet);
  _TDX_Betrag(pDX, 20600, e.m_Erbbauzins);
  ExchangeErbbauAnteil(pDX, e);
  _TDX_Datum(pDX, 20572, e.m_Ende);
  // Decided by the case held in the record before the marks are stored. A click on a mark has
  // already written it through Klick, so both normally agree.
  if (IstErbbaurechtFall(b.m_Sonderfall)) {
    _TDX_Prozent(pDX, 20604, b.m_LiegenschaftszinsEingabe);
    _TDX_Text(pDX, 22272, e.m_ErbbaurechtText);
  }
  if (laden) {
    // Unlocking uses the same helper as a click, so a freshly loaded page and a clicked one have
    // the same items open.
    ErbbaurechtFreigeben(IstErbbaurechtFall(b.m_Sonderfall));
    UpdateLiegenschaftszinssatz();
    return;
  }
  // Without a mark checked the special case stays as the kind-of-property dialog set it.
  if (erbbau || belastet) b.m_Sonderfall = (erbbau ? kErbbaurecht : 0) + (belastet ? kErbbaurechtBelastet : 0);
  Berechnen();
}

// Takes the income details that page 2 also exchanges, under the same item ids and into the same
// fields of the record.
void ORMIKBBW2FormView::ExchangeErtragswertSonstigeAngaben(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  bool ertragswert = b.m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert;
  if (ertragswert) {
    _TDX_Betrag(pDX, 23342, b.m_Bewirtschaftungskosten);
    _TDX_Prozent(pDX, 20604, b.m_LiegenschaftszinsEingabe);
    _TDX_Betrag(pDX, 22350, b.m_ErtragswertBetrag);
    // Fetches without creating: the building is needed just to show its type, so a property
    // without one stays without one.
    GeholtesElement<ORMIKGebaeude> haus(b.m_setGebaeude, 0);
    if (haus) ZeigeText(pDX, 20622, Gebaeudeart2009(haus->m_Gebaeudeart).m_Gebaeudeart);
  }
  UpdateBewirtschaftungskosten();
  UpdateLiegenschaftszinssatz();
  if (!pDX->m_bSaveAndValidate)
    for (UINT id : {23342u, 20604u, 22350u})
      if (HasItem(id)) EnableFormItem(id, ertragswert);
  uint32_t art = b.m_Grundstuecksart;
  // Same rule as on page 2, where IstGebaeudeklasseArt does the test.
  bool klasse = ertragswert && (art == 32 || art == 5 || art == 7);
  EnableFormItem(11177, klasse);
  EnableFormItem(11178, klasse);
}

// Counterpart of ExchangeErbbaurecht for the other pair of special cases, including the demolition
// obligation kept in the building.
void ORMIKBBW2FormView::ExchangeGebaeudeAufFremdenGrund(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  ORMIKErbbaurecht& e = b.m_objErbbaurecht;
  bool laden = !pDX->m_bSaveAndValidate;
  bool grund = (b.m_Sonderfall & kFremderGrund) != 0, gebaeude = (b.m_Sonderfall & kFremdesGebaeude) != 0;
  _TDX_Mark(pDX, 22215, grund);
  _TDX_Mark(pDX, 22220, gebaeude);
  // The end date 20573 shares the field m_Ende with 20572 of the Erbbaurecht. Without this test an
  // item that does not apply could overwrite the date stored for the Erbbaurecht.
  if (IstFremderGrundFall(b.m_Sonderfall)) {
    _TDX_Betrag(pDX, 20602, e.m_EntgeltNutzungsrecht);
    _TDX_Datum(pDX, 20573, e.m_Ende);
    Hauptgebaeude haus(b.m_setGebaeude, 0, doc->GetProjectBase());
    Vorbereiten(haus);
    _TDX_Mark(pDX, 23335, haus->m_Abbruchverpflichtung, 1);
    _TDX_Mark(pDX, 23336, haus->m_Abbruchverpflichtung, 0);
    _TDX_Datum(pDX, 23337, haus->m_DatumAbbruch);
    Behalten(pDX, haus, b);
    _TDX_Prozent(pDX, 20605, e.m_LiegenschaftszinsEingabe);
  }
  UpdateLiegenschaftszinssatz2();
  if (laden) {
    // Must follow the exchange of the marks, because the helper reads the mark 23335 from the page
    // to decide on the date item.
    FremderGrundFreigeben(IstFremderGrundFall(b.m_Sonderfall));
    return;
  }
  if (grund || gebaeude) b.m_Sonderfall = (grund ? kFremderGrund : 0) + (gebaeude ? kFremdesGebaeude : 0);
}

// Stores or shows the special-case rows of the building and the claim to a Verkehrswert. On
// loading, the end of the method works out which items may be used.
void ORMIKBBW2FormView::ExchangeVerkehrswertAndAnsatz(CDataExchange* pDX, ORMIKBBW2Document* doc) {
  ORMIKBBW2& b = *doc->GetORMIKBBW2();
  bool laden = !pDX->m_bSaveAndValidate;
  const PtDate& stichtag = doc->m_Stamm.m_Stichtag;
  bool vor2007 = !IstRechtAb(stichtag, DatumAb2007);

  {
    PtBase* base = doc->GetProjectBase();
    Hauptgebaeude haus(b.m_setGebaeude, 0, base);
    Vorbereiten(haus);
    for (int row = 1; row <= SonderfallzeilenAnzahl; ++row) {
      ElementAufAbruf<ORMIKGebaeudeSonderfall> fall(haus->m_setSonderfall, row - 1, base);
      const Sonderfallzeile& ids = SonderfallzeileIds(row);
      ExchangeSonderfall(pDX, ids.data(), *fall);
      Behalten(pDX, fall, *haus);
    }
    Behalten(pDX, haus, b);
  }

  static constexpr UINT ansatz[3] = {22930, 22935, 22940};
  static constexpr int ansatzBits[3] = {0, 4, 8};
  ExchangeBits(pDX, ansatz, ansatzBits, 3, b.m_AnsatzArt);
  // The pair is exchanged in a copy, so that the bits a given law allows can be selected before
  // the record is written.
  uint32_t verkehrswert = b.m_AnsatzVerkehrswert;
  ExchangeJaNein(pDX, 22970, 22975, verkehrswert);
  ExchangeJaNein(pDX, 22982, 22984, b.m_Nutzungsrecht);
  _TDX_Betrag(pDX, 22980, b.m_Verkehrswert);
  _TDX_Text(pDX, 22986, b.m_NutzungsrechtText);

  if (!laden) {
    // From 2007 the form keeps only the claim itself (bit 0).
    b.m_AnsatzVerkehrswert = (verkehrswert & 1) + (vor2007 ? (verkehrswert & 16) : 0);
    return;
  }
  uint32_t v = b.m_AnsatzVerkehrswert, n = b.m_Nutzungsrecht;
  // A stored answer locks its own mark and leaves the other open: with 1, 22970 is locked and
  // 22975 open; with 16 it is the reverse; with 0 both are open. From 2007 the item 22970 is not
  // locked here, as it then acts as a single check mark.
  if (vor2007) EnableFormItem(22970, !(v != 0 && !(v & 16)));
  EnableFormItem(22975, !(v != 0 && !(v & 1)));
  EnableFormItem(22980, (v & 1) != 0);
  // The second pair needs a plain Ja above (v is 1) and then follows the same pattern: with n at
  // 1, 22982 is locked and 22984 open.
  EnableFormItem(22982, v == 1 && ((n & 16) != 0 || n == 0));
  EnableFormItem(22984, v == 1 && ((n & 1) != 0 || n == 0));
  // The text needs Ja twice, to the claim and to the right of use.
  EnableFormItem(22986, n == 1 && v == 1);
}

void ORMIKBBW2FormView::ErbbaurechtFreigeben(bool erbbaurecht) {
  for (UINT id : {20604u, 22272u})
    if (HasItem(id)) EnableFormItem(id, erbbaurecht);
}

// Used on loading and by Klick. The date 23337 needs two conditions, the special case and a
// checked 23335, and so is handled apart from the other items.
void ORMIKBBW2FormView::FremderGrundFreigeben(bool fremderGrund) {
  for (UINT id : {20602u, 20573u, 20605u, 23335u, 23336u})
    if (HasItem(id)) EnableFormItem(id, fremderGrund);
  if (HasItem(23337)) EnableFormItem(23337, fremderGrund && GetXItemMark(23335));
}

void ORMIKBBW2FormView::SachwertzeilenFreigeben(int zeilen, bool sachwert) {
  static constexpr int felder[] = {kLageplanNr,      kAngabe2Text,    kAngabe1Text,
                                   kEigengewerblich, kMietAngabeText, kAngabeZahl};
  for (int row = 1; row <= zeilen; ++row)
    for (int feld : felder) {
      UINT id = MietzeileIds(row)[static_cast<size_t>(feld)];
      if (!id) continue;
      EnableFormItem(id, sachwert);
      // Clears what is displayed; the rooms keep their values, as Sachwertzeilen is not called
      // outside the Sachwertverfahren.
      if (!sachwert) SetXItemText(id, "");
    }
}

// Runs in both directions over the same rooms that the rent rows of page 2 use, row n on room n -
// 1. A room is passed to Behalten after its last field.
void ORMIKBBW2FormView::Sachwertzeilen(CDataExchange* pDX, Hauptgebaeude& haus, int zeilen) {
  ORMIKBBW2Document* doc = GetBBW2Document();
  PtBase* base = doc ? doc->GetProjectBase() : nullptr;
  for (int row = 1; row <= zeilen; ++row) {
    ElementAufAbruf<ORMIKRaum> raum(haus->m_setRaum, row - 1, base);
    const Mietzeile& ids = MietzeileIds(row);
    _TDX_Text(pDX, ids[kLageplanNr], raum->m_LageplanNr);
    _TDX_Text(pDX, ids[kAngabe2Text], raum->m_Angabe2Text);
    _TDX_Text(pDX, ids[kAngabe1Text], raum->m_Angabe1Text);
    unsigned short eigen = raum->m_Eigengewerblich != 0;
    TDX_CheckWithNumber(pDX, ids[kEigengewerblich], eigen);
    raum->m_Eigengewerblich = eigen;
    // Not every row has this item; an id of 0 marks its absence.
    if (ids[kMietAngabeText]) _TDX_Text(pDX, ids[kMietAngabeText], raum->m_objMietermittlung[0].m_AngabeText);
    _TDX_Long(pDX, ids[kAngabeZahl], raum->m_AngabeZahl);
    Behalten(pDX, raum, *haus);
  }
}

void ORMIKBBW2FormView::SachwertSchluss(CDataExchange* pDX, ORMIKBBW2& b, ORMIKGebaeude& haus, bool sachwert) {
  // The area total is a result and is not read back. In other procedures it is set to 0, so no
  // earlier total remains.
  if (!pDX->m_bSaveAndValidate) SetResultItem(22360, sachwert ? static_cast<double>(haus.m_Flaechensumme) : 0.0);
  bool aussenanlagen = b.m_setAussenAnlagen.GetNum() > 0;
  // Exactly one of the two marks is checked in the Sachwertverfahren, depending on whether outdoor
  // facilities are recorded; in other procedures both are empty.
  ZeigeMarke(pDX, 20580, !aussenanlagen && sachwert);
  ZeigeMarke(pDX, 20582, aussenanlagen && sachwert);
  _TDX_Betrag(pDX, 20588, b.m_SachwertfaktorEingabe);
  // After the exchange, so that a factor just typed is taken into account.
  UpdateSachwertfaktor();
}
