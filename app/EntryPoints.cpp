/*
 * Gathers the start-up hooks into three ordered lists and fills the type registry by calling the
 * register function of each part of the game. Nothing in the lists runs here: RunGame calls
 * RegisterGameTypes before it mounts the data folder, and later hands the lists to Startup::Run. A
 * new hook or a new group of types joins the game through a line in one of the two functions.
 */
#include "app/EntryPoints.h"

#include "app/Bootstrap.h"
#include "battle/bots/BotsTypes.h"
#include "battle/cameras/CameraTypes.h"
#include "battle/drawing/DrawEnergyTypes.h"
#include "battle/drawing/DrawInputTypes.h"
#include "battle/flow/GameServiceTypes.h"
#include "battle/screens/BattleScreenTypes.h"
#include "battle/drawing/HandTypes.h"
#include "core/app/CoreAppTypes.h"
#include "core/config/CoreConfigTypes.h"
#include "app/ManagersController.h"
#include "app/RuntimeInit.h"
#include "battle/config/BattleConfigTypes.h"
#include "battle/flow/LocationTypes.h"
#include "battle/skins/SkinTypes.h"
#include "battle/flow/SequenceTypes.h"
#include "battle/frontline/FrontlineTypes.h"
#include "meta/config/MetaConfigTypes.h"
#include "core/config/remote/RemoteTypes.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/EventsTypes.h"
#include "core/services/ads/AdsTypes.h"
#include "core/services/audio/AudioServiceTypes.h"
#include "core/services/haptics/HapticsTypes.h"
#include "core/services/input/InputTypes.h"
#include "core/services/localisation/LocalisationTypes.h"
#include "core/services/pools/PoolTypes.h"
#include "core/services/tweens/TweenTypes.h"
#include "core/services/ui/UIServiceTypes.h"
#include "core/storage/StorageTypes.h"
#include "core/util/GORegistry.h"
#include "core/util/SceneComponentTypes.h"
#include "entities/combat/CombatTypes.h"
#include "entities/combat/projectiles/ProjectileTypes.h"
#include "entities/bars/BarTypes.h"
#include "entities/effects/EffectTypes.h"
#include "entities/framework/EntityFrameworkTypes.h"
#include "entities/framework/army/ArmyTypes.h"
#include "entities/mortal/MortalEntityTypes.h"
#include "entities/mortal/RewardTypes.h"
#include "entities/combat/spells/SpellTypes.h"
#include "entities/navigation/NavigationAgentTypes.h"
#include "entities/neutral/NeutralTypes.h"
#include "entities/skills/SkillTypes.h"
#include "entities/units/UnitsStatsTypes.h"
#include "entities/zones/ZoneTypes.h"
#include "meta/MetaComponentTypes.h"
#include "screens/ScreenTypes.h"
#include "ui/UITypes.h"

#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/serialization/TypeRegistry.h>

namespace Vantu::App {

namespace {
// The list entries hold plain function pointers, which cannot carry an object, so this and the
// next function wrap the calls on the SDK. Instance() is asked when the hook runs, not when the
// list is built.
void InitializePublisherSdk() { PublisherSdk::Instance().Initialize(); }
void PublisherSdkAfterFirstScene() { PublisherSdk::Instance().AfterFirstSceneLoaded(); }
}  // namespace

// Builds a new set of lists on each call. Each entry pairs a readable name with the function's
// address, and the name is typed by hand, so a renamed function needs its text changed too.
EntryPointLists GameEntryPoints() {
    EntryPointLists lists;
    lists.onCodeLoaded = {
        {"GORegistry::Init", &GORegistry::Init},
    };
    // The SDK has a hook in this list and one in the next, so its work is split around the loading
    // of the first scene. Keep the two in step when either is moved.
    lists.beforeFirstScene = {
        {"EventsService::CollectEvents", &EventsService::CollectEvents},
        {"PublisherSdk::Initialize", &InitializePublisherSdk},
    };
    // The lists are ordered, so the place of a new entry matters. Here the SDK's hook stands last,
    // behind the reset of the configs version.
    lists.afterFirstScene = {
        {"ManagersController::LoadMethod", &Managers::ManagersController::LoadMethod},
        {"RuntimeInit::Init", &RuntimeInit::Init},
        {"RemoteVersionConfigs::ResetConfigsVersion", &Remote::RemoteVersionConfigs::ResetConfigsVersion},
        {"PublisherSdk::AfterFirstSceneLoaded", &PublisherSdkAfterFirstScene},
    };
    return lists;
}

// Called once by RunGame, ahead of EngineData::Mount, so the types are already known when the data
// folder is mounted.
void RegisterGameTypes() {
    RegisterEngineTypes();
    RegisterCoreTypes();
    // Registered directly, since this class has no register function of its own. The name is a
    // plain string and does not follow a renaming of the class.
    TypeRegistry::RegisterComponent<Bootstrap>("Bootstrap");
    RegisterEventsTypes();
    RegisterUIServiceTypes();
    RegisterStorageTypes();
    RegisterPoolTypes();
    RegisterTweenTypes();
    Configs::RegisterCoreConfigTypes();
    Configs::RegisterBattleConfigTypes();
    Configs::RegisterMetaConfigTypes();
    Remote::RegisterRemoteTypes();
    RegisterEntityFrameworkTypes();
    Entities::RegisterArmyTypes();
    RegisterBotsTypes();
    Flow::RegisterSequenceTypes();
    Frontline::RegisterFrontlineTypes();
    RegisterCameraTypes();
    RegisterUnitsStatsTypes();
    Entities::RegisterMortalEntityTypes();
    Entities::RegisterNeutralTypes();
    Entities::RegisterZoneTypes();
    Entities::RegisterRewardTypes();
    Entities::RegisterCombatTypes();
    Entities::RegisterSpellTypes();
    Entities::RegisterEffectTypes();
    Entities::RegisterBarTypes();
    Entities::RegisterSkillTypes();
    Entities::RegisterProjectileTypes();
    Entities::RegisterNavigationAgentTypes();
    UI::RegisterUITypes();
    UI::RegisterScreenTypes();
    UI::RegisterBattleScreenTypes();
    RegisterDrawInputTypes();
    UI::RegisterHandTypes();
    RegisterGameServiceTypes();
    RegisterInputTypes();
    RegisterMetaComponentTypes();
    RegisterAudioServiceTypes();
    RegisterHapticsTypes();
    RegisterLocalisationTypes();
    RegisterAdsTypes();
    RegisterSceneComponentTypes();
    RegisterLocationTypes();
    RegisterSkinTypes();
    RegisterDrawEnergyTypes();
}

}  // namespace Vantu::App
