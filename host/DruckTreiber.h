// The desk's print driver: builds a report with a layout name, lets the engine print it page by page, and keeps
// every print as a transcript and as plain-text pages.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>
#include "kvfieldmap/FormularDimensionMapBase.h"
#include "kvprint/CTKDXProtokollInfo.h"
#include "kvprint/PrinterInfo.h"
#include "kvprint/RepTranskript.h"
#include "kvprint/ToReport.h"
#include "ptdb/PtDate.h"

class CTFormularHandler;
class CTSteuerDocument;
class FormularPrintInfo;
class ORMIKBBW2;
class ORMIKStamm;

class Fall;

struct DruckAuftrag {
  bool ok = false;
  RepTranskript transkript;
  std::vector<std::string> seiten;  // plain text of each kept page
  std::string text;                 // all pages and the errors
};

class DruckTreiber {
 public:
  // Prints a report built by the caller.
  const DruckAuftrag& Drucken(ToReport& report);

  // Builds report class R as the host does, with the arguments that follow the printer in its constructor (the
  // master data and the records, or a title text before them), prints and destroys it. Every record among them
  // is calculated for the master data's Stichtag, after what it takes values from, as its form does when it opens
  // (Abhaengigkeiten::Berechne), so that the report reads results of the inputs; it is handed over pinned, and
  // afterwards the driver releases those that the report does not release itself.
  template <class R, class... Args>
  const DruckAuftrag& Drucke(const char* layout, const CTKDXProtokollInfo& info, Args&&... args) {
    std::vector<std::pair<FormularDimensionMapBase*, std::string>> records;
    (Merke(records, args), ...);
    const ORMIKStamm* stamm = nullptr;
    (MerkeStamm(stamm, args), ...);
    for (auto& r : records) {
      r.first->Remember();
      if (m_bBerechnen) Berechne(*r.first, stamm);
    }
    const DruckAuftrag* auftrag = nullptr;
    {
      R report(nullptr, layout, info, &m_Printer, std::forward<Args>(args)...);
      auftrag = &Drucken(report);
    }
    std::string klasse = Klassenname(typeid(R));
    for (auto& r : records) {
      if (!GibtFrei(klasse, r.second)) r.first->Forget();
    }
    return *auftrag;
  }

  // A printout the host's print command offers over a case.
  struct Ausdruck {
    const char* klasse;
    const char* titel;    // what heads it
    const char* familie;  // what each record it prints over is ("Anlage Betriebsvermögen")
    bool bewertet;        // it shows a value determined for the Stichtag
  };
  // Every printout over a case, in the order the host offers them.
  static const std::vector<Ausdruck>& Ausdrucke();
  // The printout of that class; null when there is none.
  static const Ausdruck* AusdruckNamens(const std::string& klasse);
  // How many records of the case the printout prints over (its family's; the Anlage Aufteilung: the Anlagen
  // Betriebsvermögen that own one).
  static long Anzahl(const std::string& report, Fall& fall);
  // Why the printout does not hold for the case's Stichtag (a calculation printout of another law), naming the one
  // that holds; empty when it holds.
  static std::string Rechtsfehler(const std::string& report, const PtDate& stichtag);

  // Prints the printout of that class over the case's record number `nummer` (from 1) of its family, as the host's
  // print command asks for it: with the records its row of the table names, pinned, under the layout the host gives
  // it. A printout that values prints, in a case without a Stichtag, its title and "nicht bekannt" with the reason.
  // Null with the reason in `fehler` when there is no such printout or record, or its law does not hold.
  const DruckAuftrag* DruckeAusFall(const std::string& report, Fall& fall, const CTKDXProtokollInfo& info, long nummer,
                                    std::string& fehler);
  // The same for the part `teil` of a printout of parts (Teile), counted from 0.
  const DruckAuftrag* DruckeAusFall(const std::string& report, Fall& fall, const CTKDXProtokollInfo& info, long nummer,
                                    int teil, std::string& fehler);
  // A printout that prints one part of its record at a time: the word that chooses the part and its title.
  struct Teil {
    const char* wort;
    const char* titel;
  };
  // The parts of the printout in order (the first is printed when none is chosen); empty for the others.
  static std::vector<Teil> Teile(const std::string& report);
  // The same over the family's first record.
  const DruckAuftrag* DruckeAusFall(const std::string& report, Fall& fall, const CTKDXProtokollInfo& info);

  // The calculation printout of a property: the class of the law state of the Stichtag, as ORMIKBBW2::Berechnen
  // chooses its valuation, so the printout shows the steps of the value it prints. Without a Stichtag no law holds:
  // the job says "nicht bekannt" with the reason.
  const DruckAuftrag& DruckeBerechnung(const char* layout, const CTKDXProtokollInfo& info, ORMIKStamm* stamm,
                                       ORMIKBBW2* bbw2);
  // The class that prints the calculation of a property with that Stichtag; empty without a Stichtag.
  static std::string BerechnungsReport(const PtDate& stichtag);
  // What a printout that values says in a case without a Stichtag.
  static const char* const OhneStichtag;

  // The table of the printouts: which of its records each report releases itself (by record class). A report
  // that the table does not name releases every record it is handed. A host with further printouts adds theirs.
  static bool GibtFrei(const std::string& report, const std::string& recordKlasse);
  static void SetzeFreigabe(const std::string& report, std::vector<std::string> recordKlassen);
  // The class name of a type without namespaces or decorations ("CTORMIKSt12Anlage2Report").
  static std::string Klassenname(const std::type_info& typ);

  // Prints every form the handler registers, in its order, as the desk prints forms: for each entry its document
  // and view are built in mode 1 (the document takes no record of its own), the document names its print lines
  // (GetDocPageInfo) and pages (GetDocInfo), and each page of each line is set up (PrtSetupPage) and printed as
  // text (FormularText). One job with every page; not ok when a page could not be set up.
  const DruckAuftrag& DruckeFormulare(const CTFormularHandler& handler);
  // The forms of one entry of the registry.
  const DruckAuftrag& DruckeFormular(const FormularPrintInfo& eintrag);
  // Called with the print document after each printed page.
  void SetNachSeite(std::function<void(CTSteuerDocument&)> nachSeite) { m_nachSeite = std::move(nachSeite); }

  void SetSeitenLimit(int limit) { m_nSeitenLimit = limit; }
  // Off: the records are printed as they stand, for tests of a report class over a record state set by hand.
  void SetBerechnen(bool berechnen) { m_bBerechnen = berechnen; }
  const std::deque<DruckAuftrag>& GetAuftraege() const { return m_auftraege; }

  PrinterInfo m_Printer;

 private:
  template <class A>
  static void Merke(std::vector<std::pair<FormularDimensionMapBase*, std::string>>& records, const A& arg) {
    using T = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_pointer_v<T>) {
      using Record = std::remove_cv_t<std::remove_pointer_t<T>>;
      if constexpr (std::is_base_of_v<FormularDimensionMapBase, Record>) {
        if (arg) records.emplace_back(const_cast<Record*>(arg), Klassenname(typeid(Record)));
      }
    }
  }

  template <class A>
  static void MerkeStamm(const ORMIKStamm*& stamm, const A& arg) {
    using T = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_pointer_v<T>) {
      if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, ORMIKStamm>) stamm = arg;
    }
  }
  static void Berechne(FormularDimensionMapBase& record, const ORMIKStamm* stamm);

  void DruckeEintrag(const FormularPrintInfo& eintrag, DruckAuftrag& auftrag);
  // A job of one page: the title and what stands in place of the printout.
  const DruckAuftrag& NurText(const std::string& titel, const std::string& text);

  int m_nSeitenLimit = ToReport::StandardSeitenLimit;
  bool m_bBerechnen = true;
  std::function<void(CTSteuerDocument&)> m_nachSeite;
  std::deque<DruckAuftrag> m_auftraege;
};
