/*
 * Supplies the dialog's runtime class information and its empty message map.
 */
#include "kvdoc/CTDialog.h"

IMPLEMENT_DYNAMIC(CTDialog, CNDialog)

BEGIN_MESSAGE_MAP(CTDialog, CNDialog)
END_MESSAGE_MAP()
