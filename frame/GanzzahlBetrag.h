// Amounts typed into items whose field is a 32-bit whole number (shares, areas).
#pragma once
#include <cstdint>
#include "mfc/CDataExchange.h"

// The typed amount as the field keeps it: truncated toward zero, within the field's range.
int32_t GanzzahlAusBetrag(double betrag);
// The item shows the number as an amount and stores what was typed as GanzzahlAusBetrag does.
void TDX_GanzzahlBetrag(CDataExchange* pDX, UINT id, int32_t& value);
