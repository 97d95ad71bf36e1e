#pragma once

#include "core/pelko.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel {

using namespace engine;

/// An exact decimal number. The store only keeps one, so it has no arithmetic.
class Decimal {
public:
    /// Reads digits with an optional sign and decimal point.
    static std::optional<Decimal> Parse(std::string_view text);

    const std::string& Digits() const { return _digits; }
    bool operator==(const Decimal&) const = default;

private:
    std::string _digits = "0";
};

/// A date that knows which clock it was read from.
struct StoredDateTime {
    enum class Kind { Unspecified, Utc, Local };

    /// For a local date, the UTC instant.
    DateTime time = earliestDate;
    Kind kind = Kind::Unspecified;

    /// 100-ns ticks since the year 1 in the low 62 bits, and the kind in the top two.
    std::int64_t ToBinary() const;
    static std::optional<StoredDateTime> FromBinary(std::int64_t binary);

    bool operator==(const StoredDateTime&) const = default;
};

enum class PrefsType { String, Int32, Boolean, Single, Int64, Decimal, DateTime };

/// The name that the store's file knows the type by.
std::string_view NameOf(PrefsType type);

class IValue {
public:
    virtual ~IValue() = default;
    virtual PrefsType Type() const = 0;
    virtual std::string ToString() const = 0;

    /// Throws when the type's name is unknown, or the text is not one of that type.
    static std::unique_ptr<IValue> Parse(std::string_view typeName, std::string_view text);
};

template <class T, PrefsType prefsType> class ValueHolder final : public IValue {
public:
    using Held = T;

    explicit ValueHolder(T held) : value(std::move(held)) {}

    /// Bad text throws for the integers and bools; for the other types it warns and gives zero.
    static ValueHolder FromText(std::string_view text);

    PrefsType Type() const override { return prefsType; }
    std::string ToString() const override;

    T value;
};

using StringValue = ValueHolder<std::string, PrefsType::String>;
using Int32Value = ValueHolder<int, PrefsType::Int32>;
using BooleanValue = ValueHolder<bool, PrefsType::Boolean>;
using SingleValue = ValueHolder<float, PrefsType::Single>;
using Int64Value = ValueHolder<std::int64_t, PrefsType::Int64>;
using DecimalValue = ValueHolder<Decimal, PrefsType::Decimal>;
using DateTimeValue = ValueHolder<StoredDateTime, PrefsType::DateTime>;

} // namespace Ostrel
