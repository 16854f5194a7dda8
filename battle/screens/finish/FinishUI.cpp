/*
 * Runs the finish part shown after a battle. OnInit wires the buttons and caches the animators and
 * the label format; OnShowed then resets the state of the last showing, picks the containers for
 * the result, schedules the loot and the multiplier bar, and closes the battle. The delays live in
 * _pending, which is stopped on a new showing and on Unsubscribe. Update keeps the multiply
 * button's label in step with the bar's needle. Pressing next locks the buttons and goes on to
 * ApplyRewardFinished, while the defeat's ad offers swap their button row for the plain next row
 * once rewarded.
 */
#include "battle/screens/finish/FinishUI.h"

#include "battle/screens/DefeatUI.h"
#include "battle/screens/finish/ClickHandleUI.h"
#include "battle/screens/finish/MultiplierBarUI.h"
#include "battle/screens/finish/RewardsContainer.h"
#include "battle/screens/finish/RvTimer.h"
#include "battle/screens/finish/WinStreakCupsContainer.h"
#include "core/app/FrontLine.h"
#include "core/app/IGameService.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/managers/ChestsManager.h"
#include "core/managers/LevelsManager.h"
#include "core/services/ads/IAdsService.h"
#include "core/services/localisation/ILocalisationService.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/ui/IUIController.h"
#include "core/managers/StatisticManager.h"
#include "meta/config/MetaConfig.h"
#include "ui/framework/buttons/VAdsButton.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/popups/SettingsUI.h"
#include "ui/widgets/avatars/AvatarDataUI.h"
#include "ui/widgets/counters/WalletMultiplierUI.h"

#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/text/Format.h>
#include <engine/ui/Text.h>

#include <string>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {
namespace {

constexpr const char* SHOW_PARAMETER = "Show";
constexpr const char* DEFEATED_ENEMY_TEXT = "FinishUI/Victory/DefeatedEnemyText";
constexpr const char* WINNER_ENEMY_TEXT = "FinishUI/Defeat/WinnerEnemyText";
constexpr float LOOT_DELAY = 1.0f;
constexpr float BAR_DELAY = 1.4f;
constexpr int SLOW_ARROW_AFTER_LEVELS = 6;

void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

// Without a game service the battle counts as lost, so the defeat layout is used.
bool IsVictory() {
    IGameService* game = Services::Game();
    return game != nullptr && game->IsVictory();
}

bool IsChestsLevel() { return Managers::LevelsManager::IsDefaultLevel() || Managers::LevelsManager::IsRevengeLevel(); }

// Without an ads service there are 0 attempts, which keeps the multiplier bar hidden and its arrow
// at the default speed.
int MultiplyAttemptsLeft() {
    IAdsService* ads = Services::Ads();
    return ads != nullptr ? ads->GetRvLimitData(AdsConfig::RvLimitType::Multiply).GeAttempts() : 0;
}

}  // namespace

VANTU_DEFINE_FIELDS(FinishUI, ScreenPartUI, _enemyDataUI, _rewardsContainer, _opponentResultText, _restartButton,
                    _settingsButton, _nextButtons, _nextButtonMultiplier, _multiplyButton, _multiplyText, _saveStreakButton,
                    _bonusChestButton, _enemyLoseContainer, _enemyWinContainer, _onlyNextButtonContainer,
                    _nextAndMultButtonsContainer, _nextAndAdButtonsContainer, _winStreakContainerWin,
                    _winStreakContainerLose, _rewardsLimitInfo, rvTimer, _multiplierBar, _masterWallet)

// ---- creation -------------------------------------------------------------------

void FinishUI::OnInit() {
    // Runs the base set-up first, then hides the wallet and the bar, so the bar stays out of sight
    // until ShowLoot decides about it.
    ScreenPartUI::OnInit();
    if (WalletMultiplierUI* master = _masterWallet.Get()) master->gameObject()->SetActive(false);
    if (MultiplierBarUI* bar = _multiplierBar.Get()) {
        bar->gameObject()->SetActive(false);
        // Either animator may be missing; SetShowParameter ignores a null one, so the part then
        // works without that animation.
        _multiplierBarAnimator = bar->gameObject()->GetComponent<::Animator>();
    }
    if (RewardsContainer* container = _rewardsContainer.Get()) {
        _rewardContainerAnimator = container->gameObject()->GetComponent<::Animator>();
    }
    // Must be read before ShowMultiplierOnButton first writes to the label, since that replaces
    // the authored text and the placeholder with it.
    if (::Text* label = _multiplyText.Get()) _multiplyTextFormat = label->text();
    WireButtons();
}

// Called once from OnInit. The handlers stay attached between showings, so calling this again
// would add them a second time.
void FinishUI::WireButtons() {
    for (const Ref<VButton>& next : _nextButtons) {
        if (VButton* button = next.Get()) button->onClick.AddListener(HANDLER(this, FinishUI::OnNextClicked));
    }
    if (VButton* button = _restartButton.Get()) button->onClick.AddListener(HANDLER(this, FinishUI::OnRestartClicked));
    if (VButton* button = _settingsButton.Get()) {
        button->onClick.AddListener(HANDLER(this, FinishUI::OnSettingsClicked));
    }
    if (VButton* button = _nextButtonMultiplier.Get()) {
        button->onClick.AddListener(HANDLER(this, FinishUI::OnNextMultiplierClicked));
    }
    if (VAdsButton* button = _saveStreakButton.Get()) {
        // This callback also comes when the ad gave no reward; the handler gets that as its
        // argument and checks it.
        button->OnAdsShowOrSkipItUsedCallback.AddListener(HANDLER(this, FinishUI::OnSaveStreakUsed));
    }
    if (VAdsButton* button = _bonusChestButton.Get()) {
        button->OnAdsShowOrSkipItUsedCallback.AddListener(HANDLER(this, FinishUI::OnBonusChestUsed));
    }
    if (VAdsButton* button = _multiplyButton.Get()) {
        // The multiply button reports twice: the request comes before the ad or token, the result
        // after it.
        button->OnAdsShowRequestOrSkipItAvailable.AddListener(HANDLER(this, FinishUI::RequestReward));
        button->OnAdsShowOrSkipItUsedCallback.AddListener(HANDLER(this, FinishUI::OnMultiplyUsed));
    }
}

// The delayed steps capture this part, so they are stopped before the base class unsubscribes and
// cannot start the loot or the bar afterwards.
void FinishUI::Unsubscribe() {
    for (const TweenPtr& tween : _pending) {
        if (tween) tween->Stop();
    }
    _pending.clear();
    ScreenPartUI::Unsubscribe();
}

// ---- showing --------------------------------------------------------------------

void FinishUI::OnShowed() {
    ScreenPartUI::OnShowed();
    // A showing may follow another without Unsubscribe in between. Delays left from the earlier
    // one would fill the loot too early and a second time.
    for (const TweenPtr& tween : _pending) {
        if (tween) tween->Stop();
    }
    _pending.clear();
    _rewardApplied = false;
    _multiplyApplied = false;
    _nextPressed = false;
    _multiplier = 1.0f;
    // Offers are above zero, so -1 matches none of them and the first valid value is written even
    // if it equals the last showing's.
    _shownMultiplier = -1.0f;

    const bool victory = IsVictory();
    ShowResult(victory);
    ShowChestsInfo(victory);

    IGameService* game = Services::Game();
    const MetaConfig* meta = Configs::Get<MetaConfig>();
    // Without the config the threshold is 0, so a victory on level 0 or above offers the
    // multiplier.
    const int availableFrom = meta != nullptr ? meta->MultiplyCoinsButtonAvailableFrom : 0;
    const bool multiplyAvailable = victory && game != nullptr && game->Level() >= availableFrom;
    RewardsContainer* container = _rewardsContainer.Get();
    const bool hasLoot = container != nullptr && container->TryShow();

    UpdateAdButtons(multiplyAvailable);
    ShowLoot(hasLoot, multiplyAvailable);
    ShowMultiplierOnButton();
    // Comes last because the steps above read the level's number and kind, and CloseBattle moves
    // on to the next level.
    CloseBattle();
}

void FinishUI::ShowResult(bool victory) {
    std::string text;
    if (ILocalisationService* localisation = Services::Localisation()) {
        localisation->TryGetLocalizedValue(victory ? DEFEATED_ENEMY_TEXT : WINNER_ENEMY_TEXT, text);
    }
    // A missing translation leaves the text empty, and the label then keeps what it had.
    if (::Text* label = _opponentResultText.Get(); label != nullptr && !text.empty()) label->SetText(text);
    SetObjectActive(_enemyLoseContainer, victory);
    SetObjectActive(_enemyWinContainer, !victory);

    if (AvatarDataUI* enemy = _enemyDataUI.Get()) {
        IGameService* game = Services::Game();
        enemy->SetAvatar(game != nullptr ? game->GetEnemyAvatar() : nullptr);
    }
    // Undoes the lock that OnNextClicked put on the buttons in an earlier showing.
    SetNextButtonsInteractable(true);
    if (VAdsButton* multiply = _multiplyButton.Get()) multiply->SetInteractable(true);
}

// The cups and the limit notice exclude each other: with chests on, free slots show the cups of
// the winning or losing side, and full slots show the notice instead. With chests off, or on a
// level of another kind, neither appears.
void FinishUI::ShowChestsInfo(bool victory) {
    using Managers::ChestsManager;
    const bool chests = ChestsManager::IsChestsEnabled() && IsChestsLevel();
    const bool slotsFull = ChestsManager::IsAllSlotsReserved();
    const bool cups = chests && !slotsFull;
    if (WinStreakCupsContainer* win = _winStreakContainerWin.Get()) win->gameObject()->SetActive(cups && victory);
    if (WinStreakCupsContainer* lose = _winStreakContainerLose.Get()) lose->gameObject()->SetActive(cups && !victory);
    SetObjectActive(_rewardsLimitInfo, chests && slotsFull);
    if (RvTimer* timer = rvTimer.Get()) timer->Init(ChestsManager::LoseBonusRvTimer());
}

// Exactly one of the three button rows ends up active. A victory with the multiplier gets the
// multiply row, a defeat on a chests level with chests enabled gets the ad offers, and the rest,
// such as a victory below the multiplier's level, gets next alone.
void FinishUI::UpdateAdButtons(bool multiplyAvailable) {
    const bool adOffers = !multiplyAvailable && Managers::ChestsManager::IsChestsEnabled() && !IsVictory() &&
                          IsChestsLevel();
    SetObjectActive(_nextAndMultButtonsContainer, multiplyAvailable);
    SetObjectActive(_nextAndAdButtonsContainer, adOffers);
    SetObjectActive(_onlyNextButtonContainer, !multiplyAvailable && !adOffers);
}

void FinishUI::ShowLoot(bool hasLoot, bool multiplyAvailable) {
    // Both animators go back to hidden first, so that setting the parameter to true later starts
    // their show transition again.
    SetShowParameter(_rewardContainerAnimator.Get(), false);
    SetShowParameter(_multiplierBarAnimator.Get(), false);
    if (RewardsContainer* container = _rewardsContainer.Get()) container->gameObject()->SetActive(hasLoot);
    // Needs loot to multiply and an attempt left. The multiply row itself does not depend on
    // either, so it can be active while the bar is not.
    const bool bar = hasLoot && multiplyAvailable && MultiplyAttemptsLeft() > 0;
    if (MultiplierBarUI* multiplierBar = _multiplierBar.Get()) multiplierBar->gameObject()->SetActive(bar);
    // Without loot the bar is off as well, so there is nothing to delay.
    if (!hasLoot) return;
    // The loot appears at 1.0 second and the bar starts at 1.4, so the player sees the amounts
    // before the multiplier moves.
    _pending.push_back(TweenExtensions::TweenDelay(this, LOOT_DELAY)->OnComplete([this] { FillLoot(); }));
    _pending.push_back(TweenExtensions::TweenDelay(this, BAR_DELAY)->OnComplete([this] { StartBar(); }));
}

// The lines are filled before the animator shows the container, so it does not appear with old or
// empty lines.
void FinishUI::FillLoot() {
    if (RewardsContainer* container = _rewardsContainer.Get()) container->InitItems();
    SetShowParameter(_rewardContainerAnimator.Get(), true);
}

void FinishUI::StartBar() {
    MultiplierBarUI* bar = _multiplierBar.Get();
    // ShowLoot schedules this whenever there is loot, even if it left the bar inactive; such a bar
    // must not be played.
    if (bar == nullptr || !bar->gameObject()->activeSelf()) return;
    bar->Play(SlowDownMultiplyArrow() ? MultiplierBarUI::ArrowPlayMode::SlowDownAndShowTip
                                      : MultiplierBarUI::ArrowPlayMode::Default);
    SetShowParameter(_multiplierBarAnimator.Get(), true);
}

void FinishUI::Update() {
    ScreenPartUI::Update();
    ShowMultiplierOnButton();
}

void FinishUI::ShowMultiplierOnButton() {
    // The button offers what the needle points at, following it as it swings;
    // on a limit between ranges it keeps the last offer. A hidden bar's needle
    // rests where it is, so its label never shows the bare format.
    MultiplierBarUI* bar = _multiplierBar.Get();
    ::Text* label = _multiplyText.Get();
    if (bar == nullptr || label == nullptr || _multiplyTextFormat.empty()) return;
    // Starts at 0 so that a needle between ranges, where GetValue gives no value, is caught by the
    // check below.
    float value = 0.0f;
    Color color;
    bar->GetValue(value, color);
    // Called every frame, so the text is set only when the offer changes: while the needle stays
    // in a range worth 3, the label is written once.
    if (value <= 0.0f || value == _shownMultiplier) return;
    _shownMultiplier = value;
    label->SetText(Format(_multiplyTextFormat, value));
}

// Each service is optional and skipped when absent, but the level is increased in any case. It
// runs once per showing, from OnShowed.
void FinishUI::CloseBattle() {
    if (IFrontLine* frontLine = FrontLine::Instance()) frontLine->DeInit();
    if (IPoolService* pools = Services::Pools()) pools->ClearPools();
    if (IGameService* game = Services::Game()) game->DisableObjectsInLevel();
    Managers::LevelsManager::IncreaseLevel();
}

// With 6 levels passed without the multiplier, a victory and an attempt left, the arrow slows down
// and shows its tip; with 5 it plays as usual.
bool FinishUI::SlowDownMultiplyArrow() const {
    const int passed = Managers::StatisticManager::GetPassedLevelsWithoutMultiplier();
    return passed >= SLOW_ARROW_AFTER_LEVELS && IsVictory() && MultiplyAttemptsLeft() > 0;
}

void FinishUI::SetShowParameter(::Animator* animator, bool show) {
    if (animator != nullptr) animator->SetBool(SHOW_PARAMETER, show);
}

void FinishUI::SetNextButtonsInteractable(bool interactable) {
    for (const Ref<VButton>& next : _nextButtons) {
        if (VButton* button = next.Get()) button->SetInteractable(interactable);
    }
}

// ---- look-ups for tutorials -------------------------------------------------------

WinStreakCupsContainer* FinishUI::GetWinStreakCupsContainer() const {
    WinStreakCupsContainer* win = _winStreakContainerWin.Get();
    if (win != nullptr && win->isActiveAndEnabled()) return win;
    // This fallback is not checked for being active, so the caller may get hidden cups, or null
    // when none are assigned.
    return _winStreakContainerLose.Get();
}

// Each button row can have its own next button, so the one to use depends on the row
// UpdateAdButtons activated.
VButton* FinishUI::GetActiveNextButton() const {
    for (const Ref<VButton>& next : _nextButtons) {
        VButton* button = next.Get();
        if (button != nullptr && button->isActiveAndEnabled()) return button;
    }
    return nullptr;
}

// ---- buttons ----------------------------------------------------------------------

void FinishUI::OnRestartClicked() {
    if (IGameService* game = Services::Game()) game->Restart();
}

void FinishUI::OnSettingsClicked() {
    if (IUIController* ui = Services::UI()) ui->ShowPopup<SettingsUI>();
}

void FinishUI::OnNextMultiplierClicked() {
    // Next without the ad still stops the needle where it is; the value is not used.
    float dropped = 0.0f;
    if (MultiplierBarUI* bar = _multiplierBar.Get()) bar->Claim(dropped);
}

void FinishUI::OnNextClicked() {
    // Two next buttons pressed in one frame, or one pressed twice before it locks.
    if (_nextPressed) return;
    _nextPressed = true;
    SetNextButtonsInteractable(false);
    // Locked together with next, so no new multiply ad can be started while the rewards are being
    // handed over.
    if (VAdsButton* multiply = _multiplyButton.Get()) multiply->SetInteractable(false);
    SetObjectActive(_onlyNextButtonContainer, false);
    SetObjectActive(_nextAndMultButtonsContainer, false);
    if (IUIController* ui = Services::UI()) {
        if (auto* catcher = ui->ShowPopup<ClickHandleUI>()) {
            // Held as a Ref because the popup may be destroyed before the tap; the action then
            // skips hiding it and still goes on.
            const Ref<ClickHandleUI> popup(catcher);
            catcher->SetOnClicked([this, popup] {
                if (ClickHandleUI* live = popup.Get()) live->Hide(false);
                ApplyRewardFinished();
            });
        }
    }
    // Does not wait for the tap, so it also runs when there is no UI controller or the popup could
    // not be shown. A tap on the popup calls it once more.
    ApplyRewardFinished();
}

void FinishUI::OnSaveStreakUsed(bool rewarded) {
    // An ad closed without a reward changes nothing, and the offer stays available.
    if (!rewarded) return;
    Managers::ChestsManager::SaveStreak();
    // Both cup containers are told, since either may be the one on display.
    if (WinStreakCupsContainer* win = _winStreakContainerWin.Get()) win->StreakSaved();
    if (WinStreakCupsContainer* lose = _winStreakContainerLose.Get()) lose->StreakSaved();
    SetObjectActive(_nextAndAdButtonsContainer, false);
    SetObjectActive(_onlyNextButtonContainer, true);
}

// The defeat screen is switched off while the bonus chest is given, and the callback passed to
// AddLoseBonusChest switches it on again. Without a UI controller or that screen the chest is
// still added.
void FinishUI::OnBonusChestUsed(bool rewarded) {
    if (!rewarded) return;
    IUIController* ui = Services::UI();
    DefeatUI* defeat = ui != nullptr ? ui->GetScreen<DefeatUI>() : nullptr;
    // The callback may run after the screen is gone; the Ref then yields null instead of a
    // dangling pointer.
    const Ref<DefeatUI> screen(defeat);
    if (defeat != nullptr) defeat->gameObject()->SetActive(false);
    Managers::ChestsManager::AddLoseBonusChest([screen] {
        if (DefeatUI* live = screen.Get()) live->gameObject()->SetActive(true);
    });
    if (RvTimer* timer = rvTimer.Get()) timer->UpdateTimer();
    // One reward ends the offers: the ad row gives way to the plain next row, as after a saved
    // streak.
    SetObjectActive(_nextAndAdButtonsContainer, false);
    SetObjectActive(_onlyNextButtonContainer, true);
}

}  // namespace Vantu::UI
