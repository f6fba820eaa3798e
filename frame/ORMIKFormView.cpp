/*
 * Gives the form views their common behaviour: keyboard and toolbar commands, display of results,
 * coupled check items, the header and the answers to document messages. Commands first move the
 * items into the data with UpdateData and then let the document or the selection combo act.
 * Document messages run the other way and load the items again or exchange the project year. The
 * module pointer and the document can both be null, so the methods test them before use.
 */
#include "frame/ORMIKFormView.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/ORMIKApp.h"
#include "frame/ORMIKDocument.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/ProjektVjExchange.h"
#include "kvdoc/TDX.h"
#include "kvfieldmap/MapBase.h"
#include "kvtax/MaskPictEdit.h"
#include "kvtax/TAuswahlComboBox.h"
#include "mfc/CFrameWnd.h"

IMPLEMENT_DYNCREATE(ORMIKFormView, CTSteuerAccelFormView)

BEGIN_MESSAGE_MAP(ORMIKFormView, CTSteuerAccelFormView)
ON_COMMAND(32926, OnActivateJumptoCombo)
ON_COMMAND(32672, OnVkNext)
ON_COMMAND(32671, OnVkPrior)
ON_COMMAND(32935, OnVkHome)
ON_COMMAND(32936, OnVkEnd)
ON_COMMAND(10033, OnStore)
ON_COMMAND(10462, OnSelect)
END_MESSAGE_MAP()

ORMIKFormView::ORMIKFormView(const char* layout)
    : CTSteuerAccelFormView(layout, 0), m_objApp(dynamic_cast<ORMIKApp*>(GetCurrentModul())) {}

ORMIKFormView::~ORMIKFormView() = default;

BOOL ORMIKFormView::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, CWnd* parent, UINT id) {
  return CTFormView::Create(className, windowName, style, parent, id);
}

ORMIKDocument* ORMIKFormView::GetORMIKDocument() const { return dynamic_cast<ORMIKDocument*>(GetDocument()); }

void ORMIKFormView::OnInitialPageUpdate() {
  if (m_objApp) {
    std::vector<int> version;
    ORMIKDocument::GetMatchVersion2016(version);
    // The 2016 additions show only where the case matches the 2016 version.
    SetLayer(10, m_objApp->IsVersionMatch(version) > 0 ? 1 : 0);
  }
  CTSteuerFormView::OnInitialPageUpdate();
}

int ORMIKFormView::DoAction(LPCTSTR text1, LPCTSTR text2, CNActionKeyDesc* key) {
  // The store and select ids also stand in the message map; whether they come as a key action or
  // as a command, the same handler runs.
  if (key && key->m_nID == 10033) {
    OnStore();
    return 1;
  }
  if (key && key->m_nID == 10462) {
    OnSelect();
    return 1;
  }
  return CTFormView::DoAction(text1, text2, key);
}

void ORMIKFormView::OnActivateJumptoCombo() {
  ORMIKDocument* doc = GetORMIKDocument();
  if (doc && doc->m_pJumpCombo) doc->m_pJumpCombo->SetFocus();
}

void ORMIKFormView::ScrollIfRange(UINT code) {
  int lo = 0, hi = 0;
  GetScrollRange(SB_VERT, &lo, &hi);
  // A range of 0 to 0 means there is nothing to scroll, so no message is sent.
  if (lo == 0 && hi == 0) return;
  SendMessage(WM_VSCROLL, code, 0);
}

void ORMIKFormView::OnVkNext() { ScrollIfRange(SB_PAGEDOWN); }
void ORMIKFormView::OnVkPrior() { ScrollIfRange(SB_PAGEUP); }
void ORMIKFormView::OnVkHome() { ScrollIfRange(SB_TOP); }
void ORMIKFormView::OnVkEnd() { ScrollIfRange(SB_BOTTOM); }

void ORMIKFormView::OnStore() {
  if (!UpdateData(TRUE)) return;  // the person was told what the refused item expects
  if (ORMIKDocument* doc = GetORMIKDocument()) doc->OnStoreObject();
}

void ORMIKFormView::OnSelect() {
  // The typed values are saved before the combo's action runs. The lookup below yields null as
  // soon as document, frame, bar or combo is absent; then only the action is left out, and the
  // items are still loaded again.
  UpdateData(TRUE);
  ORMIKDocument* doc = GetORMIKDocument();
  CFrameWnd* frame = doc ? GetParentFrame() : nullptr;
  CControlBar* bar = frame ? frame->GetControlBar(doc->m_ToolbarId) : nullptr;
  auto* combo = bar ? dynamic_cast<TAuswahlComboBox*>(bar->FindControl(doc->m_AuswahlComboId)) : nullptr;
  if (combo) combo->DoCurrentAction();
  UpdateData(FALSE);
}

void ORMIKFormView::SetResultItem(int id, const double& value) {
  CNItemBase* item = FindItem(static_cast<UINT>(id));
  if (!item) return;
  // The digits of "%.5lf" in the "C" locale; the buffer holds the largest double.
  char text[400];
  // The longest result has a sign, 309 digits, the point and 5 decimals, 316 characters in all, so
  // there is room for the terminator, which to_chars does not write. 1234.5 becomes "1234.50000"
  // before MakeFormatString gets it.
  char* ende = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 5).ptr;
  *ende = '\0';
  item->SetText(MakeFormatString(text));
}

bool ORMIKFormView::ZeigeNichtBekannt(UINT id, const MapBase& record, const void* field) {
  if (!record.IsNichtBekannt(field)) return false;
  SetXItemText(id, kNichtBekannt);
  return true;
}

void ORMIKFormView::SetResultItem(int id, const PtDate& date) {
  SetXItemText(static_cast<UINT>(id), ConvertDateToString(date));
}

// Acts only when the clicked item is now marked. It then locks that item and frees the partner, so
// the next click can only go to the other one. The partner is enabled before it gets the focus,
// since a disabled window cannot take it.
bool ORMIKFormView::ToggleJaNein(unsigned long clicked, unsigned long partner) {
  if (!GetXItemMark(static_cast<UINT>(clicked))) return false;
  SetXItemMark(static_cast<UINT>(partner), FALSE);
  EnableFormItem(static_cast<UINT>(clicked), FALSE);
  EnableFormItem(static_cast<UINT>(partner), TRUE);
  SetItemFocus(static_cast<UINT>(partner));
  return true;
}

unsigned short ORMIKFormView::CheckState(bool state, unsigned short mask) {
  unsigned short s = state ? 1 : 0;
  // The state lands in bit 4 when the mask has that bit, otherwise in bit 0: true gives 16 for
  // mask 16 and also for mask 17, 1 for mask 1, and 0 for mask 2. False gives 0.
  return static_cast<unsigned short>((mask & 16) ? (mask & (s << 4)) : (mask & s));
}

void ORMIKFormView::UpdateYesNo(unsigned amountItem, unsigned flagItem, unsigned checkItem) {
  double betrag = 0;
  if (!ParseBetrag(GetXItemText(amountItem), betrag)) return;  // the item refuses the text when it is saved
  // The tolerance absorbs rounding: 0.0004 counts as zero, 0.01 and -5 do not. The two marks are
  // set as opposites.
  bool zero = std::fabs(betrag) < 0.001;
  SetXItemMark(flagItem, zero ? FALSE : TRUE);
  SetXItemMark(checkItem, zero ? TRUE : FALSE);
}

int ORMIKFormView::TDX_CheckWithNumber(CDataExchange* pDX, unsigned id, unsigned short& flag) {
  if (!pDX) return 1;
  CNItemBase* item = FindItemOfKind(id, ItemKind::Text);
  if (!item) return 0;
  // Any text counts when saving, even "0"; loading shows "1" or nothing. A missing item leaves the
  // flag as it was.
  if (pDX->m_bSaveAndValidate) flag = item->GetText().IsEmpty() ? 0 : 1;
  else item->SetText(flag != 0 ? "1" : "");
  return 0;
}

namespace {
CString JoinName(const PtString& name, const PtString& first) {
  CString text(name.str());
  if (!name.IsEmpty() && !first.IsEmpty()) text += " ";
  text += first.c_str();
  return text;
}
}  // namespace

int ORMIKFormView::ShowFormularHeader(ORMIKDocument* doc) {
  if (!doc) return -1;
  // In any other mode the header is left alone, and that counts as success; -1 means the document,
  // project year or header item is absent.
  if (doc->m_Modus != 1) return 0;
  if (!doc->GetMandantenProjektVj()) return -1;
  const ORMIKStamm& s = doc->m_Stamm;
  // The reference is the document's own m_Aktenzeichen, not the one in m_Stamm. Reference 7 with
  // the names A, B and C, D gives "7  A B / C D"; the slash is dropped when both acquirer names
  // are empty.
  CString text(doc->m_Aktenzeichen.str());
  text += "  ";
  text += JoinName(s.m_Name, s.m_Vorname);
  if (!s.m_NameErwerber.IsEmpty() || !s.m_VornameErwerber.IsEmpty())
    text += " / " + JoinName(s.m_NameErwerber, s.m_VornameErwerber);
  CNItemBase* item = FindItem(10433);
  if (!CNStatic::Is(item)) return -1;
  item->SetText(text);
  return 0;
}

void ORMIKFormView::ExchangeProjektVj(CDataExchange* pDX, ORMIKDocument* doc) {
  // The item gets its mask even without a project year. An empty mask is replaced by the standard
  // one only for the exchange below.
  MaskPictEdit(this, 10092, m_MaskeSteuernummer);
  MandantenProjektVj* jahr = doc ? doc->GetMandantenProjektVj() : nullptr;
  if (!jahr) return;
  TDX_ProjektVj(pDX, *jahr, 10092, 10091,
                m_MaskeSteuernummer.IsEmpty() ? CString(kSteuerNrStandardMaske) : m_MaskeSteuernummer);
}

void ORMIKFormView::FolgeDokumentmeldungMitProjektVj(CView* sender, LPARAM hint, CObject* pHint, ORMIKDocument* doc) {
  auto* msg = dynamic_cast<CTDocMsg*>(pHint);
  // Event 3 on page 1 first reloads the whole page. A context message then ends here, whether or
  // not it asks for an exchange. Without a context, event 3 ends here too, while event 13 goes on
  // to the base.
  if (hint && msg && doc && (msg->m_nEvent == 3 || msg->m_nEvent == 13)) {
    if (msg->m_nEvent == 3 && doc->m_AktSeite == 1) UpdateData(FALSE);
    if (auto* dx = dynamic_cast<CTMsgContextDataExchange*>(pHint)) {
      if (dx->m_bExchange) {
        CDataExchange exchange(this, dx->m_bSaveAndValidate ? TRUE : FALSE);
        ExchangeProjektVj(&exchange, doc);
      }
      return;
    }
    if (msg->m_nEvent == 3) return;
  }
  CView::OnUpdate(sender, hint, pHint);
}

void ORMIKFormView::FolgeDokumentmeldung(CView* sender, LPARAM hint, CObject* pHint, int aktSeite) {
  auto* msg = dynamic_cast<CTDocMsg*>(pHint);
  if (hint && msg && aktSeite >= 0) {
    // On page 1 the reload settles event 3. On another page, event 3 without a context goes to the
    // base, unlike in the project-year variant above.
    if (msg->m_nEvent == 3 && aktSeite == 1) {
      UpdateData(FALSE);
      return;
    }
    if ((msg->m_nEvent == 3 || msg->m_nEvent == 13) && dynamic_cast<CTMsgContextDataExchange*>(pHint)) return;
  }
  CView::OnUpdate(sender, hint, pHint);
}
