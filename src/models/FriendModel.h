#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class FriendModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1026: The friend, application and black lists, and the gift and duel times.
  bool Update(const Json& json);
  // 1042: The result of a player search.
  bool UpdateFriendFindVo(const Json& json);
  // 1071: The viewed player's role information.
  bool UpdateOtherRoleInfo(const Json& json);
  // 1028: The opponent of a friendly duel.
  bool UpdateQieCuo(const Json& json);
  // 1027: The recommended players.
  bool UpdateTuiJian(const Json& json);
};

}  // namespace Veyrun
