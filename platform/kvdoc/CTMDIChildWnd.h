// The host's frame of a form document inside the main window, with its own toolbar (control 10031).
#pragma once
#include "mfc/CFrameWnd.h"

class CTMDIChildWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CTMDIChildWnd)
 public:
  static constexpr UINT kRahmenToolbar = 10031;
  CTMDIChildWnd() { AddControlBar(kRahmenToolbar); }
};
