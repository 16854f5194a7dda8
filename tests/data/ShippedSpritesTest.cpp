#include "app/EntryPoints.h"

#include "tests/support/WorldTest.h"

#include <engine/core/LogCapture.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/ui/Sprite.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

// Sprites are named by plain texts in the data, so a missing picture would
// only show as an error log (or a white box in the window) when its screen
// opens. Every text under a sprite-naming key of every scene, template and
// config must load as a real PNG sprite.
namespace {

// Keys whose texts are sprite paths: an image's "sprite", and the game's
// fields of the families the data uses (FlagSprite, SkillSprite, AbilityIcon,
// PackImage, CountryFlags...). Other engine fields start in lower case
// ("clearFlags", "imageType") and name no sprite.
bool NamesSprite(const std::string& key) {
    static const std::set<std::string> notSprites{"AvatarsData", "PathToAvatars"};
    if (key == "sprite") return true;
    if (key.empty() || std::islower(static_cast<unsigned char>(key[0])) || notSprites.count(key) != 0) return false;
    for (const char* family : {"Sprite", "Icon", "Image", "Avatar", "Flag"}) {
        if (key.find(family) != std::string::npos) return true;
    }
    return false;
}

void Collect(const nlohmann::json& value, const std::string& key, const std::string& file,
             std::map<std::string, std::string>& sprites, std::map<std::string, std::string>& avatarFolders) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) Collect(member, name, file, sprites, avatarFolders);
    } else if (value.is_array()) {
        for (const auto& element : value) Collect(element, key, file, sprites, avatarFolders);
    } else if (value.is_string() && !value.get<std::string>().empty()) {
        if (key == "PathToAvatars") avatarFolders.emplace(value.get<std::string>(), file);
        if (NamesSprite(key)) sprites.emplace(value.get<std::string>(), file + " (" + key + ")");
    }
}

class ShippedSpritesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Vantu::App::RegisterGameTypes();
        std::string error;
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
        const std::filesystem::path root = std::string(VANTU_SOURCE_DIR) + "/data";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const std::string file = std::filesystem::relative(entry.path(), root).string();
            Collect(nlohmann::json::parse(in), "", file, _sprites, _avatarFolders);
        }
    }

    // Loads as a sprite from a PNG whose header reads (a broken file would
    // answer the default size with only a warning).
    static void ExpectPngSprite(const std::string& path, const std::string& namedBy) {
        SCOPED_TRACE(path + " named by " + namedBy);
        LogCapture log;
        Sprite* sprite = Resources::Exists(path) ? Resources::Load<Sprite>(path) : nullptr;
        ASSERT_NE(sprite, nullptr);
        int width = 0;
        int height = 0;
        EXPECT_TRUE(ReadPngSize(Resources::ResolveFile(path + ".png"), width, height));
        EXPECT_EQ(sprite->size().x, static_cast<float>(width));
        EXPECT_EQ(sprite->size().y, static_cast<float>(height));
        for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
    }

    std::map<std::string, std::string> _sprites;
    std::map<std::string, std::string> _avatarFolders;
};

}  // namespace

TEST_F(ShippedSpritesTest, EverySpriteTheDataNamesIsAPngSprite) {
    // The families at least: a key rule that matched nothing would pass vacuously.
    for (const char* known : {"Flags/Unknown", "Icons/Skills/Whirlwind", "Cards/Knight_T1", "Avatars/Bot", "Packs/Epic_Big"}) {
        EXPECT_EQ(_sprites.count(known), 1u) << known;
    }
    for (const auto& [path, namedBy] : _sprites) ExpectPngSprite(path, namedBy);
}

TEST_F(ShippedSpritesTest, EveryAvatarFolderHoldsOnlySprites) {
    ASSERT_FALSE(_avatarFolders.empty());
    for (const auto& [folder, namedBy] : _avatarFolders) {
        const std::vector<std::string> paths = Resources::ListPaths(folder);
        EXPECT_FALSE(paths.empty()) << folder << " named by " << namedBy;
        for (const std::string& path : paths) ExpectPngSprite(path, folder);
    }
}
