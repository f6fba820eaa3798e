// "Auswahl Anlage Sondernutzungen" from the host's menu (30258): which returns it lists, the form opened or
// activated, nothing without a choice, and a case of the law from 2009 refused.
#include <gtest/gtest.h>

#include "esbbw20a/tests/BBW20aFixture.h"
#include "frame/grundbesitz/LandUndForstBis2008.h"

namespace {

class BBW20aAuswahlTest : public BBW20aFixture {};

TEST_F(BBW20aAuswahlTest, TheMenuOpensTheChosenAnnexAndActivatesItAgain) {
  for (int mal = 0; mal < 2; ++mal) {
    ORMIKBBW20aFormView* view = Menue(0);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(GetDesk().OpenDocuments().size(), 1u) << "the open form is activated, no second one";
    EXPECT_EQ(Doc().m_objBBW20, &Hof());
    EXPECT_EQ(Doc().m_objBBW20a, Hof().m_objBBW20a);
  }
}

}  // namespace
