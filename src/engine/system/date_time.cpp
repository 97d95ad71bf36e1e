/*
 * Converts dates to text and back, applying no time zone. `ParseDate` trims the text, `TakeDay`
 * consumes the front of it, and the time is read from what is left, so the order of these steps
 * matters. Text that does not fit gives an empty result.
 */
#include "engine/system/date_time.h"

#include "engine/base/text.h"

#include <array>
#include <ctime>

namespace engine {

using namespace std::chrono;

namespace {

/// Takes one to four digits off the front.
std::optional<int> TakeNumber(std::string_view& text) {
    // Five or more digits are refused as a whole, not cut to four.
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits.size() <= 4 ? ParseNumber<int>(digits) : std::nullopt;
}

bool TakeOneOf(std::string_view& text, std::string_view characters) {
    const bool found = !text.empty() && characters.find(text.front()) != characters.npos;
    text.remove_prefix(found);
    return found;
}

std::optional<sys_days> TakeDay(std::string_view& text, DateOrder order) {
    // In "2025-03-07" the first separator sits at index 4, so the year leads whatever the culture.
    const bool yearFirst = text.find_first_of("/-.") == 4;
    std::array<int, 3> parts{};
    for (int& part : parts) {
        const auto number = TakeNumber(text);
        if (!number || (&part != &parts.back() && !TakeOneOf(text, "/-.")))
            return {};
        part = *number;
    }
    // With the day first, "07/03/2025" gives month 3, day 7; otherwise month 7, day 3.
    const auto [y, m, d] = yearFirst                      ? parts
                           : order == DateOrder::DayFirst ? std::array{parts[2], parts[1], parts[0]}
                                                          : std::array{parts[2], parts[0], parts[1]};
    const year_month_day date = year(y) / m / d;
    // The upper limits are tested on the plain numbers because chrono's month and day cannot hold
    // large ones; `ok` then refuses zeros and days such as 30 February.
    if (y < 1 || m > 12 || d > 31 || !date.ok())
        return {};
    return sys_days(date);
}

std::optional<seconds> ParseTimeOfDay(std::string_view text) {
    const std::optional<int> hourTaken = TakeNumber(text);
    if (!hourTaken || !TakeOneOf(text, ":"))
        return {};
    const std::optional<int> minuteTaken = TakeNumber(text);
    const std::optional<int> secondTaken = TakeOneOf(text, ":") ? TakeNumber(text) : std::optional<int>(0);
    if (!minuteTaken || !secondTaken)
        return {};
    int hour = *hourTaken;
    const int minute = *minuteTaken;
    const int second = *secondTaken;
    if (hour > 23 || minute > 59 || second > 59)
        return {};

    const std::string_view mark = Trim(text);
    const bool afternoon = EqualsIgnoringCase(mark, "PM");
    // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14. An hour of 13 with AM or PM falls
    // through and is refused.
    if (hour <= 12 && (afternoon || EqualsIgnoringCase(mark, "AM")))
        hour = hour % 12 + (afternoon ? 12 : 0);
    else if (!mark.empty() && mark != "Z")
        return {};
    return hours(hour) + minutes(minute) + seconds(second);
}

} // namespace

std::string DateText(DateTime date, Culture culture) {
    return FormatDate(date, culture.dateOrder == DateOrder::DayFirst ? "%d/%m/%4Y %T" : "%m/%d/%4Y %T");
}

std::string FormatDate(DateTime date, const char* pattern) {
    // Rounds down, so a fraction of a second before 1970 does not land one second late.
    const std::time_t time = floor<seconds>(date).time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&time, &fields);
    std::array<char, 128> text{};
    // `strftime` returns 0 when the result does not fit the buffer, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::optional<DateTime> ParseDate(std::string_view text, Culture culture) {
    text = Trim(text);
    const auto day = TakeDay(text, culture.dateOrder);
    if (!day || text.empty())
        return day;
    const auto time = TakeOneOf(text, " T") ? ParseTimeOfDay(text) : std::nullopt;
    if (!time)
        return {};
    return *day + *time;
}

} // namespace engine
