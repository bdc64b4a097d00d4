#include "scenes/table_scene_parts.h"

namespace scenes {

void InstallOutreach(TableSceneParts& /*parts*/) {}

}  // namespace scenes
