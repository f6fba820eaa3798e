// A case at the desk as ormik holds it, for the benchmarks: the module loaded, the case, its provider and the desk
// with the non-interactive person.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/Desk.h"
#include "host/Fall.h"
#include "host/FallModul.h"
#include "host/ModulLader.h"
#include "host/MusterFall.h"

class Sitzung {
 public:
  // The sample case when `muster` is true, otherwise an empty one.
  explicit Sitzung(bool muster) {
    ModulLader lader;
    if (!lader.Laden()) {
      std::fprintf(stderr, "%s\n", lader.GetFehler().c_str());
      std::abort();
    }
    if (muster) MusterFall::Fuellen(m_fall);
    m_modul = std::make_unique<FallModul>(m_fall);
    m_desk = std::make_unique<Desk>();
  }
  ~Sitzung() {
    m_desk->DiscardAll();
    m_desk.reset();
    m_modul.reset();
  }
  Sitzung(const Sitzung&) = delete;
  Sitzung& operator=(const Sitzung&) = delete;

  Fall& GetFall() { return m_fall; }
  FallModul& GetModul() { return *m_modul; }
  Desk& GetDesk() { return *m_desk; }

 private:
  Fall m_fall;
  std::unique_ptr<FallModul> m_modul;
  std::unique_ptr<Desk> m_desk;
};
