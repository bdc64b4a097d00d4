#include "platform/object.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace platform {

namespace {
int nextInstanceId = 1;
}  // namespace

Object::Object() : instanceId_(nextInstanceId++), alive_(std::make_shared<bool>(true)) {}

Object::~Object() {
    *alive_ = false;
}

void Object::Destroy(Object* object) {
    // Only its own flag: a child marked through a dying parent may still be moved away.
    if (object == nullptr || object->destroyPending_ || object->IsDestroyed()) return;
    Engine::Instance().QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    object->DestroyNow();
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    // Only whole trees move between scenes, so the root is what is kept.
    object->root()->keepOnLoad_ = true;
}

}  // namespace platform
