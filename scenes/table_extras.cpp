#include "scenes/table_scene_parts.h"

namespace scenes {

void InstallTableExtras(TableSceneParts& /*parts*/) {}

}  // namespace scenes
