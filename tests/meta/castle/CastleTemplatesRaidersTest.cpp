// The raiders and shields every shipped castle carries: enough raiders for
// the largest raid batch, one shield object per shield a player can hold,
// each with the clips its component plays, standing outside the castle.
#include "battle/config/LevelsConfig.h"
#include "core/config/Configs.h"
#include "core/managers/InvasionsManager.h"
#include "core/types/LocationSettings.h"
#include "meta/castle/BuildHub.h"
#include "meta/castle/BuildPart.h"
#include "meta/castle/InvasionPresentationItem.h"
#include "meta/castle/InvasionPresentationsContainer.h"
#include "meta/castle/ShieldPresentationItem.h"
#include "meta/castle/ShieldPresentationsContainer.h"
#include "meta/config/InvasionsConfig.h"

#include "tests/support/ShippedScenesTest.h"

#include <engine/animation/Animation.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/math/Bounds.h>
#include <engine/render/Renderer.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Sprite.h>

#include <string>

namespace Vantu::Testing {
namespace {

using Entities::InvasionPresentationItem;
using Entities::ShieldPresentationItem;

// Works on the shipped castles themselves, not on a template written by a test. The raiders and
// shields are driven directly, without a raid batch in storage or a menu, so a failure here points
// at a castle's content or at its components.
class CastleTemplatesRaidersTest : public ShippedScenesTest {
protected:
    // Frames enough for any of the templates' clips to end.
    static constexpr int CLIP_FRAMES = 90;
};

// The castle's own footprint: its parts' renderers.
Bounds CastleBounds(const BuildingMeta::BuildHub& hub) {
    // A default box would drag its own position into the result, so the first renderer's bounds
    // replace it and later ones only widen it. A hub without renderers returns the default box.
    // The bounds are read from the hub passed in, so it has to be the instantiated castle, not its
    // template.
    Bounds castle;
    bool first = true;
    for (const auto& weight : hub.BuildParts) {
        for (const auto& record : weight.BuildPart.Get()->Renderers()) {
            const Bounds part = record.Renderer.Get()->bounds();
            if (first) castle = part;
            castle.Encapsulate(part);
            first = false;
        }
    }
    return castle;
}

// The ASSERT leaves only this helper when the clip is absent; the calling test carries on with its
// next check. A looping clip is refused because the test waits for clips to end, and a zero length
// would mean the clip animates nothing.
void ExpectClip(const Animation& animation, const std::string& name) {
    const AnimationState* clip = animation.state(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->length(), 0.0f) << name;
    EXPECT_LT(clip->length(), 2.0f) << name;
    EXPECT_FALSE(clip->loop()) << name;
}

TEST_F(CastleTemplatesRaidersTest, EveryCastleShowsItsRaidersAndShieldsWithTheirClips) {
    const auto* levels = Configs::Get<LevelsConfig>();
    const auto* raids = Configs::Get<InvasionsConfig>();
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(raids, nullptr);
    // With no locations the loop below would pass without having checked a castle.
    ASSERT_FALSE(levels->LocationSettings.empty());
    for (const LocationSettings& location : levels->LocationSettings) {
        SCOPED_TRACE(location.Castle.path());
        const BuildingMeta::BuildHub* original = BuildingMeta::BuildHub::OfLocation(location);
        ASSERT_NE(original, nullptr);
        // The checks activate, scale and destroy things, so they run on a copy and leave the
        // location's own hub as it was.
        BuildingMeta::BuildHub* hub = Instantiate(const_cast<BuildingMeta::BuildHub*>(original));
        ASSERT_NE(hub, nullptr);
        // One frame lets the new objects start before their bounds and their initial hidden state
        // are read.
        World::StepFrames(1);
        const Bounds castle = CastleBounds(*hub);

        Entities::InvasionPresentationsContainer* raiders = hub->GetInvasionPresentationsContainer();
        ASSERT_NE(raiders, nullptr);
        // Spare raiders are allowed, too few are not: a full batch of MaxInvasionsCount raids
        // needs that many places. The shields further down must match their maximum exactly.
        ASSERT_GE(static_cast<int>(raiders->Items().size()), raids->MaxInvasionsCount);
        int seed = 11;
        for (const Ref<InvasionPresentationItem>& ref : raiders->Items()) {
            InvasionPresentationItem* raider = ref.Get();
            ASSERT_NE(raider, nullptr);
            SCOPED_TRACE(raider->gameObject()->name());
            // No raid yet: the raider waits out of sight.
            EXPECT_FALSE(raider->gameObject()->activeSelf());
            const Animation* animation = raider->GetComponent<Animation>();
            ASSERT_NE(animation, nullptr);
            ASSERT_FALSE(animation->clip().empty());
            ExpectClip(*animation, animation->clip());
            const SpriteRenderer* avatar = raider->GetComponentInChildren<SpriteRenderer>(true);
            ASSERT_NE(avatar, nullptr);
            EXPECT_NE(Resources::Load<Sprite>(avatar->spritePath()), nullptr) << avatar->spritePath();
            // Read before Init, because the appearing clip starts the raider near zero scale. The
            // same value must be back once the clip has ended.
            const float fullScale = raider->transform()->localScale().x;

            // ShowInvasion on the container would activate the raider; calling Init directly
            // leaves that to the test.
            raider->gameObject()->SetActive(true);
            Managers::InvasionData raid;
            // Successive raiders get seeds 11, 12, 13 and so on, so that the avatar is picked from
            // the raid's data and not from one fixed seed.
            raid.InvaderAvatarSeed = seed++;
            raid.InvadeResult = Managers::InvadeResult::Failed;
            raider->Init(raid, true);
            EXPECT_TRUE(animation->isPlaying());
            EXPECT_FALSE(raider->AvatarSpritePath().empty());
            EXPECT_EQ(avatar->spritePath(), raider->AvatarSpritePath());
            // The ground and overlap checks below also depend on this wait: a raider that is still
            // growing would have smaller bounds than the one the player ends up seeing.
            World::StepFrames(CLIP_FRAMES);
            EXPECT_FALSE(animation->isPlaying());
            EXPECT_FLOAT_EQ(raider->transform()->localScale().x, fullScale);

            // On the ground, beside the castle rather than in it.
            for (const MeshRenderer* part : raider->GetComponentsInChildren<MeshRenderer>(true)) {
                const Bounds bounds = part->bounds();
                // The small tolerance absorbs float rounding for a part that rests exactly at
                // height zero.
                EXPECT_GE(bounds.min().y, -1e-3f) << part->gameObject()->name();
                // The castle is one box around its parts, so a raider standing in a gap between
                // two towers counts as inside it too.
                EXPECT_FALSE(bounds.Intersects(castle)) << part->gameObject()->name();
            }
        }

        Entities::ShieldPresentationsContainer* shields = hub->GetShieldPresentationsContainer();
        ASSERT_NE(shields, nullptr);
        ASSERT_EQ(static_cast<int>(shields->Items().size()), Managers::InvasionsManager::MAX_SHIELDS_COUNT);
        for (const Ref<ShieldPresentationItem>& ref : shields->Items()) {
            ShieldPresentationItem* shield = ref.Get();
            ASSERT_NE(shield, nullptr);
            SCOPED_TRACE(shield->gameObject()->name());
            EXPECT_FALSE(shield->GetComponentsInChildren<MeshRenderer>(true).empty());
            const Animation* animation = shield->GetComponent<Animation>();
            ASSERT_NE(animation, nullptr);
            // These two names are fixed by the component, unlike the raider's clip, which is read
            // from its own Animation.
            ExpectClip(*animation, "ShieldShow");
            ExpectClip(*animation, "ShieldHide");
            // No shield held: hidden from the start.
            EXPECT_FLOAT_EQ(shield->Scale01(), 0.0f);

            // With false the change is animated, so the clip must be running right after the call
            // and the scale reaches 1 only when it has ended. Hide mirrors this back down to 0.
            shield->Show(false);
            EXPECT_TRUE(animation->IsPlaying("ShieldShow"));
            World::StepFrames(CLIP_FRAMES);
            EXPECT_FLOAT_EQ(shield->Scale01(), 1.0f);
            shield->Hide(false);
            EXPECT_TRUE(animation->IsPlaying("ShieldHide"));
            World::StepFrames(CLIP_FRAMES);
            EXPECT_FLOAT_EQ(shield->Scale01(), 0.0f);
        }
        // The castle is removed before the next location's is built, and the extra frame gives the
        // destruction time to take effect.
        Object::Destroy(hub->gameObject());
        World::StepFrames(1);
    }
}

}  // namespace
}  // namespace Vantu::Testing
