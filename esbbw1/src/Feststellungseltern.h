// The seven kinds of parent return that carry a Feststellungserklärung, and what each offers of itself.
#pragma once
#include <type_traits>

#include "frame/grundbesitz/Grundstueckstitel.h"
#include "frame/ORMIKApp.h"
#include "mfc/CString.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW202009Set.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKBBW70.h"
#include "records/ORMIKBBW70Set.h"
#include "records/ORMIKBV2009.h"
#include "records/ORMIKBV2009Set.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKSt18Set.h"

namespace Feststellungseltern {

// Per-kind traits that let one generic walk serve seven unrelated record classes. Each
// specialisation names its set, the store call, the application's current selection, the texts for
// title, list and print, and the rule for locked records. The primary template has no body, so a
// kind without a specialisation fails to compile instead of being treated wrongly.
template <class T>
struct Art;

// The Feststellungserklärung of a parent: kept by pointer (null until one is made) or embedded.
template <class T>
ORMIKBBW1* Feststellung(T& parent) {
  // The test looks at the declared type of the member and is settled at compile time. With an
  // embedded member the result is never null, so a null check by the caller matters only for the
  // pointer kinds.
  if constexpr (std::is_pointer_v<decltype(parent.m_objBBW1)>) return parent.m_objBBW1;
  else return &parent.m_objBBW1;
}

// "Ort, Straße Hausnummer", the line of a property or a farm.
template <class T>
CString Lage(const T& r) {
  // The pieces are joined without testing for empty fields; DruckLage is the variant that leaves
  // out a missing street.
  return CString(r.m_Ort.str()) + ", " + r.m_Strasse.c_str() + " " + r.m_Hausnummer.c_str();
}

// "Bezeichnung, Ort", the line of a business or share valuation.
template <class T>
CString Name(const T& r) {
  return CString(r.m_Bezeichnung.str()) + ", " + r.m_Ort.c_str();
}

// The print line: the prefix, then the place and, where there is a street, street and house number.
template <class T>
CString DruckLage(const char* prefix, const T& r) {
  // With prefix "LuF - ", place Ulm, street Weg and number 3 the line reads "LuF - Ulm, Weg 3".
  // With an empty street it is "LuF - Ulm", and the house number is dropped as well.
  CString text = CString(prefix) + r.m_Ort.c_str();
  if (!r.m_Strasse.IsEmpty()) text += CString(", ") + r.m_Strasse.c_str() + " " + r.m_Hausnummer.c_str();
  return text;
}

// Print line of a valuation that has a name: the comma appears only together with a place, so an
// empty m_Ort leaves just the prefix and the name.
template <class T>
CString DruckName(const char* prefix, const T& r) {
  CString text = CString(prefix) + r.m_Bezeichnung.c_str();
  if (!r.m_Ort.IsEmpty()) text += CString(", ") + r.m_Ort.c_str();
  return text;
}

// Real estate, the one kind whose title also depends on the record's own state.
template <>
struct Art<ORMIKBBW2> {
  using Set = ORMIKBBW2Set;
  static Set* GetSet(ORMIKApp& a) { return a.GetBBW2Set(); }
  static int Store(ORMIKApp& a, ORMIKBBW2* r) { return a.StoreBBW2(r); }
  // The selection is whatever the choice dialog left in the application; null means that no record
  // of this kind was chosen.
  static ORMIKBBW2* Aktuell(ORMIKApp& a) { return a.m_objAktBBW2; }
  // Its print line needs a Feststellungserklärung; all but the returns of 2009 and the annex have one only once made.
  static constexpr bool NurAb2007 = false;
  static CString Titel(const ORMIKBBW2& r) {
    CString t = Lage(r) + " - " + BebauungTitel(r.m_Bebauung);
    // The valuation method is added only for built-up property; for Bebauung::Unbebaut the title
    // ends with the kind of development.
    if (r.m_Bebauung != Bebauung::Unbebaut) t += VerfahrenTitel(r.m_Bewertungsverfahren);
    return t;
  }
  static CString Zeile(const ORMIKBBW2& r) { return Lage(r); }
  static CString Druckzeile(const ORMIKBBW2& r) { return DruckLage("BBW2 - ", r); }
  // Any value other than 0 locks the record. The list dialog asks this only when it was opened
  // without `alle`.
  static bool Gesperrt(const ORMIKBBW2& r) { return r.m_Betriebsgrundstueck != 0; }
};

// Agriculture before 2009. Its title ends in " - " with nothing after it, because Titel is
// appended to the document's title as it stands.
template <>
struct Art<ORMIKBBW20> {
  using Set = ORMIKBBW20Set;
  static Set* GetSet(ORMIKApp& a) { return a.GetBBW20Set(); }
  static int Store(ORMIKApp& a, ORMIKBBW20* r) { return a.StoreBBW20(r); }
  static ORMIKBBW20* Aktuell(ORMIKApp& a) { return a.m_objAktBBW20; }
  // False keeps this set in the print walk for every valuation date.
  static constexpr bool NurAb2007 = false;
  static CString Titel(const ORMIKBBW20& r) { return Lage(r) + " - "; }
  static CString Zeile(const ORMIKBBW20& r) { return Lage(r); }
  static CString Druckzeile(const ORMIKBBW20& r) { return DruckLage("LuF - ", r); }
  static bool Gesperrt(const ORMIKBBW20& r) { return r.m_AuswahlGesperrt != 0; }
};

// Business valuation, identified by name and place instead of an address.
template <>
struct Art<ORMIKSt12> {
  using Set = ORMIKSt12Set;
  static Set* GetSet(ORMIKApp& a) { return a.GetSt12Set(); }
  static int Store(ORMIKApp& a, ORMIKSt12* r) { return a.StoreSt12(r); }
  static ORMIKSt12* Aktuell(ORMIKApp& a) { return a.m_objAktSt12; }
  // DruckzeilenDurchlaufen skips the whole set of such a kind when the valuation date falls under
  // the law before 2007.
  static constexpr bool NurAb2007 = true;
  static CString Titel(const ORMIKSt12& r) { return Name(r); }
  static CString Zeile(const ORMIKSt12& r) { return Name(r); }
  static CString Druckzeile(const ORMIKSt12& r) { return DruckName("BV - ", r); }
  // Either link is enough to lock the record: being part of a participation or being assigned to a
  // share valuation.
  static bool Gesperrt(const ORMIKSt12& r) { return r.m_TeilEinerBeteiligung != 0 || r.m_ZugeordnetAnteilsbewertung != 0; }
};

// Share valuation; its print prefix "Kap - " tells it apart from the two kinds that print as "BV -
// ".
template <>
struct Art<ORMIKSt18> {
  using Set = ORMIKSt18Set;
  static Set* GetSet(ORMIKApp& a) { return a.GetSt18Set(); }
  static int Store(ORMIKApp& a, ORMIKSt18* r) { return a.StoreSt18(r); }
  static ORMIKSt18* Aktuell(ORMIKApp& a) { return a.m_objAktSt18; }
  static constexpr bool NurAb2007 = true;
  static CString Titel(const ORMIKSt18& r) { return Name(r); }
  static CString Zeile(const ORMIKSt18& r) { return Name(r); }
  static CString Druckzeile(const ORMIKSt18& r) { return DruckName("Kap - ", r); }
  static bool Gesperrt(const ORMIKSt18& r) { return r.m_TeilEinesAnteils != 0; }
};

// Shares the print prefix "BV - " with ORMIKSt12, so the printed line alone does not tell which of
// the two sets a record comes from.
template <>
struct Art<ORMIKBV2009> {
  using Set = ORMIKBV2009Set;
  static Set* GetSet(ORMIKApp& a) { return a.GetBV2009Set(); }
  static int Store(ORMIKApp& a, ORMIKBV2009* r) { return a.StoreBV2009(r); }
  static ORMIKBV2009* Aktuell(ORMIKApp& a) { return a.m_objAktBV2009; }
  static constexpr bool NurAb2007 = true;
  static CString Titel(const ORMIKBV2009& r) { return Name(r); }
  static CString Zeile(const ORMIKBV2009& r) { return Name(r); }
  static CString Druckzeile(const ORMIKBV2009& r) { return DruckName("BV - ", r); }
  static bool Gesperrt(const ORMIKBV2009& r) { return r.m_TeilEinerBeteiligung != 0; }
};

// Agriculture from 2009, with the same texts as ORMIKBBW20 but its own set, store call and
// selection.
template <>
struct Art<ORMIKBBW202009> {
  using Set = ORMIKBBW202009Set;
  static Set* GetSet(ORMIKApp& a) { return a.GetBBW202009Set(); }
  static int Store(ORMIKApp& a, ORMIKBBW202009* r) { return a.StoreBBW202009(r); }
  static ORMIKBBW202009* Aktuell(ORMIKApp& a) { return a.m_objAktBBW202009; }
  static constexpr bool NurAb2007 = true;
  static CString Titel(const ORMIKBBW202009& r) { return Lage(r) + " - "; }
  static CString Zeile(const ORMIKBBW202009& r) { return Lage(r); }
  static CString Druckzeile(const ORMIKBBW202009& r) { return DruckLage("LuF - ", r); }
  // This kind has no lock, so its records are listed whatever `alle` says.
  static bool Gesperrt(const ORMIKBBW202009&) { return false; }
};

// Has both a name and an address, so it builds its texts itself instead of using the shared
// helpers.
template <>
struct Art<ORMIKBBW70> {
  using Set = ORMIKBBW70Set;
  static Set* GetSet(ORMIKApp& a) { return a.GetBBW70Set(); }
  static int Store(ORMIKApp& a, ORMIKBBW70* r) { return a.StoreBBW70(r); }
  static ORMIKBBW70* Aktuell(ORMIKApp& a) { return a.m_objAktBBW70; }
  static constexpr bool NurAb2007 = true;
  static CString Titel(const ORMIKBBW70& r) {
    return CString(r.m_Bezeichnung.str()) + " " + r.m_Ort.c_str() + ", " + r.m_Strasse.c_str() + " - ";
  }
  static CString Zeile(const ORMIKBBW70& r) {
    return CString(r.m_Bezeichnung.str()) + ", " + r.m_Ort.c_str() + " " + r.m_Strasse.c_str();
  }
  static CString Druckzeile(const ORMIKBBW70& r) {
    CString text = CString("BBW70 - ") + r.m_Bezeichnung.c_str();
    // Place and street come as a pair that depends on the place alone: name Hof, place Ulm and
    // street Weg give "BBW70 - Hof Ulm, Weg", and an empty place drops the street too.
    if (!r.m_Ort.IsEmpty()) text += CString(" ") + r.m_Ort.c_str() + ", " + r.m_Strasse.c_str();
    return text;
  }
  static bool Gesperrt(const ORMIKBBW70&) { return false; }
};

// Calls f.template operator()<T>() for each kind, in the order of the document's members and of storing.
template <class F>
void FuerJedeArt(F&& f) {
  // The type is passed explicitly because the callback has no argument to deduce it from. The
  // order carries meaning: GetParent takes the first kind that is set, while SetORMIKBBW1 lets a
  // later kind replace the Feststellungserklärung of an earlier one.
  f.template operator()<ORMIKBBW2>();
  f.template operator()<ORMIKBBW20>();
  f.template operator()<ORMIKSt12>();
  f.template operator()<ORMIKSt18>();
  f.template operator()<ORMIKBV2009>();
  f.template operator()<ORMIKBBW202009>();
  f.template operator()<ORMIKBBW70>();
}

}  // namespace Feststellungseltern
