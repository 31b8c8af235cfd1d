#include <ctime>

#include "platform/system.h"

namespace plat {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
static long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + (long long)doe - 719468;
}

double System::LocalDateNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &t);
#else
  localtime_r(&t, &tm);
#endif
  // 1899-12-30 is 25569 days before 1970-01-01.
  long long days = DaysFromCivil(tm.tm_year + 1900, unsigned(tm.tm_mon + 1), unsigned(tm.tm_mday)) + 25569;
  return double(days) + (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
}

// Not in one step: a backend that can rename over a file says so itself.
bool System::RenameOver(const std::string& from, const std::string& to) {
  std::string bytes;
  if (!ReadWholeFile(from, bytes) || !WriteWholeFile(to, bytes)) return false;
  DeleteFile(from);
  return true;
}

}  // namespace plat
