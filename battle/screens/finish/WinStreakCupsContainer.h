#pragma once
#include "core/services/tweens/Tween.h"
#include "ui/framework/panels/UIElement.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

class GameObject;
class Image;
class Text;

namespace Vantu::UI {

class WinStreakCup;

/// The finish screens' row of cups for the chests' win streak: one cup per
/// win a chest needs, filled for the wins so far, with a fill bar and a
/// "wins/needed" text. After a victory the new cup fills a second later and,
/// when the streak is complete, the row grants the streak chest, shows its
/// picture and starts the streak again. It holds no state: it reads the
/// streak from the chests manager each time it is enabled.
class WinStreakCupsContainer : public UIElement {
public:
    static constexpr int TUTORIAL_LEVELS_COUNT = 2;

    virtual void AnimateVictory();
    virtual void AnimateDefeat();
    virtual void SetProgress(int cups);
    /// Two while the player's level is below 3, else the wins a chest needs.
    virtual int GetCupsCount();
    virtual void UpdateState(int cups);
    /// Redraws the row from the streak the finish screen just restored.
    void StreakSaved();

    WinStreakCup* GetCup(int index) const;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "WinStreakCupsContainer"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float CUP_FILL_DELAY = 1.0f;

    void FillWonCup(int cups, int battleLevel);
    void GrantStreakChest(int battleLevel);
    void StopPending();

    std::vector<Ref<WinStreakCup>> _cups;
    Ref<::Image> _progressFill;
    Ref<::Text> _progressText;
    Ref<GameObject> _border3;
    Ref<GameObject> _border2;
    Ref<::Image> _newChestImage;
    TweenPtr _pending;
};

}  // namespace Vantu::UI
