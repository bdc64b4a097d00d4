#pragma once

#include <functional>
#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "foundation/i_local_singleton.h"
#include "foundation/singleton.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace table {

// Named particle bursts on the table. Each spawned effect cleans itself up once
// its particles have stopped.
class ParticlesSpawner : public foundation::Singleton<ParticlesSpawner>,
                         public foundation::ILocalSingleton {
public:
    // Makes a copy of an effect under `parent` and returns its object.
    using ParticleTemplate = std::function<platform::GameObject*(platform::GameObject* parent)>;
    using ParticlesSet = std::map<std::string, ParticleTemplate>;

    // The burst the trick shows for a spade that takes the lead.
    static constexpr const char* kSpades = "spades";

    // Scene data; holds the standard "spades" burst from the start.
    ParticlesSet particles = DefaultParticles();

    static ParticlesSet DefaultParticles();
    // The standard burst: gold stars and sparks flying out from the centre.
    static platform::GameObject* CreateSpadesBurst(platform::GameObject* parent);

    // A copy of the effect named `key` under `transform`, at its centre; nothing
    // (null) for an unknown name.
    platform::GameObject* Spawn(const std::string& key, platform::Transform* transform);
    // The same at a world position, on the top-most canvas (through the live
    // spawner, made on demand). Every call is counted by name, for tests.
    static void Spawn(const std::string& name, glm::vec3 at);
    static int SpawnCount(const std::string& name);
    static void ClearSpawns();
};

}  // namespace table
