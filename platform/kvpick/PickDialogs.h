// The host's selection dialogs for a tax office and a client; a person chooses a line of list 20010 and presses OK.
#pragma once
#include "mfc/CWnd.h"

class StammBase;
class Finanzamt;

// Title of the tax-office selection.
inline constexpr const char* kFAmtAuswahlTitel = "Finanzamtsauswahl";
// Title of the client selection.
inline constexpr const char* kMandantenAuswahlTitel = "Mandantenauswahl";

// 0 and the chosen office, pinned (the caller releases it with Forget); 1 when nothing was chosen.
int StarteFAmtAuswahl(CWnd* parent, StammBase* base, Finanzamt*& out, int flags);
// 0 and the chosen client's number; 1 when nothing was chosen.
int StarteMandantenAuswahl(CWnd* parent, StammBase* base, long& nummer);
