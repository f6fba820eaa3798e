// The host's masked text items: a tax number follows the mask of its tax office.
#pragma once
#include "mfc/CString.h"
#include "win/WinTypes.h"

class CNFormBase;
class Finanzamt;

// The mask of a tax number where no tax office gives one.
inline constexpr const char* kSteuerNrStandardMaske = "999 999 999 999";

// Gives the item the input mask; an item that does not exist is left alone.
void MaskPictEdit(CNFormBase* form, UINT id, const CString& mask);
// True when the text fits the mask: as long as the mask, a digit for every '9', the mask's own character elsewhere.
// The empty text fits every mask.
bool MaskPictPasst(const CString& text, const CString& mask);
// The tax-number mask of the office, the standard mask without an office or without a mask of its own.
CString GetSteuerNrFormat(const Finanzamt* fa);
