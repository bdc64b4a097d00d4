#pragma once

#include <exception>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>

#include "foundation/base_ui_item.h"
#include "foundation/ui_item_argument_builder.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/weak_ref.h"

namespace foundation {

// Spawns copies of a template item under a canvas and flies them to a target one after
// another. The launch routine runs on this component and stops with it; the items it made fly
// on by themselves.
template <class T>
class BaseUIItemInitializer : public platform::Component {
    static_assert(std::is_base_of_v<BaseUIItem, T>, "items derive from BaseUIItem");

public:
    // Scene data: the template item and the canvas under whose object copies are made.
    platform::WeakRef<T> itemTemplate;
    platform::WeakRef<platform::Canvas> canvas;

    // Starts the launch routine. A group launch's items become the group that ClearGroup
    // hides; a single launch leaves the group alone.
    void Launch(UIItemArgumentBuilder<T> argument, bool isGroup) {
        StartCoroutine(LaunchRoutine(argument, isGroup));
    }

    // Switches off the items of the last group that still exist, launched or not.
    void ClearGroup() {
        try {
            for (const auto& ref : _itemsGroup) {
                T* item = ref.Get();
                if (item == nullptr || item->IsBeingDestroyed()) continue;
                item->gameObject()->SetActive(false);
            }
        } catch (const std::exception&) {
            // Hiding is best effort.
        }
    }

    const std::vector<platform::WeakRef<T>>& itemsGroup() const { return _itemsGroup; }

    void OnDisable() override { ClearGroup(); }

protected:
    virtual void OnStartCreateHook() {}
    virtual void OnOneCreateHook() {}
    virtual void OnOneCompleteHook() {}
    virtual void OnEndCreateHook() {}
    virtual void OnSetCreateStateHook(bool /*state*/) {}

    // The object a launched item's flight depends on (none in the base).
    virtual platform::Object* FlightTarget() { return nullptr; }

    std::vector<platform::WeakRef<T>> _itemsGroup;

private:
    platform::Routine LaunchRoutine(UIItemArgumentBuilder<T> argument, bool isGroup) {
        OnStartCreateHook();
        OnSetCreateStateHook(true);
        std::vector<platform::WeakRef<T>> group;
        if (isGroup) _itemsGroup.clear();

        T* source = itemTemplate.Get();
        const float delay = source != nullptr ? source->DelayLoopSpawn : 0.0f;
        platform::Canvas* host = canvas.Get();
        platform::GameObject* parent = host != nullptr ? host->gameObject() : gameObject();
        if (source == nullptr && argument.count > 0)
            platform::Log::Warning("[UIItems] launch without a template item");

        platform::WeakRef<BaseUIItemInitializer> self(this);
        for (int i = 0; i < argument.count && source != nullptr; ++i) {
            OnOneCreateHook();
            T* item = static_cast<T*>(source->Instantiate(parent));
            if (item != nullptr) {
                group.emplace_back(item);
                if (isGroup) _itemsGroup.emplace_back(item);
                item->Construct(glm::vec2(argument.startPosition), glm::vec2(argument.endPosition),
                                [self] {
                                    if (BaseUIItemInitializer* owner = self.Get())
                                        owner->OnOneCompleteHook();
                                });
                if (platform::Object* target = FlightTarget()) item->SetTargetObject(target);
                item->Setup_Launch();
            }
            co_await platform::WaitForSeconds{delay * 0.5f};
            source = itemTemplate.Get();
        }
        co_await platform::WaitForSeconds{delay / 10.0f};
        for (const platform::WeakRef<T>& ref : group) {
            T* item = ref.Get();
            if (item == nullptr || item->IsBeingDestroyed()) continue;
            item->Launch(nullptr);
            co_await platform::WaitForSeconds{delay};
        }
        OnEndCreateHook();
        OnSetCreateStateHook(false);
    }
};

}  // namespace foundation
