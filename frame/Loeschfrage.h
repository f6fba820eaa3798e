// The delete question of a selection dialog: a host string used as a format with the list line as its one argument.
#pragma once
#include "mfc/CString.h"
#include "win/WinTypes.h"

// The host string `stringId` with its one "%s" replaced by `zeile` ("%%" gives "%"). A string with any other
// conversion is shown as it stands, so that a line or a faulty string never reads past the one argument.
CString Loeschfrage(UINT stringId, const CString& zeile);
