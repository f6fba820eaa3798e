// A Ja/Nein question of a record through its two marks: bit 0 Ja, bit 4 Nein.
#pragma once
#include <cstdint>
#include "mfc/CDataExchange.h"

// Loading ticks the Ja mark for bit 0 and the Nein mark for bit 4; saving writes both bits back from the marks.
void ExchangeJaNein(CDataExchange* pDX, UINT ja, UINT nein, uint32_t& mask);
