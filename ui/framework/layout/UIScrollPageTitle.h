#pragma once
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldMacros.h>

#include <string>
#include <vector>

class Text;

namespace Vantu::UI {

class ScrollRectPages;

/// A title that follows a paged scroll view: whenever the view moves it
/// shows the entry of its titles for the page nearest the view's position.
class UIScrollPageTitle : public BaseUI {
public:
    void Setup(std::vector<std::string> titles) { _titles = std::move(titles); }
    /// Follows `pages` instead of the view it was given.
    void SetScrollRectPages(ScrollRectPages* pages);
    /// Shows the title of `pageId`; a page without a title is logged and
    /// leaves the text as it is.
    void OnScrollValueChanged(int pageId);

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPagesMoved(Vector2 position);

    Ref<ScrollRectPages> _scrollRectPages;
    Ref<Text> _textMesh;
    std::vector<std::string> _titles;
};

}  // namespace Vantu::UI
