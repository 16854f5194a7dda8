#pragma once
#include <engine/resources/ScriptableObject.h>

namespace Vantu {

/// The settings data asset of one unit, building or spell kind
/// ("Data/Entities/<Kind>Settings"). Its stats fields come with the stats
/// registry; for now it is the asset type the remote stats versions name.
class MortalEntitySettings : public ScriptableObject {
public:
    ~MortalEntitySettings() override = default;
};

}  // namespace Vantu
