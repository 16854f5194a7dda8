#pragma once
#include "../../../support/WorldTest.h"

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/layout/ILayoutElement.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

/// A layout element with sizes set by the test: the stand-in for a graphic
/// that measures its content.
class SizedElement : public Behaviour, public ILayoutElement {
public:
    float minW = -1, prefW = -1, flexW = -1, minH = -1, prefH = -1, flexH = -1;
    int priority = 0;
    int horizontalInputs = 0;
    int verticalInputs = 0;
    /// When set, each horizontal input pass appends the object's name.
    std::vector<std::string>* journal = nullptr;
    /// Runs in each horizontal input pass.
    std::function<void()> onHorizontalInput;

    void CalculateLayoutInputHorizontal() override {
        ++horizontalInputs;
        if (journal != nullptr) journal->push_back(name());
        if (onHorizontalInput) onHorizontalInput();
    }
    void CalculateLayoutInputVertical() override { ++verticalInputs; }
    float minWidth() const override { return minW; }
    float preferredWidth() const override { return prefW; }
    float flexibleWidth() const override { return flexW; }
    float minHeight() const override { return minH; }
    float preferredHeight() const override { return prefH; }
    float flexibleHeight() const override { return flexH; }
    int layoutPriority() const override { return priority; }
};

/// A child's rectangle as insets from its parent's top-left corner, at its
/// drawn (scaled) size.
struct Placed {
    float left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Placed&, const Placed&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "{left " << p.left << ", top " << p.top << ", " << p.width << " x " << p.height << "}";
}

inline Placed PlacedInParent(const RectTransform* child) {
    const Rect own = child->rect();
    const auto* parent = dynamic_cast<const RectTransform*>(child->parent());
    const Rect outer = parent != nullptr ? parent->rect() : Rect{};
    const Vector3 scale = child->localScale();
    const float xMin = child->localPosition().x + own.xMin() * scale.x;
    const float yMax = child->localPosition().y + own.yMax() * scale.y;
    return {xMin - outer.xMin(), outer.yMax() - yMax, own.width * scale.x, own.height * scale.y};
}

inline RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size = {100, 100}) {
    auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    return rect;
}

/// A child carrying a SizedElement with the given preferred size (min 0,
/// not flexible unless set).
inline SizedElement* MakeSized(const std::string& name, Transform* parent, Vector2 preferred) {
    RectTransform* rect = MakeRect(name, parent, {10, 10});
    auto* element = rect->gameObject()->AddComponent<SizedElement>();
    element->prefW = preferred.x;
    element->prefH = preferred.y;
    return element;
}

inline RectTransform* RectOf(const Component* c) { return dynamic_cast<RectTransform*>(c->transform()); }

/// Every layout test starts from a fresh world.
class LayoutTest : public WorldTest {};
