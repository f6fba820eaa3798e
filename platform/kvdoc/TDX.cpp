#include "kvdoc/TDX.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "kvfieldmap/MapBase.h"
#include "kvform32/CNFormBase.h"
#include "kvutil/StrmFmt.h"
#include "mfc/CWnd.h"

namespace {

CNItemBase* Item(CDataExchange* pDX, UINT id, ItemKind kind) {
  if (!pDX || !pDX->m_pDlgWnd) return nullptr;
  auto* form = dynamic_cast<CNFormBase*>(pDX->m_pDlgWnd);
  return form ? form->FindItemOfKind(id, kind) : nullptr;
}

std::string Grouped(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += '.';
    out += digits[static_cast<size_t>(i)];
  }
  return out;
}

template <typename T>
void ExchangeWhole(CDataExchange* pDX, UINT id, T& value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Integer);
  if (!item) return;
  if (!pDX->m_bSaveAndValidate) {
    item->SetText(value == 0 ? CString() : CString(std::to_string(value)));
    return;
  }
  // Whole-number fields keep to their range: a typed amount beyond it is clamped.
  double d = std::round(ParseBetrag(item->GetText()));
  if (!std::isfinite(d)) d = 0;
  double lo = static_cast<double>(std::numeric_limits<T>::min());
  double hi = static_cast<double>(std::numeric_limits<T>::max());
  value = static_cast<T>(d < lo ? lo : d > hi ? hi : d);
}

// Saving a number: an item the person did not touch keeps the field's value, so showing fewer decimals
// loses none; a typed text is read and becomes the text the field holds.
void SaveNumber(CNItemBase& item, double& value) {
  if (item.IsUntouched()) return;
  value = ParseBetrag(item.GetText());
  item.MarkSaved();
}

void ExchangeDecimal(CDataExchange* pDX, UINT id, double& value, ItemKind kind, int decimals) {
  CNItemBase* item = Item(pDX, id, kind);
  if (!item) return;
  if (pDX->m_bSaveAndValidate) {
    SaveNumber(*item, value);
    return;
  }
  item->SetLoadedText(value == 0.0 ? CString() : FormatBetrag(value, decimals));
}

}  // namespace

CString MakeFormatString(LPCTSTR cText) {
  std::string s(cText ? cText : "");
  std::string sign;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    sign = s.substr(0, 1);
    s.erase(0, 1);
  }
  size_t dot = s.find('.');
  std::string whole = s.substr(0, dot);
  std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
  return CString(sign + Grouped(whole) + (dot == std::string::npos ? "" : "," + frac));
}

CString MakeBetragString(LPCTSTR display) {
  std::string out;
  for (const char* p = display ? display : ""; *p; ++p) {
    if (*p == '.') continue;
    out += *p == ',' ? '.' : *p;
  }
  return CString(out);
}

CString ConvertDateToString(const PtDate& date) { return CString(date.ToString()); }

bool ParseDateString(LPCTSTR text, PtDate& out) {
  unsigned d = 0, m = 0, y = 0;
  char tail = 0;
  if (!text || std::sscanf(text, "%u.%u.%u%c", &d, &m, &y, &tail) != 3) return false;
  if (y < 100) y += y < 50 ? 2000 : 1900;
  if (y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return false;
  // 29 February of a common year becomes 28 February.
  if (m == 2 && d == 29 && !PtDate::IsLeapYear(static_cast<int>(y))) d = 28;
  PtDate date(static_cast<uint16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d));
  if (!date.IsValid()) return false;
  out = date;
  return true;
}

// Rounded as the printouts round, so a form and its printout show the same figures.
CString FormatBetrag(double value, int decimals) { return CString(StrmFmt(value, 1, decimals).str()); }

double ParseBetrag(LPCTSTR text) {
  std::string s;
  for (const char* p = text ? text : ""; *p; ++p)
    if (!std::isspace(static_cast<unsigned char>(*p))) s += *p;
  // A comma is the decimal comma and points group; without a comma a single point is decimal.
  bool hasComma = s.find(',') != std::string::npos;
  size_t points = 0;
  for (char c : s) points += c == '.';
  size_t dot = s.find('.');
  bool thousands = points == 1 && s.size() - dot == 4;  // "1.234" is the display form of 1234
  std::string c;
  for (char ch : s) {
    if (ch == '.' && (hasComma || points > 1 || thousands)) continue;
    c += ch == ',' ? '.' : ch;
  }
  double value = std::strtod(c.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

void _TDX_Text(CDataExchange* pDX, UINT id, PtString& value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Text);
  if (!item) return;
  if (pDX->m_bSaveAndValidate) value = item->GetText();
  else item->SetText(CString(value.str()));
}

void _TDX_Text(CDataExchange* pDX, UINT id, CString& value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Text);
  if (!item) return;
  if (pDX->m_bSaveAndValidate) value = item->GetText();
  else item->SetText(value);
}

void _TDX_Betrag(CDataExchange* pDX, UINT id, double& value) { ExchangeDecimal(pDX, id, value, ItemKind::Amount, 2); }

void _TDX_BetragNullMap(CDataExchange* pDX, UINT id, double& value, MapBase& record) {
  CNItemBase* item = Item(pDX, id, ItemKind::Amount);
  if (!item) return;
  if (!pDX->m_bSaveAndValidate) {
    bool typedZero = value == 0.0 && record.GetGetippteNullFlag(&value);
    item->SetLoadedText(value == 0.0 && !typedZero ? CString() : FormatBetrag(value, 2));
    return;
  }
  if (item->IsUntouched()) return;
  item->MarkSaved();
  CString text = item->GetText();
  text.Trim();
  value = ParseBetrag(text);
  record.SetGetippteNullFlag(&value, !text.IsEmpty() && value == 0.0);
}

void _TDX_Prozent(CDataExchange* pDX, UINT id, double& value) { ExchangeDecimal(pDX, id, value, ItemKind::Percent, 2); }

void _TDX_Double(CDataExchange* pDX, UINT id, double& value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Amount);
  if (!item) return;
  if (pDX->m_bSaveAndValidate) {
    SaveNumber(*item, value);
    return;
  }
  // The shortest digits that read back as the same number, never in exponent form.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string digits = res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0");
  item->SetLoadedText(value == 0.0 ? CString() : MakeFormatString(digits.c_str()));
}

void _TDX_Datum(CDataExchange* pDX, UINT id, PtDate& value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Date);
  if (!item) return;
  if (!pDX->m_bSaveAndValidate) {
    item->SetText(ConvertDateToString(value));
    return;
  }
  CString text = item->GetText();
  text.Trim();
  if (text.IsEmpty()) {
    value = PtDate();
    return;
  }
  // A text that is no date leaves the field as it was.
  ParseDateString(text, value);
}

void _TDX_Integer(CDataExchange* pDX, UINT id, int32_t& value) { ExchangeWhole(pDX, id, value); }
void _TDX_Integer(CDataExchange* pDX, UINT id, int16_t& value) { ExchangeWhole(pDX, id, value); }
void _TDX_Integer(CDataExchange* pDX, UINT id, uint16_t& value) { ExchangeWhole(pDX, id, value); }
void _TDX_Long(CDataExchange* pDX, UINT id, int32_t& value) { ExchangeWhole(pDX, id, value); }
void _TDX_Long(CDataExchange* pDX, UINT id, uint32_t& value) { ExchangeWhole(pDX, id, value); }

void _TDX_Mark(CDataExchange* pDX, UINT id, bool& value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Mark);
  if (!item) return;
  if (pDX->m_bSaveAndValidate) value = item->GetMark();
  else item->SetMark(value);
}

namespace {
template <typename T>
void ExchangeMarkValue(CDataExchange* pDX, UINT id, T& field, T value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Mark);
  if (!item) return;
  item->SetGroup(&field);
  if (!pDX->m_bSaveAndValidate) {
    item->SetMark(field == value);
    return;
  }
  if (item->GetMark()) field = value;
  else if (field == value) field = 0;
}
}  // namespace

void _TDX_Mark(CDataExchange* pDX, UINT id, uint16_t& field, uint16_t value) { ExchangeMarkValue(pDX, id, field, value); }
void _TDX_Mark(CDataExchange* pDX, UINT id, uint32_t& field, uint32_t value) { ExchangeMarkValue(pDX, id, field, value); }
