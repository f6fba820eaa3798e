/*
 * Moves values between form items and record fields, in the direction given by m_bSaveAndValidate.
 * Each exchange looks its item up by id and kind and leaves the field alone when there is none. On
 * saving, number and date items are skipped if untouched, otherwise their text is parsed strictly;
 * a refused text is replaced by the field's value and fails the exchange. The public parsers write
 * their result only on success, so a caller's value survives a bad text.
 */
#include "kvdoc/TDX.h"

#include "mfc/CListBox.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "kvfieldmap/MapBase.h"
#include "kvform32/CNFormBase.h"
#include "kvutil/StrmFmt.h"
#include "mfc/CWnd.h"
#include "mfc/UserAgent.h"

namespace {

CNItemBase* Item(CDataExchange* pDX, UINT id, ItemKind kind) {
  if (!pDX || !pDX->m_pDlgWnd) return nullptr;
  // The cast is done once per exchange. The flag is set even when the cast gives null, so a window
  // that is not a form is not cast again for each item.
  if (!pDX->m_bFormFound) {
    pDX->m_pForm = dynamic_cast<CNFormBase*>(pDX->m_pDlgWnd);
    pDX->m_bFormFound = true;
  }
  return pDX->m_pForm ? pDX->m_pForm->FindItemOfKind(id, kind) : nullptr;
}

std::string Grouped(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A point goes in wherever a multiple of three digits is left: "1234567" has seven, so points
    // precede indexes 1 and 4, giving "1.234.567".
    if (i > 0 && (n - i) % 3 == 0) out += '.';
    out += digits[static_cast<size_t>(i)];
  }
  return out;
}

std::string Trimmed(LPCTSTR text) {
  std::string s(text ? text : "");
  // The cast matters for umlauts: std::isspace is undefined for negative char values.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && blank(s.back())) s.pop_back();
  size_t i = 0;
  while (i < s.size() && blank(s[i])) ++i;
  return s.substr(i);
}

bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number typed in German form, taken apart: sign, the digits before the comma (groups joined), the decimals.
struct Zahl {
  bool negativ = false;
  std::string ganz;
  // Empty when no comma was typed; ParseBetrag then leaves out the decimal point.
  std::string nachkomma;
};

// "-1.234,56" gives negativ, "1234" and "56". "1," and ",5" are refused, because digits are
// required on both sides of a comma. On failure z may be partly filled.
bool Zerlege(const std::string& s, Zahl& z) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) z.negativ = s[i++] == '-';
  size_t komma = s.find(',', i);
  std::string vorne = s.substr(i, komma == std::string::npos ? std::string::npos : komma - i);
  if (komma != std::string::npos) {
    z.nachkomma = s.substr(komma + 1);
    if (!AllDigits(z.nachkomma)) return false;
  }
  // Either plain digits or a first group of one to three digits, then groups of exactly three digits behind points.
  size_t erste = std::min(vorne.find('.'), vorne.size());
  // Refuses "1234.567", whose first group has four digits, and ".123", whose first group is empty.
  if (erste < vorne.size() && (erste == 0 || erste > 3)) return false;
  z.ganz = vorne.substr(0, erste);
  // p stands on the point before each group, so a step is four characters. In "1.2345" the second
  // step lands on "5" instead of a point and the text is refused.
  for (size_t p = erste; p < vorne.size(); p += 4) {
    std::string gruppe = vorne.substr(p + 1, 3);
    if (vorne[p] != '.' || gruppe.size() != 3 || !AllDigits(gruppe)) return false;
    z.ganz += gruppe;
  }
  return AllDigits(z.ganz);
}

// The value of a text of digits that AllDigits took.
int Ziffernwert(const std::string& ziffern) {
  // A number too large for int would leave v at 0; the callers pass at most four digits.
  int v = 0;
  std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), v);
  return v;
}

template <typename T>
void ExchangeWhole(CDataExchange* pDX, UINT id, T& value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Integer);
  if (!item) return;
  // Zero is shown as an empty item, and ParseGanzzahl reads an empty text back as 0, so the two
  // directions agree.
  auto shown = [&value] { return value == 0 ? CString() : CString(std::to_string(value)); };
  if (!pDX->m_bSaveAndValidate) {
    item->SetLoadedText(shown());
    return;
  }
  if (item->IsUntouched()) return;
  // The field's type sets the accepted range: 300 typed for a uint8_t is refused with a message
  // naming 0 to 255.
  constexpr long long lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  long long v = 0;
  if (!ParseGanzzahl(item->GetText(), lo, hi, v)) {
    RefuseInput(pDX, *item, ErwartetGanzzahl(lo, hi), shown());
    return;
  }
  value = static_cast<T>(v);
  item->MarkSaved();
}

// A number item: an item the person did not touch keeps the field's value, so showing fewer decimals loses none;
// a typed text is read strictly and becomes the text the field holds. The field's own text is made only for a
// refusal: most items of a page read back are untouched.
template <typename Shown>
bool SaveNumber(CDataExchange* pDX, CNItemBase& item, double& value, ItemKind kind, Shown shown) {
  // False means that value was not written, whether the item was untouched or its text refused;
  // _TDX_BetragNullMap depends on this.
  if (item.IsUntouched()) return false;
  double v = 0;
  bool ok = ParseBetrag(item.GetText(), v);
  if (ok && kind == ItemKind::Percent) ok = v >= 0 && v <= 100;
  if (!ok) {
    RefuseInput(pDX, item, kind == ItemKind::Percent ? kErwartetProzent : kErwartetBetrag, shown());
    return false;
  }
  value = v;
  item.MarkSaved();
  return true;
}

void ExchangeDecimal(CDataExchange* pDX, UINT id, double& value, ItemKind kind, int decimals) {
  CNItemBase* item = Item(pDX, id, kind);
  if (!item) return;
  // The decimals limit only what is shown. With two decimals, a typed 1,234 is still stored as
  // 1.234.
  auto shown = [&value, decimals] { return value == 0.0 ? CString() : FormatBetrag(value, decimals); };
  if (pDX->m_bSaveAndValidate) SaveNumber(pDX, *item, value, kind, shown);
  else item->SetLoadedText(shown());
}

}  // namespace

const char* const kErwartetBetrag =
    "Bitte geben Sie einen Betrag ein, zum Beispiel 1.234,56 (höchstens 999.999.999.999,99).";
const char* const kErwartetProzent = "Bitte geben Sie einen Prozentsatz von 0 bis 100 ein, zum Beispiel 12,5.";
const char* const kErwartetDatum =
    "Bitte geben Sie ein Datum als TT.MM.JJJJ ein, einen Tag der Jahre 1800 bis 2200.";
const char* const kErwartetJahr = "Bitte geben Sie ein Jahr von 1800 bis 2200 ein.";
const char* const kErwartetAnteil =
    "Bitte geben Sie den Anteil als Bruch ein: einen Nenner über 0 und einen Zähler von 0 bis zum Nenner, "
    "oder lassen Sie beide leer.";

CString ErwartetGanzzahl(long long lo, long long hi) {
  auto text = [](long long n) {
    // Negating the smallest long long would overflow, so one is added before the sign is turned
    // and again afterwards as unsigned: -128 becomes 127, then 128.
    std::string digits = std::to_string(n < 0 ? -(n + 1) + 1ULL : static_cast<unsigned long long>(n));
    return (n < 0 ? "-" : "") + Grouped(digits);
  };
  return CString("Bitte geben Sie eine ganze Zahl von " + text(lo) + " bis " + text(hi) + " ein.");
}

// The message comes before the reset, so the typed text is still in the item when the box is
// raised. Failing the exchange comes last, and the callers return right after this call.
void RefuseInput(CDataExchange* pDX, CNItemBase& item, const char* expects, const CString& shown) {
  AfxMessageBox(expects, MB_OK | MB_ICONEXCLAMATION);
  item.SetLoadedText(shown);
  if (pDX) pDX->Fail();
}

// Regroups a plain number text without rounding: "-1234.5" becomes "-1.234,5". The sign is set
// aside first so that it does not count as a digit in the grouping.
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

// The way back from MakeFormatString: "1.234,5" becomes "1234.5". Nothing is checked, so other
// characters pass through.
CString MakeBetragString(LPCTSTR display) {
  std::string out;
  for (const char* p = display ? display : ""; *p; ++p) {
    if (*p == '.') continue;
    out += *p == ',' ? '.' : *p;
  }
  return CString(out);
}

CString ConvertDateToString(const PtDate& date) { return CString(date.ToString()); }

// The century turns at 10: 9 gives 2009, 10 gives 1910 and 99 gives 1999.
int VierstelligesJahr(int zweistellig) { return zweistellig < 10 ? 2000 + zweistellig : 1900 + zweistellig; }

bool ParseJahr(LPCTSTR text, int& out) {
  std::string s = Trimmed(text);
  // Years need two or four digits here, so "5" is refused although ParseDateString takes it as
  // 2005.
  if (!AllDigits(s) || (s.size() != 2 && s.size() != 4)) return false;
  int jahr = Ziffernwert(s);
  if (s.size() == 2) jahr = VierstelligesJahr(jahr);
  if (jahr < 1800 || jahr > 2200) return false;
  out = jahr;
  return true;
}

bool ParseDateString(LPCTSTR text, PtDate& out) {
  std::string s = Trimmed(text);
  size_t p1 = s.find('.');
  // Without a first point, p2 takes over npos, so the single test below covers both points.
  size_t p2 = p1 == std::string::npos ? p1 : s.find('.', p1 + 1);
  if (p2 == std::string::npos) return false;
  std::string d = s.substr(0, p1), m = s.substr(p1 + 1, p2 - p1 - 1), j = s.substr(p2 + 1);
  // Only digits between the points: no blank, line break or sign; a year of one, two or four digits.
  if (!AllDigits(d) || !AllDigits(m) || !AllDigits(j) || d.size() > 2 || m.size() > 2 || j.size() == 3 ||
      j.size() > 4)
    return false;
  // Converted only after the length checks, so each part fits an int. The century is added by the
  // number of digits typed: "05" becomes 2005, while "0005" stays 5 and is refused.
  int tag = Ziffernwert(d), monat = Ziffernwert(m), y = Ziffernwert(j);
  if (j.size() <= 2) y = VierstelligesJahr(y);
  if (y < 1800 || y > 2200 || monat < 1 || monat > 12 || tag < 1 || tag > 31) return false;
  // 29 February of a common year becomes 28 February.
  if (monat == 2 && tag == 29 && !PtDate::IsLeapYear(y)) tag = 28;
  PtDate date(static_cast<uint16_t>(y), static_cast<uint8_t>(monat), static_cast<uint8_t>(tag));
  // The test above lets day 31 through for every month, so 31.04. gets this far and is left to
  // IsValid.
  if (!date.IsValid()) return false;
  out = date;
  return true;
}

// Rounded as the printouts round, so a form and its printout show the same figures.
CString FormatBetrag(double value, int decimals) { return CString(StrmFmt(value, 1, decimals).str()); }

bool ParseBetrag(LPCTSTR text, double& out) {
  std::string s = Trimmed(text);
  // An empty text counts as 0, so clearing an item sets the field to zero.
  if (s.empty()) {
    out = 0;
    return true;
  }
  Zahl z;
  if (!Zerlege(s, z)) return false;
  // Rebuilt with a point and no groups, as std::from_chars expects: "1.234,56" becomes "1234.56".
  std::string c = z.ganz + (z.nachkomma.empty() ? "" : "." + z.nachkomma);
  double v = 0;
  auto res = std::from_chars(c.data(), c.data() + c.size(), v);
  // The limit is compared before the sign is applied, so it holds for both directions.
  if (res.ec != std::errc() || res.ptr != c.data() + c.size() || !std::isfinite(v) || v > kBetragMax) return false;
  // "-0" is 0, never the negative zero.
  out = v == 0 ? 0.0 : z.negativ ? -v : v;
  return true;
}

bool ParseGanzzahl(LPCTSTR text, long long lo, long long hi, long long& out) {
  std::string s = Trimmed(text);
  long long v = 0;
  if (!s.empty()) {
    Zahl z;
    // Decimals are accepted if they are all zeros: "5,00" is 5, "5,5" is refused.
    if (!Zerlege(s, z) || z.nachkomma.find_first_not_of('0') != std::string::npos) return false;
    size_t erste = z.ganz.find_first_not_of('0');
    std::string ziffern = erste == std::string::npos ? "0" : z.ganz.substr(erste);
    // Leading zeros are already gone and do not count. Eighteen digits always fit a long long, so
    // the conversion below cannot overflow.
    if (ziffern.size() > 18) return false;
    std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), v);
    if (z.negativ) v = -v;
  }
  // An empty text arrives here as 0 and is refused too if the range leaves 0 out.
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

bool IstAnteil(long long zaehler, long long nenner) {
  // 0 over 0 stands for two empty items. 1 over 2 and 0 over 5 pass; 3 over 2 and 1 over 0 do not.
  return (zaehler == 0 && nenner == 0) || (nenner > 0 && zaehler >= 0 && zaehler <= nenner);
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
  auto shown = [&value, &record] {
    // The record is asked by the field's address, so value has to be the record's own member; a
    // copy would have another address. A zero that was typed is shown as a number, any other zero
    // as an empty item.
    bool typedZero = value == 0.0 && record.GetGetippteNullFlag(&value);
    return value == 0.0 && !typedZero ? CString() : FormatBetrag(value, 2);
  };
  if (!pDX->m_bSaveAndValidate) {
    item->SetLoadedText(shown());
    return;
  }
  // An untouched or refused item leaves the flag as it was.
  if (!SaveNumber(pDX, *item, value, ItemKind::Amount, shown)) return;
  CString text = item->GetText();
  text.Trim();
  // "0" sets the flag; an empty or blank text and any other amount clear it.
  record.SetGetippteNullFlag(&value, !text.IsEmpty() && value == 0.0);
}

void _TDX_Prozent(CDataExchange* pDX, UINT id, double& value) { ExchangeDecimal(pDX, id, value, ItemKind::Percent, 2); }

void _TDX_Double(CDataExchange* pDX, UINT id, double& value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Amount);
  if (!item) return;
  // No number of decimals is chosen here: the text PtString makes is only grouped and given a
  // comma.
  auto shown = [&value] { return value == 0.0 ? CString() : MakeFormatString(PtString(value).c_str()); };
  if (pDX->m_bSaveAndValidate) SaveNumber(pDX, *item, value, ItemKind::Amount, shown);
  else item->SetLoadedText(shown());
}

void _TDX_Datum(CDataExchange* pDX, UINT id, PtDate& value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Date);
  if (!item) return;
  if (!pDX->m_bSaveAndValidate) {
    item->SetLoadedText(ConvertDateToString(value));
    return;
  }
  if (item->IsUntouched()) return;
  CString text = item->GetText();
  text.Trim();
  PtDate date;
  // An empty text skips the parser and stores the default PtDate, which is how a person removes a
  // date.
  if (!text.IsEmpty() && !ParseDateString(text, date)) {
    RefuseInput(pDX, *item, kErwartetDatum, ConvertDateToString(value));
    return;
  }
  value = date;
  item->MarkSaved();
}

// The overloads differ only in the range taken from the field's type; for int16_t the message
// names -32.768 to 32.767.
void _TDX_Integer(CDataExchange* pDX, UINT id, int32_t& value) { ExchangeWhole(pDX, id, value); }
void _TDX_Integer(CDataExchange* pDX, UINT id, int16_t& value) { ExchangeWhole(pDX, id, value); }
void _TDX_Integer(CDataExchange* pDX, UINT id, uint16_t& value) { ExchangeWhole(pDX, id, value); }
void _TDX_Integer(CDataExchange* pDX, UINT id, uint8_t& value) { ExchangeWhole(pDX, id, value); }
void _TDX_Long(CDataExchange* pDX, UINT id, int32_t& value) { ExchangeWhole(pDX, id, value); }
void _TDX_Long(CDataExchange* pDX, UINT id, uint32_t& value) { ExchangeWhole(pDX, id, value); }
void _TDX_Long(CDataExchange* pDX, UINT id, int64_t& value) { ExchangeWhole(pDX, id, value); }

void _TDX_Mark(CDataExchange* pDX, UINT id, bool& value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Mark);
  if (!item) return;
  if (pDX->m_bSaveAndValidate) value = item->GetMark();
  else item->SetMark(value);
}

void _TDX_ComboBox(CDataExchange* pDX, UINT id, int32_t& index) {
  CNItemBase* item = Item(pDX, id, ItemKind::Combo);
  if (!item) return;
  CComboBox combo(&item->GetListData());
  if (!pDX->m_bSaveAndValidate) {
    // An index outside the list selects nothing. Saving without a selection then leaves the field
    // alone, so such a value is not lost.
    combo.SetCurSel(index >= 0 && index < combo.GetCount() ? index : -1);
    return;
  }
  int sel = combo.GetCurSel();
  if (sel >= 0 && sel < combo.GetCount()) index = sel;
}

namespace {
template <typename T>
void ExchangeMarkValue(CDataExchange* pDX, UINT id, T& field, T value) {
  CNItemBase* item = Item(pDX, id, ItemKind::Mark);
  if (!item) return;
  // Marks exchanged with the same field get the same group, since its address is the key.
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
