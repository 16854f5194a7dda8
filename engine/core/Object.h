#pragma once
#include <cstdint>
#include <memory>
#include <string>

using InstanceId = std::int64_t;

/// Base of everything the world owns: game objects, components and loaded
/// assets. Each object gets an instance id that is never reused in a run;
/// weak references, registries and handler identity key on it, never on the
/// address. Destruction is deferred to the end of the frame; the memory is
/// freed only then, even after DestroyImmediate.
///
/// Game objects and components are owned by the world, which frees them. Any
/// other object (a data asset) stays owned by whoever made it: destroying it
/// only makes it read as dead.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceID() const { return _instanceId; }
    /// A component answers its game object's name.
    virtual const std::string& name() const;
    virtual void SetName(std::string name);

    /// True while the object exists and its destruction has not taken effect.
    static bool IsAlive(InstanceId id);
    /// The live object with that id, or null.
    static Object* Find(InstanceId id);

    /// Destroys the object at the end of the current frame (its hooks run
    /// then). Null-safe; calling it again changes nothing.
    static void Destroy(Object* obj);
    /// Destroys the object at the end of the first frame that reaches
    /// `delaySeconds` of scaled time from now.
    static void Destroy(Object* obj, float delaySeconds);
    /// Destroys the object now: hooks run at once and references read null;
    /// the memory is still freed at the end of the frame.
    static void DestroyImmediate(Object* obj);

    /// True once Destroy was asked for or the destruction took effect.
    bool destroyRequested() const { return _destroyRequested; }

protected:
    /// Makes the destruction take effect. The default only marks the object
    /// dead; game objects and components also run their hooks, detach and
    /// hand their memory to the world.
    virtual void DestroyNow();
    /// Removes the id from the table of live objects (idempotent).
    void MarkDead();
    bool isDead() const { return _dead; }

private:
    // Made with the first name: most objects are components, which answer
    // their game object's name, so thousands of units carry no text each.
    std::unique_ptr<std::string> _name;
    InstanceId _instanceId;
    bool _destroyRequested = false;
    bool _dead = false;
};
