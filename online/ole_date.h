#pragma once
// Automation dates: days from 1899-12-30 00:00 as a double, the fraction the time of day
// (before 1899-12-30 the whole part counts back and the fraction still counts forward).
#include <string>

struct DateParts {
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
  int weekday = 6;  // 0 = Sunday
};

// False when the parts name no real date or time.
bool OleDateFromParts(const DateParts& p, double& date);
// The parts of the date as ClampOleDate limits it.
DateParts OleDateToParts(double date);

// A date limited to the years 100 to 9999; NaN is the zero date.
double ClampOleDate(double date);
// The cookie expiry form: "Fri, 1-Jan-1999 1:1:1 GMT".
std::string FormatCookieDate(double date);
