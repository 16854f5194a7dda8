/*
 * Keeps one shared reference to the host, written by Awake and read by Instance, and answers
 * lookups by runtime type from the host's own object.
 */
#include "core/services/tweens/TweensHost.h"

#include "core/services/tweens/ComponentLookup.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>

namespace Vantu {
namespace {

Ref<TweensHost>& StoredInstance() {
    static StaticSlot<Ref<TweensHost>> slot("TweensHost.Instance");
    return *slot;
}

}  // namespace

TweensHost* TweensHost::Instance() { return StoredInstance().Get(); }

// A host that awakes later replaces the earlier one.
void TweensHost::Awake() { StoredInstance() = this; }

Component* TweensHost::GetComponent(std::type_index type) { return FindComponentOfType(gameObject(), type); }

}  // namespace Vantu
