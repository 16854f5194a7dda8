#pragma once
#include "core/util/EnumNames.h"
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class GameObject;

namespace Vantu::UI {

/// Shows or hides a container on every enable by comparing the player's
/// coins with a threshold (strictly fewer, strictly more, or not at all).
class ObjectSwitcherByGold : public BaseUI {
public:
    #define VANTU_GOLD_COMPARE_TYPE_MEMBERS(X) \
        X(None, 0)                             \
        X(BiggerThen, 1)                       \
        X(SmallerThen, 2)
    enum class CompareType { VANTU_GOLD_COMPARE_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };

    /// Applied on the next enable.
    void SetTargetCount(int targetCount) { _targetCount = targetCount; }
    void SetContainer(GameObject* container) { _container = container; }

    /// Whether the container shows for `coins`; nothing to decide for None.
    static bool IsShown(CompareType compareType, int coins, int targetCount);

    VANTU_DECLARE_FIELDS()

protected:
    void OnEnable() override;
    /// The player's coins from the wallet service; 0 while there is none.
    virtual int GetCoins() const;

private:
    Ref<GameObject> _container;
    int _targetCount = 0;
    CompareType _compareType = CompareType::None;
};

}  // namespace Vantu::UI
