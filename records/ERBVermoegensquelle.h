// A return record that carries its value into the main return through an asset item.
#pragma once

class MapSet;

class ERBVermoegensquelle {
 public:
  virtual ~ERBVermoegensquelle() = default;
  // The reference set that holds the record's asset item (element 0 is used).
  virtual const MapSet* GetVermoegensgegenstandSet() const = 0;
  // The record's value times the share in it.
  virtual double GetVermoegenswert() const = 0;
  // The record's value is not known (it rests on a value this system cannot compute); the asset item is not known too.
  virtual bool IsVermoegenswertNichtBekannt() const = 0;
  // The record is counted inside another return that carries it (a property linked into an Anlage
  // Betriebsvermögen, or into a farm as its Wohnteil): its own asset item is marked and carries no second value.
  virtual bool IsImBetriebsvermoegen() const { return false; }
  // The part of that value the record's own asset item carries: the whole, none where another return counts all of
  // it, the rest where a farm counts shares of it.
  virtual double GetAnteilAusserhalb() const { return IsImBetriebsvermoegen() ? 0.0 : 1.0; }
};
