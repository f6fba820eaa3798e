// The merge of an in-place grid dialog's copy set into the record's set on OK, by record identity.
#pragma once

class MapSet;

// Walks both sets from the start: a record in both stays; a record only in the copy is appended to the record's
// set; a record of the record's set that the copy no longer holds at its place is removed from the set and deleted
// from the database. Afterwards the record's set holds the copy's records in the copy's order.
void KopieZusammenfuehren(MapSet& satz, MapSet& kopie);
