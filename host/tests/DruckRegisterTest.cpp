// The module's printable forms as the host's form handler receives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvmodule/HostLog.h"
#include "mfc/CRuntimeClass.h"
#include "testkit/ModulFixture.h"

namespace {

// Builds "document view" pairs from the class names of the handler's entries, in the order they
// were added. Entries before index ab are left out, so a caller that noted the count earlier gets
// just what came later; an ab at or past the end gives an empty list.
std::vector<std::string> Paare(const CTFormularHandler& handler, size_t ab = 0) {
  std::vector<std::string> out;
  std::vector<const FormularPrintInfo*> e = handler.Entries();
  for (size_t i = ab; i < e.size(); ++i)
    out.push_back(std::string(e[i]->m_pDokument->m_lpszClassName) + " " + e[i]->m_pView->m_lpszClassName);
  return out;
}

using DruckRegisterTest = ModulFixture;

}  // namespace

TEST_F(DruckRegisterTest, TheBuiltModuleRegistersTheFormsInTheirPlaces) {
  const CTFormularHandler& handler = GetModul().GetFormularHandler();
  // The whole list is compared, so a missing, doubled or extra pair fails the test just as a
  // changed order does. The 16 pairs stand at positions 0 to 15 of the handler.
  EXPECT_EQ(Paare(handler), (std::vector<std::string>{
                                "ORMIKSt12Document ORMIKSt12FormView",
                                "ORMIKSt13Document ORMIKSt13FormView",
                                "ORMIKSt18Document ORMIKSt18FormView",
                                "ORMIKBBW1Document ORMIKBBW1FormView",
                                "ORMIKBBW12016Document ORMIKBBW12016FormView",
                                "ORMIKBBW2Document ORMIKBBW2FormView",
                                "ORMIKBBW22016Document ORMIKBBW22016FormView",
                                "ORMIKBBW2aDocument ORMIKBBW2aFormView",
                                "ORMIKBBW2a2016Document ORMIKBBW2a2016FormView",
                                "ORMIKBBW2b2009Document ORMIKBBW2b2009FormView",
                                "ORMIKBBW2b2016Document ORMIKBBW2b2016FormView",
                                "ORMIKBBW2c2016Document ORMIKBBW2c2016FormView",
                                "ORMIKBBW2d2016Document ORMIKBBW2d2016FormView",
                                "ORMIKBBW202009Document ORMIKBBW202009FormView",
                                "ORMIKBBW20Document ORMIKBBW20FormView",
                                "ORMIKBBW20bDocument ORMIKBBW20bFormView",
                            }));
  // The pair list above says nothing of the remaining members, so an entry registered with another
  // frame, kind or parameter would show up here alone.
  for (const FormularPrintInfo* e : handler.Entries()) {
    EXPECT_STREQ(e->m_pFrame->m_lpszClassName, "CTMDIChildWnd");
    EXPECT_EQ(e->m_nArt, 1);
    EXPECT_EQ(e->m_nWert1, 0);
    EXPECT_EQ(e->m_nWert2, 0);
    EXPECT_EQ(e->m_nWert3, 0);
    EXPECT_EQ(e->m_pParams, nullptr);
  }
}

TEST_F(DruckRegisterTest, EachPrintSetRegistersItsFamilyAgainWhenCalledAgain) {
  FallModul& m = GetModul();
  // A row holds a pointer to an ORMIKApp member function and the pairs that one call of it must
  // add, in this order.
  struct Fall {
    void (ORMIKApp::*set)();
    std::vector<std::string> paare;
  } faelle[] = {
      {&ORMIKApp::DruckSetORMIKSt12, {"ORMIKSt12Document ORMIKSt12FormView"}},
      {&ORMIKApp::DruckSetORMIKSt13, {"ORMIKSt13Document ORMIKSt13FormView"}},
      {&ORMIKApp::DruckSetORMIKSt18, {"ORMIKSt18Document ORMIKSt18FormView"}},
      {&ORMIKApp::DruckSetORMIKBBW1,
       {"ORMIKBBW1Document ORMIKBBW1FormView", "ORMIKBBW12016Document ORMIKBBW12016FormView"}},
      {&ORMIKApp::DruckSetORMIKBBW2,
       {"ORMIKBBW2Document ORMIKBBW2FormView", "ORMIKBBW22016Document ORMIKBBW22016FormView"}},
      {&ORMIKApp::DruckSetORMIKBBW2a,
       {"ORMIKBBW2aDocument ORMIKBBW2aFormView", "ORMIKBBW2a2016Document ORMIKBBW2a2016FormView"}},
      {&ORMIKApp::DruckSetORMIKBBW2b,
       {"ORMIKBBW2b2009Document ORMIKBBW2b2009FormView", "ORMIKBBW2b2016Document ORMIKBBW2b2016FormView"}},
      {&ORMIKApp::DruckSetORMIKBBW2c2016, {"ORMIKBBW2c2016Document ORMIKBBW2c2016FormView"}},
      {&ORMIKApp::DruckSetORMIKBBW2d2016, {"ORMIKBBW2d2016Document ORMIKBBW2d2016FormView"}},
      {&ORMIKApp::DruckSetORMIKBBW202009, {"ORMIKBBW202009Document ORMIKBBW202009FormView"}},
      {&ORMIKApp::DruckSetORMIKBBW20, {"ORMIKBBW20Document ORMIKBBW20FormView"}},
      {&ORMIKApp::DruckSetORMIKBBW20b, {"ORMIKBBW20bDocument ORMIKBBW20bFormView"}},
  };
  for (const Fall& f : faelle) {
    // The handler keeps the forms registered when the module was built, and a further call appends
    // instead of replacing. The size noted here is the index at which this call's entries begin:
    // from 16 entries, St12 adds index 16, St13 17 and St18 18, and BBW1 takes 19 and 20.
    size_t vorher = m.GetFormularHandler().Entries().size();
    // Cleared in each round, so that the count of log lines below belongs to this one call.
    HostLog::Clear();
    (m.*f.set)();
    EXPECT_EQ(Paare(m.GetFormularHandler(), vorher), f.paare);
    EXPECT_EQ(HostLog::With("FormularHandler::Add").size(), f.paare.size()) << "each Add is in the host log";
  }
}

TEST(CTFormularHandlerTest, ANullEntryIsLoggedAndKeptOut) {
  CTFormularHandler handler;
  // The log is reached through static calls and outlives a single test, so earlier lines are
  // dropped before the exact comparison below, which allows just the one line for null.
  HostLog::Clear();
  handler.Add(nullptr);
  EXPECT_TRUE(handler.Entries().empty());
  EXPECT_EQ(HostLog::With("FormularHandler::Add"), std::vector<std::string>{"FormularHandler::Add null"});
}
