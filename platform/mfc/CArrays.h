// The host's simple arrays of double words, words and pointers.
#pragma once
#include <vector>
#include "mfc/CObject.h"

// Wraps std::vector in arrays with int indexes that tolerate a wrong index in most calls. Reads
// through GetAt outside the array give T{}, and SetAt, RemoveAt and InsertAt then do nothing.
// SetAtGrow lengthens the array instead, filling the gap with T{}.
template <typename T>
class CSimpleArray_ : public CObject {
 public:
  int GetSize() const { return static_cast<int>(m_data.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_data.empty(); }
  void SetSize(int n) { m_data.resize(n > 0 ? static_cast<size_t>(n) : 0); }
  T GetAt(int i) const { return (i >= 0 && i < GetSize()) ? m_data[static_cast<size_t>(i)] : T{}; }
  void SetAt(int i, T v) { if (i >= 0 && i < GetSize()) m_data[static_cast<size_t>(i)] = v; }
  void SetAtGrow(int i, T v) {
    if (i < 0) return;
    if (i >= GetSize()) SetSize(i + 1);
    m_data[static_cast<size_t>(i)] = v;
  }
  int Add(T v) { m_data.push_back(v); return GetSize() - 1; }
  void RemoveAt(int i, int n = 1) {
    if (i < 0 || n <= 0 || i >= GetSize()) return;
    // The end is capped at the size: with 5 elements, RemoveAt(3, 4) erases up to min(5, 7) = 5,
    // so two go.
    m_data.erase(m_data.begin() + i, m_data.begin() + std::min(GetSize(), i + n));
  }
  // An index equal to the size is allowed and appends.
  void InsertAt(int i, T v) { if (i >= 0 && i <= GetSize()) m_data.insert(m_data.begin() + i, v); }
  void RemoveAll() { m_data.clear(); }
  // Unlike the const form, this throws std::out_of_range, also for a negative index, which turns
  // into a huge size_t.
  T& operator[](int i) { return m_data.at(static_cast<size_t>(i)); }
  T operator[](int i) const { return GetAt(i); }

 private:
  std::vector<T> m_data;
};

class CDWordArray : public CSimpleArray_<DWORD> {};
class CWordArray : public CSimpleArray_<WORD> {};
class CPtrArray : public CSimpleArray_<void*> {};
class CUIntArray : public CSimpleArray_<UINT> {};
