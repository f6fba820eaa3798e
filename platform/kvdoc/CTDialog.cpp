#include "kvdoc/CTDialog.h"

IMPLEMENT_DYNAMIC(CTDialog, CNDialog)
