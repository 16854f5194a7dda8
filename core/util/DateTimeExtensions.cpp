/*
 * Converts between DateTime and Unix seconds, going through UTC first when counting the seconds of
 * a time.
 */
#include "core/util/DateTimeExtensions.h"

const DateTime DateTimeExtensions::Epoch = DateTime::FromUnixSeconds(0);

int64_t DateTimeExtensions::TotalSeconds(const DateTime& time) {
    return time.ToUniversalTime().ToUnixSeconds();
}

DateTime DateTimeExtensions::SecondsToDate(int64_t timestamp) {
    return DateTime::FromUnixSeconds(timestamp);
}
