/*
 * Ties a form document to the module object: construction fetches the case's master data from it,
 * closing has it save the project. The getters pass its objects on and give null when the current
 * module is not an ORMIKApp. m_AktSeite, set to 1 for a new document, is the page that GoToPage
 * compares with and moves on.
 */
#include "frame/ORMIKDocument.h"

#include <cstdio>

#include "frame/ORMIKApp.h"
#include "kvform32/CNFrameDesc.h"
#include "kvtax/ToolBarProperties.h"

IMPLEMENT_DYNCREATE(ORMIKDocument, CTSteuerDocument)

BEGIN_MESSAGE_MAP(ORMIKDocument, CTSteuerDocument)
END_MESSAGE_MAP()

ORMIKDocument::ORMIKDocument()
    : m_objApp(dynamic_cast<ORMIKApp*>(GetCurrentModul())), m_ToolbarId(0), m_AuswahlComboId(0) {
  if (m_objApp) m_objApp->GetFallDaten(m_Stamm);
}

ORMIKDocument::~ORMIKDocument() = default;

PtBase* ORMIKDocument::GetProjectBase() const { return m_objApp ? m_objApp->GetProjectBase() : nullptr; }

Mandant* ORMIKDocument::GetMandant() const { return m_objApp ? m_objApp->m_objMandant : nullptr; }

MandantenProjektVj* ORMIKDocument::GetMandantenProjektVj() const {
  return m_objApp ? m_objApp->GetMandantenProjektVj() : nullptr;
}

BOOL ORMIKDocument::OnNewDocument() {
  m_AktSeite = 1;
  // The toolbar that the module asks the host for with every form, and the selection combo the host puts in it.
  m_ToolbarId = 10008;
  m_AuswahlComboId = kAuswahlComboId;
  return CTDocument::OnNewDocument() ? TRUE : FALSE;
}

void ORMIKDocument::OnCloseDocument() {
  // Saving comes first because in MFC closing can delete the document, and m_objApp with it.
  if (m_objApp) m_objApp->DoProjektSpeichern(true);
  CTDocument::OnCloseDocument();
}

void ORMIKDocument::UserModified(int modified) { SetModifiedFlag(modified); }

bool ORMIKDocument::ZeigtDatensatz(const FormularDimensionMapBase*, long) const { return false; }
void ORMIKDocument::TeilGeloescht(const FormularDimensionMapBase*, long) {}

int ORMIKDocument::GoToPage(const char* formKey, int page) {
  if (page == m_AktSeite) return 0;
  CString pattern(formKey);
  pattern.MakeUpper();
  // The page goes in twice, as a character and as a number: form key "abc" and page 2 give
  // "ABC_2,2". The character is a digit for pages 0 to 9 only.
  pattern += "_%c,%d";
  char key[81];
  std::snprintf(key, sizeof key, pattern, static_cast<char>('0' + page), page);
  int result = ChangePage(key, 1);
  m_AktSeite = page;
  return result;
}

int ORMIKDocument::CloseAnlage(CNString docClassName) {
  for (const CNFrameDesc& frame : NFxGetOpenFrameList()) {
    if (frame.GetOEMDocClassName() != docClassName || !frame.GetDocument()) continue;
    frame.GetDocument()->OnCloseDocument();
    // Returning at once also keeps the loop from stepping on through the frame list after a close.
    return 1;
  }
  return 0;
}

// The version functions append four numbers and clear nothing, so the caller starts with an empty
// vector.
void ORMIKDocument::GetMatchVersion(std::vector<int>& v) { v.insert(v.end(), {3, 7, 91, 0}); }
void ORMIKDocument::GetMatchVersion2012(std::vector<int>& v) { v.insert(v.end(), {3, 2, 2, 0}); }
void ORMIKDocument::GetMatchVersion2016(std::vector<int>& v) { v.insert(v.end(), {3, 11, 0, 0}); }
void ORMIKDocument::GetMatchVersion_7_2016(std::vector<int>& v) { v.insert(v.end(), {4, 0, 80, 0}); }
