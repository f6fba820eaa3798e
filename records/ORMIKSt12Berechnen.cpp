#include <initializer_list>

#include "records/Abhaengigkeiten.h"

#include "records/ERBVermoegensgegenstand.h"
#include "records/Ergebnisfeld.h"
#include "records/FuerJedesElement.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt13.h"
#include "records/ORMIKSt18.h"
#include "records/St12Bilanz.h"

namespace {
using B = Betriebsvermoegen2008;

// The line a linked property feeds. The special cases are those of an "anderes Grundstück", the kind under which
// the property was valued as an Erbbaurecht or a building on land of others.
B::Grundstuecksart ArtVon(const ORMIKBBW2& b) {
  if (b.m_Bebauung == Bebauung::Anderes && b.m_Sonderfall == Sonderfall::Erbbaurecht) return B::Erbbaurecht;
  if (b.m_Bebauung == Bebauung::Anderes && b.m_Sonderfall == Sonderfall::FremderGrund) return B::FremderGrund;
  if (b.m_Bebauung == Bebauung::Unbebaut) return B::Unbebaut;
  if (b.m_Bebauung == Bebauung::InBebauung) return B::ImBau;
  return B::Bebaut;
}

// The value of a linked annex: its asset item's value with the item's flag; 0 for an annex without an item.
template <class T>
Wert WertDesPostens(const T& record) {
  const ERBVermoegensgegenstand* item = record.m_setVermoegensgegenstand.At(0);
  return item ? LiesWert(*item, item->m_Wert) : Wert(0.0);
}

// The engine's inputs as the record holds them; the linked values only where `verknuepft` names them.
B::Eingaben Eingaben(ORMIKSt12& s, const PtDate& stichtag, B::Quelle verknuepft = B::Eingabe) {
  B::Eingaben e;
  e.posten.reserve(St12Bilanz::Zeilen().size());
  for (const St12Bilanz::Zeile& z : St12Bilanz::Zeilen()) {
    e.posten.push_back({z.abschnitt, z.stb ? LiesWert(s, s.*z.stb) : Wert(), LiesWert(s, s.*z.bewg), z.quelle, z.art,
                        z.stb != nullptr});
  }
  if (verknuepft == B::Grundstuecke) {
    e.grundstuecke.emplace();
    FuerJedesElement<ORMIKBBW2>(s.m_setInlBetriebsgrundstuecke, [&](ORMIKBBW2& b) {
      e.grundstuecke->push_back({ArtVon(b), b.IsVermoegenswertNichtBekannt() ? Wert() : Bekannt(b.m_Grundbesitzwert)});
    });
  }
  if (verknuepft == B::Beteiligungen) {
    e.beteiligungen.emplace();
    FuerJedesElement<ORMIKSt12>(s.m_setBeteiligungenPersG,
                                [&](ORMIKSt12& t) { e.beteiligungen->push_back(WertDesPostens(t)); });
  }
  if (verknuepft == B::Anteile) {
    e.anteile.emplace();
    if (s.m_objAnteileKapG) {
      FuerJedesElement<ORMIKSt18>(s.m_objAnteileKapG->m_setSt18,
                                  [&](ORMIKSt18& t) { e.anteile->push_back(WertDesPostens(t)); });
    }
  }
  e.abschluss = s.m_Abschlusszeitpunkt;
  e.stichtag = stichtag;
  e.gewinnVerlust = s.m_GewinnVerlust;
  e.besondereAufwendungen = s.m_BesondereAufwendungen;
  e.veraeusserung = s.m_VeraeusserungAnlagevermoegen;
  if (s.m_KorrGewinnVerlustManuell == 1) e.anteiligManuell = s.m_KorrGewinnVerlustAnteilig;
  e.hinzuAbrechnungen.reserve(St12Bilanz::HinzuAbrechnungen().size());
  for (const St12Bilanz::HinzuAbrechnung& h : St12Bilanz::HinzuAbrechnungen())
    e.hinzuAbrechnungen.push_back(h.vorzeichen * s.*h.feld);
  return e;
}

void SchreibeSummen(ORMIKSt12& s, const B::Ergebnisse& r, std::initializer_list<B::Abschnitt> abschnitte) {
  for (B::Abschnitt a : abschnitte) {
    const St12Bilanz::Summe& summe = St12Bilanz::SummeVon(a);
    if (summe.stb) Schreibe(s, s.*summe.stb, r.abschnitte[a].stb);
    if (summe.bewg) Schreibe(s, s.*summe.bewg, r.abschnitte[a].bewg);
  }
}

// The lines that the linked records of one kind feed.
void SchreibeVerknuepfte(ORMIKSt12& s, const B::Ergebnisse& r, B::Quelle quelle) {
  const std::vector<St12Bilanz::Zeile>& zeilen = St12Bilanz::Zeilen();
  for (size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i].quelle == quelle) Schreibe(s, s.*zeilen[i].bewg, r.bewg[i]);
  }
}

// How often a record of this kind was calculated in this program: what a keystroke costs shows in it.
unsigned long g_berechnungen = 0;

B::Ergebnisse Berechne(ORMIKSt12& s, const PtDate& stichtag, B::Quelle verknuepft = B::Eingabe) {
  ++g_berechnungen;
  return B::Berechne(Eingaben(s, stichtag, verknuepft));
}

// The sums of page 2.
void SchreibeS2(ORMIKSt12& s, const B::Ergebnisse& r) {
  SchreibeSummen(s, r, {B::ImmaterielleVG, B::Sachanlagen, B::AndereAnlagen, B::Finanzanlagen});
}

// The sums of page 3 and the Zwischenwert.
void SchreibeS3(ORMIKSt12& s, const B::Ergebnisse& r) {
  SchreibeSummen(s, r, {B::Vorraete, B::Forderungen});
  Schreibe(s, s.m_SummeBesitzposten, r.summeBesitzposten);
  Schreibe(s, s.m_SummeSchuldposten, r.summeSchuldposten);
  Schreibe(s, s.m_Zwischenwert, r.zwischenwert);
}

// Page 4; the typed pro-rata value stays while m_KorrGewinnVerlustManuell is 1.
void SchreibeS4(ORMIKSt12& s, const B::Ergebnisse& r) {
  s.m_KorrGewinnVerlust = r.korrGewinnVerlust;
  if (s.m_KorrGewinnVerlustManuell != 1) Schreibe(s, s.m_KorrGewinnVerlustAnteilig, r.korrGewinnVerlustAnteilig);
  Schreibe(s, s.m_SummeHinzuAbrechnungen, r.summeHinzuAbrechnungen);
  Schreibe(s, s.m_WertBetriebsvermoegen, r.wertBetriebsvermoegen);
}
}  // namespace

unsigned long ORMIKSt12::Berechnungen() { return g_berechnungen; }

unsigned short ORMIKSt12::BerechnenS2() {
  SchreibeS2(*this, Berechne(*this, PtDate()));
  return 0;
}

unsigned short ORMIKSt12::BerechnenS3() {
  SchreibeS3(*this, Berechne(*this, PtDate()));
  return 0;
}

unsigned short ORMIKSt12::BerechnenS4(const PtDate& stichtag) {
  SchreibeS4(*this, Berechne(*this, stichtag));
  return 0;
}

// The sums of pages 2 and 3 rest on the balance lines alone, never on the Stichtag or on each other: one
// calculation gives what the three above give one after the other.
unsigned short ORMIKSt12::BerechnenSeiten(bool seite2, bool seite3, const PtDate& stichtag) {
  const B::Ergebnisse r = Berechne(*this, stichtag);
  if (seite2) SchreibeS2(*this, r);
  if (seite3) SchreibeS3(*this, r);
  SchreibeS4(*this, r);
  return 0;
}

// The linked properties' Grundbesitzwerte by kind onto the lines 21045 to 21065 (the Betriebe der Land- und
// Forstwirtschaft are typed), and how many feed each line.
unsigned short ORMIKSt12::BerechnenInlBetriebsgrundstuecke() {
  B::Ergebnisse r = Berechne(*this, PtDate(), B::Grundstuecke);
  SchreibeVerknuepfte(*this, r, B::Grundstuecke);
  for (int k = 0; k < B::Grundstuecksarten; ++k) m_AnzahlBetriebsgrundstuecke[k] = r.anzahlGrundstuecke[k];
  return 0;
}

// The values that the linked annexes' asset items carry; they were computed when those annexes were stored.
unsigned short ORMIKSt12::BerechnenBeteiligungPersG(const PtDate& /*stichtag*/) {
  SchreibeVerknuepfte(*this, Berechne(*this, PtDate(), B::Beteiligungen), B::Beteiligungen);
  return 0;
}

unsigned short ORMIKSt12::BerechnenAnteileKapG() {
  SchreibeVerknuepfte(*this, Berechne(*this, PtDate(), B::Anteile), B::Anteile);
  return 0;
}

unsigned short ORMIKSt12::Berechnen(const PtDate& stichtag) {
  BerechnenInlBetriebsgrundstuecke();
  BerechnenBeteiligungPersG(stichtag);
  BerechnenAnteileKapG();
  return BerechnenSeiten(true, true, stichtag);
}

const MapSet* ORMIKSt12::GetVermoegensgegenstandSet() const { return &m_setVermoegensgegenstand; }

// The Wert des Betriebsvermögens, or with an Anlage Aufteilung the value of the partner's share; 0 while it is not
// known, and IsVermoegenswertNichtBekannt says so.
double ORMIKSt12::GetVermoegenswert() const {
  if (IsVermoegenswertNichtBekannt()) return 0.0;
  return m_objSt13 ? m_objSt13->m_WertAnteil : m_WertBetriebsvermoegen;
}

bool ORMIKSt12::IsVermoegenswertNichtBekannt() const {
  return m_objSt13 ? m_objSt13->IsNichtBekannt(&m_objSt13->m_WertAnteil) : IsNichtBekannt(&m_WertBetriebsvermoegen);
}

unsigned short ORMIKSt12::BerechnenAufteilung(const PtDate& stichtag) {
  if (!m_objSt13) return 0;
  Schreibe(*m_objSt13, m_objSt13->m_BetriebsvermoegenPersG, LiesWert(*this, m_Zwischenwert));
  return m_objSt13->Berechnen(stichtag == m_Abschlusszeitpunkt ? 0 : 1);
}

namespace {
using Records = Abhaengigkeiten::Records;

// The elements of a set as records to calculate.
template <class Set>
void Anfuegen(Records& records, const Set& set) {
  for (FormularDimensionMapBase* e : set.Elements()) records.push_back(e);
}

// The Anlage Aufteilung goes with its owner, the asset item carries the value of both, and the linked properties'
// items say that this Anlage counts them.
void Teile(ORMIKSt12& s, const PtDate& stichtag) {
  s.BerechnenAufteilung(stichtag);
  ERBVermoegensgegenstand::CalcPosten(s.m_setVermoegensgegenstand);
  FuerJedesElement<ORMIKBBW2>(s.m_setInlBetriebsgrundstuecke,
                              [](ORMIKBBW2& b) { ERBVermoegensgegenstand::CalcPosten(b.m_setVermoegensgegenstand); });
}

Records Quellen(ORMIKSt12& s) {
  Records r;
  Anfuegen(r, s.m_setInlBetriebsgrundstuecke);
  Anfuegen(r, s.m_setBeteiligungenPersG);
  if (s.m_objAnteileKapG) Anfuegen(r, s.m_objAnteileKapG->m_setSt18);
  return r;
}

// An Anlage Betriebsvermögen that holds it as a participation, and an Anlage Anteilsbewertung that takes its value.
Records Abhaengige(ORMIKSt12& s) {
  Records r;
  for (const MapSet* set : MapSet::Halter(&s)) {
    auto* eigner = const_cast<MapBase*>(set->Eigner());
    if (auto* st12 = dynamic_cast<ORMIKSt12*>(eigner); st12 && set == &st12->m_setBeteiligungenPersG)
      r.push_back(st12);
    if (auto* st18 = dynamic_cast<ORMIKSt18*>(eigner); st18 && set == &st18->m_objBetriebsvermoegen)
      r.push_back(st18);
  }
  return r;
}

const bool g_registriert = Abhaengigkeiten::Registriere<ORMIKSt12>(
    [](ORMIKSt12& s, const PtDate& stichtag) { s.Berechnen(stichtag); }, &Teile, &Quellen, &Abhaengige);
}  // namespace
