#include "entities/framework/PartialController.h"

#include "entities/framework/EntityPartial.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Vantu {

namespace {

// Indexed by SubscribeSettings; names are matched in this order and the
// first that prefixes a method's name wins.
constexpr std::array<const char*, PartialController::PHASE_COUNT> PHASE_NAMES{
    "Awake",    "Start",     "Reset",          "Subscribe",      "Unsubscribe", "OnEnable",
    "OnDisable", "OnTakeFromPool", "OnReturnToPool", "Update", "LateUpdate",  "FixedUpdate",
};

}  // namespace

void PhaseMethodList::AddClass(std::initializer_list<PhaseMethod> methods) {
    for (const PhaseMethod& method : methods) {
        const bool listed = std::any_of(_methods.begin(), _methods.end(), [&](const PhaseMethod& m) {
            return std::strcmp(m.name, method.name) == 0;
        });
        if (!listed) _methods.push_back(method);
    }
}

/// The lists of one class (or of one class with some methods dropped).
/// Tables are made on demand and never freed, so a list stays valid while
/// it is being run even if one of its methods moves its entity to another.
struct PartialController::Table {
    std::array<std::vector<Member>, PHASE_COUNT> methods;
    // The tables without one of these methods, by phase and index.
    mutable std::map<std::pair<int, std::size_t>, std::unique_ptr<Table>> without;
};

namespace {

// By the entity's most derived class; looked up, never iterated.
std::map<std::type_index, std::unique_ptr<PartialController::Table>>& ClassTables() {
    static std::map<std::type_index, std::unique_ptr<PartialController::Table>> tables;
    return tables;
}

}  // namespace

PartialController::PartialController(EntityPartial* entity) : _entity(entity) { CollectSubscribersData(); }

void PartialController::CollectSubscribersData() {
    auto& tables = ClassTables();
    const std::type_index type(typeid(*_entity));
    if (auto found = tables.find(type); found != tables.end()) {
        _table = found->second.get();
        return;
    }
    PhaseMethodList list;
    _entity->CollectPhaseMethods(list);
    auto table = std::make_unique<Table>();
    for (const PhaseMethod& method : list.methods()) {
        SubscribeSettings phase{};
        if (!TryMatchPhase(method.name, phase)) {
            throw std::logic_error(std::string("Partial subscribe match didn't found in method - ") + method.name);
        }
        table->methods[static_cast<std::size_t>(phase)].push_back(method.method);
    }
    for (auto& phaseMethods : table->methods) phaseMethods.shrink_to_fit();
    _table = table.get();
    tables.emplace(type, std::move(table));
}

void PartialController::InvokeMethods(SubscribeSettings phase) {
    if (_table == nullptr) return;
    for (Member method : _table->methods[static_cast<std::size_t>(phase)]) (_entity->*method)();
}

void PartialController::Drop(SubscribeSettings phase, Member method) {
    if (_table == nullptr) return;
    const auto index = static_cast<std::size_t>(phase);
    const std::vector<Member>& list = _table->methods[index];
    const auto at = std::find(list.begin(), list.end(), method);
    if (at == list.end()) return;
    const std::pair<int, std::size_t> key(static_cast<int>(phase), static_cast<std::size_t>(at - list.begin()));
    std::unique_ptr<Table>& without = _table->without[key];
    if (without == nullptr) {
        without = std::make_unique<Table>();
        without->methods = _table->methods;
        without->methods[index].erase(without->methods[index].begin() + static_cast<std::ptrdiff_t>(key.second));
    }
    _table = without.get();
}

const std::vector<PartialController::Member>& PartialController::Methods(SubscribeSettings phase) const {
    static const std::vector<Member> none;
    return _table == nullptr ? none : _table->methods[static_cast<std::size_t>(phase)];
}

bool PartialController::TryMatchPhase(const std::string& methodName, SubscribeSettings& phase) {
    for (std::size_t i = 0; i < PHASE_NAMES.size(); ++i) {
        if (methodName.starts_with(PHASE_NAMES[i])) {
            phase = static_cast<SubscribeSettings>(i);
            return true;
        }
    }
    return false;
}

const char* PartialController::PhaseName(SubscribeSettings phase) {
    const auto index = static_cast<std::size_t>(phase);
    return index < PHASE_NAMES.size() ? PHASE_NAMES[index] : "";
}

}  // namespace Vantu
