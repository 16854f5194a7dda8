#pragma once
// The skill bases a mortal entity gathers and drives; the skills themselves
// live in entities/skills/.
#include "entities/skills/ActiveEntitySkill.h"
#include "entities/skills/EntitySkill.h"
#include "entities/skills/PassiveEntitySkill.h"
