#pragma once
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <engine/serialization/FieldMacros.h>

// The serialized-field vocabulary of the engine. A class lists its fields once
// (VANTU_RECORD / VANTU_FIELDS, or a hand-written VisitFields calling Visit);
// every format walks that list through a FieldVisitor: the JSON reader and
// writer, the scene and template loader, the Instantiate copier. Nothing here
// knows the JSON library.

class Object;
class FieldVisitor;
template <class T> class Ref;
struct Vector2;
struct Vector2Int;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
class AnimationCurve;
class Gradient;
struct LayerMask;

enum class FieldFlags : std::uint32_t {
    None = 0,
    /// A reference (or any field) left unset after reading is an error.
    Required = 1u << 0,
    /// An empty text, list or map is written as null (and null reads back empty).
    NullWhenEmpty = 1u << 1,
    /// An enumeration with EnumNames is written by name rather than by number.
    EnumAsName = 1u << 2,
};
constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
    return static_cast<FieldFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(FieldFlags set, FieldFlags flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

/// What a reader finds under a field name.
enum class FieldKind { Missing, Null, Bool, Number, String, Array, Object };

/// Opt-in names for an enumeration. Specialise, in the global namespace,
/// with the (value, name) pairs, names being string literals:
///   template <> struct EnumNames<Vantu::Mode> {
///       static constexpr std::pair<Vantu::Mode, const char*> entries[] = {{Vantu::Mode::A, "A"}, {Vantu::Mode::B, "B"}};
///   };
/// `entries` may also refer to an existing table of such pairs (const char*
/// or std::string_view names): static constexpr const auto& entries = TABLE;
/// Readers then accept either the name or the integer; writers keep writing
/// the integer unless the field asks for names (FieldFlags::EnumAsName).
template <class E> struct EnumNames {};

struct EnumEntry {
    std::int64_t value;
    const char* name;
};

/// Base of records held polymorphically (std::unique_ptr<Base> / std::shared_ptr<Base>).
/// Their concrete class is written as "$class" and created again through
/// TypeRegistry::RegisterRecord<T>(name).
class PolymorphicRecord {
public:
    virtual ~PolymorphicRecord() = default;
    virtual void VisitFields(FieldVisitor&) {}
};

/// A reference field seen from the visitor: the static type it holds is
/// checked by `set`, which refuses objects of another type.
struct ObjectRefSlot {
    void* field;
    Object* (*get)(const void* field);
    /// Stores `target` (null clears); false, leaving the field alone, when it is not of the field's type.
    bool (*set)(void* field, Object* target);
};

/// A polymorphic record field seen from the visitor.
struct PolymorphicSlot {
    void* field;
    PolymorphicRecord* (*get)(const void* field);
    /// Takes `value` (null clears); false when it is not of the field's base type.
    bool (*set)(void* field, std::unique_ptr<PolymorphicRecord>& value);
};

/// Walks a class's fields for one format. Field names are null for the
/// elements of an array: call Element(i) first to choose the element.
/// Reading never throws: a value of the wrong kind is reported through
/// ReportError and the field keeps what it had.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    /// True when data flows into the fields (loading), false when out of them.
    virtual bool reading() const = 0;

    /// Reading: what the data holds under `name` (a Required field found
    /// missing is reported here). Writers answer FieldKind::Object.
    virtual FieldKind Peek(const char* name, FieldFlags flags) = 0;

    /// Writing: a null under `name`. Reading: consumes nothing.
    virtual void VisitNull(const char* name) = 0;
    virtual void VisitBool(const char* name, bool& value, FieldFlags flags) = 0;
    /// Integers of any width travel as 64 bits; readers refuse values outside [min, max].
    virtual void VisitInt(const char* name, std::int64_t& value, std::int64_t min, std::int64_t max,
                          FieldFlags flags) = 0;
    virtual void VisitUInt(const char* name, std::uint64_t& value, std::uint64_t max, FieldFlags flags) = 0;
    virtual void VisitFloat(const char* name, float& value, FieldFlags flags) = 0;
    virtual void VisitDouble(const char* name, double& value, FieldFlags flags) = 0;
    virtual void VisitString(const char* name, std::string& value, FieldFlags flags) = 0;
    virtual void VisitObjectRef(const char* name, const ObjectRefSlot& slot, FieldFlags flags) = 0;

    /// Enters a nested record (or map); false when there is none to enter, in
    /// which case EndRecord must not be called.
    virtual bool BeginRecord(const char* name, FieldFlags flags) = 0;
    /// Reading: the keys of the record entered last, sorted.
    virtual std::vector<std::string> RecordKeys() = 0;
    virtual void EndRecord() = 0;
    /// Enters an array. Writing: `size` is the count to write. Reading: `size`
    /// receives the count found. False when there is none to enter.
    virtual bool BeginArray(const char* name, std::size_t& size, FieldFlags flags) = 0;
    /// The index-th element of the array entered last begins (reading a map:
    /// the index-th entry).
    virtual void Element(std::size_t index) = 0;
    virtual void EndArray() = 0;
    /// Reading, right after BeginArray (or BeginRecord for a map): the list or
    /// map drops the elements it cannot read. An element (a map entry) of the
    /// wrong kind, or a map key of the wrong kind, is then counted rather than
    /// reported one by one, and EndArray (EndRecord) reports how many went, once.
    virtual void DropUnreadableElements() {}
    /// Reading a list or map that drops: false when the element chosen last
    /// was of the wrong kind (the caller leaves it out).
    virtual bool ElementReadable() { return true; }

    /// A fault in the data at the current place (the visitor adds where).
    virtual void ReportError(const std::string& message) = 0;
};

// ---- the dispatching entry point -------------------------------------------

template <class T> void Visit(FieldVisitor& v, const char* name, T& value, FieldFlags flags = {});

// Non-template visits of the engine's value types (FieldVisitor.cpp).
void Visit(FieldVisitor& v, const char* name, std::string& value, FieldFlags flags = {});
void Visit(FieldVisitor& v, const char* name, Vector2& value, FieldFlags flags = {});
void Visit(FieldVisitor& v, const char* name, Vector2Int& value, FieldFlags flags = {});
void Visit(FieldVisitor& v, const char* name, Vector3& value, FieldFlags flags = {});
void Visit(FieldVisitor& v, const char* name, Vector4& value, FieldFlags flags = {});
void Visit(FieldVisitor& v, const char* name, Quaternion& value, FieldFlags flags = {});
/// [r, g, b, a] (a defaults to 1 when only three are given) or "#RRGGBB(AA)" on read.
void Visit(FieldVisitor& v, const char* name, Color& value, FieldFlags flags = {});
/// {"keys": [{"time", "value", "inTangent", "outTangent", ...}], "preWrapMode", "postWrapMode"}
void Visit(FieldVisitor& v, const char* name, AnimationCurve& value, FieldFlags flags = {});
/// {"colorKeys": [{"color", "time"}], "alphaKeys": [{"alpha", "time"}], "mode"}
void Visit(FieldVisitor& v, const char* name, Gradient& value, FieldFlags flags = {});
/// An integer mask; on read also a list of layer names.
void Visit(FieldVisitor& v, const char* name, LayerMask& value, FieldFlags flags = {});
void VisitPolymorphic(FieldVisitor& v, const char* name, const PolymorphicSlot& slot, FieldFlags flags);
/// Reading refuses numbers outside [min, max], the range of the enumeration's type.
void VisitEnumValue(FieldVisitor& v, const char* name, std::int64_t& value, const EnumEntry* entries,
                    std::size_t count, std::int64_t min, std::int64_t max, FieldFlags flags);

template <class T> void Visit(FieldVisitor& v, const char* name, Ref<T>& value, FieldFlags flags = {});
template <class T> void Visit(FieldVisitor& v, const char* name, T*& value, FieldFlags flags = {});
template <class T> void Visit(FieldVisitor& v, const char* name, std::vector<T>& value, FieldFlags flags = {});
template <class T, std::size_t N>
void Visit(FieldVisitor& v, const char* name, std::array<T, N>& value, FieldFlags flags = {});
template <class T> void Visit(FieldVisitor& v, const char* name, std::optional<T>& value, FieldFlags flags = {});
template <class T> void Visit(FieldVisitor& v, const char* name, std::unique_ptr<T>& value, FieldFlags flags = {});
template <class T> void Visit(FieldVisitor& v, const char* name, std::shared_ptr<T>& value, FieldFlags flags = {});
template <class K, class V, class C>
void Visit(FieldVisitor& v, const char* name, std::map<K, V, C>& value, FieldFlags flags = {});

// ---- implementation details --------------------------------------------------

namespace FieldVisitorDetail {

template <class T>
concept IsRecord = requires(T& t, FieldVisitor& v) { t.VisitFields(v); };

/// A type that knows how to visit itself as one field (asset references, event fields).
template <class T>
concept IsCustomField = requires(T& t, FieldVisitor& v, const char* n, FieldFlags f) { t.VisitAsField(v, n, f); };

template <class E>
concept HasEnumNames = requires { EnumNames<E>::entries; };

template <class E> const std::vector<EnumEntry>& EnumTable() {
    static const std::vector<EnumEntry> table = [] {
        std::vector<EnumEntry> entries;
        for (const auto& [value, text] : EnumNames<E>::entries) {
            // Names are string literals (const char* or string_view of one), so .data() ends in a null.
            entries.push_back(EnumEntry{static_cast<std::int64_t>(value), std::string_view(text).data()});
        }
        return entries;
    }();
    return table;
}

/// Reading: handles a missing or null field for containers. True when the
/// caller should go on visiting.
template <class Container> bool EnterContainer(FieldVisitor& v, const char* name, Container& value, FieldFlags flags) {
    if (!v.reading()) return true;
    FieldKind kind = v.Peek(name, flags);
    if (kind == FieldKind::Missing) return false;
    if (kind == FieldKind::Null) {
        value = Container{};
        return false;
    }
    return true;
}

template <class T> bool MapKeyFromText(const std::string& text, T& key) {
    if constexpr (std::is_same_v<T, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // Digits only, and within the key type: a key out of its range is refused, not wrapped.
        using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                   std::type_identity<T>>::type;
        using Parsed = std::conditional_t<std::is_same_v<Number, bool>, int, Number>;
        Parsed number{};
        const char* end = text.data() + text.size();
        auto [stop, fault] = std::from_chars(text.data(), end, number);
        if (fault != std::errc() || stop != end) return false;
        if constexpr (std::is_same_v<Number, bool>) {
            if (number != 0 && number != 1) return false;
        }
        key = static_cast<T>(number);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "map keys are texts, integers or enumerations");
        return false;
    }
}

template <class T> std::string MapKeyToText(const T& key) {
    if constexpr (std::is_same_v<T, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(key));
    } else {
        return std::to_string(key);
    }
}

template <class T> Object* GetRef(const void* field) {
    const Ref<T>& ref = *static_cast<const Ref<T>*>(field);
    return ref.Get();
}
template <class T> bool SetRef(void* field, Object* target) {
    T* typed = target != nullptr ? dynamic_cast<T*>(target) : nullptr;
    if (target != nullptr && typed == nullptr) return false;
    *static_cast<Ref<T>*>(field) = Ref<T>(typed);
    return true;
}
template <class T> Object* GetPointer(const void* field) { return *static_cast<T* const*>(field); }
template <class T> bool SetPointer(void* field, Object* target) {
    T* typed = target != nullptr ? dynamic_cast<T*>(target) : nullptr;
    if (target != nullptr && typed == nullptr) return false;
    *static_cast<T**>(field) = typed;
    return true;
}

template <class Ptr> PolymorphicRecord* GetPolymorphic(const void* field) {
    return static_cast<const Ptr*>(field)->get();
}
template <class Ptr> bool SetPolymorphic(void* field, std::unique_ptr<PolymorphicRecord>& value) {
    using T = typename Ptr::element_type;
    Ptr& target = *static_cast<Ptr*>(field);
    if (value == nullptr) {
        target.reset();
        return true;
    }
    T* typed = dynamic_cast<T*>(value.get());
    if (typed == nullptr) return false;
    value.release();
    target = Ptr(typed);
    return true;
}

/// Owning pointers to plain (non-polymorphic) records read like optionals.
template <class Ptr, class Make>
void VisitOwned(FieldVisitor& v, const char* name, Ptr& value, FieldFlags flags, Make make) {
    using T = typename Ptr::element_type;
    if constexpr (std::is_base_of_v<PolymorphicRecord, T>) {
        PolymorphicSlot slot{&value, &GetPolymorphic<Ptr>, &SetPolymorphic<Ptr>};
        VisitPolymorphic(v, name, slot, flags);
    } else if (v.reading()) {
        FieldKind kind = v.Peek(name, flags);
        if (kind == FieldKind::Missing) return;
        if (kind == FieldKind::Null) {
            value.reset();
            return;
        }
        if (value == nullptr) value = make();
        ::Visit(v, name, *value, flags);
    } else if (value == nullptr) {
        v.VisitNull(name);
    } else {
        ::Visit(v, name, *value, flags);
    }
}

}  // namespace FieldVisitorDetail

template <class T> void Visit(FieldVisitor& v, const char* name, T& value, FieldFlags flags) {
    if constexpr (std::is_same_v<T, bool>) {
        v.VisitBool(name, value, flags);
    } else if constexpr (std::is_same_v<T, float>) {
        v.VisitFloat(name, value, flags);
    } else if constexpr (std::is_same_v<T, double>) {
        v.VisitDouble(name, value, flags);
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8) {
        std::uint64_t wide = value;
        v.VisitUInt(name, wide, std::numeric_limits<T>::max(), flags);
        value = static_cast<T>(wide);
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t wide = static_cast<std::int64_t>(value);
        v.VisitInt(name, wide, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                   static_cast<std::int64_t>(std::numeric_limits<T>::max()), flags);
        value = static_cast<T>(wide);
    } else if constexpr (std::is_enum_v<T>) {
        std::int64_t wide = static_cast<std::int64_t>(value);
        // Numbers the enumeration's type cannot hold are refused rather than wrapped.
        using Underlying = std::underlying_type_t<T>;
        constexpr bool narrow = sizeof(Underlying) < sizeof(std::int64_t);
        const std::int64_t min = narrow ? static_cast<std::int64_t>(std::numeric_limits<Underlying>::min())
                                        : std::numeric_limits<std::int64_t>::min();
        const std::int64_t max = narrow ? static_cast<std::int64_t>(std::numeric_limits<Underlying>::max())
                                        : std::numeric_limits<std::int64_t>::max();
        if constexpr (FieldVisitorDetail::HasEnumNames<T>) {
            const auto& table = FieldVisitorDetail::EnumTable<T>();
            VisitEnumValue(v, name, wide, table.data(), table.size(), min, max, flags);
        } else {
            VisitEnumValue(v, name, wide, nullptr, 0, min, max, flags);
        }
        value = static_cast<T>(wide);
    } else if constexpr (FieldVisitorDetail::IsCustomField<T>) {
        value.VisitAsField(v, name, flags);
    } else if constexpr (FieldVisitorDetail::IsRecord<T>) {
        if (v.reading()) {
            FieldKind kind = v.Peek(name, flags);
            if (kind == FieldKind::Missing) return;
            if (kind == FieldKind::Null) {
                if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) value = T{};
                return;
            }
        }
        if (!v.BeginRecord(name, flags)) return;
        value.VisitFields(v);
        v.EndRecord();
    } else {
        static_assert(sizeof(T) == 0, "this type has no serialized form: give it VisitFields or VisitAsField");
    }
}

template <class T> void Visit(FieldVisitor& v, const char* name, Ref<T>& value, FieldFlags flags) {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> fields refer to objects");
    ObjectRefSlot slot{&value, &FieldVisitorDetail::GetRef<T>, &FieldVisitorDetail::SetRef<T>};
    v.VisitObjectRef(name, slot, flags);
}

template <class T> void Visit(FieldVisitor& v, const char* name, T*& value, FieldFlags flags) {
    static_assert(std::is_base_of_v<Object, T>, "pointer fields refer to objects");
    ObjectRefSlot slot{&value, &FieldVisitorDetail::GetPointer<T>, &FieldVisitorDetail::SetPointer<T>};
    v.VisitObjectRef(name, slot, flags);
}

template <class T> void Visit(FieldVisitor& v, const char* name, std::vector<T>& value, FieldFlags flags) {
    if (!FieldVisitorDetail::EnterContainer(v, name, value, flags)) return;
    if (!v.reading() && value.empty() && HasFlag(flags, FieldFlags::NullWhenEmpty)) {
        v.VisitNull(name);
        return;
    }
    std::size_t size = value.size();
    if (!v.BeginArray(name, size, flags)) return;
    if (!v.reading()) {
        for (std::size_t i = 0; i < size; ++i) {
            v.Element(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool element = value[i];
                v.VisitBool(nullptr, element, flags);
            } else {
                ::Visit(v, nullptr, value[i], flags);
            }
        }
        v.EndArray();
        return;
    }
    // Each element is read in place, at its final address (a reference in it
    // is resolved through that address later), so the room is reserved first
    // and never reallocated; an element that cannot be read is taken off again.
    value.clear();
    value.reserve(size);
    v.DropUnreadableElements();
    for (std::size_t i = 0; i < size; ++i) {
        v.Element(i);
        if constexpr (std::is_same_v<T, bool>) {
            bool element = false;
            v.VisitBool(nullptr, element, flags);
            if (v.ElementReadable()) value.push_back(element);
        } else {
            value.emplace_back();
            ::Visit(v, nullptr, value.back(), flags);
            if (!v.ElementReadable()) value.pop_back();
        }
    }
    v.EndArray();
}

template <class T, std::size_t N>
void Visit(FieldVisitor& v, const char* name, std::array<T, N>& value, FieldFlags flags) {
    if (v.reading()) {
        FieldKind kind = v.Peek(name, flags);
        if (kind == FieldKind::Missing || kind == FieldKind::Null) return;
    }
    std::size_t size = N;
    if (!v.BeginArray(name, size, flags)) return;
    if (size > N) {
        v.ReportError("expected at most " + std::to_string(N) + " elements, found " + std::to_string(size));
        size = N;
    }
    for (std::size_t i = 0; i < size; ++i) {
        v.Element(i);
        ::Visit(v, nullptr, value[i], flags);
    }
    v.EndArray();
}

template <class T> void Visit(FieldVisitor& v, const char* name, std::optional<T>& value, FieldFlags flags) {
    if (v.reading()) {
        FieldKind kind = v.Peek(name, flags);
        if (kind == FieldKind::Missing) return;
        if (kind == FieldKind::Null) {
            value.reset();
            return;
        }
        if (!value.has_value()) value.emplace();
        ::Visit(v, name, *value, flags);
    } else if (!value.has_value()) {
        v.VisitNull(name);
    } else {
        ::Visit(v, name, *value, flags);
    }
}

template <class T> void Visit(FieldVisitor& v, const char* name, std::unique_ptr<T>& value, FieldFlags flags) {
    FieldVisitorDetail::VisitOwned(v, name, value, flags, [] { return std::make_unique<T>(); });
}

template <class T> void Visit(FieldVisitor& v, const char* name, std::shared_ptr<T>& value, FieldFlags flags) {
    FieldVisitorDetail::VisitOwned(v, name, value, flags, [] { return std::make_shared<T>(); });
}

template <class K, class V, class C>
void Visit(FieldVisitor& v, const char* name, std::map<K, V, C>& value, FieldFlags flags) {
    if (!FieldVisitorDetail::EnterContainer(v, name, value, flags)) return;
    if (!v.reading() && value.empty() && HasFlag(flags, FieldFlags::NullWhenEmpty)) {
        v.VisitNull(name);
        return;
    }
    if (!v.BeginRecord(name, flags)) return;
    if (v.reading()) {
        value.clear();
        v.DropUnreadableElements();
        std::size_t index = 0;
        for (const std::string& text : v.RecordKeys()) {
            v.Element(index++);
            K key{};
            if (!FieldVisitorDetail::MapKeyFromText(text, key)) {
                v.ReportError("map key \"" + text + "\" is not of the key type");
                v.ElementReadable();
                continue;
            }
            // Read in place, like a list's element; one of the wrong kind is taken out again.
            const bool known = value.count(key) != 0;
            ::Visit(v, text.c_str(), value[key], flags);
            if (!v.ElementReadable() && !known) value.erase(key);
        }
    } else {
        for (auto& [key, element] : value) {
            std::string text = FieldVisitorDetail::MapKeyToText(key);
            ::Visit(v, text.c_str(), element, flags);
        }
    }
    v.EndRecord();
}
