#pragma once
// The missions passed once a state of the player's collection or profile holds.

#include "core/types/EntityTypes.h"
#include "meta/progress/Mission.h"

namespace Vantu::PreludeSeason {

/// The unit is in the deck.
class EquipCard : public Mission {
public:
    MortalEntityType CardType = MortalEntityType::None;

    const char* GetMissionType() const override { return "EquipCard"; }
    std::string GetMissionTitle() const override;
    std::string GetUserDescription() const override;
    void UpdateStatus() override;

    VANTU_FIELDS(Mission, CardType)

protected:
    void Subscribe() override;
    void UnSubscribe() override;
};

/// The unit is among the available ones.
class ReachUnit : public Mission {
public:
    MortalEntityType CardType = MortalEntityType::None;

    const char* GetMissionType() const override { return "ReachUnit"; }
    std::string GetMissionTitle() const override;
    std::string GetUserDescription() const override;
    void UpdateStatus() override;

    VANTU_FIELDS(Mission, CardType)

protected:
    void Subscribe() override;
    void UnSubscribe() override;
};

/// The player's name or avatar differs from the defaults.
class SetupUserProfile : public Mission {
public:
    const char* GetMissionType() const override { return "SetupUserProfile"; }
    std::string GetMissionTitle() const override;
    std::string GetUserDescription() const override;
    void UpdateStatus() override;

protected:
    void Subscribe() override;
    void UnSubscribe() override;
};

}  // namespace Vantu::PreludeSeason
