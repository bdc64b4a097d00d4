#include "scenes/table_scene_parts.h"

namespace scenes {

void InstallAds(TableSceneParts& /*parts*/) {}

}  // namespace scenes
