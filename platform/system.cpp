#include <ctime>

#include "platform/system.h"

#include "base/civil_date.h"

namespace plat {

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
