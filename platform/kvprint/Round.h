// The report engine's rounding: the value at the given number of decimals, commercially rounded.
#pragma once

double Round(double wert, unsigned short nachkommastellen);
