#pragma once
#include <engine/resources/ScriptableObject.h>

#include <string>
#include <utility>

/// An image's pixels as far as headless code needs them: its size, and the
/// image file that holds the pixels, which the window reads when it first
/// draws the texture. Loaded by path as a data asset ({"$class": "Texture",
/// "width": 256, "height": 128}, without a file: drawn white); a bare image
/// file loads as a Sprite whose texture() is one of these, naming the file
/// (see Sprite).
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
    /// The image file (a full path) with the pixels; empty for none.
    const std::string& sourceFile() const { return _sourceFile; }
    void SetSourceFile(std::string file) { _sourceFile = std::move(file); }

    void VisitFields(FieldVisitor& visitor) override;

private:
    int _width = 0;
    int _height = 0;
    std::string _sourceFile;
};
