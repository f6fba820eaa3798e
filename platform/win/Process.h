// Process handles: GetCurrentProcess answers a handle that tests can change, also to null.
#pragma once
#include "win/WinTypes.h"

HANDLE GetCurrentProcess();

namespace win {
// The value GetCurrentProcess answers from now on (the pseudo handle by default).
void SetCurrentProcessHandle(HANDLE h);
void ResetCurrentProcessHandle();
}
