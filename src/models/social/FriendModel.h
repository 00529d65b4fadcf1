#pragma once
// The player's social lists: friends, friend requests with their times, gifts sent and waiting,
// the server-side black list, recommendations, the last search result, another player's card
// and the opponent of a friendly duel.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/PositionIndex.h"
#include "models/role/RoleSimpleInfo.h"
#include "models/social/FriendVo.h"

namespace Veyrun {

class PVPRoleVo;

class FriendModel : public ModelBase {
 public:
  // Values of "operate" in response 1026.
  static constexpr int32_t ACTION_ADD = 1;
  static constexpr int32_t ACTION_DELETE = 3;
  static constexpr int32_t kPageRows = 7;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;

  FriendModel();
  ~FriendModel() override;

  // 1026: the daily counters, then the lists of an add or a delete, then the page counts. A null
  // message changes nothing; one without a readable operate, which says what it does, is
  // rejected; a counter or list that cannot be read keeps its value (logged).
  bool Update(const JsonView& json);
  // The lists of an add: records merged by role id, ids appended once each, a request with its
  // time. An element that is no role id (or no role) is skipped and logged.
  void AddData(const JsonView& json);
  // The ids of each list taken out of it; a request takes its time along.
  void DeleteData(const JsonView& json);
  // Removes the first element equal to roleId, if any.
  static void DeleteString(const std::string& roleId, std::vector<std::string>& ary);
  // 1027: both recommendation lists replaced; one the message lacks stays (logged).
  bool UpdateTuiJian(const Json& json);
  // 1028: the duel opponent from "a".
  bool UpdateQieCuo(const Json& json);
  // 1042: the search result from "role".
  bool UpdateFriendFindVo(const Json& json);
  // 1071: the player card, updated in place.
  bool UpdateOtherRoleInfo(const Json& json);

  // The known roles by id, for the many lookups of one redraw: the first record of an id, as
  // GetRoleById finds it. It reads `roles` and holds while that is not changed.
  class RoleIndex {
   public:
    // The record of `roleId`, or null.
    const std::shared_ptr<FriendVo>* Find(std::string_view roleId) const;

   private:
    friend class FriendModel;
    struct KeyAt {
      const std::vector<std::shared_ptr<FriendVo>>* roles;
      std::string_view operator()(size_t i) const { return (*roles)[i]->roleId; }
    };
    explicit RoleIndex(const std::vector<std::shared_ptr<FriendVo>>& roles);
    const std::vector<std::shared_ptr<FriendVo>>* roles_;
    KeyedMerge::PositionIndex<KeyAt> index_;
  };
  RoleIndex IndexRoles() const;

  std::shared_ptr<FriendVo> GetRoleById(const std::string& roleId) const;
  std::shared_ptr<FriendVo> GetTuiJianRoleById(const std::string& roleId) const;
  // Gifts left today and some friend not yet given one.
  bool CanZengSong() const;
  // A gift waiting and claims left today.
  bool CanLingQu() const;

  std::vector<std::shared_ptr<FriendVo>> roles;  // every role met in 1026, one per id, never removed
  int32_t maxFriend = 150;
  int32_t maxLingQu = 20;
  int32_t maxZengSong = 20;
  int32_t zengsongTime = 0;
  int32_t lingquTime = 0;
  int32_t qiecuoTime = 0;
  std::vector<std::string> friends;
  std::vector<std::string> applyIds;
  std::vector<int64_t> applyTimes;  // server milliseconds, parallel to applyIds
  std::vector<std::string> zengsongs;
  std::vector<std::string> lingqus;
  std::vector<std::string> blacklist;
  std::vector<std::string> tuijians;
  std::vector<std::shared_ptr<FriendVo>> tuijianRoles;
  int32_t friendPage = 1;
  int32_t applyPage = 1;
  int32_t blackPage = 1;
  std::shared_ptr<FriendVo> friendFindVo;
  std::shared_ptr<RoleSimpleInfo> otherRoleInfo;
  std::shared_ptr<PVPRoleVo> qiecuoVo;
  // Real time in seconds until which the find screen keeps its refresh disabled.
  float lastFriendFindTime = 0;
};

}  // namespace Veyrun
