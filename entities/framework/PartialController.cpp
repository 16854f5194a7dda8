#include "entities/framework/PartialController.h"

#include "entities/framework/EntityPartial.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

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

PartialController::PartialController(EntityPartial* entity) : _entity(entity) { CollectSubscribersData(); }

void PartialController::CollectSubscribersData() {
    PhaseMethodList list;
    _entity->CollectPhaseMethods(list);
    for (const PhaseMethod& method : list.methods()) {
        SubscribeSettings phase{};
        if (!TryMatchPhase(method.name, phase)) {
            throw std::logic_error(std::string("Partial subscribe match didn't found in method - ") + method.name);
        }
        _methods[static_cast<std::size_t>(phase)].push_back(BoundMethod{_entity, method.method});
    }
}

void PartialController::InvokeMethods(SubscribeSettings phase) {
    for (const BoundMethod& method : _methods[static_cast<std::size_t>(phase)]) method();
}

void PartialController::Drop(SubscribeSettings phase, void (EntityPartial::*method)()) {
    std::erase_if(_methods[static_cast<std::size_t>(phase)],
                  [method](const BoundMethod& bound) { return bound.method == method; });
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
