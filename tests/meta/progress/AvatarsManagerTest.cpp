/*
 * Checks when an avatar counts as unlocked, by castle progress or by player level, and when the
 * game reports it as new. Tests build avatars with Avatar(), pass them to AvatarsManager or put
 * them in the config, then move the location, the built parts or the stored level between calls.
 * The manager makes its saves on the first look at the config, so the level set before that call
 * decides which avatars start as already seen.
 */
#include "meta/progress/AvatarsManager.h"

#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "meta/config/AvatarsConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/storage/AvatarsStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"

#include "tests/meta/castle/CastlePartsBuilt.h"
#include "tests/support/ScenarioTest.h"

#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vantu;
using Vantu::Managers::AvatarsManager;
using Progression = MetaConfig::UnlockVariant::ProgressionType;

namespace {

// Registered by address, so a test that changes index moves the player to another castle without
// providing the service again.
class FixedLocation : public ILocationsService {
public:
    std::string GetCurrentLocationSceneName() override { return "Location"; }
    int GetCurrentLocationIndex() override { return index; }
    int index = 0;
};

// The id is kept as the last part of the sprite path, and GetAvatarID gives it back:
// "Avatars/Big/Late" is the avatar "Late".
PlayerAvatarInfo Avatar(const std::string& id, Progression progression, int unlockBase, int unlockIndex) {
    PlayerAvatarInfo avatar;
    avatar.BigAvatarSprite = "Avatars/Big/" + id;
    avatar.UnlockVariant.ProgressionVariant = progression;
    avatar.UnlockVariant.UnlockBase = unlockBase;
    avatar.UnlockVariant.UnlockIndex = unlockIndex;
    return avatar;
}

class AvatarsManagerTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterStorageTypes();
        // The configs are registered as raw pointers; the unique_ptr members below go on owning
        // them for the length of the test.
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        Configs::Set<AvatarsConfig>(_config.get());
        Services::Provide<ILocationsService>(&location);
        parts.Install();
    }

    // Returns the live save, so a test can set its flags through the pointer. Null until the
    // manager has made a save for that id.
    static AvatarsStorage::AvatarSave* SaveOf(const std::string& id) {
        for (AvatarsStorage::AvatarSave& save : AvatarsStorage::Data().AvatarSaves) {
            if (save.AvatarName == id) return &save;
        }
        return nullptr;
    }

    FixedLocation location;
    Testing::CastlePartsBuilt parts;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<AvatarsConfig> _config = ScriptableObject::CreateInstance<AvatarsConfig>();
};

TEST_F(AvatarsManagerTest, ByCastlesAnAvatarUnlocksInLaterCastlesAndInItsOwnOnceEnoughPartsAreBuilt) {
    const PlayerAvatarInfo avatar = Avatar("Knight", Progression::ByCastlesProgression, 1, 3);
    // Castle 1 needs 3 parts: castle 0 stays locked even with 5, castle 1 opens at exactly 3,
    // castle 2 opens with none. The level is 1 in every row, so it can't cause the change.
    const struct {
        int location;
        int partsBuilt;
        bool unlocked;
    } cases[] = {{0, 5, false}, {1, 2, false}, {1, 3, true}, {2, 0, true}};
    for (const auto& c : cases) {
        location.index = c.location;
        parts.Set(c.partsBuilt);
        EXPECT_EQ(AvatarsManager::IsAvatarAvailableAtLevel(avatar, 1), c.unlocked)
            << "location " << c.location << ", " << c.partsBuilt << " parts";
    }
}

TEST_F(AvatarsManagerTest, ByLevelsAnAvatarUnlocksAtItsIndex) {
    // Base 9 lies above both levels tried, yet the avatar opens at 4: the base plays no part here.
    const PlayerAvatarInfo avatar = Avatar("Archer", Progression::ByLevelsProgression, 9, 4);
    EXPECT_FALSE(AvatarsManager::IsAvatarAvailableAtLevel(avatar, 3));
    EXPECT_TRUE(AvatarsManager::IsAvatarAvailableAtLevel(avatar, 4));
}

TEST_F(AvatarsManagerTest, AnAvatarIsNewOnceUnlockedAndPreviewedUntilSeenButNeverWhenItWasUnlockedBeforeItsSave) {
    _config->UserAvatars = {Avatar("Early", Progression::ByLevelsProgression, 0, 1),
                            Avatar("Late", Progression::ByLevelsProgression, 0, 10)};
    // Level 5 lies between the two indexes, so at the first look Early (1) is unlocked and Late
    // (10) is not.
    GameStorage::Data().Level = 5;

    // The first look makes both saves: the unlocked one as already seen.
    EXPECT_FALSE(AvatarsManager::HasNewAvatar());
    ASSERT_NE(SaveOf("Early"), nullptr);
    ASSERT_NE(SaveOf("Late"), nullptr);
    EXPECT_TRUE(SaveOf("Early")->Showed && SaveOf("Early")->PreviewShowed);
    EXPECT_FALSE(SaveOf("Late")->Showed || SaveOf("Late")->PreviewShowed);
    EXPECT_TRUE(Storages::IsQueued<AvatarsStorage>());

    GameStorage::Data().Level = 10;
    EXPECT_FALSE(AvatarsManager::HasNewAvatar()) << "unlocked, but its preview has not shown yet";
    SaveOf("Late")->PreviewShowed = true;
    EXPECT_TRUE(AvatarsManager::HasNewAvatar());
    SaveOf("Late")->Showed = true;
    EXPECT_FALSE(AvatarsManager::HasNewAvatar());
    EXPECT_EQ(AvatarsStorage::Data().AvatarSaves.size(), 2u) << "one save per avatar";
}

TEST_F(AvatarsManagerTest, TheNewAvatarIsTheFirstUnlockedOneWhosePreviewHasNotShownUntilAllPreviewsAreMarked) {
    _config->UserAvatars = {Avatar("Early", Progression::ByLevelsProgression, 0, 1),
                            Avatar("Late", Progression::ByLevelsProgression, 0, 10),
                            Avatar("Later", Progression::ByLevelsProgression, 0, 20),
                            Avatar("Latest", Progression::ByLevelsProgression, 0, 30)};
    GameStorage::Data().Level = 5;
    // This call has to come while the level is 5. It makes the saves, and at 25 Late and Later
    // would have been saved as already seen.
    EXPECT_EQ(AvatarsManager::GetNewAvatar(), nullptr) << "the one unlocked before its save is not new";

    GameStorage::Data().Level = 25;
    ASSERT_NE(AvatarsManager::GetNewAvatar(), nullptr);
    EXPECT_EQ(AvatarsManager::GetNewAvatar()->GetAvatarID(), "Late");
    // The two queries want opposite things: GetNewAvatar an unlocked avatar whose preview is still
    // to come, HasNewAvatar one whose preview is done.
    EXPECT_FALSE(AvatarsManager::HasNewAvatar());

    AvatarsManager::SetAllNewAvatarsPreviewShowed();
    EXPECT_EQ(AvatarsManager::GetNewAvatar(), nullptr);
    EXPECT_TRUE(SaveOf("Late")->PreviewShowed && SaveOf("Later")->PreviewShowed);
    EXPECT_FALSE(SaveOf("Latest")->PreviewShowed) << "still locked";
    EXPECT_FALSE(SaveOf("Late")->Showed) << "only the preview is marked";
    EXPECT_TRUE(AvatarsManager::HasNewAvatar());
    EXPECT_TRUE(Storages::IsQueued<AvatarsStorage>());
}

}  // namespace
