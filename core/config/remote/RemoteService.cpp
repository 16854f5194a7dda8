#include "core/config/remote/RemoteService.h"

#include "core/config/remote/DefaultRemoteVariables.h"

#include <engine/core/StaticState.h>
#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>

namespace Vantu {

namespace {
IRemoteService* g_instance = nullptr;
}

RemoteService::RemoteService() : _variables(std::make_unique<Remote::DefaultRemoteVariables>()) {}
RemoteService::~RemoteService() = default;

IRemoteService* RemoteService::Instance() { return g_instance; }

void RemoteService::Awake() {
    g_instance = this;
    StaticState::Register("RemoteService", [] { g_instance = nullptr; });
}

bool RemoteService::Inited() const { return PublisherSdk::Instance().isInitialized(); }

Remote::RemoteVariables* RemoteService::GetRemoteVariables() { return _variables.get(); }

void RemoteService::SetRemoteVariables(std::unique_ptr<Remote::RemoteVariables> variables) {
    if (variables) _variables = std::move(variables);
}

}  // namespace Vantu
