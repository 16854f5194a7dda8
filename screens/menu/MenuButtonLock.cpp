/*
 * Decides whether a menu button is usable and shows the matching icon. The base class does the
 * work once per enable, and subclasses supply only the condition, read from a config or from the
 * player's level. A missing config or game service counts as locked.
 */
#include "screens/menu/MenuButtonLock.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "meta/config/LeaderboardConfig.h"
#include "meta/config/PurchasesConfig.h"
#include "meta/progress/PreludeSeasonConfig.h"
#include "screens/menu/MenuPanelButton.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(MenuButtonLock, BaseUI, _unlockIcon, _lockIcon)

void MenuButtonLock::Awake() {
    BaseUI::Awake();
    // Looked up once here and reused by every OnEnable; an object without the button component
    // still gets its icons switched.
    _button = GetComponent<MenuPanelButton>();
}

void MenuButtonLock::OnEnable() {
    BaseUI::OnEnable();
    const bool available = IsAvailable();
    if (MenuPanelButton* button = _button.Get()) button->SetAvailable(available);
    if (GameObject* icon = _unlockIcon.Get()) icon->SetActive(available);
    if (GameObject* icon = _lockIcon.Get()) icon->SetActive(!available);
}

// Without its config a feature stays locked: a lock never opens on missing data.

bool LeaderboardMenuButtonLock::IsAvailable() const {
    const auto* config = Configs::Get<LeaderboardConfig>();
    return config != nullptr && config->IsLeaderboardAvailable();
}

bool PreludeSeasonButtonMenuLock::IsAvailable() const {
    const IGameService* game = Services::Game();
    // The threshold level itself counts: with a threshold of 5, level 4 is locked and level 5 is
    // open.
    return game != nullptr && game->Level() >= PreludeSeasonConfig::GetShowSeasonOnLevel();
}

bool ShopMenuButtonLock::IsAvailable() const {
    const auto* config = Configs::Get<PurchasesConfig>();
    return config != nullptr && config->ShopEnabled;
}

}  // namespace Vantu::UI
