#pragma once
#include <engine/sdk/IPublisherSdk.h>

#include <string>
#include <vector>

/// A publisher SDK for tests: it records every call in order and becomes
/// ready when told to (at once by default).
class RecordingPublisherSdk : public IPublisherSdk {
public:
    void Initialize() override {
        calls.push_back("Initialize");
        if (readyOnInitialize) initialized = true;
    }
    void AfterFirstSceneLoaded() override { calls.push_back("AfterFirstSceneLoaded"); }
    bool isInitialized() const override { return initialized; }
    void ReportAppLoaded() override { calls.push_back("ReportAppLoaded"); }

    bool readyOnInitialize = true;
    bool initialized = false;
    std::vector<std::string> calls;
};
