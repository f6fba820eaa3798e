// An output object of a report layout, as the module's callbacks receive it.
#pragma once
#include "kvprint/_RepObj.h"

class RepObj : public _RepObj {
 public:
  using _RepObj::_RepObj;
};
