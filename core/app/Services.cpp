/*
 * Maps each locator call to the concrete service's static instance, or to a fixed null where no
 * class is wired. Nothing is cached here, so an answer can change between calls as services come
 * and go. Callers should test the pointer each time they ask.
 */
#include "core/app/Services.h"

#include "core/app/Bootstrap.h"
#include "core/app/SceneService.h"
#include "core/config/remote/RemoteService.h"
#include "core/events/EventsService.h"
#include "core/services/input/InputService.h"
#include "core/services/pools/PoolService.h"
#include "core/services/tweens/TweensHost.h"
#include "core/storage/VersionService.h"
#include "ui/framework/UIController.h"

namespace Vantu {

// Services whose classes are not built yet answer null, as any service does
// before it exists.

IBootstrap* Services::Boot() { return Bootstrap::Instance(); }
IInputService* Services::Input() { return InputService::Instance(); }
// While this is null, PlayerLevel reads the save, and scene loads skip the game's shut-down and
// start.
IGameService* Services::Game() { return nullptr; }
IWalletService* Services::Wallet() { return nullptr; }
ISceneService* Services::Scene() { return SceneService::Instance(); }
// A null answer makes scene loads run without the transition overlay.
IUIController* Services::UI() { return UI::UIController::Instance(); }
INavigationService* Services::Navigation() { return nullptr; }
IAudioService* Services::Audio() { return nullptr; }
IFeedbackService* Services::Feedback() { return nullptr; }
ILocalisationService* Services::Localisation() { return nullptr; }
IRemoteService* Services::Remote() { return RemoteService::Instance(); }
// With null, LoadMainMenuScene simply shows no ad.
IAdsService* Services::Ads() { return nullptr; }
ILocationsService* Services::Locations() { return nullptr; }
::ITutorialService* Services::Tutorial() { return nullptr; }
IEventsService* Services::Events() { return EventsService::Instance(); }
::Vantu::TweensHost* Services::TweensHost() { return ::Vantu::TweensHost::Instance(); }
IVersionService* Services::Version() { return VersionService::Instance(); }
IPoolService* Services::Pools() { return PoolService::Instance(); }

}  // namespace Vantu
