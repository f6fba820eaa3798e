#include <algorithm>

#include "kvfieldmap/MapSet.h"
#include "ptdb/PtBase.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ERBVermoegensquelle.h"

// Fills m_Wert, and whether it is known, from the return record whose asset-item set holds this item. An item that
// no such record holds (one whose value its caller sets itself, a tax debt for example) keeps its m_Wert.
void ERBVermoegensgegenstand::Calc() {
  PtBase* base = GetBase();
  if (!base) return;
  for (PtObject* obj : base->LiveObjects()) {
    auto* quelle = dynamic_cast<const ERBVermoegensquelle*>(obj);
    if (!quelle) continue;
    const MapSet* set = quelle->GetVermoegensgegenstandSet();
    if (!set || set->GetNum() == 0 || set->Elements().front() != this) continue;
    m_Wert = quelle->GetVermoegenswert();
    SetNichtBekannt(&m_Wert, quelle->IsVermoegenswertNichtBekannt());
    return;
  }
}

PtString ERBVermoegensgegenstand::NameGrundvermoegen(const PtString& ort, const PtString& strasse,
                                                     const PtString& hausnummer) {
  return PtString("Grundvermögen - " + ort.str() + ",  " + strasse.str() + " " + hausnummer.str());
}
