/*
 * Answers what canvas groups do to an object by walking up from it on each call. The three
 * Effective queries share that walk and differ in how they fold in a group: alphas keep
 * multiplying, while the two flags stop at the first refusal. Nothing is cached, so the setters
 * have nobody to notify.
 */
#include <engine/ui/CanvasGroup.h>

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>

namespace {

// Visits the enabled groups from `object` up to and including the first one
// that ignores its parents; stops early when `visit` answers false.
template <class F> void ForEachGroupUp(const GameObject* object, F visit) {
    if (object == nullptr) return;
    for (const Transform* t = object->transform(); t != nullptr; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Checked after the visit, so the ignoring group itself still counts; groups listed
            // after it on the same object are skipped along with the parents.
            if (group->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        allowed = group.interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* object) {
    bool blocks = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts();
        return blocks;
    });
    return blocks;
}

void CanvasGroup::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "alpha", _alpha);
    Visit(v, "interactable", _interactable);
    Visit(v, "blocksRaycasts", _blocksRaycasts);
    Visit(v, "ignoreParentGroups", _ignoreParentGroups);
    // Reading writes the field directly, past SetAlpha, so the range is enforced again here.
    if (v.reading()) _alpha = Mathf::Clamp01(_alpha);
}
