#include "models/FriendModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool FriendModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&FriendModel::Update, this, json);
  return true;
}

bool FriendModel::UpdateFriendFindVo(const Json& json) {
  VEYRUN_HOTFIX(&FriendModel::UpdateFriendFindVo, this, json);
  return true;
}

bool FriendModel::UpdateOtherRoleInfo(const Json& json) {
  VEYRUN_HOTFIX(&FriendModel::UpdateOtherRoleInfo, this, json);
  return true;
}

bool FriendModel::UpdateQieCuo(const Json& json) {
  VEYRUN_HOTFIX(&FriendModel::UpdateQieCuo, this, json);
  return true;
}

bool FriendModel::UpdateTuiJian(const Json& json) {
  VEYRUN_HOTFIX(&FriendModel::UpdateTuiJian, this, json);
  return true;
}

}  // namespace Veyrun
