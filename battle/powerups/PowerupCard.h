#pragma once
#include "core/entity/Element.h"
#include "core/types/MetaTypes.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <functional>
#include <typeindex>
#include <typeinfo>

class GameObject;
class Image;
class Text;

namespace Vantu {

namespace UI {
class VAdsButton;
}

/// One powerup offered before a battle: its icons and name, and a
/// rewarded-ad button that takes it (an advertisement watched, or a skip
/// token spent; no advertisement while the powerup tutorial runs). Pooled;
/// the powerups list sets cards up through Init and the popup that owns the
/// list hears which card was taken.
class PowerupCard : public Element {
public:
    /// The taken card and how it was paid for.
    using ClickHandler = std::function<void(PowerupCard*, CurrencyFlowReason)>;

    /// The class of the offered powerup (as the powerups manager keys it);
    /// `void` for a card that offers none.
    std::type_index Powerup = typeid(void);
    /// The card was set up while the powerup tutorial ran.
    bool IsTutorial = false;

    /// Shows the player's powerup of class `powerup`; a successful button
    /// result then calls `onClick` (none: the card only shows).
    virtual void Init(std::type_index powerup, ClickHandler onClick);

    void OnReturnedToPool() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "PowerupCard"; }

protected:
    Ref<UI::VAdsButton> _button;
    Ref<::Image> _mainImage;
    Ref<::Image> _typeImage;
    Ref<::Text> _nameTextMesh;
    Ref<GameObject> _rewardContainer;
    ClickHandler _onClick;

private:
    void ShowPowerup();
    void Listen(bool listen);
    void OnButtonResult(bool success);
};

}  // namespace Vantu
