#pragma once
#include "core/services/ui/ITransitionController.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class Image;

namespace Vantu::UI {

/// The full-screen image the scene service fades in and out around scene
/// loads. Fades run on real time, so a paused game still fades, and the
/// image is switched off whenever it is fully transparent.
class TransitionController : public Behaviour, public ITransitionController {
public:
    Routine Transition(std::function<void()> callback, float duration) override;
    Routine Show(bool show, float duration) override;

    Ref<Image> TransitionImage;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

private:
    /// From the image's current alpha to `target` over `duration` real
    /// seconds: the first step in the frame it starts, one step a frame,
    /// the target set exactly at the end.
    Routine Fade(float target, float duration);
    void SetImageEnabled(bool enabled);
    void SetAlpha(float alpha);
};

}  // namespace Vantu::UI
