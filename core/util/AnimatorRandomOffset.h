#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

class Animator;

/// Gives its object's animator a fresh random "Offset" in [0, 1] each time
/// it is enabled, so identical animated objects do not move in step. The
/// draws come from a generator of their own: a cosmetic offset must not
/// shift the random sequence a battle replays from its seed.
class AnimatorRandomOffset : public Behaviour {
public:
    /// The animator parameter id of "Offset".
    static const int ANIMATOR_OFFSET;

    const char* TypeName() const override { return "AnimatorRandomOffset"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Found on the object itself at creation, never read from data.
    Ref<Animator> _animator;
};
