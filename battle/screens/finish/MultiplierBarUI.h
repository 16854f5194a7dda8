#pragma once
#include "ui/framework/panels/BaseUI.h"

#include <engine/math/Color.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::UI {

/// The reward multiplier bar of the finish screen: a needle over coloured
/// ranges, each worth a multiplier of the level's coins. Until the needle
/// swings, it rests on one authored range (`_arrowRangeIndex`, -1 for
/// none): Play only marks it swinging and Claim stops it there.
// STAND-IN: reward multiplier bar
class MultiplierBarUI : public BaseUI {
public:
    enum class ArrowPlayMode { Default = 0, SlowDown = 1, SlowDownAndShowTip = 2 };

    /// One range of the fan: its multiplier and its colour.
    struct RangeData {
        float OutputMultiplier = 1.0f;
        ::Color Color = ::Color::white();

        VANTU_RECORD(OutputMultiplier, Color)
    };

    void Play(ArrowPlayMode arrowPlayMode);
    /// Stops the needle: the multiplier of the range under it, else the first range's.
    void Claim(float& multiplier);
    /// The range under the needle, or 0 and transparent black when it is in none.
    void GetValue(float& value, ::Color& color) const;

    bool IsPlaying() const { return _playing; }
    ArrowPlayMode LastPlayMode() const { return _lastPlayMode; }
    int PlayCount() const { return _playCount; }
    /// Where the needle rests (tests and the debug tools move it).
    void SetArrowRangeIndex(int index) { _arrowRangeIndex = index; }

    VANTU_FIELDS(BaseUI, _ranges, _arrowRangeIndex)
    const char* TypeName() const override { return "MultiplierBarUI"; }

private:
    const RangeData* CurrentRange() const;

    std::vector<RangeData> _ranges;
    int _arrowRangeIndex = 0;
    bool _playing = false;
    ArrowPlayMode _lastPlayMode = ArrowPlayMode::Default;
    int _playCount = 0;
};

}  // namespace Vantu::UI
