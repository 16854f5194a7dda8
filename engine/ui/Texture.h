#pragma once
#include <engine/resources/ScriptableObject.h>

#include <string>

/// An image's pixels as far as headless code needs them: its size. Loaded
/// by path as a data asset ({"$class": "Texture", "width": 256, "height":
/// 128}); a bare image file loads as a Sprite whose texture() is one of
/// these (see Sprite).
class Texture : public ScriptableObject {
public:
    Texture() = default;
    Texture(int width, int height) : _width(width), _height(height) {}

    int width() const { return _width; }
    int height() const { return _height; }
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }

    void VisitFields(FieldVisitor& visitor) override;

private:
    int _width = 0;
    int _height = 0;
};
