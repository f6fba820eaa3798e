/*
 * Defines the MFC runtime class record of CTSteuerDialog, based on CTDialog.
 */
#include "kvtax/CTSteuerDialog.h"

IMPLEMENT_DYNAMIC(CTSteuerDialog, CTDialog)
