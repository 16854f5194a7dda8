#include "meta/castle/BuildHub.h"

#include "core/types/LocationSettings.h"
#include "meta/castle/CastlesManager.h"

#include <utility>

namespace Vantu::BuildingMeta {
namespace {

BuildHub::Resolver& CurrentResolver() {
    static BuildHub::Resolver resolver;
    return resolver;
}

}  // namespace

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

}  // namespace Vantu::BuildingMeta
