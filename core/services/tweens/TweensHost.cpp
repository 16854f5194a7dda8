#include "core/services/tweens/TweensHost.h"

#include "core/services/tweens/ComponentLookup.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/core/StaticState.h>

namespace Vantu {
namespace {

Ref<TweensHost>& StoredInstance() {
    static Ref<TweensHost> instance = [] {
        StaticState::Register("TweensHost.Instance", [] { StoredInstance().Reset(); });
        return Ref<TweensHost>{};
    }();
    return instance;
}

}  // namespace

TweensHost* TweensHost::Instance() { return StoredInstance().Get(); }

void TweensHost::Awake() { StoredInstance() = this; }

Component* TweensHost::GetComponent(std::type_index type) { return FindComponentOfType(gameObject(), type); }

}  // namespace Vantu
