/*
 * Supplies the three rows of functions and switches that steer the shared link dialog, one per
 * kind of linked record. The dialog knows its records only by their base class; the functions here
 * cast them to the concrete type, run the selection and tell the application of links made and
 * removed. On linking, the order is selection, cycle test, flag, then the report to the
 * application. On unlinking, flagVorTrennmeldung decides whether that report finds the flag
 * already cleared. The functions for properties lie outside the unnamed namespace because other
 * owners of property links use them.
 */
#include "frame/betrieb/St12Zuordnungsart.h"

#include "frame/ORMIKApp.h"
#include "frame/Vermoegensposten.h"
#include "frame/Zuordnungsauswahl.h"
#include "mfc/CWinThread.h"
#include "mfc/CWnd.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"

namespace {

// The casts are unchecked: a row may only be given records of its own kind, and in the St12 and
// St18 rows the owner must be an ORMIKSt12.
ORMIKSt12& Betrieb(FormularDimensionMapBase& e) { return static_cast<ORMIKSt12&>(e); }
ORMIKSt18& Anteil(FormularDimensionMapBase& e) { return static_cast<ORMIKSt18&>(e); }

CString EintragSt12(FormularDimensionMapBase& e) { return Betrieb(e).m_Bezeichnung.str(); }
CString EintragSt18(FormularDimensionMapBase& e) { return Anteil(e).m_Bezeichnung.str(); }

INT_PTR AuswahlSt12(CWnd*, ORMIKApp& app, FormularDimensionMapBase& owner, FormularDimensionMapBase*& gewaehlt) {
  // A typed local is needed, since a reference to a base pointer cannot bind to an ORMIKSt12*. It
  // is handed back whatever the result; the dialog looks at it only after IDOK.
  ORMIKSt12* st12 = nullptr;
  INT_PTR rc = Zuordnungsauswahl::St12(AfxGetMainWnd(), app.GetSt12Set(), &Betrieb(owner), st12);
  gewaehlt = st12;
  return rc;
}
INT_PTR AuswahlSt18(CWnd*, ORMIKApp& app, FormularDimensionMapBase& owner, FormularDimensionMapBase*& gewaehlt) {
  ORMIKSt18* st18 = nullptr;
  INT_PTR rc = Zuordnungsauswahl::St18(AfxGetMainWnd(), app.GetSt18Set(), &Betrieb(owner), st18);
  gewaehlt = st18;
  return rc;
}

// The chosen annex would hold the owner, and so itself.
bool ZyklusSt12(FormularDimensionMapBase& owner, FormularDimensionMapBase& gewaehlt, CString& ersteZeile,
                CString& anlage) {
  // The search starts at the chosen annex and looks for the owner. If A is the owner and the
  // chosen B already contains A, the first line of the refusal names A and the last names B.
  if (Betrieb(gewaehlt).SearchFor(&Betrieb(owner), nullptr) == 0) return false;
  ersteZeile = CString("Die Anlage Betriebsvermögen '") + Betrieb(owner).m_Bezeichnung.c_str() + "'";
  anlage = Betrieb(gewaehlt).m_Bezeichnung.str();
  return true;
}
// The share takes its value from an Anlage Betriebsvermögen that holds the owner.
bool ZyklusSt18(FormularDimensionMapBase& owner, FormularDimensionMapBase& gewaehlt, CString& ersteZeile,
                CString& anlage) {
  ORMIKSt18& anteil = Anteil(gewaehlt);
  ORMIKSt12* quelle = nullptr;
  // Only the first linked Betriebsvermögen is looked at. A share without one has no source that
  // could contain the owner, so linking it is allowed.
  if (anteil.m_objBetriebsvermoegen.baseGet(quelle, 0, MapSet::SeekFromStart) != 0 || !quelle) return false;
  bool zyklus = quelle->SearchFor(&Betrieb(owner), nullptr) != 0;
  // If share S is valued from B and B contains the owner A, the refusal names S first and B last.
  // Both texts are filled while quelle is still fetched.
  if (zyklus) {
    ersteZeile = CString("Die Anlage Anteilsbewertung '") + anteil.m_Bezeichnung.c_str() + "'";
    anlage = quelle->m_Bezeichnung.str();
  }
  anteil.m_objBetriebsvermoegen.baseUnget(quelle);
  return zyklus;
}

// The address is returned so that the dialog can write both values through it: 1 on linking, 0 on
// unlinking.
uint16_t* FlagSt12(FormularDimensionMapBase& e) { return &Betrieb(e).m_TeilEinerBeteiligung; }
uint16_t* FlagSt18(FormularDimensionMapBase& e) { return &Anteil(e).m_TeilEinesAnteils; }

int VerbundenSt12(ORMIKApp& app, FormularDimensionMapBase& e) { return app.ConnectSt12(&Betrieb(e)); }
int GetrenntSt12(ORMIKApp& app, FormularDimensionMapBase& e) { return app.DisconnectSt12(&Betrieb(e)); }
// Serves for both events. When it runs, the record's flag is already 1 after linking and already 0
// on unlinking.
int GeaendertSt18(ORMIKApp& app, FormularDimensionMapBase& e) { return app.ZuordnungChangedSt18(&Anteil(e)); }

}  // namespace

CString EintragBBW2(FormularDimensionMapBase& e) {
  ORMIKBBW2& b = static_cast<ORMIKBBW2&>(e);
  CString text(b.m_Ort.str());
  // Köln, Hauptstraße and 5 give "Köln, Hauptstraße 5"; without a street the house number is left
  // out, too.
  if (!b.m_Strasse.IsEmpty()) text += CString(", ") + b.m_Strasse.c_str() + " " + b.m_Hausnummer.c_str();
  return text;
}
INT_PTR AuswahlBBW2(CWnd* dialog, ORMIKApp& app, FormularDimensionMapBase&, FormularDimensionMapBase*& gewaehlt) {
  ORMIKBBW2* bbw2 = nullptr;
  INT_PTR rc = Zuordnungsauswahl::BBW2("*ERB12AW.RRC", dialog, app.GetBBW2Set(), bbw2);
  gewaehlt = bbw2;
  return rc;
}
int VerbundenBBW2(ORMIKApp& app, FormularDimensionMapBase& e) { return app.ConnectBBW2(&static_cast<ORMIKBBW2&>(e)); }
int GetrenntBBW2(ORMIKApp& app, FormularDimensionMapBase& e) { return app.DisconnectBBW2(&static_cast<ORMIKBBW2&>(e)); }
// Called once the property has left the set and before the dialog stores the changed records.
void LoesenBBW2(FormularDimensionMapBase& e) {
  BerechneVermoegensposten(static_cast<ORMIKBBW2&>(e).m_setVermoegensgegenstand);
}

// Changes the record in memory only; storing it is left to the caller.
void LoescheWohnangabenBBW2(FormularDimensionMapBase& e) {
  auto& b = static_cast<ORMIKBBW2&>(e);
  b.m_BetriebswohnungZaehler = b.m_BetriebswohnungNenner = b.m_WohnteilZaehler = b.m_WohnteilNenner = 0;
  b.m_BetriebswohnungKennzeichen = b.m_WohnteilKennzeichen = 0;
  b.m_BetriebswohnungBetrag = b.m_BetriebswohnungWert = b.m_WohnteilBetrag = b.m_WohnteilWert = 0.0;
  b.m_BetriebswohnungText = "";
  b.m_WohnteilText = "";
}

// Without a cycle test a new choice is linked at once and the dialog has no use for art. As flag
// is null, flagVorTrennmeldung has no effect here.
constinit const St12Zuordnungsart kZuordnungBBW2{.titel = "Verbindungen zu Anlagen Grundstückswert",
                                                 .trennenNachFuellen = true,
                                                 .fuellenOhneWahl = true,
                                                 .eintrag = EintragBBW2,
                                                 .auswahl = AuswahlBBW2,
                                                 .zyklus = nullptr,
                                                 .art = "",
                                                 .flag = nullptr,
                                                 .verbunden = VerbundenBBW2,
                                                 .getrennt = GetrenntBBW2,
                                                 .flagVorTrennmeldung = false,
                                                 .loesen = LoesenBBW2};

// DisconnectSt12 still finds the flag at 1 and the record in the set; both change after it.
constinit const St12Zuordnungsart kZuordnungSt12{.titel = "Verbindungen zu Anlagen Betriebsvermögen",
                                                 .trennenNachFuellen = false,
                                                 .fuellenOhneWahl = false,
                                                 .eintrag = EintragSt12,
                                                 .auswahl = AuswahlSt12,
                                                 .zyklus = ZyklusSt12,
                                                 .art = "Beteiligungen an Personengesellschaften",
                                                 .flag = FlagSt12,
                                                 .verbunden = VerbundenSt12,
                                                 .getrennt = GetrenntSt12,
                                                 .flagVorTrennmeldung = false};

// The flag must be cleared before the report, because GeaendertSt18 makes the same call for
// linking and unlinking. The record is still in the set at that moment.
constinit const St12Zuordnungsart kZuordnungSt18{.titel = "Verbindungen zu Anlagen Anteilsbewertung",
                                                 .trennenNachFuellen = false,
                                                 .fuellenOhneWahl = false,
                                                 .eintrag = EintragSt18,
                                                 .auswahl = AuswahlSt18,
                                                 .zyklus = ZyklusSt18,
                                                 .art = "Anteile an Kapitalgesellschaften",
                                                 .flag = FlagSt18,
                                                 .verbunden = GeaendertSt18,
                                                 .getrennt = GeaendertSt18,
                                                 .flagVorTrennmeldung = true};
