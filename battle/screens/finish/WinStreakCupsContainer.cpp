/*
 * Draws the win-streak row and plays the result of the last battle on it. OnEnable first draws a
 * row at once; on a victory or defeat screen of the game scene it then schedules one delayed step,
 * held in _pending. After a win that step fills the new cup and may grant the chest; after a loss
 * it crosses the cups of the lost streak. Disabling the row stops the step. UpdateState is the
 * shared full redraw, and SetProgress updates just the bar, text and borders.
 */
#include "battle/screens/finish/WinStreakCupsContainer.h"

#include "battle/screens/DefeatUI.h"
#include "battle/screens/VictoryUI.h"
#include "battle/screens/finish/WinStreakCup.h"
#include "core/app/IGameService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/managers/ChestsManager.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/ui/IUIController.h"
#include "meta/config/ChestsConfig.h"
#include "meta/config/MetaConfig.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/core/GameObject.h>
#include <engine/resources/Resources.h>
#include <engine/text/Format.h>
#include <engine/ui/Image.h>
#include <engine/ui/Text.h>

#include <string>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(WinStreakCupsContainer, UIElement, _cups, _progressFill, _progressText, _border3, _border2, _newChestImage)


namespace {

using Managers::ChestsManager;

void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

int PlayerLevel() {
    IGameService* game = Services::Game();
    // Level 0, for a missing game service, makes GetCupsCount answer two.
    return game != nullptr ? game->Level() : 0;
}

/// The big picture of the card pack of a chest of that settings index, or "".
std::string ChestBigImage(int settingsIndex) {
    const ChestsConfig* chests = Configs::Get<ChestsConfig>();
    if (chests == nullptr || settingsIndex < 0 || settingsIndex >= static_cast<int>(chests->ChestsSettings.size())) {
        return {};
    }
    const int packCode = chests->ChestsSettings[static_cast<std::size_t>(settingsIndex)].PackCode;
    const MetaConfig::CardsPackData* pack = MetaConfig::FindCardsPack(packCode);
    // An unknown pack gives "", and GrantStreakChest then leaves the chest image's sprite alone.
    return pack != nullptr ? pack->BigImage : std::string();
}

}  // namespace

WinStreakCup* WinStreakCupsContainer::GetCup(int index) const {
    // An index outside the row gives null just as an empty slot does, so callers need one check,
    // and a streak longer than the row does no harm.
    if (index < 0 || index >= static_cast<int>(_cups.size())) return nullptr;
    return _cups[static_cast<std::size_t>(index)].Get();
}

void WinStreakCupsContainer::OnEnable() {
    UIElement::OnEnable();
    // A step left from an earlier showing would otherwise change the row drawn below.
    StopPending();
    if (::Image* chest = _newChestImage.Get()) chest->gameObject()->SetActive(false);

    ISceneService* scene = Services::Scene();
    const bool gameScene = scene != nullptr && scene->IsGameScene();
    const int last = ChestsManager::GetLastCupsWinStreak();
    // The first win has last = 0 and a current streak of 1, so it passes this test and is
    // animated. With both at 0, or outside the game scene, the current streak is drawn as it is.
    if (!gameScene || (last <= 0 && ChestsManager::GetCupsWinStreak() <= 0)) {
        UpdateState(ChestsManager::GetCupsWinStreak());
        return;
    }
    // The row as it stood before the battle; the new cup fills a second later.
    UpdateState(last);
    IUIController* ui = Services::UI();
    // In these cases the row stays at the streak from before the battle and no step is scheduled.
    if (ui == nullptr || ChestsManager::IsAllSlotsReserved()) return;
    if (ui->IsScreen<VictoryUI>()) {
        AnimateVictory();
    } else if (ui->IsScreen<DefeatUI>() && ChestsManager::ResetStreakOnLose()) {
        AnimateDefeat();
    }
}

void WinStreakCupsContainer::OnDisable() {
    // The delayed step does not run on a disabled row, so hiding the row within the delay also
    // skips the cup and the chest check.
    StopPending();
    UIElement::OnDisable();
}

void WinStreakCupsContainer::StopPending() {
    if (_pending) _pending->Stop();
    _pending.reset();
}

void WinStreakCupsContainer::AnimateVictory() {
    const int cups = ChestsManager::GetCupsWinStreak();
    // A row shown again after its chest was paid has no new cup to fill.
    if (cups <= 0) return;
    // Cups are counted from 1 but indexed from 0: the third win empties index 2, so that it can be
    // seen to fill later.
    if (WinStreakCup* cup = GetCup(cups - 1)) cup->Init(false);
    // The finish screen raises the level while the cup waits: the chest
    // belongs to the level that was just won.
    const int battleLevel = PlayerLevel();
    _pending = TweenExtensions::TweenDelay(this, CUP_FILL_DELAY)->OnComplete([this, cups, battleLevel] {
        _pending.reset();
        FillWonCup(cups, battleLevel);
    });
}

void WinStreakCupsContainer::FillWonCup(int cups, int battleLevel) {
    SetProgress(cups);
    if (WinStreakCup* cup = GetCup(cups - 1)) {
        cup->Init(true);
        cup->PlayAnimation();
    }
    const bool secondLevel = battleLevel == TUTORIAL_LEVELS_COUNT;
    // The level of the battle decides, not the current one. On level 2 two cups are enough; on
    // other levels, with three wins needed, two cups grant nothing and the third grants the chest.
    if ((secondLevel && cups >= 2) || (!secondLevel && cups >= ChestsManager::GetWinStreakToChest())) {
        GrantStreakChest(battleLevel);
    }
}

void WinStreakCupsContainer::GrantStreakChest(int battleLevel) {
    // The second level's chest is the first settings entry, the same for
    // every player; later ones come from the league's chest queue.
    Managers::ChestData* chest = ChestsManager::AddNewChest(battleLevel == TUTORIAL_LEVELS_COUNT ? 0 : -1);
    // A null chest just means no picture name: the streak is still reset and the event still
    // raised.
    const std::string image = chest != nullptr ? ChestBigImage(chest->SettingsIndex) : std::string();
    // The cups on screen are not redrawn here, so the completed row stays visible beside the
    // chest.
    ChestsManager::ResetWinStreak();
    if (::Image* chestImage = _newChestImage.Get()) {
        chestImage->gameObject()->SetActive(true);
        if (!image.empty() && Resources::Exists(image)) chestImage->SetSprite(Resources::Load<Sprite>(image));
    }
    // Raised last, so handlers find the streak already reset and the chest image switched on.
    Raise(GameEvents::OnStreakChestReceived);
}

void WinStreakCupsContainer::AnimateDefeat() {
    // Read now and captured by value, so a later change of the streak does not alter which cups
    // are crossed. A value of 2 crosses indexes 0 and 1.
    const int last = ChestsManager::GetLastCupsWinStreak();
    _pending = TweenExtensions::TweenDelay(this, CUP_FILL_DELAY)->OnComplete([this, last] {
        _pending.reset();
        for (int index = 0; index < last; ++index) {
            if (WinStreakCup* cup = GetCup(index)) cup->ActivateCross();
        }
    });
}

void WinStreakCupsContainer::SetProgress(int cups) {
    const int count = GetCupsCount();
    if (::Image* fill = _progressFill.Get()) {
        // Two cups of three fill about 0.67 of the bar; a count of 0 would otherwise divide by
        // zero.
        fill->SetFillAmount(count > 0 ? static_cast<float>(cups) / static_cast<float>(count) : 0.0f);
    }
    if (::Text* text = _progressText.Get()) text->SetText(Format("{0}/{1}", cups, count));
    // Borders exist for rows of three and two; with another count both are hidden.
    SetObjectActive(_border3, count == 3);
    SetObjectActive(_border2, count == 2);
}

int WinStreakCupsContainer::GetCupsCount() {
    return PlayerLevel() < 3 ? 2 : ChestsManager::GetWinStreakToChest();
}

void WinStreakCupsContainer::UpdateState(int cups) {
    const int count = GetCupsCount();
    // The third cup is the one that comes and goes with the row's length; the loop below still
    // sets its look while it is hidden.
    if (WinStreakCup* third = GetCup(2)) third->gameObject()->SetActive(count == 3);
    for (int index = 0; index < static_cast<int>(_cups.size()); ++index) {
        // With cups = 2, indexes 0 and 1 are filled and the others emptied.
        if (WinStreakCup* cup = GetCup(index)) cup->Init(index < cups);
    }
    SetProgress(cups);
}

void WinStreakCupsContainer::StreakSaved() { UpdateState(ChestsManager::GetCupsWinStreak()); }

}  // namespace Vantu::UI
