#pragma once
#include "core/services/tweens/Tween.h"
#include "core/entity/Element.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldMacros.h>

class RectTransform;
class Text;

namespace Vantu::Entities {

/// The small "-N" that pops up where skip tokens were spent instead of an
/// advert. Taken from its pool by UIHelper::PlaySkipitUseParticle, which
/// places it and calls Init.
///
/// An Element, not a pooled effect (particle system, lifetime, following an
/// entity): it keeps the plain lifetime itself and goes back to its pool
/// when it ends.
// STAND-IN: pooled effects
class SkipitParticle : public Element {
public:
    /// Seconds of one use before the effect gives itself back.
    static constexpr float LIFE_TIME = 3.0f;
    static constexpr float SHOW_DELAY = 0.2f;
    static constexpr float SHRINK_DURATION = 0.3f;
    /// How long after being hidden mid-use it asks to go back to its pool.
    static constexpr float RETURN_AFTER_HIDDEN = 0.01f;

    int GetPoolStartElementsCount() const override { return 1; }
    void OnTakeFromPool() override;
    void OnReturnedToPool() override;

    /// Shows minus `count` on the label, hidden at first; after a short wait
    /// the label appears at full size and shrinks away.
    void Init(int count);

    /// The effect's own rectangle, looked up on first use and kept.
    ::RectTransform* RectTransform();

    VANTU_DECLARE_FIELDS()

protected:
    /// Hidden with the object it was placed under (a popup closing while the
    /// label shows), its lifetime ends with it: it asks to be given back a
    /// moment later, on the shared tweens host, once the deactivation is over.
    void OnDisable() override;

private:
    void SetLabelScale(float scale);
    Routine ReturnAfterLifetime();

    Ref<Text> _minusText;
    Ref<::RectTransform> _rectTransform;
    TweenPtr _showTween;
    RoutineHandle _lifetime;
    // Counts the uses, so that a late return asked for by one use never
    // gives back the next.
    int _use = 0;
    bool _taken = false;
};

}  // namespace Vantu::Entities
