#include "scenes/table_scene_parts.h"

namespace scenes {

void InstallSettings(TableSceneParts& /*parts*/) {}

}  // namespace scenes
