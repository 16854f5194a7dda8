#include "meta/castle/CastlesManager.h"

#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "core/storage/CastleSaves.h"
#include "core/storage/CastlesStorage.h"

namespace Vantu::Managers {

int CastlesManager::GetCurrentCastleIndex() { return CastleSaves::CurrentIndex(); }

bool CastlesManager::IsFirstCastle() { return CastlesStorage::Data().CastleSaves.size() <= 1; }

void CastlesManager::CreateNextCastleSave() { CastleSaves::CreateNext(); }

void CastlesManager::CreateCastleSave(int dataIndex) { CastleSaves::Create(dataIndex); }

const Configs::CastleData& CastlesManager::GetCurrentCastleData() {
    static const Configs::CastleData none;
    const Configs::CastlesConfig* config = Configs::Get<Configs::CastlesConfig>();
    if (config == nullptr) return none;
    const int current = GetCurrentCastleIndex();
    const auto& saves = CastlesStorage::Data().CastleSaves;
    // A save keeps the index of the castle record it was begun with.
    int dataIndex = current >= 0 && current < static_cast<int>(saves.size()) ? saves[current].CastleIndex : 0;
    if (dataIndex < 0) dataIndex = 0;
    const auto& tutorial = config->TutorialCastleDatas;
    const auto& loop = config->LoopCastleDatas;
    if (dataIndex < static_cast<int>(tutorial.size())) return tutorial[dataIndex];
    if (loop.empty()) return tutorial.empty() ? none : tutorial.back();
    return loop[(dataIndex - static_cast<int>(tutorial.size())) % static_cast<int>(loop.size())];
}

}  // namespace Vantu::Managers
