/*
 * Binds five friend and player messages to handlers that return true without looking at the JSON.
 * A malformed message is therefore accepted like a good one, and the handlers share no state and
 * need no order among themselves.
 */
#include "models/FriendModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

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

// Each code has a single step, so a handler's result is the only one for its message. A further
// code needs a row here besides its handler.
const std::vector<ResponseTable::Row> FriendModel::responseRows{
    {1026, {MSG(friendModel, FriendModel, Update)}},               // RESPONSE_FRIEND_IFNO
    {1027, {MSG(friendModel, FriendModel, UpdateTuiJian)}},        // RESPONSE_FRIEND_TUIJIAN_IFNO
    {1028, {MSG(friendModel, FriendModel, UpdateQieCuo)}},         // RESPONSE_FRIEND_QIECUO_START
    {1042, {MSG(friendModel, FriendModel, UpdateFriendFindVo)}},   // RESPONSE_FRIEND_FIND_INFO
    {1071, {MSG(friendModel, FriendModel, UpdateOtherRoleInfo)}},  // RESPONSE_OTHER_ROLE_INFO
};

}  // namespace Veyrun
