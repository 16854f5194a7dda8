#pragma once
#include <engine/animation/AnimatorController.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// A controller that plays another's states with some clips replaced, by the
/// original clip's name ("$class": "AnimatorOverrideController"):
///   "controller": "Animators/Knight",
///   "overrides": [{"original": "Attack0", "clip": {"name": "KnightAttack", "length": 0.8}}, ...]
/// An override whose "clip" is null leaves the original playing. An override
/// naming a clip the base does not have is an error of the file (ignored).
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    struct Override {
        std::string original;
        std::unique_ptr<AnimationClip> clip;  // null: the original plays
        void VisitFields(FieldVisitor& visitor);
    };

    const std::string& controllerPath() const { return _controllerPath; }
    /// The base controller (loaded by path on first use); null without one.
    const AnimatorController* runtimeAnimatorController() const;
    /// Code may give the base directly (it must outlive this override).
    void SetController(const AnimatorController* controller);
    /// Replaces the clip named `original` (null puts the original back).
    void SetOverride(const std::string& original, std::unique_ptr<AnimationClip> clip);

    /// The pairs (original clip, override clip or null), in the base's clip order.
    std::vector<std::pair<const AnimationClip*, const AnimationClip*>> GetOverrides() const;
    /// The clip that plays for the original named `name`; null when the base has none of that name.
    const AnimationClip* operator[](const std::string& name) const;

    const AnimatorController* stateMachine() const override { return runtimeAnimatorController(); }
    const AnimationClip* Resolve(const AnimationClip* original) const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    const Override* Find(const std::string& original) const;

    std::string _controllerPath;
    mutable const AnimatorController* _controller = nullptr;
    std::vector<Override> _overrides;
};
