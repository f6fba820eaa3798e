// The host's frame of a form document inside the main window.
#pragma once
#include "mfc/CFrameWnd.h"

class CTMDIChildWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CTMDIChildWnd)
};
