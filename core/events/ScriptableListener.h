#pragma once
#include "core/events/EventListenData.h"
#include "core/events/EventsService.h"
#include "core/events/IListener.h"
#include "core/events/VEventBase.h"
#include <engine/core/Delegate.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldVisitor.h>

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Vantu {

/// A data asset that reacts to named events. Each entry of ListenDatas names
/// events of either hub and says what to do when one is raised; Subscribe
/// gives each entry one parameterless action and subscribes it to each of
/// the entry's events, whatever their arguments. Names that are not
/// registered are skipped. Subclasses say what an entry does in Invoke.
template <class T>
class ScriptableListener : public ScriptableObject, public IListener {
    static_assert(std::is_base_of_v<EventListenData, T>, "entries must be listen data");

public:
    std::vector<T> ListenDatas;

    void Subscribe() override {
        for (std::size_t i = 0; i < ListenDatas.size(); ++i) {
            const Handler<> action = EntryAction(i);
            for (const VEventAsset& eventAsset : ListenDatas[i].EventDatas) {
                VEventBase* event = EventsService::FindEvent(eventAsset.EventName);
                if (event != nullptr) event->Subscribe(action);
            }
        }
    }

    /// What an entry does when one of its events is raised.
    virtual void Invoke(const EventListenData& data) {}

    /// Labels every entry after its first event.
    virtual void OnValidate() {
        for (T& data : ListenDatas) data.OnValidate();
    }

    void OnEnable() override { OnValidate(); }

    void VisitFields(FieldVisitor& v) override {
        ScriptableObject::VisitFields(v);
        Visit(v, "ListenDatas", ListenDatas);
    }

private:
    // The entry's index is the action's token and the asset its owner, so
    // one entry naming the same event twice is the double subscription it is.
    Handler<> EntryAction(std::size_t index) {
        return Handler<>::Closure(
            this, static_cast<std::uintptr_t>(index),
            [this, index] {
                if (index < ListenDatas.size()) Invoke(ListenDatas[index]);
            },
            "ScriptableListener::Invoke(" + ListenDatas[index].name + ")");
    }
};

}  // namespace Vantu
