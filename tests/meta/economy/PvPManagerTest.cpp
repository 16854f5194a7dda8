#include "core/managers/PvPManager.h"

#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "meta/config/PvpConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"

#include "tests/support/ScenarioTest.h"

#include <engine/platform/Application.h>
#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <memory>

using namespace Vantu;
using Vantu::Managers::PvPManager;
using Vantu::Managers::TimesManager;

namespace {

class PvPManagerTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        EventsService::CollectEvents();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        _pvp->MaxPvpTicketsCount = 7;
        _pvp->PvpTicketReloadTime = 120;
        Configs::Set<Configs::PvpConfig>(_pvp.get());
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<Configs::PvpConfig> _pvp = ScriptableObject::CreateInstance<Configs::PvpConfig>();
};

TEST_F(PvPManagerTest, TheLimitsComeFromTheConfig) {
    EXPECT_EQ(PvPManager::GetMaxTickets(), 7);
    EXPECT_EQ(PvPManager::GetOneTicketReloadTime(), 120);
}

TEST_F(PvPManagerTest, TheReloadTimeCountsFromTheStampAndGoesNegativeOnceATicketIsDue) {
    const int64_t now = TimesManager::TotalSecondsNow();
    GameStorage::Data().PvpLastReloadTime = now - 50;
    EXPECT_EQ(PvPManager::GetTicketsReloadTime(), 70);
    GameStorage::Data().PvpLastReloadTime = now - 120;
    EXPECT_EQ(PvPManager::GetTicketsReloadTime(), 0);
    GameStorage::Data().PvpLastReloadTime = now - 500;
    EXPECT_EQ(PvPManager::GetTicketsReloadTime(), -380);
    // A save that never stamped: the clock's whole age, not an overflow.
    GameStorage::Data().PvpLastReloadTime = 0;
    EXPECT_EQ(PvPManager::GetTicketsReloadTime(), 120 - now);
}

TEST_F(PvPManagerTest, ANewSaveStartsFullAtGameInitAndAnyOtherCountIsLeftAlone) {
    // Twice, as a second managers' run would: one subscription.
    PvPManager::Init();
    PvPManager::Init();
    GameStorage::Data().PvpTickets = -1;
    ServicesEvents::Init();
    EXPECT_EQ(GameStorage::Data().PvpTickets, 7);
    EXPECT_TRUE(Storages::IsQueued<GameStorage>());

    for (int kept : {0, 3, 9}) {
        GameStorage::Data().PvpTickets = kept;
        ServicesEvents::Init();
        EXPECT_EQ(GameStorage::Data().PvpTickets, kept);
    }
}

}  // namespace
