/*
 * Turns enabling, disabling and field loading of a layout element into rebuild marks on its
 * rectangle.
 */
#include <engine/ui/layout/LayoutElement.h>

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/layout/LayoutRebuilder.h>

RectTransform* LayoutElement::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutElement::SetDirty() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::OnEnable() {
    // Needed even though marking installs too: a mark that finds no layout root returns before
    // installing.
    LayoutRebuilder::EnsureInstalled();
    SetDirty();
}

// Marks directly, because the active check in SetDirty could drop the request.
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutElement::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "ignoreLayout", _ignoreLayout);
    Visit(v, "minWidth", _minWidth);
    Visit(v, "minHeight", _minHeight);
    Visit(v, "preferredWidth", _preferredWidth);
    Visit(v, "preferredHeight", _preferredHeight);
    Visit(v, "flexibleWidth", _flexibleWidth);
    Visit(v, "flexibleHeight", _flexibleHeight);
    Visit(v, "layoutPriority", _layoutPriority);
    // Only reading can change the fields, so other visits leave the layout unmarked.
    if (v.reading()) SetDirty();
}
