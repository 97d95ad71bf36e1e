/*
 * Converts the store's typed values to text and back. `IValue::Parse` finds the type by its name
 * and hands the text to that holder's `FromText`; `ToString` is the way out. Floats and decimals
 * are written with the device's decimal mark, and reading first brings numbers to one form, so a
 * file written with commas still reads where points are used. Position alone links `PrefsType`,
 * the type names and the holder functions, so the three lists must keep the same order.
 */
#include "core/prefs/values.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Ostrel {
namespace {

// These names stand in saved files. Renaming one makes `Parse` refuse the entries already written
// with it.
constexpr std::array<std::string_view, 7> typeNames{"System.String",  "System.Int32", "System.Boolean",
                                                    "System.Single",  "System.Int64", "System.Decimal",
                                                    "System.DateTime"};

constexpr int kindShift = 62;
constexpr std::uint64_t tickBits = (std::uint64_t(1) << kindShift) - 1;
// The first instant after the year 9999, so the limit itself is already out of range.
constexpr DateTime endOfDates = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1);

/// A number's text in the invariant form. There are no thousands marks, so a comma is always the decimal one.
std::string Invariant(std::string_view text) {
    text = Trim(text);
    // The bool serves as the offset, 0 or 1, and drops one leading plus: " +1,5" becomes "1.5".
    return Replace(text.substr(text.starts_with('+')), ",", ".");
}

std::string InDeviceFormat(std::string number) {
    std::ranges::replace(number, '.', Application::Device().culture.decimalSeparator);
    return number;
}

// For types whose bad text must not become a value. While a file is read, `ReadEntry` catches this
// and drops the entry.
template <class T> T Required(const std::optional<T>& value, std::string_view text) {
    if (!value)
        throw std::invalid_argument(fmt::format("'{}' is not in the format of its type.", text));
    return *value;
}

// The fallback is a default-built `T`: 0, the digits "0", or the earliest date. The `zero`
// argument is merely its wording in the log.
template <class T>
T OrZero(const std::optional<T>& value, std::string_view text, std::string_view type, std::string_view zero = "0") {
    if (!value)
        Log::Warning("PlayerPrefs: No se pudo convertir '{}' a {}. Asignando {}.", text, type, zero);
    return value.value_or(T());
}

std::optional<bool> ParseBool(std::string_view text) {
    for (const bool value : {false, true})
        if (EqualsIgnoringCase(Trim(text), BoolText(value)))
            return value;
    return {};
}

// The number comes first because `ToString` writes dates that way. Date text is the fallback, and
// its kind stays unspecified. A number out of range is not tried as text.
std::optional<StoredDateTime> ParseStoredDate(std::string_view text) {
    if (const auto binary = ParseNumber<std::int64_t>(Invariant(text)))
        return StoredDateTime::FromBinary(*binary);
    if (const auto date = ParseDate(text))
        return StoredDateTime{*date};
    return {};
}

// Gives the `FromText` of different holders one common signature, so that they fit in one array of
// function pointers.
template <class Holder> std::unique_ptr<IValue> Hold(std::string_view text) {
    return std::make_unique<Holder>(Holder::FromText(text));
}

} // namespace

// Takes a minus, digits and at most one point, and wants at least one digit: "-.5" passes, "-" and
// "." do not. The text is kept as it came, so "1.50" keeps its last zero. `FromText` has the plus
// sign and comma dealt with beforehand by `Invariant`.
std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('-'));
    if (digits.find_first_not_of("0123456789.") != digits.npos || std::ranges::count(digits, '.') > 1 ||
        Trim(digits, ".").empty())
        return {};
    Decimal number;
    number._digits = text;
    return number;
}

std::int64_t StoredDateTime::ToBinary() const {
    const auto ticks = static_cast<std::uint64_t>((time - earliestDate).count());
    // One tick after the earliest date in UTC, kind 1, gives 4611686018427387905, which is 2^62 +
    // 1. A local date, kind 2, sets the top bit, so its number is negative.
    return static_cast<std::int64_t>(ticks | static_cast<std::uint64_t>(kind) << kindShift);
}

std::optional<StoredDateTime> StoredDateTime::FromBinary(std::int64_t binary) {
    // Unsigned, so that the shift below brings in zeros and not copies of the sign bit.
    const auto bits = static_cast<std::uint64_t>(binary);
    const DateTime date = earliestDate + Ticks(bits & tickBits);
    if (date >= endOfDates)
        return {};
    // Two bits can also hold 3, for which `Kind` has no name; it is read as local.
    return StoredDateTime{date, std::min(static_cast<Kind>(bits >> kindShift), Kind::Local)};
}

std::string_view NameOf(PrefsType type) {
    return typeNames.at(static_cast<std::size_t>(type));
}

template <class T, PrefsType prefsType>
ValueHolder<T, prefsType> ValueHolder<T, prefsType>::FromText(std::string_view text) {
    // A string is taken as it is, spaces included; trimming it would change the user's value.
    if constexpr (prefsType == PrefsType::String)
        return ValueHolder(std::string(text));
    else if constexpr (prefsType == PrefsType::Boolean)
        return ValueHolder(Required(ParseBool(text), text));
    else if constexpr (prefsType == PrefsType::Single)
        return ValueHolder(OrZero(ParseNumber<float>(Invariant(text)), text, "float"));
    else if constexpr (prefsType == PrefsType::Decimal)
        return ValueHolder(OrZero(Decimal::Parse(Invariant(text)), text, "decimal"));
    else if constexpr (prefsType == PrefsType::DateTime)
        return ValueHolder(OrZero(ParseStoredDate(text), text, "DateTime", "DateTime.MinValue"));
    else
        return ValueHolder(Required(ParseNumber<T>(Invariant(text)), text));
}

template <class T, PrefsType prefsType> std::string ValueHolder<T, prefsType>::ToString() const {
    if constexpr (prefsType == PrefsType::Boolean)
        return std::string(BoolText(value));
    else if constexpr (prefsType == PrefsType::Single)
        return InDeviceFormat(fmt::to_string(value));
    else if constexpr (prefsType == PrefsType::Decimal)
        return InDeviceFormat(value.Digits());
    else if constexpr (prefsType == PrefsType::DateTime)
        return fmt::to_string(value.ToBinary());
    else
        return fmt::to_string(value);
}

// The bodies of `FromText` and `ToString` stand in this source file, so other files can link only
// to the holders instantiated here. A new type needs its own line.
template class ValueHolder<std::string, PrefsType::String>;
template class ValueHolder<int, PrefsType::Int32>;
template class ValueHolder<bool, PrefsType::Boolean>;
template class ValueHolder<float, PrefsType::Single>;
template class ValueHolder<std::int64_t, PrefsType::Int64>;
template class ValueHolder<Decimal, PrefsType::Decimal>;
template class ValueHolder<StoredDateTime, PrefsType::DateTime>;

std::unique_ptr<IValue> IValue::Parse(std::string_view typeName, std::string_view text) {
    constexpr std::array holders{Hold<StringValue>, Hold<Int32Value>,   Hold<BooleanValue>, Hold<SingleValue>,
                                 Hold<Int64Value>,  Hold<DecimalValue>, Hold<DateTimeValue>};
    // The name must match exactly, case included. "System.Int64" is found at position 4, which
    // picks `Hold<Int64Value>`.
    const auto known = std::ranges::find(typeNames, typeName);
    if (known == typeNames.end())
        throw std::invalid_argument(fmt::format("'{}' is not a type of the store.", typeName));
    return holders[static_cast<std::size_t>(known - typeNames.begin())](text);
}

} // namespace Ostrel
