#pragma once
#include "battle/screens/CardsGetterList.h"
#include "core/services/tweens/Tween.h"
#include "core/types/EntityTypes.h"
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <memory>
#include <vector>

namespace Vantu::UI {

class CardsList;
class UnitCard;

/// The pre-game card selection. With deck selection the hand is the deck
/// and is only announced; otherwise the hand is filled from the ready units:
/// all of them at once when they fit, else one pick at a time from small
/// samples that walk round a shuffled queue. Then the powerup choice is
/// offered, or the battle starts.
class CardsSelectUI : public ScreenPartUI {
public:
    template <typename T>
    using CardsGetterList = UI::CardsGetterList<T>;

    void OnShowed() override;

    /// For runs that start a battle themselves (a `--level` run): while set,
    /// the part fills the hand as soon as it shows, the ready units in order,
    /// offers nothing and leaves the start to the caller.
    static void SetFillAtOnce(bool fillAtOnce);

    /// The unit cards offered now.
    std::vector<UnitCard*> GetCards() const;
    /// Every offered card's click: picks its unit into the hand.
    virtual void OnCardClicked(UnitCard* unitCard);

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "CardsSelectUI"; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StartSelection();
    void FillAtOnce();
    static void AnnounceHand();
    static std::vector<MortalEntityType> EmptyHandAndGetReadyUnits();
    void CreateSamples();
    void UpdateQueue();
    bool IsOffered(MortalEntityType unit) const;
    void CheckPowerupsToShow();
    void PlayWave();
    void StopTweens();

    int _samplesCount = 3;
    float _waveDelay = 3.0f;
    Ref<CardsList> _cardsList;

    std::unique_ptr<CardsGetterList<MortalEntityType>> _cardsInQueue;
    TweenPtr _startDelay;
    TweenPtr _waveTween;
    float _lastClickTime = 0.0f;
    /// Set while this showing's selection runs: it ends exactly once.
    bool _selecting = false;
};

}  // namespace Vantu::UI
