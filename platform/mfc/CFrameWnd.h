// A frame window: holds the active view and document and the frame's bars with their controls.
#pragma once
#include <map>
#include <memory>
#include "mfc/CWnd.h"

class CView;
class CDocument;

// A control that a bar holds (the host puts its selection combo into a toolbar).
class CBarControl {
 public:
  virtual ~CBarControl() = default;
};

class CControlBar : public CWnd {
 public:
  explicit CControlBar(UINT id) : m_nID(id) {}
  UINT GetID() const { return m_nID; }
  void AddControl(UINT id, std::unique_ptr<CBarControl> control) { m_controls[id] = std::move(control); }
  CBarControl* FindControl(UINT id) const {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second.get();
  }

 private:
  UINT m_nID;
  std::map<UINT, std::unique_ptr<CBarControl>> m_controls;
};

class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)
 public:
  CFrameWnd* GetParentFrame() const override { return const_cast<CFrameWnd*>(this); }
  CView* GetActiveView() const { return m_pActiveView; }
  void SetActiveView(CView* view) { m_pActiveView = view; }
  CDocument* GetActiveDocument() const { return m_pDocument; }
  void SetDocument(CDocument* doc) { m_pDocument = doc; }

  CControlBar* GetControlBar(UINT id) const {
    auto it = m_bars.find(id);
    return it == m_bars.end() ? nullptr : it->second.get();
  }
  CControlBar& AddControlBar(UINT id) {
    auto& bar = m_bars[id];
    if (!bar) bar = std::make_unique<CControlBar>(id);
    return *bar;
  }

 private:
  CView* m_pActiveView = nullptr;
  CDocument* m_pDocument = nullptr;
  std::map<UINT, std::unique_ptr<CControlBar>> m_bars;
};

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIChildWnd)
};
