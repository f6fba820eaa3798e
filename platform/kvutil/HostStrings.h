// The host's string table: texts the module loads by resource id.
#pragma once
#include "mfc/CString.h"
#include "win/WinTypes.h"

// The text of the host string `id`; empty when the host has no such string.
CString GetHostString(UINT id);
// Like the host's LoadString: false (and `text` empty) when the host has no such string.
bool LoadHostString(UINT id, CString& text);
