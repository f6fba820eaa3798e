/*
 * Computes with calendar dates: validity, day differences, whole-year steps and text. Differences
 * go through a running day number; Today takes the system's local date unless SetToday has fixed
 * one, and ResetToday goes back to the clock.
 */
#include "ptdb/PtDate.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace {
std::optional<PtDate> g_today;

// Days since 1 March of year 0 of the proleptic Gregorian calendar.
long Tagesnummer(const PtDate& d) {
  // The year starts in March, so a leap day falls at its end: 29.02.2024 counts as year 2023,
  // month 11 and gives 739250, 01.03.2024 gives 739251.
  long y = d.year - (d.month <= 2 ? 1 : 0);
  long m = d.month <= 2 ? d.month + 9 : d.month - 3;
  return 365 * y + y / 4 - y / 100 + y / 400 + (153 * m + 2) / 5 + d.day - 1;
}
}  // namespace

int operator-(const PtDate& a, const PtDate& b) {
  if (!a.IsValid() || !b.IsValid()) return 0;
  return static_cast<int>(Tagesnummer(a) - Tagesnummer(b));
}

// 1900 is a common year, 2000 a leap year.
bool PtDate::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int PtDate::DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month out of range has no days, which makes IsValid false and keeps the index inside the
  // table.
  if (m < 1 || m > 12) return 0;
  return (m == 2 && IsLeapYear(y)) ? 29 : days[m - 1];
}

bool PtDate::IsValid() const { return year > 0 && day >= 1 && day <= DaysInMonth(year, month); }

PtDate PtDate::AddYears(int years) const {
  if (IsEmpty()) return *this;
  // A year the date cannot hold gives the empty date rather than one that wrapped around.
  int y = static_cast<int>(year) + years;
  if (y < 1 || y > 9999) return PtDate();
  PtDate d(static_cast<uint16_t>(y), month, day);
  if (d.month == 2 && d.day == 29 && !IsLeapYear(d.year)) d.day = 28;
  return d;
}

std::string PtDate::ToString() const {
  if (IsEmpty()) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u.%02u.%04u", unsigned(day), unsigned(month), unsigned(year));
  return buf;
}

PtDate PtDate::Today() {
  if (g_today) return *g_today;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return PtDate(static_cast<uint16_t>(tm.tm_year + 1900), static_cast<uint8_t>(tm.tm_mon + 1),
                static_cast<uint8_t>(tm.tm_mday));
}

void PtDate::SetToday(const PtDate& d) { g_today = d; }
void PtDate::ResetToday() { g_today.reset(); }
