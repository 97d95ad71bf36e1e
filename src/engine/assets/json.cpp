/*
 * Reads JSON into documents, checks them on the way to typed values, and writes values back out.
 * ReadJsonFile feeds ParseJson, whose DocumentBuilder assembles the document from parser events.
 * JsonNode then looks into that document and carries source and path for its messages, while
 * Fields tracks which keys have been taken. Bad syntax, a wrong type or an unknown key surfaces as
 * DataError. ToJson and JsonText go the other way, from a Value to a document and on to text.
 */
#include "engine/assets/json.h"

#include "engine/base/text.h"
#include "engine/system/files.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Copying and merging documents recurse, so the depth is bounded where they come in.
constexpr std::size_t deepestNesting = 64;

/// Builds the document from the parser's events. The library's own builder, given a callback to bound the depth,
/// looks over all the members of a list or an object each time one of them ends, which costs n squared.
class DocumentBuilder {
public:
    explicit DocumentBuilder(std::string_view source) : _source(source) {}

    Json Take() { return std::move(_document); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }
    bool key(Json::string_t& key) {
        _key = std::move(key);
        return true;
    }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Throws the error with its own type, so that ParseJson can tell bad syntax from a number such
    // as 1e999, which the library reports as out of range.
    template <class Exception> bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    // Puts a value where the parser stands: as the root, at the end of the open list, or under the
    // last key read. A repeated key overwrites the earlier value. Open keeps the address of the
    // returned element, so this must return the stored one.
    Json& Place(Json value) {
        if (_open.empty())
            return _document = std::move(value);
        // 65 containers fit inside one another if the innermost is empty; a value in it, or a 66th
        // container, throws.
        if (_open.size() > deepestNesting)
            throw DataError(fmt::format("{}: nested too deeply", _source));
        Json& container = *_open.back();
        if (container.is_array())
            return container.emplace_back(std::move(value));
        return container[_key] = std::move(value);
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        _open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    std::string_view _source;
    Json _document;
    /// The lists and objects begun and not yet ended, outermost first. Nothing is added to one while an inner one is
    /// open, so the addresses hold.
    std::vector<Json*> _open;
    std::string _key;
};

// Uses lowest, not min, because min of a floating type is its smallest positive normal number.
// 1e39 does not fit a float, nor 2147483648 an int.
template <class Number> bool Fits(const Json& json) {
    return json.is_number() && json.get<double>() >= static_cast<double>(std::numeric_limits<Number>::lowest()) &&
           json.get<double>() <= static_cast<double>(std::numeric_limits<Number>::max());
}

} // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    DocumentBuilder builder(source);
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw DataError(fmt::format("{}: not valid JSON (line {})", source, line));
    } catch (const Json::exception&) {
        throw DataError(fmt::format("{}: a number is out of range", source));
    }
    return builder.Take();
}

Json ReadJsonFile(const std::filesystem::path& file) {
    try {
        return ParseJson(Files::Read(file), file.string());
    } catch (const IoError& error) {
        throw DataError(error.what());
    }
}

std::string JsonText(const Json& json, int indent) {
    // Invalid UTF-8 becomes the replacement character; the library's default handler would throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json ToJson(const Value& value) {
    if (const auto* dictionary = value.As<Dictionary>()) {
        Json object = Json::object();
        for (const auto& [key, entry] : *dictionary)
            object[key] = ToJson(entry);
        return object;
    }
    if (const auto* list = value.As<ValueList>()) {
        Json array = Json::array();
        for (const Value& item : *list)
            array.push_back(ToJson(item));
        return array;
    }
    if (const auto* flag = value.As<bool>())
        return *flag;
    // By way of the text form, so that 0.1f is written as 0.1.
    if (value.As<float>() || value.As<double>())
        return *ParseNumber<double>(value.ToString());
    if (value.As<int>() || value.As<std::int64_t>())
        return *ParseNumber<std::int64_t>(value.ToString());
    // None becomes null, and a type not handled above is written as its text.
    return value.IsNone() ? Json() : Json(value.ToString());
}

// Keeps a pointer to the document, not a copy, so the document must outlive its nodes.
JsonNode::JsonNode(const Json& json, std::string source, std::string path)
    : _json(&json), _source(std::move(source)), _path(std::move(path)) {}

void JsonNode::Read(bool& value) const {
    Expect(_json->is_boolean(), "true or false");
    _json->get_to(value);
}

void JsonNode::Read(int& value) const {
    // A whole number written as 3.0 is parsed as floating point and is refused here.
    Expect(_json->is_number_integer() && Fits<int>(*_json), "a 32-bit integer");
    _json->get_to(value);
}

void JsonNode::Read(float& value) const {
    Expect(Fits<float>(*_json), "a number");
    _json->get_to(value);
}

void JsonNode::Read(double& value) const {
    Expect(_json->is_number(), "a number");
    _json->get_to(value);
}

void JsonNode::Read(std::string& value) const {
    Expect(_json->is_string(), "a text");
    _json->get_to(value);
}

void JsonNode::Read(Color& value) const {
    const auto color = Color::Parse(As<std::string>());
    Expect(color.has_value(), "a colour such as \"#FF7A59\"");
    value = *color;
}

// Gives the position in names, so their order carries the meaning: "RIGHT" among "left" and
// "right" gives 1.
int JsonNode::Choice(std::initializer_list<std::string_view> names) const {
    const auto text = As<std::string>();
    const auto found = std::ranges::find_if(names, [&](auto name) { return EqualsIgnoringCase(name, text); });
    Expect(found != names.end(), fmt::format("one of \"{}\"", fmt::join(names, "\", \"")));
    return static_cast<int>(found - names.begin());
}

bool JsonNode::IsNull() const {
    return _json->is_null();
}

bool JsonNode::Has(std::string_view key) const {
    return _json->contains(std::string(key));
}

JsonNode JsonNode::Member(std::string_view key) const {
    // A missing key yields a null node that still knows its path, so that reading it reports the
    // field by name. Static, because the node keeps the address.
    static const Json absent;
    return {Has(key) ? _json->at(std::string(key)) : absent, _source,
            fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", key)};
}

std::vector<std::string> JsonNode::Keys() const {
    Expect(_json->is_object(), "an object");
    std::vector<std::string> keys;
    for (const auto& member : _json->items())
        keys.push_back(member.key());
    return keys;
}

std::vector<JsonNode> JsonNode::Items() const {
    Expect(_json->is_array(), "a list");
    std::vector<JsonNode> items;
    // The size before the append is the item's index, which gives paths such as rewards[2].
    for (const Json& item : *_json)
        items.emplace_back(item, _source, fmt::format("{}[{}]", _path, items.size()));
    return items;
}

// A message reads like "wheel.json: rewards[2].amount: expected a 32-bit integer"; at the root the
// path is left out.
void JsonNode::Reject(std::string_view problem) const {
    throw DataError(_path.empty() ? fmt::format("{}: {}", _source, problem)
                                  : fmt::format("{}: {}: {}", _source, _path, problem));
}

void JsonNode::Expect(bool isRight, std::string_view kind) const {
    if (!isRight)
        Reject(fmt::format("expected {}", kind));
}

std::optional<JsonNode> Fields::Take(std::string_view key) {
    if (!_object.Has(key))
        return {};
    std::erase(_unread, key);
    return _object.Member(key);
}

void Fields::Require(bool holds, std::string_view key, std::string_view problem) const {
    if (!holds)
        _object.Member(key).Reject(problem);
}

// Belongs after the last Take, since a key not yet taken counts as unknown. Reports the first one
// left.
void Fields::RejectUnknownKeys() const {
    if (!_unread.empty())
        _object.Member(_unread.front()).Reject("unknown key");
}

} // namespace engine
