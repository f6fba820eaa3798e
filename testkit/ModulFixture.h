// A test at the desk: the module loaded as the host loads it, over a case of its own.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/Fall.h"
#include "host/Desk.h"
#include "host/FallModul.h"
#include "testkit/Hands.h"
#include "testkit/ScriptedUser.h"

class ModulFixture : public ::testing::Test {
 protected:
  // A fresh case: the sample case when `muster` is true, otherwise an empty one.
  explicit ModulFixture(bool muster = true) : m_bMuster(muster) {}
  void SetUp() override;
  void TearDown() override;

  Fall& GetFall() { return *m_fall; }
  FallModul& GetModul() { return *m_modul; }
  ScriptedUser& User() { return m_user; }
  Desk& GetDesk() { return *m_desk; }

  // Every get was given back and every pin released since the test began.
  void ExpectBalanced() const;
  // A column of the record as the case database holds it (Null when the record was never stored).
  PtValue Gespeichert(const FormularDimensionMapBase& rec, const std::string& column);
  // How many members the set field has as the case database holds it.
  size_t GespeicherteMitglieder(const FormularDimensionMapBase& rec, const std::string& set);

 private:
  bool m_bMuster;
  std::unique_ptr<Fall> m_fall;
  std::unique_ptr<FallModul> m_modul;
  ScriptedUser m_user;
  std::unique_ptr<Desk> m_desk;
};
