#pragma once
// The small stateless operations every subsystem calls: numbers, vectors and
// arcs, transforms and layers, curves, texts and buttons, analytics names and
// the composite-format shortcut. Written as static functions taking the
// extended value first.

#include <string>
#include <string_view>
#include <vector>

#include <engine/core/Component.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/AnimationCurve.h>
#include <engine/math/LayerMask.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector2Int.h>
#include <engine/math/Vector3.h>
#include <engine/text/Format.h>

#include "core/types/EntityTypes.h"
#include "core/types/MetaTypes.h"

class Button;
class ConfigurableJoint;
class NavMeshPath;
class Text;
struct NavMeshQueryFilter;
struct Color;

class ExtensionMethods {
public:
    // ---- Numbers -----------------------------------------------------------

    /// Linear map of x from [inMin, inMax] onto [outMin, outMax], not clamped.
    static float Map(float x, float inMin, float inMax, float outMin, float outMax);
    /// Map, then clamped to [outMin, outMax].
    static float MapClamped(float x, float inMin, float inMax, float outMin, float outMax);
    static float Map01In(float x, float outMin, float outMax);
    static float Map01Out(float x, float inMin, float inMax);
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Abs(float a);
    static float Revert01(float a);
    /// 1 for zero and above, else -1.
    static float Sign(float a);
    static float Min(float a, float b);
    static int Min(int a, int b);
    static float Max(float a, float b);
    static int Max(int a, int b);
    static float Average(float a, float b);
    /// sum / count (NaN for an empty list).
    static float Average(const std::vector<float>& values);
    /// The mean of `a` together with every value of `values`.
    static float Average(float a, const std::vector<float>& values);
    /// Nearest int, an exact half going to the even neighbour.
    static int RoundToInt(float a);
    static int CeilToInt(float a);
    static int FloorToInt(float a);
    /// The floor, plus 1 when the floor is below `a`.
    static int RoundToLargestInt(float a);
    /// `roundTo` × RoundToInt(a / roundTo).
    static int RountToNum(float a, int roundTo);
    /// The distance |a - b|.
    static float Magnitude(float a, float b);
    /// a + b, saturating at the 32-bit limits instead of wrapping.
    static int AddUnchecked(int a, int b);
    /// A 64-bit value held to the 32-bit limits.
    static int SaturateToInt(int64_t value);

    // ---- Vectors and arcs --------------------------------------------------

    static Vector2 XY(const Vector3& v) { return {v.x, v.y}; }
    static Vector2 XZ(const Vector3& v) { return {v.x, v.z}; }
    static Vector3 XZ(const Vector2& v) { return {v.x, 0.0f, v.y}; }
    static Vector3 WithX(const Vector3& v, float x) { return {x, v.y, v.z}; }
    static Vector3 WithY(const Vector3& v, float y) { return {v.x, y, v.z}; }
    static Vector3 WithZ(const Vector3& v, float z) { return {v.x, v.y, z}; }
    static Vector2 WithX(const Vector2& v, float x) { return {x, v.y}; }
    static Vector2 WithY(const Vector2& v, float y) { return {v.x, y}; }
    static Vector3 WithZ(const Vector2& v, float z) { return {v.x, v.y, z}; }

    /// (x, y, 0) for each point, in order.
    static std::vector<Vector3> ToVector3List(const std::vector<Vector2Int>& points);
    /// Component-wise mean.
    static Vector3 Average(const std::vector<Vector3>& points);
    /// Component-wise mean of `a` together with every point of `points`.
    static Vector3 Average(const Vector3& a, const std::vector<Vector3>& points);

    /// The straight move from start to end at t clamped to [0, 1], plus a
    /// parabola of `height` on y over the unclamped t (0 at t = 0 and 1).
    static Vector3 YParabola(const Vector3& start, const Vector3& end, float height, float t);
    static Vector2 YParabola(const Vector2& start, const Vector2& end, float height, float t);
    static Vector2 YParabola(const Vector2Int& start, const Vector2Int& end, float height, float t);
    /// The same arc with the bulge on x.
    static Vector3 XParabola(const Vector3& start, const Vector3& end, float height, float t);
    static Vector2 XParabola(const Vector2& start, const Vector2& end, float height, float t);
    /// The same arc with the bulge on z.
    static Vector3 ZParabola(const Vector3& start, const Vector3& end, float height, float t);

    /// The point at `lerp` (clamped to [0, 1]) along the polyline through
    /// `positions`, each segment taking an equal share. Needs two points.
    static Vector3 GetLinearPosition(const std::vector<Vector3>& positions, float lerp);
    /// x moves from start.x to end.x with t clamped; y = k × (A × e^(x/2) + 0.5 × e^(-x/2)).
    static Vector2 Rope(const Vector2& start, const Vector2& end, float t, float A, float k);

    /// The world positions of the transforms, in order.
    static std::vector<Vector3> Positions(const std::vector<Transform*>& transforms);
    /// Each component uniform in [-size/2, size/2], from the engine's random source.
    static Vector3 RandomInsideCube(const Vector3& size);
    /// A uniform int from v.x to v.y, both included.
    static int RandomMinMax(const Vector2Int& v);
    /// A uniform float from v.x to v.y.
    static float RandomMinMax(const Vector2& v);

    /// The rotation of Euler angles in degrees.
    static Quaternion Euler(const Vector3& angles);
    /// The rotation of the mean Euler angles of `a` and every entry of `b`,
    /// each angle read in [0, 360).
    static Quaternion SumEulers(const Quaternion& a, const std::vector<Quaternion>& b);

    // ---- Transforms, layers, curves ---------------------------------------

    /// Local position 0, local rotation identity, local scale 1.
    static Transform* ResetLocal(Transform* transform);
    /// World position 0, world rotation identity, local scale 1.
    static Transform* Reset(Transform* transform);

    /// Looks for a T on the component's object, then on each parent up to the
    /// root; false (and `result` null) when none has one.
    template <typename T>
    static bool TryGetComponentInParent(const Component* component, T*& result) {
        result = nullptr;
        if (component == nullptr) return false;
        for (Transform* current = component->transform(); current != nullptr; current = current->parent()) {
            result = current->gameObject()->template GetComponent<T>();
            if (result != nullptr) return true;
        }
        return false;
    }

    /// The number of the highest set bit; -1 for an empty mask or one with bit 31 set.
    static int ToLayer(LayerMask mask);
    static bool IsInLayerMask(LayerMask mask, const GameObject* gameObject);
    /// The navigation-mesh path between the points; true when one was found (the path is filled).
    static bool CalculatePath(Vector3 start, Vector3 end, const NavMeshQueryFilter& filter, NavMeshPath& path);
    /// Aims the joint's drive at `targetRotation`, given in world space (or
    /// local space) relative to `startRotation`, through the joint's frame.
    static void SetTargetRotation(ConfigurableJoint* joint, Quaternion targetRotation, Quaternion startRotation,
                                  bool worldSpace);
    /// True when every key has the value of the next one (also for 0 or 1 keys).
    static bool IsConstantCurve(const AnimationCurve& curve);

    // ---- Texts and names ---------------------------------------------------

    /// Sets the text, or the colour, of every element (null entries are skipped).
    static void SetString(const std::vector<Text*>& texts, const std::string& text);
    static void SetColor(const std::vector<Text*>& texts, const Color& color);
    /// Sets the colour of the button's target graphic; nothing without one.
    static void SetColor(const Button* button, const Color& color);

    /// The localisation id of a category's title; empty for any other value.
    static std::string GetCategoryLocalisationID(Vantu::MortalEntityCategory category);

    /// Analytics names; a value without one throws std::runtime_error with
    /// "Can't get {0} analytics name".
    static std::string GetAnalyticsName(Vantu::WalletType walletType);
    static std::string GetAnalyticsName(Vantu::CurrencyFlowPlace place);
    static std::string GetAnalyticsName(Vantu::CurrencyFlowReason reason);
    /// The place's name, "_", the reason's name.
    static std::string AnalyticsCombinePlaceReason(Vantu::CurrencyFlowPlace place, Vantu::CurrencyFlowReason reason);

    /// The composite-format text ("{0}", "{0:00}", ...).
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return ::Format(format, args...);
    }

    // ---- Comparers ---------------------------------------------------------

    /// Orders floats from large to small.
    class SortToLarge {
    public:
        int Compare(float a, float b) const { return CompareFloats(b, a); }
        static SortToLarge Comparer() { return SortToLarge(); }
    };
    /// Orders floats from small to large.
    class SortToSmall {
    public:
        int Compare(float a, float b) const { return CompareFloats(a, b); }
        static SortToSmall Comparer() { return SortToSmall(); }
    };

private:
    /// -1, 0 or 1; NaN sorts before every number, as the usual float comparer does.
    static int CompareFloats(float a, float b);
};
