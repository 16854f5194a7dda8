/*
 * Raises OnCallback only if it has a persistent or a runtime listener, otherwise returns.
 */
#include "core/util/AnimatorCallback.h"

#include <engine/serialization/FieldVisitor.h>

VANTU_DEFINE_FIELDS(AnimatorCallback, Behaviour, OnCallback)

void AnimatorCallback::Callback() {
    if (OnCallback.GetPersistentEventCount() == 0 && OnCallback.listenerCount() == 0) return;
    OnCallback.Invoke();
}
