// A node of the report engine's doubly linked lists: the children of a layout object in layout order.
#pragma once

class DLink {
 public:
  DLink() = default;
  DLink(const DLink&) = delete;
  DLink& operator=(const DLink&) = delete;
  virtual ~DLink() { Unlink(); }

  DLink* GetNext() const { return m_pNext; }
  DLink* GetPrev() const { return m_pPrev; }

 protected:
  // Links this node in behind `prev` (the last node of its list).
  void LinkAfter(DLink* prev) {
    Unlink();
    m_pPrev = prev;
    if (prev) {
      m_pNext = prev->m_pNext;
      prev->m_pNext = this;
      if (m_pNext) m_pNext->m_pPrev = this;
    }
  }
  void Unlink() {
    if (m_pPrev) m_pPrev->m_pNext = m_pNext;
    if (m_pNext) m_pNext->m_pPrev = m_pPrev;
    m_pPrev = m_pNext = nullptr;
  }

 private:
  DLink* m_pNext = nullptr;
  DLink* m_pPrev = nullptr;
};
