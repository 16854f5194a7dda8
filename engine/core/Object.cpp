#include <engine/core/Object.h>

#include <engine/loop/Time.h>
#include <engine/loop/WorldState.h>

#include <vector>

namespace {
// Instance ids count from 1 and are never reused, so the table of live
// objects is a vector indexed by id: one load per liveness check, which weak
// references do all the time. Never freed: objects may outlive static
// destruction order at exit.
std::vector<Object*>& Table() {
    static auto* table = new std::vector<Object*>(1, nullptr);
    return *table;
}

InstanceId g_nextId = 1;
}  // namespace

Object::Object() : _instanceId(g_nextId++) { Table().push_back(this); }

Object::~Object() { MarkDead(); }

const std::string& Object::name() const {
    static const std::string unnamed;
    return _name != nullptr ? *_name : unnamed;
}

void Object::SetName(std::string name) {
    if (_name != nullptr) {
        *_name = std::move(name);
    } else if (!name.empty()) {
        _name = std::make_unique<std::string>(std::move(name));
    }
}

bool Object::IsAlive(InstanceId id) { return Find(id) != nullptr; }

Object* Object::Find(InstanceId id) {
    const auto& table = Table();
    if (id <= 0 || static_cast<std::size_t>(id) >= table.size()) return nullptr;
    return table[static_cast<std::size_t>(id)];
}

void Object::MarkDead() {
    if (_dead) return;
    _dead = true;
    Table()[static_cast<std::size_t>(_instanceId)] = nullptr;
}

void Object::Destroy(Object* obj) {
    if (obj == nullptr || obj->_dead || obj->_destroyRequested) return;
    obj->_destroyRequested = true;
    TheWorld().destroyQueue.push_back({obj->_instanceId, Time::timeAsDouble()});
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Destroy(obj);
        return;
    }
    if (obj == nullptr || obj->_dead || obj->_destroyRequested) return;
    TheWorld().destroyQueue.push_back({obj->_instanceId, Time::timeAsDouble() + delaySeconds});
}

void Object::DestroyImmediate(Object* obj) {
    if (obj == nullptr || obj->_dead) return;
    obj->_destroyRequested = true;
    obj->DestroyNow();
}

void Object::DestroyNow() { MarkDead(); }
