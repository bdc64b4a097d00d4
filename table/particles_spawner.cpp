/*
 * Makes particle effects from named templates and places them under a transform or at a world
 * position on the last root canvas. A template builds the object, Spawn centres it and attaches a
 * ParticleStopActionHandler, and that handler later removes the effect. Spawn counts are kept
 * apart from the spawners, in one map for the whole process.
 */
#include "table/particles_spawner.h"

#include <vector>

#include "foundation/particle_system.h"
#include "foundation/ui_particle.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "table/particle_stop_action_handler.h"
#include "table/table_effects_art.h"

namespace table {

namespace {

// Shared by all spawners and kept after they are gone, so tests must call ClearSpawns between
// runs.
std::map<std::string, int>& Spawns() {
    static std::map<std::string, int> spawns;
    return spawns;
}

// The parent should be inactive: on an active one the system could wake inside AddComponent,
// before the fields below are set.
foundation::ParticleSystem* AddSystem(platform::GameObject* parent, const char* name,
                                      const char* sprite, platform::Color color, int count,
                                      float life, float distance, float size) {
    platform::GameObject* object = platform::GameObject::Create(name, parent, true);
    auto* system = object->AddComponent<foundation::ParticleSystem>();
    system->sprite = platform::MakeSprite(sprite);
    system->startColor = color;
    system->burstCount = count;
    system->startLifetime = life;
    system->distance = distance;
    system->startSize = size;
    system->playOnAwake = true;
    return system;
}

}  // namespace

ParticlesSpawner::ParticlesSet ParticlesSpawner::DefaultParticles() {
    return ParticlesSet{{kSpades, &ParticlesSpawner::CreateSpadesBurst}};
}

platform::GameObject* ParticlesSpawner::CreateSpadesBurst(platform::GameObject* parent) {
    TableEffectsArt::Register();
    // Built switched off so the systems wake (and play) once they are fully set
    // up.
    platform::GameObject* root = platform::GameObject::Create("SpadesBurst", parent, true);
    root->SetActive(false);
    auto* effect = root->AddComponent<foundation::UIParticle>();
    // The stars must stay first, because Spawn hangs the cleanup on the first system. They live
    // 0.7 s against 0.5 s for the sparks, so the sparks are over when the effect is removed.
    effect->particles.emplace_back(AddSystem(
        root, "Stars", "effect/star", platform::Color32(255, 221, 110), 10, 0.7f, 170.0f, 34.0f));
    effect->particles.emplace_back(
        AddSystem(root, "Sparks", foundation::ParticleSystem::kSparkSprite,
                  platform::Color32(255, 246, 214), 16, 0.5f, 120.0f, 20.0f));
    root->SetActive(true);
    return root;
}

platform::GameObject* ParticlesSpawner::Spawn(const std::string& key,
                                              platform::Transform* transform) {
    auto found = particles.find(key);
    if (found == particles.end() || !found->second) return nullptr;
    if (transform == nullptr || transform->IsBeingDestroyed()) return nullptr;
    platform::GameObject* copy = found->second(transform->gameObject());
    if (copy == nullptr) return nullptr;
    // A template may ignore the parent it was given, so the copy is moved there if needed.
    if (copy->parent() != transform->gameObject()) copy->SetParent(transform->gameObject(), false);
    copy->transform()->SetLocalPosition(glm::vec3(0.0f));

    auto* effect = copy->GetComponent<foundation::UIParticle>();
    if (effect != nullptr) {
        std::vector<foundation::ParticleSystem*> systems = effect->Systems();
        // One handler is enough, since it removes the whole effect. It looks for the UIParticle on
        // the parent of its object, so the system must be a direct child of the effect. An effect
        // without systems gets no handler and stays until someone else removes it.
        if (!systems.empty() &&
            systems.front()->gameObject()->GetComponent<ParticleStopActionHandler>() == nullptr)
            systems.front()->gameObject()->AddComponent<ParticleStopActionHandler>();
    }
    return copy;
}

void ParticlesSpawner::Spawn(const std::string& name, glm::vec3 at) {
    // Counted before any check, so unknown names and calls without a canvas count too.
    ++Spawns()[name];
    ParticlesSpawner* spawner = Instance();
    if (spawner == nullptr) return;
    std::vector<platform::Canvas*> canvases = platform::Canvas::RootCanvasesInOrder();
    if (canvases.empty()) return;
    platform::Transform* layer = canvases.back()->transform();
    if (platform::GameObject* copy = spawner->Spawn(name, layer))
        copy->transform()->SetPosition(at);
}

int ParticlesSpawner::SpawnCount(const std::string& name) {
    // Looked up with find, as indexing would add an entry for a name that was never spawned.
    const auto found = Spawns().find(name);
    return found == Spawns().end() ? 0 : found->second;
}

void ParticlesSpawner::ClearSpawns() {
    Spawns().clear();
}

}  // namespace table
