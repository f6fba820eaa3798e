// A document: its modified flag, title and views; closing destroys it with its views.
#pragma once
#include <vector>
#include "mfc/CCmdTarget.h"
#include "mfc/CString.h"

class CView;
#include "mfc/CPtrList.h"

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument();
  ~CDocument() override;

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified ? TRUE : FALSE; }
  virtual void SetTitle(LPCTSTR title) { m_strTitle = title ? title : ""; }
  const CString& GetTitle() const { return m_strTitle; }

  virtual BOOL OnNewDocument();
  // Destroys the views and frames of the document, then the document itself.
  virtual void OnCloseDocument();
  // Asks whether the document may close; TRUE lets it close.
  virtual BOOL SaveModified();

  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& pos) const;
  const std::vector<CView*>& GetViews() const { return m_views; }
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* pHint = nullptr);

 protected:
  BOOL m_bModified = FALSE;
  CString m_strTitle;

 private:
  std::vector<CView*> m_views;
};
