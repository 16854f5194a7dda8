/*
 * Collects the navigation agents a battle needs and bakes their surfaces. Init gathers settings
 * from the player's units and the level's neutral units and passes them to Bake, which creates
 * surface objects or rebuilds the ones it holds, logs the times and then raises OnBaked.
 * De-initialising the game destroys the surfaces. Surface references are checked for null before
 * use, because the scene objects behind them can be destroyed independently of this service.
 */
#include "entities/units/NavigationService.h"

#include "core/app/LevelSequence.h"
#include "core/managers/InventoryManager.h"
#include "core/util/Debug.h"
#include "entities/units/MortalEntitySettings.h"
#include "entities/units/StatsManager.h"

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/navigation/NavMesh.h>
#include <engine/navigation/NavMeshSurface.h>
#include <engine/text/Format.h>

#include <algorithm>

namespace Vantu {

namespace {

StaticSlot<INavigationService*> g_instance("NavigationService", nullptr);

void AppendAgentOf(MortalEntityType type, std::vector<NavigationAgentSettings>& agents) {
    // A kind without stats data adds no agent.
    if (!Managers::StatsManager::HasData(type)) return;
    const NavigationAgentSettings& settings = Managers::StatsManager::GetSettings(type)->NavigationAgentSettings;
    // Agents are compared by AgentId alone, so the first kind met supplies the area and bake mask
    // for later kinds with the same id.
    const bool known = std::any_of(agents.begin(), agents.end(), [&settings](const NavigationAgentSettings& agent) {
        return agent.NavigationId.AgentId == settings.NavigationId.AgentId;
    });
    if (!known) agents.push_back(settings);
}

}  // namespace

INavigationService* NavigationService::Instance() { return *g_instance; }

void NavigationService::Awake() {
    GameEventsListener::Awake();
    g_instance = this;
}

void NavigationService::OnDestroy() {
    // If another instance has registered since, its registration is kept.
    if (*g_instance == this) g_instance = nullptr;
    GameEventsListener::OnDestroy();
}

void NavigationService::Init() {
    std::vector<NavigationAgentSettings> agents;
    for (MortalEntityType type : Managers::InventoryManager::PlayerUnitsCopy()) AppendAgentOf(type, agents);
    // With no level sequence, only the player's units count.
    if (ILevelSequence* sequence = LevelSequence::Instance()) {
        for (MortalEntityType type : sequence->GetLevelUnits(ArmyType::Neutral, false)) AppendAgentOf(type, agents);
    }
    Bake(agents);
}

void NavigationService::Bake(const std::vector<NavigationAgentSettings>& navigationAgents) {
    const bool sameSurfaces = !_surfaces.empty() && _surfaces.size() == navigationAgents.size() &&
                              std::all_of(_surfaces.begin(), _surfaces.end(),
                                          [](const Ref<NavMeshSurface>& surface) { return surface.Get() != nullptr; });
    if (!sameSurfaces) {
        DestroySurfaces();
        for (const NavigationAgentSettings& settings : navigationAgents) _surfaces.emplace_back(CreateSurface(settings));
    }
    const float bakeStart = Time::realtimeSinceStartup();
    for (const Ref<NavMeshSurface>& entry : _surfaces) {
        NavMeshSurface* surface = entry.Get();
        if (surface == nullptr) continue;
        const float surfaceStart = Time::realtimeSinceStartup();
        surface->BuildNavMesh();
        Debug::Log(Format("{0} backed by {1}s", surface->gameObject()->name(),
                          Time::realtimeSinceStartup() - surfaceStart));
    }
    Debug::Log(Format("Surfaces backed by {0}s", Time::realtimeSinceStartup() - bakeStart));
    // Raised after the last build, so handlers meet finished surfaces; an empty agent list raises
    // it too.
    OnBaked.Invoke();
}

NavMeshSurface* NavigationService::CreateSurface(const NavigationAgentSettings& settings) {
    const int agentId = settings.NavigationId.AgentId;
    GameObject* object =
        GameObject::Create("NavMesh for " + NavMesh::GetSettingsNameFromID(agentId) + "'s", NavMeshesParent());
    auto* surface = object->AddComponent<NavMeshSurface>();
    // Set before Bake calls BuildNavMesh, so that the build uses this agent, area and layer mask.
    surface->agentTypeID = agentId;
    surface->defaultArea = settings.NavigationId.AgentArea;
    surface->layerMask = settings.GetBakeMask();
    return surface;
}

Transform* NavigationService::NavMeshesParent() {
    // The cached parent reads as null once its object is destroyed; the container is then looked
    // up by name and, failing that, created.
    if (Transform* parent = _navMeshesParent.Get()) return parent;
    GameObject* container = GameObject::Find(CONTAINER_NAME);
    // A new root object goes to the active scene: the battle being played.
    if (container == nullptr) container = GameObject::Create(CONTAINER_NAME);
    _navMeshesParent = container->transform();
    return container->transform();
}

void NavigationService::GameDeInitEvent() { DestroySurfaces(); }

void NavigationService::DestroySurfaces() {
    for (const Ref<NavMeshSurface>& entry : _surfaces) {
        // At once: a surface that is going must not answer the queries of this frame.
        if (NavMeshSurface* surface = entry.Get()) Object::DestroyImmediate(surface->gameObject());
    }
    // The empty list makes the next Bake create fresh surfaces. The container object is left in
    // place.
    _surfaces.clear();
}

}  // namespace Vantu
