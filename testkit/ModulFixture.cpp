/*
 * Builds a fresh case, module and desk for a test and takes them down again. Teardown also checks
 * that the scripted user has no step left and that gets and pins balance, using counters shared
 * through static calls. The two readers at the end look at the stored row, not at the record
 * object.
 */
#include "testkit/ModulFixture.h"

#include "host/ModulLader.h"
#include "host/MusterFall.h"
#include "kvmodule/HostLog.h"
#include "kvfieldmap/MapSet.h"
#include "kvform32/CNLayouts.h"
#include "kvprint/RepLayouts.h"
#include "mfc/UserAgent.h"
#include "kvtax/TaskDebug.h"
#include "plivon/PlivonIntegration.h"
#include "ptdb/PtDate.h"

void ModulFixture::SetUp() {
  ModulLader lader;
  // A failed load leaves SetUp here; gtest then skips the test body but still runs TearDown, with
  // the pointers null.
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  m_fall = std::make_unique<Fall>();
  if (m_Muster == Muster::Fall2010 || m_Muster == Muster::BeideRechte) MusterFall::Fuellen(*m_fall);
  if (m_Muster == Muster::BeideRechte) MusterFall::Bis2008Dazu(*m_fall);
  if (m_Muster == Muster::Fall2008) MusterFall::Fuellen2008(*m_fall);
  m_modul = std::make_unique<FallModul>(*m_fall);
  m_desk = std::make_unique<Desk>(&m_user);
  AfxClearShownMessageBoxes();
  HostLog::Clear();
  // Zeroed last, so gets and pins from filling the case and building module and desk don't count
  // against the test.
  MapSet::ResetCounters();
  FormularDimensionMapBase::ResetCounters();
}

void ModulFixture::TearDown() {
  // The desk holds a pointer to m_user and goes before the balance is read, so whatever it gives
  // back on destruction still counts.
  m_desk.reset();
  m_user.VerifyDone();
  ExpectBalanced();
  CNLayouts::ForgetAll();
  RepLayouts::ForgetAll();
  PtDate::ResetToday();
  SetTaskDebugLevel(0);
  ClearTaskDebugLines();
  KVUTIL::SetEmbedded(false);
  m_modul.reset();
  m_fall.reset();
}

void ModulFixture::ExpectBalanced() const {
  EXPECT_EQ(MapSet::AllOutstandingGets(), 0) << "a baseGet was not given back";
  EXPECT_EQ(MapSet::UngetsWithoutGet(), 0) << "a baseUnget without its get";
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 0) << "a Remember was not released";
  EXPECT_EQ(FormularDimensionMapBase::OverReleases(), 0) << "a Forget without its Remember";
}

PtValue ModulFixture::Gespeichert(const FormularDimensionMapBase& rec, const std::string& column) {
  const PtRow* row = GetFall().GetBase()->Get(rec.GetObjectId());
  // A missing row and an unknown column both end in Null.
  if (row)
    for (const PtColumn& c : row->columns)
      if (c.name == column) return c.value;
  return PtValue::Null();
}

size_t ModulFixture::GespeicherteMitglieder(const FormularDimensionMapBase& rec, const std::string& set) {
  const PtRow* row = GetFall().GetBase()->Get(rec.GetObjectId());
  if (row)
    for (const PtMembers& m : row->sets)
      if (m.field == set) return m.members.size();
  return 0;
}
