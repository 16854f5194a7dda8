/*
 * Answers each service request with the object provided for that interface or, when there is none,
 * with the concrete service's own instance. Provide writes one slot per interface and the getters
 * read it on each call, so a replacement takes effect at the next request. This is where the
 * interfaces are tied to concrete classes from the battle, entities, meta and ui folders. Callers
 * must be ready for null, which comes back when neither source has an object.
 */
#include "core/app/Services.h"
#include "core/services/navigation/INavigationService.h"

#include "app/Bootstrap.h"
#include "battle/flow/GameService.h"
#include "battle/flow/LocationsService.h"
#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/SceneService.h"
#include "core/config/remote/RemoteService.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/events/EventsService.h"
#include "meta/ads/AdsService.h"
#include "core/services/audio/AudioService.h"
#include "core/services/haptics/FeedbackService.h"
#include "core/services/localisation/LocalisationService.h"
#include "core/services/input/InputService.h"
#include "core/services/pools/PoolService.h"
#include "core/services/tweens/TweensHost.h"
#include "entities/units/NavigationService.h"
#include "meta/progress/VersionService.h"
#include "meta/economy/WalletService.h"
#include "ui/framework/UIController.h"

#include <engine/core/StaticSlot.h>

#include <typeinfo>

namespace Vantu {

namespace {

// One slot per interface: what was provided for it, null when nothing was.
template <class I> StaticSlot<I*>& Provided() {
    // A static inside a function template exists once per I, so each interface gets its own slot,
    // built at first use.
    static StaticSlot<I*> slot(typeid(I*).name(), nullptr);
    return slot;
}

// The argument is evaluated before the slot is read, so Instance() is called even when a provided
// object wins. With A wired, an empty slot gives A and a slot holding B gives B.
template <class I> I* ProvidedOr(I* wired) {
    I* provided = *Provided<I>();
    return provided != nullptr ? provided : wired;
}

}  // namespace

// The type_identity_t parameter blocks deduction, so callers must name the interface:
// Provide<IGameService>(&game) fills the IGameService slot whatever class game has. Passing null
// empties the slot and brings the wired instance back. Only the pointer is stored, so the object
// must stay alive while it is in the slot.
template <class I> void Services::Provide(std::type_identity_t<I>* service) { *Provided<I>() = service; }

// The template's body is in this source file, so other sources can link only to the instantiations
// listed here. A new interface needs its own line as well as a getter.
template void Services::Provide<IBootstrap>(IBootstrap*);
template void Services::Provide<IInputService>(IInputService*);
template void Services::Provide<IGameService>(IGameService*);
template void Services::Provide<IWalletService>(IWalletService*);
template void Services::Provide<ISceneService>(ISceneService*);
template void Services::Provide<IUIController>(IUIController*);
template void Services::Provide<INavigationService>(INavigationService*);
template void Services::Provide<IAudioService>(IAudioService*);
template void Services::Provide<IFeedbackService>(IFeedbackService*);
template void Services::Provide<ILocalisationService>(ILocalisationService*);
template void Services::Provide<IRemoteService>(IRemoteService*);
template void Services::Provide<IAdsService>(IAdsService*);
template void Services::Provide<ILocationsService>(ILocationsService*);
// Its getter wires null, so providing a service is the one way to make Tutorial() answer with an
// object.
template void Services::Provide<::ITutorialService>(::ITutorialService*);
template void Services::Provide<IEventsService>(IEventsService*);
// The parameter list is looked up inside Services, where TweensHost names the getter, so the class
// is written with its full name.
template void Services::Provide<::Vantu::TweensHost>(::Vantu::TweensHost*);
template void Services::Provide<IVersionService>(IVersionService*);
template void Services::Provide<IPoolService>(IPoolService*);
template void Services::Provide<Remote::RemoteVariables>(Remote::RemoteVariables*);

// The application's wiring: each concrete service's own instance. Services
// without a class of their own answer null, as any service does before it
// exists, unless one was provided.
// STAND-IN: tutorial service

IBootstrap* Services::Boot() { return ProvidedOr<IBootstrap>(Bootstrap::Instance()); }
IInputService* Services::Input() { return ProvidedOr<IInputService>(InputService::Instance()); }
IGameService* Services::Game() { return ProvidedOr<IGameService>(GameService::Instance()); }
IWalletService* Services::Wallet() { return ProvidedOr<IWalletService>(WalletService::Instance()); }
ISceneService* Services::Scene() { return ProvidedOr<ISceneService>(SceneService::Instance()); }
IUIController* Services::UI() { return ProvidedOr<IUIController>(UI::UIController::Instance()); }
INavigationService* Services::Navigation() { return ProvidedOr<INavigationService>(NavigationService::Instance()); }
IAudioService* Services::Audio() { return ProvidedOr<IAudioService>(AudioService::Instance()); }
IFeedbackService* Services::Feedback() { return ProvidedOr<IFeedbackService>(FeedbackService::Instance()); }
ILocalisationService* Services::Localisation() {
    return ProvidedOr<ILocalisationService>(LocalisationService::Instance());
}
IRemoteService* Services::Remote() { return ProvidedOr<IRemoteService>(RemoteService::Instance()); }
IAdsService* Services::Ads() { return ProvidedOr<IAdsService>(AdsService::Instance()); }
ILocationsService* Services::Locations() { return ProvidedOr<ILocationsService>(LocationsService::Instance()); }
::ITutorialService* Services::Tutorial() { return ProvidedOr<::ITutorialService>(nullptr); }
IEventsService* Services::Events() { return ProvidedOr<IEventsService>(EventsService::Instance()); }
::Vantu::TweensHost* Services::TweensHost() { return ProvidedOr<::Vantu::TweensHost>(::Vantu::TweensHost::Instance()); }
IVersionService* Services::Version() { return ProvidedOr<IVersionService>(VersionService::Instance()); }
IPoolService* Services::Pools() { return ProvidedOr<IPoolService>(PoolService::Instance()); }
// No instance stands behind this getter: it answers null until a RemoteVariables is provided.
Remote::RemoteVariables* Services::RemoteVariables() { return *Provided<Remote::RemoteVariables>(); }

}  // namespace Vantu
