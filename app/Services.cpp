#include "core/app/Services.h"

#include "app/Bootstrap.h"
#include "core/app/SceneService.h"
#include "core/config/remote/RemoteService.h"
#include "core/events/EventsService.h"
#include "meta/ads/AdsService.h"
#include "core/services/audio/AudioService.h"
#include "core/services/haptics/FeedbackService.h"
#include "core/services/localisation/LocalisationService.h"
#include "core/services/input/InputService.h"
#include "core/services/pools/PoolService.h"
#include "core/services/tweens/TweensHost.h"
#include "meta/progress/VersionService.h"
#include "meta/economy/WalletService.h"
#include "ui/framework/UIController.h"

#include <engine/core/StaticState.h>

namespace Vantu {

namespace {

struct TestFakes {
    IGameService* game = nullptr;
    IWalletService* wallet = nullptr;
    ISceneService* scene = nullptr;
    IAudioService* audio = nullptr;
    IFeedbackService* feedback = nullptr;
    ILocalisationService* localisation = nullptr;
    IAdsService* ads = nullptr;
    ILocationsService* locations = nullptr;
};

TestFakes& Fakes() {
    static TestFakes fakes;
    static const bool registered = (StaticState::Register("Services test fakes", [] { fakes = {}; }), true);
    (void)registered;
    return fakes;
}

template <class I> I* FakeOr(I* fake, I* instance) { return fake != nullptr ? fake : instance; }

}  // namespace

void Services::SetGameForTests(IGameService* fake) { Fakes().game = fake; }
void Services::SetWalletForTests(IWalletService* fake) { Fakes().wallet = fake; }
void Services::SetSceneForTests(ISceneService* fake) { Fakes().scene = fake; }
void Services::SetAudioForTests(IAudioService* fake) { Fakes().audio = fake; }
void Services::SetFeedbackForTests(IFeedbackService* fake) { Fakes().feedback = fake; }
void Services::SetLocalisationForTests(ILocalisationService* fake) { Fakes().localisation = fake; }
void Services::SetAdsForTests(IAdsService* fake) { Fakes().ads = fake; }
void Services::SetLocationsForTests(ILocationsService* fake) { Fakes().locations = fake; }

// Services without a class of their own answer null, as any service does
// before it exists, or the fake a test installed.
// STAND-IN: game service, locations service, navigation service, tutorial service

IBootstrap* Services::Boot() { return Bootstrap::Instance(); }
IInputService* Services::Input() { return InputService::Instance(); }
IGameService* Services::Game() { return Fakes().game; }
IWalletService* Services::Wallet() { return FakeOr<IWalletService>(Fakes().wallet, WalletService::Instance()); }
ISceneService* Services::Scene() { return FakeOr<ISceneService>(Fakes().scene, SceneService::Instance()); }
IUIController* Services::UI() { return UI::UIController::Instance(); }
INavigationService* Services::Navigation() { return nullptr; }
IAudioService* Services::Audio() { return FakeOr<IAudioService>(Fakes().audio, AudioService::Instance()); }
IFeedbackService* Services::Feedback() { return FakeOr<IFeedbackService>(Fakes().feedback, FeedbackService::Instance()); }
ILocalisationService* Services::Localisation() { return FakeOr<ILocalisationService>(Fakes().localisation, LocalisationService::Instance()); }
IRemoteService* Services::Remote() { return RemoteService::Instance(); }
IAdsService* Services::Ads() { return FakeOr<IAdsService>(Fakes().ads, AdsService::Instance()); }
ILocationsService* Services::Locations() { return Fakes().locations; }
::ITutorialService* Services::Tutorial() { return nullptr; }
IEventsService* Services::Events() { return EventsService::Instance(); }
::Vantu::TweensHost* Services::TweensHost() { return ::Vantu::TweensHost::Instance(); }
IVersionService* Services::Version() { return VersionService::Instance(); }
IPoolService* Services::Pools() { return PoolService::Instance(); }

}  // namespace Vantu
