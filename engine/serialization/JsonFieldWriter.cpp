#include <engine/serialization/JsonFields.h>

#include <charconv>
#include <cmath>
#include <type_traits>

#include <nlohmann/json.hpp>

#include <engine/core/Log.h>

namespace {

/// The double whose shortest text is the float's shortest text, so that
/// 0.1f is written "0.1" rather than "0.10000000149011612".
double ShortestFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double result = static_cast<double>(value);
    std::from_chars(buffer, written.ptr, result);
    return result;
}

/// Writes a field list into a JSON object. Into the ordered type (text for
/// files) keys go in visiting order, appended without a lookup: a visitor
/// names each key of an object once, and looking each up would make a large
/// map quadratic to write. Into the plain type (in-memory copies, read back
/// at once) they go sorted.
template <class Json> class JsonFieldWriter final : public FieldVisitor {
public:
    explicit JsonFieldWriter(Json& root) {
        root = Json::object();
        _frames.push_back(Frame{&root, 0});
    }

    bool reading() const override { return false; }
    FieldKind Peek(const char*, FieldFlags) override { return FieldKind::Object; }

    void VisitNull(const char* name) override { Slot(name) = nullptr; }
    void VisitBool(const char* name, bool& value, FieldFlags) override { Slot(name) = value; }
    void VisitInt(const char* name, std::int64_t& value, std::int64_t, std::int64_t, FieldFlags) override {
        Slot(name) = value;
    }
    void VisitUInt(const char* name, std::uint64_t& value, std::uint64_t, FieldFlags) override {
        Slot(name) = value;
    }
    void VisitFloat(const char* name, float& value, FieldFlags) override { Slot(name) = ShortestFloat(value); }
    void VisitDouble(const char* name, double& value, FieldFlags) override { Slot(name) = value; }

    void VisitString(const char* name, std::string& value, FieldFlags flags) override {
        if (value.empty() && HasFlag(flags, FieldFlags::NullWhenEmpty)) {
            Slot(name) = nullptr;
        } else {
            Slot(name) = value;
        }
    }

    void VisitObjectRef(const char* name, const ObjectRefSlot& slot, FieldFlags) override {
        Object* target = slot.get(slot.field);
        if (target == nullptr) {
            Slot(name) = nullptr;
        } else {
            Slot(name) = Json{{"id", target->GetInstanceID()}};
        }
    }

    bool BeginRecord(const char* name, FieldFlags) override {
        Json& slot = Slot(name);
        slot = Json::object();
        _frames.push_back(Frame{&slot, 0});
        return true;
    }
    std::vector<std::string> RecordKeys() override { return {}; }
    void EndRecord() override { _frames.pop_back(); }

    bool BeginArray(const char* name, std::size_t& size, FieldFlags) override {
        Json& slot = Slot(name);
        slot = Json::array();
        for (std::size_t i = 0; i < size; ++i) slot.push_back(nullptr);
        _frames.push_back(Frame{&slot, 0});
        return true;
    }
    void Element(std::size_t index) override { _frames.back().index = index; }
    void EndArray() override { _frames.pop_back(); }

    void ReportError(const std::string& message) override { Logger::Log(LogType::Error, message); }

private:
    struct Frame {
        Json* node;
        std::size_t index;
    };

    Json& Slot(const char* name) {
        Frame& frame = _frames.back();
        if (name == nullptr) {
            while (frame.node->size() <= frame.index) frame.node->push_back(nullptr);
            return (*frame.node)[frame.index];
        }
        if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
            auto& members = static_cast<typename Json::object_t::Container&>(
                frame.node->template get_ref<typename Json::object_t&>());
            members.emplace_back(name, nullptr);
            return members.back().second;
        } else {
            return (*frame.node)[name];
        }
    }

    std::vector<Frame> _frames;
};

}  // namespace

JsonValue WriteFields(const FieldList& fields) {
    // The plain type: JsonValue reads it, and reading needs no order.
    auto document = std::make_shared<nlohmann::json>();
    JsonFieldWriter<nlohmann::json> writer(*document);
    fields(writer);
    const nlohmann::json* root = document.get();
    return JsonValue::FromNode(std::shared_ptr<const void>(document, root), root);
}

std::string WriteFieldsText(const FieldList& fields) {
    nlohmann::ordered_json document;
    JsonFieldWriter<nlohmann::ordered_json> writer(document);
    fields(writer);
    // Invalid UTF-8 in a text is replaced rather than thrown out of a save.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
