/*
 * Forwards engine and pool callbacks to the phase lists of the controller that Awake creates;
 * before that, they run no phase method.
 */
#include "entities/framework/EntityPartial.h"

namespace Vantu {

void EntityPartial::Awake() {
    // Built here because the controller reads the entity's dynamic type, which is complete only
    // after construction.
    _controller = std::make_unique<PartialController>(this);
    DeclareIdlePhases();
    Run(PartialController::SubscribeSettings::Awake);
}

void EntityPartial::DeclareIdlePhases() {
    using Phase = PartialController::SubscribeSettings;
    std::uint8_t idle = 0;
    if (_controller->Methods(Phase::Update).empty()) idle |= UPDATE_HOOK;
    if (_controller->Methods(Phase::LateUpdate).empty()) idle |= LATE_UPDATE_HOOK;
    if (_controller->Methods(Phase::FixedUpdate).empty()) idle |= FIXED_UPDATE_HOOK;
    SetIdleFrameHooks(idle);
}

void EntityPartial::OnEnable() {
    Run(PartialController::SubscribeSettings::OnEnable);
    OnReset();
}

void EntityPartial::OnTakeFromPool() {
    // The Element part runs first, so phase methods find its work done.
    Element::OnTakeFromPool();
    Run(PartialController::SubscribeSettings::OnTakeFromPool);
}

void EntityPartial::OnReturnedToPool() {
    Element::OnReturnedToPool();
    Run(PartialController::SubscribeSettings::OnReturnToPool);
}

}  // namespace Vantu
