#include "scenes/table_scene_parts.h"

namespace scenes {

void InstallCustomization(TableSceneParts& /*parts*/) {}

}  // namespace scenes
