#pragma once

namespace Vantu {

/// The flow of a game from menu to battle and back. Only what the scene
/// service calls is declared yet; the battle flow brings the rest.
class IGameService {
public:
    virtual ~IGameService() = default;
    /// Raises `OnInit` and shows the first screen of the loaded scene.
    virtual void Init() = 0;
    /// Raises `OnDeInit` before the current content scene is unloaded.
    virtual void DeInit() = 0;
    /// The player's level (from the game save record).
    virtual int Level() const = 0;
};

}  // namespace Vantu
