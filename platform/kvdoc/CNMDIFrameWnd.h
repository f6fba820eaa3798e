// The host's main frame window, as the host hands it to a module with a menu command or a work id.
#pragma once
#include "mfc/CFrameWnd.h"

class CNMDIFrameWnd : public CFrameWnd {};
