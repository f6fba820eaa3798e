// The merge of a grid dialog's rows into the record's set on OK, by record identity.
#pragma once
#include <vector>

class FormularDimensionMapBase;
class MapSet;

// The record's set takes the records of `zeilen` in their order: a record of the set that `zeilen` no longer holds
// is removed from the set and deleted from the database (when the database refuses, it stays in the set after the
// rows); a record only in `zeilen` is appended. Null rows are skipped.
void ZeilenZusammenfuehren(MapSet& satz, const std::vector<FormularDimensionMapBase*>& zeilen);

// The same for a working copy set: afterwards the record's set holds the copy's records in the copy's order.
void KopieZusammenfuehren(MapSet& satz, MapSet& kopie);
