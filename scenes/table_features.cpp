#include "scenes/table_scene_parts.h"

namespace scenes {

void InstallFeatures(TableSceneParts& /*parts*/) {}

}  // namespace scenes
