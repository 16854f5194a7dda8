/*
 * Turns a raw value into a proportion and hands it down a tree of fills. UpdateFill maps the value
 * onto the range and calls UpdateFill01, which feeds the additive fills first and then lets
 * ShowFill01 draw this one. SetMinMaxValue walks the same tree, and one busy flag, held through
 * FeedingScope, guards both walks.
 */
#include "ui/widgets/fills/UIFillBase.h"

#include "core/util/Debug.h"
#include "core/util/ExtensionMethods.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {
namespace {

/// Marks a fill busy for the length of one call.
class FeedingScope {
public:
    explicit FeedingScope(bool& flag) : _flag(flag) { _flag = true; }
    ~FeedingScope() { _flag = false; }
    FeedingScope(const FeedingScope&) = delete;
    FeedingScope& operator=(const FeedingScope&) = delete;

private:
    bool& _flag;
};

}  // namespace

VANTU_DEFINE_FIELDS(UIFillBase, Entity, _additiveFills, _revertInput, MinValue, MaxValue)

void UIFillBase::SetMinMaxValue(float minValue, float maxValue) {
    // Nothing is redrawn here: a new range shows with the next update.
    MinValue = minValue;
    MaxValue = maxValue;
    if (_feeding) return;
    FeedingScope scope(_feeding);
    for (const Ref<UIFillBase>& fill : _additiveFills) {
        if (UIFillBase* additive = fill.Get()) additive->SetMinMaxValue(minValue, maxValue);
    }
}

void UIFillBase::UpdateFill(float value) {
    if (MaxValue == MinValue) {
        UpdateFill01(value >= MaxValue ? 1.0f : 0.0f);
        return;
    }
    UpdateFill01(ExtensionMethods::Clamp01(ExtensionMethods::Map01Out(value, MinValue, MaxValue)));
}

void UIFillBase::UpdateFill01(float value01) {
    if (_feeding) {
        Debug::LogWarning("UIFillBase: " + name() + " is among its own additive fills; the loop is cut");
        return;
    }
    {
        FeedingScope scope(_feeding);
        // With the input reverted, 0.3 reaches the additive fills as 0.7, while ShowFill01 below
        // still gets 0.3.
        const float passed = Shown(value01);
        for (const Ref<UIFillBase>& fill : _additiveFills) {
            if (UIFillBase* additive = fill.Get()) additive->UpdateFill01(passed);
        }
    }
    ShowFill01(value01);
}

}  // namespace Vantu::UI
