/*
 * Refreshes both avatar panels after the base screen's own handling, giving each its battle info
 * before its card powers are enabled; an empty reference skips that side alone.
 */
#include "battle/screens/DefeatUI.h"

#include "ui/widgets/avatars/AvatarDataUI.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(DefeatUI, ScreenUI, _opponentAvatarDataUI, _playerAvatarDataUI)

void DefeatUI::OnShowed() {
    ScreenUI::OnShowed();
    if (OpponentAvatarDataUI* opponent = _opponentAvatarDataUI.Get()) {
        opponent->UpdateBattleInfo();
        opponent->EnableCardsPower();
    }
    if (PlayerAvatarDataUI* player = _playerAvatarDataUI.Get()) {
        player->UpdateBattleInfo();
        player->EnableCardsPower();
    }
}

}  // namespace Vantu::UI
