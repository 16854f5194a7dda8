/*
 * Exercises the path-keyed resource cache: loading by type, listing, unloading, custom loaders and
 * error reports. Most tests use the mounted fixture data, while the later ones build a folder of
 * their own and point the data root at it. A load turns an extensionless path into a file, builds
 * the object once and hands out the same pointer until the cache is emptied. Failures come back as
 * null with a logged error, except that an exception from a registered loader reaches the caller.
 */
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/serialization/Instantiate.h>

#include "tests/engine/serialization/SerializationTestTypes.h"

namespace {

using ResourcesTest = DataTest;

// Keeps the order of the input, so comparing the result checks the sorting as well as the content.
// Each pointer is dereferenced, so the list must hold no nulls.
std::vector<std::string> NamesOf(const std::vector<UnitSettings*>& assets) {
    std::vector<std::string> names;
    for (const UnitSettings* asset : assets) names.push_back(asset->name());
    return names;
}

}  // namespace

TEST_F(ResourcesTest, DataAssetsLoadOnceWithTheirFields) {
    LogCapture log;
    auto* knight = Resources::Load<UnitSettings>("Data/Knight");
    ASSERT_NE(knight, nullptr);
    // Comparing pointers rather than fields proves that the second load came from the cache.
    EXPECT_EQ(Resources::Load<UnitSettings>("Data/Knight"), knight);
    EXPECT_EQ(knight->name(), "Knight");
    EXPECT_EQ(knight->hp, 10);
    EXPECT_FLOAT_EQ(knight->speed, 1.5f);
    // A reference between assets resolves through the same cache, so it equals what a direct load
    // of that path returns.
    EXPECT_EQ(knight->next, Resources::Load<UnitSettings>("Data/Archer"));
    // Still 1 after two loads, because the second one neither builds nor enables the asset again.
    EXPECT_EQ(knight->enableCount, 1);
    // "notAField" is ignored, as records ignore unknown keys.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ResourcesTest, ATemplateIsADormantTreeOutsideEveryScene) {
    GameObject* root = Resources::Load<GameObject>("Units/Tower");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Units/Tower"), root);
    EXPECT_TRUE(root->isDormant());
    EXPECT_FALSE(root->activeInHierarchy());
    EXPECT_FALSE(root->scene().IsValid());
    // A template can be reached only through its resource path: searching by name does not see it,
    // and the empty probe log shows that building it ran no hook.
    EXPECT_EQ(GameObject::Find("Tower"), nullptr);
    EXPECT_TRUE(HookProbe::log().empty());

    // A component type answers the root's component.
    Tower* tower = Resources::Load<Tower>("Units/Tower");
    EXPECT_EQ(tower, root->GetComponent<Tower>());
    EXPECT_EQ(tower->health, 100);
    // The reference points into the template's own tree, at the component on the child "Top", not
    // at a separate copy.
    EXPECT_EQ(tower->spinner.Get(), root->transform()->Find("Top")->gameObject()->GetComponent<Spinner>());
    EXPECT_EQ(tower->settings, Resources::Load<UnitSettings>("Data/Knight"));
    EXPECT_EQ(tower->lazySettings.Get(), Resources::Load<UnitSettings>("Data/Archer"));
}

TEST_F(ResourcesTest, LoadAllAnswersMatchingResourcesInPathOrder) {
    EXPECT_EQ(NamesOf(Resources::LoadAll<UnitSettings>("Data")), (std::vector<std::string>{"Archer", "Knight", "Mage"}));
    // A trailing slash on the folder is accepted, and the listing reaches into subfolders, as
    // "Data" above also found Mage.
    EXPECT_EQ(NamesOf(Resources::LoadAll<UnitSettings>("Data/Sub/")), (std::vector<std::string>{"Mage"}));
    std::vector<GameObject*> templates = Resources::LoadAll<GameObject>("Units");
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0]->name(), "Sleeper");
    EXPECT_EQ(templates[1]->name(), "Tower");
    LogCapture log;  // "" lists the faulty fixtures too
    std::vector<Tower*> towers = Resources::LoadAll<Tower>("");
    // Sleeper has no Tower on its root, so asking for a component type filters it out instead of
    // adding a null.
    ASSERT_EQ(towers.size(), 1u);
    EXPECT_EQ(towers[0], Resources::Load<Tower>("Units/Tower"));
    EXPECT_TRUE(Resources::LoadAll<UnitSettings>("Nowhere").empty());
}

TEST_F(ResourcesTest, AMissingOrMistypedResourceIsNullWithAnError) {
    struct Case {
        const char* path;
        bool exists;
        const char* expected;
    };
    for (const Case& c : {Case{"Data/Nope", false, "Data/Nope"}, Case{"Data/Other", true, "is not a UnitSettings"},
                          Case{"../project", false, "invalid path"}}) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_EQ(Resources::Load<UnitSettings>(c.path), nullptr);
        // Existence depends on the path alone: Data/Other exists although it is not a
        // UnitSettings. The single error expected next also shows that asking logs nothing.
        EXPECT_EQ(Resources::Exists(c.path), c.exists);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].message.find(c.expected), std::string::npos) << log.errors()[0].message;
    }
    LogCapture log;
    // Two different mismatches: the first path holds a data asset and no template, the second
    // holds a template whose root lacks the component.
    EXPECT_EQ(Resources::Load<Tower>("Data/Knight"), nullptr);
    EXPECT_EQ(Resources::Load<Tower>("Units/Sleeper"), nullptr);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(ResourcesTest, UnloadingAndWorldResetsEmptyTheCache) {
    // Ids and a Ref are kept instead of raw pointers, because unloading destroys the objects and a
    // raw pointer would dangle. Both can still be asked afterwards whether the object lives.
    InstanceId knight = Resources::Load<UnitSettings>("Data/Knight")->GetInstanceID();
    Ref<GameObject> tower(Resources::Load<GameObject>("Units/Tower"));
    Resources::UnloadAll();
    EXPECT_FALSE(Object::IsAlive(knight));
    EXPECT_EQ(tower.Get(), nullptr);
    InstanceId reloaded = Resources::Load<UnitSettings>("Data/Knight")->GetInstanceID();
    // A fresh id means the asset was built anew, not revived from the emptied cache.
    EXPECT_NE(reloaded, knight);

    World::Reset();
    EXPECT_FALSE(Object::IsAlive(reloaded));
    // After the reset the test types are registered and the data mounted again, in that order,
    // before anything is loaded.
    RegisterSerializationTestTypes();
    ASSERT_TRUE(EngineData::Mount(SerializationFixtureRoot()));
    EXPECT_NE(Resources::Load<UnitSettings>("Data/Knight")->GetInstanceID(), reloaded);
}

TEST_F(ResourcesTest, RegisteredLoadersReadOtherFiles) {
    std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "resources-loader";
    std::filesystem::create_directories(root / "resources" / "Art");
    std::ofstream(root / "resources" / "Art" / "Logo.sprite") << "64x32";
    Resources::SetDataRoot(root.string());
    // Loaders are chosen by file extension, written without the dot. This one sets no name, so the
    // "Logo" expected below comes from the last part of the resource path.
    Resources::RegisterLoader("sprite", [](const std::string& file, const std::string&, std::string& error) {
        auto asset = std::make_unique<OtherAsset>();
        return std::unique_ptr<Object>(std::move(asset));
    });
    EXPECT_TRUE(Resources::Exists("Art/Logo"));
    auto* logo = Resources::Load<OtherAsset>("Art/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->name(), "Logo");
    EXPECT_EQ(Resources::ListPaths("Art"), std::vector<std::string>{"Art/Logo"});
}

TEST_F(ResourcesTest, ALoadThatThrowsLeavesThePathLoadableAgain) {
    std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "resources-throwing";
    std::filesystem::create_directories(root / "resources" / "Art");
    std::ofstream(root / "resources" / "Art" / "Odd.odd") << "?";
    Resources::SetDataRoot(root.string());
    // Captured by reference, so clearing it later changes what the already registered loader does
    // without registering a second one.
    bool fail = true;
    Resources::RegisterLoader("odd", [&fail](const std::string&, const std::string&, std::string&) {
        if (fail) throw std::runtime_error("bad file");
        return std::unique_ptr<Object>(std::make_unique<OtherAsset>());
    });
    EXPECT_THROW(Resources::LoadObject("Art/Odd"), std::runtime_error);
    fail = false;
    LogCapture log;
    // Anything the throwing load had left behind for this path would show here as a null result or
    // a logged error.
    EXPECT_NE(Resources::Load<OtherAsset>("Art/Odd"), nullptr);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ResourcesTest, AFaultyTemplateKeepsNothingAndNamesFileAndObject) {
    struct Case {
        const char* path;
        const char* expected;
    };
    for (const Case& c : {Case{"Faulty/Unknown", "resources/Faulty/Unknown.json: object Unknown/Part, component Spinner: "
                                                 "field colour: unknown field"},
                          Case{"Faulty/Loop", "\"Faulty/Loop\" contains itself"}}) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        // Compared with the count after the failed load, so parts built before the fault was met
        // must be destroyed again, not just left out of the result.
        int before = World::objectCount();
        EXPECT_EQ(Resources::Load<GameObject>(c.path), nullptr);
        EXPECT_EQ(World::objectCount(), before);
        EXPECT_TRUE(log.Contains(c.expected));
    }
}

// Named media live under assets/ beside resources/: a path is found in
// either, resources/ first whatever the file's extension, and listed once.
TEST_F(ResourcesTest, APathWithoutAResourceFileIsReadFromTheAssetsFolder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(testing::TempDir()) / "resources-two-roots";
    // The listings below are compared whole, so a file left by an earlier run would make them
    // fail.
    fs::remove_all(root);
    const auto write = [&root](const std::string& file, const std::string& text) {
        // An output stream does not create folders, so without this the write would fail silently.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    // The hp value tells which copy was read: 1 is the resources/ file, 2 the assets/ file it
    // hides, and 3 a file found only in assets/.
    write("resources/Data/Shared.json", R"({"$class": "UnitSettings", "hp": 1})");
    write("assets/Data/Shared.json", R"({"$class": "UnitSettings", "hp": 2})");
    write("assets/Data/OnlyAsset.json", R"({"$class": "UnitSettings", "hp": 3})");
    write("assets/Data/Broken.json", R"({"$class": )");
    // The same path with different extensions in the two folders: the .pic file must win although
    // the other is plain JSON.
    write("resources/Art/Logo.pic", "resource");
    write("assets/Art/Logo.json", R"({"$class": "UnitSettings"})");
    Resources::SetDataRoot(root.string());
    Resources::RegisterLoader("pic", [](const std::string&, const std::string&, std::string&) {
        return std::unique_ptr<Object>(std::make_unique<OtherAsset>());
    });

    LogCapture log;
    ASSERT_NE(Resources::Load<UnitSettings>("Data/OnlyAsset"), nullptr);
    EXPECT_EQ(Resources::Load<UnitSettings>("Data/OnlyAsset")->hp, 3);
    EXPECT_EQ(Resources::Load<UnitSettings>("Data/Shared")->hp, 1);
    EXPECT_NE(Resources::Load<OtherAsset>("Art/Logo"), nullptr) << "the resources/ file wins over assets/ JSON";
    EXPECT_TRUE(Resources::Exists("Data/OnlyAsset"));
    // Broken is listed without being parsed, which is why the log is still empty after both
    // listings. Shared and Logo appear once although each has a file in both folders.
    EXPECT_EQ(Resources::ListPaths(""),
              (std::vector<std::string>{"Art/Logo", "Data/Broken", "Data/OnlyAsset", "Data/Shared"}));
    EXPECT_EQ(Resources::ListPaths("Data/"), (std::vector<std::string>{"Data/Broken", "Data/OnlyAsset", "Data/Shared"}));
    EXPECT_TRUE(log.errors().empty());

    // Faults name the folder the file is in, and a missing path names both.
    EXPECT_EQ(Resources::LoadObject("Data/Broken"), nullptr);
    EXPECT_FALSE(Resources::Exists("Data/Nope"));
    EXPECT_EQ(Resources::LoadObject("Data/Nope"), nullptr);
    // Only the two loads count: error 0 belongs to Broken and error 1 to Nope, as the existence
    // check between them is silent.
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_NE(log.errors()[0].message.find("assets/Data/Broken.json"), std::string::npos) << log.errors()[0].message;
    EXPECT_NE(log.errors()[1].message.find("under " + Resources::resourcesRoot() + " or " + Resources::assetsRoot()),
              std::string::npos)
        << log.errors()[1].message;
    // Unlike a load, this call takes the path with its extension. It follows the same rule, with
    // resources/ before assets/.
    EXPECT_EQ(Resources::ResolveFile("Data/OnlyAsset.json"), (root / "assets" / "Data" / "OnlyAsset.json").string());
    EXPECT_EQ(Resources::ResolveFile("Data/Shared.json"), (root / "resources" / "Data" / "Shared.json").string());
}
