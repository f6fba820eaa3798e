// The module's nine jump lists: static tables, each ended by its closing row (empty title, page command 0).
#pragma once
#include "kvtax/ToolBarProperties.h"

extern const JumpListEntry JumpListSt12[];
extern const JumpListEntry JumpListSt13[];
extern const JumpListEntry JumpListSt18[];
extern const JumpListEntry JumpListBBW1[];
extern const JumpListEntry JumpListBBW2[];
extern const JumpListEntry JumpListGebaeude[];
extern const JumpListEntry JumpListBBW20[];
extern const JumpListEntry JumpListBBW20a[];
extern const JumpListEntry JumpListBBW20b[];
