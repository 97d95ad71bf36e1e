#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A date and time of day, good from the year 1 to 9999. Whether it is UTC or local is the holder's knowledge.
using DateTime = std::chrono::sys_time<Ticks>;

inline constexpr DateTime earliestDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

enum class DateOrder { MonthFirst, DayFirst };

/// How a region writes numbers and dates. The defaults are the invariant culture.
struct Culture {
    char decimalSeparator = '.';
    DateOrder dateOrder = DateOrder::MonthFirst;
};

/// "03/07/2025 14:05:09", in the culture's order.
std::string DateText(DateTime date, Culture culture = {});

/// Formats with the codes of `strftime`, such as "%Y-%m-%d".
std::string FormatDate(DateTime date, const char* pattern);

/// Reads a date in the culture's order or with the year first, and an optional 12- or 24-hour time.
std::optional<DateTime> ParseDate(std::string_view text, Culture culture = {});

/// A span as a fractional count of `Unit`: `Total<std::chrono::minutes>(now - then)`.
template <class Unit> double Total(Ticks span) {
    return std::chrono::duration<double, typename Unit::period>(span).count();
}

} // namespace engine
