#include "online/ole_date.h"

#include <cmath>

#include "base/civil_date.h"

namespace {

const long long kEpochOffset = 25569;  // 1899-12-30 to 1970-01-01

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

bool OleDateFromParts(const DateParts& p, double& date) {
  static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (p.month < 1 || p.month > 12 || p.day < 1) return false;
  int dim = kMonthDays[p.month - 1] + (p.month == 2 && IsLeap(p.year) ? 1 : 0);
  if (p.day > dim) return false;
  if (p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 || p.second < 0 || p.second > 59) return false;
  long long days = DaysFromCivil(p.year, unsigned(p.month), unsigned(p.day)) + kEpochOffset;
  double frac = (p.hour * 3600 + p.minute * 60 + p.second) / 86400.0;
  date = days >= 0 ? double(days) + frac : double(days) - frac;
  return true;
}

DateParts OleDateToParts(double date) {
  date = ClampOleDate(date);
  DateParts p;
  double whole = std::trunc(date);
  double frac = std::fabs(date - whole);
  long long secs = std::llround(frac * 86400.0);
  long long days = (long long)whole;
  if (secs >= 86400) {
    secs -= 86400;
    days += date >= 0 ? 1 : -1;
  }
  CivilFromDays(days - kEpochOffset, p.year, p.month, p.day);
  p.hour = int(secs / 3600);
  p.minute = int(secs / 60 % 60);
  p.second = int(secs % 60);
  // 1899-12-30 was a Saturday.
  p.weekday = int(((days % 7) + 7 + 6) % 7);
  return p;
}

double ClampOleDate(double date) {
  if (std::isnan(date)) return 0;
  if (date < -657434.0) return -657434.0;
  if (date > 2958465.0) return 2958465.0;
  return date;
}

std::string FormatCookieDate(double date) {
  static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Outside the years 100 to 9999 the clamped date is written.
  DateParts p = OleDateToParts(ClampOleDate(date));
  return std::string(kDays[p.weekday]) + ", " + std::to_string(p.day) + "-" + kMonths[p.month - 1] + "-" +
         std::to_string(p.year) + " " + std::to_string(p.hour) + ":" + std::to_string(p.minute) + ":" +
         std::to_string(p.second) + " GMT";
}
