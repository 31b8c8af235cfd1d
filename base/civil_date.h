#pragma once
// Days counted from 1970-01-01 in the proleptic Gregorian calendar, both ways.

long long DaysFromCivil(long long year, unsigned month, unsigned day);
void CivilFromDays(long long days, int& year, int& month, int& day);
