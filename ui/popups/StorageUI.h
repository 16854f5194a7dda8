#pragma once
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>

class Button;

namespace Vantu::UI {

/// The popup telling the player the phone's storage is full; its button
/// closes it.
class StorageUI : public PopupUI {
public:
    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

private:
    void OnNextClicked();

    Ref<Button> _nextButton;
};

}  // namespace Vantu::UI
