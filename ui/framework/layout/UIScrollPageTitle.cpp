/*
 * Turns movements of a paged scroll view into title changes. The view's value-changed event passes
 * a position, the view itself converts it to a page, and that page indexes the titles. The
 * subscription moves along whenever another view is set.
 */
#include "ui/framework/layout/UIScrollPageTitle.h"

#include "ui/framework/layout/ScrollRectPages.h"

#include "core/util/Debug.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UIScrollPageTitle, BaseUI, _scrollRectPages, _titles)

void UIScrollPageTitle::Awake() {
    BaseUI::Awake();
    _textMesh = GetComponent<Text>();
    if (ScrollRectPages* pages = _scrollRectPages.Get()) {
        pages->onValueChanged.AddListener(HANDLER(this, UIScrollPageTitle::OnPagesMoved));
    }
}

void UIScrollPageTitle::OnDestroy() {
    // Passing null only unsubscribes, so the view keeps no handler to this object once it is
    // destroyed.
    SetScrollRectPages(nullptr);
    BaseUI::OnDestroy();
}

void UIScrollPageTitle::SetScrollRectPages(ScrollRectPages* pages) {
    if (ScrollRectPages* old = _scrollRectPages.Get()) {
        old->onValueChanged.RemoveListener(HANDLER(this, UIScrollPageTitle::OnPagesMoved));
    }
    _scrollRectPages = pages;
    // Subscribing does not refresh the text; the title changes at the new view's next event.
    if (pages != nullptr) pages->onValueChanged.AddListener(HANDLER(this, UIScrollPageTitle::OnPagesMoved));
}

void UIScrollPageTitle::OnPagesMoved(Vector2 position) {
    if (const ScrollRectPages* pages = _scrollRectPages.Get()) OnScrollValueChanged(pages->PageAt(position.x));
}

void UIScrollPageTitle::OnScrollValueChanged(int pageId) {
    // PageAt does not clamp, so a view pulled past its ends can arrive here with -1 or one page
    // too many. With three titles, 0 to 2 pass.
    if (pageId < 0 || pageId >= static_cast<int>(_titles.size())) {
        Debug::LogError("No title for page " + std::to_string(pageId) + " of " + name());
        return;
    }
    if (Text* text = _textMesh.Get()) text->SetText(_titles[static_cast<std::size_t>(pageId)]);
}

}  // namespace Vantu::UI
