/*
 * Decides whether an annex may still be opened for a case and words the refusal. Verweigert reads
 * the case data, passes the Stichtag to Sperre and takes an empty text as permission. Sperre
 * builds its sentence from the two fragments that TextZu picks.
 */
#include "frame/betrieb/AnlageBis2008.h"

#include "frame/ORMIKApp.h"
#include "frame/ORMIKStamm.h"
#include "mfc/UserAgent.h"
#include "records/Rechtsstand.h"

namespace {
struct Text {
  // Opens the sentence as its subject; stattdessen follows the words "Ab dem" and the date, so it
  // begins with the verb and has no full stop.
  const char* name;
  const char* stattdessen;
};

Text TextZu(AnlageBis2008::Anlage anlage) {
  switch (anlage) {
    case AnlageBis2008::Anlage::Aufteilung:
      return {"Die Anlage Aufteilung",
              "wird der Anteil an einer Personengesellschaft im Formular Betriebsvermögen ab 2009 erklärt (Vordruck "
              "50.2)"};
    case AnlageBis2008::Anlage::Anteilsbewertung:
      return {"Die Anlage Anteilsbewertung",
              "werden Anteile an Kapitalgesellschaften mit dem gemeinen Wert (§ 11 Abs. 2 BewG) im Formular "
              "Betriebsvermögen ab 2009 erklärt (Vordruck 50.3)"};
    case AnlageBis2008::Anlage::Betriebsvermoegen:
      // Falls to the return below the switch, so every path yields a text.
      break;
  }
  return {"Die Anlage Betriebsvermögen",
          "wird das Betriebsvermögen mit dem gemeinen Wert (§ 109 BewG) im Formular Betriebsvermögen ab 2009 erklärt "
          "(Vordruck 50.1, eine Beteiligung an einer Personengesellschaft Vordruck 50.2)"};
}
}  // namespace

std::string AnlageBis2008::Sperre(Anlage anlage, const PtDate& stichtag) {
  // The first day of the new law is already refused: 31.12.2008 gives an empty text, 01.01.2009 a
  // refusal.
  if (stichtag.IsEmpty() || stichtag < DatumAb2009) return "";
  Text t = TextZu(anlage);
  return std::string(t.name) + " gilt für das Recht bis 2008, nicht für den Stichtag " + stichtag.ToString() +
         ". Ab dem " + DatumAb2009.ToString() + " " + t.stattdessen + ".";
}

bool AnlageBis2008::Verweigert(ORMIKApp& app, Anlage anlage) {
  ORMIKStamm stamm;
  app.GetFallDaten(stamm);
  std::string sperre = Sperre(anlage, stamm.m_Stichtag);
  if (sperre.empty()) return false;
  AfxMessageBox(sperre.c_str(), MB_OK | MB_ICONINFORMATION);
  return true;
}
