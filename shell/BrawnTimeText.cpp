/*
 * Converts between Unix seconds and a fixed-width local time text that carries its UTC offset.
 * Writing takes the calendar fields and offset from the C library. Reading checks the shape first,
 * then the ranges, and only then does the arithmetic with its own day count, so the result does
 * not depend on the device's current time zone.
 */
#include "shell/BrawnTimeText.h"

#include <cstdio>
#include <ctime>
#include <string_view>

namespace {

// Days from 1970-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps it out of the month formula.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted by 399 to round down instead.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: for 1 May, (153 * 2 + 2) / 5 + 1 - 1 = 61, the lengths of March and April.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, so that
  // last date yields 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
  static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : Days[m - 1];
}

}  // namespace

std::string BrawnTimeText::Format(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  const long offset = local.tm_gmtoff;  // seconds east of UTC
  // The sign is printed separately, so -1800 s becomes "-00:30"; an hour field of zero could not
  // carry it.
  const long offsetAbs = offset < 0 ? -offset : offset;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec, offset < 0 ? '-' : '+', offsetAbs / 3600, (offsetAbs % 3600) / 60);
  return text;
}

std::optional<std::int64_t> BrawnTimeText::Parse(const std::string& text) {
  // 'd' a decimal digit, 's' the offset's sign; every other character must match exactly.
  static constexpr std::string_view Pattern = "dddd-dd-ddTdd:dd:ddsdd:dd";
  // The equal length keeps every index below, including the fixed field positions, inside the
  // text.
  if (text.size() != Pattern.size()) return std::nullopt;
  for (std::size_t i = 0; i < Pattern.size(); ++i) {
    const char c = text[i];
    const bool ok = Pattern[i] == 'd'   ? (c >= '0' && c <= '9')
                    : Pattern[i] == 's' ? (c == '+' || c == '-')
                                        : c == Pattern[i];
    if (!ok) return std::nullopt;
  }
  const auto number = [&text](std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  const int offsetHours = number(20, 2), offsetMinutes = number(23, 2);
  // The month is tested before DaysInMonth() uses it as an array index, so this order must stay.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59 || offsetHours > 23 || offsetMinutes > 59) {
    return std::nullopt;
  }
  const std::int64_t localSeconds =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
      hour * 3600 + minute * 60 + second;
  const std::int64_t offset =
      (text[19] == '-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
  // 13:04:05+02:00 loses 7200 s and becomes 11:04:05 UTC.
  return localSeconds - offset;
}
