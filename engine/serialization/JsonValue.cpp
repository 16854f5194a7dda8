#include <engine/serialization/JsonValue.h>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {
const Json& NodeOf(const void* node) { return *static_cast<const Json*>(node); }
}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    auto document = std::make_shared<Json>();
    try {
        *document = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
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
