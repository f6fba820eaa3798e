/*
 * Offers the returns of the given set that answered at least one Sondernutzung with Ja and leaves
 * the chosen one in m_objBBW20 for the caller. OnInitDialog starts m_auswahl, which holds
 * InitListbox as its callback for filling the lines. Button 11200 and a double click both end in
 * OnOK, Cancel in OnClose.
 */
#include "esbbw20a/src/ORMIKBBW20aAuswahlDialog.h"

#include "esbbw20a/src/ORMIKBBW20aDocument.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"

IMPLEMENT_DYNCREATE(ORMIKBBW20aAuswahlDialog, ORMIKDialog)

// Only choosing and Cancel: an annex is made and deleted by the answers of its return.
BEGIN_MESSAGE_MAP(ORMIKBBW20aAuswahlDialog, ORMIKDialog)
ON_COMMAND(11200, OnOK)
ON_LBN_DBLCLK(20010, OnOK)
ON_COMMAND(IDCANCEL, OnClose)
END_MESSAGE_MAP()

ORMIKBBW20aAuswahlDialog::ORMIKBBW20aAuswahlDialog() : m_listBBW20(10) {}

ORMIKBBW20aAuswahlDialog::ORMIKBBW20aAuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW20Set* set)
    : ORMIKDialog(templateId, parent), m_setBBW20(set), m_listBBW20(10) {}

ORMIKBBW20aAuswahlDialog::ORMIKBBW20aAuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                                   ORMIKBBW20Set* set)
    : ORMIKDialog(frame, document, parent), m_setBBW20(set), m_listBBW20(10) {}

ORMIKBBW20aAuswahlDialog::ORMIKBBW20aAuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW20Set* set)
    : ORMIKDialog(layout, parent), m_setBBW20(set), m_listBBW20(10) {}

ORMIKBBW20aAuswahlDialog::~ORMIKBBW20aAuswahlDialog() = default;

BOOL ORMIKBBW20aAuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  m_auswahl.Starte(false, "Auswahl Anlage Sondernutzungen");
  return result;
}

void ORMIKBBW20aAuswahlDialog::InitListbox() {
  m_auswahl.Fuelle(m_setBBW20, [](ORMIKBBW20& rec) -> std::optional<CString> {
    // One Ja among the four uses is enough for a line; nullopt stands for a return that gets none.
    if (!ORMIKBBW20aDocument::HatSondernutzung(rec)) return std::nullopt;
    return CString((rec.m_Ort.str() + ", " + rec.m_Strasse.str() + " " + rec.m_Hausnummer.str()).c_str());
  });
}

void ORMIKBBW20aAuswahlDialog::OnOK() {
  // OK without a selected line still closes the dialog and leaves m_objBBW20 null, so a caller has
  // to test the pointer as well as IDOK.
  if (ORMIKBBW20* gewaehlt = m_auswahl.Gewaehlt()) m_objBBW20 = gewaehlt;
  ORMIKDialog::OnOK();
}

void ORMIKBBW20aAuswahlDialog::OnClose() {
  // Open forms show what changed meanwhile.
  MeldeAllenDokumenten();
  ORMIKDialog::OnCancel();
}
