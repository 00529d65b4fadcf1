#pragma once
// The player's social lists: friends, friend requests with their times, gifts sent and waiting,
// the server-side black list, recommendations, the last search result, another player's card
// and the opponent of a friendly duel.

#include <cstddef>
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
  // GetRoleById finds it. The model keeps it with `roles` as its merges grow them; records added
  // since are indexed when it is asked for, and `roles` changed otherwise (shortened, replaced,
  // an id rewritten) is indexed anew at the first miss, so a miss is never stale.
  class RoleIndex {
   public:
    RoleIndex(const RoleIndex&) = delete;
    RoleIndex& operator=(const RoleIndex&) = delete;
    // The record of `roleId`, or null.
    const std::shared_ptr<FriendVo>* Find(std::string_view roleId) const;
    // Find, first trying the record at `near`: a merge keeps one record per id, so one there with
    // the id is the one. Ids walked in the order their records came (as a message lists them)
    // are each found there, from the place after the last one found, with no look in the index.
    const std::shared_ptr<FriendVo>* FindNear(std::string_view roleId, size_t near) const;

   private:
    friend class FriendModel;
    struct KeyAt {
      const std::vector<std::shared_ptr<FriendVo>>* roles;
      std::string_view operator()(size_t i) const {
        const std::shared_ptr<FriendVo>& vo = (*roles)[i];
        return vo ? std::string_view(vo->roleId) : std::string_view();
      }
    };
    explicit RoleIndex(const std::vector<std::shared_ptr<FriendVo>>& roles);
    // Indexes the records appended since; a list that shrank is indexed anew.
    void Follow() const;
    // Every record indexed anew, with room for `incoming` more.
    void Rebuild(size_t incoming) const;
    // The record `Add` appended is indexed.
    void Appended() const;
    // The position of `roleId` among the records indexed, or −1; no second look.
    std::ptrdiff_t Position(std::string_view roleId) const;

    const std::vector<std::shared_ptr<FriendVo>>* roles_;
    // A cache of `roles`, kept up by its const readers.
    mutable KeyedMerge::PositionIndex<KeyAt> index_;
    mutable size_t capacity_ = 0;
    mutable size_t covered_ = 0;
    // Built from `roles` since it was last asked for: a miss needs no second look.
    mutable bool fresh_ = false;
  };
  // The index, brought up to `roles`.
  const RoleIndex& IndexRoles() const;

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

 private:
  // The roles of a 1026 merged into `roles` by their "b"; a role without one is skipped and
  // logged.
  void MergeRoleList(const JsonView& list);

  RoleIndex roleIndex_;
};

}  // namespace Veyrun
