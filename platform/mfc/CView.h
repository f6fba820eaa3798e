// A view of a document inside a frame.
#pragma once
#include "mfc/CWnd.h"

class CDocument;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  CView();
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  CFrameWnd* GetParentFrame() const override { return m_pFrame; }
  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* pHint);
  // The command goes to the view first, then to its document.
  bool OnCmdMsg(UINT nID, int nCode) override;
  bool HasCommand(UINT nID) const override;

  CDocument* m_pDocument = nullptr;
  CFrameWnd* m_pFrame = nullptr;
};

// A view that scrolls its content vertically.
class CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)
};
