#include "esbbw2a/src/ORMIKBBW2aAuswahlDialog.h"

#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "frame/ORMIKApp.h"
#include "frame/grundbesitz/ORMIKBBW2AuswahlDialog.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"

namespace {
constexpr UINT kLoeschfrage = 31220;

// The type of a new further building by the property's Grundstücksart, as a row of the building types of the
// form's edition; for a Grundstücksart without a dwelling type a dwelling type becomes 0 (nothing chosen).
uint32_t NeuerGebaeudetyp(uint32_t grundstuecksart, uint32_t art, bool fassung2016) {
  if (fassung2016) {
    // 2016 Grundstücksarten: 1, 9, 16, 17 the houses and 8, 18, 19, 20 Wohnungseigentum built like them, 2
    // Mietwohngrundstück, 3 Wohnungseigentum, 4 gemischt genutzt; rows 1 to 7 of Gebaeudearten2016.
    switch (grundstuecksart) {
      case 1: case 8: return 1;
      case 9: case 18: return 2;
      case 16: case 19: return 3;
      case 17: case 20: return 4;
      case 2: return 5;
      case 3: return 6;
      case 4: return 7;
      default: return art >= 1 && art <= 7 ? 0 : art;
    }
  }
  switch (grundstuecksart) {
    case 1: return 1;
    case 2: return 2;
    case 3: case 8: return 3;
    case 4: return 4;
    default: return art >= 1 && art <= 4 ? 0 : art;
  }
}
}  // namespace

ORMIK_AUSWAHL_MESSAGE_MAP(ORMIKBBW2aAuswahlDialog)

ORMIKBBW2aAuswahlDialog::ORMIKBBW2aAuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* set)
    : ORMIKDialog(layout, parent), m_pBBW2Set(set), m_nGebaeudeIndex(0), m_listBBW2(10) {
  init();
}

ORMIKBBW2aAuswahlDialog::ORMIKBBW2aAuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* set)
    : ORMIKDialog(templateId, parent), m_pBBW2Set(set), m_nGebaeudeIndex(0), m_listBBW2(10) {
  init();
}

ORMIKBBW2aAuswahlDialog::ORMIKBBW2aAuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                                 ORMIKBBW2Set* set)
    : ORMIKDialog(frame, document, parent), m_pBBW2Set(set), m_nGebaeudeIndex(0), m_listBBW2(10) {
  init();
}

ORMIKBBW2aAuswahlDialog::~ORMIKBBW2aAuswahlDialog() = default;

void ORMIKBBW2aAuswahlDialog::init() { m_objBBW2 = nullptr; }

BOOL ORMIKBBW2aAuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  m_auswahl.Starte(true, "Auswahl Anlage Grundstückswert");
  return result;
}

void ORMIKBBW2aAuswahlDialog::InitListbox() {
  if (!m_auswahl.Beginne() || !m_pBBW2Set) return;
  ORMIKBBW2* rec = nullptr;
  for (int rc = m_pBBW2Set->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = m_pBBW2Set->baseGet(rec, 1, MapSet::SeekRelative)) {
    CString prefix = CString(rec->m_Ort.str()) + ", " + rec->m_Strasse.c_str() + " " + rec->m_Hausnummer.c_str() + " Nr. ";
    for (long b = 1; b < rec->m_setGebaeude.GetNum(); ++b) m_auswahl.Fuege(rec, prefix + std::to_string(b).c_str());
    m_pBBW2Set->baseUnget(rec);
  }
  m_auswahl.Ende();
}

int ORMIKBBW2aAuswahlDialog::SetORMIKBBW2a(int line) {
  m_nGebaeudeIndex = 0;
  if (!m_listBBW2.FindIndex(line)) return 0;
  for (int i = line; i >= 0 && m_listBBW2.GetAt(m_listBBW2.FindIndex(i)) == m_objBBW2; --i) ++m_nGebaeudeIndex;
  return m_nGebaeudeIndex;
}

// No line chosen: the dialog hands back no record, also after a Löschen.
void ORMIKBBW2aAuswahlDialog::OnOK() {
  m_objBBW2 = m_auswahl.Gewaehlt();
  if (m_objBBW2) SetORMIKBBW2a(m_auswahl.Zeile());
  ORMIKDialog::OnOK();
}

// A further building for a property chosen in the property selection; it joins the property only when the
// property could be stored with it.
void ORMIKBBW2aAuswahlDialog::OnNeu() {
  if (!m_auswahl.Verwalten() || !m_objApp) return;
  ORMIKBBW2AuswahlDialog auswahl("*ERB12AW.RRC", this, m_objApp->GetBBW2Set(), -1);
  if (auswahl.DoModal() != IDOK || !auswahl.GetORMIKBBW2()) return;
  ORMIKBBW2* bbw2 = auswahl.GetORMIKBBW2();
  std::vector<int> version;
  ORMIKDocument::GetMatchVersion2016(version);
  auto* neu = new ORMIKGebaeude(m_objApp->GetProjectBase());
  const bool fassung2016 = m_objApp->IsVersionMatch(version) >= 0;
  neu->SetzeGebaeudeart(NeuerGebaeudetyp(bbw2->m_Grundstuecksart, neu->m_Gebaeudeart, fassung2016),
                        fassung2016 ? Gebaeudeartentabelle::Ab2016 : Gebaeudeartentabelle::Ab2009);
  bbw2->m_setGebaeude.Append(neu);
  // The property holds the new building: the pin as its creator goes.
  neu->Forget();
  if (neu->Store(1, 0) != 0 || bbw2->Store(1, 0) != 0) {
    bbw2->m_setGebaeude.RemoveAt(bbw2->m_setGebaeude.GetNum() - 1);
    neu->Delete();
    MeldeGrundstueckNichtGespeichert();
    return;
  }
  m_objBBW2 = bbw2;
  m_nGebaeudeIndex = static_cast<int32_t>(bbw2->m_setGebaeude.GetNum() - 1);
  ORMIKDialog::OnOK();
}

void ORMIKBBW2aAuswahlDialog::OnDelete() {
  int zeile = m_auswahl.Frage(kLoeschfrage);
  if (zeile < 0) return;
  m_objBBW2 = m_auswahl.Eintrag(zeile);
  int gebaeude = SetORMIKBBW2a(zeile);
  m_auswahl.Entferne(zeile);
  if (gebaeude > 1) SetORMIKBBW2a(zeile - 1);
  // The provider closes the building's forms and moves the forms of the later buildings to their new positions.
  int rc = m_objApp ? m_objApp->DeleteBBW2a(m_objBBW2, gebaeude, RUNTIME_CLASS(ORMIKBBW2aDocument)) : 0;
  m_auswahl.Geloescht(rc);
}

void ORMIKBBW2aAuswahlDialog::OnClose() { ORMIKDialog::OnCancel(); }
