#include "meta/castle/CastlesManager.h"

#include "core/storage/CastleSaves.h"

namespace Vantu::Managers {

int CastlesManager::GetCurrentCastleIndex() { return CastleSaves::CurrentIndex(); }

void CastlesManager::CreateNextCastleSave() { CastleSaves::CreateNext(); }

void CastlesManager::CreateCastleSave(int dataIndex) { CastleSaves::Create(dataIndex); }

}  // namespace Vantu::Managers
