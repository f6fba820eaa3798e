/*
 * Lets a person pick a tax office or a client from a modal list filled from the master database.
 * Both functions turn the records into lines, run the same dialog and use the returned position as
 * an index into the same collection, so lines and records must stay in the same order while the
 * dialog is open.
 */
#include "kvpick/PickDialogs.h"

#include <string>
#include <vector>

#include "kvform32/CNDialog.h"
#include "kvmaster/StammBase.h"

namespace {

constexpr UINT kListe = 20010;

// One list of lines; OK hands back the selected line's position, -1 without a selection.
class PickDialog : public CNDialog {
 public:
  PickDialog(CWnd* parent, const char* title, std::vector<CString> lines)
      : CNDialog("", parent), m_title(title), m_lines(std::move(lines)) {
    // Built once and shared by both selections, which differ only in title and lines.
    static const CNLayoutDecl kLayout{{{{kListe, ItemKind::List}, {IDOK, ItemKind::Button}, {IDCANCEL, ItemKind::Button}}}};
    SetOwnLayout("*PICK.RRC", kLayout);
  }

  BOOL OnInitDialog() override {
    SetWindowText(m_title);
    CListBox list = GetListBox(kListe);
    list.ResetContent();
    for (const CString& l : m_lines) list.AddString(l);
    return TRUE;
  }
  void OnOK() override {
    m_nChosen = GetListBox(kListe).GetCurSel();
    EndDialog(IDOK);
  }
  int Run() {
    m_nChosen = -1;
    return DoModal() == IDOK ? m_nChosen : -1;
  }

 private:
  // Kept as a pointer, so the text must outlive the dialog; both callers pass constants.
  const char* m_title;
  std::vector<CString> m_lines;
  int m_nChosen = -1;
};

}  // namespace

int StarteFAmtAuswahl(CWnd* parent, StammBase* base, Finanzamt*& out, int) {
  // Cleared first, so the caller finds null whenever 1 is returned.
  out = nullptr;
  if (!base) return 1;
  std::vector<CString> lines;
  for (Finanzamt* fa : base->Finanzaemter()) lines.push_back(CString(fa->m_FinanzamtsNummer.str() + " " + fa->m_Name1.str()));
  PickDialog dlg(parent, kFAmtAuswahlTitel, lines);
  int pos = dlg.Run();
  // Covers cancel and OK without a selection (-1); the size is read again after the dialog has
  // closed.
  if (pos < 0 || pos >= static_cast<int>(base->Finanzaemter().size())) return 1;
  out = base->Finanzaemter()[static_cast<size_t>(pos)];
  out->Remember();
  return 0;
}

// `nummer` is written only on success and keeps the caller's value otherwise.
int StarteMandantenAuswahl(CWnd* parent, StammBase* base, long& nummer) {
  if (!base) return 1;
  std::vector<CString> lines;
  for (const auto& m : base->Mandanten())
    lines.push_back(CString(std::to_string(m->m_Nummer) + " " + m->m_Name.str() + ", " + m->m_Vorname.str()));
  PickDialog dlg(parent, kMandantenAuswahlTitel, lines);
  int pos = dlg.Run();
  if (pos < 0 || pos >= static_cast<int>(base->Mandanten().size())) return 1;
  nummer = base->Mandanten()[static_cast<size_t>(pos)]->m_Nummer;
  return 0;
}
