// An action key of the form engine (a key that stands for a command).
#pragma once
#include "win/WinTypes.h"

struct CNActionKeyDesc {
  UINT m_nID = 0;
};
