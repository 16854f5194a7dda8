#pragma once
// The missions passed once a counter of the player's progress reaches their goal.

#include "core/types/EntityTypes.h"
#include "meta/progress/Mission.h"

namespace Vantu::PreludeSeason {

/// Battles fought since the chapter began.
class FightPlayers : public MissionWithCounter {
public:
    const char* GetMissionType() const override { return "FightPlayers"; }
    std::string GetMissionTitle() const override;
    int GetCurrentProgress() const override;
};

/// Enemy units killed since the chapter began.
class KillEnemies : public MissionWithCounter {
public:
    const char* GetMissionType() const override { return "KillEnemies"; }
    std::string GetMissionTitle() const override;
    int GetCurrentProgress() const override;
};

/// Card packs opened since the chapter began.
class OpenCardPacks : public MissionWithCounter {
public:
    const char* GetMissionType() const override { return "OpenCardPacks"; }
    std::string GetMissionTitle() const override;
    int GetCurrentProgress() const override;

protected:
    void Subscribe() override;
    void UnSubscribe() override;
};

/// The current castle's index: castles completed.
class ReachCastle : public MissionWithCounter {
public:
    const char* GetMissionType() const override { return "ReachCastle"; }
    std::string GetMissionTitle() const override;
    int GetCurrentProgress() const override;

protected:
    void Subscribe() override;
    void UnSubscribe() override;
};

/// Coins spent on card upgrades over the whole game.
class SpendCoinsForUpgrade : public MissionWithCounter {
public:
    const char* GetMissionType() const override { return "SpendCoinsForUpgrade"; }
    std::string GetMissionTitle() const override;
    int GetCurrentProgress() const override;

protected:
    void Subscribe() override;
    void UnSubscribe() override;
};

/// Bricks taken on default levels since the chapter began.
class StealBricks : public MissionWithCounter {
public:
    const char* GetMissionType() const override { return "StealBricks"; }
    std::string GetMissionTitle() const override;
    int GetCurrentProgress() const override;
};

/// Coins taken on default levels since the chapter began.
class StealCoins : public MissionWithCounter {
public:
    const char* GetMissionType() const override { return "StealCoins"; }
    std::string GetMissionTitle() const override;
    int GetCurrentProgress() const override;
};

/// One unit's upgrade level.
class UpgradeCard : public MissionWithCounter {
public:
    MortalEntityType CardType = MortalEntityType::None;

    const char* GetMissionType() const override { return "UpgradeCard"; }
    std::string GetMissionTitle() const override;
    int GetCurrentProgress() const override;

    VANTU_FIELDS(MissionWithCounter, CardType)

protected:
    void Subscribe() override;
    void UnSubscribe() override;
};

}  // namespace Vantu::PreludeSeason
