/*
 * Prints, use by use, which Wirtschaftsgüter are leased in or out and at what share of the
 * Ertragswert. Obj_Inhalt hands the record's rows to the page state, which calls Nutzungszeile for
 * each row to be printed. That state outlives a page break, so a false from a row leads to another
 * call that resumes there, and the constructor has to reset it before a new printout.
 */
#include "reports/CTORMIKBBW20PachtReport.h"

#include "records/LandUndForstBis2008Listen.h"
#include "records/ORMIKNutzungenPacht.h"
#include "reports/LandUndForstBis2008Druck.h"

namespace {
// Where printing resumes on the next page; one printout of the class at a time, reset by its constructor.
Nutzungszeilen s_zeilen;

using namespace LandUndForstBis2008Druck;
}  // namespace

CTORMIKBBW20PachtReport::CTORMIKBBW20PachtReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info,
                                                 PrinterInfo* printer, ORMIKStamm* stamm, ORMIKBBW20* bbw20)
    : CTORMIKLandUndForstReport(parent, layout, info, printer, stamm,
                                "Land- und forstwirtschaftlicher Grundbesitzwert - Zu- und Verpachtung von "
                                "Wirtschaftsgütern\n",
                                bbw20),
      m_pBBW20(bbw20) {
  // A printout that was ended early must not make this one start in the middle.
  ZustandZuruecksetzen();
}

CTORMIKBBW20PachtReport::~CTORMIKBBW20PachtReport() {
  if (m_pBBW20) m_pBBW20->Forget();
}

void CTORMIKBBW20PachtReport::ZustandZuruecksetzen() { s_zeilen = {}; }

bool CTORMIKBBW20PachtReport::Obj_Inhalt(RepObj* body) {
  RepObj* haupt = RepObj::FindObj(body, "Hauptabschnitt");
  RepObj* abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  // True means finished: a layout without these sections has nothing to print, and false would ask
  // for a further page.
  if (!haupt || !abschnitt) return true;
  RepObj* zeile = abschnitt->FindObj("Listzeile");
  return s_zeilen.DruckeZeilen(m_pBBW20->m_setNutzungenPacht, haupt, [&](const ORMIKNutzungenPacht& z) {
    return Nutzungszeile(s_zeilen, haupt, abschnitt, zeile, z);
  });
}

bool CTORMIKBBW20PachtReport::Nutzungszeile(Nutzungszeilen& zeilen, RepObj* haupt, RepObj* abschnitt, RepObj* zeile,
                                            const ORMIKNutzungenPacht& z) const {
  const Nutzung* nutzung = NutzungMitCode(z.m_Nutzungsart);
  const bool zupacht = Vorhanden(z, z.m_FlaecheZupacht);
  const bool verpachtet = Vorhanden(z, z.m_FlaecheVerpachtet);
  // A row with an unknown use code or without leased areas counts as printed, so the run passes on
  // to the next one.
  if (!nutzung || (!zupacht && !verpachtet)) return true;
  zeilen.Ueberschrift(haupt, *nutzung, zeilen.Weinbaugebiet(*m_pBBW20));

  auto drucke = [zeile](const CString& spalte1, const CString& spalte3) {
    return DruckeZeile(zeile, {{"Spalte 1", spalte1}, {"Spalte 3", spalte3}});
  };
  // The marked Wirtschaftsgüter with their share: the specific one, or the standard share where that is 0.
  auto block = [&](const char* titel, const uint16_t(&marke)[4], const double(&anteil)[4]) {
    if (!drucke(titel, "Anteil am Ertragswert")) return false;
    for (int k = 0; k < 4; ++k) {
      if (!marke[k]) continue;
      // An own share of 0 with a standard share of 40 prints 40. The reference has to stay bound
      // to the record's field, because IsNichtBekannt is asked by address and a copy would have
      // another.
      const double& satz = anteil[k] != 0.0 ? anteil[k] : z.m_AnteilProzent[k];
      if (!drucke(Wirtschaftsgut(k), WertOderNichtBekannt(z, satz, 2) + (z.IsNichtBekannt(&satz) ? "" : " %")))
        return false;
    }
    return abschnitt->PrintObj(1);
  };
  bool passt = true;
  if (zupacht) passt = block("Zupachtflächen", z.m_Zupacht, z.m_AnteilProzentZupacht);
  // Tried only when the leased-in block fitted; otherwise its result would overwrite the failure.
  if (passt && verpachtet) passt = block("Verpachtete Flächen", z.m_Verpachtung, z.m_AnteilProzentVerpachtung);
  return passt && haupt->PrintObj(1);
}
