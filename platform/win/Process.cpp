/*
 * Keeps the one handle that GetCurrentProcess answers; it starts as -1 and returns to that on
 * reset.
 */
#include "win/Process.h"

namespace {
HANDLE const kPseudoHandle = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));
HANDLE g_current = kPseudoHandle;
}

HANDLE GetCurrentProcess() { return g_current; }

namespace win {
void SetCurrentProcessHandle(HANDLE h) { g_current = h; }
void ResetCurrentProcessHandle() { g_current = kPseudoHandle; }
}
