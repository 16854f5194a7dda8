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
    virtual void UpdateImageFill(float value01);

    VANTU_DECLARE_FIELDS()

protected:
    void ShowFill01(float value01) override;
    Image* TargetImage() const;

private:
    Ref<Image> _image;
};

}  // namespace Vantu::UI
