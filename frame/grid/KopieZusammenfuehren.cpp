#include "frame/grid/KopieZusammenfuehren.h"

#include <algorithm>

#include "kvfieldmap/MapSet.h"

void ZeilenZusammenfuehren(MapSet& satz, const std::vector<FormularDimensionMapBase*>& zeilen) {
  std::vector<FormularDimensionMapBase*> bleibend;
  for (FormularDimensionMapBase* e : zeilen)
    if (e && std::find(bleibend.begin(), bleibend.end(), e) == bleibend.end()) bleibend.push_back(e);
  // What no row shows any more was deleted in the dialog.
  for (long i = satz.GetNum() - 1; i >= 0; --i) {
    FormularDimensionMapBase* a = satz.Elements()[static_cast<size_t>(i)];
    if (std::find(bleibend.begin(), bleibend.end(), a) != bleibend.end()) continue;
    a->Delete();
    satz.RemoveAt(i);
  }
  satz.RemoveAll();
  for (FormularDimensionMapBase* e : bleibend) satz.Append(e);
}

void KopieZusammenfuehren(MapSet& satz, MapSet& kopie) { ZeilenZusammenfuehren(satz, kopie.Elements()); }
