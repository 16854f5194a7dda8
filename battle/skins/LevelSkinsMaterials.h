#pragma once
#include "battle/skins/LevelSkinsBase.h"

namespace Vantu {

/// The battle ground: every active mesh renderer on its object and below
/// takes the location's ground material when the scene starts.
class LevelSkinsGround : public LevelSkinsBase {
public:
    void ApplySkin(const LocationSettings& locationSettings) override;
    const char* TypeName() const override { return "LevelSkinsGround"; }

protected:
    void Start() override;
};

/// A mesh of the player's side: its own renderer takes the location's
/// player front material when the scene starts.
class LevelSkinsUserFront : public LevelSkinsBase {
public:
    void ApplySkin(const LocationSettings& locationSettings) override;
    const char* TypeName() const override { return "LevelSkinsUserFront"; }

protected:
    void Start() override;
};

/// A mesh of the opponent's side: its own renderer takes the location's
/// enemy front material when the scene starts.
class LevelSkinsEnemyFront : public LevelSkinsBase {
public:
    void ApplySkin(const LocationSettings& locationSettings) override;
    const char* TypeName() const override { return "LevelSkinsEnemyFront"; }

protected:
    void Start() override;
};

}  // namespace Vantu
