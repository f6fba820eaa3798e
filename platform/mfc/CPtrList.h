// The host's list of pointers, walked by positions; a position stays valid while other elements go.
#pragma once
#include <list>
#include "mfc/CObject.h"

typedef void* POSITION;

// A position is the address of a Node, and the Node remembers its own place in the list, so
// removal needs no search. The list owns its nodes but not the pointers stored in them.
class CPtrList : public CObject {
 public:
  explicit CPtrList(int blockSize = 10) : m_nBlockSize(blockSize) {}
  ~CPtrList() override { RemoveAll(); }
  // A copy would hold the same nodes and delete them a second time.
  CPtrList(const CPtrList&) = delete;
  CPtrList& operator=(const CPtrList&) = delete;

  int GetCount() const { return static_cast<int>(m_nodes.size()); }
  bool IsEmpty() const { return m_nodes.empty(); }
  POSITION AddTail(void* p) {
    // The iterator is unknown until the node is in the list, so end() fills the field for one
    // step.
    m_nodes.push_back(new Node{p, m_nodes.end()});
    auto it = std::prev(m_nodes.end());
    (*it)->self = it;
    return *it;
  }
  POSITION GetHeadPosition() const { return m_nodes.empty() ? nullptr : m_nodes.front(); }
  // The position of the element with that index, null outside the list.
  POSITION FindIndex(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    auto it = m_nodes.begin();
    std::advance(it, index);
    return *it;
  }
  void* GetAt(POSITION pos) const { return pos ? static_cast<Node*>(pos)->data : nullptr; }
  void* GetNext(POSITION& pos) const {
    if (!pos) return nullptr;
    Node* n = static_cast<Node*>(pos);
    auto next = std::next(n->self);
    // The position moves on before the data is returned, so the caller may remove the returned
    // element by its old position and continue the walk.
    pos = next == m_nodes.end() ? nullptr : *next;
    return n->data;
  }
  void RemoveAt(POSITION pos) {
    if (!pos) return;
    Node* n = static_cast<Node*>(pos);
    // The erase reads n->self, so it must come before the delete.
    m_nodes.erase(n->self);
    delete n;
  }
  void RemoveAll() {
    for (Node* n : m_nodes) delete n;
    m_nodes.clear();
  }
  int GetBlockSize() const { return m_nBlockSize; }

 private:
  struct Node {
    void* data;
    std::list<Node*>::iterator self;
  };
  int m_nBlockSize;
  std::list<Node*> m_nodes;
};
