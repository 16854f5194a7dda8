// The castle hub's own pieces: its name, its background fade and clips, the
// fire on a raided castle, the parts' cut mechanics and the template lookup.
#include "tests/meta/castle/BuildHubWorld.h"

#include "meta/config/InvasionsConfig.h"
#include "core/services/localisation/ILocalisationService.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Vantu::Testing {
namespace {

class FakeLocalisation : public ILocalisationService {
public:
    // Keyed by the full text id, such as "Castles/Test/Name"; an id left out stands for a missing
    // translation.
    std::map<std::string, std::string> texts;
    // Like the real service: true whatever it found, empty for an unknown id.
    bool TryGetLocalizedValue(const std::string& id, std::string& localized) override {
        const auto found = texts.find(id);
        localized = found != texts.end() ? found->second : "";
        return true;
    }
    LanguageType GetLanguage() override { return LanguageType{}; }
};

using BuildHubTest = BuildHubWorld;

// The number comes from Init(3). With no entry the service still returns true with an empty
// string, so the fallback to the template's "Test Keep" has to rest on the text being empty, not
// on the return value.
TEST_F(BuildHubTest, TheNameReadsNumberAndLocalisedNameElseTheTemplatesText) {
    FakeLocalisation localisation;
    Services::Provide<ILocalisationService>(&localisation);
    struct Case {
        const char* localised;
        const char* shown;
    };
    for (const Case c : {Case{"Oakhold Keep", "3. Oakhold Keep"}, Case{nullptr, "3. Test Keep"}}) {
        // Without this the second case would still find the first case's "Oakhold Keep" and never
        // reach the fallback.
        localisation.texts.clear();
        if (c.localised != nullptr) localisation.texts["Castles/Test/Name"] = c.localised;
        MakeHub({1}, 100);
        live->Init(3);
        EXPECT_EQ(live->LocationName(), c.shown);
        EXPECT_EQ(live->GetCastleNameId(), "Castles/Test/Name");
    }
}

TEST_F(BuildHubTest, TheBackgroundHidesAndShowsAtOnceOrFadesOverFourTenthsOfASecond) {
    MakeHub({1}, 100);
    // Each label fades as a share of its own template alpha, 0.8 for Name and 0.5 for Title, while
    // the sprite goes up to 1. Half way that is 0.5 for the sprite, 0.4 for Name and 0.25 for
    // Title.
    auto expectAlphas = [this](float sprite, float share) {
        EXPECT_NEAR(Back()->color().a, sprite, 1e-4f);
        EXPECT_NEAR(Label("Name")->color().a, 0.8f * share, 1e-4f);
        EXPECT_NEAR(Label("Title")->color().a, 0.5f * share, 1e-4f);
    };
    // No frame is stepped before the check, so the change without a fade has to be complete within
    // StartRoutine itself.
    live->StartRoutine(live->SetBackgroundActive(false, false));
    expectAlphas(0.0f, 0.0f);

    // 1/60 s a frame: the first step runs at once (with the last frame's
    // time), so the fade is half done after 11 more frames.
    World::Step();
    RoutineHandle fade = live->StartRoutine(live->SetBackgroundActive(true, true));
    World::StepFrames(11);
    expectAlphas(0.5f, 0.5f);
    // With the step at the start this makes 24 steps, nominally 24/60 = 0.4 s. The routine is
    // still running there, and two more frames see it end.
    World::StepFrames(12);
    EXPECT_TRUE(fade.IsRunning());
    World::StepFrames(2);
    EXPECT_FALSE(fade.IsRunning());
    // Compared exactly, unlike the half-way values: the fade has to land on its end values and not
    // on a rounded sum of frame times.
    EXPECT_EQ(Back()->color().a, 1.0f);
    EXPECT_EQ(Label("Name")->color().a, 0.8f);

    fade = live->StartRoutine(live->SetBackgroundActive(false, true));
    // 30 frames are 0.5 s, past the end of the 0.4 s fade.
    World::StepFrames(30);
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_EQ(Back()->color().a, 0.0f);
    EXPECT_EQ(Label("Title")->color().a, 0.0f);

    // Enabled again, the hub shows its background at once.
    live->SetActive(false);
    // The fade before left every alpha at zero, so full alphas right after this call can only come
    // from the hub being enabled.
    live->SetActive(true);
    expectAlphas(1.0f, 1.0f);
}

TEST_F(BuildHubTest, EachBackgroundClipStopsEveryOtherOne) {
    MakeHub({1}, 100);
    // Idle loops and is neither of the two menu clips, so it would play on if the hub stopped only
    // its own pair.
    BackClips()->Play("Idle");
    live->PlayBackAnimation(true);
    EXPECT_TRUE(BackClips()->IsPlaying("bg_main_menu_in"));
    EXPECT_FALSE(BackClips()->IsPlaying("Idle"));
    // No frame has passed and the "in" clip lasts a second, so it can't have run out by itself;
    // this call has to stop it.
    live->PlayBackAnimation(false);
    EXPECT_TRUE(BackClips()->IsPlaying("bg_main_menu_out"));
    EXPECT_FALSE(BackClips()->IsPlaying("bg_main_menu_in"));
}

class BuildHubFire : public BuildHubWorld {
protected:
    void SetUp() override {
        BuildHubWorld::SetUp();
        _invasions = ScriptableObject::CreateInstance<InvasionsConfig>();
        _invasions->MaxInvasionsCount = 3;
        Configs::Set<InvasionsConfig>(_invasions.get());
        // Three equal weights share 300 bricks, 100 a part. With 150 spent, part 0 is full, part 1
        // half built and part 2 untouched.
        MakeHub({1, 1, 1}, 300);
        // Part 1 is under construction.
        Castles::GetCurrentCastleSave().SpendedBricksCount = 150;
    }

    // Owns the config; Configs is given only the raw pointer, so this has to live as long as the
    // tests read it.
    std::unique_ptr<InvasionsConfig> _invasions;
};

TEST_F(BuildHubFire, ARaidedCastleBurnsOnlyOnThePartUnderConstructionOnce) {
    Castles::SetIsDamagedByInvasion(true);
    live->UpdatePartsInvasionParticles();
    // A repeated update has to keep the fire already burning; a second take would raise the pool's
    // count to 2.
    live->UpdatePartsInvasionParticles();
    EXPECT_EQ(FiresTaken(), 1);
    EXPECT_EQ(Part(0).FireParticle(), nullptr);
    EXPECT_EQ(Part(2).FireParticle(), nullptr);
    Entities::CastlePartFireParticle* fire = Part(1).FireParticle();
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->transform()->parent(), Part(1).transform());
    // The cubes are 2 high and stand on the part's own height, so the fire sits 1 above the top.
    EXPECT_EQ(fire->transform()->position(), Part(1).transform()->position() + Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(fire->transform()->localScale(), Vector3::one());
    EXPECT_EQ(fire->GetLifeTime(), 99999.0f);

    // Repaired, the fire goes back; damaged again, a fresh use is taken.
    Castles::SetIsDamagedByInvasion(false);
    live->UpdatePartsInvasionParticles();
    EXPECT_EQ(FiresTaken(), 0);
    EXPECT_EQ(Part(1).FireParticle(), nullptr);
    // The pool may hand the same object out again, so the pointer can't tell a fresh fire from a
    // stale one. The use count can.
    const int firstUse = fire->UseCount();
    Castles::SetIsDamagedByInvasion(true);
    live->UpdatePartsInvasionParticles();
    ASSERT_NE(Part(1).FireParticle(), nullptr);
    EXPECT_GT(Part(1).FireParticle()->UseCount(), firstUse);
    EXPECT_EQ(FiresTaken(), 1);
}

// 250 spent bricks fill parts 0 and 1 and half of part 2. The count of 1 shows that part 1's fire
// went back to the pool when part 2 took its own.
TEST_F(BuildHubFire, TheFireMovesWithThePartUnderConstruction) {
    Castles::SetIsDamagedByInvasion(true);
    live->UpdatePartsInvasionParticles();
    Castles::GetCurrentCastleSave().SpendedBricksCount = 250;
    live->UpdatePartsInvasionParticles();
    EXPECT_EQ(Part(1).FireParticle(), nullptr);
    EXPECT_NE(Part(2).FireParticle(), nullptr);
    EXPECT_EQ(FiresTaken(), 1);
}

TEST_F(BuildHubTest, APartsCutRunsATenthBeyondItsMeshAndOnlyItsPositionsAreClamped) {
    MakeHub({1, 1}, 100);
    BuildingMeta::BuildPart& part = Part(0);
    const auto& renderer = part.Renderers().front();
    // A cube 2 high on the ground, its object at y = 1.
    EXPECT_FLOAT_EQ(renderer.YMin(), -1.1f);
    // Heights are measured from the mesh object's centre: half of 2 is 1, and a tenth more gives
    // 1.1 either way.
    EXPECT_FLOAT_EQ(renderer.YMax(), 1.1f);
    EXPECT_EQ(HighOf(part), WHOLE) << "a part starts whole";
    EXPECT_EQ(part.Value(), 0.0f);

    struct Case {
        float value;
        float high;
        float y;
    };
    // The cut is -1.1 + value * 2.2, so 0.5 gives 0, 1.5 gives 2.2 and -0.5 gives -2.2. The shader
    // gets these as they are, while the position stops at 1.1 or -1.1.
    for (const Case c : {Case{0.5f, 0.0f, 0.0f}, Case{1.5f, 2.2f, 1.1f}, Case{-0.5f, -2.2f, -1.1f}}) {
        part.Set01Value(c.value);
        EXPECT_NEAR(HighOf(part), c.high, 1e-5f) << c.value;
        EXPECT_NEAR(renderer.Get01YPosition(c.value), c.y, 1e-5f) << c.value;
        const Vector3 mesh = MeshOf(part)->transform()->position();
        EXPECT_EQ(part.Get01BuildPosition(c.value), mesh + Vector3(0.0f, renderer.Get01YPosition(c.value), 0.0f));
        Vector3 offset;
        EXPECT_EQ(part.Get01BuildTarget(c.value, offset), MeshOf(part)->transform());
        EXPECT_EQ(offset, Vector3(0.0f, renderer.Get01YPosition(c.value), 0.0f));
        // Beside the part, on its pivot, at the cut's height.
        const Vector3 pivot = part.transform()->Find("Pivot")->position();
        // Only x and z come from the pivot; its own height of 5 is ignored.
        EXPECT_EQ(part.Get01ParticlesPosition(c.value), Vector3(pivot.x, mesh.y + renderer.Get01YPosition(c.value), pivot.z));
        // Part 1 has a Pivot child too, but no _overrideParticlesPivot reference, so the child's
        // name alone changes nothing.
        EXPECT_EQ(Part(1).Get01ParticlesPosition(c.value), Part(1).Get01BuildPosition(c.value)) << "no pivot";
    }
    part.DisableGhostShader();
    // The last case left the cut at -2.2, so this shows it being reset.
    EXPECT_EQ(HighOf(part), WHOLE);

    part.SetScale(0.5f);
    // The scale replaces the template's 2 and isn't multiplied with it, which would give 1.
    EXPECT_EQ(MeshOf(part)->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    part.SetActive(false);
    EXPECT_FALSE(MeshOf(part)->enabled());
    EXPECT_FALSE(part.IsActive());
    for (const bool active : {true, false}) {
        part.SetCameraActive(active);
        EXPECT_EQ(part.CameraPriority(), active ? 100 : -1);
    }
}

TEST_F(BuildHubTest, ALocationsCastleIsTheRootHubOfItsTemplateKeptPerPath) {
    // A resolver would answer with a hub of its own choosing; with none set, the lookup has to go
    // through the location's asset path.
    BuildingMeta::BuildHub::SetResolver({});
    const std::string path = WriteHub({2, 3});
    LocationSettings settings;
    settings.Castle = AssetRef<GameObject>(path);
    const BuildingMeta::BuildHub* hub = BuildingMeta::BuildHub::OfLocation(settings);
    ASSERT_NE(hub, nullptr);
    // The result is the component on the cached template itself, not on a placed copy, so changing
    // it would change what later copies are made from.
    EXPECT_EQ(hub, Resources::Load<GameObject>(path)->GetComponent<BuildingMeta::BuildHub>());
    ASSERT_EQ(hub->BuildParts.size(), 2u);
    EXPECT_EQ(hub->BuildParts[1].Weight, 3.0f);
    EXPECT_EQ(BuildingMeta::BuildHub::OfLocation(settings), hub);
    EXPECT_EQ(BuildingMeta::BuildHub::OfLocation(LocationSettings{}), nullptr);
}

}  // namespace
}  // namespace Vantu::Testing
