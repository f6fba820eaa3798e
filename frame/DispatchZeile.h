// One row of the road from the host's menu or a work id to a form: what the family's selection writes, how its
// open document is found and what a new one opens with. A family defines its rows in its own folder and
// registers them once (MenueDispatch::Registriere).
#pragma once
#include "kvtax/ToolBarProperties.h"
#include "mfc/CString.h"

class CDocument;
struct CRuntimeClass;
class CWnd;
class ORMIKApp;

// The classes, resource id and toolbar layout of a new document.
struct DispatchZiel {
  CRuntimeClass* m_pDokument;
  CRuntimeClass* m_pView;
  UINT m_nResourceId;
  const char* m_szToolbarLayout;
};

struct DispatchZeile {
  enum class Art { Menue, WorkId };
  Art m_Art;
  unsigned long m_nId;
  // Builds and runs the selection over the parent; on IDOK writes the row's current-record members from the
  // members of the dialog it names. Returns DoModal's result.
  INT_PTR (*m_pAuswahl)(ORMIKApp& app, CWnd* parent);
  // Whether the current records written by the selection name a form (a line was chosen).
  bool (*m_pGewaehlt)(ORMIKApp& app);
  // The open document of the current records, null when none is open.
  CDocument* (*m_pOffen)(ORMIKApp& app);
  // What a new document of the current records opens with (edition and kind where the family has them).
  DispatchZiel (*m_pZiel)(ORMIKApp& app);
  const JumpListEntry* m_pJumpList;
};
