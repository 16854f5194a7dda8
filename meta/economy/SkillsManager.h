#pragma once
#include "core/types/EntityTypes.h"
#include "entities/skills/SkillData.h"

#include <vector>

namespace Vantu::Managers {

/// The skills of each unit type as the menus list them: the skills of the
/// type's entity ordered by the tier they need (skills still to come last),
/// which of them the player's card has unlocked, and which unlock the player
/// has not been shown yet. Static; a type's list is taken from the first
/// entity of the type that is created and kept for the run, the shown index
/// lives in the unit's card record.
class SkillsManager {
public:
    struct EntitySkillsData {
        Vantu::MortalEntityType MortalEntityType = Vantu::MortalEntityType::None;
        std::vector<Entities::SkillData> Skills;

        /// The highest index whose skill the player's card can use; -1 for none.
        int GetLastUnlockSkillIndex() const;
        /// The index of the last skill whose unlock the menus showed.
        int GetLastUnlockSkillSavedIndex() const;
        /// An unlocked skill has not been shown yet.
        bool HasNewSkill() const;
        /// The menus showed the skills unlocked so far: remembered and saved.
        void LastSkillShowed() const;
    };

    /// Subscribes entity creation, which collects the skills of a type not
    /// seen before; once however often it runs.
    static void Init();

    static bool HasData(MortalEntityType type);
    /// The type's skills. A type not seen yet gets one player entity created
    /// and returned to its pool at once, which collects them; a type whose
    /// entity gives none throws std::logic_error.
    static EntitySkillsData GetEntitySkillsData(MortalEntityType type);
    static bool HasNewSkill(MortalEntityType type);
    /// Whether `skillData`, taken from its unit's own list, is the newest
    /// unlocked skill and has not been shown yet.
    static bool IsSkillNew(const Entities::SkillData& skillData);
};

}  // namespace Vantu::Managers
