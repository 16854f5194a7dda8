#pragma once
#include "ui/widgets/fills/UIFillBase.h"

#include <engine/core/Ref.h>

class Image;

namespace Vantu::UI {

/// A fill shown as an image's fill amount: the loading bar and most bars.
/// Without an image set it fills the image on its own object.
class UIFillImage : public UIFillBase {
public:
    float GetFillAmount() const override;
    void UpdateFill01(float value01) override;
    virtual void UpdateImageFill(float value01);

    VANTU_DECLARE_FIELDS()

private:
    Image* TargetImage() const;

    Ref<Image> _image;
};

}  // namespace Vantu::UI
