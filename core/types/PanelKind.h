#pragma once
// What a screen or popup is, as the systems below the screens tell them
// apart: core reacts to a panel by its kind, never by testing its class.

namespace Vantu::UI {
class ScreenUI;
class PopupUI;
class ScreenPartUI;
}  // namespace Vantu::UI

namespace Vantu {

/// The kind each screen and popup class carries; None for every other panel.
enum class PanelKind : int {
    None = 0,
    // Screens.
    Menu,
    CastleBuilding,
    Inventory,
    Leaderboard,
    PreludeSeason,
    Shop,
    Game,
    CastleLooting,
    Victory,
    Defeat,
    PreGame,
    BattleFinish,
    CastleInvasions,
    // Popups.
    MatchMaking,
    PowerupsSelect,
    UnitPreview,
    CardsReward,
    CardsOpen,
    PlayerAvatar,
    PreBattleInfo,
    UpgradeDeckGuide,
    NoAdsOffer,
    RateUs,
    Tips,
    ShopDescriptionPacks,
    Debug,
    CardsDeckOpen,
    IAPOfferPopup,
    ItemsRewardScreen,
    ShieldsCounter,
    LeaderboardRivalsPopup,
    LeaderboardLeaguesPopup,
    AvatarUnlockPopup,
    // Screen parts.
    MenuButtonsPanel,
    MenuBuildingPanel,
    CastleLootingBar,
};

/// The kind of a shown panel (None for null). The panels define them, so
/// core needs only these declarations.
PanelKind KindOf(const UI::ScreenUI* screen);
PanelKind KindOf(const UI::PopupUI* popup);
PanelKind KindOf(const UI::ScreenPartUI* part);

}  // namespace Vantu
