#include "esbbw20b/src/ORMIKBBW20bAuswahlDialog.h"

#include <string>

#include "esbbw20b/src/ORMIKBBW20bDocument.h"
#include "frame/ORMIKApp.h"
#include "frame/grundbesitz/LandUndForstBis2008Dokument.h"
#include "frame/grundbesitz/ORMIKBBW20AuswahlDialog.h"
#include "mfc/CArrays.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"

namespace {
constexpr UINT kLoeschfrage = 31220;
}  // namespace

ORMIK_AUSWAHL_MESSAGE_MAP(ORMIKBBW20bAuswahlDialog)

ORMIKBBW20bAuswahlDialog::ORMIKBBW20bAuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW20Set* set)
    : ORMIKDialog(templateId, parent), m_objBBW20(nullptr), m_setBBW20(set), m_EinlageblattNr(0), m_listBBW20(10) {}

ORMIKBBW20bAuswahlDialog::ORMIKBBW20bAuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                                   ORMIKBBW20Set* set)
    : ORMIKDialog(frame, document, parent),
      m_objBBW20(nullptr),
      m_setBBW20(set),
      m_EinlageblattNr(0),
      m_listBBW20(10) {}

ORMIKBBW20bAuswahlDialog::ORMIKBBW20bAuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW20Set* set)
    : ORMIKDialog(layout, parent), m_objBBW20(nullptr), m_setBBW20(set), m_EinlageblattNr(0), m_listBBW20(10) {}

ORMIKBBW20bAuswahlDialog::~ORMIKBBW20bAuswahlDialog() = default;

BOOL ORMIKBBW20bAuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  m_auswahl.Starte(true, "Auswahl Anlage Grundbesitzwert");
  return result;
}

void ORMIKBBW20bAuswahlDialog::InitListbox() {
  if (!m_auswahl.Beginne() || !m_setBBW20) return;
  ORMIKBBW20* rec = nullptr;
  for (int rc = m_setBBW20->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = m_setBBW20->baseGet(rec, 1, MapSet::SeekRelative)) {
    const std::string lage = rec->m_Ort.str() + ", " + rec->m_Strasse.str() + " " + rec->m_Hausnummer.str() + " Nr. ";
    for (long k = 1; k <= rec->m_setEinlageblaetter.GetNum(); ++k)
      m_auswahl.Fuege(rec, CString((lage + std::to_string(k)).c_str()));
    m_setBBW20->baseUnget(rec);
  }
  m_auswahl.Ende();
}

int ORMIKBBW20bAuswahlDialog::SetORMIKBBW20b(int line) {
  m_EinlageblattNr = 0;
  if (line < 0 || !m_listBBW20.FindIndex(line)) return 0;
  for (int i = line; i >= 0 && m_listBBW20.GetAt(m_listBBW20.FindIndex(i)) == m_objBBW20; --i) ++m_EinlageblattNr;
  return m_EinlageblattNr;
}

// No line chosen: the dialog hands back no sheet.
void ORMIKBBW20bAuswahlDialog::OnOK() {
  m_objBBW20 = m_auswahl.Gewaehlt();
  m_EinlageblattNr = 0;
  if (m_objBBW20) SetORMIKBBW20b(m_auswahl.Zeile());
  ORMIKDialog::OnOK();
}

void ORMIKBBW20bAuswahlDialog::OnClose() {
  // Open forms show what Neu and Löschen changed.
  MeldeAllenDokumenten();
  ORMIKDialog::OnCancel();
}

// A new sheet under a return chosen in the selection of returns; it joins the return only when a return was chosen
// and could be stored with it.
void ORMIKBBW20bAuswahlDialog::OnNeu() {
  if (!m_objApp) return;
  ORMIKBBW20AuswahlDialog auswahl("*ERB12AW.RRC", this, m_objApp->GetBBW20Set(), false);
  if (auswahl.DoModal() != IDOK || !auswahl.GetORMIKBBW20()) return;
  ORMIKBBW20* bbw20 = auswahl.GetORMIKBBW20();
  auto* neu = new ORMIKBBW20b(m_objApp->GetProjectBase());
  bbw20->m_setEinlageblaetter.Append(neu);
  // The return holds the new sheet: the pin as its creator goes.
  neu->Forget();
  if (neu->Store(1, 0) != 0 || bbw20->Store(1, 0) != 0) {
    bbw20->m_setEinlageblaetter.RemoveAt(bbw20->m_setEinlageblaetter.GetNum() - 1);
    neu->Delete();
    MeldeLandUndForstBis2008NichtGespeichert();
    return;
  }
  m_objBBW20 = bbw20;
  m_EinlageblattNr = static_cast<int>(bbw20->m_setEinlageblaetter.GetNum());
  ORMIKDialog::OnOK();
}

void ORMIKBBW20bAuswahlDialog::OnDelete() {
  int zeile = m_auswahl.Frage(kLoeschfrage);
  if (zeile < 0) return;
  ORMIKBBW20* owner = m_objBBW20 = m_auswahl.Eintrag(zeile);
  const int blatt = SetORMIKBBW20b(zeile);
  m_auswahl.Entferne(zeile);
  int rc = m_objApp ? m_objApp->DeleteBBW20b(owner, blatt - 1, RUNTIME_CLASS(ORMIKBBW20bDocument)) : 0;
  if (rc == 0 && m_objApp) {
    // The open sheets of the return's later Einlageblätter now have the number before.
    CPtrArray offen;
    m_objApp->GetOpenDocuments("ORMIKBBW20bDocument", offen);
    for (int i = 0; i < offen.GetSize(); ++i) {
      auto* doc = static_cast<ORMIKBBW20bDocument*>(offen.GetAt(i));
      if (doc->m_objBBW20 == owner && doc->m_EinlageblattNr > blatt) --doc->m_EinlageblattNr;
    }
  }
  // OK hands on only what is chosen after the delete.
  m_objBBW20 = nullptr;
  m_EinlageblattNr = 0;
  m_auswahl.Geloescht(rc);
}
