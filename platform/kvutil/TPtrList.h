// The host's list of pointers it does not own, in insertion order.
#pragma once
#include <cstddef>
#include <vector>

template <class T>
class TPtrList {
 public:
  void Add(T* p) { m_list.push_back(p); }
  int GetCount() const { return static_cast<int>(m_list.size()); }
  bool IsEmpty() const { return m_list.empty(); }
  // The element at `index`, null outside the list.
  T* GetAt(int index) const {
    return (index >= 0 && index < GetCount()) ? m_list[static_cast<size_t>(index)] : nullptr;
  }
  // Removes the element at `index`; false outside the list.
  bool RemoveAt(int index) {
    if (index < 0 || index >= GetCount()) return false;
    m_list.erase(m_list.begin() + index);
    return true;
  }
  void RemoveAll() { m_list.clear(); }
  typename std::vector<T*>::const_iterator begin() const { return m_list.begin(); }
  typename std::vector<T*>::const_iterator end() const { return m_list.end(); }

 private:
  std::vector<T*> m_list;
};
