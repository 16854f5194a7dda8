/*
 * Reads and writes field shapes that UI components share, accepting a bare path for an asset
 * reference when reading; writing goes through the common Visit form.
 */
#include <engine/ui/UIFields.h>

#include <engine/resources/Resources.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Sprite.h>

namespace {

struct RectRecord {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    VANTU_RECORD(x, y, width, height)
};

}  // namespace

void VisitRectField(FieldVisitor& v, const char* name, Rect& rect) {
    // The record is preset from rect, which is what lets an omitted key keep its value.
    RectRecord record{rect.x, rect.y, rect.width, rect.height};
    Visit(v, name, record);
    if (v.reading()) rect = Rect(record.x, record.y, record.width, record.height);
}

void VisitSpriteField(FieldVisitor& v, const char* name, Ref<Sprite>& sprite) {
    // The kind is tested first, because the shorthand is a string while the full form goes through
    // Visit.
    if (v.reading() && v.Peek(name, FieldFlags::None) == FieldKind::String) {
        std::string path;
        v.VisitString(name, path, FieldFlags::None);
        sprite = path.empty() ? nullptr : Resources::Load<Sprite>(path);
        return;
    }
    Visit(v, name, sprite);
}

void VisitTextureField(FieldVisitor& v, const char* name, Ref<Texture>& texture) {
    if (v.reading() && v.Peek(name, FieldFlags::None) == FieldKind::String) {
        std::string path;
        v.VisitString(name, path, FieldFlags::None);
        texture = nullptr;
        if (path.empty()) return;
        Object* loaded = Resources::LoadObject(path);
        // A PNG path loads as a Sprite, so its texture is taken; null or an object of another type
        // leaves the field empty.
        if (auto* asTexture = dynamic_cast<Texture*>(loaded)) {
            texture = asTexture;
        } else if (auto* asSprite = dynamic_cast<Sprite*>(loaded)) {
            texture = asSprite->texture();
        }
        return;
    }
    Visit(v, name, texture);
}
