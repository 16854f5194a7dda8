/*
 * Hands out the installed store if there is one, otherwise a LocalAppStore created on first
 * request and kept for later ones.
 */
#include <engine/store/AppStore.h>

#include <engine/core/StaticSlot.h>
#include <engine/store/LocalAppStore.h>

#include <memory>

namespace {
StaticSlot<IAppStore*> g_installed("AppStore.installed", nullptr);
StaticSlot<std::unique_ptr<LocalAppStore>> g_local("AppStore.local");
}  // namespace

IAppStore& AppStore::Instance() {
    if (*g_installed != nullptr) return **g_installed;
    if (!*g_local) g_local = std::make_unique<LocalAppStore>();
    return **g_local;
}

// Null brings the local store back.
void AppStore::SetInstance(IAppStore* store) { g_installed = store; }
