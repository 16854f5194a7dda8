/*
 * Draws a proportion as an image's fill amount, which GetFillAmount reads back from the image
 * itself rather than from a stored copy.
 */
#include "ui/widgets/fills/UIFillImage.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Image.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UIFillImage, UIFillBase, _image)

float UIFillImage::GetFillAmount() const {
    const Image* image = TargetImage();
    return image != nullptr ? image->fillAmount() : 0.0f;
}

// UIFillImageCurve replaces this step and calls UpdateImageFill itself, without turning the value.
void UIFillImage::ShowFill01(float value01) { UpdateImageFill(Shown(value01)); }

void UIFillImage::UpdateImageFill(float value01) {
    if (Image* image = TargetImage()) image->SetFillAmount(value01);
}

Image* UIFillImage::TargetImage() const {
    if (Image* image = _image.Get()) return image;
    return GetComponent<Image>();
}

}  // namespace Vantu::UI
