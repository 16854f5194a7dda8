#include <engine/sdk/PublisherSdk.h>

#include <engine/core/Log.h>
#include <engine/core/StaticState.h>
#include <engine/sdk/LocalPublisherSdk.h>

#include <memory>

namespace {
IPublisherSdk* g_installed = nullptr;
std::unique_ptr<LocalPublisherSdk> g_local;

void RegisterReset() {
    StaticState::Register("PublisherSdk", [] {
        g_installed = nullptr;
        g_local.reset();
    });
}
}  // namespace

IPublisherSdk& PublisherSdk::Instance() {
    if (g_installed != nullptr) return *g_installed;
    if (!g_local) {
        g_local = std::make_unique<LocalPublisherSdk>();
        RegisterReset();
    }
    return *g_local;
}

void PublisherSdk::SetInstance(IPublisherSdk* sdk) {
    g_installed = sdk;
    RegisterReset();
}
