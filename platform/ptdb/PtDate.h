// A calendar date of the object database; all parts zero is the empty date.
#pragma once
#include <cstdint>
#include <string>

struct PtDate {
  uint16_t year = 0;
  uint8_t month = 0;
  uint8_t day = 0;

  constexpr PtDate() = default;
  constexpr PtDate(uint16_t y, uint8_t m, uint8_t d) : year(y), month(m), day(d) {}

  bool IsEmpty() const { return year == 0 && month == 0 && day == 0; }
  bool IsValid() const;
  // The database's ordering: by year, month, day; the empty date comes first.
  friend bool operator==(const PtDate&, const PtDate&) = default;
  friend auto operator<=>(const PtDate& a, const PtDate& b) {
    return (a.year != b.year) ? a.year <=> b.year : (a.month != b.month) ? a.month <=> b.month : a.day <=> b.day;
  }

  // Days from `b` to `a` (negative when `a` comes first); 0 when either is no valid date, so that an empty date
  // never counts the days since year 0.
  friend int operator-(const PtDate& a, const PtDate& b);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  // The date `years` years later; 29 February becomes 28 February in a common year; the empty date beyond 9999.
  PtDate AddYears(int years) const;
  // "dd.mm.yyyy", empty for the empty date.
  std::string ToString() const;

  // The one clock of the host: today's date, settable for tests.
  static PtDate Today();
  static void SetToday(const PtDate& d);
  static void ResetToday();
};
