#pragma once
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class GameObject;
class RectTransform;
class Text;
class Transform;

namespace Vantu::UI {

class UnitsRoadmapUI;

/// The castle-building overlay of the menu: the bricks counters, the bubble
/// over the next castle part to build in its build or preview look, the
/// marker over the part under construction, the building bar and the units
/// roadmap. It has no logic of its own: the menu castle drives it.
class MenuBuildingPanelUI : public ScreenPartUI {
public:
    /// The marker over the castle part being built.
    Ref<::RectTransform> TargetPartRect;

    PanelKind Kind() const override { return PanelKind::MenuBuildingPanel; }

    void SetBuildingBarActive(bool active);
    void SetTargetBubbleActive(bool active);
    /// Shows or hides the units roadmap.
    void ShowCastleProgress(bool show);
    /// The current bricks, never below 0, on the text and the roadmap.
    void SetCurrentBuildValue(int value);
    /// The bricks on every bubble text, in the build look or the preview look.
    void SetTargetValue(int value, bool buildPhase);
    void SetTargetPartPosition(Vector3 worldPosition);
    /// Places the bubble once over a world point.
    void SetTargetBubblePosition(Vector3 worldPosition);
    /// Keeps the bubble over `target` + `offset` every frame while the target
    /// exists (once when the panel is hidden). Each call follows on its own.
    void SetTargetBubblePosition(Transform* target, Vector3 offset);
    ::RectTransform* CurrentIconRect() const { return _currentIconRect.Get(); }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "MenuBuildingPanelUI"; }

protected:
    /// Ends every following of the bubble.
    void OnDisable() override;
    void OnInit() override;

private:
    /// Anchors the rect at the screen fraction where the game camera sees the point.
    static void PlaceAt(::RectTransform* rect, Vector3 worldPosition);
    Routine FollowTarget(Ref<Transform> target, Vector3 offset);

    Ref<::RectTransform> _currentIconRect;
    Ref<::RectTransform> _targetBubbleRect;
    Ref<::GameObject> _buildingBar;
    Ref<UnitsRoadmapUI> _unitsRoadmap;
    Ref<::GameObject> _targetBuildPhase;
    Ref<::GameObject> _targetPreviewPhase;
    Ref<::Text> _currentBricksText;
    std::vector<Ref<::Text>> _targetBricksTexts;
};

}  // namespace Vantu::UI
