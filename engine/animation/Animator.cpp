#include <engine/animation/Animator.h>

#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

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

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    return bone == HumanBodyBones::Chest ? _chestBone.Get() : nullptr;
}

void Animator::SetChestBone(Transform* chest) { _chestBone = Ref<Transform>(chest); }

std::string Animator::NameOfHash(int id) {
    auto known = HashedNames().find(id);
    return known != HashedNames().end() ? known->second : std::to_string(id);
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
                    " is a " + AnimatorParameterTypeName(have) + ", not a " + AnimatorParameterTypeName(want),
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

template <> struct EnumNames<AnimatorUpdateMode> {
    static constexpr std::pair<AnimatorUpdateMode, const char*> entries[] = {
        {AnimatorUpdateMode::Normal, "Normal"},
        {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"},
    };
};

void Animator::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    std::string controller = _controllerPath;
    Visit(v, "controller", controller, FieldFlags::NullWhenEmpty);
    Visit(v, "speed", _speed);
    Visit(v, "updateMode", _updateMode, FieldFlags::EnumAsName);
    Visit(v, "chestBone", _chestBone);
    if (v.reading() && controller != _controllerPath) {
        _controllerPath = controller;
        _controller = nullptr;
        _bound = nullptr;
        _bindTried = false;
    }
    std::vector<AnimatorParameterRecord> records;
    if (!v.reading()) {
        for (const auto& [id, p] : _parameters) {
            // Parameters made by id alone have no name to be found by again.
            if (p.name.empty()) continue;
            records.push_back({p.name, p.type, p.value, p.intValue});
        }
        Visit(v, "parameters", records);
        return;
    }
    // Omitted, the list keeps what the animator had (the defaults rule).
    if (v.Peek("parameters", FieldFlags::None) == FieldKind::Missing) return;
    Visit(v, "parameters", records);
    _parameters.clear();
    for (const AnimatorParameterRecord& r : records) {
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
