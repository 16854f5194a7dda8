#pragma once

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

/// The static service locator. It registers nothing: each service stores
/// itself as its class's `Instance` when created, and these getters only hand
/// those out (null while a service does not exist).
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

    /// Fakes that tests install in place of a service: an installed fake wins
    /// over the service's own instance until the world is reset; null removes it.
    static void SetGameForTests(IGameService* fake);
    static void SetWalletForTests(IWalletService* fake);
    static void SetSceneForTests(ISceneService* fake);
    static void SetAudioForTests(IAudioService* fake);
    static void SetFeedbackForTests(IFeedbackService* fake);
    static void SetLocalisationForTests(ILocalisationService* fake);
    static void SetAdsForTests(IAdsService* fake);
    static void SetLocationsForTests(ILocationsService* fake);
};

}  // namespace Vantu
