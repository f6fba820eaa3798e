// The desk prints the module's forms as the host does: each registered pair in a print document of its own, page by
// page, as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "host/DruckTreiber.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKGebaeude.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

namespace {

using FormularDruckTest = ModulFixture;

// The registry's entry of that document class.
const FormularPrintInfo& Eintrag(FallModul& modul, const char* dokument) {
  for (const FormularPrintInfo* e : modul.GetFormularHandler().Entries())
    if (std::string(e->m_pDokument->m_lpszClassName) == dokument) return *e;
  ADD_FAILURE() << dokument << " is not registered";
  return *modul.GetFormularHandler().Entries().front();
}

// The first line of every printed page.
std::vector<std::string> Ueberschriften(const DruckAuftrag& a) {
  std::vector<std::string> out;
  for (const std::string& s : a.seiten) out.push_back(s.substr(0, s.find('\n')));
  return out;
}

bool Hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

}  // namespace

// Each page carries the key of the page the document set up and the entries of the property it names; the page
// that the form header belongs to shows it, as the print mode does.
TEST_F(FormularDruckTest, APropertysPagesPrintWithTheirKeyAndEntries) {
  DruckTreiber treiber;
  const DruckAuftrag& a = treiber.DruckeFormular(Eintrag(GetModul(), "ORMIKBBW2Document"));
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(Ueberschriften(a), (std::vector<std::string>{
                                   "Grundstück BBW2: Musterstadt, Gartenweg 5, Seite 1",
                                   "Grundstück BBW2: Musterstadt, Gartenweg 5, Seite 2",
                                   "Grundstück BBW2: Musterstadt, Gartenweg 5, Seite 3",
                                   "Grundstück BBW2: Musterstadt, Gartenweg 5, Seite 4",
                               }));
  for (const char* zeile : {"\n[GRUND12_1,1]\n", "\n  10097  12345\n", "\n  10098  Gartenweg\n", "\n  10099  5\n",
                            "\n  18180  640\n", "\n  18190  180,00\n"})
    EXPECT_TRUE(Hat(a.seiten[0], zeile)) << zeile << a.seiten[0];
  EXPECT_TRUE(Hat(a.seiten[1], "\n[GRUND12_2,2]\n")) << a.seiten[1];
  EXPECT_TRUE(Hat(a.seiten[1], "\n  22365  EG links\n  22371  85\n")) << "the rent rows of the building";
  EXPECT_FALSE(Hat(a.seiten[0], "10433")) << a.seiten[0];
  EXPECT_TRUE(Hat(a.seiten[2], "\n[GRUND12_3,3]\n  10433    Muster Max / Erbe Eva\n")) << a.seiten[2];
  EXPECT_TRUE(Hat(a.seiten[0], "  [x]\n") && Hat(a.seiten[0], "  [ ]\n")) << "marks print ticked or not";
  EXPECT_TRUE(GetDesk().OpenDocuments().empty()) << "the print document is no form at the desk";
}

// Each further building prints on its own sheets, named by its property and its number; while a page is set up
// the sheet shows that building, and afterwards the print document holds no record again.
TEST_F(FormularDruckTest, TheFurtherBuildingsOfAPropertyPrintAsOneEinlageblattEach) {
  ORMIKBBW2* haus = GetFall().m_setBBW2.At(0);
  for (const char* angabe : {"Scheune", "Garage"}) {
    auto* gebaeude = NeuerDatensatz<ORMIKGebaeude>(GetFall().GetBase());
    gebaeude->m_AngabeText = angabe;
    haus->m_setGebaeude.Append(gebaeude);
  }
  FallModul::StoreDeep(haus);
  DruckTreiber treiber;
  std::vector<ORMIKBBW2*> danach;
  treiber.SetNachSeite([&](CTSteuerDocument& doc) {
    auto& blatt = dynamic_cast<ORMIKBBW2aDocument&>(doc);
    danach.push_back(blatt.GetORMIKBBW2());
    EXPECT_EQ(blatt.m_nGebaeudeIndex, 0);
  });
  const DruckAuftrag& a = treiber.DruckeFormular(Eintrag(GetModul(), "ORMIKBBW2aDocument"));
  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_EQ(Ueberschriften(a), (std::vector<std::string>{
                                   "Grundstück BBW2a Einlageblatt: Musterstadt, Gartenweg 5 Nr. 1 (1/1), Seite 1",
                                   "Grundstück BBW2a Einlageblatt: Musterstadt, Gartenweg 5 Nr. 1 (1/1), Seite 2",
                                   "Grundstück BBW2a Einlageblatt: Musterstadt, Gartenweg 5 Nr. 2 (1/2), Seite 1",
                                   "Grundstück BBW2a Einlageblatt: Musterstadt, Gartenweg 5 Nr. 2 (1/2), Seite 2",
                               }));
  ASSERT_EQ(a.seiten.size(), 4u);
  EXPECT_TRUE(Hat(a.seiten[0], "\n[EINLAGEBLATT12_1,1]\n")) << a.seiten[0];
  EXPECT_TRUE(Hat(a.seiten[0], "\n  10150  Scheune\n")) << a.seiten[0];
  EXPECT_TRUE(Hat(a.seiten[2], "\n  10150  Garage\n")) << a.seiten[2];
  EXPECT_TRUE(Hat(a.seiten[3], "\n[EINLAGEBLATT12_2,2]\n  10433    Muster Max / Erbe Eva\n")) << a.seiten[3];
  EXPECT_EQ(danach, std::vector<ORMIKBBW2*>(4, nullptr));
}

// In a case of the 2016 version every form prints through its 2016 document; in any other case through the
// document of the earlier law alone.
TEST_F(FormularDruckTest, A2016CasePrintsOnlyThroughThe2016Documents) {
  struct Fall {
    PtDate stichtag;
    std::vector<int> edition;
    std::vector<std::string> schluessel;
    const char* nie;
  } faelle[] = {
      {PtDate(2017, 3, 15), {3, 11, 0, 0}, {"[FESTSTELLUNGSERKLAERUNG16_1,1]", "[GRUND16_1,1]", "[GRUND16_4,4]"}, "12_"},
      {PtDate(2010, 3, 15), {3, 7, 91, 0}, {"[FESTSTELLUNGSERKLAERUNG12_1,1]", "[GRUND12_1,1]", "[GRUND12_4,4]"}, "16_"},
  };
  for (const Fall& f : faelle) {
    GetFall().m_Stamm.m_Stichtag = f.stichtag;
    GetFall().m_Edition = f.edition;
    DruckTreiber treiber;
    const DruckAuftrag& a = treiber.DruckeFormulare(GetModul().GetFormularHandler());
    ASSERT_TRUE(a.ok) << a.text;
    for (const std::string& s : f.schluessel) EXPECT_TRUE(Hat(a.text, "\n" + s + "\n")) << s << a.text;
    EXPECT_FALSE(Hat(a.text, f.nie)) << a.text;
    std::vector<std::string> grundstueck;
    for (const std::string& u : Ueberschriften(a))
      if (u.rfind("Grundstück BBW2", 0) == 0) grundstueck.push_back(u);
    EXPECT_EQ(grundstueck.size(), 4u) << "the property's four pages, each once, through one of the two documents";
  }
}

// Printing never reaches into a form a person works in: what he typed stays in the form and out of the record, and
// the print shows the record as it is.
TEST_F(FormularDruckTest, PrintingLeavesAnOpenFormOfTheSamePropertyAsItIs) {
  GetModul().m_objAktBBW2 = GetFall().m_setBBW2.At(0);
  CDocument* offen = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView));
  ASSERT_NE(offen, nullptr);
  auto& view = dynamic_cast<ORMIKBBW2FormView&>(*Desk::FirstView(offen));
  TypeInto(view, 10099, "5a");
  DruckTreiber treiber;
  const DruckAuftrag& a = treiber.DruckeFormulare(GetModul().GetFormularHandler());
  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_TRUE(Hat(a.text, "\n[GRUND12_1,1]\n")) << a.text;
  EXPECT_TRUE(Hat(a.text, "\n  10099  5\n")) << a.text;
  EXPECT_EQ(view.GetXItemText(10099), "5a");
  EXPECT_EQ(view.GetPage(), 1);
  EXPECT_EQ(dynamic_cast<ORMIKBBW2Document*>(offen)->m_AktSeite, 1);
  EXPECT_EQ(GetFall().m_setBBW2.At(0)->m_Hausnummer, PtString("5"));
  EXPECT_EQ(GetDesk().OpenDocuments(), std::vector<CDocument*>{offen});
  GetDesk().DiscardAll();
}

// In a 2016 case a building of a property valued by the Sachwert prints on the Ausstattungsbogen of its type alone,
// numbered as the property's building; the form of 2009 prints none of them.
TEST_F(FormularDruckTest, EachBuildingOfA2016CasePrintsOnTheAusstattungsbogenOfItsType) {
  GetFall().m_Stamm.m_Stichtag = PtDate(2017, 3, 15);
  GetFall().m_Edition = {3, 11, 0, 0};
  ORMIKBBW2* haus = GetFall().m_setBBW2.At(0);
  haus->m_Bewertungsverfahren = Bewertungsverfahren::Sachwert;
  haus->m_setGebaeude.At(0)->m_Gebaeudeart = 1;  // a dwelling
  for (uint32_t art : {30u, 10u}) {             // one of the others, one that is no dwelling
    auto* gebaeude = NeuerDatensatz<ORMIKGebaeude>(GetFall().GetBase());
    gebaeude->m_Gebaeudeart = art;
    haus->m_setGebaeude.Append(gebaeude);
  }
  FallModul::StoreDeep(haus);
  DruckTreiber treiber;
  const DruckAuftrag& a = treiber.DruckeFormulare(GetModul().GetFormularHandler());
  ASSERT_TRUE(a.ok) << a.text;
  std::vector<std::string> boegen;
  for (const std::string& u : Ueberschriften(a))
    if (Hat(u, "Ausstattungsbogen")) boegen.push_back(u);
  EXPECT_EQ(boegen, (std::vector<std::string>{
                        "Grundstück BBW2b Ausstattungsbogen: Musterstadt, Gartenweg 5 Nr. 1 (1/1), Seite 1",
                        "Grundstück BBW2b Ausstattungsbogen: Musterstadt, Gartenweg 5 Nr. 1 (1/1), Seite 2",
                        "Grundstück BBW2c Ausstattungsbogen Nichtwohnen: Musterstadt, Gartenweg 5 Nr. 3 (1/3), Seite 1",
                        "Grundstück BBW2c Ausstattungsbogen Nichtwohnen: Musterstadt, Gartenweg 5 Nr. 3 (1/3), Seite 2",
                        "Grundstück BBW2c Ausstattungsbogen Nichtwohnen: Musterstadt, Gartenweg 5 Nr. 3 (1/3), Seite 3",
                        "Grundstück BBW2c Ausstattungsbogen Nichtwohnen: Musterstadt, Gartenweg 5 Nr. 3 (1/3), Seite 4",
                        "Grundstück BBW2d Ausstattungsbogen Sonstige: Musterstadt, Gartenweg 5 Nr. 2 (1/2), Seite 1",
                        "Grundstück BBW2d Ausstattungsbogen Sonstige: Musterstadt, Gartenweg 5 Nr. 2 (1/2), Seite 2",
                    }));
  // Each sheet shows its own building's position.
  EXPECT_TRUE(Hat(a.text, "(1/3), Seite 1\n[AUSSTATTUNG_2C_16_1,1]\n  10150  Musterstadt, Gartenweg 5\n  19762  2\n"))
      << a.text;
  EXPECT_TRUE(Hat(a.text, "(1/2), Seite 1\n[AUSSTATTUNG_2D_16_1,1]\n  10150  Musterstadt, Gartenweg 5\n  19762  1\n"))
      << a.text;
}

// Every print page starts blank: what the page showed of the line before never prints with the next property.
TEST_F(FormularDruckTest, APageShowsNothingOfThePropertyPrintedBeforeIt) {
  ORMIKBBW2* zweites = nullptr;
  ASSERT_EQ(GetModul().NewBBW2(zweites), 0);
  zweites->m_Ort = "Neustadt";
  ASSERT_EQ(zweites->Store(1, 0), 0);
  DruckTreiber treiber;
  const DruckAuftrag& a = treiber.DruckeFormular(Eintrag(GetModul(), "ORMIKBBW2Document"));
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.seiten.size(), 8u) << a.text;
  EXPECT_EQ(a.seiten[5].substr(0, a.seiten[5].find('\n')), "Grundstück BBW2: Neustadt, Seite 2");
  EXPECT_TRUE(Hat(a.seiten[1], "  EG links\n")) << a.seiten[1];
  for (size_t i = 4; i < 8; ++i) {
    for (const char* fremd : {"Gartenweg", "EG links", "12345", "Mietwohngrundstück"})
      EXPECT_FALSE(Hat(a.seiten[i], fremd)) << fremd << " on\n" << a.seiten[i];
  }
}
