#pragma once
// A castle hub made from a template of the test's own: parts of the chosen
// weights in a row, each a 2 x 2 x 2 cube standing on y = 0 (its object at
// y = 1), world-space name and percentage texts, a background sprite with
// its two clips; the building panel filed with a fake UI controller and a
// fire pool. The castles manager's parts are the live hub's.

#include "entities/effects/CastleParticles.h"
#include "meta/castle/BuildHub.h"
#include "meta/castle/BuildPart.h"

#include "app/EntryPoints.h"
#include "tests/meta/castle/CastlesWorld.h"
#include "tests/support/UnitPools.h"
#include "tests/ui/widgets/building/MenuBuildingPanelFixture.h"

#include <engine/animation/Animation.h>
#include <engine/render/Renderer.h>
#include <engine/render/SpriteRenderer.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vantu::Testing {

class BuildHubWorld : public CastlesWorld, public MenuBuildingPanelFixture {
protected:
    static constexpr float WHOLE = std::numeric_limits<float>::max();

    void SetUp() override {
        CastlesWorld::SetUp();
        App::RegisterGameTypes();
        data = std::make_unique<TestSupport::TempDataRoot>("build-hub");
        MakePanel(*data);
        pools.AddTemplate<Entities::CastlePartFireParticle>();
        Services::Provide<IPoolService>(&pools);
    }

    /// The castle template with parts of these weights, written as data.
    /// Each call writes a template of its own, as loaded templates are cached by path.
    std::string WriteHub(const std::vector<float>& weights) {
        const std::string path = "Castles/TestCastle" + std::to_string(++_written);
        std::string parts, partRefs;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const std::string name = "Part" + std::to_string(i);
            const float x = 3.0f * (static_cast<float>(i) - 0.5f * static_cast<float>(weights.size() - 1));
            partRefs += (i > 0 ? ", " : "") + std::string(R"({"BuildPart": {"ref": ")") + name +
                        R"(", "type": "BuildPart"}, "Weight": )" + std::to_string(weights[i]) + "}";
            // The first part's effects stand beside it, on a pivot.
            const std::string pivot = i == 0 ? R"(, "_overrideParticlesPivot": {"ref": "Part0/Pivot", "type": "Transform"})" : "";
            parts += R"(, {"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0],
              "components": [{"type": "BuildPart", "_partRenderers": [{"Renderer": {"ref": ")" + name +
                     R"(/Mesh", "type": "MeshRenderer"}}])" + pivot + R"(}],
              "children": [{"name": "Mesh", "position": [0, 1, 0], "scale": [2, 2, 2],
                "components": [{"type": "MeshFilter", "primitive": "Cube"}, {"type": "MeshRenderer"}]},
                {"name": "Pivot", "position": [1, 5, 2]}]})";
        }
        data->WriteResource(path, R"({"name": "TestCastle", "components": [{"type": "BuildHub",
            "BuildParts": [)" + partRefs + R"(],
            "_backGroundSprite": {"ref": "Back", "type": "SpriteRenderer"},
            "_backAnimation": {"ref": "Back", "type": "Animation"},
            "_locationName": {"ref": "Labels/Name", "type": "Text"},
            "_locationTexts": [{"ref": "Labels/Name", "type": "Text"}, {"ref": "Labels/Title", "type": "Text"}],
            "_progressText": {"ref": "Labels/Progress", "type": "Text"},
            "_castleNameId": "Castles/Test/Name"}],
          "children": [
            {"name": "Back", "components": [{"type": "SpriteRenderer"}, {"type": "Animation", "playAutomatically": false,
              "clips": [{"name": "bg_main_menu_in", "length": 1}, {"name": "bg_main_menu_out", "length": 1}, {"name": "Idle", "length": 2, "loop": true}]}]},
            {"name": "Labels", "components": [{"type": "RectTransform", "sizeDelta": [800, 400]}, {"type": "Canvas", "renderMode": "WorldSpace"}],
             "children": [
              {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Test Keep", "color": [1, 1, 1, 0.8]}]},
              {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Castle", "color": [1, 1, 1, 0.5]}]},
              {"name": "Progress", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})" +
                                             parts + "]}");
        return path;
    }

    /// A placed copy of the castle of these weights costing `bricksCost`,
    /// which the castles manager reads as the current castle.
    BuildingMeta::BuildHub* MakeHub(std::vector<float> weights, int bricksCost) {
        const std::string path = WriteHub(weights);
        for (auto& record : config().TutorialCastleDatas) record.BricksCost = bricksCost;
        GameObject* made = Instantiate(Resources::Load<GameObject>(path));
        live = made != nullptr ? made->GetComponent<BuildingMeta::BuildHub>() : nullptr;
        BuildingMeta::BuildHub::SetResolver([this](const LocationSettings&) { return live; });
        return live;
    }

    BuildingMeta::BuildPart& Part(int i) const { return *live->BuildParts[static_cast<std::size_t>(i)].BuildPart.Get(); }
    static MeshRenderer* MeshOf(const BuildingMeta::BuildPart& part) { return part.Renderers().front().Renderer.Get(); }
    static float HighOf(const BuildingMeta::BuildPart& part) {
        return MeshOf(part)->propertyBlock().GetFloat(BuildingMeta::BuildPart::PartRenderer::SHADER_HIGH_FLOAT);
    }
    Text* Label(const char* name) const {
        return live->transform()->Find(std::string("Labels/") + name)->gameObject()->GetComponent<Text>();
    }
    SpriteRenderer* Back() const { return live->transform()->Find("Back")->gameObject()->GetComponent<SpriteRenderer>(); }
    Animation* BackClips() const { return live->transform()->Find("Back")->gameObject()->GetComponent<Animation>(); }
    int FiresTaken() const { return pools.PoolOf<Entities::CastlePartFireParticle>()->TakenCount(); }

    std::unique_ptr<TestSupport::TempDataRoot> data;
    TestSupport::UnitPools pools;
    BuildingMeta::BuildHub* live = nullptr;

private:
    int _written = 0;
};

}  // namespace Vantu::Testing
