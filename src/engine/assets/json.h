#pragma once

#include "engine/assets/json_object.h"
#include "engine/assets/resources.h"
#include "engine/base/color.h"
#include "engine/base/value.h"

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Objects keep their keys in the order of the file.
using Json = nlohmann::basic_json<JsonObject>;

/// Both throw `DataError`, naming the source. The message never quotes the text, which may hold keys.
Json ParseJson(std::string_view text, std::string_view source);
Json ReadJsonFile(const std::filesystem::path& file);

/// Never throws: bytes that are not UTF-8 are replaced. A negative indent gives one line.
std::string JsonText(const Json& json, int indent = -1);

/// Texts, numbers, bools, lists and dictionaries as themselves, none as null, anything else as its text form.
Json ToJson(const Value& value);

class Fields;

/// A type that lists its fields for reading: `void Read(Fields& fields) { fields("speed", speed); }`.
template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Read(fields);
};

/// A place in a JSON document, read with checks. Every failure is a `DataError` that names the source and the key.
///
/// It reads bools, numbers, texts, colours, enumerations (as integers), optionals, lists, records, and `Ref`s to
/// assets: a record asset nests in place, any other goes by name. Null is none.
class JsonNode {
public:
    JsonNode(const Json& json, std::string source, std::string path = "");

    template <class T> T As() const {
        T value{};
        Read(value);
        return value;
    }

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Color& value) const;

    template <class T>
    requires std::is_enum_v<T>
    void Read(T& value) const { value = static_cast<T>(As<int>()); }

    template <class T> void Read(std::optional<T>& value) const {
        value = IsNull() ? std::nullopt : std::optional(As<T>());
    }

    template <class T> void Read(std::vector<T>& list) const {
        list.clear();
        for (const JsonNode& item : Items())
            list.push_back(item.As<T>());
    }

    template <Record T> void Read(T& record) const;
    template <class T> void Read(Ref<T>& asset) const;

    /// The position of this text among the names.
    int Choice(std::initializer_list<std::string_view> names) const;

    bool IsNull() const;
    bool Has(std::string_view key) const;
    JsonNode Member(std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::vector<JsonNode> Items() const;

    [[noreturn]] void Reject(std::string_view problem) const;

private:
    void Expect(bool isRight, std::string_view kind) const;

    const Json* _json;
    std::string _source;
    std::string _path;
};

/// The members of one JSON object. A field that the object lacks keeps its value.
class Fields {
public:
    explicit Fields(const JsonNode& object) : _object(object), _unread(object.Keys()) {}

    void operator()(std::string_view key, auto& field) {
        if (const std::optional<JsonNode> member = Take(key))
            member->Read(field);
    }

    /// An enumeration that goes by name; the names are in the order of its values.
    template <class Enum>
    void operator()(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) {
        if (const std::optional<JsonNode> member = Take(key))
            field = static_cast<Enum>(member->Choice(names));
    }

    std::optional<JsonNode> Take(std::string_view key);
    void Require(bool holds, std::string_view key, std::string_view problem) const;

    /// For a format that others may extend.
    void IgnoreUnknownKeys() { _unread.clear(); }
    void RejectUnknownKeys() const;

private:
    const JsonNode& _object;
    std::vector<std::string> _unread;
};

template <Record T> void JsonNode::Read(T& record) const {
    Fields fields(*this);
    record.Read(fields);
    fields.RejectUnknownKeys();
}

template <class T> void JsonNode::Read(Ref<T>& asset) const {
    if (IsNull()) {
        asset = nullptr;
    } else if constexpr (Record<T>) {
        asset = Resources::Make<T>();
        asset->name = _path;
        Read(*asset);
    } else if constexpr (requires { T::Open(""); }) {
        const auto name = As<std::string>();
        try {
            asset = T::Open(name);
        } catch (const DataError& error) {
            Reject(error.what());
        }
    } else {
        asset = Resources::Load<T>(As<std::string>());
        if (!asset)
            Reject("unknown name \"" + As<std::string>() + '"');
    }
}

} // namespace engine
