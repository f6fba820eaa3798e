// The host's list of pointers, walked by positions.
#pragma once
#include <vector>
#include "mfc/CObject.h"

typedef void* POSITION;

class CPtrList : public CObject {
 public:
  explicit CPtrList(int blockSize = 10) : m_nBlockSize(blockSize) {}
  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  POSITION AddTail(void* p) {
    m_items.push_back(p);
    return Pos(m_items.size() - 1);
  }
  POSITION GetHeadPosition() const { return m_items.empty() ? nullptr : Pos(0); }
  // The position of the element with that index, null outside the list.
  POSITION FindIndex(int index) const {
    return (index >= 0 && index < GetCount()) ? Pos(static_cast<size_t>(index)) : nullptr;
  }
  void* GetAt(POSITION pos) const { return Valid(pos) ? m_items[Index(pos)] : nullptr; }
  void* GetNext(POSITION& pos) const {
    if (!Valid(pos)) {
      pos = nullptr;
      return nullptr;
    }
    size_t i = Index(pos);
    pos = i + 1 < m_items.size() ? Pos(i + 1) : nullptr;
    return m_items[i];
  }
  void RemoveAt(POSITION pos) {
    if (Valid(pos)) m_items.erase(m_items.begin() + static_cast<long>(Index(pos)));
  }
  void RemoveAll() { m_items.clear(); }
  int GetBlockSize() const { return m_nBlockSize; }

 private:
  static POSITION Pos(size_t i) { return reinterpret_cast<POSITION>(i + 1); }
  static size_t Index(POSITION p) { return reinterpret_cast<size_t>(p) - 1; }
  bool Valid(POSITION p) const { return p && Index(p) < m_items.size(); }

  int m_nBlockSize;
  std::vector<void*> m_items;
};
