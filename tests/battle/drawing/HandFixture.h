#pragma once
// A world for the battle hand and the spell bar: the card world (pools,
// small stats, a UI controller with the battle and menu screens) plus the
// shipped hand and spell bar templates placed on the raycast canvas, a
// battle scene, the spell timers subscribed and ticked by a stand-in of the
// game service's per-frame update, and spells that reload in 20 s.

#include "tests/support/ShippedResource.h"
#include "battle/drawing/HandCardsUI.h"
#include "battle/drawing/HandTypes.h"
#include "battle/drawing/SpellCard.h"
#include "battle/drawing/SpellsManager.h"
#include "battle/drawing/SpellsUI.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/storage/GameStorage.h"
#include "core/storage/InventoryStorage.h"
#include "meta/config/MetaConfig.h"

#include "tests/support/BattleSceneFake.h"
#include "tests/ui/widgets/cards/CardFixture.h"

#include <engine/core/Behaviour.h>
#include <engine/loop/World.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/RectTransform.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

namespace Vantu::Testing {

/// Raises the per-frame update the game service raises in the game.
class GameUpdater : public Behaviour {
protected:
    void Update() override { ServicesEvents::GameUpdate(); }
};

class FixedLocation : public ILocationsService {
public:
    std::string GetCurrentLocationSceneName() override { return "Location"; }
    int GetCurrentLocationIndex() override { return index; }
    int index = 0;
};

class HandFixture : public CardFixture {
protected:
    static constexpr float RELOAD = 20.0f;
    static constexpr float FRAME = 0.25f;

    void SetUp() override {
        CardFixture::SetUp();
        UI::RegisterHandTypes();
        WriteResource("UI/Parts/HandCardsUI", TestSupport::ReadShippedResource("UI/Parts/HandCardsUI"));
        WriteResource("UI/Parts/SpellsUI", TestSupport::ReadShippedResource("UI/Parts/SpellsUI"));
        WriteResource("UI/Parts/CardsSelectUI", TestSupport::ReadShippedResource("UI/Parts/CardsSelectUI"));
        for (MortalEntityType spell : {MortalEntityType::FireballSpell, MortalEntityType::FireballConsumSpell,
                                       MortalEntityType::RageSpell, MortalEntityType::ArrowsHeilSpell}) {
            Managers::StatsManager::GetSettings(spell)->Stats.AttackInfo.AttackTime = RELOAD;
        }
        Services::Provide<ISceneService>(&scene);
        Services::Provide<ILocationsService>(&location);
        Managers::SpellsManager::Init();
        GameObject::Create("GameService")->AddComponent<GameUpdater>();
        World::SetFixedFrameDelta(FRAME);
        GameStorage::Data().Level = 10;
    }

    static GameConfig& Config() { return *Configs::Get<GameConfig>(); }
    static MetaConfig& Meta() { return *Configs::Get<MetaConfig>(); }

    /// The template of `path` made live under the raycast canvas, initialised like the UI controller does.
    template <class T>
    T* MakePart(const std::string& path) {
        GameObject* copy = Instantiate(Resources::Load<GameObject>(path), canvas->transform());
        copy->SetActive(false);
        T* part = copy->GetComponent<T>();
        part->Init();
        return part;
    }
    UI::HandCardsUI* ShowHand() {
        UI::HandCardsUI* hand = MakePart<UI::HandCardsUI>("UI/Parts/HandCardsUI");
        hand->Show(false);
        return hand;
    }
    UI::SpellsUI* ShowSpells() {
        UI::SpellsUI* spells = MakePart<UI::SpellsUI>("UI/Parts/SpellsUI");
        spells->Show(false);
        return spells;
    }
    static void AddToHand(std::initializer_list<MortalEntityType> units) {
        for (MortalEntityType unit : units) Raise(GameEvents::OnCardAddedToHand, unit);
    }

    /// A real tap at the centre of a UI element, through the engine's input.
    void TapOn(Component* element) {
        Vector3 corners[4];
        static_cast<RectTransform*>(element->transform())->GetWorldCorners(corners);
        input.Tap(Vector2((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f));
    }

    static void StepSeconds(float seconds) { World::StepFrames(static_cast<int>(seconds / FRAME + 0.5f)); }

    static void SetUses(MortalEntityType spell, int uses) {
        auto& saves = InventoryStorage::Data().SpellSaves;
        saves.clear();
        InventoryStorage::SpellSave save;
        save.EntityType = spell;
        save.UsesCount = uses;
        saves.push_back(save);
    }

    TestSupport::BattleSceneFake scene{true};
    FixedLocation location;
};

}  // namespace Vantu::Testing
