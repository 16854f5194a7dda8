#include "core/services/ui/PhoneStorageService.h"

#include "core/events/ServicesEvents.h"

#include <engine/core/StaticSlot.h>

namespace Vantu {

namespace {
StaticSlot<IPhoneStorage*> g_instance("PhoneStorageService", nullptr);

}

IPhoneStorage* PhoneStorageService::Instance() { return *g_instance; }

void PhoneStorageService::Awake() {
    g_instance = this;
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame + HANDLER(this, PhoneStorageService::GameStarted);
}

void PhoneStorageService::OnDestroy() {
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame - HANDLER(this, PhoneStorageService::GameStarted);
    // A destroyed service is not handed out any more.
    if (*g_instance == this) g_instance = nullptr;
}

// Listens to game starts with nothing to do.
// STAND-IN: phone storage service
void PhoneStorageService::GameStarted(bool) {}

}  // namespace Vantu
