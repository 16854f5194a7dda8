#pragma once
#include "core/types/ArmyDrawSettings.h"
#include "core/types/EntityTypes.h"
#include "entities/framework/army/ArmyInfo.h"

#include <engine/core/Ref.h>

#include <vector>

namespace Vantu {
class UnitsRatioSettings;
struct BotUnitsSettings;
}  // namespace Vantu

namespace Vantu::Entities {

class MortalEntity;
class Character;
class ArmySettings;

/// The registry of one side: every living battle entity of the side in
/// registration order, its characters on a list of their own, the side's
/// look, its current drawing-trail colour and the bot's per-frame summary.
/// Entities join when created (or when a tower is re-registered) and leave
/// when they die; the controllers live for the whole run.
class ArmyController {
public:
    using ArmyInfo = Entities::ArmyInfo;

    /// Empty lists; the draw colour starts as the settings' one; subscribes.
    explicit ArmyController(ArmySettings* armySettings);
    virtual ~ArmyController() = default;
    ArmyController(const ArmyController&) = delete;
    ArmyController& operator=(const ArmyController&) = delete;

    /// Unsubscribes.
    virtual void Dispose() { Unsubscribe(); }
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    /// Called by every removal that leaves the side without entities.
    virtual void OnArmyDied() {}
    /// Appends the entity (twice if registered twice), and to the characters if it is one.
    virtual void AddEntity(MortalEntity* entity);
    /// Removes the entity's first entry (and its character entry); then, if
    /// no entity is left, OnArmyDied.
    virtual void RemoveEntity(MortalEntity* entity);
    virtual int GetCount() const { return static_cast<int>(_allEntities.size()); }

    /// The settings' side; Neutral, with an error, when the settings are missing.
    Vantu::ArmyType ArmyType() const;
    const std::vector<Ref<MortalEntity>>& AllEntities() const { return _allEntities; }
    const std::vector<Ref<Character>>& AllCharacters() const { return _allCharacters; }

    /// Empties both lists without touching the entities.
    void RemoveAllEntities();
    /// Kills every entity listed now, in order; each death takes the entity
    /// off the live list, so the walk is over a copy.
    void KillAllEntities();
    /// The summed current energy cost of the living characters.
    float GetAliveArmyEnergyCost() const;

    ArmySettings* GetArmySettings() const { return _armySettings; }
    const ArmyDrawSettings& GetArmyDrawSettings() const { return _armyDrawSettings; }
    void ApplyDrawSettings(const ArmyDrawSettings& drawSettings) { _armyDrawSettings = drawSettings; }
    /// The settings' trail colour again.
    void RestoreDefaultDrawSettings();

    /// The summary, recounted unless it was already recounted this frame.
    const ArmyInfo& GetArmyInfo(UnitsRatioSettings* unitsRatioSettings, const BotUnitsSettings* botUnitsSettings);

private:
    std::vector<Ref<MortalEntity>> _allEntities;
    std::vector<Ref<Character>> _allCharacters;
    ArmySettings* _armySettings = nullptr;
    ArmyInfo _armyInfo;
    ArmyDrawSettings _armyDrawSettings;
};

}  // namespace Vantu::Entities
