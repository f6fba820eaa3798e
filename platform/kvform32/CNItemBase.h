// One item of a form page: its kind, text, mark, state and, for lists and combos, its rows.
#pragma once
#include "mfc/CListBox.h"
#include "mfc/CString.h"

class CWnd;

// A year is a whole number that stands for a day (1 January of that year).
enum class ItemKind { Unknown, Text, Amount, Percent, Date, Integer, Year, Mark, Static, Button, List, Combo, Grid, Radio, Sheet };

const char* ItemKindName(ItemKind kind);

class CNItemBase {
 public:
  CNItemBase(UINT id, ItemKind kind, int layer = 0) : m_nID(id), m_kind(kind), m_nLayer(layer) {}
  virtual ~CNItemBase() = default;

  UINT GetID() const { return m_nID; }
  ItemKind GetKind() const { return m_kind; }
  // True when the item is of the kind; an item of an open layout takes the kind of its first typed use.
  bool IsOfKind(ItemKind kind);

  const CString& GetText() const { return m_text; }
  // The text the last load wrote; an item whose text is still that was not touched by the person.
  const CString& GetLoadedText() const { return m_loadedText; }
  void SetLoadedText(const CString& text) {
    m_text = text;
    m_loadedText = text;
    ++m_nWrites;
  }
  bool IsUntouched() const { return m_text == m_loadedText; }
  // The field took the item's text: from now on that text is the one the field holds.
  void MarkSaved() { m_loadedText = m_text; }
  void SetText(const CString& text) {
    m_text = text;
    ++m_nWrites;
  }
  // How often the item's text was written (each write repaints it), by the person or the module.
  int GetWriteCount() const { return m_nWrites; }
  bool GetMark() const { return m_bMark; }
  void SetMark(bool mark) { m_bMark = mark; }
  bool IsEnabled() const { return m_bEnabled; }
  void Enable(bool enable) { m_bEnabled = enable; }
  bool IsVisible() const { return m_bVisible; }
  void Show(bool visible) { m_bVisible = visible; }
  int GetFontWeight() const { return m_nFontWeight; }
  void SetFontWeight(int weight) { m_nFontWeight = weight; }
  // The layer of the layout the item belongs to (0: always shown).
  int GetLayer() const { return m_nLayer; }
  AfxListData& GetListData() { return m_list; }
  // Marks bound to one field with different values form a group: ticking one unticks the others.
  const void* GetGroup() const { return m_pGroup; }
  void SetGroup(const void* field) { m_pGroup = field; }
  // The window the form's owner made for the item (a tab sheet, a grid), null for plain items.
  void LinkWnd(CWnd* wnd) { m_pWnd = wnd; }
  CWnd* GetLinkedWnd() const { return m_pWnd; }
  // The input mask of a masked text item ("999/999/99999"), empty for a plain item.
  const CString& GetMaske() const { return m_maske; }
  void SetMaske(const CString& maske) { m_maske = maske; }

 private:
  UINT m_nID;
  ItemKind m_kind;
  int m_nLayer;
  CString m_text;
  CString m_loadedText;
  bool m_bMark = false;
  bool m_bEnabled = true;
  bool m_bVisible = true;
  int m_nFontWeight = 400;
  AfxListData m_list;
  const void* m_pGroup = nullptr;
  CWnd* m_pWnd = nullptr;
  CString m_maske;
  int m_nWrites = 0;
};

// The form engine's static text items.
struct CNStatic {
  static bool Is(CNItemBase* item) { return item && item->IsOfKind(ItemKind::Static); }
};
