// Whole numbers typed into amount items whose field is a 32-bit whole number (shares, areas).
#pragma once
#include <climits>
#include <cstdint>
#include "mfc/CDataExchange.h"

class MapBase;

// The item shows the number as an amount; saving takes a whole number within the field's range and refuses
// anything else, as every item does.
void TDX_GanzzahlBetrag(CDataExchange* pDX, UINT id, int32_t& value, long long lo = INT32_MIN);
// An amount that cannot be below 0 (areas, sizes, Bodenrichtwerte): a negative one is refused like any other text.
extern const char* const kErwartetBetragNichtNegativ;
void TDX_BetragNichtNegativ(CDataExchange* pDX, UINT id, double& value);
// The same, keeping the record's typed-zero flag of the field.
void TDX_BetragNichtNegativ(CDataExchange* pDX, UINT id, double& value, MapBase& record);
// A share typed as numerator and denominator: saved only as a pair that is a share (a numerator from 0 up to a
// denominator above 0, or both 0); any other pair is refused once and both items show their fields again.
void TDX_Anteil(CDataExchange* pDX, UINT zaehlerId, UINT nennerId, int32_t& zaehler, int32_t& nenner);
