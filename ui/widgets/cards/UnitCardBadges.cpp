// The card's badges: energy, level, name, locked, power, deck and the
// quality and refresh markers.
#include "ui/widgets/cards/UnitCard.h"

#include "core/managers/DifficultyManager.h"
#include "core/app/Services.h"
#include "core/services/localisation/ILocalisationService.h"
#include "entities/units/StatsExtensions.h"
#include "entities/units/StatsManager.h"
#include "core/managers/InventoryManager.h"

#include <engine/text/Format.h>

#include <string>

namespace Vantu::UI {

const Color UnitCard::POWER_GREEN{155.0f / 255.0f, 1.0f, 0.0f, 1.0f};
const Color UnitCard::POWER_RED{1.0f, 105.0f / 255.0f, 110.0f / 255.0f, 1.0f};

namespace {

// The band around the reference inside which a power reads as even.
constexpr float STRONGER_FACTOR = 1.06f;
constexpr float WEAKER_FACTOR = 0.94f;

// An empty reference is skipped, so a card template may leave out a badge's label.
void SetText(const Ref<Text>& text, std::string value) {
    if (Text* live = text.Get()) live->SetText(std::move(value));
}

}  // namespace

// Grades a shown power against a reference power; a reference of 0 means there is nothing to
// compare with and gives white. With a reference of 100 the limits are just under 106 and 94: 106
// is green, 105 and 94 are white, 93 is red.
Color UnitCard::PowerColor(int shownPower, int referencePower) {
    if (referencePower == 0) return WHITE;
    // Against the card it would replace (a negative reference) the smaller
    // the power the better, so both sides are compared negated.
    const float power = static_cast<float>(referencePower < 0 ? -shownPower : shownPower);
    const float reference = static_cast<float>(referencePower);
    // Kept in single precision: 100 × 1.06 lands just below 106, 500 × 1.06 on 530.
    const float stronger = reference * STRONGER_FACTOR;
    const float weaker = reference * WEAKER_FACTOR;
    if (power > stronger) return POWER_GREEN;
    if (power < weaker) return POWER_RED;
    return WHITE;
}

// The cost comes from StatsManager for the card's type and side, not from _entityStats, which
// ApplyEnergyShading compares with the player's energy.
void UnitCard::EnableEnergyInfo() {
    const ArmyType side = _isEnemy ? ArmyType::Enemy : ArmyType::Player;
    SetText(_energyText, FloatToString(Managers::StatsManager::GetStats(_entityType, side).EnergyCost));
    SetActive(_energyContainer, true);
}

void UnitCard::DisableEnergyInfo() { SetActive(_energyContainer, false); }

// Picks the level by owner: an enemy card takes the bot's level from DifficultyManager, a player's
// unlocked card its current level, and a locked one its start level.
void UnitCard::EnableLevelInfo(bool applyLevel) {
    using Managers::InventoryManager;
    int level = 0;
    if (_isEnemy) {
        level = Managers::DifficultyManager::GetBotUnitCurrentUpgradeLevel(_entityType);
    } else {
        level = InventoryManager::IsUnitUnlocked(_entityType) ? InventoryManager::GetUnitCurrentUpgradeLevel(_entityType)
                                                              : InventoryManager::GetUnitStartLevel(_entityType);
    }
    // Written before RecomputeStats, which would otherwise run with the previous level.
    _entityBaseStats.SetCurrentUpgradeLevel(level);
    if (applyLevel) RecomputeStats();
    // Without applying, the badge keeps the level the stats were last computed with.
    SetText(_levelText, std::to_string(_entityStats.GetUpgradeLevel()));
    SetActive(_levelContainer, true);
}

void UnitCard::DisableLevelInfo() { SetActive(_levelContainer, false); }

void UnitCard::EnableNameInfo() {
    ILocalisationService* localisation = Services::Localisation();
    // The callback hands back the id itself when there is no localisation service or no value for
    // it, so an untranslated name still shows something.
    SetText(_unitNameText, _myImages.GetLocalisedName([localisation](const std::string& id) {
        std::string value;
        if (localisation == nullptr || !localisation->TryGetLocalizedValue(id, value)) return id;
        return value;
    }));
    SetActive(_nameContainer, true);
}

void UnitCard::DisableNameInfo() { SetActive(_nameContainer, false); }

void UnitCard::EnableLockedInfo() { SetActive(_lockedContainer, true); }

void UnitCard::DisableLockInfo() { SetActive(_lockedContainer, false); }

// The colour is graded on the number the player reads, the ShownPower result, not on the raw
// PowerRating.
void UnitCard::EnablePowerInfo(int referencePower) {
    const int power = ShownPower(_entityStats.PowerRating);
    SetText(_powerText, std::to_string(power));
    if (Text* text = _powerText.Get()) text->SetColor(PowerColor(power, referencePower));
    SetActive(_powerContainer, true);
}

void UnitCard::DisablePowerInfo() { SetActive(_powerContainer, false); }

void UnitCard::SetActiveDeckInfo(bool value) { SetActive(_deckSelected, value); }

// Clears the card for a new set of badges. The deck marker and _badRefreshObject are not touched,
// so they keep their state until SetActiveDeckInfo or ShowRefreshContainer sets them.
void UnitCard::DisableContainers() {
    SetActive(_energyContainer, false);
    SetActive(_levelContainer, false);
    SetActive(_nameContainer, false);
    SetActive(_lockedContainer, false);
    SetActive(_powerContainer, false);
    SetActive(_refreshObjectsContainer, false);
    SetActive(_goodQualityContainer, false);
    SetActive(_badQualityContainer, false);
}

// One of the two markers is on afterwards, never both; DisableContainers turns both off.
void UnitCard::ShowQualityContainer(bool isGood) {
    SetActive(_goodQualityContainer, isGood);
    SetActive(_badQualityContainer, !isGood);
}

// The argument switches only the bad marker; a good refresh shows the container without it.
void UnitCard::ShowRefreshContainer(bool isGood) {
    SetActive(_refreshObjectsContainer, true);
    SetActive(_badRefreshObject, !isGood);
}

}  // namespace Vantu::UI
