#include "online/ole_date.h"

#include <cmath>

namespace {

long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + (long long)doe - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long yy = (long long)yoe + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yy + (m <= 2));
}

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
  if (date < -657434.0) return -657434.0;
  if (date > 2958465.0) return 2958465.0;
  return date;
}

std::string FormatCookieDate(double date) {
  static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  DateParts p = OleDateToParts(date);
  return std::string(kDays[p.weekday]) + ", " + std::to_string(p.day) + "-" + kMonths[p.month - 1] + "-" +
         std::to_string(p.year) + " " + std::to_string(p.hour) + ":" + std::to_string(p.minute) + ":" +
         std::to_string(p.second) + " GMT";
}
