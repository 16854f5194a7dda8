/*
 * Makes the UI types known to the engine: RegisterEngineUITypes ties each class to its registered
 * name and installs the loader that turns a PNG into a Sprite. It has to run before data that
 * names these types, or a path to a PNG, is loaded. Layout and widget types are added through
 * their own functions, called at the end.
 */
#include <engine/ui/UITypes.h>

#include <engine/core/Log.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Image.h>
#include <engine/ui/Mask.h>
#include <engine/ui/MeshGraphic.h>
#include <engine/ui/RawImage.h>
#include <engine/ui/RectMask2D.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Shape.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/Text.h>
#include <engine/ui/Texture.h>
#include <engine/ui/layout/LayoutTypes.h>
#include <engine/ui/widgets/WidgetTypes.h>

namespace {

std::unique_ptr<Object> LoadPngSprite(const std::string& file, const std::string& path, std::string&) {
    int width = Sprite::DEFAULT_SIZE, height = Sprite::DEFAULT_SIZE;
    // Only the size is read here; an unreadable one costs a warning, not the asset.
    if (!ReadPngSize(file, width, height)) {
        Logger::Log(LogType::Warning, "Sprite \"" + path + "\": cannot read the image size of " + file +
                                          "; using " + std::to_string(Sprite::DEFAULT_SIZE) + " x " +
                                          std::to_string(Sprite::DEFAULT_SIZE));
        // Both are set again in case the failed read changed one.
        width = height = Sprite::DEFAULT_SIZE;
    }
    // "UI/Icons/Coin" gives "Coin"; without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::unique_ptr<Sprite> sprite = Sprite::Create(name, width, height);
    sprite->texture()->SetSourceFile(file);
    return std::unique_ptr<Object>(sprite.release());
}

}  // namespace

void RegisterEngineUITypes() {
    TypeRegistry::RegisterComponent<RectTransform>("RectTransform");
    TypeRegistry::RegisterComponent<Canvas>("Canvas");
    TypeRegistry::RegisterComponent<CanvasGroup>("CanvasGroup");
    TypeRegistry::RegisterComponent<Image>("Image");
    TypeRegistry::RegisterComponent<RawImage>("RawImage");
    TypeRegistry::RegisterComponent<Text>("Text");
    TypeRegistry::RegisterComponent<Mask>("Mask");
    TypeRegistry::RegisterComponent<RectMask2D>("RectMask2D");
    TypeRegistry::RegisterComponent<MeshGraphic>("MeshGraphic");
    TypeRegistry::RegisterComponent<RoundedRectangle>("RoundedRectangle");
    TypeRegistry::RegisterComponent<Circle>("Circle");
    TypeRegistry::RegisterAsset<Sprite>("Sprite");
    TypeRegistry::RegisterAsset<Texture>("Texture");
    Resources::RegisterLoader("png", LoadPngSprite);

    RegisterUILayoutTypes();
    RegisterUIWidgetTypes();
}
