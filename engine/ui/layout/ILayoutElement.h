#pragma once

/// The layout contracts of the UI canvas.
///
/// A layout element reports the sizes it would like (min, preferred and
/// flexible, per axis); the layout rebuilder asks every element of a tree for
/// its horizontal input bottom-up, lets the controllers set widths top-down,
/// then does the same for heights. A component may implement several of these
/// interfaces (a layout group is both an element and a controller).
///
/// A value below zero means "no opinion": LayoutUtility then falls back to
/// the next element on the object with a lower layoutPriority, and finally
/// to zero.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Called before the horizontal values are read, children first.
    virtual void CalculateLayoutInputHorizontal() {}
    /// Called before the vertical values are read, children first. Widths
    /// are already final at that point, so a text can wrap to its width.
    virtual void CalculateLayoutInputVertical() {}

    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    /// Among several elements on one object, the highest priority that has
    /// an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

/// Something that sets rectangles during the layout pass: widths first, then
/// heights, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that drives its own object's rectangle (ContentSizeFitter).
class ILayoutSelfController : public ILayoutController {};

/// A controller that drives its children's rectangles (layout groups).
class ILayoutGroup : public ILayoutController {};

/// Lets a component say it takes no part in its parent's layout
/// (LayoutElement::ignoreLayout). Its object is then not one of the group's
/// rectChildren.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};
