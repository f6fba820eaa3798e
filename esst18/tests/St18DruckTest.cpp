// The Anlage Anteilsbewertung printed from the print registry, as `ormik print-forms` prints it.
#include <gtest/gtest.h>

#include "esst18/tests/St18Fixture.h"
#include "host/DruckTreiber.h"
#include "kvform32/CNLayouts.h"
#include "kvtax/FormularPrintInfo.h"

namespace {
using St18DruckTest = St18Fixture;

bool Hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }
}  // namespace

TEST_F(St18DruckTest, EveryRecordPrintsItsFourPagesWithTheKeyOfItsLaw) {
  AddSt18("Zweite AG");
  // Printed as `ormik print-forms` prints, on the host's open layouts: only what the form of the law shows.
  CNLayouts::ForgetAll();
  const FormularPrintInfo* eintrag = nullptr;
  for (const FormularPrintInfo* e : GetModul().GetFormularHandler().Entries())
    if (std::string(e->m_pDokument->m_lpszClassName) == "ORMIKSt18Document") eintrag = e;
  ASSERT_NE(eintrag, nullptr);
  DruckTreiber treiber;
  const DruckAuftrag& a = treiber.DruckeFormular(*eintrag);
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.seiten.size(), 8u) << a.text;
  EXPECT_EQ(a.seiten[0].substr(0, a.seiten[0].find('\n')), "Anteilsbewertung St18: Muster Holz GmbH, Seite 1");
  EXPECT_TRUE(Hat(a.seiten[0], "[erb18n_1,1]")) << a.seiten[0];
  EXPECT_TRUE(Hat(a.seiten[0], "  10093  Muster Holz GmbH\n")) << a.seiten[0];
  EXPECT_TRUE(Hat(a.seiten[0], "  20920  Weitere Angaben siehe gesonderte Aufstellung\n")) << a.seiten[0];
  EXPECT_FALSE(Hat(a.seiten[0], "  20970")) << "the form from 2007 has one acquirer row";
  EXPECT_TRUE(Hat(a.seiten[3], "[erb18n_4,4]")) << a.seiten[3];
  EXPECT_TRUE(Hat(a.seiten[3], "  22125  679,00\n")) << a.seiten[3];
  EXPECT_TRUE(Hat(a.seiten[4], "  10093  Zweite AG\n")) << a.seiten[4];
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());
}
