/*
 * Prints the reports and forms of a case and keeps each result as a DruckAuftrag. A report is
 * asked for by class name: tables give its title, the family of records it prints over, the law it
 * belongs to, its layout and a function that builds it. DruckeAusFall goes through these tables in
 * order, refuses what does not fit the case's Stichtag and declares a layout on first use. Forms
 * take another path: DruckeEintrag opens document and view, prints page by page and closes them
 * again. Both paths end in m_auftraege.
 */
#include "host/DruckTreiber.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>

#include "frame/ORMIKStamm.h"
#include "host/DruckLayouts.h"
#include "host/Fall.h"
#include "host/FormularText.h"
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "kvtax/CTFormularHandler.h"
#include "kvtax/CTSteuerDocument.h"
#include "kvtax/CTSteuerFormView.h"
#include "mfc/CWnd.h"
#include "mfc/DocumentRegistry.h"
#include "kvprint/RepLayouts.h"
#include "kvprint/RepTextRenderer.h"
#include "records/Abhaengigkeiten.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKSt12.h"
#include "records/Rechtsstand.h"
#include "reports/CTORMIKBBW1ErwerberReport.h"
#include "reports/CTORMIKBBW202009AufteilungReport.h"
#include "reports/CTORMIKBBW202009BerechnungReport.h"
#include "reports/CTORMIKBBW202009BewertungReport.h"
#include "reports/CTORMIKBBW202009VereinfachteBewertungReport.h"
#include "reports/CTORMIKBBW20BerechnungReport.h"
#include "reports/CTORMIKBBW20BetriebsteilReport.h"
#include "reports/CTORMIKBBW20PachtReport.h"
#include "reports/CTORMIKBBW20WohnteilReport.h"
#include "reports/CTORMIKBBW2Berechnung2009Report.h"
#include "reports/CTORMIKBBW2Berechnung2016Report.h"
#include "reports/CTORMIKBBW2BerechnungReport.h"
#include "reports/CTORMIKBBWErbbaurechtReport.h"
#include "records/ORMIKSt18.h"
#include "reports/CTORMIKSt12Anlage2Report.h"
#include "reports/CTORMIKSt12AnlagenReport.h"
#include "reports/CTORMIKSt13Anlage2Report.h"
#include "reports/CTORMIKSt18Anlage2Report.h"
#include "reports/CTORMIKSt18ErwerberReport.h"
#include "reports/CTORMIKSt18VerkaeufeReport.h"

namespace {
using Freigaben = std::map<std::string, std::vector<std::string>>;

// A printout over one record of a case: its layout, how the host declares it, and how the driver builds it.
struct Druckzeile {
  // The class name of the report, the key by which a request finds this row.
  const char* report;
  const char* layout;
  // Called only when the layout is not declared yet; being a pointer, it needs both name and page
  // height.
  void (*declare)(const std::string&, int);
  // An instance of DruckeUeber or DruckeTeil. The record comes in as its base class, and teil
  // matters only to DruckeTeil.
  const DruckAuftrag& (*drucke)(DruckTreiber&, const char*, const CTKDXProtokollInfo&, Fall&,
                                FormularDimensionMapBase*, int teil);
};

// Prints report R over the case with its record of class T.
template <class R, class T>
const DruckAuftrag& DruckeUeber(DruckTreiber& t, const char* layout, const CTKDXProtokollInfo& info, Fall& fall,
                                FormularDimensionMapBase* record, int) {
  // The cast is unchecked: T must be the record class that DatensatzVon picks for the report's
  // family, so a table row and its family have to be changed together.
  return t.Drucke<R>(layout, info, &fall.m_Stamm, static_cast<T*>(record));
}

// Prints the part of report R that prints one part at a time.
template <class R, class T>
const DruckAuftrag& DruckeTeil(DruckTreiber& t, const char* layout, const CTKDXProtokollInfo& info, Fall& fall,
                               FormularDimensionMapBase* record, int teil) {
  return t.Drucke<R>(layout, info, &fall.m_Stamm, static_cast<T*>(record), teil);
}

// The agricultural printouts: the title, the law whose records they print (refused for a Stichtag of the other) and
// the row of the driver; each releases its record. A further printout adds its row.
struct LandUndForstAusdruck {
  const char* titel;
  // Decides four things: which dates are accepted, the family, through it the record set, and the
  // record class noted as released.
  bool ab2009;
  Druckzeile zeile;
};
// These two texts are keys as well as wording: DatensatzVon compares the family with them, and the
// message about a missing record shows them.
const char* const kFamilieAb2009 = "Erklärung Land- und Forstwirtschaft ab 2009";
const char* const kFamilieBis2008 = "Erklärung Land- und Forstwirtschaft bis 2008";
// Ausdrucke, Tabelle, Rechtsfehler and DruckeAusFall read this one table, so a row added here is
// listed, checked against the Stichtag and printed without further changes there. The title "Land-
// und forstwirtschaftlicher Grundbesitzwert" occurs once for each law; only the class name is
// unique.
const LandUndForstAusdruck kLandUndForst[] = {
    {"Land- und forstwirtschaftlicher Grundbesitzwert", true,
     {"CTORMIKBBW202009BerechnungReport", DruckLayouts::BBW202009Berechnung, &DruckLayouts::DeclareBBW202009Berechnung,
      &DruckeUeber<CTORMIKBBW202009BerechnungReport, ORMIKBBW202009>}},
    {"Anlage Bewertung des land- und forstwirtschaftlichen Vermögens", true,
     {"CTORMIKBBW202009BewertungReport", DruckLayouts::BBW202009Bewertung, &DruckLayouts::DeclareBBW202009Bewertung,
      &DruckeUeber<CTORMIKBBW202009BewertungReport, ORMIKBBW202009>}},
    {"Anlage Aufteilung des Grundbesitzwerts nach § 168 BewG", true,
     {"CTORMIKBBW202009AufteilungReport", DruckLayouts::BBW202009Aufteilung,
      &DruckLayouts::DeclareBBW202009Aufteilung,
      &DruckeUeber<CTORMIKBBW202009AufteilungReport, ORMIKBBW202009>}},
    {"Ermittlung der Mindestwerte nach § 164 BewG für den Grund und Boden nach dem vereinfachten "
     "Bewertungsverfahren nach Abschnitt 30 Abs. 9 AEBewLuF",
     true,
     {"CTORMIKBBW202009VereinfachteBewertungReport", DruckLayouts::BBW202009VereinfachteBewertung,
      &DruckLayouts::DeclareBBW202009VereinfachteBewertung,
      &DruckeUeber<CTORMIKBBW202009VereinfachteBewertungReport, ORMIKBBW202009>}},
    {"Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Betriebsteils", false,
     {"CTORMIKBBW20BetriebsteilReport", DruckLayouts::BBW20Betriebsteil, &DruckLayouts::DeclareBBW20Betriebsteil,
      &DruckeUeber<CTORMIKBBW20BetriebsteilReport, ORMIKBBW20>}},
    {"Land- und forstwirtschaftlicher Grundbesitzwert - Zu- und Verpachtung von Wirtschaftsgütern", false,
     {"CTORMIKBBW20PachtReport", DruckLayouts::BBW20Pacht, &DruckLayouts::DeclareBBW20Pacht,
      &DruckeUeber<CTORMIKBBW20PachtReport, ORMIKBBW20>}},
    {"Land- und forstwirtschaftlicher Grundbesitzwert", false,
     {"CTORMIKBBW20BerechnungReport", DruckLayouts::BBW20Berechnung, &DruckLayouts::DeclareBBW20Berechnung,
      &DruckeUeber<CTORMIKBBW20BerechnungReport, ORMIKBBW20>}},
    {"Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Wohnteils", false,
     {"CTORMIKBBW20WohnteilReport", DruckLayouts::BBW20Wohnteil, &DruckLayouts::DeclareBBW20Wohnteil,
      &DruckeTeil<CTORMIKBBW20WohnteilReport, ORMIKBBW20>}},
};

// The Wohnteil printout prints the Wohnteil or the Betriebswohnungen of the return.
const DruckTreiber::Teil kWohnteilTeile[] = {
    {"Wohnteil", "Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Wohnteils"},
    {"Betriebswohnungen", "Land- und forstwirtschaftlicher Grundbesitzwert - Wert der Betriebswohnung(en)"},
};

// Gives null for a report that is not agricultural; callers use that as the test for the family.
const LandUndForstAusdruck* LandUndForstNamens(const std::string& klasse) {
  for (const LandUndForstAusdruck& a : kLandUndForst)
    if (klasse == a.zeile.report) return &a;
  return nullptr;
}

// The printouts and the records each releases in its destructor; the driver releases the others it pinned.
Freigaben& Tabelle() {
  // Built on first use and shared by all drivers from then on. It is handed out by non-const
  // reference because SetzeFreigabe changes it later. An empty list is not the same as no entry:
  // it says that the report releases nothing.
  static Freigaben tabelle = [] {
    Freigaben t{
        {"CTORMIKSt12Anlage2Report", {"ORMIKSt12"}},
        {"CTORMIKSt13Anlage2Report", {}},
        {"CTORMIKSt12AnlagenReport", {"ORMIKSt12"}},
        {"CTORMIKSt18ErwerberReport", {"ORMIKSt18"}},
        {"CTORMIKSt18Anlage2Report", {"ORMIKSt18"}},
        {"CTORMIKSt18VerkaeufeReport", {"ORMIKSt18"}},
        {"CTORMIKBBW1ErwerberReport", {"ORMIKBBW2", "ORMIKBBW20"}},
        {"CTORMIKBBWErbbaurechtReport", {}},
        {"CTORMIKBBW2BerechnungReport", {"ORMIKBBW2"}},
        {"CTORMIKBBW2Berechnung2009Report", {"ORMIKBBW2"}},
        {"CTORMIKBBW2Berechnung2016Report", {"ORMIKBBW2"}},
    };
    // The agricultural entries are derived from their table, so the record class follows the law
    // and cannot disagree with it.
    for (const LandUndForstAusdruck& a : kLandUndForst)
      t[a.zeile.report] = {a.ab2009 ? "ORMIKBBW202009" : "ORMIKBBW20"};
    return t;
  }();
  return tabelle;
}

using DruckeFunktion = const DruckAuftrag& (*)(DruckTreiber&, const char*, const CTKDXProtokollInfo&, ORMIKStamm*,
                                               ORMIKBBW2*);

template <class R>
const DruckAuftrag& DruckeMit(DruckTreiber& treiber, const char* layout, const CTKDXProtokollInfo& info,
                              ORMIKStamm* stamm, ORMIKBBW2* bbw2) {
  // Fixes R so that reports of different classes fit the one function pointer type in the table
  // below.
  return treiber.Drucke<R>(layout, info, stamm, bbw2);
}

// The calculation printout of each law state; the printouts from 2009 and from 2016 add their rows.
struct Berechnungsausdruck {
  // The law state under which this printout is the valid one; each state has one row, and the
  // search by date takes the first match.
  Rechtsstand rechtsstand;
  const char* klasse;
  DruckeFunktion drucke;
};
const Berechnungsausdruck kBerechnungsausdrucke[] = {
    {Rechtsstand::Bis2008, "CTORMIKBBW2BerechnungReport", &DruckeMit<CTORMIKBBW2BerechnungReport>},
    {Rechtsstand::Ab2009, "CTORMIKBBW2Berechnung2009Report", &DruckeMit<CTORMIKBBW2Berechnung2009Report>},
    {Rechtsstand::Ab2016, "CTORMIKBBW2Berechnung2016Report", &DruckeMit<CTORMIKBBW2Berechnung2016Report>},
};

const Berechnungsausdruck* BerechnungsausdruckAm(const PtDate& stichtag) {
  // Without a Stichtag no law applies, so there is no printout either; callers turn the null into
  // the OhneStichtag text or an empty name.
  if (stichtag.IsEmpty()) return nullptr;
  for (const Berechnungsausdruck& b : kBerechnungsausdrucke)
    if (b.rechtsstand == RechtsstandAm(stichtag)) return &b;
  return nullptr;
}

// Looks the row up by class name whatever the date; Rechtsfehler compares it with the row valid
// for the date.
const Berechnungsausdruck* BerechnungsausdruckNamens(const std::string& klasse) {
  for (const Berechnungsausdruck& b : kBerechnungsausdrucke)
    if (klasse == b.klasse) return &b;
  return nullptr;
}

// The records a printout prints over, counted from 0: its family's, the Anlage Aufteilung's those Anlagen
// Betriebsvermögen that own one.
using Datensatz = FormularDimensionMapBase* (*)(Fall&, long);
// Null is the signal for the end: Anzahl counts up from 0 until one of these functions gives null,
// so each must do so past its last record.
FormularDimensionMapBase* St12(Fall& f, long i) { return f.m_setSt12.At(i); }
FormularDimensionMapBase* St18(Fall& f, long i) { return f.m_setSt18.At(i); }
FormularDimensionMapBase* BBW2(Fall& f, long i) { return f.m_setBBW2.At(i); }
FormularDimensionMapBase* BBW202009(Fall& f, long i) { return f.m_setBBW202009.At(i); }
FormularDimensionMapBase* BBW20(Fall& f, long i) { return f.m_setBBW20.At(i); }
// Counts only the Anlagen that own an Aufteilung. With three Anlagen of which the first and third
// own one, i = 1 skips the first and drops to 0, leaves i alone at the second, because the test
// stops before the decrement, and returns the third.
FormularDimensionMapBase* St12MitSt13(Fall& f, long i) {
  for (long k = 0; k < f.m_setSt12.GetNum(); ++k)
    if (ORMIKSt12* st12 = f.m_setSt12.At(k); st12 && st12->m_objSt13 && i-- == 0) return st12;
  return nullptr;
}

// The family must be spelled as in Ausdrucke, since a name not listed here falls through to the
// last line.
Datensatz DatensatzVon(const std::string& familie) {
  if (familie == "Anlage Betriebsvermögen") return &St12;
  if (familie == "Anlage Aufteilung") return &St12MitSt13;
  if (familie == "Anlage Anteilsbewertung") return &St18;
  if (familie == kFamilieAb2009) return &BBW202009;
  if (familie == kFamilieBis2008) return &BBW20;
  // "Anlage Grundstückswert" ends here, the one family of the list without a comparison of its
  // own.
  return &BBW2;
}

std::string Datum(const PtDate& d) { return d.ToString(); }
}  // namespace

// Printed as a page of its own in place of a valuation; it is a result, not an error message.
const char* const DruckTreiber::OhneStichtag =
    "nicht bekannt: Der Fall hat keinen Stichtag, und ohne Stichtag gilt kein Recht, nach dem bewertet würde.";

// The list is built once and not changed afterwards, so the pointers that AusdruckNamens gives out
// stay valid. The last value of each entry says whether the printout values something: if so, a
// case without Stichtag gets the OhneStichtag page; the others print without one.
const std::vector<DruckTreiber::Ausdruck>& DruckTreiber::Ausdrucke() {
  static const std::vector<Ausdruck> ausdrucke = [] {
    std::vector<Ausdruck> liste{
        {"CTORMIKSt12Anlage2Report", "Anlage Betriebsvermögen", "Anlage Betriebsvermögen", true},
        {"CTORMIKSt12AnlagenReport", "Erwerber des Betriebsvermögens", "Anlage Betriebsvermögen", false},
        {"CTORMIKSt13Anlage2Report", "Ermittlung des Anteils", "Anlage Aufteilung", true},
        {"CTORMIKSt18Anlage2Report", "Ermittlung des gemeinen Werts der Anteile an der Kapitalgesellschaft",
         "Anlage Anteilsbewertung", true},
        {"CTORMIKSt18VerkaeufeReport", "Wertermittlung aus Verkäufen", "Anlage Anteilsbewertung", true},
        {"CTORMIKSt18ErwerberReport", "Erwerber der Anteile", "Anlage Anteilsbewertung", true},
        {"CTORMIKBBW2BerechnungReport", "Grundbesitzbewertung für das Grundstück, Recht bis 2008",
         "Anlage Grundstückswert", true},
        {"CTORMIKBBW2Berechnung2009Report", "Grundbesitzbewertung für das Grundstück, Recht ab 2009",
         "Anlage Grundstückswert", true},
        {"CTORMIKBBW2Berechnung2016Report", "Grundbesitzbewertung für das Grundstück, Recht ab 2016",
         "Anlage Grundstückswert", true},
        {"CTORMIKBBW1ErwerberReport", "Erwerber der Feststellungserklärung", "Anlage Grundstückswert", false},
        {"CTORMIKBBWErbbaurechtReport", "Angaben zum Erbbaurecht", "Anlage Grundstückswert", false},
    };
    for (const LandUndForstAusdruck& a : kLandUndForst)
      liste.push_back({a.zeile.report, a.titel, a.ab2009 ? kFamilieAb2009 : kFamilieBis2008, true});
    return liste;
  }();
  return ausdrucke;
}

// Gives null for an unknown class; DruckeAusFall reports that as an error, Anzahl counts it as no
// records.
const DruckTreiber::Ausdruck* DruckTreiber::AusdruckNamens(const std::string& klasse) {
  for (const Ausdruck& a : Ausdrucke())
    if (klasse == a.klasse) return &a;
  return nullptr;
}

long DruckTreiber::Anzahl(const std::string& report, Fall& fall) {
  const Ausdruck* a = AusdruckNamens(report);
  if (!a) return 0;
  // Counting uses the same function that later fetches the record, so the numbers 1 to the result
  // are the ones DruckeAusFall accepts.
  Datensatz datensatz = DatensatzVon(a->familie);
  long n = 0;
  while (datensatz(fall, n)) ++n;
  return n;
}

// Gives an empty text when the report may be printed for the date, otherwise the message that
// names the valid choice. Reports outside the agricultural and calculation tables fit every date.
std::string DruckTreiber::Rechtsfehler(const std::string& report, const PtDate& stichtag) {
  if (const LandUndForstAusdruck* luf = LandUndForstNamens(report)) {
    // The agricultural printouts know only two laws: a Stichtag in 2016 fits those from 2009.
    if (IstRechtAb(stichtag, DatumAb2009) == luf->ab2009) return "";
    return "Der Ausdruck " + report + ", \"" + luf->titel + "\", gilt nicht für den Stichtag " + Datum(stichtag) +
           (luf->ab2009 ? "; er gilt für Stichtage ab dem " : "; er gilt für Stichtage vor dem ") +
           Datum(DatumAb2009) + ".";
  }
  // The calculation printouts have to match their law state exactly. Asking for the 2009 report
  // with a Stichtag in 2016 finds two different rows and is refused with the name of the 2016
  // report; a missing date leaves gilt null and raises no objection.
  const Berechnungsausdruck* gefragt = BerechnungsausdruckNamens(report);
  const Berechnungsausdruck* gilt = BerechnungsausdruckAm(stichtag);
  if (!gefragt || !gilt || gefragt == gilt) return "";
  // The lookups of the titles are used without a null check, so each class in
  // kBerechnungsausdrucke must also appear in Ausdrucke.
  return "Der Ausdruck " + report + ", \"" + AusdruckNamens(report)->titel + "\", gilt nicht für den Stichtag " +
         Datum(stichtag) + "; für ihn gilt " + gilt->klasse + ", \"" + AusdruckNamens(gilt->klasse)->titel + "\".";
}

// Prints the first record and drops the error text; the caller sees only null when nothing was
// printed.
const DruckAuftrag* DruckTreiber::DruckeAusFall(const std::string& report, Fall& fall, const CTKDXProtokollInfo& info) {
  std::string fehler;
  return DruckeAusFall(report, fall, info, 1, fehler);
}

// An empty result means that the report has no parts to choose from. The index into the result is
// meant for the teil argument of DruckeAusFall, whose short forms pass 0.
std::vector<DruckTreiber::Teil> DruckTreiber::Teile(const std::string& report) {
  if (report == "CTORMIKBBW20WohnteilReport") return {std::begin(kWohnteilTeile), std::end(kWohnteilTeile)};
  return {};
}

const DruckAuftrag* DruckTreiber::DruckeAusFall(const std::string& report, Fall& fall, const CTKDXProtokollInfo& info,
                                                long nummer, std::string& fehler) {
  return DruckeAusFall(report, fall, info, nummer, 0, fehler);
}

// The checks run from the general to the particular: known report, existing record, Stichtag
// present, law fitting. A null result goes with a text in fehler; otherwise the pointer leads to
// the new entry in m_auftraege.
const DruckAuftrag* DruckTreiber::DruckeAusFall(const std::string& report, Fall& fall, const CTKDXProtokollInfo& info,
                                                long nummer, int teil, std::string& fehler) {
  const Ausdruck* ausdruck = AusdruckNamens(report);
  if (!ausdruck) {
    fehler = "Den Ausdruck " + report + " gibt es nicht.";
    return nullptr;
  }
  // People count from 1, the record functions from 0. Numbers below 1 never reach the record
  // function and end in the message below.
  FormularDimensionMapBase* record = nummer >= 1 ? DatensatzVon(ausdruck->familie)(fall, nummer - 1) : nullptr;
  if (!record) {
    fehler = "Der Fall hat keine " + std::string(ausdruck->familie) + " Nummer " + std::to_string(nummer) +
             " für den Ausdruck " + report + ".";
    return nullptr;
  }
  const PtDate& stichtag = fall.m_Stamm.m_Stichtag;
  // This comes before the check of the law, which needs a date to compare. The caller gets a
  // regular printout with the explanation, and fehler keeps what it held.
  if (ausdruck->bewertet && stichtag.IsEmpty()) return &NurText(info.GetTitel().str(), OhneStichtag);
  // Also clears a message left in fehler by an earlier call when the report fits.
  fehler = Rechtsfehler(report, stichtag);
  if (!fehler.empty()) return nullptr;

  // The printouts of a case: the layout of each and how the host declares it.
  const Druckzeile zeilen[] = {
      {"CTORMIKSt12Anlage2Report", DruckLayouts::St12Anlage2, &DruckLayouts::DeclareSt12Anlage2,
       &DruckeUeber<CTORMIKSt12Anlage2Report, ORMIKSt12>},
      {"CTORMIKSt12AnlagenReport", DruckLayouts::St12Anlagen, &DruckLayouts::DeclareSt12Anlagen,
       &DruckeUeber<CTORMIKSt12AnlagenReport, ORMIKSt12>},
      {"CTORMIKSt13Anlage2Report", DruckLayouts::St13Anlage2, &DruckLayouts::DeclareSt13Anlage2,
       &DruckeUeber<CTORMIKSt13Anlage2Report, ORMIKSt12>},
      {"CTORMIKSt18Anlage2Report", DruckLayouts::St18Anlage2, &DruckLayouts::DeclareSt18Anlage2,
       &DruckeUeber<CTORMIKSt18Anlage2Report, ORMIKSt18>},
      {"CTORMIKSt18VerkaeufeReport", DruckLayouts::St18Verkaeufe, &DruckLayouts::DeclareSt18Verkaeufe,
       &DruckeUeber<CTORMIKSt18VerkaeufeReport, ORMIKSt18>},
      {"CTORMIKSt18ErwerberReport", DruckLayouts::St18Erwerber, &DruckLayouts::DeclareSt18Erwerber,
       &DruckeUeber<CTORMIKSt18ErwerberReport, ORMIKSt18>},
  };
  // Works for rows of the table above and of the agricultural table alike, since both are of type
  // Druckzeile.
  auto drucke = [&](const Druckzeile& z) {
    // A layout the host has not been given yet is the one of its layout files.
    if (!RepLayouts::Find(z.layout)) z.declare(z.layout, RepLayouts::StandardSeitenhoehe);
    return &z.drucke(*this, z.layout, info, fall, record, teil);
  };
  for (const Druckzeile& z : zeilen)
    if (report == z.report) return drucke(z);
  // The agricultural rows bring their own layout and print function, so this line serves all of
  // them, with teil passed through for the Wohnteil printout.
  if (const LandUndForstAusdruck* luf = LandUndForstNamens(report)) return drucke(luf->zeile);
  // The reports of the other families have returned by now; what remains belongs to "Anlage
  // Grundstückswert", and that makes the cast valid. A report added to Ausdrucke for another
  // family needs its row in a table above, or it would arrive here with the wrong record type.
  auto* bbw2 = static_cast<ORMIKBBW2*>(record);
  if (const Berechnungsausdruck* b = BerechnungsausdruckNamens(report)) {
    // The three law states share this one layout, so the first of them to be printed declares it
    // for the others.
    if (!RepLayouts::Find(DruckLayouts::BBW2Berechnung)) DruckLayouts::DeclareBBW2Berechnung();
    return &b->drucke(*this, DruckLayouts::BBW2Berechnung, info, &fall.m_Stamm, bbw2);
  }
  if (report == "CTORMIKBBW1ErwerberReport") {
    // This report takes a record of either the Grundstückswert or the agricultural family; here it
    // is the former, and the second stays null.
    if (!RepLayouts::Find(DruckLayouts::BBW1Erwerber)) DruckLayouts::DeclareBBW1Erwerber();
    return &Drucke<CTORMIKBBW1ErwerberReport>(DruckLayouts::BBW1Erwerber, info, &fall.m_Stamm, bbw2,
                                              static_cast<ORMIKBBW20*>(nullptr));
  }
  // The last report left is taken without a comparison of its name, so a further one must be
  // handled before this line.
  if (!RepLayouts::Find(DruckLayouts::BBWErbbaurecht)) DruckLayouts::DeclareBBWErbbaurecht();
  // This printout takes no whole record but a title read from it and the address of its
  // Erbbaurecht member, so the record has to outlive the printing.
  PtString titel = bbw2->GetVermoegensgegenstandName();
  return &Drucke<CTORMIKBBWErbbaurechtReport>(DruckLayouts::BBWErbbaurecht, info, titel, &fall.m_Stamm,
                                              &bbw2->m_objErbbaurecht);
}

void DruckTreiber::Berechne(FormularDimensionMapBase& record, const ORMIKStamm* stamm) {
  // Without a Stamm the calculation runs with an empty date rather than not at all.
  Abhaengigkeiten::Berechne(record, stamm ? stamm->m_Stichtag : PtDate());
}

std::string DruckTreiber::BerechnungsReport(const PtDate& stichtag) {
  const Berechnungsausdruck* b = BerechnungsausdruckAm(stichtag);
  // An empty name stands for no Stichtag, as null does in the table search.
  return b ? b->klasse : "";
}

const DruckAuftrag& DruckTreiber::DruckeBerechnung(const char* layout, const CTKDXProtokollInfo& info,
                                                   ORMIKStamm* stamm, ORMIKBBW2* bbw2) {
  // Picks the report by the date alone. Unlike DruckeAusFall it declares no layout: the caller
  // names one and has to see to its declaration.
  const Berechnungsausdruck* b = BerechnungsausdruckAm(stamm ? stamm->m_Stichtag : PtDate());
  if (b) return b->drucke(*this, layout, info, stamm, bbw2);
  return NurText(info.GetTitel().str(), OhneStichtag);
}

// Makes a printout of one page without running a report, so its transcript stays as constructed.
// Title "A" and text "B" give the page "A", an empty line, then "B"; an empty title leaves out
// both the title and the empty line.
const DruckAuftrag& DruckTreiber::NurText(const std::string& titel, const std::string& text) {
  DruckAuftrag auftrag;
  auftrag.ok = true;
  std::string seite = (titel.empty() ? "" : titel + "\n\n") + text + "\n";
  // The text is built first, because the next line moves the page away.
  auftrag.text = RepTextRenderer::Trennzeile(1) + seite;
  auftrag.seiten.push_back(std::move(seite));
  m_auftraege.push_back(std::move(auftrag));
  return m_auftraege.back();
}

// Tells whether the report itself releases a record of that class, so that it is not released
// twice or left pinned. A report without an entry counts as releasing everything; one with an
// empty list, such as CTORMIKSt13Anlage2Report, as releasing nothing.
bool DruckTreiber::GibtFrei(const std::string& report, const std::string& recordKlasse) {
  auto it = Tabelle().find(report);
  if (it == Tabelle().end()) return true;
  return std::find(it->second.begin(), it->second.end(), recordKlasse) != it->second.end();
}

void DruckTreiber::SetzeFreigabe(const std::string& report, std::vector<std::string> recordKlassen) {
  // Replaces the whole list of the report, or adds an entry, and does so for all drivers, since
  // the table is shared.
  Tabelle()[report] = std::move(recordKlassen);
}

// Gives the class name without its namespace, the form that the tables use as key: "a::b::R"
// becomes "R". If the name cannot be demangled, the raw name of the type is used.
std::string DruckTreiber::Klassenname(const std::type_info& typ) {
  int status = 0;
  char* lesbar = abi::__cxa_demangle(typ.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && lesbar ? lesbar : typ.name();
  // __cxa_demangle allocates its result with malloc, so free belongs to it; after a failure the
  // pointer is null, which free accepts.
  std::free(lesbar);
  size_t s = name.rfind("::");
  return s == std::string::npos ? name : name.substr(s + 2);
}

const DruckAuftrag& DruckTreiber::Drucken(ToReport& report) {
  // The limit has to be set before Print, which does the printing.
  report.SetSeitenLimit(m_nSeitenLimit);
  DruckAuftrag auftrag;
  auftrag.ok = report.Print();
  // Taken after Print and whatever it returned, so a failed report still leaves its transcript and
  // pages, with ok telling of the failure.
  auftrag.transkript = report.GetTranskript();
  // Each page is rendered once; the whole text is built from those pages.
  auftrag.seiten = RepTextRenderer::Seiten(auftrag.transkript);
  auftrag.text = RepTextRenderer::Text(auftrag.transkript, auftrag.seiten);
  m_auftraege.push_back(std::move(auftrag));
  return m_auftraege.back();
}

// Collects the forms of all entries in one printout with pages numbered through. An entry that
// cannot be printed sets ok to false, and the loop goes on with the next.
const DruckAuftrag& DruckTreiber::DruckeFormulare(const CTFormularHandler& handler) {
  DruckAuftrag auftrag;
  auftrag.ok = true;
  for (const FormularPrintInfo* eintrag : handler.Entries()) DruckeEintrag(*eintrag, auftrag);
  m_auftraege.push_back(std::move(auftrag));
  return m_auftraege.back();
}

// The same for a single entry, with a page count of its own.
const DruckAuftrag& DruckTreiber::DruckeFormular(const FormularPrintInfo& eintrag) {
  DruckAuftrag auftrag;
  auftrag.ok = true;
  DruckeEintrag(eintrag, auftrag);
  m_auftraege.push_back(std::move(auftrag));
  return m_auftraege.back();
}

// Adds the pages of one form to auftrag, which may already hold pages of earlier forms. It only
// ever sets ok to false, so an earlier failure is not covered up.
void DruckTreiber::DruckeEintrag(const FormularPrintInfo& eintrag, DruckAuftrag& auftrag) {
  // The mode is handed in through Build so that the document has it before the view is first
  // updated below.
  OpenFrame druck = DocumentRegistry::Build(eintrag.m_pDokument, eintrag.m_pFrame, eintrag.m_pView, [](CDocument& d) {
    if (auto* steuer = dynamic_cast<CTSteuerDocument*>(&d)) steuer->m_Modus = 1;
  });
  // A cast of null gives null, so a document or view that was not built and one of the wrong type
  // end in the same branch.
  auto* doc = dynamic_cast<CTSteuerDocument*>(druck.document);
  auto* view = dynamic_cast<CTSteuerFormView*>(druck.view);
  std::string klasse = eintrag.m_pDokument ? eintrag.m_pDokument->m_lpszClassName : "-";
  if (!doc || !view) {
    auftrag.ok = false;
    auftrag.text += "Das Formular " + klasse + " lässt sich nicht drucken.\n";
    // What Build did create must be destroyed here too, since the function leaves early.
    DocumentRegistry::Destroy(druck);
    return;
  }
  // The order matters: the view is filled first, then the waiting messages are handled, and only
  // then are the pages read from it.
  view->OnInitialUpdate();
  AfxPumpMessages();
  CNDocInfo info;
  doc->GetDocInfo(info);
  CNPageInfo zeilen;
  doc->GetDocPageInfo(zeilen);
  // Each row is printed with all pages of the form: two rows and three pages give six pages, row
  // by row. A form without rows or pages adds nothing and leaves ok as it is.
  for (int z = 0; z < zeilen.GetCount(); ++z) {
    for (size_t s = 0; s < info.m_Pages.size(); ++s) {
      // PrtSetupPage receives only the row; the page it should prepare stands in these fields, so
      // they must be set before the call.
      doc->m_nDruckEintrag = z;
      doc->m_nDruckSeite = static_cast<int>(s);
      doc->m_strDruckZeile = zeilen.GetAt(z);
      // Emptied for each page, because it is read again after the setup and would otherwise still
      // show the key of the page before.
      doc->m_strDruckSchluessel = "";
      std::string ueberschrift = info.m_strTitle.str() + ": " + zeilen.GetAt(z).str() + ", " + info.m_Pages[s].str();
      if (!doc->PrtSetupPage(z)) {
        // The page is left out of seiten and mentioned in the text alone; the loop goes on with
        // the next page.
        auftrag.ok = false;
        auftrag.text += ueberschrift + ": die Seite lässt sich nicht einrichten.\n";
        continue;
      }
      std::string seite = FormularText::Seite(ueberschrift, doc->m_strDruckSchluessel.str(), *view);
      // The page number comes from the pages already collected, so it runs on across forms and has
      // no gap after a page that failed: with four pages present, this one is number 5. The text
      // must be added before the page is moved.
      auftrag.text += RepTextRenderer::Trennzeile(static_cast<int>(auftrag.seiten.size()) + 1) + seite;
      auftrag.seiten.push_back(std::move(seite));
      // Called while the document still holds the state of the page just printed; an unset
      // callback is skipped.
      if (m_nachSeite) m_nachSeite(*doc);
    }
  }
  // Takes the document out of the printing state before it is destroyed; 0 would not do, since it
  // is a valid row.
  doc->m_nDruckEintrag = -1;
  DocumentRegistry::Destroy(druck);
}
