#include "table/features/change_hand_storage.h"
#include "table/features/power_hand_storage.h"
#include "table/features/save_nil_storage.h"

namespace table {

void ChangeHandStorage::SetRemoteData() {}
void PowerHandStorage::SetRemoteData() {}
void SaveNilStorage::SetRemoteData() {}

}  // namespace table
