#include "meta/castle/BuildHub.h"

#include "core/types/LocationSettings.h"
#include "meta/castle/CastlesManager.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

#include <utility>

namespace Vantu::BuildingMeta {
namespace {

BuildHub::Resolver& CurrentResolver() {
    static BuildHub::Resolver resolver;
    return resolver;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

VANTU_DEFINE_FIELDS(BuildHub, Entity, BackgroundMaterial, _backGroundSprite, _locationTexts, _locationName,
                    _backAnimation, _progressText, _castleParent, _backgroundParent, BuildParts, _castleNameId)

int BuildHub::BuildPartWeight::Cost() const { return Managers::CastlesManager::GetCurrentBuildPartCost(*this); }

float BuildHub::BuildPartWeight::GetNormalizedWeight() const {
    const float sum = Managers::CastlesManager::GetCurrentBuildPartsWeightSum();
    return sum > 0.0f ? Weight / sum : 0.0f;
}

const BuildHub* BuildHub::OfLocation(const LocationSettings& settings) {
    const Resolver& resolver = CurrentResolver();
    return resolver ? resolver(settings) : nullptr;
}

void BuildHub::SetResolver(Resolver resolver) { CurrentResolver() = std::move(resolver); }

void BuildHub::Awake() { Entity::Awake(); }
void BuildHub::OnEnable() { Entity::OnEnable(); }
void BuildHub::Init(int) {}
void BuildHub::UpdateProgressionInMenu(float, bool, const PartCallback&) {}
void BuildHub::UpdateProgressText(float) {}
void BuildHub::ClearProgressText() {}
const BuildHub::BuildPartWeight* BuildHub::GetLastActiveBuildPartWeight(float) const {
    return BuildParts.empty() ? nullptr : &BuildParts.front();
}
Routine BuildHub::SetBackgroundActive(bool, bool) { co_return; }
void BuildHub::PlayBackAnimation(bool) {}
void BuildHub::SetActive(bool active) { gameObject()->SetActive(active); }
void BuildHub::UpdatePartsInvasionParticles() {}
const std::string& BuildHub::ProgressText() const { return Empty(); }
const std::string& BuildHub::LocationName() const { return Empty(); }

}  // namespace Vantu::BuildingMeta
