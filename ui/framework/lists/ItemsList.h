#pragma once
#include "ui/framework/lists/ItemsListScroll.h"
#include "ui/framework/lists/ListHeader.h"
#include "ui/framework/panels/BaseUI.h"
#include "ui/widgets/UIHelper.h"

#include "core/app/Services.h"
#include "core/events/ServicesEvents.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/util/Debug.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/layout/LayoutGroup.h>

#include <algorithm>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Vantu::UI {

/// Base of every list of the game. T is the pooled view of one row. Rows and
/// section headers come from the object pools and become the last children
/// of the content parent, whose layout group places them, so the display
/// order is the order in which they were taken. Everything goes back to its
/// pool when the list is cleared or disabled (unless the list keeps its rows
/// while hidden). Its tweens run on real time, like every BaseUI.
template <class T>
class ItemsList : public BaseUI {
public:
    /// Forgets every row and header without giving them back: at game
    /// de-initialisation the pools empty themselves.
    virtual void OnDeInit() {
        _items.clear();
        _headers.clear();
    }
    virtual ::RectTransform* GetContentParent() { return _contentParent.Get(); }
    /// The row class asked of the pools; a list may answer a subclass of T.
    virtual std::type_index GetItemType() const { return typeid(T); }
    virtual bool AutoClearOnDisable() const { return true; }
    virtual ListHeader* InstantiateHeader(const std::string& text) {
        IPoolService* pools = PoolsOrLog();
        if (pools == nullptr) return nullptr;
        ListHeader* header = pools->TakeElement<ListHeader>();
        if (header == nullptr) return nullptr;
        Place(header->transform());
        _headers.emplace_back(header);
        header->Init(text);
        return header;
    }
    virtual T* InstantiateItem() {
        IPoolService* pools = PoolsOrLog();
        if (pools == nullptr) return nullptr;
        T* item = dynamic_cast<T*>(pools->TakeElement(GetItemType(), {}));
        if (item == nullptr) {
            Debug::LogError("The pool of a list's rows handed out no row of the list's class");
            return nullptr;
        }
        Place(item->transform());
        item->transform()->SetLocalRotation(Quaternion::identity());
        _items.emplace_back(item);
        return item;
    }

    /// The entity's subscriptions, then the de-initialisation of the game,
    /// which the list hears for the rest of the run.
    void Subscribe() override {
        BaseUI::Subscribe();
        ServicesEvents::OnDeInit = ServicesEvents::OnDeInit + HANDLER(this, ItemsList::OnDeInit);
    }

    /// Gives every row, then every header, back to its pool and forgets them.
    void ClearItems() {
        for (const Ref<T>& item : _items) {
            if (T* live = item.Get()) live->ReturnToPool();
        }
        for (const Ref<ListHeader>& header : _headers) {
            if (ListHeader* live = header.Get()) live->ReturnToPool();
        }
        _items.clear();
        _headers.clear();
    }

    /// Null outside the list.
    T* GetItem(int index) const {
        if (index < 0 || index >= ItemsCount()) return nullptr;
        return _items[static_cast<std::size_t>(index)].Get();
    }
    /// The rows in the order they were taken (rows destroyed since are left out).
    std::vector<T*> GetItems() const {
        std::vector<T*> items;
        for (const Ref<T>& item : _items) {
            if (T* live = item.Get()) items.push_back(live);
        }
        return items;
    }
    int ItemsCount() const { return static_cast<int>(_items.size()); }
    int HeadersCount() const { return static_cast<int>(_headers.size()); }

    /// The layout group of the content parent, looked up on first use.
    LayoutGroup* GetGridLayoutGroup() {
        if (_gridLayoutGroupCash == nullptr) {
            if (::RectTransform* content = GetContentParent()) _gridLayoutGroupCash = content->GetComponent<LayoutGroup>();
        }
        return _gridLayoutGroupCash.Get();
    }

    void ForceUpdateLayout() { UIHelper::ForceUpdateLayout(GetGridLayoutGroup()); }
    void DisableLayout() { SetLayoutEnabled(false); }
    void EnableLayout() { SetLayoutEnabled(true); }

    /// Lays the content out now and makes the content parent as high as the
    /// layout's minimum height.
    void SetListSizeLikeContent() {
        ForceUpdateLayout();
        ::RectTransform* content = GetContentParent();
        LayoutGroup* group = GetGridLayoutGroup();
        if (content == nullptr || group == nullptr) return;
        content->SetSizeWithCurrentAnchors(::RectTransform::Axis::Vertical, group->minHeight());
    }
    /// The same, then the list itself as high as its content.
    void SetVieportSizeLikeContent() {
        SetListSizeLikeContent();
        ::RectTransform* content = GetContentParent();
        ::RectTransform* list = RectTransform();
        if (content == nullptr || list == nullptr) return;
        list->SetSizeWithCurrentAnchors(::RectTransform::Axis::Vertical, content->rect().height);
    }

    /// Nothing for an index outside the rows.
    void ScrollToItem(int itemIndex, float animationTime) { ScrollToItem(GetItem(itemIndex), animationTime); }
    /// Moves the content so that the row is centred in the list (clamped to
    /// the content): at once for 0 or less, else eased in-out over
    /// `animationTime` real seconds. Nothing for a row not in the list.
    void ScrollToItem(T* item, float animationTime) {
        if (item == nullptr || !Contains(item)) return;
        ::RectTransform* content = GetContentParent();
        ::RectTransform* list = RectTransform();
        if (content == nullptr || list == nullptr) return;
        LayoutGroup* group = GetGridLayoutGroup();
        Transform* layoutSpace = group != nullptr ? group->transform() : content;
        const Vector2 target = ItemsListScroll::CentredContentPosition(list, content, layoutSpace, item->transform());
        if (_scrollTween) _scrollTween->Stop();
        _scrollTween.reset();
        if (animationTime <= 0.0f) {
            content->SetAnchoredPosition(target);
            return;
        }
        const Vector2 start = content->anchoredPosition();
        Ref<::RectTransform> moved(content);
        _scrollTween = TweenExtensions::TweenTo01(this, animationTime, [moved, start, target](float v) {
                           if (::RectTransform* live = moved.Get()) {
                               live->SetAnchoredPosition(Vector2::Lerp(start, target, v));
                           }
                       })->SetEase(Ease::InOutSine);
    }

    VANTU_FIELDS(BaseUI, _contentParent)

protected:
    void Awake() override {
        BaseUI::Awake();
        Subscribe();
    }
    void OnDisable() override {
        BaseUI::OnDisable();
        if (AutoClearOnDisable()) ClearItems();
    }

    Ref<::RectTransform> _contentParent;

private:
    static IPoolService* PoolsOrLog() {
        IPoolService* pools = Services::Pools();
        if (pools == nullptr) Debug::LogError("A list takes its rows from the pools, and there are none");
        return pools;
    }
    /// Last child of the content parent, keeping its local values, at scale 1.
    void Place(Transform* element) {
        element->SetParent(GetContentParent(), false);
        element->SetAsLastSibling();
        element->SetLocalScale(Vector3::one());
    }
    bool Contains(const T* item) const {
        return std::any_of(_items.begin(), _items.end(), [item](const Ref<T>& row) { return row.Get() == item; });
    }
    void SetLayoutEnabled(bool enabled) {
        if (LayoutGroup* group = GetGridLayoutGroup()) group->SetEnabled(enabled);
    }

    Ref<LayoutGroup> _gridLayoutGroupCash;
    std::vector<Ref<T>> _items;
    std::vector<Ref<ListHeader>> _headers;
    TweenPtr _scrollTween;
};

}  // namespace Vantu::UI
