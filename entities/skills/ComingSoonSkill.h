#pragma once
#include "entities/skills/PassiveEntitySkill.h"

namespace Vantu::Entities {

/// A skill still to come: it does nothing; the menus show a placeholder for
/// it, recognising it by its type text.
class ComingSoonSkill : public PassiveEntitySkill {};

}  // namespace Vantu::Entities
