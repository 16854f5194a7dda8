#pragma once
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector2Int.h>
#include <engine/serialization/FieldMacros.h>

#include <memory>
#include <string>

class RawImage;
class Texture;

namespace Vantu::UI {

/// Shows a video clip in a raw image through a render target of its own.
/// The engine has no video decoder: the target texture is made and shown,
/// and the player's state (clip, playing from the start) is kept for the
/// platform layer and tests, but no frames are drawn into it.
class UIVideoPlayer : public BaseUI {
public:
    /// Sets the clip (a resource path), stops and plays it from the start.
    void SetClip(std::string clip);
    /// The image that shows the video; takes effect when the object wakes.
    void SetTargetRawImage(RawImage* image);

    const std::string& Clip() const { return _clip; }
    bool IsPlaying() const { return _isPlaying; }
    /// Seconds played since the clip last started.
    float PlaybackTime() const { return _playbackTime; }
    /// The render target shown by the raw image (null before creation).
    Texture* RenderTexture() const { return _renderTexture.get(); }

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void Update() override;

private:
    void Stop();
    void Play();

    Ref<RawImage> _targetRawImage;
    Vector2Int _renderTextureResolution{512, 512};
    /// Kept for the platform's render target; headless textures have no format.
    std::string _renderTextureFormat = "ARGB32";
    std::unique_ptr<Texture> _renderTexture;
    std::string _clip;
    bool _isPlaying = false;
    float _playbackTime = 0.0f;
};

}  // namespace Vantu::UI
