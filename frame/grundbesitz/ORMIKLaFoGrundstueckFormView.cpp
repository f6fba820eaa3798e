/*
 * Handles the property of the agricultural forms: rent rows, answer marks, the dialogs of each
 * part, sums and the Erbbaurecht share. The records come from GetBBW20, GetGrundstueck and
 * GetErbbaurecht, which may give null, so they are tested before use. Many clicks write straight
 * into the record and mark the document modified, while the sums first save the page, then
 * calculate, then show results. BerechneDatensatz calculates the whole record and
 * BerechneGrundstueck just the property. The Stichtag picks the layout of the rent rows and goes
 * into both calculations.
 */
#include "frame/grundbesitz/ORMIKLaFoGrundstueckFormView.h"

#include <algorithm>

#include "frame/ExchangeJaNein.h"
#include "frame/ORMIKDocument.h"
#include "frame/grundbesitz/ORMIKAbschlussBauDialog.h"
#include "frame/grundbesitz/ORMIKBodenrichtwertDialog20.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKRaum.h"

using namespace BBW20Mietzeilen;

IMPLEMENT_DYNAMIC(ORMIKLaFoGrundstueckFormView, ORMIKGrundstueckFormView)

// What both forms have alike: the dialogs of each part and the completion degree computed when an amount is left.
BEGIN_MESSAGE_MAP(ORMIKLaFoGrundstueckFormView, ORMIKGrundstueckFormView)
ON_COMMAND(10521, Init)
ON_COMMAND(11170, OnAbschlussBau1)
ON_COMMAND(11172, OnAbschlussBau2)
ON_COMMAND(11165, OnBodenrichtwert1)
ON_COMMAND(11167, OnBodenrichtwert2)
ON_CONTROL(EN_KILLFOCUS, 22240, UpdateFertigstellungsgrad)
ON_CONTROL(EN_KILLFOCUS, 22242, UpdateFertigstellungsgrad)
ON_CONTROL(EN_KILLFOCUS, 22245, UpdateFertigstellungsgrad)
ON_CONTROL(EN_KILLFOCUS, 22247, UpdateFertigstellungsgrad)
END_MESSAGE_MAP()

namespace {

// What a click on an answer of the Grundstück does beyond writing it.
enum class Folge { Keine, Zivilschutz, Verkehrswert };

// One row per pair of answers. A null feld means a two-part field, which Feld finds by the row's
// position, so rows cannot be reordered freely.
struct JaNeinPaar {
  UINT ja, nein;
  uint32_t ORMIKBBW20b::*feld;
  int teil;  // the element of a two-part field, -1 for a single field
  Folge folge;
};

constexpr JaNeinPaar kJaNein[] = {
    {17010, 17012, nullptr, 0, Folge::Keine},  // m_RaeumlicheVerbindung, by the table below
    {17011, 17013, nullptr, 1, Folge::Keine},
    {17014, 17016, nullptr, 0, Folge::Keine},  // m_BaulicheVerbindung
    {17015, 17017, nullptr, 1, Folge::Keine},
    {18300, 18310, nullptr, 0, Folge::Keine},  // m_Wohnzwecke
    {18302, 18312, nullptr, 1, Folge::Keine},
    {18320, 18330, nullptr, 0, Folge::Keine},  // m_MehrAls2Wohnungen
    {18322, 18331, nullptr, 1, Folge::Keine},
    {22945, 22950, &ORMIKBBW20b::m_Zivilschutz, -1, Folge::Zivilschutz},
    {22970, 22975, &ORMIKBBW20b::m_VerkehrswertJaNein, -1, Folge::Verkehrswert},
    {22982, 22984, &ORMIKBBW20b::m_Vermietet, -1, Folge::Keine},
};

// The two-part answer of a pair of the table, in its order: two pairs per field.
uint32_t& Feld(ORMIKBBW20b& w, size_t paar, const JaNeinPaar& p) {
  if (p.feld) return w.*p.feld;
  uint32_t(*felder[])[2] = {&w.m_RaeumlicheVerbindung, &w.m_BaulicheVerbindung, &w.m_Wohnzwecke,
                            &w.m_MehrAls2Wohnungen};
  // Two rows per field: row 6 gives 6 / 2 = 3, m_MehrAls2Wohnungen, and teil picks the element.
  // The index stays within the four entries because the later rows have a feld and return above.
  return (*felder[paar / 2])[p.teil];
}

constexpr UINT kNutzung[] = {22955, 22960, 22965};
constexpr UINT kSonderfall[] = {22205, 22210, 22215, 22220};

// A Bodenrichtwert counts as entered when it is not 0 or its zero was typed.
bool BodenrichtwertGegeben(const ORMIKBBW20b& w, int teil) {
  // The typed-zero flag is looked up by the element's address, so the record's own element has to
  // be passed, not a copy.
  return w.m_Bodenrichtwert[teil] != 0 || w.GetGetippteNullFlag(&w.m_Bodenrichtwert[teil]);
}

}  // namespace

const PtDate& ORMIKLaFoGrundstueckFormView::Stichtag() const {
  // Static because the method returns a reference: the empty date has to outlive the call when
  // there is no document.
  static const PtDate leer;
  ORMIKDocument* doc = GetORMIKDocument();
  return doc ? doc->m_Stamm.m_Stichtag : leer;
}

bool ORMIKLaFoGrundstueckFormView::Layout2007() const { return ORMIKBBW20::IstRechtAb2007(Stichtag()); }

void ORMIKLaFoGrundstueckFormView::BerechneDatensatz() {
  if (ORMIKBBW20* r = GetBBW20()) r->Berechnen(Stichtag());
}

void ORMIKLaFoGrundstueckFormView::BerechneGrundstueck() {
  ORMIKBBW20* r = GetBBW20();
  ORMIKBBW20b* w = GetGrundstueck();
  // The property needs the Bebauung and the Sonderfall of the Wohnteil from the enclosing record,
  // so nothing is calculated unless both objects exist.
  if (r && w) w->Berechnen(Stichtag(), r->m_Bebauung, r->m_objWohnteil.m_Sonderfall);
}

void ORMIKLaFoGrundstueckFormView::Antwortfreigabe(UINT ja, UINT nein) {
  // A single ticked answer is disabled and the other one stays open, so the answer can be changed
  // but not clicked again. With none or both ticked, both items are enabled.
  const bool j = GetXItemMark(ja), n = GetXItemMark(nein);
  EnableFormItem(ja, !j || n);
  EnableFormItem(nein, !n || j);
}

// ---------------------------------------------------------------- rent rows

void ORMIKLaFoGrundstueckFormView::ExchangeMietermittlung(CDataExchange* pDX, UINT zahl, UINT miete,
                                                          ORMIKMietermittlung& teil) {
  _TDX_Integer(pDX, zahl, teil.m_Angabe2Zahl);
  _TDX_BetragNullMap(pDX, miete, teil.m_UeblicheMiete, teil);
}

void ORMIKLaFoGrundstueckFormView::ExchangeWohnung2007(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum) {
  ORMIKMietermittlung& m = raum.m_objMietermittlung[0];
  _TDX_Text(pDX, ids[0], raum.m_LageplanNr);
  _TDX_Text(pDX, ids[1], raum.m_Angabe2Text);
  _TDX_Text(pDX, ids[2], raum.m_Angabe1Text);
  _TDX_Long(pDX, ids[3], raum.m_AngabeZahl);
  // The rent of the row is the product of its number and amount: shown only.
  ZeigeErgebnis(pDX, ids[4], m.m_UeblicheMiete);
  // The amount is a factor of the rent in the item before it and can be typed. The two ids after
  // it may be 0 for rows that lack those items.
  _TDX_Betrag(pDX, ids[5], m.m_AngabeBetrag);
  if (ids[6]) _TDX_Text(pDX, ids[6], m.m_AngabeText);
  if (ids[7]) _TDX_Betrag(pDX, ids[7], m.m_VereinbarteMiete);
}

void ORMIKLaFoGrundstueckFormView::ExchangeWohnung(CDataExchange* pDX, const UINT* ids, ORMIKRaum& raum) {
  static constexpr int kBits[] = {0, 4, 8};
  _TDX_Text(pDX, ids[0], raum.m_Angabe1Text);
  _TDX_Long(pDX, ids[1], raum.m_AngabeZahl);
  _TDX_Text(pDX, ids[2], raum.m_Angabe2Text);
  ExchangeBits(pDX, ids + 3, kBits, 3, raum.m_ArtDerAusstattung);
  // The ids of the three rent parts follow the marks in pairs of number and rent: k = 2 uses
  // ids[10] and ids[11], so a row needs twelve ids.
  for (int k = 0; k < 3; ++k) ExchangeMietermittlung(pDX, ids[6 + 2 * k], ids[7 + 2 * k], raum.m_objMietermittlung[k]);
}

void ORMIKLaFoGrundstueckFormView::ExchangeMietzeilen(CDataExchange* pDX, ORMIKBBW20b& w,
                                                      FormularDimensionMapBase& owner, int von, int bis, int seite2) {
  const bool neu = Layout2007();
  // New rooms need a database base; without a document the one of the property is taken.
  PtBase* base = GetORMIKDocument() ? GetORMIKDocument()->GetProjectBase() : w.GetBase();
  for (int row = von; row < bis; ++row) {
    // Gives a room for every row, also where the set has none yet. Behalten at the end of the loop
    // decides after saving whether the new room joins the set, so it has to follow all exchanges
    // of the row.
    ElementAufAbruf<ORMIKRaum> raum(w.m_setRaum, row, base);
    if (neu) {
      const Zeile2007 ids = Mietzeile2007(row);
      ExchangeWohnung2007(pDX, ids.data(), *raum);
      // In this layout the Ausstattung marks exist once per page, so only the first row of each
      // page carries them; row 0 uses the first set of ids and seite2 the second.
      if (row == 0 || row == seite2) {
        static constexpr int kBits[] = {0, 4, 8};
        ExchangeBits(pDX, kAusstattung2007[row ? 1 : 0].data(), kBits, 3, raum->m_ArtDerAusstattung);
      }
    } else {
      ExchangeWohnung(pDX, WohnungAlt(row).data(), *raum);
    }
    Behalten(pDX, raum, owner);
  }
}

void ORMIKLaFoGrundstueckFormView::ZeigeBodenrichtwertMarken(CDataExchange* pDX, const ORMIKBBW20b& w, int teil,
                                                             UINT mit, UINT ohne) {
  // A correction of 0 is a real choice, "without", and also the value of an untouched field.
  // Requiring a Bodenrichtwert keeps both marks empty until there is something to correct.
  const bool gegeben = BodenrichtwertGegeben(w, teil);
  ZeigeMarke(pDX, mit, w.m_Wertkorrektur[teil] != 0 && gegeben);
  ZeigeMarke(pDX, ohne, w.m_Wertkorrektur[teil] == 0 && gegeben);
}

// ---------------------------------------------------------------- clicks

bool ORMIKLaFoGrundstueckFormView::OnClickJaNeinGrundstueck(UINT id) {
  for (size_t i = 0; i < std::size(kJaNein); ++i) {
    const JaNeinPaar& p = kJaNein[i];
    if (id != p.ja && id != p.nein) continue;
    const bool ja = id == p.ja;
    // Toggling comes first, since the stored value depends on the state the clicked mark has
    // afterwards. The partner of the pair is passed along.
    const bool an = ToggleJaNein(id, ja ? p.nein : p.ja);
    ORMIKDocument* doc = GetORMIKDocument();
    ORMIKBBW20b* w = GetGrundstueck();
    // Ja is coded 1 and Nein 16, which is why the test for a ticked Ja below compares with 1.
    const uint32_t wert = CheckState(an, ja ? 1 : 16);
    if (w) {
      Feld(*w, i, p) = wert;
      doc->UserModified(1);
    }
    // From 2009, or without a Stichtag, the Ja item can be clicked again.
    const bool ab2009 = !doc || !ORMIKBBW20::Rechtsdatum(Stichtag());
    if (p.folge == Folge::Zivilschutz) {
      if (ja && wert == 1) {
        for (UINT n : kNutzung) EnableFormItem(n, TRUE);
        if (ab2009) EnableFormItem(p.ja, TRUE);
      } else if (!ja) {
        // The usage is a follow-up question to Ja. Field and marks are cleared together, so the
        // record keeps no usage that the disabled items could no longer change.
        if (w) w->m_ZivilschutzNutzung = 0;
        for (UINT n : kNutzung) {
          SetXItemMark(n, FALSE);
          EnableFormItem(n, FALSE);
        }
      }
    } else if (p.folge == Folge::Verkehrswert) {
      if (ja) {
        EnableFormItem(22980, TRUE);
        if (ab2009) EnableFormItem(p.ja, TRUE);
      } else {
        // Nein recalculates first; then the amount item is disabled and emptied on the page.
        if (GetBBW20()) Berechnen();
        EnableFormItem(22980, FALSE);
        SetXItemText(22980, "");
      }
    }
    return true;
  }
  return false;
}

bool ORMIKLaFoGrundstueckFormView::OnClickMarkengruppe(UINT id) {
  auto in = [id](std::initializer_list<UINT> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  // The Ausstattung range below repeats every 20 ids from 22375, with marks at offsets 0, 2 and 4.
  // For 22397 the offset is 22 % 20 = 2, a mark; for 22396 it is 1, which belongs to no group
  // here.
  if (in({22205, 22210, 22215, 22220}))
    OnClickSonderfall(id);
  else if (id >= 22375 && id <= 22459 && (id - 22375) % 20 <= 4 && (id - 22375) % 2 == 0)
    OnClickArtDerAusstattung(id);
  else if (in({22955, 22960, 22965}))
    OnClickNutzung(id);
  else if (id == 22270 || id == 22275)
    OnClickErbbaurechtJaNein(id);
  else if (id == 10012 || id == 10013)
    OnClickEntschaedigung(id);
  else
    return false;
  return true;
}

void ORMIKLaFoGrundstueckFormView::OnClickSonderfall(UINT id) {
  const bool an = GetXItemMark(id);
  uint32_t wert = 0;
  // The four marks exclude each other, and position i stores 4096 << i: 22215 is i = 2 and gives
  // 16384. Unticking the clicked mark stores 0.
  for (int i = 0; i < 4; ++i) {
    if (kSonderfall[i] == id)
      wert = an ? 4096u << i : 0;
    else if (an)
      SetXItemMark(kSonderfall[i], FALSE);
  }
  if (ORMIKBBW20b* w = GetGrundstueck()) {
    w->m_Sonderfall = wert;
    GetORMIKDocument()->UserModified(1);
  }
}

void ORMIKLaFoGrundstueckFormView::OnClickArtDerAusstattung(UINT id) {
  // First mark of the clicked row: 22397 gives 22395, so the row consists of 22395, 22397 and
  // 22399. No field is written here; the marks reach the room through ExchangeBits when the rows
  // are saved.
  const UINT erste = id - (id - 22375) % 20;
  if (GetXItemMark(id))
    for (UINT m : {erste, erste + 2, erste + 4})
      if (m != id) SetXItemMark(m, FALSE);
  if (ORMIKDocument* doc = GetORMIKDocument()) doc->UserModified(1);
}

void ORMIKLaFoGrundstueckFormView::OnClickNutzung(UINT id) {
  for (UINT n : kNutzung) {
    if (n != id) SetXItemMark(n, FALSE);
    // The chosen item is disabled and the other two enabled, so a choice can be replaced but not
    // clicked away.
    EnableFormItem(n, n != id);
  }
  // The clicked item has just been disabled and cannot take input, so the focus moves to the next
  // of the three, from the last back to the first.
  SetItemFocus(id == 22955 ? 22960 : id == 22960 ? 22965 : 22955);
}

void ORMIKLaFoGrundstueckFormView::OnClickErbbaurechtJaNein(UINT id) {
  const bool an = GetXItemMark(id);
  if (an) SetXItemMark(id == 22270 ? 22275 : 22270, FALSE);
  if (ORMIKErbbaurecht* e = GetErbbaurecht()) {
    e->m_ErbbaurechtJaNein = an ? (id == 22270 ? 1u : 16u) : 0u;
    GetORMIKDocument()->UserModified(1);
  }
}

void ORMIKLaFoGrundstueckFormView::OnClickEntschaedigung(UINT id) {
  const bool an = GetXItemMark(id);
  const bool voll = id == 10013;
  // Ticking 10013 opens the percentage and the fraction; ticking 10012 closes and empties them.
  // Unticking leaves these items as they are and stores 0 in the answer.
  if (an) {
    SetXItemMark(voll ? 10012 : 10013, FALSE);
    for (UINT i : {10015u, 21485u, 21490u}) {
      EnableFormItem(i, voll);
      if (!voll) SetXItemText(i, "");
    }
  }
  if (ORMIKErbbaurecht* e = GetErbbaurecht()) {
    e->m_Entschaedigung = an ? (voll ? 1u : 16u) : 0u;
    GetORMIKDocument()->UserModified(1);
  }
}

void ORMIKLaFoGrundstueckFormView::OnInBebauung(UINT mark, uint32_t bit, std::initializer_list<UINT> block,
                                                std::initializer_list<UINT> leer) {
  const bool an = GetXItemMark(mark);
  for (UINT i : block) EnableFormItem(i, an);
  // Ticking an area rules out mark 18426, so that one is taken back; unticking does not set it
  // again.
  if (an) SetXItemMark(18426, FALSE);
  if (!an)
    for (UINT i : leer) SetXItemText(i, "");
  if (ORMIKBBW20b* w = GetGrundstueck()) {
    // Only the given bit changes, so the other areas kept in the same field are preserved.
    w->m_InBebauung = an ? (w->m_InBebauung | bit) : (w->m_InBebauung & ~bit);
    GetORMIKDocument()->UserModified(1);
  }
}

void ORMIKLaFoGrundstueckFormView::OnAbschlussBau(int teil, UINT id) {
  ORMIKBBW20b* w = GetGrundstueck();
  if (!w) return;
  PtString layout = ORMIKAbschlussBauDialog::LayoutFuer(Stichtag());
  // The dialog receives pointers to the three fields of this part in the record, so w has to
  // outlive it.
  ORMIKAbschlussBauDialog dlg(this, &w->m_AbschlussBau[teil], &w->m_AbschlussBauWert[teil],
                              &w->m_DatumAbschlussBau[teil], layout);
  dlg.DoModal();
  // The date item is refreshed from the record whichever button closed the dialog.
  SetResultItem(static_cast<int>(id), w->m_DatumAbschlussBau[teil]);
}

void ORMIKLaFoGrundstueckFormView::OnBodenrichtwert(int teil) {
  ORMIKDocument* doc = GetORMIKDocument();
  ORMIKBBW20b* w = GetGrundstueck();
  // Saving the page first matters because UpdateData(FALSE) at the end reloads every item from the
  // record and would discard unsaved entries. If the page is refused, the dialog does not open.
  if (!doc || !GetBBW20() || !w || !UpdateData(TRUE)) return;
  ORMIKBodenrichtwertDialog20 dlg(w, teil, this);
  if (dlg.DoModal() != IDOK) return;
  doc->UserModified(1);
  // Has to precede the reload, or the page would show the results from before the dialog.
  Berechnen();
  UpdateData(FALSE);
}

// ---------------------------------------------------------------- field changes and sums

bool ORMIKLaFoGrundstueckFormView::AenderungMietzeile(UINT id) {
  for (int row = 0; row < Zeilen2007(); ++row) {
    const BBW20Mietzeilen::Zeile2007 ids = Mietzeile2007(row);
    // Positions 3 and 5 are the number and the amount of a row, the two inputs of its rent;
    // position 4 is the item that shows the product.
    if (id == ids[3] || id == ids[5]) {
      UpdateMiete2007(row, ids[3], ids[5], ids[4]);
      return true;
    }
  }
  return false;
}

bool ORMIKLaFoGrundstueckFormView::AenderungGrundstueck(UINT id) {
  auto in = [id](std::initializer_list<UINT> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  // Rent rows are tried first, so an id that is both a row input and in a list below is handled as
  // a row input.
  if (AenderungMietzeile(id)) return true;
  if (in({22531, 22546, 22561, 22576, 22676, 22691, 22706, 22806, 22821, 22836}))
    UpdateSummenS1();
  else if (in({22527, 22542, 22672, 22687, 22802, 22817}))
    UpdateSummenS2();
  else if (in({10015, 21485, 21490}))
    UpdateErbbaurechtanteil();
  else
    return false;
  return true;
}

void ORMIKLaFoGrundstueckFormView::UpdateMiete2007(int row, UINT zahl, UINT betrag, UINT ergebnis) {
  // AenderungMietzeile matches ids without looking at the layout, so a change in the older layout
  // can arrive here; it has no product to form and just renews the sums.
  if (!Layout2007()) {
    UpdateSummenS1();
    return;
  }
  ORMIKBBW20b* w = GetGrundstueck();
  if (!GetBBW20() || !w) return;
  if (ORMIKRaum* raum = w->m_setRaum.At(row)) {
    // Reads just the two inputs of this row instead of saving the whole page.
    CDataExchange dx(this, TRUE);
    _TDX_Long(&dx, zahl, raum->m_AngabeZahl);
    _TDX_Betrag(&dx, betrag, raum->m_objMietermittlung[0].m_AngabeBetrag);
    // A refused entry stops here, so no product is formed from it and nothing is recalculated.
    if (dx.m_bFailed) return;
    ORMIKMietermittlung& teil = raum->m_objMietermittlung[0];
    // The row's rent is the product; the item only shows it, so the row keeps it here for its sums.
    teil.m_UeblicheMiete = raum->m_AngabeZahl * teil.m_AngabeBetrag;
    // Shows the product at once: 3 units at 150.00 each give 450.00.
    SetResultItem(static_cast<int>(ergebnis), teil.m_UeblicheMiete);
  }
  // Follows the product because the sums are built from the rents of the rows. It also runs when
  // the row has no room yet.
  Berechnen();
}

bool ORMIKLaFoGrundstueckFormView::ZeigeSummen(int teil, UINT s1, UINT s2, UINT s3) {
  ORMIKBBW20b* w = GetGrundstueck();
  // The sums come from the record, not from the items, so the page has to be saved first. False
  // tells the caller that nothing was shown.
  if (!GetBBW20() || !w || !UpdateData(TRUE)) return false;
  BerechneGrundstueck();
  SetResultItem(static_cast<int>(s1), w->m_SummeMietermittlung1[teil]);
  SetResultItem(static_cast<int>(s2), w->m_SummeMietermittlung2[teil]);
  SetResultItem(static_cast<int>(s3), w->m_SummeMietermittlung3[teil]);
  return true;
}

void ORMIKLaFoGrundstueckFormView::UpdateFertigstellungsgrad() {
  ORMIKBBW20b* w = GetGrundstueck();
  if (!GetBBW20() || !w || !UpdateData(TRUE)) return;
  // Calculates the property alone, which is enough here because both degrees are its own fields.
  BerechneGrundstueck();
  SetResultItem(22255, w->m_Fertigstellungsgrad[0]);
  SetResultItem(22257, w->m_Fertigstellungsgrad[1]);
}

void ORMIKLaFoGrundstueckFormView::UpdateErbbaurechtanteil() {
  ORMIKErbbaurecht* e = GetErbbaurecht();
  if (!e) return;
  // The three items are read into copies, so a refused entry in any of them leaves the record as
  // it was.
  double prozent = e->m_AnteilProzent;
  int32_t zaehler = e->m_AnteilZaehler, nenner = e->m_AnteilNenner;
  CDataExchange dx(this, TRUE);
  _TDX_Prozent(&dx, 10015, prozent);
  if (dx.m_bFailed) return;
  _TDX_Integer(&dx, 21485, zaehler);
  if (dx.m_bFailed) return;
  _TDX_Integer(&dx, 21490, nenner);
  if (dx.m_bFailed) return;
  // Percentage and fraction exclude each other, and a changed percentage wins. With 0 stored and 1
  // and 4 typed, the percentage is unchanged, so 1/4 is kept and item 10015 emptied. Typing 25
  // afterwards differs from 0, so 25 is stored and the fraction is reset to 0.
  if (prozent == e->m_AnteilProzent) {
    // An unchanged percentage without a fraction is left standing; going on would erase it.
    if (zaehler == 0 && nenner == 0) return;
    SetXItemText(10015, "");
    e->m_AnteilZaehler = zaehler;
    e->m_AnteilNenner = nenner;
    e->m_AnteilProzent = 0;
  } else {
    SetXItemText(21485, "");
    SetXItemText(21490, "");
    e->m_AnteilZaehler = 0;
    e->m_AnteilNenner = 0;
    e->m_AnteilProzent = prozent;
  }
  GetORMIKDocument()->UserModified(1);
}
