#pragma once
#include <string>
#include <vector>

namespace Vantu::Managers {

/// Runs the static initialisers of the game's managers once, in their fixed
/// order, right after the first scene has loaded, so that every manager is
/// subscribed to the hubs before any game event is raised. The engine calls
/// `LoadMethod`; a manager needed earlier runs its own initialiser through
/// `EnsureInitialized`, and `LoadMethod` then skips it.
class ManagersController {
public:
    /// One manager's static initialiser.
    struct Initializer {
        const char* name;
        void (*init)();
    };

    /// Entry point after the first scene. An initialiser that throws stops
    /// the run there: later managers stay uninitialised and the run does not
    /// count as complete.
    static void LoadMethod();
    /// The same run over another table (tests record the calls this way).
    static void LoadMethod(const std::vector<Initializer>& initializers);
    /// The managers in the order their initialisers run.
    static std::vector<std::string> GetInitializationTypes();
    static bool ManagersInitComplited();

    /// Runs the named manager's initialiser unless it already ran; false for
    /// a name that is not a manager.
    static bool EnsureInitialized(const std::string& name);
    static bool HasRun(const std::string& name);

    /// The fixed table itself.
    static const std::vector<Initializer>& Initializers();
};

}  // namespace Vantu::Managers
