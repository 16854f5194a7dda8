/*
 * Maps each tweenable to its host and time base and wraps Tween::Create in named builders. The
 * Tween constructors call back into GetData, so building a tweenable's first tween also creates
 * its entry.
 */
#include "core/services/tweens/TweenExtensions.h"

#include "core/services/tweens/ITweenable.h"
#include "core/util/Debug.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Object.h>
#include <engine/core/StaticSlot.h>

#include <map>
#include <typeinfo>
#include <utility>

namespace Vantu {
namespace {

// Entries are never removed during a run: instance ids are never reused, so
// a stale entry is never found again.
std::map<InstanceId, TweenableData>& Hosts() {
    static StaticSlot<std::map<InstanceId, TweenableData>> slot("TweenExtensions._hosts");
    return *slot;
}

}  // namespace

TweenableData& TweenExtensions::GetData(ITweenable* tweenable) {
    // A null tweenable also comes out as null here and takes the error branch.
    auto* object = dynamic_cast<Object*>(tweenable);
    if (object == nullptr) {
        Debug::LogError("Tweens run only on components");
        static TweenableData none;
        // Reset on each failure, since callers get a writable reference and could have changed it.
        none = TweenableData{};
        return none;
    }
    auto [entry, created] = Hosts().try_emplace(object->GetInstanceID());
    // The host is looked up only when the entry is created; a behaviour added to the object later
    // is not picked up here.
    if (created) entry->second.Host = dynamic_cast<Behaviour*>(tweenable->GetComponent(typeid(Behaviour)));
    return entry->second;
}

Behaviour* TweenExtensions::GetHost(ITweenable* tweenable) { return GetData(tweenable).Host.Get(); }

TweenPtr TweenExtensions::TweenTo(ITweenable* tweenable, float start, float target, float duration,
                                  Tween::ValueCallback value) {
    return Tween::Create(tweenable, start, target, duration, std::move(value));
}

TweenPtr TweenExtensions::TweenTo01(ITweenable* tweenable, float duration, Tween::ValueCallback value) {
    return Tween::Create(tweenable, 0.0f, 1.0f, duration, std::move(value));
}

TweenPtr TweenExtensions::TweenTo10(ITweenable* tweenable, float duration, Tween::ValueCallback value) {
    return Tween::Create(tweenable, 1.0f, 0.0f, duration, std::move(value));
}

TweenPtr TweenExtensions::TweenDelay(ITweenable* tweenable, float duration) {
    return Tween::Create(tweenable, 0.0f, 1.0f, duration, {});
}

TweenPtr TweenExtensions::TweenCallback(ITweenable* tweenable, Tween::Callback callback) {
    // With no duration the first pass ends in its first step, but only after the routine's
    // one-frame wait, so OnComplete is attached in time.
    return Tween::Create(tweenable, 0.0f, 1.0f, 0.0f, {})->OnComplete(std::move(callback));
}

TweenPtr TweenExtensions::TweenSequence(ITweenable* tweenable, std::vector<TweenPtr> tweens) {
    return Tween::Create(tweenable, std::move(tweens));
}

}  // namespace Vantu
