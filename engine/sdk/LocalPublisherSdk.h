#pragma once
#include <engine/sdk/IPublisherSdk.h>

/// The SDK's local implementation, the default: it is ready as soon as it
/// has started, and logs the reports it would send.
class LocalPublisherSdk : public IPublisherSdk {
public:
    void Initialize() override;
    void AfterFirstSceneLoaded() override;
    bool isInitialized() const override { return _initialized; }
    void ReportAppLoaded() override;

    bool appLoadedReported() const { return _appLoadedReported; }

private:
    bool _initialized = false;
    bool _appLoadedReported = false;
};
