/*
 * Converts between a count of UTC microseconds since 1970 and calendar fields. Each DateTime keeps
 * the UTC instant and an offset: FromCivil subtracts the offset from the fields it is given, and
 * civil() adds it back before splitting the count into days and time of day. DaysFromCivil and
 * CivilFromDays are the inverse pair that does the calendar arithmetic. The current time and zone
 * offset come from WallClock, which tests can replace.
 */
#include <engine/platform/DateTime.h>

#include <engine/core/Log.h>
#include <engine/platform/WallClock.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int64_t MICROS_PER_SECOND = 1000000;
constexpr int64_t MICROS_PER_DAY = 86400 * MICROS_PER_SECOND;

struct YearMonthDay {
    int64_t year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date: eras of 400 years, each
// year counted from March so the leap day falls at its end.
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // January and February belong to the year that began the March before, so 1970-01-01 is
    // handled as month 10, counted from March as 0, of 1969.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // gives -400 / 400 = -1 and yearOfEra 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0 for March, 31
    // for April, 61 for May, 306 for January.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days. For 1970-01-01, era 4 gives 584388 and dayOfEra is 135080; together
    // they make 719468, so the result is day 0.
    return era * 146097 + dayOfEra - 719468;
}

YearMonthDay CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year. On the last day of an era,
    // 146096 - 100 + 4 - 1 = 145999, which gives year 399; without the last term it would be 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula of DaysFromCivil: day 30 gives 152 / 153 = 0, still March, and day
    // 31 gives 157 / 153 = 1, April.
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Rounds toward negative infinity, for a positive or negative dividend. One microsecond before
// 1970 lies in day -1, where plain division would say day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int64_t year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The index needs a month from 1 to 12; IsValidCivil tests the month before it calls this.
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Years 1..9999, the range every date text of the game can hold.
bool IsValidCivil(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    // Second 60 is refused, so a leap second cannot be entered.
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int64_t CivilToMicros(int year, int month, int day, int hour, int minute, int second) {
    const int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return seconds * MICROS_PER_SECOND;
}

// Reads exactly `count` decimal digits.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
    // `pos` moves on success alone, but `value` may already hold a partial number after a failure.
    // Signs and spaces are not digits, so "+024" is no year.
    if (pos + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool ReadChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

DateTime DateTime::UtcNow() { return FromUnixMicros(WallClock::UtcMicros()); }

DateTime DateTime::Now() { return DateTime(WallClock::UtcMicros(), DateTimeKind::Local, WallClock::UtcOffsetSeconds()); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) { return FromUnixMicros(seconds * MICROS_PER_SECOND); }

DateTime DateTime::FromUnixMicros(int64_t micros) { return DateTime(micros, DateTimeKind::Utc, 0); }

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const int32_t offset = kind == DateTimeKind::Local ? WallClock::UtcOffsetSeconds() : 0;
    if (!IsValidCivil(year, month, day, hour, minute, second)) {
        // Large enough for the worst case: 22 characters of words, six ints of up to 11
        // characters, five separators and the terminator make 94.
        char text[96];
        std::snprintf(text, sizeof text, "Invalid date and time %d-%d-%d %d:%d:%d", year, month, day, hour, minute,
                      second);
        Logger::Log(LogType::Error, text);
        // Subtracting the offset makes the civil reading, not the UTC instant, 1970-01-01
        // 00:00:00.
        return DateTime(-int64_t{offset} * MICROS_PER_SECOND, kind, offset);
    }
    const int64_t civil = CivilToMicros(year, month, day, hour, minute, second);
    // Noon local time with an offset of 7200 seconds is stored as 10:00 UTC.
    return DateTime(civil - int64_t{offset} * MICROS_PER_SECOND, kind, offset);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
    text = Trim(text);
    std::size_t pos = 0;
    int year, month, day, hour, minute, second;
    // The chain stops at the first mismatch and leaves the later ints unset, so `shaped` has to be
    // tested before any of them is read. The final test on `pos` refuses trailing text.
    const bool shaped = ReadDigits(text, pos, 4, year) && ReadChar(text, pos, '-') && ReadDigits(text, pos, 2, month) &&
                        ReadChar(text, pos, '-') && ReadDigits(text, pos, 2, day) && ReadChar(text, pos, ' ') &&
                        ReadDigits(text, pos, 2, hour) && ReadChar(text, pos, ':') &&
                        ReadDigits(text, pos, 2, minute) && ReadChar(text, pos, ':') &&
                        ReadDigits(text, pos, 2, second) && pos == text.size();
    // Checked here as well as in FromCivil, so that bad text gives nullopt quietly instead of a
    // logged error and the epoch.
    if (!shaped || !IsValidCivil(year, month, day, hour, minute, second)) return std::nullopt;
    return FromCivil(year, month, day, hour, minute, second, kind);
}

DateTime DateTime::ToUniversalTime() const { return DateTime(_utcMicros, DateTimeKind::Utc, 0); }

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(_utcMicros, DateTimeKind::Local, WallClock::UtcOffsetSeconds());
}

DateTime::Civil DateTime::civil() const {
    const int64_t micros = civilMicros();
    const int64_t days = FloorDiv(micros, MICROS_PER_DAY);
    // Because the day was rounded down, this is between 0 and 86399999999 even before 1970, and
    // the truncating divisions below are right.
    const int64_t ofDay = micros - days * MICROS_PER_DAY;
    const YearMonthDay ymd = CivilFromDays(days);
    const int64_t seconds = ofDay / MICROS_PER_SECOND;
    return Civil{ymd.year,
                 ymd.month,
                 ymd.day,
                 static_cast<int>(seconds / 3600),
                 static_cast<int>(seconds / 60 % 60),
                 static_cast<int>(seconds % 60),
                 static_cast<int>(ofDay % MICROS_PER_SECOND)};
}

int DateTime::year() const { return static_cast<int>(civil().year); }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }
int DateTime::hour() const { return civil().hour; }
int DateTime::minute() const { return civil().minute; }
int DateTime::second() const { return civil().second; }
int DateTime::millisecond() const { return civil().micro / 1000; }

DayOfWeek DateTime::dayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const int64_t days = FloorDiv(civilMicros(), MICROS_PER_DAY);
    // Day 0 gives 4, Thursday. The second modulo keeps earlier days in range: day -5 gives -1,
    // then 6, Saturday.
    return static_cast<DayOfWeek>(((days + 4) % 7 + 7) % 7);
}

int DateTime::dayOfYear() const {
    const Civil c = civil();
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::date() const {
    const int64_t micros = civilMicros();
    const int64_t midnight = FloorDiv(micros, MICROS_PER_DAY) * MICROS_PER_DAY;
    // Moves the instant back by the time of day already passed, which keeps the kind and offset.
    return AddMicros(midnight - micros);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double micros = std::round(seconds * 1e6);
    // Beyond about 292,000 years either way the count would overflow.
    constexpr double LIMIT = 9.2e18;
    // Written as a negated "less than" so that NaN fails too; casting NaN or an oversized value to
    // int64_t is undefined. The sum is tried in double first, where it cannot wrap round.
    if (!(std::fabs(micros) < LIMIT) || std::fabs(static_cast<double>(_utcMicros) + micros) >= LIMIT) {
        Logger::Log(LogType::Error, "DateTime addition out of range");
        return *this;
    }
    return AddMicros(static_cast<int64_t>(micros));
}

DateTime DateTime::AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
// A day is a flat 86400 seconds and the offset is kept, so adding whole days leaves the civil time
// of day unchanged.
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
    // Subtracts as integers first, so a small gap between two very large counts keeps its
    // microseconds.
    return static_cast<double>(to._utcMicros - from._utcMicros) / 1e6;
}

std::string DateTime::ToString() const {
    const Civil c = civil();
    char text[64];
    // The fraction of a second is dropped, so a time read back by Parse can be up to a second off.
    // Years above 9999 print more than four digits, and Parse refuses them.
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(c.year), c.month, c.day,
                  c.hour, c.minute, c.second);
    return text;
}
