// Exchange between form items and record fields, and the form engine's display forms.
#pragma once
#include <cstdint>
#include "mfc/CDataExchange.h"
#include "mfc/CString.h"
#include "ptdb/PtDate.h"
#include "ptdb/PtString.h"

class MapBase;

// "1234.50000" -> "1.234,50000": German grouping and decimal comma, every digit kept.
CString MakeFormatString(LPCTSTR cText);
// The exact inverse: "1.234,50000" -> "1234.50000".
CString MakeBetragString(LPCTSTR display);
// "dd.mm.yyyy", empty for the empty date.
CString ConvertDateToString(const PtDate& date);
// Reads "dd.mm.yyyy" (also "d.m.yy" with 19xx/20xx); false for a text that is no date.
bool ParseDateString(LPCTSTR text, PtDate& out);
// An amount in its display form with the decimals given ("1.234,50" for 2).
CString FormatBetrag(double value, int decimals = 2);
// Reads a typed amount: "1.234,56" and "1234.56" alike; empty text is 0.
double ParseBetrag(LPCTSTR text);

// Each exchanges one item of the window's current page with one field; an item that does not
// exist is left alone either way. A zero number loads as an empty text.
void _TDX_Text(CDataExchange* pDX, UINT id, PtString& value);
void _TDX_Text(CDataExchange* pDX, UINT id, CString& value);
void _TDX_Betrag(CDataExchange* pDX, UINT id, double& value);
// As _TDX_Betrag, keeping the record's typed-zero flag of the field: a typed 0 shows as "0,00".
void _TDX_BetragNullMap(CDataExchange* pDX, UINT id, double& value, MapBase& record);
void _TDX_Prozent(CDataExchange* pDX, UINT id, double& value);
void _TDX_Double(CDataExchange* pDX, UINT id, double& value);
void _TDX_Datum(CDataExchange* pDX, UINT id, PtDate& value);
void _TDX_Integer(CDataExchange* pDX, UINT id, int32_t& value);
void _TDX_Integer(CDataExchange* pDX, UINT id, int16_t& value);
void _TDX_Integer(CDataExchange* pDX, UINT id, uint16_t& value);
void _TDX_Long(CDataExchange* pDX, UINT id, int32_t& value);
void _TDX_Long(CDataExchange* pDX, UINT id, uint32_t& value);
void _TDX_Mark(CDataExchange* pDX, UINT id, bool& value);
// A mark that stands for one value of a field: ticked exactly when the field holds it.
void _TDX_Mark(CDataExchange* pDX, UINT id, uint16_t& field, uint16_t value);
void _TDX_Mark(CDataExchange* pDX, UINT id, uint32_t& field, uint32_t value);
