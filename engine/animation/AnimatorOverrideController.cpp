/*
 * Presents a base controller with some of its clips swapped, matched by clip name. The base
 * supplies states and transitions, and comes either from a path, loaded on first use, or from
 * code. Clip lookups go through Find and then Resolve, which falls back to the original. Whatever
 * alters the base or the overrides calls Changed first, because clip lists worked out from this
 * controller are kept until its revision moves.
 */
#include <engine/animation/AnimatorOverrideController.h>

#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>

void AnimatorOverrideController::Override::VisitFields(FieldVisitor& v) {
    Visit(v, "original", original);
    Visit(v, "clip", clip);
}

// A load that yields null is not remembered, so the next call tries the path again.
const AnimatorController* AnimatorOverrideController::runtimeAnimatorController() const {
    if (_controller == nullptr && !_controllerPath.empty()) {
        _controller = Resources::Load<AnimatorController>(_controllerPath);
    }
    return _controller;
}

void AnimatorOverrideController::SetController(const AnimatorController* controller) {
    Changed();
    _controller = controller;
    // With the path left in place, giving a null controller would bring the old base back on the
    // next lookup.
    _controllerPath.clear();
}

void AnimatorOverrideController::SetOverride(const std::string& original, std::unique_ptr<AnimationClip> clip) {
    Changed();
    for (Override& entry : _overrides) {
        if (entry.original == original) {
            // The clip held before is destroyed here, so pointers to it from Resolve or
            // GetOverrides end with this call.
            entry.clip = std::move(clip);
            return;
        }
    }
    _overrides.push_back(Override{original, std::move(clip)});
}

const AnimatorOverrideController::Override* AnimatorOverrideController::Find(const std::string& original) const {
    for (const Override& entry : _overrides) {
        if (entry.original == original) return &entry;
    }
    return nullptr;
}

std::vector<std::pair<const AnimationClip*, const AnimationClip*>> AnimatorOverrideController::GetOverrides() const {
    std::vector<std::pair<const AnimationClip*, const AnimationClip*>> pairs;
    if (const AnimatorController* base = runtimeAnimatorController()) {
        for (const AnimationClip& clip : base->clips()) {
            const Override* entry = Find(clip.name);
            pairs.emplace_back(&clip, entry != nullptr ? entry->clip.get() : nullptr);
        }
    }
    return pairs;
}

const AnimationClip* AnimatorOverrideController::operator[](const std::string& name) const {
    const AnimatorController* base = runtimeAnimatorController();
    const AnimationClip* original = base != nullptr ? base->FindClip(name) : nullptr;
    return original != nullptr ? Resolve(original) : nullptr;
}

const AnimationClip* AnimatorOverrideController::Resolve(const AnimationClip* original) const {
    if (original == nullptr) return nullptr;
    const Override* entry = Find(original->name);
    // An entry with a null clip counts as no override.
    return entry != nullptr && entry->clip != nullptr ? entry->clip.get() : original;
}

void AnimatorOverrideController::VisitFields(FieldVisitor& v) {
    if (v.reading()) Changed();
    Visit(v, "controller", _controllerPath);
    Visit(v, "overrides", _overrides);
    if (!v.reading()) return;
    // Drops the base cached from earlier data, so the check below loads the path just read.
    _controller = nullptr;
    // The base is checked when it can be: an override of a missing clip is a typo in this file.
    const AnimatorController* base = runtimeAnimatorController();
    if (base == nullptr) return;
    for (const Override& entry : _overrides) {
        if (base->FindClip(entry.original) == nullptr) {
            v.ReportError("override of unknown clip \"" + entry.original + "\" (not in \"" + _controllerPath + "\")");
        }
    }
}
