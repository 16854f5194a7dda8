/*
 * Fills fields from a parsed JSON object. ReadFields hands a visitor to the field list, and a
 * visit looks its key up in the innermost open container, checks kind and range, and only then
 * assigns. A value that does not fit leaves its field as it was and reading goes on, so one pass
 * can gather several faults. Entered records and lists share one stack of frames, which lookups,
 * message paths and drop counts rely on, so a Begin call that answers true needs its matching End.
 * Unknown keys are judged once a container's visits are over.
 */
#include <engine/serialization/JsonFields.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include <engine/core/Log.h>

using Json = nlohmann::json;

namespace {

const char* KindName(const Json* node) {
    if (node == nullptr) return "nothing";
    switch (node->type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a truth value";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        default: return "an object";
    }
}

/// Reads one JSON object into a field list. Keeps a stack of the objects and
/// arrays entered, so that messages say where in the data the fault is.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const Json& root, const FieldReadOptions& options) : _options(options) {
        _frames.push_back(Frame(&root, std::string()));
    }

    bool failed() const { return _failed; }

    // Must come after the field list has run and ended every container it entered: the back frame
    // is then the root again.
    void Finish() {
        CheckUnknownKeys(_frames.back(), true);
    }

    bool reading() const override { return true; }

    // Goes through Lookup like a real visit, so a peek marks the key as visited and reports a
    // missing Required field. Whole and fractional numbers both answer Number; telling them apart
    // is left to the visit that follows.
    FieldKind Peek(const char* name, FieldFlags flags) override {
        const Json* node = Lookup(name, flags);
        if (node == nullptr) return FieldKind::Missing;
        switch (node->type()) {
            case Json::value_t::null: return FieldKind::Null;
            case Json::value_t::boolean: return FieldKind::Bool;
            case Json::value_t::number_integer:
            case Json::value_t::number_unsigned:
            case Json::value_t::number_float: return FieldKind::Number;
            case Json::value_t::string: return FieldKind::String;
            case Json::value_t::array: return FieldKind::Array;
            default: return FieldKind::Object;
        }
    }

    void VisitNull(const char*) override {}

    void VisitBool(const char* name, bool& value, FieldFlags flags) override {
        const Json* node = Lookup(name, flags);
        if (!Usable(node)) return;
        if (!node->is_boolean()) return Mismatch(name, "a truth value", node);
        value = node->get<bool>();
    }

    // Takes a whole number in whichever form the JSON holds it. With min -128 and max 127, 3.0
    // reads as 3, 3.5 is a mismatch and 200 is out of range.
    void VisitInt(const char* name, std::int64_t& value, std::int64_t min, std::int64_t max,
                  FieldFlags flags) override {
        const Json* node = Lookup(name, flags);
        if (!Usable(node)) return;
        std::int64_t result = 0;
        // Tested first because is_number_integer() is also true for unsigned values. Comparing as
        // unsigned with a non-negative max refuses a number above the signed range before the cast
        // could turn it negative.
        if (node->is_number_unsigned()) {
            std::uint64_t u = node->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(max)) return OutOfRange(name, node);
            result = static_cast<std::int64_t>(u);
        } else if (node->is_number_integer()) {
            result = node->get<std::int64_t>();
        } else if (node->is_number_float()) {
            double d = node->get<double>();
            // The bounds lie just inside the int64 limits of about 9.22e18, so the cast below is
            // defined. A NaN differs from its own floor and is refused here too.
            if (d != std::floor(d) || d < -9.2e18 || d > 9.2e18) return Mismatch(name, "a whole number", node);
            result = static_cast<std::int64_t>(d);
        } else {
            return Mismatch(name, "a whole number", node);
        }
        if (result < min || result > max) return OutOfRange(name, node);
        value = result;
    }

    void VisitUInt(const char* name, std::uint64_t& value, std::uint64_t max, FieldFlags flags) override {
        const Json* node = Lookup(name, flags);
        if (!Usable(node)) return;
        // A non-negative value can still be stored as signed when the JSON was built in memory
        // rather than parsed. Floats are refused whatever their value: 3.0 reads in VisitInt but
        // not here.
        if (node->is_number_unsigned() || (node->is_number_integer() && node->get<std::int64_t>() >= 0)) {
            std::uint64_t u = node->get<std::uint64_t>();
            if (u > max) return OutOfRange(name, node);
            value = u;
            return;
        }
        Mismatch(name, "a non-negative whole number", node);
    }

    void VisitFloat(const char* name, float& value, FieldFlags flags) override {
        const Json* node = Lookup(name, flags);
        if (!Usable(node)) return;
        if (!node->is_number()) return Mismatch(name, "a number", node);
        // Beyond the float range the value would read as an infinity.
        const float narrowed = static_cast<float>(node->get<double>());
        if (!std::isfinite(narrowed)) return OutOfRange(name, node);
        value = narrowed;
    }

    void VisitDouble(const char* name, double& value, FieldFlags flags) override {
        const Json* node = Lookup(name, flags);
        if (!Usable(node)) return;
        if (!node->is_number()) return Mismatch(name, "a number", node);
        value = node->get<double>();
    }

    void VisitString(const char* name, std::string& value, FieldFlags flags) override {
        const Json* node = Lookup(name, flags);
        if (node == nullptr) return;
        // Unlike numbers and truth values, a text has an empty form, so null clears it instead of
        // keeping the default.
        if (node->is_null()) {
            value.clear();
            return;
        }
        if (!node->is_string()) return Mismatch(name, "a text", node);
        value = node->get<std::string>();
    }

    // Null is applied at once; any other reference is parsed and handed to the sink, which takes
    // over the slot. A malformed reference, or one met without a sink, is reported and the slot is
    // not touched.
    void VisitObjectRef(const char* name, const ObjectRefSlot& slot, FieldFlags flags) override {
        const Json* node = Lookup(name, flags);
        if (node == nullptr) return;
        if (node->is_null()) {
            // Reporting does not stop the assignment: the slot is set to null either way.
            if (HasFlag(flags, FieldFlags::Required) && _options.requiredWhenNull) {
                Error(FieldPath(name), "a required reference is null");
            }
            slot.set(slot.field, nullptr);
            return;
        }
        WrittenRef ref;
        if (!ParseReference(*node, ref)) {
            return Mismatch(name, "a reference ({\"ref\": \"Path\"} or {\"asset\": \"Path\"})", node);
        }
        if (_options.references == nullptr) {
            return Error(FieldPath(name), "references cannot be read here");
        }
        _options.references->Reference(slot, ref, flags, FieldPath(name));
    }

    // False means that no frame was pushed, so EndRecord must not follow: it would pop the
    // parent's frame. A null record answers false without a message.
    bool BeginRecord(const char* name, FieldFlags flags) override {
        const Json* node = Lookup(name, flags);
        if (node == nullptr || node->is_null()) return false;
        if (!node->is_object()) {
            Mismatch(name, "an object", node);
            return false;
        }
        // Segment(name) runs before the push, so an unnamed record takes its index from the list
        // around it.
        _frames.push_back(Frame(node, Segment(name)));
        return true;
    }

    std::vector<std::string> RecordKeys() override {
        std::vector<std::string> keys;
        Frame& frame = _frames.back();
        if (!frame.node->is_object()) return keys;
        for (const auto& item : frame.node->items()) {
            if (item.key() != "_comment") keys.push_back(item.key());
        }
        return keys;
    }

    // Both reports build their paths from the open frames, so they must run before the pop;
    // afterwards the path would name the parent.
    void EndRecord() override {
        CheckUnknownKeys(_frames.back(), false);
        ReportDropped(_frames.back(), "entries");
        _frames.pop_back();
    }

    bool BeginArray(const char* name, std::size_t& size, FieldFlags flags) override {
        const Json* node = Lookup(name, flags);
        if (node == nullptr || node->is_null()) return false;
        if (!node->is_array()) {
            Mismatch(name, "a list", node);
            return false;
        }
        size = node->size();
        _frames.push_back(Frame(node, Segment(name)));
        return true;
    }

    // Selects what unnamed visits read next and clears the previous element's failure, which would
    // otherwise make ElementReadable drop a good element.
    void Element(std::size_t index) override {
        _frames.back().index = index;
        _frames.back().elementFailed = false;
    }

    void EndArray() override {
        ReportDropped(_frames.back(), "elements");
        _frames.pop_back();
    }

    // Marks the innermost open container only, so it must follow that container's Begin call and
    // precede its elements.
    void DropUnreadableElements() override { _frames.back().drops = true; }

    // Ask once per element, after its visit: each false answer adds to the dropped count. Without
    // dropping the answer is true even after a fault, which has then been reported on its own.
    bool ElementReadable() override {
        Frame& frame = _frames.back();
        if (!frame.drops || !frame.elementFailed) return true;
        ++frame.dropped;
        return false;
    }

    void ReportError(const std::string& message) override {
        if (DropsElement(nullptr, message)) return;
        Error(FieldPath(nullptr, true), message);
    }

private:
    struct Frame {
        Frame(const Json* entered, std::string name) : node(entered), segment(std::move(name)) {}

        const Json* node;
        std::string segment;
        std::size_t index = 0;
        std::set<std::string> visited;
        /// A list that leaves out the elements it cannot read, and how many it left out.
        bool drops = false;
        bool elementFailed = false;
        std::size_t dropped = 0;
        std::string firstDrop;
    };

    /// A fault in the element itself (not in a field inside it) of a list or
    /// map that drops such elements: noted for the container's one message.
    /// A map's entries are named by their keys, a list's elements by none.
    bool DropsElement(const char* name, const std::string& message) {
        Frame& frame = _frames.back();
        // While a field inside an element is read, the element's own frame is on top, and its
        // drops is off unless asked for. Such a fault goes out as an ordinary error and the
        // element stays in the list.
        if (!frame.drops || (name != nullptr && !frame.node->is_object())) return false;
        // Only the first fault is kept: a text at index 2 of a list of numbers gives "[2] expected
        // a number, found a text".
        if (frame.dropped == 0 && !frame.elementFailed && frame.firstDrop.empty()) {
            const std::string where =
                name != nullptr ? "\"" + std::string(name) + "\" " : frame.node->is_array() ? Segment(nullptr) + " " : "";
            frame.firstDrop = where + message;
        }
        frame.elementFailed = true;
        return true;
    }

    // Going through Error is what makes the whole read count as failed, since DropsElement does
    // not set that flag. Two bad elements in a list of five give one message starting "2 of 5
    // elements".
    void ReportDropped(const Frame& frame, const char* what) {
        if (frame.dropped == 0) return;
        Error(FieldPath(nullptr, true), std::to_string(frame.dropped) + " of " + std::to_string(frame.node->size()) +
                                            " " + what + " could not be read and were left out (the first: " +
                                            frame.firstDrop + ")");
    }

    const Json* Lookup(const char* name, FieldFlags flags) {
        const Json* found = Find(name);
        if (found == nullptr && HasFlag(flags, FieldFlags::Required) && _options.requiredWhenMissing) {
            Error(FieldPath(name), "a required field is missing");
        }
        return found;
    }

    // A null name means the current element of a list, any other name a member of an object; a
    // name that does not suit the open container finds nothing. The result points into the
    // caller's document, not to a copy.
    const Json* Find(const char* name) {
        Frame& frame = _frames.back();
        if (name == nullptr) {
            if (!frame.node->is_array() || frame.index >= frame.node->size()) return nullptr;
            return &(*frame.node)[frame.index];
        }
        if (!frame.node->is_object()) return nullptr;
        auto it = frame.node->find(name);
        if (it == frame.node->end()) return nullptr;
        if (_options.unknownKeysAreErrors) frame.visited.insert(name);
        return &*it;
    }

    /// Null reads as "keep the default" for values that have no empty form.
    bool Usable(const Json* node) { return node != nullptr && !node->is_null(); }

    // An id wins over a path and a path over an asset; with an id the type is not read. {"ref":
    // "A/B", "type": "VButton"} gives path "A/B" and type "VButton". When the answer is false,
    // `ref` may be partly filled and must be discarded.
    static bool ParseReference(const Json& node, WrittenRef& ref) {
        if (!node.is_object()) return false;
        for (const auto& item : node.items()) {
            const std::string& key = item.key();
            if (key != "ref" && key != "asset" && key != "type" && key != "id" && key != "_comment") return false;
        }
        auto id = node.find("id");
        if (id != node.end() && id->is_number_integer()) {
            ref.byId = true;
            ref.id = id->get<std::int64_t>();
            return true;
        }
        auto path = node.find("ref");
        auto asset = node.find("asset");
        if (path != node.end() && path->is_string()) {
            ref.path = path->get<std::string>();
        } else if (asset != node.end() && asset->is_string()) {
            ref.isAsset = true;
            ref.asset = asset->get<std::string>();
        } else {
            return false;
        }
        auto type = node.find("type");
        if (type != node.end()) {
            if (!type->is_string()) return false;
            ref.type = type->get<std::string>();
        }
        return true;
    }

    // The caller's own keys are exempt in the outermost object only: with "type" among them, an
    // unread "type" in a nested record is still an error.
    void CheckUnknownKeys(const Frame& frame, bool outermost) {
        if (!_options.unknownKeysAreErrors || !frame.node->is_object()) return;
        for (const auto& item : frame.node->items()) {
            const std::string& key = item.key();
            if (key == "_comment" || frame.visited.count(key) != 0) continue;
            if (outermost && std::find(_options.ownKeys.begin(), _options.ownKeys.end(), key) !=
                                 _options.ownKeys.end()) {
                continue;
            }
            Error(FieldPath(key.c_str()), "unknown field \"" + key + "\"");
        }
    }

    std::string Segment(const char* name) const {
        if (name != nullptr) return name;
        return "[" + std::to_string(_frames.back().index) + "]";
    }

    // Starts at frame 1 because the root has no name. With the root, "components" and "[1]" open,
    // the name "_button" gives "components[1]._button"; `here` gives "components[1]", the open
    // container itself, or an empty text at the root.
    std::string FieldPath(const char* name, bool here = false) const {
        std::string path;
        for (std::size_t i = 1; i < _frames.size(); ++i) {
            const std::string& segment = _frames[i].segment;
            if (!path.empty() && segment[0] != '[') path += '.';
            path += segment;
        }
        if (here) return path;
        std::string last = Segment(name);
        if (!path.empty() && last[0] != '[') path += '.';
        return path + last;
    }

    void Mismatch(const char* name, const char* expected, const Json* found) {
        const std::string message = std::string("expected ") + expected + ", found " + KindName(found);
        if (DropsElement(name, message)) return;
        Error(FieldPath(name), message);
    }

    void OutOfRange(const char* name, const Json* node) {
        const std::string message = "the value " + node->dump() + " is out of range";
        if (DropsElement(name, message)) return;
        Error(FieldPath(name), message);
    }

    // With where "A.json" and path "hp" the text begins "A.json: field hp: "; an empty part drops
    // out together with its separator.
    void Error(const std::string& path, const std::string& message) {
        _failed = true;
        std::string text = _options.where;
        if (!path.empty()) text += (text.empty() ? "" : ": ") + std::string("field ") + path;
        text += (text.empty() ? "" : ": ") + message;
        if (_options.errors != nullptr) {
            _options.errors->push_back(std::move(text));
        } else {
            Logger::Log(LogType::Error, text);
        }
    }

    // Held by reference, so the options must outlive the reader, as they do within ReadFields.
    const FieldReadOptions& _options;
    std::vector<Frame> _frames;
    bool _failed = false;
};

}  // namespace

// False does not mean that nothing was read: fields without faults are filled all the same. Only a
// value that is not an object is refused before the field list runs.
bool ReadFields(const JsonValue& object, const FieldList& fields, const FieldReadOptions& options) {
    if (!object.isObject()) {
        std::string text = options.where + (options.where.empty() ? "" : ": ") + "expected an object";
        if (options.errors != nullptr) {
            options.errors->push_back(text);
        } else {
            Logger::Log(LogType::Error, text);
        }
        return false;
    }
    // node() is untyped: the cast relies on JsonValue holding the plain nlohmann::json, not the
    // ordered type.
    JsonFieldReader reader(*static_cast<const Json*>(object.node()), options);
    fields(reader);
    reader.Finish();
    return !reader.failed();
}
