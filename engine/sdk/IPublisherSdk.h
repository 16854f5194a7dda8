#pragma once
#include <string>

struct NuboGameConfig;

/// The publisher's SDK as the game sees it: initialisation, readiness, the
/// game configuration, the app-loaded report. Advertisements and analytics
/// are added to this interface by the modules that need them.
class IPublisherSdk {
public:
    virtual ~IPublisherSdk() = default;
    /// Called once before the first scene loads.
    virtual void Initialize() = 0;
    /// Called once after the first scene has loaded.
    virtual void AfterFirstSceneLoaded() = 0;
    /// True once the SDK has started and delivered its game configuration.
    virtual bool isInitialized() const = 0;
    /// The game-configuration record as it stands now: its initial values
    /// until the SDK has filled it. Read it anew for each value.
    virtual const NuboGameConfig& gameConfig() const = 0;
    /// The game has finished loading and shows its first playable screen.
    virtual void ReportAppLoaded() = 0;
};
