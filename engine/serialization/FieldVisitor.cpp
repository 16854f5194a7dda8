/*
 * Turns math values, enumerations and polymorphic records into calls on a field visitor, with one
 * function serving both reading and writing. Each overload copies its value into plain locals,
 * lets the visitor write from them or fill them, then assigns the result back. Vectors,
 * quaternions and colours share the fixed-length array helpers, while curves and gradients go
 * through records that wrap their keys. When reading, the code peeks at the kind first, because a
 * missing or null field is handled differently from a malformed one. Each BeginArray or
 * BeginRecord that succeeds must be matched by its End call, on error paths too.
 */
#include <engine/serialization/FieldVisitor.h>

#include <engine/core/TypeNames.h>
#include <engine/math/AnimationCurve.h>
#include <engine/math/Color.h>
#include <engine/math/Gradient.h>
#include <engine/math/LayerMask.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector2Int.h>
#include <engine/math/Vector3.h>
#include <engine/math/Vector4.h>
#include <engine/serialization/TypeRegistry.h>

namespace {

/// A fixed-length list of floats ([x, y, z]). Reading needs exactly `count`
/// numbers, or at least `minimum` of them when fewer are allowed.
void VisitFloatArray(FieldVisitor& v, const char* name, float* values, std::size_t count, FieldFlags flags,
                     std::size_t minimum = 0) {
    // Zero means no shorter form is allowed, so Vector3 needs three numbers, while Color passes 3
    // and takes three or four.
    if (minimum == 0) minimum = count;
    if (v.reading()) {
        // Peeking before BeginArray lets an absent or null field return early, with the caller's
        // numbers untouched.
        FieldKind kind = v.Peek(name, flags);
        if (kind == FieldKind::Missing || kind == FieldKind::Null) return;
    }
    // Goes in as the length to write; when reading, BeginArray sets it to the length found, which
    // the check below relies on.
    std::size_t size = count;
    if (!v.BeginArray(name, size, flags)) return;
    // The upper bound also protects `values`, which has room for `count` floats. For a Vector3,
    // [1, 2] reports "expected 3 numbers, found 2" and no element is stored.
    if (v.reading() && (size < minimum || size > count)) {
        v.ReportError("expected " + std::to_string(count) + " numbers, found " + std::to_string(size));
        v.EndArray();
        return;
    }
    for (std::size_t i = 0; i < size; ++i) {
        // Elements have no name, so the position must be selected before each visit.
        v.Element(i);
        v.VisitFloat(nullptr, values[i], {});
    }
    v.EndArray();
}

// The whole-number counterpart of VisitFloatArray, with no shorter form: the length must equal
// `count` exactly.
void VisitIntArray(FieldVisitor& v, const char* name, int* values, std::size_t count, FieldFlags flags) {
    if (v.reading()) {
        FieldKind kind = v.Peek(name, flags);
        if (kind == FieldKind::Missing || kind == FieldKind::Null) return;
    }
    std::size_t size = count;
    if (!v.BeginArray(name, size, flags)) return;
    if (v.reading() && size != count) {
        v.ReportError("expected " + std::to_string(count) + " whole numbers, found " + std::to_string(size));
        v.EndArray();
        return;
    }
    for (std::size_t i = 0; i < size; ++i) {
        v.Element(i);
        // The visitor works in 64 bits; passing int's limits along with the value is what makes
        // the cast back to int fit.
        std::int64_t wide = values[i];
        v.VisitInt(nullptr, wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), {});
        values[i] = static_cast<int>(wide);
    }
    v.EndArray();
}

// Gives Keyframe a VisitFields method, so a list of keys can be visited like any list of records.
// The quoted names are the keys in the data, so renaming one breaks files already written.
struct KeyframeRecord {
    Keyframe key;
    void VisitFields(FieldVisitor& v) {
        ::Visit(v, "time", key.time);
        ::Visit(v, "value", key.value);
        ::Visit(v, "inTangent", key.inTangent);
        ::Visit(v, "outTangent", key.outTangent);
        ::Visit(v, "inWeight", key.inWeight);
        ::Visit(v, "outWeight", key.outWeight);
        ::Visit(v, "weightedMode", key.weightedMode);
    }
};

// Colour and alpha keys are separate lists with their own times, so each kind has its own wrapper.
struct ColorKeyRecord {
    GradientColorKey key;
    void VisitFields(FieldVisitor& v) {
        ::Visit(v, "color", key.color);
        ::Visit(v, "time", key.time);
    }
};

struct AlphaKeyRecord {
    GradientAlphaKey key;
    void VisitFields(FieldVisitor& v) {
        ::Visit(v, "alpha", key.alpha);
        ::Visit(v, "time", key.time);
    }
};

// Opens the record of a curve or gradient. On false nothing is open, so the caller must return
// without EndRecord and its value stays as it was; on true the caller owes one EndRecord.
bool EnterValueRecord(FieldVisitor& v, const char* name, FieldFlags flags) {
    if (v.reading()) {
        FieldKind kind = v.Peek(name, flags);
        if (kind == FieldKind::Missing || kind == FieldKind::Null) return false;
    }
    return v.BeginRecord(name, flags);
}

}  // namespace

void Visit(FieldVisitor& v, const char* name, std::string& value, FieldFlags flags) {
    v.VisitString(name, value, flags);
}

void Visit(FieldVisitor& v, const char* name, Vector2& value, FieldFlags flags) {
    // The locals start from the current value, so when the array is absent or has the wrong
    // length, the assignment below puts the same numbers back.
    float values[2] = {value.x, value.y};
    VisitFloatArray(v, name, values, 2, flags);
    value = Vector2(values[0], values[1]);
}

void Visit(FieldVisitor& v, const char* name, Vector2Int& value, FieldFlags flags) {
    int values[2] = {value.x, value.y};
    VisitIntArray(v, name, values, 2, flags);
    value = Vector2Int(values[0], values[1]);
}

void Visit(FieldVisitor& v, const char* name, Vector3& value, FieldFlags flags) {
    float values[3] = {value.x, value.y, value.z};
    VisitFloatArray(v, name, values, 3, flags);
    value = Vector3(values[0], values[1], values[2]);
}

void Visit(FieldVisitor& v, const char* name, Vector4& value, FieldFlags flags) {
    float values[4] = {value.x, value.y, value.z, value.w};
    VisitFloatArray(v, name, values, 4, flags);
    value = Vector4(values[0], values[1], values[2], values[3]);
}

void Visit(FieldVisitor& v, const char* name, Quaternion& value, FieldFlags flags) {
    // Stored as raw components in x, y, z, w order; nothing here normalises them.
    float values[4] = {value.x, value.y, value.z, value.w};
    VisitFloatArray(v, name, values, 4, flags);
    value = Quaternion(values[0], values[1], values[2], values[3]);
}

void Visit(FieldVisitor& v, const char* name, Color& value, FieldFlags flags) {
    // Text is accepted only when reading; writing uses the number list below. Text that does not
    // parse is reported and leaves the colour unchanged.
    if (v.reading() && v.Peek(name, flags) == FieldKind::String) {
        std::string text;
        v.VisitString(name, text, flags);
        std::optional<Color> parsed = Color::FromHex(text);
        if (!parsed.has_value()) {
            v.ReportError("\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
            return;
        }
        value = *parsed;
        return;
    }
    float values[4] = {value.r, value.g, value.b, value.a};
    if (v.reading()) values[3] = 1.0f;
    VisitFloatArray(v, name, values, 4, flags, 3);
    value = Color(values[0], values[1], values[2], values[3]);
}

void Visit(FieldVisitor& v, const char* name, AnimationCurve& value, FieldFlags flags) {
    if (!EnterValueRecord(v, name, flags)) return;
    std::vector<KeyframeRecord> keys;
    for (const Keyframe& key : value.keys()) keys.push_back(KeyframeRecord{key});
    WrapMode pre = value.preWrapMode();
    WrapMode post = value.postWrapMode();
    ::Visit(v, "keys", keys);
    ::Visit(v, "preWrapMode", pre);
    ::Visit(v, "postWrapMode", post);
    v.EndRecord();
    // Writing ends here, so saving a curve never rebuilds it.
    if (!v.reading()) return;
    std::vector<Keyframe> read;
    for (const KeyframeRecord& key : keys) read.push_back(key.key);
    value.SetKeys(std::move(read));
    value.SetPreWrapMode(pre);
    value.SetPostWrapMode(post);
}

void Visit(FieldVisitor& v, const char* name, Gradient& value, FieldFlags flags) {
    if (!EnterValueRecord(v, name, flags)) return;
    std::vector<ColorKeyRecord> colors;
    for (const GradientColorKey& key : value.colorKeys()) colors.push_back(ColorKeyRecord{key});
    std::vector<AlphaKeyRecord> alphas;
    for (const GradientAlphaKey& key : value.alphaKeys()) alphas.push_back(AlphaKeyRecord{key});
    GradientMode mode = value.mode();
    ::Visit(v, "colorKeys", colors);
    ::Visit(v, "alphaKeys", alphas);
    ::Visit(v, "mode", mode);
    v.EndRecord();
    if (!v.reading()) return;
    std::vector<GradientColorKey> colorKeys;
    for (const ColorKeyRecord& key : colors) colorKeys.push_back(key.key);
    std::vector<GradientAlphaKey> alphaKeys;
    for (const AlphaKeyRecord& key : alphas) alphaKeys.push_back(key.key);
    // Both lists are handed over in one call, after the whole record has been read.
    value.SetKeys(std::move(colorKeys), std::move(alphaKeys));
    value.SetMode(mode);
}

void Visit(FieldVisitor& v, const char* name, LayerMask& value, FieldFlags flags) {
    // Layers may be given as one name, a list of names or a number. Names replace the whole mask:
    // layers 3 and 5 give 8 | 32 = 40. An unknown name is reported and skipped, while the others
    // still count.
    if (v.reading()) {
        FieldKind kind = v.Peek(name, flags);
        if (kind == FieldKind::Array || kind == FieldKind::String) {
            std::vector<std::string> names;
            if (kind == FieldKind::String) {
                names.emplace_back();
                v.VisitString(name, names.back(), flags);
            } else {
                ::Visit(v, name, names, flags);
            }
            int mask = 0;
            for (const std::string& layerName : names) {
                int layer = LayerMask::NameToLayer(layerName);
                if (layer < 0) {
                    v.ReportError("unknown layer \"" + layerName + "\"");
                    continue;
                }
                mask |= 1 << layer;
            }
            value.value = mask;
            return;
        }
    }
    std::int64_t wide = value.value;
    // The range spans signed and unsigned 32-bit forms, so 4294967295 and -1 both end up as the
    // mask with every bit set.
    v.VisitInt(name, wide, std::numeric_limits<int>::min(), std::numeric_limits<std::uint32_t>::max(), flags);
    value.value = static_cast<int>(static_cast<std::uint32_t>(wide));
}

void VisitEnumValue(FieldVisitor& v, const char* name, std::int64_t& value, const EnumEntry* entries,
                    std::size_t count, std::int64_t min, std::int64_t max, FieldFlags flags) {
    if (v.reading()) {
        if (v.Peek(name, flags) == FieldKind::String) {
            std::string text;
            v.VisitString(name, text, flags);
            for (std::size_t i = 0; i < count; ++i) {
                if (text == entries[i].name) {
                    value = entries[i].value;
                    return;
                }
            }
            // An unmatched name leaves `value` as it was.
            v.ReportError("\"" + text + "\" is not a value of the enumeration");
            return;
        }
        v.VisitInt(name, value, min, max, flags);
        return;
    }
    // The flag sits in the loop condition, so without EnumAsName the search is skipped and the
    // number is written. A value with no entry also falls through to the number; if two entries
    // share a value, the first one's name is written.
    for (std::size_t i = 0; i < count && HasFlag(flags, FieldFlags::EnumAsName); ++i) {
        if (entries[i].value == value) {
            std::string text = entries[i].name;
            v.VisitString(name, text, flags);
            return;
        }
    }
    v.VisitInt(name, value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
               flags);
}

void VisitPolymorphic(FieldVisitor& v, const char* name, const PolymorphicSlot& slot, FieldFlags flags) {
    if (v.reading()) {
        FieldKind kind = v.Peek(name, flags);
        // Missing keeps the record the field already holds, whereas null below replaces it with an
        // empty pointer.
        if (kind == FieldKind::Missing) return;
        if (kind == FieldKind::Null) {
            std::unique_ptr<PolymorphicRecord> none;
            slot.set(slot.field, none);
            return;
        }
        if (!v.BeginRecord(name, flags)) return;
        std::string className;
        // The class name must come first, since the object has to exist before its fields can be
        // visited.
        v.VisitString("$class", className, FieldFlags::Required);
        std::unique_ptr<PolymorphicRecord> record = TypeRegistry::CreateRecord(className);
        if (record == nullptr) {
            if (!className.empty()) v.ReportError("unknown record class \"" + className + "\"");
        } else {
            record->VisitFields(v);
            // The slot knows the field's declared type and answers false when the new record is of
            // another class. This is checked after the fields are read.
            if (!slot.set(slot.field, record)) {
                v.ReportError("record class \"" + className + "\" does not fit this field");
            }
        }
        v.EndRecord();
        return;
    }
    PolymorphicRecord* record = slot.get(slot.field);
    if (record == nullptr) {
        v.VisitNull(name);
        return;
    }
    // typeid on the dereferenced pointer gives the object's actual class, not the base, so reading
    // can create the same class again.
    std::string className = TypeRegistry::NameOf(typeid(*record));
    if (className.empty()) {
        v.ReportError("record class " + DemangledTypeName(typeid(*record)) + " is not registered");
    }
    v.BeginRecord(name, flags);
    v.VisitString("$class", className, {});
    record->VisitFields(v);
    v.EndRecord();
}
