// The menu a form view gives the host: items with an id, a text, their children and a flag the host reads per item.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "mfc/CString.h"
#include "win/WinTypes.h"

class TMenuItem {
 public:
  TMenuItem(UINT id, const char* text) : m_nID(id), m_Text(text) {}

  TMenuItem& Add(TMenuItem child) {
    m_Children.push_back(std::move(child));
    return m_Children.back();
  }
  void SetFlag(bool flag) { m_bFlag = flag; }

  UINT GetID() const { return m_nID; }
  const CString& GetText() const { return m_Text; }
  bool GetFlag() const { return m_bFlag; }
  const std::vector<TMenuItem>& GetChildren() const { return m_Children; }

 private:
  UINT m_nID;
  CString m_Text;
  std::vector<TMenuItem> m_Children;
  bool m_bFlag = false;
};

// The tree the host asks a view to fill; empty until a view makes a menu its root.
class TMenuTree {
 public:
  void SetRoot(TMenuItem root) { m_root = std::make_unique<TMenuItem>(std::move(root)); }
  const TMenuItem* GetRoot() const { return m_root.get(); }

 private:
  std::unique_ptr<TMenuItem> m_root;
};
