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
};

}  // namespace Vantu
