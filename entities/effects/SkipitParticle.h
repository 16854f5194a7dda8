#pragma once
#include "core/services/tweens/Tween.h"
#include "entities/effects/ParticlePoolable.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class RectTransform;
class Text;

namespace Vantu::Entities {

/// The small "-N" that pops up where skip tokens were spent instead of an
/// advert. Taken from its pool by UIHelper::PlaySkipitUseParticle, which
/// places it and calls Init.
///
/// A pooled effect of the UI without a particle system: it goes back to its
/// pool as soon as its lifetime ends.
class SkipitParticle : public ParticlePoolable {
public:
    static constexpr float SHOW_DELAY = 0.2f;
    static constexpr float SHRINK_DURATION = 0.3f;

    int GetPoolStartElementsCount() const override { return 1; }

    /// Shows minus `count` on the label, hidden at first; after a short wait
    /// the label appears at full size and shrinks away.
    void Init(int count);

    /// The effect's own rectangle, looked up on first use and kept.
    ::RectTransform* RectTransform();

    VANTU_DECLARE_FIELDS()

private:
    void SetLabelScale(float scale);

    Ref<Text> _minusText;
    Ref<::RectTransform> _rectTransform;
    TweenPtr _showTween;
};

}  // namespace Vantu::Entities
