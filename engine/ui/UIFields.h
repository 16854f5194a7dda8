#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Rect.h>

class FieldVisitor;
class Sprite;
class Texture;

// Field shapes shared by the UI components.

/// A Rect as the record {"x", "y", "width", "height"} (omitted keys keep their values).
void VisitRectField(FieldVisitor& visitor, const char* name, Rect& rect);

/// A sprite reference: in data either a bare resource path ("UI/Icons/Coin")
/// or {"asset": "UI/Icons/Coin"}; a missing sprite is logged and left empty.
void VisitSpriteField(FieldVisitor& visitor, const char* name, Ref<Sprite>& sprite);

/// A texture reference: a bare resource path naming a Texture asset or a
/// sprite (whose image is taken), or {"asset": "Path"} of a Texture.
void VisitTextureField(FieldVisitor& visitor, const char* name, Ref<Texture>& texture);
