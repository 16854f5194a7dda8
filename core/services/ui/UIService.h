#pragma once
#include "core/app/GameEventsListener.h"


namespace Vantu {

class IUIController;

/// The locator's way to the UI controller. It clears the screen whenever a
/// game is initialised, before the game shows the new scene's first screen.
class UIService : public GameEventsListener {
public:
    /// The UI controller, or null while the UI scene is not loaded.
    static IUIController* Instance();

    void GameInitEvent() override;
};

}  // namespace Vantu
