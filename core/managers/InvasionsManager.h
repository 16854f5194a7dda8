#pragma once

namespace Vantu::Managers {

/// The raids, as far as the battle flow asks: whether a revenge battle is in
/// progress and whether the current opponent holds a shield. Nothing starts a
/// revenge or hands the opponent a shield until the raids exist; tests set
/// the flags.
// STAND-IN: raids
class InvasionsManager {
public:
    static bool IsRevengeInProgress();
    static void SetRevengeInProgress(bool inProgress);
    /// The opponent of the current battle has a shield.
    static bool BotHasShield();
    static void SetBotHasShield(bool hasShield);
    /// Shows the popup that tells the player the opponent's shield broke;
    /// counted only, until the raid screens exist.
    static void ShowShieldBrokenPopup();
    static int ShieldBrokenPopupsShown();

    /// Shows the popup of shields won since the last menu visit; false when
    /// there were none to show.
    // STAND-IN: invasions
    static bool TryShowNewShieldsPopup();
    /// Opens the screen of raids on the player's castle; false when there
    /// were none to show.
    // STAND-IN: invasions
    static bool TryShowInvasionsScreen();
};

}  // namespace Vantu::Managers
