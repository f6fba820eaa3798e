/*
 * Supplies the runtime class through which the framework creates this frame.
 */
#include "kvdoc/CTMDIChildWnd.h"

IMPLEMENT_DYNCREATE(CTMDIChildWnd, CMDIChildWnd)
