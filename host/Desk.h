// The desk of the host application: its main window, the open form documents and the person at it.
#pragma once
#include <vector>
#include "kvtax/ToolBarProperties.h"
#include "mfc/CFrameWnd.h"
#include "mfc/UserAgent.h"

class CDocument;
class CView;

class Desk {
 public:
  // The person who answers dialogs and message boxes (the non-interactive one when null).
  explicit Desk(UserAgent* agent = nullptr);
  ~Desk();  // closes every document still open: each is asked first, what refuses is thrown away
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  CFrameWnd& GetMainWnd() { return m_mainWnd; }
  // Opens a form as the module does, through the current module's OpenDocumentSpecial, with the toolbars
  // that the properties ask for.
  CDocument* Open(CRuntimeClass* docClass, CRuntimeClass* viewClass, CRuntimeClass* frameClass = nullptr,
                  const ToolBarProperties* toolBar = nullptr);
  // The person closes the document: the save question first; true when it closed.
  bool Close(CDocument* doc);
  // The person closes every window; a document whose store failed stays open.
  void CloseAll();
  // Every window closes without its document being asked: unstored edits are thrown away.
  void DiscardAll();
  std::vector<CDocument*> OpenDocuments() const;
  static CView* FirstView(CDocument* doc);

 private:
  CFrameWnd m_mainWnd;
  UserAgent* m_previous;
};
