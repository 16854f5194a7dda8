#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <engine/serialization/FieldVisitor.h>

/// A read-only view into a parsed JSON document, cheap to copy (the document
/// is shared). Loaders walk scene, template and settings files through it
/// without seeing the JSON library. A default or looked-up-but-absent value
/// is "missing": valid() is false and every accessor answers its fallback.
class JsonValue {
public:
    JsonValue() = default;

    /// Parses a whole document. On malformed text, a number beyond a double or
    /// nesting deeper than 512 levels: nullopt, and `error` (when given)
    /// receives the message with the position.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);

    bool valid() const { return _node != nullptr; }
    FieldKind kind() const;
    bool isNull() const { return kind() == FieldKind::Null; }
    bool isObject() const { return kind() == FieldKind::Object; }
    bool isArray() const { return kind() == FieldKind::Array; }
    bool isString() const { return kind() == FieldKind::String; }
    bool isNumber() const { return kind() == FieldKind::Number; }
    bool isBool() const { return kind() == FieldKind::Bool; }

    /// Member of an object (missing when absent or not an object).
    JsonValue operator[](std::string_view key) const;
    bool Contains(std::string_view key) const;
    /// Keys of an object in sorted order (empty for anything else).
    std::vector<std::string> keys() const;
    /// Elements of an array, members of an object; 0 otherwise.
    std::size_t size() const;
    /// Element of an array (missing when out of range or not an array).
    JsonValue At(std::size_t index) const;

    std::string AsString(std::string fallback = {}) const;
    double AsDouble(double fallback = 0.0) const;
    std::int64_t AsInt(std::int64_t fallback = 0) const;
    bool AsBool(bool fallback = false) const;

    /// Compact text of this value ("" when missing).
    std::string Dump() const;

    /// For the serialization sources only: the underlying node, and a view
    /// over a node of a shared document.
    const void* node() const { return _node; }
    static JsonValue FromNode(std::shared_ptr<const void> document, const void* node);

private:
    std::shared_ptr<const void> _document;
    const void* _node = nullptr;
};
