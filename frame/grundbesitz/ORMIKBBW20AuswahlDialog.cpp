/*
 * Lists the returns of a set by address and hands back one of them, chosen or new, through
 * m_objBBW20. The helper m_auswahl keeps the list and calls InitListbox to fill it, while the
 * handlers here pass its answers on to the app. OK and Neu end the dialog as accepted, closing
 * ends it as cancelled.
 */
#include "frame/grundbesitz/ORMIKBBW20AuswahlDialog.h"

#include "frame/ORMIKApp.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"

namespace {
constexpr UINT kLoeschfrage = 31220;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKBBW20AuswahlDialog, ORMIKDialog)

ORMIK_AUSWAHL_MESSAGE_MAP(ORMIKBBW20AuswahlDialog)

ORMIKBBW20AuswahlDialog::ORMIKBBW20AuswahlDialog() : m_listBBW20(10) {}

ORMIKBBW20AuswahlDialog::ORMIKBBW20AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW20Set* set, bool bVerwalten)
    : ORMIKDialog(templateId, parent), m_setBBW20(set), m_bVerwalten(bVerwalten), m_listBBW20(10) {}

ORMIKBBW20AuswahlDialog::ORMIKBBW20AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                                 ORMIKBBW20Set* set, bool bVerwalten)
    : ORMIKDialog(frame, document, parent), m_setBBW20(set), m_bVerwalten(bVerwalten), m_listBBW20(10) {}

ORMIKBBW20AuswahlDialog::ORMIKBBW20AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW20Set* set,
                                                 bool bVerwalten)
    : ORMIKDialog(layout, parent), m_setBBW20(set), m_bVerwalten(bVerwalten), m_listBBW20(10) {}

ORMIKBBW20AuswahlDialog::~ORMIKBBW20AuswahlDialog() = default;

BOOL ORMIKBBW20AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  m_auswahl.Starte(m_bVerwalten, "Auswahl des land- und forstw. Grundbesitzwerts");
  return result;
}

void ORMIKBBW20AuswahlDialog::InitListbox() {
  m_auswahl.Fuelle(m_setBBW20, [](ORMIKBBW20& rec) -> std::optional<CString> {
    return CString((rec.m_Ort.str() + ", " + rec.m_Strasse.str() + " " + rec.m_Hausnummer.str()).c_str());
  });
}

void ORMIKBBW20AuswahlDialog::OnOK() {
  // No line chosen: the dialog hands back no record.
  m_objBBW20 = m_auswahl.Gewaehlt();
  ORMIKDialog::OnOK();
}

void ORMIKBBW20AuswahlDialog::OnClose() {
  // Open forms show what Neu and Löschen changed.
  MeldeAllenDokumenten();
  ORMIKDialog::OnCancel();
}

void ORMIKBBW20AuswahlDialog::OnNeu() {
  if (!m_auswahl.Verwalten() || !m_objApp) return;
  // A nonzero result leaves the dialog open. After success the base OnOK is called, because this
  // class's own would replace the new record with the line selected in the list.
  if (m_objApp->NewBBW20(m_objBBW20) != 0) return;
  ORMIKDialog::OnOK();
}

void ORMIKBBW20AuswahlDialog::OnDelete() {
  int zeile = m_auswahl.Frage(kLoeschfrage);
  if (zeile < 0) return;
  // The line goes first, because a listed record stays pinned as long as it is listed. The same
  // number then names the record for the app, which fits since InitListbox gives a text for every
  // record and skips none.
  m_auswahl.Entferne(zeile);
  // The forms of the return close with it, by the class their family registered.
  CRuntimeClass* formular = CRuntimeClass::FromName("ORMIKBBW20Document");
  m_auswahl.Geloescht(m_objApp ? m_objApp->DeleteBBW20(zeile, formular) : 0);
}
