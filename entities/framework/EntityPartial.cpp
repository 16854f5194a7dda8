#include <entities/framework/EntityPartial.h>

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
    Subscribe();
    Run(PartialController::SubscribeSettings::OnTakeFromPool);
}

void EntityPartial::OnReturnedToPool() {
    Unsubscribe();
    Pool::Poolable::OnReturnedToPool();
    Run(PartialController::SubscribeSettings::OnReturnToPool);
}

}  // namespace Vantu
