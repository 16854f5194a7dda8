#include <engine/animation/Animator.h>

#include <engine/core/Log.h>
#include <engine/serialization/FieldVisitor.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

template <> struct EnumNames<Animator::ParameterType> {
    static constexpr std::pair<Animator::ParameterType, const char*> entries[] = {
        {Animator::ParameterType::Float, "Float"},
        {Animator::ParameterType::Int, "Int"},
        {Animator::ParameterType::Bool, "Bool"},
        {Animator::ParameterType::Trigger, "Trigger"},
    };
};

namespace {

const char* KindName(Animator::ParameterType type) {
    for (const auto& [value, name] : EnumNames<Animator::ParameterType>::entries) {
        if (value == type) return name;
    }
    return "?";
}

// One entry of the "parameters" list. Its default is a bool for Bool and
// Trigger parameters and a number for the others; either form reads.
struct ParameterRecord {
    std::string name;
    Animator::ParameterType type = Animator::ParameterType::Float;
    float value = 0.0f;
    int intValue = 0;

    void VisitFields(FieldVisitor& v) {
        Visit(v, "name", name);
        Visit(v, "type", type, FieldFlags::EnumAsName);
        bool asBool = type == Animator::ParameterType::Bool || type == Animator::ParameterType::Trigger;
        if (v.reading()) {
            FieldKind kind = v.Peek("default", FieldFlags::None);
            if (kind == FieldKind::Bool) {
                bool flag = false;
                v.VisitBool("default", flag, FieldFlags::None);
                value = flag ? 1.0f : 0.0f;
                return;
            }
            if (kind == FieldKind::Missing || kind == FieldKind::Null) return;
            if (type == Animator::ParameterType::Int) {
                std::int64_t whole = 0;
                v.VisitInt("default", whole, INT32_MIN, INT32_MAX, FieldFlags::None);
                intValue = static_cast<int>(whole);
                return;
            }
            v.VisitFloat("default", value, FieldFlags::None);
            return;
        }
        if (asBool) {
            bool flag = value != 0.0f;
            v.VisitBool("default", flag, FieldFlags::None);
        } else if (type == Animator::ParameterType::Int) {
            std::int64_t whole = intValue;
            v.VisitInt("default", whole, INT32_MIN, INT32_MAX, FieldFlags::None);
        } else {
            v.VisitFloat("default", value, FieldFlags::None);
        }
    }
};

}  // namespace

namespace {

// The names behind the ids handed out, so a parameter set by id can still be
// named in messages and written back. Like the type registry it describes
// code, not run state: a world reset keeps it (ids are often computed once
// into statics). Never destroyed, whatever order the statics go in at exit.
std::map<int, std::string>& HashedNames() {
    static auto* names = new std::map<int, std::string>();
    return *names;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: the same id for a name in every run and on every platform.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    int id = static_cast<int>(hash);
    HashedNames().try_emplace(id, name);
    return id;
}

Animator::Parameter& Animator::Ensure(int id, ParameterType type) {
    auto [at, inserted] = _parameters.try_emplace(id);
    if (inserted) {
        at->second.type = type;
        auto known = HashedNames().find(id);
        if (known != HashedNames().end()) at->second.name = known->second;
    }
    return at->second;
}

const Animator::Parameter* Animator::Find(int id) const {
    auto at = _parameters.find(id);
    return at == _parameters.end() ? nullptr : &at->second;
}

namespace {

// A set of another kind than the parameter's would change its meaning for
// every reader; it is refused with a warning instead.
bool KindMatches(const Object* owner, int id, const std::string& name, Animator::ParameterType have,
                 Animator::ParameterType want) {
    if (have == want) return true;
    Logger::Log(LogType::Warning,
                "Animator '" + owner->name() + "': parameter " + (name.empty() ? std::to_string(id) : "\"" + name + "\"") +
                    " is a " + KindName(have) + ", not a " + KindName(want),
                owner);
    return false;
}

}  // namespace

void Animator::SetBool(int id, bool value) {
    Parameter& p = Ensure(id, ParameterType::Bool);
    if (KindMatches(this, id, p.name, p.type, ParameterType::Bool)) p.value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id);
    return p != nullptr && p->type == ParameterType::Bool && p->value != 0.0f;
}

void Animator::SetFloat(int id, float value) {
    Parameter& p = Ensure(id, ParameterType::Float);
    if (KindMatches(this, id, p.name, p.type, ParameterType::Float)) p.value = value;
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id);
    return p != nullptr && p->type == ParameterType::Float ? p->value : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    Parameter& p = Ensure(id, ParameterType::Int);
    if (KindMatches(this, id, p.name, p.type, ParameterType::Int)) p.intValue = value;
}

int Animator::GetInteger(int id) const {
    const Parameter* p = Find(id);
    return p != nullptr && p->type == ParameterType::Int ? p->intValue : 0;
}

void Animator::SetTrigger(int id) {
    Parameter& p = Ensure(id, ParameterType::Trigger);
    if (!KindMatches(this, id, p.name, p.type, ParameterType::Trigger)) return;
    p.value = 1.0f;
    ++p.triggerCount;
}

void Animator::ResetTrigger(int id) {
    Parameter& p = Ensure(id, ParameterType::Trigger);
    if (KindMatches(this, id, p.name, p.type, ParameterType::Trigger)) p.value = 0.0f;
}

bool Animator::IsTriggerSet(int id) const {
    const Parameter* p = Find(id);
    return p != nullptr && p->type == ParameterType::Trigger && p->value != 0.0f;
}

int Animator::TriggerCount(int id) const {
    const Parameter* p = Find(id);
    return p != nullptr ? p->triggerCount : 0;
}

void Animator::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    std::vector<ParameterRecord> records;
    if (!v.reading()) {
        for (const auto& [id, p] : _parameters) {
            // Parameters made by id alone have no name to be found by again.
            if (p.name.empty()) continue;
            records.push_back({p.name, p.type, p.value, p.intValue});
        }
    }
    if (!v.reading()) {
        Visit(v, "parameters", records);
        return;
    }
    // Omitted, the list keeps what the animator had (the defaults rule).
    if (v.Peek("parameters", FieldFlags::None) == FieldKind::Missing) return;
    Visit(v, "parameters", records);
    _parameters.clear();
    for (const ParameterRecord& r : records) {
        if (r.name.empty()) {
            v.ReportError("an animator parameter needs a name");
            continue;
        }
        Parameter& p = _parameters[StringToHash(r.name)];
        p.name = r.name;
        p.type = r.type;
        p.value = r.value;
        p.intValue = r.intValue;
    }
}
