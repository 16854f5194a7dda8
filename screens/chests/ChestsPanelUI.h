#pragma once
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>

namespace Vantu::UI {

class ChestItemsList;

/// The menu's chests panel: the row of chest slots. Never shown while
/// chests are switched off.
class ChestsPanelUI : public ScreenPartUI {
public:
    bool IsShowAvailable() const override;
    ChestItemsList* GetChestsContainer() const { return _chestsContainer.Get(); }

    const char* TypeName() const override { return "ChestsPanelUI"; }

protected:
    void Awake() override;

private:
    Ref<ChestItemsList> _chestsContainer;
};

}  // namespace Vantu::UI
