/*
 * Owns the texture a raw image displays and keeps a simple playback clock beside it. Awake creates
 * the texture once, and the image can be assigned before or after that. Setting a clip restarts
 * the clock, which Update advances by game time while playing.
 */
#include "ui/framework/layout/UIVideoPlayer.h"

#include "core/util/Debug.h"

#include <engine/loop/Time.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RawImage.h>
#include <engine/ui/Texture.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UIVideoPlayer, BaseUI, _targetRawImage, _renderTextureResolution, _renderTextureFormat)

void UIVideoPlayer::Awake() {
    BaseUI::Awake();
    if (_renderTextureResolution.x <= 0 || _renderTextureResolution.y <= 0) {
        Debug::LogError("UIVideoPlayer " + name() + " has no render texture size");
        // Without a positive size no texture is made, and an image assigned later is stored but
        // given nothing to show.
        return;
    }
    _renderTexture = std::make_unique<Texture>(_renderTextureResolution.x, _renderTextureResolution.y);
    _renderTexture->SetName(name() + " video target");
    if (RawImage* image = _targetRawImage.Get()) image->SetTexture(_renderTexture.get());
}

void UIVideoPlayer::SetTargetRawImage(RawImage* image) {
    _targetRawImage = image;
    if (image != nullptr && _renderTexture) image->SetTexture(_renderTexture.get());
}

void UIVideoPlayer::Update() {
    if (_isPlaying) _playbackTime += Time::deltaTime();
}

void UIVideoPlayer::SetClip(std::string clip) {
    _clip = std::move(clip);
    // Stopping first returns the clock to 0, since Play leaves it alone.
    Stop();
    Play();
}

void UIVideoPlayer::Stop() {
    _isPlaying = false;
    _playbackTime = 0.0f;
}

// An empty clip name leaves the player stopped.
void UIVideoPlayer::Play() { _isPlaying = !_clip.empty(); }

}  // namespace Vantu::UI
