// The business annexes of the law until 2008 at their menu rows: until 31.12.2008 the row opens its selection and
// the chosen form, from 01.01.2009 the person is told which form holds instead and nothing opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ORMIKApp.h"
#include "testkit/Hands.h"
#include "testkit/ModulFixture.h"

namespace {

struct Zeile {
  unsigned long menue;
  const char* auswahl;
  const char* name;
  // Continues the sentence after "Ab dem 01.01.2009 ", so it starts with the verb in lower case
  // and brings its own full stop.
  const char* stattdessen;
};

// The texts are part of the expected message, so a change of wording in the module has to be made
// here too.
const Zeile kZeilen[] = {
    {30221, "Auswahl Anlage Betriebsvermögen", "Die Anlage Betriebsvermögen",
     "wird das Betriebsvermögen mit dem gemeinen Wert (§ 109 BewG) im Formular Betriebsvermögen ab 2009 erklärt "
     "(Vordruck 50.1, eine Beteiligung an einer Personengesellschaft Vordruck 50.2)."},
    {30231, "Auswahl Anlage AUF", "Die Anlage Aufteilung",
     "wird der Anteil an einer Personengesellschaft im Formular Betriebsvermögen ab 2009 erklärt (Vordruck 50.2)."},
    {30241, "Auswahl Anlage Anteilsbewertung", "Die Anlage Anteilsbewertung",
     "werden Anteile an Kapitalgesellschaften mit dem gemeinen Wert (§ 11 Abs. 2 BewG) im Formular "
     "Betriebsvermögen ab 2009 erklärt (Vordruck 50.3)."},
};

class AnlageBis2008Test : public ModulFixture {
 protected:
  // The sample must offer at least one row in each of the three selections, because the test picks
  // row 0.
  AnlageBis2008Test() : ModulFixture(Muster::Fall2008) {}
};

}  // namespace

TEST_F(AnlageBis2008Test, TheMenuOpensTheAnnexUntil2008AndFromThenNamesTheFormThatHolds) {
  // The two middle dates are the last day of the old law and the first of the new one. With three
  // menu rows this makes twelve passes.
  struct Fall {
    PtDate stichtag;
    bool offen;
  } faelle[] = {{PtDate(2008, 3, 15), true}, {PtDate(2008, 12, 31), true}, {PtDate(2009, 1, 1), false},
                {PtDate(2010, 3, 15), false}};
  for (const Zeile& z : kZeilen)
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::to_string(z.menue) + " on " + f.stichtag.ToString());
      GetFall().m_Stamm.m_Stichtag = f.stichtag;
      // The expectation is set before the menu call, because the dialog or message appears during
      // that call.
      if (f.offen)
        User().ExpectDialog(z.auswahl, [](CDialog& d) { SelectRow(d, 20010, 0, true); });
      else
        User().ExpectMessageBox(std::string(z.name) + " gilt für das Recht bis 2008, nicht für den Stichtag " +
                                    f.stichtag.ToString() + ". Ab dem 01.01.2009 " + z.stattdessen,
                                IDOK);
      GetModul().HandleMainMenu(nullptr, nullptr, z.menue);
      User().VerifyDone();
      EXPECT_EQ(GetDesk().OpenDocuments().size(), f.offen ? 1u : 0u);
      // Clears the desk for the next pass; a form left open would make its count 2 instead of 1.
      GetDesk().DiscardAll();
    }
}
