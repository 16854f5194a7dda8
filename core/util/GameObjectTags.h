#pragma once

/// The object tags as data/project.json lists them, for CompareTag and
/// GameObject::SetTag.
struct GameObjectTags {
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";

    GameObjectTags() = delete;
};
