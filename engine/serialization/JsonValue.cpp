#include <engine/serialization/JsonValue.h>

#include <nlohmann/json.hpp>

// The plain type: its objects find a key in logarithmic time, so reading
// stays near linear in the input. The ordered type's linear lookups made
// an object of many keys quadratic to parse. Files keep their key order
// where they are written (WriteFieldsText).
using Json = nlohmann::json;

namespace {
const Json& NodeOf(const void* node) { return *static_cast<const Json*>(node); }

/// Far deeper than any asset or save nests. Parsing is iterative, but the
/// loaders, the printer and the object builder recurse per level, so a
/// hostile file nested deeper would run them out of stack.
constexpr int MAX_DEPTH = 512;

/// The byte at which the text opens its (MAX_DEPTH + 1)th nested level, if it does.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}
}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    if (std::optional<std::size_t> at = TooDeepAt(text)) {
        if (error != nullptr) {
            *error = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels at byte " + std::to_string(*at + 1);
        }
        return std::nullopt;
    }
    auto document = std::make_shared<Json>();
    try {
        *document = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Not only syntax: a number too large for a double ("1e400") is refused as out of range.
        if (error != nullptr) *error = e.what();
        return std::nullopt;
    }
    const Json* root = document.get();
    return FromNode(std::shared_ptr<const void>(document, root), root);
}

JsonValue JsonValue::FromNode(std::shared_ptr<const void> document, const void* node) {
    JsonValue value;
    value._document = std::move(document);
    value._node = node;
    return value;
}

FieldKind JsonValue::kind() const {
    if (_node == nullptr) return FieldKind::Missing;
    const Json& json = NodeOf(_node);
    if (json.is_null()) return FieldKind::Null;
    if (json.is_boolean()) return FieldKind::Bool;
    if (json.is_number()) return FieldKind::Number;
    if (json.is_string()) return FieldKind::String;
    if (json.is_array()) return FieldKind::Array;
    return FieldKind::Object;
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (_node == nullptr || !NodeOf(_node).is_object()) return {};
    const Json& json = NodeOf(_node);
    auto it = json.find(std::string(key));
    if (it == json.end()) return {};
    return FromNode(_document, &*it);
}

bool JsonValue::Contains(std::string_view key) const { return (*this)[key].valid(); }

std::vector<std::string> JsonValue::keys() const {
    std::vector<std::string> result;
    if (_node == nullptr || !NodeOf(_node).is_object()) return result;
    for (const auto& item : NodeOf(_node).items()) result.push_back(item.key());
    return result;
}

std::size_t JsonValue::size() const {
    if (_node == nullptr) return 0;
    const Json& json = NodeOf(_node);
    return json.is_array() || json.is_object() ? json.size() : 0;
}

JsonValue JsonValue::At(std::size_t index) const {
    if (_node == nullptr || !NodeOf(_node).is_array() || index >= NodeOf(_node).size()) return {};
    return FromNode(_document, &NodeOf(_node)[index]);
}

std::string JsonValue::AsString(std::string fallback) const {
    if (_node == nullptr || !NodeOf(_node).is_string()) return fallback;
    return NodeOf(_node).get<std::string>();
}

double JsonValue::AsDouble(double fallback) const {
    if (_node == nullptr || !NodeOf(_node).is_number()) return fallback;
    return NodeOf(_node).get<double>();
}

std::int64_t JsonValue::AsInt(std::int64_t fallback) const {
    if (_node == nullptr || !NodeOf(_node).is_number()) return fallback;
    const Json& json = NodeOf(_node);
    if (json.is_number_float()) {
        double value = json.get<double>();
        if (!(value > -9.2e18 && value < 9.2e18)) return fallback;
        return static_cast<std::int64_t>(value);
    }
    return json.get<std::int64_t>();
}

bool JsonValue::AsBool(bool fallback) const {
    if (_node == nullptr || !NodeOf(_node).is_boolean()) return fallback;
    return NodeOf(_node).get<bool>();
}

std::string JsonValue::Dump() const {
    if (_node == nullptr) return {};
    return NodeOf(_node).dump();
}
