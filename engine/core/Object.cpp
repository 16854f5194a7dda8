#include <engine/core/Object.h>

#include <engine/loop/Time.h>
#include <engine/loop/WorldState.h>

#include <vector>

namespace {
// Instance ids count from 1 and are never reused, so the table of live
// objects is indexed by id: two loads per liveness check, which weak
// references do all the time. It is kept in fixed pages rather than one
// vector, so it grows a page at a time instead of doubling (a battle of
// thousands of units would otherwise carry up to as many empty slots as
// live ones). Never freed: objects may outlive static destruction order at
// exit.
constexpr std::size_t PAGE_BITS = 10;
constexpr std::size_t PAGE_SIZE = std::size_t{1} << PAGE_BITS;

struct ObjectTable {
    std::vector<Object**> pages;

    Object*& Slot(std::size_t id) { return pages[id >> PAGE_BITS][id & (PAGE_SIZE - 1)]; }
};

ObjectTable& Table() {
    static auto* table = new ObjectTable();
    return *table;
}

InstanceId g_nextId = 1;

void Register(InstanceId id, Object* object) {
    ObjectTable& table = Table();
    const auto index = static_cast<std::size_t>(id);
    while ((index >> PAGE_BITS) >= table.pages.size()) table.pages.push_back(new Object* [PAGE_SIZE] {});
    table.Slot(index) = object;
}
}  // namespace

Object::Object() : _instanceId(g_nextId++) { Register(_instanceId, this); }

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
    if (id <= 0 || id >= g_nextId) return nullptr;
    return Table().Slot(static_cast<std::size_t>(id));
}

void Object::MarkDead() {
    if (_dead) return;
    _dead = true;
    Table().Slot(static_cast<std::size_t>(_instanceId)) = nullptr;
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
