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
  // Which case a test begins with: none, the sample case of 15.03.2010, that of the law until 2008, or the first
  // with the annexes of the second beside (for what lists every family).
  enum class Muster { Keiner, Fall2010, Fall2008, BeideRechte };
  // A fresh case: the sample case when `muster` is true, otherwise an empty one.
  explicit ModulFixture(bool muster = true) : m_Muster(muster ? Muster::Fall2010 : Muster::Keiner) {}
  explicit ModulFixture(Muster muster) : m_Muster(muster) {}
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
  Muster m_Muster;
  std::unique_ptr<Fall> m_fall;
  std::unique_ptr<FallModul> m_modul;
  ScriptedUser m_user;
  std::unique_ptr<Desk> m_desk;
};
