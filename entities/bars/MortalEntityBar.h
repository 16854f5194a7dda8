#pragma once
#include "entities/bars/Bar.h"

#include "core/app/BattleUI.h"

#include <engine/core/Ref.h>
#include <engine/ui/RectTransform.h>


namespace Vantu::Entities {
class MortalEntity;
}

namespace Vantu::Entities::Bars {

/// A bar that shows a value of a mortal entity.
class MortalEntityBar : public Bar {
public:
    /// Takes the owner, ranges the fill over 0 .. its maximum health and
    /// shows its value at once.
    virtual void SetMortalEntity(MortalEntity* owner);
    MortalEntity* Owner() const { return _owner.Get(); }

protected:
    /// The owner is set (it may be destroyed since) and is dead.
    bool OwnerExistsAndDead() const;

    Ref<MortalEntity> _owner;
};

/// A bar that shows a value about any entity; its fill ranges over 0 .. 1.
class EntityBar : public Bar {
public:
    virtual void SetEntity(Vantu::Entity* owner);
    Vantu::Entity* Owner() const { return _owner.Get(); }

protected:
    Ref<Vantu::Entity> _owner;
};

/// The screen-space kind of a bar: it sits under the battle screen as its
/// first child and its anchors follow the viewport point of its owner.
template <class Base>
class Bar2D : public Base {
protected:
    void Awake() override {
        Base::Awake();
        _rectTransform = this->template GetComponent<::RectTransform>();
    }
    void OnOwnerSet() override { AttachToBattleScreen(this, _rectTransform.Get(), false); }
    void UpdatePosition() override { PlaceAtViewport(_rectTransform.Get(), this->GetBarPosition()); }

    Ref<::RectTransform> _rectTransform;
};

}  // namespace Vantu::Entities::Bars
