// The style of a grid cell: its value text, control, alignments, interior colour, font and user attributes. Each
// attribute is either set or left to the styles below it (the grid's standard, header and column styles).
#pragma once
#include <map>
#include <vector>
#include "mfc/CString.h"
#include "win/WinTypes.h"

// The grid kit's cell controls, as the module passes them.
inline constexpr UINT GX_IDS_CTRL_EDIT = 52512;
inline constexpr UINT GX_IDS_CTRL_STATIC = 52513;
inline constexpr UINT GX_IDS_CTRL_DATETIME = 52544;
inline constexpr UINT GX_IDS_CTRL_CURRENCY = 52545;
// A yes/no cell whose value is 0 or 1.
inline constexpr UINT GX_IDS_CTRL_CHECKBOX = 52523;
// A choice list whose value is the index of the chosen entry (the entries are the style's choice list).
inline constexpr UINT GX_IDS_CTRL_CBS_DROPDOWNLIST = 52532;
// An edit field with a mask (user attribute 51023, e.g. "####").
inline constexpr UINT GX_IDS_CTRL_MASKEDIT = 52535;

// What a cell's value is: a text or a number.
inline constexpr int GX_VT_STRING = 0;
inline constexpr int GX_VT_NUMERIC = 1;

// A cell's font: face, size in points and weight (700 bold).
struct CGXFont {
  CString m_Face;
  int m_Size = 0;
  int m_Weight = 0;
  CGXFont& SetFaceName(const CString& face) {
    m_Face = face;
    return *this;
  }
  CGXFont& SetSize(int points) {
    m_Size = points;
    return *this;
  }
  CGXFont& SetWeight(int weight) {
    m_Weight = weight;
    return *this;
  }
};

class CGXStyle {
 public:
  CGXStyle& SetValue(const CString& v) {
    m_value = v;
    m_bValue = true;
    return *this;
  }
  const CString& GetValue() const { return m_value; }
  bool GetIncludeValue() const { return m_bValue; }
  CGXStyle& SetValueType(int type) {
    m_nValueType = type;
    return *this;
  }
  int GetValueType() const { return m_nValueType; }
  CGXStyle& SetControl(UINT id) {
    m_nControl = id;
    m_bControl = true;
    return *this;
  }
  UINT GetControl() const { return m_nControl; }
  bool GetIncludeControl() const { return m_bControl; }
  // 0 left, 1 centred, 2 right.
  CGXStyle& SetHorizontalAlignment(int a) {
    m_nAlign = a;
    m_bAlign = true;
    return *this;
  }
  int GetHorizontalAlignment() const { return m_nAlign; }
  bool GetIncludeHorizontalAlignment() const { return m_bAlign; }
  CGXStyle& SetVerticalAlignment(int a) {
    m_nVAlign = a;
    m_bVAlign = true;
    return *this;
  }
  int GetVerticalAlignment() const { return m_nVAlign; }
  bool GetIncludeVerticalAlignment() const { return m_bVAlign; }
  CGXStyle& SetInterior(COLORREF colour) {
    m_interior = colour;
    m_bInterior = true;
    return *this;
  }
  COLORREF GetInterior() const { return m_interior; }
  bool GetIncludeInterior() const { return m_bInterior; }
  CGXStyle& SetFont(const CGXFont& font) {
    m_font = font;
    m_bFont = true;
    return *this;
  }
  const CGXFont& GetFont() const { return m_font; }
  bool GetIncludeFont() const { return m_bFont; }
  CGXStyle& SetUserAttribute(UINT id, const CString& v) {
    if (m_user.find(id) == m_user.end()) m_userOrder.push_back(id);
    m_user[id] = v;
    return *this;
  }
  // The entries of a choice-list cell, each ended by "\n".
  // A disabled or read-only cell takes no typing.
  CGXStyle& SetEnabled(bool enabled) {
    m_bEnabled = enabled;
    m_bIncludeEnabled = true;
    return *this;
  }
  bool GetEnabled() const { return !m_bIncludeEnabled || m_bEnabled; }
  bool GetIncludeEnabled() const { return m_bIncludeEnabled; }
  CGXStyle& SetReadOnly(bool readOnly) {
    m_bReadOnly = readOnly;
    m_bIncludeReadOnly = true;
    return *this;
  }
  bool GetReadOnly() const { return m_bIncludeReadOnly && m_bReadOnly; }
  bool GetIncludeReadOnly() const { return m_bIncludeReadOnly; }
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
  // The user attributes in the order they were first set.
  const std::vector<UINT>& GetUserAttributeOrder() const { return m_userOrder; }

  // Takes every attribute that `over` sets; the others stay.
  CGXStyle& ChangeStyle(const CGXStyle& over) {
    if (over.m_bValue) SetValue(over.m_value).SetValueType(over.m_nValueType);
    if (over.m_bControl) SetControl(over.m_nControl);
    if (over.m_bAlign) SetHorizontalAlignment(over.m_nAlign);
    if (over.m_bVAlign) SetVerticalAlignment(over.m_nVAlign);
    if (over.m_bInterior) SetInterior(over.m_interior);
    if (over.m_bFont) SetFont(over.m_font);
    for (UINT id : over.m_userOrder) SetUserAttribute(id, over.m_user.at(id));
    if (!over.m_choices.IsEmpty()) m_choices = over.m_choices;
    if (over.m_bIncludeEnabled) SetEnabled(over.m_bEnabled);
    if (over.m_bIncludeReadOnly) SetReadOnly(over.m_bReadOnly);
    return *this;
  }

 private:
  CString m_value;
  bool m_bValue = false;
  int m_nValueType = GX_VT_STRING;
  UINT m_nControl = 0;
  bool m_bControl = false;
  int m_nAlign = 0;
  bool m_bAlign = false;
  int m_nVAlign = 0;
  bool m_bVAlign = false;
  COLORREF m_interior = 0;
  bool m_bInterior = false;
  CGXFont m_font;
  bool m_bFont = false;
  std::map<UINT, CString> m_user;
  std::vector<UINT> m_userOrder;
  CString m_choices;
  bool m_bEnabled = true;
  bool m_bIncludeEnabled = false;
  bool m_bReadOnly = false;
  bool m_bIncludeReadOnly = false;
};
