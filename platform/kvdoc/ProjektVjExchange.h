// The host's exchange of a client's project year with a form: its tax number (with the tax office's mask) and its
// tax office.
#pragma once
#include "mfc/CString.h"
#include "win/WinTypes.h"

class CDataExchange;
class MandantenProjektVj;
class PtString;

// A tax number with the mask of its tax office: the item gets the mask; a text that does not fit is refused
// (RefuseInput) and the field keeps its value.
void TDX_Steuernummer(CDataExchange* pDX, UINT id, PtString& field, const CString& mask);

// The project year's tax number (TDX_Steuernummer) and its tax office.
void TDX_ProjektVj(CDataExchange* pDX, MandantenProjektVj& jahr, UINT steuernummerId, UINT finanzamtId,
                   const CString& mask);
