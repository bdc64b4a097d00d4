/*
 * Searches the engine's components by type, returning all matches or the first in engine order.
 * Null entries and components being destroyed are skipped, even when inactive ones are wanted.
 */
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/engine.h"

namespace platform {

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Component* c : Engine::Instance().AllComponents()) {
        if (c == nullptr || c->IsBeingDestroyed()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        // dynamic_cast also accepts classes derived from T.
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Component* c : Engine::Instance().AllComponents()) {
        if (c == nullptr || c->IsBeingDestroyed()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

}  // namespace platform
