#pragma once

#include "platform/runtime/Variant.h"

#include <QDateTime>
#include <QStringView>

#include <optional>

namespace rt {

// Dates are serial numbers (Variant.h). Text is read and written in the en-US profile; the
// database layer stores dates as ISO-8601 text.

// True for the serials of 1 Jan 100 to 31 Dec 9999; every other serial, NaN too, raises Overflow
// wherever a date is taken apart or formatted.
bool InDateRange(double serial);

Date Now();
Date Today();
Date DateSerial(int year, int month, int day);
Date TimeSerial(int hour, int minute, int second);
int Year(Date d);
int Month(Date d);
int Day(Date d);
int Hour(Date d);
int Minute(Date d);
int Second(Date d);
int32_t DaysBetween(Date from, Date to);  // midnights crossed; the time of day is ignored

QDateTime ToQDateTime(Date d);
Date FromQDateTime(const QDateTime& dt);

// US m/d/yyyy with an optional [h:mm[:ss] [AM|PM]], and ISO-8601 "yyyy-mm-dd[ hh:mm:ss]" (also "T").
std::optional<Date> ParseDate(QStringView text);
bool IsDate(const Variant& v);

QString ToIso(Date d);        // "yyyy-mm-dd hh:mm:ss"; "yyyy-mm-dd" at midnight
QString GeneralDate(Date d);  // "8/1/2016 3:04:05 PM"; the date alone at midnight; the time alone on day 0

}  // namespace rt
