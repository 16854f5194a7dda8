#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Utc, Local };

/// Days of the week in the usual numbering, Sunday first.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A point in time with microsecond resolution, read either in UTC or in local
/// time. A local time carries the zone offset that applied when it was made
/// (the wall clock's current offset; no history of zone rules), so its civil
/// fields are always those of the UTC instant shifted by that offset.
/// Comparisons and differences are on the UTC instant.
class DateTime {
public:
    /// 1970-01-01 00:00:00 UTC.
    DateTime() = default;

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMicros(int64_t micros);
    /// A local civil time is read with the wall clock's current offset. Fields
    /// out of range (month 13, 31 April, hour 24) are logged as an error and
    /// give the Unix epoch in that kind.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Utc);
    /// Reads the ToString form "yyyy-MM-dd HH:mm:ss" as a time of `kind`; the
    /// whole text must match.
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind = DateTimeKind::Local);

    DateTimeKind kind() const { return _kind; }
    /// Zero for UTC times.
    int32_t utcOffsetSeconds() const { return _offsetSeconds; }
    /// Whole seconds of the UTC instant since the epoch, the fraction cut toward zero.
    int64_t ToUnixSeconds() const { return _utcMicros / 1000000; }
    int64_t ToUnixMicros() const { return _utcMicros; }
    /// The civil reading as microseconds since 1970-01-01 00:00 on the same
    /// clock (the UTC instant plus the offset): what a difference of two
    /// readings that ignores their kinds works on.
    int64_t civilMicros() const { return _utcMicros + int64_t{_offsetSeconds} * 1000000; }

    DateTime ToUniversalTime() const;
    /// A UTC time takes the wall clock's current offset; a local one stays as it is.
    DateTime ToLocalTime() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    DayOfWeek dayOfWeek() const;
    /// 1 for the first of January.
    int dayOfYear() const;
    /// Midnight of the same civil day, same kind and offset.
    DateTime date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    /// Seconds from `from` to `to` (negative when `to` is earlier), on the UTC instants.
    static double SecondsBetween(const DateTime& from, const DateTime& to);

    /// "yyyy-MM-dd HH:mm:ss" of the civil reading.
    std::string ToString() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a._utcMicros == b._utcMicros; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a._utcMicros <=> b._utcMicros; }

private:
    DateTime(int64_t utcMicros, DateTimeKind kind, int32_t offsetSeconds)
        : _utcMicros(utcMicros), _kind(kind), _offsetSeconds(offsetSeconds) {}

    struct Civil {
        int64_t year;
        int month, day, hour, minute, second, micro;
    };
    Civil civil() const;
    DateTime AddMicros(int64_t micros) const { return DateTime(_utcMicros + micros, _kind, _offsetSeconds); }

    int64_t _utcMicros = 0;
    DateTimeKind _kind = DateTimeKind::Utc;
    int32_t _offsetSeconds = 0;
};
