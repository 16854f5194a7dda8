#pragma once
#include "entities/mortal/NeutralEntity.h"

namespace Vantu::Entities {

/// A neutral pickup that gives draw energy to the side that breaks it. Some
/// kinds (the catapult, the bread) never go for it.
///
/// The reward is not paid yet: the class is here so those kinds can tell it.
// STAND-IN: neutral entities
class NeutralEnergy : public NeutralEntity {};

}  // namespace Vantu::Entities
