/*
 * Carries a case through the database as one record holding the master data, the client, the
 * edition and the sets of records. The field table names what the record consists of, reaching
 * into the embedded m_Stamm for the master data. Aufnehmen fills the record from a case before it
 * is stored, and Uebergeben fills a case from a loaded record. The two mirror each other, so a new
 * field needs a table entry and a line in both.
 */
#include "host/FallDatensatz.h"

#include <cstdlib>
#include <string>

#include "host/Fall.h"
#include "ptdb/PtFactory.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW70.h"
#include "records/ORMIKBV2009.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"

IMPLEMENT_DYNAMIC(FallDatensatz, FormularDimensionMapBase)

PT_REGISTER_CLASS(FallDatensatz);

namespace {

// A field of the master data, named as in ORMIKStamm.
template <auto Member>
FieldDesc StammFeld(const char* name) {
  using T = typename fieldmap_detail::MemberOf<decltype(Member)>::Type;
  // The member is a template argument, so the lambda captures nothing and still reaches the right
  // field inside m_Stamm of whichever record it is given.
  return FieldDesc{name, fieldmap_detail::TypeOf<T>(), 1, sizeof(T),
                   [](MapBase& b) -> void* { return &(static_cast<FallDatensatz&>(b).m_Stamm.*Member); }, nullptr};
}

// The member's spelling becomes the field's name, so renaming a member of ORMIKStamm also renames
// the field in the table.
#define STAMM_FELD(member) StammFeld<&ORMIKStamm::member>(#member)

// Both sides have the same set type, so mixing up two families does not compile.
template <class Set>
void Kopieren(Set& to, const Set& from) {
  to.AssignElements(from.Elements());
}

}  // namespace

FallDatensatz::FallDatensatz(PtBase* base) : FormularDimensionMapBase(base) {}

const FieldTable& FallDatensatz::StaticFieldTable() {
  static const FieldTable table(
      &MapBase::StaticFieldTable(),
      {STAMM_FELD(m_Schenkung), STAMM_FELD(m_Nummer), STAMM_FELD(m_Stichtag), STAMM_FELD(m_Geburtsdatum),
       STAMM_FELD(m_Name), STAMM_FELD(m_Vorname), STAMM_FELD(m_Strasse), STAMM_FELD(m_Plz), STAMM_FELD(m_Ort),
       STAMM_FELD(m_Finanzamt), STAMM_FELD(m_Aktenzeichen), STAMM_FELD(m_WohnsitzFinanzamtNr),
       STAMM_FELD(m_Steuernummer), STAMM_FELD(m_SteuerID), STAMM_FELD(m_Kopfzusatz), STAMM_FELD(m_Zusatztext),
       STAMM_FELD(m_Datum), STAMM_FELD(m_NameErwerber), STAMM_FELD(m_VornameErwerber), STAMM_FELD(m_Vorgabetext),
       MAP_FIELD(FallDatensatz, m_MandantNummer), MAP_FIELD(FallDatensatz, m_MandantName),
       MAP_FIELD(FallDatensatz, m_MandantVorname), MAP_FIELD(FallDatensatz, m_ProjektJahr),
       MAP_FIELD(FallDatensatz, m_FormularDatum), MAP_FIELD(FallDatensatz, m_Edition),
       MAP_FIELD(FallDatensatz, m_setErwerber), MAP_FIELD(FallDatensatz, m_setSt12),
       MAP_FIELD(FallDatensatz, m_setSt18), MAP_FIELD(FallDatensatz, m_setBBW2), MAP_FIELD(FallDatensatz, m_setBBW20),
       MAP_FIELD(FallDatensatz, m_setBV2009), MAP_FIELD(FallDatensatz, m_setBBW202009),
       MAP_FIELD(FallDatensatz, m_setBBW70)});
  return table;
}

const FieldTable& FallDatensatz::GetFieldTable() const { return StaticFieldTable(); }

void FallDatensatz::Aufnehmen(const Fall& fall) {
  m_Stamm = fall.m_Stamm;
  m_MandantNummer = fall.m_Mandant.m_Nummer;
  m_MandantName = fall.m_Mandant.m_Name;
  m_MandantVorname = fall.m_Mandant.m_Vorname;
  m_ProjektJahr = fall.m_ProjektVj.m_Jahr;
  m_FormularDatum = fall.m_FormularDatum.m_Datum;
  std::string edition;
  for (int n : fall.m_Edition) edition += (edition.empty() ? "" : ".") + std::to_string(n);
  m_Edition = edition;
  // A vector of derived pointers does not convert to one of base pointers, so it is built element
  // by element.
  std::vector<FormularDimensionMapBase*> erwerber(fall.m_Erwerber.begin(), fall.m_Erwerber.end());
  m_setErwerber.AssignElements(std::move(erwerber));
  Kopieren(m_setSt12, fall.m_setSt12);
  Kopieren(m_setSt18, fall.m_setSt18);
  Kopieren(m_setBBW2, fall.m_setBBW2);
  Kopieren(m_setBBW20, fall.m_setBBW20);
  Kopieren(m_setBV2009, fall.m_setBV2009);
  Kopieren(m_setBBW202009, fall.m_setBBW202009);
  Kopieren(m_setBBW70, fall.m_setBBW70);
}

// Checks the edition completely before touching the case, so a false return leaves the case as it
// was.
bool FallDatensatz::Uebergeben(Fall& fall) const {
  std::vector<int> edition;
  const std::string& text = m_Edition.str();
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('.', pos);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(pos, end - pos);
    // "3..7" fails on its empty part and "3.x" on the letter; six digits at most keep the value
    // within what atoi can return as an int.
    if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos) return false;
    edition.push_back(std::atoi(part.c_str()));
    pos = end + 1;
  }
  // An empty text never enters the loop and is refused here.
  if (edition.empty()) return false;
  fall.m_Edition = edition;
  fall.m_Stamm = m_Stamm;
  fall.m_Mandant.m_Nummer = static_cast<long>(m_MandantNummer);
  fall.m_Mandant.m_Name = m_MandantName;
  fall.m_Mandant.m_Vorname = m_MandantVorname;
  fall.m_ProjektVj.m_Jahr = m_ProjektJahr;
  fall.m_FormularDatum.m_Datum = m_FormularDatum;
  // Cleared first, so that acquirers already in the case do not remain beside the loaded ones,
  // which follow in the set's order.
  fall.m_Erwerber.clear();
  for (long i = 0; i < m_setErwerber.GetNum(); ++i) fall.m_Erwerber.push_back(m_setErwerber.At(i));
  Kopieren(fall.m_setSt12, m_setSt12);
  Kopieren(fall.m_setSt18, m_setSt18);
  Kopieren(fall.m_setBBW2, m_setBBW2);
  Kopieren(fall.m_setBBW20, m_setBBW20);
  Kopieren(fall.m_setBV2009, m_setBV2009);
  Kopieren(fall.m_setBBW202009, m_setBBW202009);
  Kopieren(fall.m_setBBW70, m_setBBW70);
  return true;
}
