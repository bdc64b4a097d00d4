#pragma once

#include <cstdint>

namespace menus {

// Where a customization item stands: locked by coins, unlocked but not yet seen, or open.
enum class ItemCloseState : std::int32_t { Close = 0, NewOpen = 1, Open = 2 };

}  // namespace menus
