/*
 * Keeps the rows the families register and runs them. A menu command or work id is looked up with
 * Finde, and Ausfuehren then leads from the selection dialog to an open or a new document. The
 * row's own functions supply each step, so the flow itself knows no form.
 */
#include "frame/MenueDispatch.h"

#include <memory>
#include <new>
#include <vector>

#include "frame/ORMIKApp.h"
#include "frame/ORMIKDocument.h"
#include "kvdoc/CTDocument.h"
#include "kvdoc/CTMDIChildWnd.h"
#include "mfc/CDocument.h"
#include "mfc/CWinThread.h"

namespace {
std::vector<DispatchZeile>& Zeilen() {
  // Created at the first call, so rows can register from statics of other source files in whatever
  // order those are initialised.
  static std::vector<DispatchZeile> zeilen;
  return zeilen;
}
constexpr uint32_t kToolbarId = 10008;
constexpr uint32_t kJumpToolbarId = 10009;
}  // namespace

bool MenueDispatch::Registriere(const DispatchZeile& zeile) {
  Zeilen().push_back(zeile);
  return true;
}

const DispatchZeile* MenueDispatch::Finde(DispatchZeile::Art art, unsigned long id) {
  for (const DispatchZeile& z : Zeilen())
    if (z.m_Art == art && z.m_nId == id) return &z;
  return nullptr;
}

std::vector<unsigned long> MenueDispatch::Ids(DispatchZeile::Art art) {
  std::vector<unsigned long> ids;
  for (const DispatchZeile& z : Zeilen())
    if (z.m_Art == art) ids.push_back(z.m_nId);
  return ids;
}

int MenueDispatch::Ausfuehren(ORMIKApp& app, const DispatchZeile& zeile) {
  CWinThread* thread = AfxGetThread();
  CWnd* parent = thread ? thread->GetMainWnd() : nullptr;
  if (zeile.m_pAuswahl(app, parent) != IDOK) return 0;
  // OK without a chosen line counts as cancelled: a form on no record could store nothing typed into it.
  if (!zeile.m_pGewaehlt(app)) return 0;
  // Asked only after the selection, since the answer depends on the record just chosen. An open
  // document is brought to the front instead of opening a second one.
  if (CDocument* offen = zeile.m_pOffen(app)) {
    if (auto* doc = dynamic_cast<CTDocument*>(offen)) doc->bActivate();
    return 0;
  }
  DispatchZiel ziel = zeile.m_pZiel(app);
  // Without memory this stays null, and the form is opened with null properties. Otherwise the
  // object lives only until this function returns.
  std::unique_ptr<ToolBarProperties> props(new (std::nothrow)
                                               ToolBarProperties{kToolbarId, ziel.m_szToolbarLayout, kJumpToolbarId,
                                                                 zeile.m_pJumpList});
  app.OpenDocumentSpecial(ziel.m_nResourceId, ziel.m_pDokument, ziel.m_pView, RUNTIME_CLASS(CTMDIChildWnd), 0,
                          props.get(), nullptr);
  return 0;
}

bool MenueDispatch::Ausgabe2016(ORMIKApp& app) {
  std::vector<int> version;
  ORMIKDocument::GetMatchVersion2016(version);
  return app.IsVersionMatch(version) >= 0;
}

CDocument* MenueDispatch::SucheOffen(ORMIKApp& app, std::initializer_list<const char*> klassen,
                                     const std::function<bool(CDocument&)>& passt) {
  // The order of the names comes before the order of opening: a match in the first class wins over
  // one in the second that was opened earlier.
  for (const char* name : klassen) {
    CPtrArray offen;
    app.GetOpenDocuments(name, offen);
    for (int i = 0; i < offen.GetSize(); ++i) {
      // The array holds untyped pointers, so nothing checks this cast.
      auto* doc = static_cast<CDocument*>(offen.GetAt(i));
      if (doc && passt(*doc)) return doc;
    }
  }
  return nullptr;
}
