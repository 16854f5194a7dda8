#pragma once
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class FieldVisitor;
class GameObject;

namespace Vantu::UI {

class MenuPanelButton;

/// Locks a menu button until the feature it opens is available. Every time
/// it becomes enabled it asks IsAvailable, makes the button on its object
/// available or not, and shows the unlock or the lock icon to match. A
/// locked button ignores clicks but still shows its lock.
class MenuButtonLock : public BaseUI {
public:
    virtual bool IsAvailable() const = 0;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<GameObject> _unlockIcon;
    Ref<GameObject> _lockIcon;
    Ref<MenuPanelButton> _button;
};

/// Open when the leaderboard is (from its castle and level on).
class LeaderboardMenuButtonLock : public MenuButtonLock {
public:
    bool IsAvailable() const override;
    const char* TypeName() const override { return "LeaderboardMenuButtonLock"; }
};

/// Open from the player level at which the season shows.
class PreludeSeasonButtonMenuLock : public MenuButtonLock {
public:
    bool IsAvailable() const override;
    const char* TypeName() const override { return "PreludeSeasonButtonMenuLock"; }
};

/// Open while the shop is switched on.
class ShopMenuButtonLock : public MenuButtonLock {
public:
    bool IsAvailable() const override;
    const char* TypeName() const override { return "ShopMenuButtonLock"; }
};

}  // namespace Vantu::UI
