// Exchange between form items and record fields, and the form engine's display forms.
#pragma once
#include <cstdint>
#include "mfc/CDataExchange.h"
#include "mfc/CString.h"
#include "ptdb/PtDate.h"
#include "ptdb/PtString.h"

class CNItemBase;
class MapBase;

// "1234.50000" -> "1.234,50000": German grouping and decimal comma, every digit kept.
CString MakeFormatString(LPCTSTR cText);
// The exact inverse: "1.234,50000" -> "1234.50000".
CString MakeBetragString(LPCTSTR display);
// "dd.mm.yyyy", empty for the empty date.
CString ConvertDateToString(const PtDate& date);

// The strict readers of typed texts, one for each kind, for items and grid cells alike: blanks around the text are
// ignored, anything else that is not the form (a blank, line break or control character inside too) is refused.
// A real day "d.m.yyyy" with a year from 1800 to 2200, or "d.m.yy" / "d.m.y" as the host reads such a year; a day or
// month 0 is no day; 29 February of a common year becomes 28 February.
bool ParseDateString(LPCTSTR text, PtDate& out);
// The year 1800 to 2200 that four digits give, or two digits as the host reads them.
bool ParseJahr(LPCTSTR text, int& out);
// The host's reading of a two-digit year: below 10 from 2000, from 10 to 99 from 1900.
int VierstelligesJahr(int zweistellig);
// An amount in German form: optional sign, digits, or a first group of one to three digits followed by "." groups
// of exactly three, optional "," decimals; at most 999.999.999.999,99 in size; the empty text and "-0" are 0.
bool ParseBetrag(LPCTSTR text, double& out);
constexpr double kBetragMax = 999999999999.99;
// A whole number in the same form (decimals only zeros) from lo to hi; the empty text is 0.
bool ParseGanzzahl(LPCTSTR text, long long lo, long long hi, long long& out);
// A share: a numerator from 0 up to a denominator above 0, or both 0.
bool IstAnteil(long long zaehler, long long nenner);

// What an item of each kind expects, as the person is told when a typed text is refused.
extern const char* const kErwartetBetrag;
extern const char* const kErwartetProzent;
extern const char* const kErwartetDatum;
extern const char* const kErwartetJahr;
extern const char* const kErwartetAnteil;
CString ErwartetGanzzahl(long long lo, long long hi);

// The one answer to a typed text that an item cannot take: a message box tells the person what the item expects,
// the item shows the field's value again (`shown`), the field keeps it, and the exchange (when there is one) fails.
void RefuseInput(CDataExchange* pDX, CNItemBase& item, const char* expects, const CString& shown);

// An amount in its display form with the decimals given ("1.234,50" for 2).
CString FormatBetrag(double value, int decimals = 2);

// Each exchanges one item of the window's current page with one field; an item that does not
// exist is left alone either way. A zero number loads as an empty text. Saving reads the item strictly: an item the
// person did not touch keeps the field's value, a text the item cannot take is refused (RefuseInput).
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
// The 8-bit numbers of a date's day and month.
void _TDX_Integer(CDataExchange* pDX, UINT id, uint8_t& value);
void _TDX_Long(CDataExchange* pDX, UINT id, int32_t& value);
void _TDX_Long(CDataExchange* pDX, UINT id, uint32_t& value);
void _TDX_Long(CDataExchange* pDX, UINT id, int64_t& value);
void _TDX_Mark(CDataExchange* pDX, UINT id, bool& value);
// The selected line of a combo: loading selects line `index` (none when the combo has no such line), saving reads
// the selection; a selection outside the field's range, or none, leaves the field.
void _TDX_ComboBox(CDataExchange* pDX, UINT id, int32_t& index);
// A mark that stands for one value of a field: ticked exactly when the field holds it.
void _TDX_Mark(CDataExchange* pDX, UINT id, uint16_t& field, uint16_t value);
void _TDX_Mark(CDataExchange* pDX, UINT id, uint32_t& field, uint32_t value);
