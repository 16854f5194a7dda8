/*
 * Checks the player's own profile: the default name, the chosen avatar and what is saved and
 * announced when they change. The manager keeps the profile in the avatars record, while the
 * avatars themselves stay in the config's list and are found again by their saved id. The tests
 * compare that record, the save queue and two event logs after the first start, after changes and
 * after a second start.
 */
#include "meta/progress/AvatarsManager.h"

#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/storage/AvatarsStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"
#include "meta/config/AvatarsConfig.h"

#include "tests/support/ScenarioTest.h"

#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vantu;
using Vantu::Managers::AvatarsManager;

namespace {

// The id that is saved and looked up later is the last part of the big sprite's path, so "Knight"
// here becomes the id "Knight_Big".
PlayerAvatarInfo Avatar(const std::string& id) {
    PlayerAvatarInfo avatar;
    avatar.AvatarSprite = "Avatars/Player/" + id;
    avatar.BigAvatarSprite = "Avatars/Player/" + id + "_Big";
    return avatar;
}

// Offers two avatars and logs every announced name and avatar id in order, so an extra
// announcement shows up as well as an absent one.
class AvatarsProfileTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterStorageTypes();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        Configs::Set<AvatarsConfig>(_config.get());
        // The order matters: the first entry is the default avatar and the fallback for unknown
        // ids.
        _config->UserAvatars = {Avatar("Knight"), Avatar("Archer")};
        EventsService::CollectEvents();
        GameEvents::OnUserNameChanged->Subscribe(
            Handler<std::string>::Closure(1, [this](std::string name) { names.push_back(name); }, "names"));
        GameEvents::OnUserAvatarChanged->Subscribe(Handler<PlayerAvatarInfo*>::Closure(
            2, [this](PlayerAvatarInfo* avatar) { avatars.push_back(avatar->GetAvatarID()); }, "avatars"));
    }

    std::vector<std::string> names;
    std::vector<std::string> avatars;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    // Owns the avatar list. The tests compare addresses within it, so the list must not be rebuilt
    // between taking a pointer and checking it.
    std::unique_ptr<AvatarsConfig> _config = ScriptableObject::CreateInstance<AvatarsConfig>();
};

// The digits fill the room the prefix leaves. A limit of 13 less the 6 letters of "Player" leaves
// 7 digits, so 1234567890 becomes 1234567; "Hero" with a limit of 6 leaves two, giving "Hero98". A
// prefix longer than the limit stays whole and gets no digits.
TEST_F(AvatarsProfileTest, TheDefaultNameIsThePrefixAndTheRandomIdCutToTheNameLimit) {
    const struct {
        int randomId;
        const char* prefix;
        int maxLength;
        const char* name;
    } cases[] = {
        {42, "Player", 13, "Player42"},
        {1234567890, "Player", 13, "Player1234567"},
        {1234567, "Player", 13, "Player1234567"},
        {98765, "Hero", 6, "Hero98"},
        {98765, "LongerThanLimit", 6, "LongerThanLimit"},
    };
    for (const auto& c : cases) {
        StatisticStorage::Statistic().RandomID = c.randomId;
        _config->UserDefaultPrefix = c.prefix;
        _config->MaxUserNameLenght = c.maxLength;
        EXPECT_EQ(AvatarsManager::DefaultUserName(), c.name) << c.randomId << " " << c.prefix;
    }
}

TEST_F(AvatarsProfileTest, AFreshSaveGetsTheDefaultNameAndAvatarOnceAndChangesAreSavedAndAnnounced) {
    // Ten digits, of which the first seven fit after "Player" with the config's own prefix and
    // limit, which this test leaves unset.
    StatisticStorage::Statistic().RandomID = 2147000000;
    AvatarsManager::Init();
    EXPECT_EQ(AvatarsStorage::Data().UserName, "Player2147000");
    EXPECT_EQ(AvatarsStorage::Data().UserAvatarName, "Knight_Big");
    EXPECT_EQ(names, (std::vector<std::string>{"Player2147000"}));
    EXPECT_EQ(avatars, (std::vector<std::string>{"Knight_Big"}));
    EXPECT_TRUE(Storages::IsQueued<AvatarsStorage>());
    // Giving out the default avatar does not count as a choice by the player.
    EXPECT_FALSE(AvatarsManager::IsUserAvatarChanged());
    // The manager returns the config's own entry and not a copy, so the addresses match.
    EXPECT_EQ(AvatarsManager::GetCurrentUserAvatar(), &_config->UserAvatars[0]);

    AvatarsManager::SaveUserAvatar(_config->UserAvatars[1]);
    EXPECT_TRUE(AvatarsManager::IsUserAvatarChanged());
    EXPECT_EQ(AvatarsManager::GetCurrentUserAvatar(), &_config->UserAvatars[1]);
    // Going back to the first avatar still counts as changed: the check tells that the player has
    // chosen once, not that the choice differs from the default.
    AvatarsManager::SaveUserAvatar(_config->UserAvatars[0]);
    AvatarsManager::SaveUserName("Sky");
    EXPECT_TRUE(AvatarsManager::IsUserAvatarChanged());
    // The second avatar is not the current one at this point, and it shows the new name all the
    // same.
    EXPECT_EQ(_config->UserAvatars[1].GetName(), "Sky") << "every player avatar carries the player's name";

    // A named save keeps its profile on the next start.
    AvatarsManager::Init();
    EXPECT_EQ(AvatarsStorage::Data().UserName, "Sky");
    // Two entries in total: the second start found a name in the record and announced nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"Player2147000", "Sky"}));
    // One entry from the first start and one for each of the two saves, with none added by the
    // second start.
    EXPECT_EQ(avatars, (std::vector<std::string>{"Knight_Big", "Archer_Big", "Knight_Big"}));
}

TEST_F(AvatarsProfileTest, AnUnknownSavedAvatarIdFallsBackToTheDefaultAvatar) {
    // Stands for a save whose avatar is no longer in the config's list.
    AvatarsStorage::Data().UserAvatarName = "Removed_Big";
    EXPECT_EQ(AvatarsManager::GetCurrentUserAvatar(), &_config->UserAvatars[0]);
    EXPECT_EQ(AvatarsManager::GetUserAvatarByID("Archer_Big"), &_config->UserAvatars[1]);
    // With an empty list there is no default to fall back to, so the result is null and callers
    // have to check for it.
    _config->UserAvatars.clear();
    EXPECT_EQ(AvatarsManager::GetCurrentUserAvatar(), nullptr);
}

}  // namespace
