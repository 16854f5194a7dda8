#pragma once

namespace Vantu::Managers {

/// Turns game events into sounds and camera shakes. Until the audio service
/// exists it only marks itself initialised; its subscriptions come with the
/// sounds they play.
class FeedbackManager {
public:
    /// Called once by the start-up after the bootstrap scene has loaded.
    static void Init();
    static bool IsInitialized();
};

}  // namespace Vantu::Managers
