/*
 * Copies the fields of the record into a plain input struct, has Aufteilung2008::Berechne work out
 * the division, and writes five results back. The arithmetic stays outside the record, and no
 * result field is read as an input, so a second run does not build on the first. A file-wide
 * counter goes up with each run and is read through Berechnungen.
 */
#include "records/Ergebnisfeld.h"
#include "records/ORMIKSt13.h"
#include "records/bewertung/Aufteilung2008.h"

namespace {
// How often a record of this kind was calculated in this program: what a keystroke costs shows in it.
unsigned long g_berechnungen = 0;
}  // namespace

unsigned long ORMIKSt13::Berechnungen() { return g_berechnungen; }

unsigned short ORMIKSt13::Berechnen(unsigned short datesDiffer) {
  ++g_berechnungen;
  Aufteilung2008::Eingaben e;
  e.datesDiffer = datesDiffer != 0;
  // LiesWert hands over the not known flag along with the number; the amounts below are plain
  // doubles, where an untouched one is simply 0.
  e.betriebsvermoegenPersG = LiesWert(*this, m_BetriebsvermoegenPersG);
  e.vorabSonderbilanzen = m_VorabSonderbilanzen;
  e.schuldenGesellschafter = m_SchuldenGesellschafter;
  e.summeKapitalkonten = m_SummeKapitalkonten;
  e.ansaetzeSonderbilanzen = m_AnsaetzeSonderbilanzen;
  e.vorabzurechnungSchulden = m_VorabzurechnungSchulden;
  e.kapitalkontoGesellschafter = m_KapitalkontoGesellschafter;
  e.gewinnVerlustZwischenzeit = m_GewinnVerlustZwischenzeit;
  e.gewinnVerlustAnteilig = m_GewinnVerlustAnteilig;
  e.einlagenGesellschafter = m_EinlagenGesellschafter;
  e.entnahmenGesellschafter = m_EntnahmenGesellschafter;
  e.einlagenUebrige = m_EinlagenUebrige;
  e.entnahmenUebrige = m_EntnahmenUebrige;
  e.zaehler = m_GewinnverteilungZaehler;
  e.nenner = m_GewinnverteilungNenner;

  const Aufteilung2008::Ergebnisse r = Aufteilung2008::Berechne(e);
  Schreibe(*this, m_SummeAbgeleiteteKapitalkonten, r.summeAbgeleiteteKapitalkonten);
  Schreibe(*this, m_AbgeleitetesKapitalkonto, r.abgeleitetesKapitalkonto);
  Schreibe(*this, m_VerbleibenderWert, r.verbleibenderWert);
  Schreibe(*this, m_AnteiligerVerbleibenderWert, r.anteiligerVerbleibenderWert);
  Schreibe(*this, m_WertAnteil, r.wertAnteil);
  return 0;
}
