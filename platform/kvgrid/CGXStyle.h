// The style of a grid cell: its value text, control, horizontal alignment and user attributes.
#pragma once
#include <map>
#include "mfc/CString.h"
#include "win/WinTypes.h"

// The grid kit's cell controls, as the module passes them.
inline constexpr UINT GX_IDS_CTRL_EDIT = 52512;
inline constexpr UINT GX_IDS_CTRL_STATIC = 52513;
inline constexpr UINT GX_IDS_CTRL_CURRENCY = 52545;
// A choice list whose value is the index of the chosen entry (the entries are the style's choice list).
inline constexpr UINT GX_IDS_CTRL_CBS_DROPDOWNLIST = 52532;
// An edit field with a mask (user attribute 51023, e.g. "####").
inline constexpr UINT GX_IDS_CTRL_MASKEDIT = 52535;

class CGXStyle {
 public:
  CGXStyle& SetValue(const CString& v) {
    m_value = v;
    m_bValue = true;
    return *this;
  }
  const CString& GetValue() const { return m_value; }
  bool GetIncludeValue() const { return m_bValue; }
  CGXStyle& SetControl(UINT id) {
    m_nControl = id;
    return *this;
  }
  UINT GetControl() const { return m_nControl; }
  // 0 left, 1 centred, 2 right.
  CGXStyle& SetHorizontalAlignment(int a) {
    m_nAlign = a;
    return *this;
  }
  int GetHorizontalAlignment() const { return m_nAlign; }
  CGXStyle& SetUserAttribute(UINT id, const CString& v) {
    m_user[id] = v;
    return *this;
  }
  // The entries of a choice-list cell, each ended by "\n".
  CGXStyle& SetChoiceList(const CString& list) {
    m_choices = list;
    return *this;
  }
  const CString& GetChoiceList() const { return m_choices; }
  // Empty when the attribute is not set.
  CString GetUserAttribute(UINT id) const {
    auto it = m_user.find(id);
    return it == m_user.end() ? CString() : it->second;
  }

 private:
  CString m_value;
  bool m_bValue = false;
  UINT m_nControl = 0;
  int m_nAlign = 0;
  std::map<UINT, CString> m_user;
  CString m_choices;
};
