#pragma once

namespace foundation {

// The table designs; each has its own scene.
enum class GameDesign : int { None = -1, New = 0, Org = 1, New_2 = 2, New_3 = 3, New_4 = 4 };

}  // namespace foundation
