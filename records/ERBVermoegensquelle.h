// A return record that carries its value into the main return through an asset item.
#pragma once

class MapSet;

class ERBVermoegensquelle {
 public:
  virtual ~ERBVermoegensquelle() = default;
  // The reference set that holds the record's asset item (element 0 is used).
  virtual const MapSet* GetVermoegensgegenstandSet() const = 0;
  // The value that the asset item carries: the record's value times the share in it, less what another return
  // that counts the record carries.
  virtual double GetVermoegenswert() const = 0;
  // The value the asset item carries is not known (it rests on a value this system cannot compute).
  virtual bool IsVermoegenswertNichtBekannt() const = 0;
  // The record is counted inside another return that carries it (a property linked into an Anlage
  // Betriebsvermögen, or into a farm as its Wohnteil): its own asset item is marked and carries no second value.
  virtual bool IsImBetriebsvermoegen() const { return false; }
};
