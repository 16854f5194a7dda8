/*
 * Picks the SDK that callers get: the installed pointer while one is set, otherwise a local
 * implementation built when first needed.
 */
#include <engine/sdk/PublisherSdk.h>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/sdk/LocalPublisherSdk.h>

#include <memory>

namespace {
StaticSlot<IPublisherSdk*> g_installed("PublisherSdk.installed", nullptr);
StaticSlot<std::unique_ptr<LocalPublisherSdk>> g_local("PublisherSdk.local");
}  // namespace

IPublisherSdk& PublisherSdk::Instance() {
    if (*g_installed != nullptr) return **g_installed;
    if (!*g_local) g_local = std::make_unique<LocalPublisherSdk>();
    return **g_local;
}

void PublisherSdk::SetInstance(IPublisherSdk* sdk) {
    // Null brings back the local SDK.
    g_installed = sdk;
}
