#include "table/particles_spawner.h"

#include <map>

namespace table {

namespace {
std::map<std::string, int>& Spawns() {
    static std::map<std::string, int> spawns;
    return spawns;
}
}  // namespace

void ParticlesSpawner::Spawn(const std::string& name, glm::vec3 /*at*/) {
    ++Spawns()[name];
}

int ParticlesSpawner::SpawnCount(const std::string& name) {
    const auto found = Spawns().find(name);
    return found == Spawns().end() ? 0 : found->second;
}

void ParticlesSpawner::ClearSpawns() {
    Spawns().clear();
}

}  // namespace table
