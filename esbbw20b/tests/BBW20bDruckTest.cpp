// The Einlageblätter printed from the print registry, as `ormik print-forms` prints them: one page set per sheet,
// each page set up on its sheet, and the open form's own sheet kept.
#include <gtest/gtest.h>

#include "esbbw20b/tests/BBW20bFixture.h"
#include "host/DruckTreiber.h"
#include "kvform32/CNPageInfo.h"
#include "kvtax/FormularPrintInfo.h"

namespace {

class BBW20bDruckTest : public BBW20bFixture {
 protected:
  // Finds the registry entry by the document's class name and prints through it, with no document
  // opened first.
  const DruckAuftrag& Drucke(DruckTreiber& treiber) {
    const FormularPrintInfo* eintrag = nullptr;
    for (const FormularPrintInfo* e : GetModul().GetFormularHandler().Entries())
      if (std::string(e->m_pDokument->m_lpszClassName) == "ORMIKBBW20bDocument") eintrag = e;
    EXPECT_NE(eintrag, nullptr);
    return treiber.DruckeFormular(*eintrag);
  }
  static bool Hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }
};

}  // namespace

TEST_F(BBW20bDruckTest, EverySheetPrintsItsTwoPagesWithItsOwnRows) {
  NeuesBlatt(Hof(), {"erstes"});
  NeuesBlatt(Hof(), {"zweites"});
  NeuesBlatt(*NeuerHof("Zweitdorf"), {"drittes"});
  DruckTreiber treiber;
  const DruckAuftrag& a = Drucke(treiber);
  ASSERT_TRUE(a.ok) << a.text;
  // Three sheets of two pages each make six. Index 2 is thus page 1 of the second sheet, and index
  // 4 is page 1 of the third, which belongs to the second farm.
  ASSERT_EQ(a.seiten.size(), 6u) << a.text;
  // Compares the heading alone, cut at the first line break. In "(1/2)" the first number is the
  // farm and the second its sheet, so the sheet of the second farm below reads "(2/1)".
  EXPECT_EQ(a.seiten[2].substr(0, a.seiten[2].find('\n')),
            "LaFo BBW20b Einlageblatt: Musterhausen, Hauptweg 3 Nr. 2 (1/2), Seite 1");
  EXPECT_TRUE(Hat(a.seiten[2], "[BBW20BN_1,1]")) << a.seiten[2];
  EXPECT_TRUE(Hat(a.seiten[2], "  22425  zweites\n")) << a.seiten[2];
  EXPECT_TRUE(Hat(a.seiten[3], "[BBW20BN_2,2]")) << a.seiten[3];
  EXPECT_TRUE(Hat(a.seiten[4], "Zweitdorf, Hauptweg 3 Nr. 1 (2/1), Seite 1")) << a.seiten[4];
  EXPECT_TRUE(Hat(a.seiten[4], "  22425  drittes\n")) << a.seiten[4];
  EXPECT_TRUE(Hat(a.seiten[4], "  19762  1\n")) << a.seiten[4];
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());
}

TEST_F(BBW20bDruckTest, ThePageOfAnotherSheetLeavesTheOpenFormOnItsOwnAndALineWithoutNumbersSetsUpNothing) {
  ORMIKBBW20b* erstes = NeuesBlatt(Hof());
  NeuesBlatt(Hof());
  ORMIKBBW20bFormView* view = Open(&Hof(), 1, PtDate(2006, 5, 1));
  ASSERT_NE(view, nullptr);
  CNPageInfo zeilen;
  Doc().GetDocPageInfo(zeilen);
  ASSERT_EQ(zeilen.GetCount(), 2);
  // Three passes show that switching to the other sheet and back leaves nothing behind. The log is
  // emptied in each pass, so exactly one ChangePage has to come from that pass.
  for (int mal = 0; mal < 3; ++mal) {
    HostLog::Clear();
    Doc().m_strDruckZeile = zeilen.GetAt(1);
    Doc().m_nDruckSeite = 1;
    EXPECT_TRUE(Doc().PrtSetupPage(0));
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage BBW20B_2,2 0"});
    EXPECT_EQ(Doc().m_EinlageblattNr, 1);
    EXPECT_EQ(view->m_objEinlageblatt, erstes) << "the form shows its own sheet again";
  }
  // One line has no brackets, one has a bracket that is not closed, and one names farm 7, which
  // the case does not have. Each is refused before a page change.
  for (const char* zeile : {"Musterhausen, Hauptweg 3 Nr. 2", "Musterhausen (1", "Musterhausen (7/1)"}) {
    HostLog::Clear();
    Doc().m_strDruckZeile = zeile;
    EXPECT_FALSE(Doc().PrtSetupPage(0)) << zeile;
    EXPECT_TRUE(HostLog::With("ChangePage").empty());
    EXPECT_EQ(view->m_objEinlageblatt, erstes);
  }
  GetDesk().CloseAll();
}
