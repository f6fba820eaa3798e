// List boxes and combo boxes: rows with item data and the selected row.
#pragma once
#include <vector>
#include "mfc/CString.h"

#define LB_ERR (-1)
#define CB_ERR (-1)

// The rows of a list item as the form engine keeps them.
struct AfxListData {
  std::vector<CString> rows;
  std::vector<DWORD_PTR> data;
  int cur = -1;
};

class CListBox {
 public:
  explicit CListBox(AfxListData* data = nullptr) : m_p(data) {}
  bool IsValid() const { return m_p != nullptr; }
  int GetCount() const { return m_p ? static_cast<int>(m_p->rows.size()) : 0; }
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(int index);
  void ResetContent();
  int GetCurSel() const { return m_p ? m_p->cur : LB_ERR; }
  int SetCurSel(int index);
  void GetText(int index, CString& out) const;
  CString GetText(int index) const;
  int SetItemData(int index, DWORD_PTR value);
  DWORD_PTR GetItemData(int index) const;
  int FindStringExact(int start, LPCTSTR text) const;

 protected:
  AfxListData* m_p;
};

class CComboBox : public CListBox {
 public:
  using CListBox::CListBox;
  void GetLBText(int index, CString& out) const { GetText(index, out); }
};
