// A tax number in its masked item: shown with the mask of its tax office, a typed text must fit the mask.
#pragma once
#include "mfc/CDataExchange.h"
#include "mfc/CString.h"
#include "ptdb/PtString.h"

// Gives the item the mask; loading shows the field; saving takes a text that fits the mask (or the empty text) and
// refuses any other with the one refusal of typed input.
void TDX_Steuernummer(CDataExchange* pDX, UINT id, PtString& field, const CString& mask);
