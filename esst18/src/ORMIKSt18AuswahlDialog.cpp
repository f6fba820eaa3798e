/*
 * Lists Anteilsbewertung records and hands the chosen one to the caller through m_objSt18. The
 * flag m_bVerwalten splits the work: when set, new records can be created as well; when clear, the
 * list is filtered by NichtZuordenbar and OK reads as an assignment. m_auswahl runs the list over
 * m_listSt18 and is given InitListbox to fill it. A new record skips the list and closes the
 * dialog directly.
 */
#include "esst18/src/ORMIKSt18AuswahlDialog.h"

#include "esst18/src/ORMIKSt18Document.h"
#include "esst18/src/ORMIKSt18StammDialog.h"
#include "frame/ORMIKApp.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKSt18Set.h"

namespace {
using Liste = Auswahlliste<ORMIKSt18>;
constexpr UINT kLoeschfrage = 31218;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKSt18AuswahlDialog, ORMIKDialog)

ORMIK_AUSWAHL_MESSAGE_MAP(ORMIKSt18AuswahlDialog)

ORMIKSt18AuswahlDialog::ORMIKSt18AuswahlDialog() : m_listSt18(10) {}

ORMIKSt18AuswahlDialog::ORMIKSt18AuswahlDialog(const char* layout, CWnd* parent, ORMIKSt18Set* set, bool bVerwalten,
                                               ORMIKSt12* zuordnungSt12)
    : ORMIKDialog(layout, parent),
      m_setSt18(set),
      m_objZuordnungSt12(zuordnungSt12),
      m_bVerwalten(bVerwalten),
      m_listSt18(10) {}

ORMIKSt18AuswahlDialog::ORMIKSt18AuswahlDialog(UINT templateId, CWnd* parent, ORMIKSt18Set* set, bool bVerwalten,
                                               ORMIKSt12* zuordnungSt12)
    : ORMIKDialog(templateId, parent),
      m_setSt18(set),
      m_objZuordnungSt12(zuordnungSt12),
      m_bVerwalten(bVerwalten),
      m_listSt18(10) {}

ORMIKSt18AuswahlDialog::ORMIKSt18AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                               ORMIKSt18Set* set, bool bVerwalten, ORMIKSt12* zuordnungSt12)
    : ORMIKDialog(frame, document, parent),
      m_setSt18(set),
      m_objZuordnungSt12(zuordnungSt12),
      m_bVerwalten(bVerwalten),
      m_listSt18(10) {}

ORMIKSt18AuswahlDialog::~ORMIKSt18AuswahlDialog() = default;

BOOL ORMIKSt18AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  // Sent rather than posted, so its handler has finished before m_auswahl starts.
  SendMessage(WM_ORMIKINIT, 1, 0);
  if (!m_bVerwalten) SetXItemText(Liste::kOK, "Zuordnen");
  m_auswahl.Starte(m_bVerwalten, "Auswahl Anlage Anteilsbewertung");
  return result;
}

bool ORMIKSt18AuswahlDialog::NichtZuordenbar(ORMIKSt18& rec) const {
  if (rec.m_TeilEinesAnteils) return true;
  ORMIKSt12* quelle = nullptr;
  // A record without a link, or whose link cannot be fetched, counts as free to assign.
  if (!rec.m_objBetriebsvermoegen.Holds() || rec.m_objBetriebsvermoegen.baseGet(quelle) != 0) return false;
  bool selbst = quelle && quelle == m_objZuordnungSt12;
  // The fetched element is given back on the way out; the outcome of the pointer comparison is
  // kept in selbst.
  rec.m_objBetriebsvermoegen.baseUnget(quelle);
  return selbst;
}

void ORMIKSt18AuswahlDialog::InitListbox() {
  m_auswahl.Fuelle(m_setSt18, [this](ORMIKSt18& rec) -> std::optional<CString> {
    if (!m_bVerwalten && NichtZuordenbar(rec)) return std::nullopt;
    return CString(rec.m_Bezeichnung.c_str());
  });
}

void ORMIKSt18AuswahlDialog::OnOK() {
  // No line chosen: the dialog hands back no record.
  m_objSt18 = m_auswahl.Gewaehlt();
  ORMIKDialog::OnOK();
}

void ORMIKSt18AuswahlDialog::OnClose() { ORMIKDialog::OnCancel(); }

void ORMIKSt18AuswahlDialog::OnNeu() {
  if (!m_auswahl.Verwalten() || !m_objApp) return;
  m_objSt18 = new ORMIKSt18(m_objApp->GetProjectBase());
  ORMIKSt18StammDialog stamm(m_objSt18, this);
  // The case takes the record only after OK; a record it could not take is gone again, as one cancelled.
  if (stamm.DoModal() == IDOK && m_objApp->NewSt18(m_objSt18) == 0) {
    m_objSt18->Forget();
    // The base is called directly, since this class's own OnOK would replace the new record with
    // the line chosen in the list.
    ORMIKDialog::OnOK();
    return;
  }
  m_objSt18->Forget();
  delete m_objSt18;
  // Reset so that GetORMIKSt18 cannot return the deleted record.
  m_objSt18 = nullptr;
}

void ORMIKSt18AuswahlDialog::OnDelete() {
  int zeile = m_auswahl.Frage(kLoeschfrage);
  if (zeile < 0) return;
  // A listed record is pinned, so its line goes before DeleteSt18 is asked to remove the record.
  m_auswahl.Entferne(zeile);
  m_auswahl.Geloescht(m_objApp ? m_objApp->DeleteSt18(zeile, RUNTIME_CLASS(ORMIKSt18Document)) : 0);
}
