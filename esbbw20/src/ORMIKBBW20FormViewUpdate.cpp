// What the form of the Land- und forstw. Grundbesitzwert until 2008 does as the person works in it: answers, mark
// groups, the Sondernutzungen annex, sums and rent products, and its dialogs.
#include <string>

#include "esbbw20/src/BBW20Mietzeilen.h"
#include "esbbw20/src/ORMIKBBW20Document.h"
#include "esbbw20/src/ORMIKBBW20FormView.h"
#include "esbbw20/src/ORMIKBodenrichtwertDialog20.h"
#include "frame/grundbesitz/ORMIKZuVerpachtungDialog.h"
#include "frame/MenueDispatch.h"
#include "frame/ORMIKApp.h"
#include "frame/grundbesitz/ORMIKAbschlussBauDialog.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKRaum.h"

BEGIN_MESSAGE_MAP(ORMIKBBW20FormView, ORMIKGrundstueckFormView)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFieldChanged)
ON_COMMAND(23264, OnZurFeststellung)
ON_COMMAND(23266, OnZurFeststellung)
ON_COMMAND(10521, Init)
ON_COMMAND(11170, OnAbschlussBau1)
ON_COMMAND(11172, OnAbschlussBau2)
ON_COMMAND(11165, OnBodenrichtwert1)
ON_COMMAND(11167, OnBodenrichtwert2)
ON_COMMAND(14437, OnClickZuVerpachtung)
ON_COMMAND(18422, OnInBebauungWohnteil)
ON_COMMAND(18423, OnInBebauungBetriebsteil)
ON_CONTROL(EN_KILLFOCUS, 22240, UpdateFertigstellungsgrad)
ON_CONTROL(EN_KILLFOCUS, 22245, UpdateFertigstellungsgrad)
ON_CONTROL(EN_KILLFOCUS, 22242, UpdateFertigstellungsgrad)
ON_CONTROL(EN_KILLFOCUS, 22247, UpdateFertigstellungsgrad)
END_MESSAGE_MAP()

namespace {

constexpr UINT kEnChange = 768;
constexpr UINT kNeuBerechnen = 1044;

// What a click on an answer does beyond writing it.
enum class Folge { Keine, Zivilschutz, Verkehrswert, Verpachtet, Betriebswert, Anlage, GemeinTierhaltung };

struct JaNeinPaar {
  UINT ja, nein;
  uint32_t& (*feld)(ORMIKBBW20&);
  Folge folge;
};

#define WOHNTEIL(m) [](ORMIKBBW20& r) -> uint32_t& { return r.m_objWohnteil.m; }
#define EIGEN(m) [](ORMIKBBW20& r) -> uint32_t& { return r.m; }
const JaNeinPaar kJaNein[] = {
    {17010, 17012, WOHNTEIL(m_RaeumlicheVerbindung[0]), Folge::Keine},
    {17011, 17013, WOHNTEIL(m_RaeumlicheVerbindung[1]), Folge::Keine},
    {17014, 17016, WOHNTEIL(m_BaulicheVerbindung[0]), Folge::Keine},
    {17015, 17017, WOHNTEIL(m_BaulicheVerbindung[1]), Folge::Keine},
    {18300, 18310, WOHNTEIL(m_Wohnzwecke[0]), Folge::Keine},
    {18302, 18312, WOHNTEIL(m_Wohnzwecke[1]), Folge::Keine},
    {18320, 18330, WOHNTEIL(m_MehrAls2Wohnungen[0]), Folge::Keine},
    {18322, 18331, WOHNTEIL(m_MehrAls2Wohnungen[1]), Folge::Keine},
    {22945, 22950, WOHNTEIL(m_Zivilschutz), Folge::Zivilschutz},
    {22970, 22975, WOHNTEIL(m_VerkehrswertJaNein), Folge::Verkehrswert},
    {22982, 22984, WOHNTEIL(m_Vermietet), Folge::Keine},
    {14315, 14317, EIGEN(m_Verpachtet), Folge::Verpachtet},
    {14319, 14321, EIGEN(m_Betriebswert), Folge::Betriebswert},
    {18332, 18334, EIGEN(m_SondernutzungHopfen), Folge::Anlage},
    {18336, 18338, EIGEN(m_SondernutzungSpargel), Folge::Anlage},
    {18352, 18354, EIGEN(m_SondernutzungWeinbau), Folge::Anlage},
    {18356, 18358, EIGEN(m_SondernutzungGaertnerei), Folge::Anlage},
    {14419, 14421, EIGEN(m_ViehloserBetrieb), Folge::Keine},
    {14423, 14425, EIGEN(m_GemeinschaftlicheTierhaltung), Folge::GemeinTierhaltung},
    {14429, 14431, EIGEN(m_GewerblicheTierhaltung), Folge::Keine},
    {14433, 14435, EIGEN(m_GebaeudeAndereZwecke), Folge::Keine},
};
#undef WOHNTEIL
#undef EIGEN

constexpr UINT kNutzung[] = {22955, 22960, 22965};
constexpr UINT kSonderfall[] = {22205, 22210, 22215, 22220};

bool In(UINT id, std::initializer_list<UINT> ids) {
  for (UINT i : ids)
    if (i == id) return true;
  return false;
}

}  // namespace

BOOL ORMIKBBW20FormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT code = HIWORD(wParam), id = LOWORD(wParam);
  ORMIKBBW20Document* doc = GetBBW20Document();
  if (doc && code == kEnChange) doc->UserModified(1);
  if (doc && code == kNeuBerechnen) Berechnen();
  if (code == 0 && !OnClickJaNein(id)) {
    if (In(id, {22205, 22210, 22215, 22220}))
      OnClickSonderfall(id);
    else if (id >= 22375 && id <= 22459 && (id - 22375) % 20 <= 4 && (id - 22375) % 2 == 0)
      OnClickArtDerAusstattung(id);
    else if (In(id, {22955, 22960, 22965}))
      OnClickNutzung(id);
    else if (id == 22270 || id == 22275)
      OnClickErbbaurechtJaNein(id);
    else if (id == 10012 || id == 10013)
      OnClickEntschaedigung(id);
  }
  return CTSteuerFormView::OnCommand(wParam, lParam);
}

bool ORMIKBBW20FormView::OnClickJaNein(UINT id) {
  for (const JaNeinPaar& p : kJaNein) {
    if (id != p.ja && id != p.nein) continue;
    const bool ja = id == p.ja;
    const bool an = ToggleJaNein(id, ja ? p.nein : p.ja);
    if (p.folge == Folge::Anlage) OnBBW20aChange();
    ORMIKBBW20Document* doc = GetBBW20Document();
    ORMIKBBW20* r = GetBBW20();
    uint32_t wert = CheckState(an, ja ? 1 : 16);
    if (r) {
      p.feld(*r) = wert;
      doc->UserModified(1);
    }
    // From 2009, or without a Stichtag, the Ja item can be clicked again.
    const bool ab2009 = !doc || !ORMIKBBW20::Rechtsdatum(doc->m_Stamm.m_Stichtag);
    switch (p.folge) {
      case Folge::Zivilschutz:
        if (ja && wert == 1) {
          for (UINT n : kNutzung) EnableFormItem(n, TRUE);
          if (ab2009) EnableFormItem(p.ja, TRUE);
        } else if (!ja) {
          if (r) r->m_objWohnteil.m_ZivilschutzNutzung = 0;
          for (UINT n : kNutzung) {
            SetXItemMark(n, FALSE);
            EnableFormItem(n, FALSE);
          }
        }
        break;
      case Folge::Verkehrswert:
        if (ja) {
          EnableFormItem(22980, TRUE);
          if (ab2009) EnableFormItem(p.ja, TRUE);
        } else {
          if (r) Berechnen();
          EnableFormItem(22980, FALSE);
          SetXItemText(22980, "");
        }
        break;
      case Folge::Verpachtet:
        if (!ja && r) Berechnen();
        break;
      case Folge::Betriebswert:
        if (!ja && r) Berechnen();
        EnableFormItem(14323, ja);
        if (!ja) SetXItemText(14323, "");
        break;
      case Folge::GemeinTierhaltung:
        EnableFormItem(14427, ja);
        if (!ja) SetXItemText(14427, "");
        break;
      default:
        break;
    }
    return true;
  }
  return false;
}

void ORMIKBBW20FormView::OnBBW20aChange() {
  ORMIKBBW20* r = GetBBW20();
  if (!r) return;
  const bool einJa = GetXItemMark(18332) || GetXItemMark(18336) || GetXItemMark(18352) || GetXItemMark(18356);
  const bool alleNein = GetXItemMark(18334) && GetXItemMark(18338) && GetXItemMark(18354) && GetXItemMark(18358);
  if (einJa && !r->m_objBBW20a) {
    auto* anlage = new ORMIKBBW20a(GetBBW20Document()->GetProjectBase());
    anlage->Store(1, 0);
    // The record holds it from now on; the creator's pin goes.
    anlage->Forget();
    r->m_objBBW20a = anlage;
  } else if (alleNein && r->m_objBBW20a) {
    SchliesseAnlage(*r->m_objBBW20a);
    r->m_objBBW20a->Delete();
    r->m_objBBW20a = nullptr;
  } else {
    return;
  }
  // No stored record may point at an annex that is gone.
  SetGeaendert(*r);
}

void ORMIKBBW20FormView::SchliesseAnlage(const ORMIKBBW20a& anlage) {
  ORMIKApp* app = GetORMIKApp();
  if (!app) return;
  // Its form goes before the annex does; what was typed there (the return's own rows too) is stored first.
  CDocument* offen = MenueDispatch::SucheOffen(*app, {"ORMIKBBW20aDocument"}, [&anlage](CDocument& d) {
    auto* form = dynamic_cast<ORMIKDocument*>(&d);
    return form && form->ZeigtDatensatz(&anlage, -1);
  });
  if (!offen) return;
  offen->SaveModified();
  offen->OnCloseDocument();
}

void ORMIKBBW20FormView::OnClickSonderfall(UINT id) {
  const bool an = GetXItemMark(id);
  uint32_t wert = 0;
  for (int i = 0; i < 4; ++i) {
    if (kSonderfall[i] == id)
      wert = an ? 4096u << i : 0;
    else if (an)
      SetXItemMark(kSonderfall[i], FALSE);
  }
  if (ORMIKBBW20* r = GetBBW20()) {
    r->m_objWohnteil.m_Sonderfall = wert;
    GetBBW20Document()->UserModified(1);
  }
}

void ORMIKBBW20FormView::OnClickArtDerAusstattung(UINT id) {
  const UINT erste = id - (id - 22375) % 20;
  if (GetXItemMark(id))
    for (UINT m : {erste, erste + 2, erste + 4})
      if (m != id) SetXItemMark(m, FALSE);
  if (ORMIKBBW20Document* doc = GetBBW20Document()) doc->UserModified(1);
}

void ORMIKBBW20FormView::OnClickNutzung(UINT id) {
  for (UINT n : kNutzung) {
    if (n != id) SetXItemMark(n, FALSE);
    EnableFormItem(n, n != id);
  }
  SetItemFocus(id == 22955 ? 22960 : id == 22960 ? 22965 : 22955);
}

void ORMIKBBW20FormView::OnClickErbbaurechtJaNein(UINT id) {
  const bool an = GetXItemMark(id);
  if (an) SetXItemMark(id == 22270 ? 22275 : 22270, FALSE);
  if (ORMIKBBW20* r = GetBBW20()) {
    r->m_objErbbaurecht.m_ErbbaurechtJaNein = an ? (id == 22270 ? 1u : 16u) : 0u;
    GetBBW20Document()->UserModified(1);
  }
}

void ORMIKBBW20FormView::OnClickEntschaedigung(UINT id) {
  const bool an = GetXItemMark(id);
  const bool voll = id == 10013;
  if (an) {
    SetXItemMark(voll ? 10012 : 10013, FALSE);
    for (UINT i : {10015u, 21485u, 21490u}) {
      EnableFormItem(i, voll);
      if (!voll) SetXItemText(i, "");
    }
  }
  if (ORMIKBBW20* r = GetBBW20()) {
    r->m_objErbbaurecht.m_Entschaedigung = an ? (voll ? 1u : 16u) : 0u;
    GetBBW20Document()->UserModified(1);
  }
}

void ORMIKBBW20FormView::OnInBebauungWohnteil() {
  const bool an = GetXItemMark(18422);
  for (UINT i : {22240u, 22245u, 22250u, 22260u}) EnableFormItem(i, an);
  if (an) SetXItemMark(18426, FALSE);
  if (!an)
    for (UINT i : {22240u, 22245u, 22255u, 22250u, 22260u}) SetXItemText(i, "");
  if (ORMIKBBW20* r = GetBBW20()) {
    uint32_t& bau = r->m_objWohnteil.m_InBebauung;
    bau = an ? (bau | 1u) : (bau & ~1u);
    GetBBW20Document()->UserModified(1);
  }
}

void ORMIKBBW20FormView::OnInBebauungBetriebsteil() {
  const bool an = GetXItemMark(18423);
  for (UINT i : {22242u, 22247u}) EnableFormItem(i, an);
  if (an) SetXItemMark(18426, FALSE);
  if (!an)
    for (UINT i : {22242u, 22247u, 22257u}) SetXItemText(i, "");
  if (ORMIKBBW20* r = GetBBW20()) {
    uint32_t& bau = r->m_objWohnteil.m_InBebauung;
    bau = an ? (bau | 2u) : (bau & ~2u);
    GetBBW20Document()->UserModified(1);
  }
}

// ---------------------------------------------------------------- field changes and sums

LRESULT ORMIKBBW20FormView::OnFieldChanged(WPARAM wParam, LPARAM) {
  const UINT id = static_cast<UINT>(wParam);
  ErstelleAufAbruf(id);
  bool erledigt = false;
  for (int row = 0; row < BBW20Mietzeilen::kZeilen2007 && !erledigt; ++row) {
    const BBW20Mietzeilen::Zeile2007 ids = BBW20Mietzeilen::Wohnung2007(row);
    if (id == ids[3] || id == ids[5]) {
      UpdateMiete2007(row, ids[3], ids[5], ids[4]);
      erledigt = true;
    }
  }
  if (erledigt) {
  } else if (In(id, {22531, 22546, 22561, 22576, 22676, 22691, 22706, 22806, 22821, 22836})) {
    UpdateSummenS1();
  } else if (In(id, {22527, 22542, 22672, 22687, 22802, 22817})) {
    UpdateSummenS2();
  } else if (In(id, {10015, 21485, 21490})) {
    UpdateErbbaurechtanteil();
  } else if (id >= 14365 && id <= 14417 && (id - 14365) % 4 == 0) {
    SetXItemMark(id - 2, !GetXItemText(id).IsEmpty());
  }
  BeendeFeldAenderung();
  return 0;
}

void ORMIKBBW20FormView::UpdateMiete2007(int row, UINT zahl, UINT betrag, UINT ergebnis) {
  if (!Layout2007()) {
    UpdateSummenS1();
    return;
  }
  ORMIKBBW20* r = GetBBW20();
  if (!r) return;
  if (ORMIKRaum* raum = r->m_objWohnteil.m_setRaum.At(row)) {
    CDataExchange dx(this, TRUE);
    _TDX_Long(&dx, zahl, raum->m_AngabeZahl);
    _TDX_Betrag(&dx, betrag, raum->m_objMietermittlung[0].m_AngabeBetrag);
    if (dx.m_bFailed) return;
    ORMIKMietermittlung& teil = raum->m_objMietermittlung[0];
    // The row's rent is the product; the item only shows it, so the row keeps it here for its sums.
    teil.m_UeblicheMiete = raum->m_AngabeZahl * teil.m_AngabeBetrag;
    SetResultItem(static_cast<int>(ergebnis), teil.m_UeblicheMiete);
  }
  Berechnen();
}

void ORMIKBBW20FormView::ZeigeSummen(int teil, UINT s1, UINT s2, UINT s3) {
  ORMIKBBW20* r = GetBBW20();
  ORMIKBBW20b& w = r->m_objWohnteil;
  w.Berechnen(GetBBW20Document()->m_Stamm.m_Stichtag, r->m_Bebauung, w.m_Sonderfall);
  SetResultItem(static_cast<int>(s1), w.m_SummeMietermittlung1[teil]);
  SetResultItem(static_cast<int>(s2), w.m_SummeMietermittlung2[teil]);
  SetResultItem(static_cast<int>(s3), w.m_SummeMietermittlung3[teil]);
}

void ORMIKBBW20FormView::UpdateSummenS1() {
  if (!GetBBW20() || !UpdateData(TRUE)) return;
  ZeigeSummen(0, 22646, 22789, 22923);
  Berechnen();
}

void ORMIKBBW20FormView::UpdateSummenS2() {
  if (!GetBBW20() || !UpdateData(TRUE)) return;
  ZeigeSummen(1, 22644, 22787, 22921);
}

void ORMIKBBW20FormView::UpdateFertigstellungsgrad() {
  ORMIKBBW20* r = GetBBW20();
  if (!r || !UpdateData(TRUE)) return;
  ORMIKBBW20b& w = r->m_objWohnteil;
  w.Berechnen(GetBBW20Document()->m_Stamm.m_Stichtag, r->m_Bebauung, w.m_Sonderfall);
  SetResultItem(22255, w.m_Fertigstellungsgrad[0]);
  SetResultItem(22257, w.m_Fertigstellungsgrad[1]);
}

void ORMIKBBW20FormView::UpdateErbbaurechtanteil() {
  ORMIKBBW20* r = GetBBW20();
  if (!r) return;
  ORMIKErbbaurecht& e = r->m_objErbbaurecht;
  double prozent = e.m_AnteilProzent;
  int32_t zaehler = e.m_AnteilZaehler, nenner = e.m_AnteilNenner;
  CDataExchange dx(this, TRUE);
  _TDX_Prozent(&dx, 10015, prozent);
  if (dx.m_bFailed) return;
  _TDX_Integer(&dx, 21485, zaehler);
  if (dx.m_bFailed) return;
  _TDX_Integer(&dx, 21490, nenner);
  if (dx.m_bFailed) return;
  if (prozent == e.m_AnteilProzent) {
    if (zaehler == 0 && nenner == 0) return;
    SetXItemText(10015, "");
    e.m_AnteilZaehler = zaehler;
    e.m_AnteilNenner = nenner;
    e.m_AnteilProzent = 0;
  } else {
    SetXItemText(21485, "");
    SetXItemText(21490, "");
    e.m_AnteilZaehler = 0;
    e.m_AnteilNenner = 0;
    e.m_AnteilProzent = prozent;
  }
  GetBBW20Document()->UserModified(1);
}

// ---------------------------------------------------------------- dialogs

void ORMIKBBW20FormView::OnAbschlussBau(int teil, UINT id) {
  ORMIKBBW20* r = GetBBW20();
  if (!r) return;
  ORMIKBBW20b& w = r->m_objWohnteil;
  PtString layout = ORMIKAbschlussBauDialog::LayoutFuer(GetBBW20Document()->m_Stamm.m_Stichtag);
  ORMIKAbschlussBauDialog dlg(this, &w.m_AbschlussBau[teil], &w.m_AbschlussBauWert[teil], &w.m_DatumAbschlussBau[teil],
                              layout);
  dlg.DoModal();
  SetResultItem(static_cast<int>(id), w.m_DatumAbschlussBau[teil]);
}

void ORMIKBBW20FormView::OnClickZuVerpachtung() {
  ORMIKZuVerpachtungDialog::AusFormular(*this, GetBBW20Document(), GetBBW20());
}

void ORMIKBBW20FormView::OnBodenrichtwert(int teil) {
  ORMIKBBW20Document* doc = GetBBW20Document();
  ORMIKBBW20* r = GetBBW20();
  if (!doc || !r || !UpdateData(TRUE)) return;
  ORMIKBodenrichtwertDialog20 dlg(&r->m_objWohnteil, teil, this);
  if (dlg.DoModal() != IDOK) return;
  doc->UserModified(1);
  Berechnen();
  UpdateData(FALSE);
}

void ORMIKBBW20FormView::OnZurFeststellung() {
  ORMIKBBW20Document* doc = GetBBW20Document();
  if (!doc) return;
  doc->UpdateFinanzamtAktenzeichen();
  UpdateData(FALSE);
}
