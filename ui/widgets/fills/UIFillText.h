#pragma once
#include "ui/widgets/fills/UIFillBase.h"

#include <engine/core/Ref.h>

#include <string>

class Text;

namespace Vantu::UI {

/// A fill shown as a number text, a percentage by default: the value of the
/// range the proportion stands for, written with at least `_numBeforePoint`
/// integer digits and exactly `_numAfterPoint` decimals into `_format`
/// ({0} the value, {1} the minimum, {2} the maximum). Its range starts as
/// the override range. A reverted input reaches only its additive fills.
class UIFillText : public UIFillBase {
public:
    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void ShowFill01(float value01) override;

private:
    /// "0", "00.0" and the like: the digits the value is written with.
    std::string NumberPattern() const;
    Text* TargetText() const;

    float _overrideMinValue = 0.0f;
    float _overrideMaxValue = 100.0f;
    std::string _format = "{0}%";
    int _numBeforePoint = 1;
    int _numAfterPoint = 0;
    Ref<Text> _text;
};

}  // namespace Vantu::UI
