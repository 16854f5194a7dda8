#pragma once
#include "core/entity/Element.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

class CanvasGroup;
class RectTransform;

namespace Vantu::Entities {
class MortalEntity;
}  // namespace Vantu::Entities

namespace Vantu::UI {

/// A pooled UI element that sits under the battle HUD and is placed over a
/// battle entity, its owner, by the battle camera.
class BattleUiElement : public Element {
public:
    virtual void Init(Entities::MortalEntity* mortalEntity);
    /// Where in the world the element looks at: the owner's position.
    virtual Vector3 GetTrackPosition();
    /// The track position as the battle camera sees it (x, y across the
    /// screen from 0 to 1, z the depth); zero without a camera.
    virtual Vector3 GetVieportPosition();
    /// Moves the element over its viewport point on the centred HUD canvas.
    virtual void UpdateTrackPosition();

    Entities::MortalEntity* Owner() const { return _owner.Get(); }
    ::RectTransform* ElementRect() const { return _rectTransform.Get(); }

protected:
    void Awake() override;

    /// The viewport point of a world position through the battle camera.
    static Vector3 ToViewport(const Vector3& world);

    Ref<Entities::MortalEntity> _owner;
    Ref<::RectTransform> _rectTransform;
};

/// A short-lived cloud over a unit; it hangs a little over its health bar,
/// fades in scaled game time and goes back to its pool at the end of its life.
class BattleCloud : public BattleUiElement {
public:
    Vector3 GetTrackPosition() override;
    int GetPoolStartElementsCount() const override { return 3; }
    float Alpha() const;

protected:
    void Awake() override;
    void OnReturnedToPool() override;

    /// Alpha from `start` toward `finish` over `duration`, one step a frame
    /// (at the end of the frame with `atEndOfFrame`); the last step set is
    /// the one before the duration is reached.
    Routine Fade(float start, float finish, float duration, bool atEndOfFrame);
    void SetAlpha(float alpha);
    /// Shown at once, held for `idle`, faded out over `hide`, back to the pool.
    Routine HoldThenFadeOut(float idle, float hide);
    /// Ends a life started earlier, then runs `life` on this cloud; a cloud
    /// that is not active in the hierarchy goes back to its pool instead (false).
    bool StartLife(Routine life);

    Ref<::CanvasGroup> _canvasGroup;
    RoutineHandle _life;
};

}  // namespace Vantu::UI
