#pragma once
#include "core/services/tweens/Tween.h"
#include "entities/framework/Element.h"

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
/// An Element for now: the pooled effects' base (particle system, lifetime,
/// following an entity) does not exist yet. Until it does, this class keeps
/// the base's plain lifetime itself and goes back to its pool when it ends.
class SkipitParticle : public Element {
public:
    /// Seconds of one use before the effect gives itself back.
    static constexpr float LIFE_TIME = 3.0f;
    static constexpr float SHOW_DELAY = 0.2f;
    static constexpr float SHRINK_DURATION = 0.3f;

    int GetPoolStartElementsCount() const override { return 1; }
    void OnTakeFromPool() override;

    /// Shows minus `count` on the label, hidden at first; after a short wait
    /// the label appears at full size and shrinks away.
    void Init(int count);

    /// The effect's own rectangle, looked up on first use and kept.
    ::RectTransform* RectTransform();

    VANTU_DECLARE_FIELDS()

private:
    void SetLabelScale(float scale);
    Routine ReturnAfterLifetime();

    Ref<Text> _minusText;
    Ref<::RectTransform> _rectTransform;
    TweenPtr _showTween;
    RoutineHandle _lifetime;
};

}  // namespace Vantu::Entities
