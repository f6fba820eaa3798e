// Tax offices of the master data that a typed text names.
#pragma once
#include "ptdb/PtString.h"

class Finanzamt;
class StammBase;

// 1 when every character is a decimal digit, also for the empty text.
int IsNumeric(const PtString& text);
// The offices with that number; with a hit the first, pinned, in `out` (null otherwise). The number of hits.
long FindeFinanzamtNachNummer(StammBase* base, Finanzamt*& out, const PtString& text);
// The offices with that short name or, when none has it, with that first name line; as above.
long FindeFinanzamtNachBezeichnung(StammBase* base, Finanzamt*& out, const PtString& text);
// By number when the text is all digits, otherwise by name.
long SucheFinanzamt(StammBase* base, Finanzamt*& out, const PtString& text);
