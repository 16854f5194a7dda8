#include "app/EntryPoints.h"

#include "core/app/CoreAppTypes.h"
#include "core/app/RuntimeInit.h"
#include "core/events/EventsService.h"
#include "core/events/EventsTypes.h"
#include "ui/UITypes.h"

#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/serialization/TypeRegistry.h>

namespace Vantu::App {

namespace {
void InitializePublisherSdk() { PublisherSdk::Instance().Initialize(); }
void PublisherSdkAfterFirstScene() { PublisherSdk::Instance().AfterFirstSceneLoaded(); }
}  // namespace

// Still to join these lists as their parts are built: the object registry's
// scene-unload listener (code loaded), the managers' bootstrap and the reset
// of the remote config-version cache (after the first scene).
EntryPointLists GameEntryPoints() {
    EntryPointLists lists;
    lists.beforeFirstScene = {
        {"EventsService::CollectEvents", &EventsService::CollectEvents},
        {"PublisherSdk::Initialize", &InitializePublisherSdk},
    };
    lists.afterFirstScene = {
        {"RuntimeInit::Init", &RuntimeInit::Init},
        {"PublisherSdk::AfterFirstSceneLoaded", &PublisherSdkAfterFirstScene},
    };
    return lists;
}

void RegisterGameTypes() {
    RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterEventsTypes();
    UI::RegisterUITypes();
}

}  // namespace Vantu::App
