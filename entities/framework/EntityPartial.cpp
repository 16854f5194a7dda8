#include "entities/framework/EntityPartial.h"

namespace Vantu {

void EntityPartial::Awake() {
    _controller = std::make_unique<PartialController>(this);
    Run(PartialController::SubscribeSettings::Awake);
}

void EntityPartial::OnEnable() {
    Run(PartialController::SubscribeSettings::OnEnable);
    OnReset();
}

void EntityPartial::OnTakeFromPool() {
    Element::OnTakeFromPool();
    Run(PartialController::SubscribeSettings::OnTakeFromPool);
}

void EntityPartial::OnReturnedToPool() {
    Element::OnReturnedToPool();
    Run(PartialController::SubscribeSettings::OnReturnToPool);
}

}  // namespace Vantu
