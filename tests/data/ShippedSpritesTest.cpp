#include "app/EntryPoints.h"

#include "tests/support/ShippedDataWorld.h"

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
#include <utility>
#include <vector>

// Sprites are named by plain texts in the data, so a missing picture would
// only show as an error log (or a white box in the window) when its screen
// opens. Every text under a sprite-naming key of every scene, template and
// config must load as a real PNG sprite, and an image drawn sliced must name
// a sprite with borders (without one it draws as a full opaque box that hides
// whatever lies inside the frame).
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

struct Named {
    std::map<std::string, std::string> sprites;
    std::map<std::string, std::string> avatarFolders;
    /// Sliced images: the sprite each names ("" for none) and where.
    std::vector<std::pair<std::string, std::string>> sliced;
};

bool IsSliced(const nlohmann::json& image) {
    const auto type = image.find("imageType");
    if (type == image.end()) return false;
    return *type == "Sliced" || *type == "Tiled" || *type == 1 || *type == 2;
}

void Collect(const nlohmann::json& value, const std::string& key, const std::string& file, Named& named) {
    if (value.is_object()) {
        if (value.value("type", "") == "Image" && IsSliced(value)) {
            named.sliced.emplace_back(value.value("sprite", ""), file);
        }
        for (const auto& [name, member] : value.items()) Collect(member, name, file, named);
    } else if (value.is_array()) {
        for (const auto& element : value) Collect(element, key, file, named);
    } else if (value.is_string() && !value.get<std::string>().empty()) {
        if (key == "PathToAvatars") named.avatarFolders.emplace(value.get<std::string>(), file);
        if (NamesSprite(key)) named.sprites.emplace(value.get<std::string>(), file + " (" + key + ")");
    }
}

class ShippedSpritesTest : public ShippedDataWorld {
protected:
    void SetUp() override {
        ShippedDataWorld::SetUp();
        if (HasFatalFailure()) return;
        const std::filesystem::path root = std::string(VANTU_SOURCE_DIR) + "/data";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const std::string file = std::filesystem::relative(entry.path(), root).string();
            Collect(nlohmann::json::parse(in), "", file, _named);
        }
    }

    // Loads as a sprite from a PNG whose header reads (a broken file would
    // answer the default size with only a warning): the PNG at the path, or
    // for a sprite record the PNG its texture names, whole.
    static void ExpectPngSprite(const std::string& path, const std::string& namedBy) {
        SCOPED_TRACE(path + " named by " + namedBy);
        LogCapture log;
        Sprite* sprite = Resources::Exists(path) ? Resources::Load<Sprite>(path) : nullptr;
        ASSERT_NE(sprite, nullptr);
        const std::string image = sprite->texturePath().empty() ? path : sprite->texturePath();
        int width = 0;
        int height = 0;
        EXPECT_TRUE(ReadPngSize(Resources::ResolveFile(image + ".png"), width, height));
        const Vector4& border = sprite->border();
        EXPECT_LE(border.x + border.z, sprite->size().x) << "borders wider than the sprite";
        EXPECT_LE(border.y + border.w, sprite->size().y) << "borders taller than the sprite";
        EXPECT_EQ(sprite->size().x, static_cast<float>(width));
        EXPECT_EQ(sprite->size().y, static_cast<float>(height));
        for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
    }

    Named _named;
};

}  // namespace

TEST_F(ShippedSpritesTest, EverySpriteTheDataNamesIsAPngSprite) {
    // The families at least: a key rule that matched nothing would pass vacuously.
    for (const char* known : {"Flags/Unknown", "Icons/Skills/Whirlwind", "Cards/Knight_T1", "Avatars/Bot", "Packs/Epic_Big"}) {
        EXPECT_EQ(_named.sprites.count(known), 1u) << known;
    }
    for (const auto& [path, namedBy] : _named.sprites) ExpectPngSprite(path, namedBy);
}

TEST_F(ShippedSpritesTest, EverySlicedImageNamesASpriteWithBorders) {
    ASSERT_FALSE(_named.sliced.empty());
    for (const auto& [path, file] : _named.sliced) {
        SCOPED_TRACE(file);
        ASSERT_FALSE(path.empty()) << "a sliced image without a sprite";
        Sprite* sprite = Resources::Exists(path) ? Resources::Load<Sprite>(path) : nullptr;
        ASSERT_NE(sprite, nullptr) << path;
        const Vector4& border = sprite->border();
        EXPECT_GT(border.x + border.y + border.z + border.w, 0.0f) << path << " has no borders to slice by";
    }
}

TEST_F(ShippedSpritesTest, EveryAvatarFolderHoldsOnlySprites) {
    ASSERT_FALSE(_named.avatarFolders.empty());
    for (const auto& [folder, namedBy] : _named.avatarFolders) {
        const std::vector<std::string> paths = Resources::ListPaths(folder);
        EXPECT_FALSE(paths.empty()) << folder << " named by " << namedBy;
        for (const std::string& path : paths) ExpectPngSprite(path, folder);
    }
}
