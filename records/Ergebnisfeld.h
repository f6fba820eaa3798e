// How engine values meet record fields: a field read with its not-known flag, a result written with it.
#pragma once
#include <cstdint>
#include <optional>

#include "kvfieldmap/MapBase.h"
#include "records/bewertung/Wert.h"

// The field's value, not known when the record marks it so.
inline Wert LiesWert(const MapBase& record, const double& feld) { return FeldWert(feld, record.IsNichtBekannt(&feld)); }

// The one place where a result reaches its field: a value not known leaves 0 and the flag.
inline void Schreibe(MapBase& record, double& feld, const Wert& wert) {
  feld = wert ? *wert : 0.0;
  record.SetNichtBekannt(&feld, !wert);
}

// A whole-number result: a value not known leaves 0 and the flag.
inline void Schreibe(MapBase& record, int32_t& feld, const std::optional<int>& wert) {
  feld = wert ? *wert : 0;
  record.SetNichtBekannt(&feld, !wert);
}
