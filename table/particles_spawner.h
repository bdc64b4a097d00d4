#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace table {

// Table particle effects by name. No effect is drawn yet; spawns are only counted.
class ParticlesSpawner {
public:
    static void Spawn(const std::string& name, glm::vec3 at);
    static int SpawnCount(const std::string& name);
    static void ClearSpawns();
};

}  // namespace table
