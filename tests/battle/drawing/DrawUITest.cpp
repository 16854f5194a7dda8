// The drawing part on a small field seen straight from above: a floor on
// "Ground", the input service fed by scripted touches through the main
// camera, a button on a canvas, a front line whose player territory is the
// south half (z < 10), the shipped DrawUI and DrawTrail templates, and a
// shown hand with a knight card selected (10 energy a knight).
#include "battle/drawing/DrawInputTypes.h"
#include "battle/drawing/DrawTrail.h"
#include "battle/drawing/DrawUI.h"
#include "battle/drawing/HandCardsUI.h"
#include "battle/drawing/SpellCard.h"
#include "battle/drawing/SpellsManager.h"
#include "battle/drawing/SpellsUI.h"
#include "core/app/FrontLine.h"
#include "core/app/IFrontLine.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/managers/DrawEnergyManager.h"
#include "core/services/input/InputService.h"
#include "core/storage/StorageTypes.h"
#include "core/types/ArmyDrawSettings.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/combat/spells/FireballSpell.h"
#include "entities/combat/spells/RageSpell.h"
#include "entities/mortal/MountPoint.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Knight.h"
#include "entities/units/Wasp.h"
#include "ui/UITypes.h"
#include "ui/widgets/cards/UnitCard.h"

#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/ButtonCanvas.h"
#include "tests/support/TempDataRoot.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/math/LayerMask.h>
#include <engine/physics/BoxCollider.h>
#include <engine/resources/Resources.h>
#include <engine/render/Camera.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/render/TrailRenderer.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>
#include <engine/ui/events/EventSystem.h>
#include <engine/ui/events/GraphicRaycaster.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace MortalTests;
using Vantu::UI::DrawUI;

namespace {

// Written into the knight's settings during SetUp and used again in the expected balances, so the
// price is stated once.
constexpr float KNIGHT_COST = 10.0f;
// The player may draw south of this line.
constexpr float TERRITORY_END_Z = 10.0f;

/// The player holds the south half; a draw position is the point itself.
class SouthHalfFrontLine : public IFrontLine {
public:
    // The result is written even when the answer is no, so the return value decides. The border
    // itself is out: z = 9.9 is allowed for the player and z = 10 is not; any other side is
    // refused everywhere.
    bool TryGetUnitDrawPosition(const Vector3& point, ArmyType side, Vector3& result) override {
        result = point;
        return side == ArmyType::Player && point.z < TERRITORY_END_Z;
    }
    bool TryGetGridPositionByPoint(const Vector3&, int&, int&) override { return false; }
    bool Raycast(int, int, int, int, int, int&, int&) override { return false; }
    const FrontLineGridPoint& GetGridPoint(int, int) override { return _point; }

private:
    FrontLineGridPoint _point;
};

/// The battle hand without its card slots: the card under test is selected by hand.
class BareHand : public UI::HandCardsUI {
public:
    // Does nothing, so the hand builds no cards and the selected one is exactly the card the
    // fixture passes to SelectCard.
    void CreateCards() override {}
};

/// A spell of kind K that records where it is aimed and cast.
template <class K>
class SpellProbe : public K {
public:
    // Static because the spell under test is a copy from the pool that the test does not hold.
    // Each K has its own pair of lists, shared by all its copies, and they outlast a test, so they
    // must be cleared before use.
    static inline std::vector<Vector3> aims;
    static inline std::vector<Vector3> casts;
    void UpdateAim(Vector3 position) override { aims.push_back(position); }
    // Notes the spot and returns the spell at once, with none of the real spell's effects. The
    // this-> is required, as Return comes from a base that depends on K.
    void ApplySpell(Vector3 position) override {
        casts.push_back(position);
        this->Return();
    }
};
using FireballProbe = SpellProbe<Entities::FireballSpell>;
using RageProbe = SpellProbe<Entities::RageSpell>;

/// A spell card of a chosen spell, without its looks.
class BareSpellCard : public UI::SpellCard {
public:
    void SetSpellType(MortalEntityType type) { _spellType = type; }
};

// Builds the whole path from finger to unit: scripted touches reach the input service, the camera
// turns them into field points, and DrawUI spends energy and takes units from the pools. Results
// are read from events and balances.
class DrawUITest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        // The mortal fixtures, with the pictures the shipped DrawUI names beside them.
        const std::string fixtures = Resources::dataRoot();
        // The fixtures are copied into a folder of the test's own, so the shipped pictures can be
        // put beside them without changing the source tree.
        _data = std::make_unique<TestSupport::TempDataRoot>("vantu-drawui");
        _data->CopyIn(fixtures);
        _data->CopyShippedUILooks();
        // All registrations come before LoadShipped, because the templates name their components
        // by type.
        RegisterEngineTypes();
        UI::RegisterUITypes();
        RegisterDrawInputTypes();
        RegisterStorageTypes();
        Configs::EnergyData player;
        player.ArmyType = ArmyType::Player;
        player.MaxEnergyLevel = 100.0f;
        _gameConfig->EnergySettings.EnergyDatas = {player};
        // Set before the card is initialised, so card, drawing and balance agree on the price. The
        // 100 energy below then pays for ten knights.
        Managers::StatsManager::GetSettings(MortalEntityType::Knight)->Stats.EnergyCost = KNIGHT_COST;
        Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 100.0f, 0.0f);

        BakeFloor();
        pools.AddUnitTemplate<Knight>("GroundUnit");
        trailPool = pools.AddTemplate(LoadShipped("Poolable/DrawTrail")->GetComponent<DrawTrail>());
        // From here the global front line points at a fixture member, which is why TearDown clears
        // it.
        FrontLine::SetInstance(&frontLine);
        BuildCamera();
        BuildCanvas();
        input = GameObject::Create("InputService")->AddComponent<InputService>();
        // A copy of the shipped part is placed under the canvas, so the canvas has to exist by
        // now. Init comes before Show.
        drawUI = Instantiate(LoadShipped("UI/Parts/DrawUI"), canvas->transform())->GetComponent<DrawUI>();
        drawUI->Init();
        drawUI->Show(false);
        hand = GameObject::Create<RectTransform>("Hand", canvas->transform())->AddComponent<BareHand>();
        hand->Show(false);
        card = GameObject::Create<RectTransform>("Card", hand->transform())->AddComponent<UI::UnitCard>();
        // The card needs its unit type before the hand selects it, since the selection decides
        // which unit a stroke draws.
        card->Init(MortalEntityType::Knight, {}, false);
        hand->SelectCard(card);
        Listen();
        World::Step();  // the input service switches on
    }

    // The front line is cleared while the member it points at still exists. The data folder goes
    // last, after the world that was using it.
    void TearDown() override {
        FrontLine::SetInstance(nullptr);
        MortalWorldTest::TearDown();
        _data.reset();
    }

    std::unique_ptr<TestSupport::TempDataRoot> _data;

    // Uses EXPECT because gtest's ASSERT macros need a function returning void. A text that does
    // not parse skips the loader and gives null, so both failures are recorded here.
    static GameObject* LoadShipped(const std::string& resource) {
        std::ifstream file(std::string(VANTU_SOURCE_DIR) + "/data/resources/" + resource + ".json");
        std::stringstream text;
        text << file.rdbuf();
        const auto json = JsonValue::Parse(text.str());
        EXPECT_TRUE(json.has_value()) << resource;
        std::string error;
        GameObject* loaded = json ? TemplateLoader::Load(*json, resource, resource + ".json", resource, error) : nullptr;
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }

    void BuildCamera() {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        // High above the origin and looking straight down, so a screen point maps to one floor
        // point and a drag along z does not drift in x.
        object->transform()->SetPositionAndRotation({0, 60, 0}, Quaternion::Euler(90, 0, 0));  // screen up is +z
        object->AddComponent<Camera>();
    }

    /// A screen-space canvas with a 200 × 200 button at (100, 100), and the event system.
    void BuildCanvas() {
        canvas = TestSupport::BuildButtonCanvas();
    }

    // Each handler has its own key. Positions are noted at the moment of drawing, so later steps
    // of the unit do not matter. Waves are copied by value, so the checks do not depend on how
    // long the event's object lives.
    void Listen() {
        GameEvents::OnMortalEntityDrawnByPlayer->Subscribe(Handler<MortalEntity*>::Closure(
            1, [this](MortalEntity* unit) { drawn.push_back(unit->Position()); }, "drawn"));
        GameEvents::OnPlayerDrawnWave->Subscribe(Handler<WaveDrawCallback*>::Closure(
            2, [this](WaveDrawCallback* wave) { waves.push_back(*wave); }, "waves"));
        GameEvents::OnPlayerTryDrawButHaveNoEnergy->Subscribe(
            Handler<>::Closure(3, [this] { ++noEnergyFrames; }, "no energy"));
    }

    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    /// Presses at `from`, then moves in `steps` equal frames to `to`, holding.
    void PressAndDrag(Vector3 from, Vector3 to, int steps) {
        scripted.Press(0, ScreenOf(from));
        World::Step();
        for (int i = 1; i <= steps; ++i) {
            scripted.Move(0, ScreenOf(Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
            World::Step();
        }
    }

    void Release() {
        scripted.Release(0);
        World::StepFrames(2);  // the lifted touch is listed once more, then the release comes
    }

    static float Energy() { return Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Player); }

    /// How far along z each drawn unit stands from `start`.
    std::vector<float> DrawnAlongZ(Vector3 start) const {
        // Rounds to hundredths, so the trip through screen coordinates and back cannot break an
        // exact comparison: 1.9998 becomes 2.
        std::vector<float> offsets;
        for (const Vector3& at : drawn) offsets.push_back(std::round((at.z - start.z) * 100.0f) / 100.0f);
        return offsets;
    }

    /// A box 2 high across the stroke on `layer`.
    static void Wall(const char* layer, Vector3 centre, Vector3 size) {
        GameObject* wall = GameObject::Create("Wall");
        wall->SetLayer(LayerMask::NameToLayer(layer));
        wall->transform()->SetPosition(centre);
        wall->AddComponent<BoxCollider>()->SetSize(size);
    }

    SouthHalfFrontLine frontLine;
    ScriptedInput scripted;
    GameObject* canvas = nullptr;
    InputService* input = nullptr;
    DrawUI* drawUI = nullptr;
    UI::HandCardsUI* hand = nullptr;
    UI::UnitCard* card = nullptr;
    // Holds the trail that AddTemplate returned, not a pool. It is kept so that a second set of
    // pools can register the same template.
    DrawTrail* trailPool = nullptr;
    std::vector<Vector3> drawn;
    std::vector<WaveDrawCallback> waves;
    // Counts how often the event was raised, which tells a message repeated every frame from one
    // given once.
    int noEnergyFrames = 0;
};

// Knights stand 2 units apart, so a stroke of 5 holds those at 0, 2 and 4. The jump gets one on
// the press frame and one on the single move frame; the third follows while the finger rests. All
// three cases use the same spots, so knights already standing there do not block new ones.
TEST_F(DrawUITest, UnitsAppearOneSpawnOffsetApartAlongTheStrokeAndTheStrokeIsOneWave) {
    const Vector3 start(0, 0, -10);
    struct Case {
        const char* name;
        float length;
        int steps;
        std::vector<float> expected;
    };
    const std::vector<Case> cases{
        {"held still", 0.0f, 5, {0}},
        {"a slow 5-unit drag", 5.0f, 10, {0, 2, 4}},
        // One unit a frame at most: the rest follow while the finger rests.
        {"a 5-unit jump", 5.0f, 1, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawn.clear();
        waves.clear();
        // Every case spends energy, so the balance is refilled to keep the expected remainder
        // simple: three knights leave 70.
        Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 100.0f, 0.0f);
        PressAndDrag(start, start + Vector3(0, 0, c.length), c.steps);
        EXPECT_EQ(DrawnAlongZ(start), c.expected);
        World::StepFrames(3);
        EXPECT_EQ(DrawnAlongZ(start).size(), c.length > 0.0f ? 3u : 1u) << "resting finishes the stroke";
        EXPECT_TRUE(waves.empty()) << "the wave is sent on release";
        ASSERT_NE(drawUI->CurrentTrail(), nullptr);
        Release();

        EXPECT_FLOAT_EQ(Energy(), 100.0f - KNIGHT_COST * static_cast<float>(drawn.size()));
        ASSERT_EQ(waves.size(), 1u);
        EXPECT_EQ(waves[0].MortalEntityType, MortalEntityType::Knight);
        EXPECT_EQ(waves[0].Count, static_cast<int>(drawn.size()));
        // A wave's position is that of its first unit, not of the point where the finger lifted.
        EXPECT_NEAR(waves[0].Position.z, start.z, 1e-3f);
        EXPECT_EQ(drawUI->CurrentTrail(), nullptr) << "the trail is dropped on release";
    }
    // One second, well past the trail's 0.6 s, so every stopped trail has had time to return.
    World::StepFrames(60);
    EXPECT_EQ(pools.PoolOf<DrawTrail>()->TakenCount(), 0) << "stopped trails go back to their pool";
}

// The candidate 6 units along lies at z = -4, inside the wall. It is dropped and not shifted: the
// next ones stay at 8 and 10, on the same 2-unit grid, and the wave counts the five units really
// made.
TEST_F(DrawUITest, ACandidateOnAnObstacleIsSkippedAndTheStrokeKeepsItsSpacingPastIt) {
    Wall("GroundUnitObstacle", {0, 1, -4}, {6, 2, 1});  // across z -4.5 .. -3.5
    const Vector3 start(0, 0, -10);
    PressAndDrag(start, start + Vector3(0, 0, 10.5f), 21);
    // A few resting frames let units still due appear before the finger lifts.
    World::StepFrames(3);
    Release();
    EXPECT_EQ(DrawnAlongZ(start), (std::vector<float>{0, 2, 4, 8, 10})) << "nothing at 6, on the wall";
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0].Count, 5);
    EXPECT_FLOAT_EQ(Energy(), 100.0f - 5 * KNIGHT_COST) << "the skipped spot costs nothing";
}

TEST_F(DrawUITest, AFlierIgnoresGroundObstaclesAndAWalkerAirObstacles) {
    const int air = LayerMask::GetMask({"AirUnitObstacle"});
    const int ground = LayerMask::GetMask({"GroundUnitObstacle"});
    // The mask also holds other layers, so both sides are cut down to the two obstacle bits. A
    // knight must have the ground bit without the air one, a wasp the reverse.
    EXPECT_EQ(DrawUI::GetDrawEntityMask(MortalEntityType::Knight) & (air | ground), ground);
    // A flier still needs a floor to be aimed at: the next check asks that every bit of the ground
    // mask is in the wasp's mask as well.
    EXPECT_EQ(DrawUI::GetDrawEntityMask(MortalEntityType::Wasp) & (air | ground), air);
    EXPECT_EQ(DrawUI::GetDrawEntityMask(MortalEntityType::Wasp) & DrawUI::GetDrawGroundMask(),
              DrawUI::GetDrawGroundMask());
}

// With 25 energy the stroke pays for knights at 0 and 2, keeps 5 and fails at 4. That failure
// closes the wave of two and swaps the coloured trail for the grey one. Once energy is back, the
// press goes on with a new wave.
TEST_F(DrawUITest, RunningShortMidStrokeSendsTheWaveSoFarAndLaterUnitsOfThePressFormANewOne) {
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 25.0f, 0.0f);  // two knights
    ArmyDrawSettings powered;
    powered.DrawTrailColor = Color::red();  // a powerup's colour
    // Applied before the press, so the trail made for the stroke already takes the red.
    Managers::ArmyManager::Armies().at(ArmyType::Player)->ApplyDrawSettings(powered);
    const Vector3 start(0, 0, -10);
    PressAndDrag(start, start, 1);
    ASSERT_NE(drawUI->CurrentTrail(), nullptr);
    EXPECT_EQ(drawUI->CurrentTrail()->Line()->colorGradient.colorKeys().front().color, Color::red());
    EXPECT_EQ(drawUI->CurrentTrail()->StartPoint()->color().r, 1.0f);
    // Thirteen moves of 0.5 bring the finger to 6.5, well beyond the spot at 4 where the energy
    // runs out, so several frames pass without enough of it.
    for (int i = 1; i <= 13; ++i) {
        scripted.Move(0, ScreenOf(start + Vector3(0, 0, 0.5f * static_cast<float>(i))));
        World::Step();
    }
    EXPECT_EQ(DrawnAlongZ(start), (std::vector<float>{0, 2}));
    ASSERT_EQ(waves.size(), 1u) << "sent on the first frame that found the energy short";
    EXPECT_EQ(waves[0].Count, 2);
    EXPECT_GT(noEnergyFrames, 1) << "told every frame the finger stays without energy";
    EXPECT_EQ(drawUI->CurrentTrail(), nullptr);
    ASSERT_NE(drawUI->CurrentGrayTrail(), nullptr);
    // The multiplier 2 halves the grey trail's life to 0.3 s.
    EXPECT_FLOAT_EQ(drawUI->CurrentGrayTrail()->DestructTimeMultiplier(), 2.0f);
    EXPECT_NE(drawUI->CurrentGrayTrail()->Line()->colorGradient.colorKeys().front().color, Color::red());
    EXPECT_TRUE(drawUI->IsPulsePlaying());
    EXPECT_TRUE(drawUI->IsNoEnergyLabelPlaying());
    EXPECT_FLOAT_EQ(Energy(), 5.0f);

    const int framesBefore = noEnergyFrames;
    World::StepFrames(3);
    EXPECT_EQ(noEnergyFrames, framesBefore + 3);
    EXPECT_EQ(waves.size(), 1u) << "an empty record is not sent again";

    // Enough for one knight. It appears at 4, the spot that could not be paid for, although the
    // finger is already at 6.5, so the stroke keeps its spacing across the pause. The second wave
    // starts there too.
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 15.0f, 0.0f);
    World::Step();
    EXPECT_EQ(DrawnAlongZ(start), (std::vector<float>{0, 2, 4}));
    EXPECT_EQ(drawUI->CurrentGrayTrail(), nullptr) << "the coloured trail replaces the grey one";
    EXPECT_NE(drawUI->CurrentTrail(), nullptr);
    Release();
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[1].Count, 1);
    EXPECT_NEAR(waves[1].Position.z, start.z + 4.0f, 1e-3f);
}

// With 5 energy no knight can be paid for, so every held frame asks for the pulse and the label
// again. A request during a running tween must leave it alone. Comparing the tween pointers shows
// whether a new one was started.
TEST_F(DrawUITest, HoldingWithoutEnergyNeverRestartsARunningPulseOrLabel) {
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 5.0f, 0.0f);
    PressAndDrag({0, 0, -10}, {0, 0, -10}, 1);
    const Tween* pulse = drawUI->PulseTween();
    const Tween* label = drawUI->NoEnergyLabelTween();
    ASSERT_NE(pulse, nullptr);
    ASSERT_NE(label, nullptr);
    // Real time, 1/60 s a frame: the pulse takes 0.19 s, the label 1.6 s.
    World::StepFrames(6);
    EXPECT_EQ(drawUI->PulseTween(), pulse) << "still the first pulse";
    // Makes 20 frames since the pointers were read, about 0.33 s: longer than the 0.19 s pulse,
    // far shorter than the 1.6 s label. So a new pulse is due while the first label still runs.
    World::StepFrames(14);
    EXPECT_NE(drawUI->PulseTween(), pulse) << "a finished pulse comes again while the finger stays";
    EXPECT_EQ(drawUI->NoEnergyLabelTween(), label);
    EXPECT_TRUE(drawUI->IsNoEnergyLabelPlaying());
    EXPECT_TRUE(drawn.empty());
    EXPECT_FLOAT_EQ(Energy(), 5.0f);
}

// The press falls on the tower's own position. The knight has to become a child of the seat, 3
// units up, and cost the usual 10. Mounting leaves neither a trail nor a wave record, unlike a
// unit drawn on the ground.
TEST_F(DrawUITest, AUnitDrawnOverAFriendlyTowerItCanMountSitsOnItsSeatAndPays) {
    const auto json = JsonValue::Parse(R"({"name": "Tower", "layer": "Tower", "components": [
        {"type": "Tower"}, {"type": "BoxCollider", "size": [3, 6, 3]}],
        "children": [{"name": "Seat", "position": [0, 3, 0], "components": [{"type": "MountPoint", "RidersTypes": [1]}]}]})");
    ASSERT_TRUE(json.has_value());
    std::string error;
    GameObject* original = TemplateLoader::Load(*json, "Test/Tower", "Tower.json", "Tower", error);
    ASSERT_NE(original, nullptr) << error;
    GameObject* object = Instantiate(original, Vector3(5, 0, -5), Quaternion::identity());
    auto* tower = object->GetComponent<Entities::Tower>();
    GameObject* seat = object->transform()->Find("Seat")->gameObject();
    tower->InitStats(FighterStats(500.0f));
    // Puts the tower on the player's side, which is what makes its seat open to the drawn knight.
    Managers::CharacterManager::DistributeEntity(tower, ArmyType::Player);
    tower->ResetEntity();

    PressAndDrag({5, 0, -5}, {5, 0, -5}, 1);
    // Holding on for five more frames gives a second rider every chance to appear.
    World::StepFrames(5);
    ASSERT_EQ(drawn.size(), 1u) << "a full seat takes no more riders";
    Entities::MountPoint* point = seat->GetComponent<Entities::MountPoint>();
    ASSERT_NE(point->GetRider(), nullptr);
    EXPECT_EQ(point->GetRider()->transform()->parent(), seat->transform());
    EXPECT_NEAR(point->GetRider()->Position().y, 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Energy(), 100.0f - KNIGHT_COST);
    EXPECT_EQ(drawUI->CurrentTrail(), nullptr) << "a mount draws no trail";
    Release();
    EXPECT_TRUE(waves.empty()) << "nor is it a wave";

    drawn.clear();
    // Empties the seat first, so the refusal that follows can only come from the tower's new side.
    // Nothing is drawn on the ground beneath it either.
    point->Reset();
    Managers::CharacterManager::DistributeEntity(tower, ArmyType::Enemy);
    PressAndDrag({5, 0, -5}, {5, 0, -5}, 3);
    Release();
    EXPECT_TRUE(drawn.empty()) << "an enemy tower takes no rider of ours";
}

TEST_F(DrawUITest, TheBarShowsTheWholeEnergyAndTheOverflowLabelWhatLiesPastTheMaximum) {
    // Found by path in the shipped template, so renaming EnergyBar, Overflow or Text there breaks
    // this test.
    auto* overflowText = drawUI->transform()->Find("EnergyBar/Overflow/Text")->gameObject()->GetComponent<Text>();
    GameObject* overflow = drawUI->transform()->Find("EnergyBar/Overflow")->gameObject();
    struct Case {
        float current, overflowEnergy;
        bool shown;
        const char* text;
    };
    // An overflow of 7.5 reads +7: the fraction is cut, so the label does not promise more than
    // there is. With no overflow the label is hidden, whether the account is full or at 60.
    for (const Case& c : {Case{100, 7.5f, true, "+7"}, Case{100, 0, false, ""}, Case{60, 0, false, ""}}) {
        SCOPED_TRACE(std::to_string(c.current + c.overflowEnergy));
        Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, c.current, c.overflowEnergy);
        // The label follows the balance on the next frame, not at the call that changes it.
        World::Step();
        EXPECT_EQ(overflow->activeSelf(), c.shown);
        // A hidden label's text is left unchecked, as only its absence matters.
        if (c.shown) {
            EXPECT_EQ(overflowText->text(), c.text);
        }
    }
}

// Where the press began decides for the whole touch. The finger then passes z = -9 to 0, ground
// the player may draw on, and still makes nothing. The second press starts on the field and draws
// one knight, so the block ends with the touch.
TEST_F(DrawUITest, APressThatBeganOnTheUINeverDrawsEvenWhenDraggedOntoTheField) {
    scripted.Press(0, {200, 200});  // on the button
    World::Step();
    for (int i = 1; i <= 10; ++i) {
        scripted.Move(0, ScreenOf({0, 0, -10.0f + static_cast<float>(i)}));
        World::Step();
    }
    Release();
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(waves.empty());
    EXPECT_FLOAT_EQ(Energy(), 100.0f);

    PressAndDrag({0, 0, -10}, {0, 0, -10}, 1);  // the part itself takes no touches
    Release();
    EXPECT_EQ(drawn.size(), 1u);
}

// Covers two failures at different points: the spot is refused before any unit is made, or the
// pool hands out something that is no unit. In both the balance has to stay at 100 and no wave may
// be sent.
TEST_F(DrawUITest, EnergyIsNeverSpentWithoutItsUnit) {
    // Pools whose knights are no units: the creation is refused.
    TestPools brokenPools;
    // Registers a trail under the knight's type, so asking for a knight succeeds but gives no
    // mortal entity.
    brokenPools.AddTemplate(std::type_index(typeid(Knight)), World::CreateDormant("NotAUnit")->AddComponent<DrawTrail>());
    // These pools replace the whole service, so the real trail template must be in them as well.
    brokenPools.AddTemplate(trailPool);
    struct Case {
        const char* name;
        bool poolGivesNoUnit;
    };
    for (const Case& c : {Case{"the spot is taken by a rock", false}, Case{"no unit can be made", true}}) {
        SCOPED_TRACE(c.name);
        if (c.poolGivesNoUnit) {
            // Stays in force for the rest of the loop, which is why the broken pools are the last
            // case.
            Services::Provide<IPoolService>(&brokenPools);
            ExpectErrorContaining("gave no mortal entity");
        } else {
            Wall("GroundUnitObstacle", {8, 1, -10}, {2, 2, 2});
        }
        // The second case presses 16 units away from the rock left by the first, so the rock
        // cannot be the reason that nothing appears.
        const Vector3 at(c.poolGivesNoUnit ? -8.0f : 8.0f, 0, -10);
        PressAndDrag(at, at, 1);
        Release();
        EXPECT_TRUE(drawn.empty());
        EXPECT_TRUE(waves.empty());
        EXPECT_FLOAT_EQ(Energy(), 100.0f);
    }
    // The broken pools are a local object, so the fixture's own are put back before they are
    // destroyed.
    Services::Provide<IPoolService>(&pools);
}

TEST_F(DrawUITest, AStrokeCutShortByAScreenChangeSendsItsWaveAndDrawsNoMore) {
    struct Case {
        const char* name;
        bool hidePart;
    };
    for (const Case& c : {Case{"the part hidden", true}, Case{"the input switched off", false}}) {
        SCOPED_TRACE(c.name);
        drawn.clear();
        waves.clear();
        Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 100.0f, 0.0f);
        const Vector3 start(-6, 0, -10);
        // Half a unit a frame up to 2.5 gives knights at 0 and 2, with the next one due at 4.
        PressAndDrag(start, start + Vector3(0, 0, 2.5f), 5);
        ASSERT_EQ(drawn.size(), 2u);
        if (c.hidePart) {
            drawUI->Hide(false);
        } else {
            input->SetEnabled(false);
        }
        // Moves on to 8.5, past the spots at 4, 6 and 8. The energy would pay for all three, so a
        // stroke that was still alive would show itself here.
        for (int i = 1; i <= 6; ++i) {
            scripted.Move(0, ScreenOf(start + Vector3(0, 0, 2.5f + static_cast<float>(i))));
            World::Step();
        }
        ASSERT_EQ(waves.size(), 1u) << "the stroke's wave is sent when it is cut";
        EXPECT_EQ(waves[0].Count, 2);
        EXPECT_EQ(drawn.size(), 2u);
        EXPECT_FLOAT_EQ(Energy(), 100.0f - 2 * KNIGHT_COST);
        EXPECT_EQ(drawUI->CurrentTrail(), nullptr);

        // Back on while the finger is still down: a part shown again does not
        // pick the stroke up; the input switched on again presses anew, and
        // that is a stroke of its own.
        if (c.hidePart) {
            drawUI->Show(false);
        } else {
            input->SetEnabled(true);
        }
        // In the hidden case nothing may come from these frames or the release: still two knights
        // and one wave. In the other case a single knight appears at 8.5 and forms the second
        // wave, with no units filled in between.
        World::StepFrames(3);
        Release();
        if (c.hidePart) {
            EXPECT_EQ(drawn.size(), 2u);
            EXPECT_EQ(waves.size(), 1u);
        } else {
            ASSERT_EQ(waves.size(), 2u);
            EXPECT_EQ(waves[1].Count, 1);
            EXPECT_NEAR(waves[1].Position.z, start.z + 8.5f, 1e-3f) << "where the finger is now";
        }
    }
}

// A spell with an aim is made on press, moved while the finger is down and cast on lift; an
// instant one runs through without a touch. In both cases the card is deselected after the cast.
TEST_F(DrawUITest, ASelectedSpellFollowsTheFingerIsCastWhereItLiftsAndGivesTheHandBack) {
    // The spells' settings sit beside the units'.
    Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/tests/fixtures/spells");
    Managers::StatsManager::Init();
    Managers::StatsManager::GetSettings(MortalEntityType::FireballSpell)->Stats.AttackInfo.AttackTime = 20.0f;
    // The floor is on Ground, so the points the finger passes over count as places for a spell.
    _gameConfig->SpellUsageMask = LayerMask(LayerMask::GetMask({"Ground"}));
    TypeRegistry::RegisterComponent<FireballProbe>("FireballProbe");
    TypeRegistry::RegisterComponent<RageProbe>("RageProbe");
    // Stored under the real spell's type, so the code under test asks for a FireballSpell as usual
    // and receives the probe.
    pools.AddTemplate(std::type_index(typeid(Entities::FireballSpell)),
                      World::CreateDormant("Fireball")->AddComponent<FireballProbe>());
    pools.AddTemplate(std::type_index(typeid(Entities::RageSpell)), World::CreateDormant("Rage")->AddComponent<RageProbe>());
    // The lists are static and may still hold entries from an earlier run in the same process.
    FireballProbe::aims.clear();
    FireballProbe::casts.clear();
    RageProbe::aims.clear();
    RageProbe::casts.clear();
    auto* bar = GameObject::Create<RectTransform>("Spells", canvas->transform())->AddComponent<UI::SpellsUI>();
    bar->Show(false);
    auto* fireball = GameObject::Create<RectTransform>("Fireball", bar->transform())->AddComponent<BareSpellCard>();
    fireball->SetSpellType(MortalEntityType::FireballSpell);
    auto* rage = GameObject::Create<RectTransform>("Rage", bar->transform())->AddComponent<BareSpellCard>();
    rage->SetSpellType(MortalEntityType::RageSpell);

    bar->SelectCard(fireball);
    EXPECT_EQ(hand->GetSelectedCard(), nullptr) << "a spell takes the selection from the hand";
    PressAndDrag({0, 0, -5}, {4, 0, 0}, 4);
    // One aim from the press frame and one from each of the four moves.
    ASSERT_EQ(FireballProbe::aims.size(), 5u) << "made under the press, then aimed every frame";
    EXPECT_NEAR(FireballProbe::aims.back().x, 4.0f, 1e-3f);
    EXPECT_NEAR(FireballProbe::aims.back().z, 0.0f, 1e-3f);
    EXPECT_TRUE(FireballProbe::casts.empty());
    ASSERT_NE(drawUI->CurrentSpell(), nullptr);
    EXPECT_NEAR(drawUI->CurrentSpell()->transform()->position().x, 4.0f, 1e-3f) << "the spell moves with its aim";
    // The cast has to happen once, at the last aim (x = 4), although Release steps two frames.
    Release();
    ASSERT_EQ(FireballProbe::casts.size(), 1u);
    EXPECT_NEAR(FireballProbe::casts[0].x, 4.0f, 1e-3f);
    EXPECT_EQ(drawUI->CurrentSpell(), nullptr);
    EXPECT_FALSE(Managers::SpellsManager::IsSpellReady(ArmyType::Player, MortalEntityType::FireballSpell))
        << "its reload starts again";
    EXPECT_EQ(bar->GetSelectedCard(), nullptr);
    EXPECT_EQ(hand->GetSelectedCard(), card) << "the last unit card is selected again";
    EXPECT_TRUE(drawn.empty());

    // An instant spell needs no finger: made in one frame, cast in the next.
    bar->SelectCard(rage);
    World::Step();
    ASSERT_EQ(RageProbe::aims.size(), 1u);
    // With no finger to follow, the aim is a fixed point. The cast comes one frame later, so
    // making the spell and casting it are checked a step at a time.
    EXPECT_EQ(RageProbe::aims[0], Vector3(0, 1, 0));
    EXPECT_TRUE(RageProbe::casts.empty());
    World::Step();
    EXPECT_EQ(RageProbe::casts.size(), 1u);
    EXPECT_EQ(bar->GetSelectedCard(), nullptr);
}

}  // namespace
