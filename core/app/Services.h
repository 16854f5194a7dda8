#pragma once
#include <type_traits>

class ITutorialService;

namespace Vantu {

class IBootstrap;
class IInputService;
class IGameService;
class IWalletService;
class ISceneService;
class IUIController;
class INavigationService;
class IAudioService;
class IFeedbackService;
class ILocalisationService;
class IRemoteService;
class IAdsService;
class ILocationsService;
class IEventsService;
class IVersionService;
class IPoolService;
class TweensHost;
namespace Remote {
class RemoteVariables;
}

/// The static service locator. A service is put in one way, `Provide`: a
/// provided service is handed out in place of the one the application wires
/// (app/: each concrete service's own `Instance`, null while it does not
/// exist) until null is provided or the world is reset. Tests put their fakes
/// in this way; a class that needs another service asks the locator for it.
///
///     Services::Provide<IAudioService>(&fakeAudio);
class Services {
public:
    static IBootstrap* Boot();
    static IInputService* Input();
    static IGameService* Game();
    static IWalletService* Wallet();
    static ISceneService* Scene();
    static IUIController* UI();
    static INavigationService* Navigation();
    static IAudioService* Audio();
    static IFeedbackService* Feedback();
    static ILocalisationService* Localisation();
    static IRemoteService* Remote();
    static IAdsService* Ads();
    static ILocationsService* Locations();
    static ::ITutorialService* Tutorial();
    static IEventsService* Events();
    static ::Vantu::TweensHost* TweensHost();
    static IVersionService* Version();
    static IPoolService* Pools();
    /// The reader of single remote values the remote service starts with
    /// (null: it creates the SDK's own).
    static Remote::RemoteVariables* RemoteVariables();

    /// Hands out `service` for `I` until the world is reset; null withdraws it.
    /// `I` is named, never deduced: it is one of the interfaces above.
    template <class I> static void Provide(std::type_identity_t<I>* service);
};

}  // namespace Vantu
