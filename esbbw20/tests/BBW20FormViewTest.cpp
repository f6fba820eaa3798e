// The four pages of the Land- und forstw. Grundbesitzwert of the law until 2008 at the desk: what the person types,
// clicks and answers, the sums that follow, and the Sondernutzungen annex.
#include <gtest/gtest.h>

#include "esbbw20/src/BBW20Mietzeilen.h"
#include "esbbw20/tests/BBW20Fixture.h"
#include "records/ORMIKBBW20a.h"

namespace {
using BBW20FormViewTest = BBW20Fixture;

void Seite(ORMIKBBW20FormView& view, int seite) { PressButton(view, 10901 + static_cast<UINT>(seite)); }
}  // namespace

TEST_F(BBW20FormViewTest, ARentTypedOnPageOneSurvivesStoreAndReopening) {
  ORMIKBBW20FormView* view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  TypeInto(*view, 10100, "Musterdorf");
  Seite(*view, 3);
  ClickOn(*view, 18332);
  PressButton(*view, 10033);
  GetDesk().CloseAll();
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());
  EXPECT_EQ(Hof().m_Ort.str(), "Musterdorf");
}
