// An element of a record set that a form shows before it exists: the element at the position when the set holds
// one, otherwise a new record that joins the set only once something was typed into it.
#pragma once
#include <string>

#include "kvfieldmap/MapSet.h"

template <class T>
class ElementAufAbruf {
 public:
  // A position outside the set (also a negative one) gives a new record on the database.
  ElementAufAbruf(MapSet& set, long pos, PtBase* base) : m_set(set), m_pos(pos) {
    FormularDimensionMapBase* e = nullptr;
    if (pos >= 0 && pos < set.GetNum() && set.baseGet(e, pos, MapSet::SeekFromStart) == 0) {
      // An element of another class than T is none: it goes back, and the form shows a new record.
      m_p = dynamic_cast<T*>(e);
      m_geholt = m_p != nullptr;
      if (m_geholt) return;
      set.baseUnget(e);
    }
    m_p = new T(base);
    m_leer = m_p->EncodeFields();
  }
  ~ElementAufAbruf() {
    if (m_geholt) {
      m_set.baseUnget(m_p);
    } else if (!m_aufgenommen) {
      // Not kept: its creator's pin goes with it.
      m_p->Forget();
      delete m_p;
    }
  }
  ElementAufAbruf(const ElementAufAbruf&) = delete;
  ElementAufAbruf& operator=(const ElementAufAbruf&) = delete;

  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  T& operator*() const { return *m_p; }
  bool IstNeu() const { return !m_geholt && !m_aufgenommen; }
  // The state a new record starts from, once its caller gave it what every new record of the form has.
  void Vorbereitet() {
    if (IstNeu()) m_leer = m_p->EncodeFields();
  }

  // After the form was saved into it: a new record that took an entry joins its set, behind an empty record for
  // every position before it, each one stored. True when the set grew; clearing an item never makes it grow.
  bool Aufnehmen() {
    if (!IstNeu() || m_pos < 0 || m_p->EncodeFields() == m_leer) return false;
    while (m_set.GetNum() < m_pos) {
      T* davor = new T(m_p->GetBase());
      davor->Store(1, 0);
      m_set.Append(davor);
      davor->Forget();
    }
    m_p->Store(1, 0);
    m_set.Append(m_p);
    m_p->Forget();
    m_aufgenommen = true;
    return true;
  }

 private:
  MapSet& m_set;
  long m_pos;
  T* m_p = nullptr;
  bool m_geholt = false;
  bool m_aufgenommen = false;
  std::string m_leer;
};
