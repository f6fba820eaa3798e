#include "kvfieldmap/MapSet.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ERBVermoegensquelle.h"

// Fills m_Wert, and whether it is known, from the return record whose asset-item set holds this item; a record
// counted inside another return gives the mark and only what that return does not count, so that its value reaches
// the main return once. An item that
// no such record holds (one whose value its caller sets itself, a tax debt for example) keeps its m_Wert.
// The sets that hold the item name their records, so a store costs the same in a large case as in a small one.
void ERBVermoegensgegenstand::Calc() {
  PtBase* base = GetBase();
  if (!base) return;
  for (const MapSet* set : MapSet::Halter(this)) {
    auto* eigner = dynamic_cast<const FormularDimensionMapBase*>(set->Eigner());
    auto* quelle = dynamic_cast<const ERBVermoegensquelle*>(set->Eigner());
    if (!eigner || !quelle || eigner->GetBase() != base || quelle->GetVermoegensgegenstandSet() != set) continue;
    if (set->Elements().front() != this) continue;
    m_ImBetriebsvermoegen = quelle->IsImBetriebsvermoegen() ? 1 : 0;
    const double anteil = quelle->GetAnteilAusserhalb();
    m_Wert = anteil == 0.0 ? 0.0 : quelle->GetVermoegenswert() * anteil;
    SetNichtBekannt(&m_Wert, anteil != 0.0 && quelle->IsVermoegenswertNichtBekannt());
    return;
  }
}

void ERBVermoegensgegenstand::CalcPosten(const MapSet& set) {
  if (set.GetNum() > 0)
    if (auto* posten = dynamic_cast<ERBVermoegensgegenstand*>(set.Elements().front())) posten->Calc();
}

PtString ERBVermoegensgegenstand::NameGrundvermoegen(const PtString& ort, const PtString& strasse,
                                                     const PtString& hausnummer) {
  return PtString("Grundvermögen - " + ort.str() + ",  " + strasse.str() + " " + hausnummer.str());
}
