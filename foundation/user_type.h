#pragma once

namespace foundation {

// Which kind of player the install is, as the attribution data decides.
enum class UserType : int { Organic = 0, NonOrganicTarget = 1, NonOrganicNonTarget = 2 };

}  // namespace foundation
