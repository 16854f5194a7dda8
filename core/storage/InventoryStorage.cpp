/*
 * Sets a new card entry's unlock state from its unit type alone.
 */
#include "core/storage/InventoryStorage.h"

namespace Vantu {

// An Archer entry has its preview shown yet stays locked, with UnlockLevel -1.
InventoryStorage::MortalEntitySave::MortalEntitySave(MortalEntityType entityType)
    : EntityType(entityType),
      PreviewShowed(entityType == MortalEntityType::Knight || entityType == MortalEntityType::Archer),
      IsUnlocked(entityType == MortalEntityType::Knight),
      UnlockLevel(entityType == MortalEntityType::Knight ? 1 : -1) {}

}  // namespace Vantu
