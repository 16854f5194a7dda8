#pragma once
#include "ui/widgets/icons/ObjectToBarUI.h"

#include <engine/loop/Routine.h>

namespace Vantu::UI {

/// The flying icon of each currency; they differ only in how they go back to
/// their pool. An icon waiting out its second stays taken, so a new flight
/// takes other copies.

/// Hides its image and waits a second of real or game time before going back.
class DelayedObjectToBarUI : public ObjectToBarUI {
public:
    void BackToPool() override;

protected:
    virtual bool WaitsInRealTime() const { return false; }

private:
    Routine ReturnLater();
};

class CoinToBarUI : public DelayedObjectToBarUI {
protected:
    bool WaitsInRealTime() const override { return true; }
};
class CrystalToBarUI : public DelayedObjectToBarUI {
protected:
    bool WaitsInRealTime() const override { return true; }
};
class StarToBarUI : public DelayedObjectToBarUI {};
class SkipitToBarUI : public DelayedObjectToBarUI {};
class PvpTicketToBarUI : public DelayedObjectToBarUI {};
class RaidPointToBarUI : public DelayedObjectToBarUI {};
class CardToBarUI : public DelayedObjectToBarUI {
public:
    int GetPoolStartElementsCount() const override { return 5; }
};
/// Goes back to its pool at once, so a copy can fly again in the frame it landed.
class BrickToBarUI : public ObjectToBarUI {};

}  // namespace Vantu::UI
