#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <string>

class Animation;

namespace Vantu::Entities {

/// One shield by the menu castle. Our clips keep time only, so the shield
/// poses itself from them: the show clip grows it from nothing, the hide
/// clip shrinks it away, and between clips it stands shown or hidden.
class ShieldPresentationItem : public Entity {
public:
    /// A clip time past any clip's end: an instant show or hide jumps there.
    static constexpr float INSTANT_TIME = 99.0f;

    void Show(bool instant);
    void Hide(bool instant);
    /// Shown (or showing), as last asked.
    bool IsShown() const { return _shown; }
    /// The scale the shield stands at now, 0 (hidden) to 1 (shown).
    float Scale01() const { return _scale01; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ShieldPresentationItem"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Play(const std::string& clip, bool instant);
    void Pose();

    std::string _showAnimationName = "ShieldShow";
    std::string _hideAnimationName = "ShieldHide";
    Ref<::Animation> _animation;
    bool _shown = false;
    float _scale01 = 0.0f;
    float _baseScale = 1.0f;
};

}  // namespace Vantu::Entities
