#pragma once
// The client's copy of the player's own role: identity, level and experience, stamina, every
// currency, the arena counters, tutorial progress, unlocks, the identity-verification data and
// the login-day counters. Only the server's role message (1001) writes it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct StaticZhuJueWeiJieVo;

class RoleVo : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // The name shown and reported for a role the player has not named yet.
  static constexpr const char* kUnnamedRole = "新角色";
  // Device-wide list of the player's servers, read by the server-selection screen.
  static constexpr const char* kMyServerKey = "myServer1";
  // The stored entries of kMyServerKey, in order. An empty or "null" text holds none; text that
  // is not a JSON array, and entries that are not objects, are logged under `reader` and left out.
  static Json ReadMyServers(std::string_view reader);
  // Whether a stored entry is the one of this server and account.
  static bool IsMyServerEntry(const Json& entry, int32_t serverId, std::string_view loginName);

  // 1001. A key that is missing or of the wrong kind keeps its field's value (logged) and the
  // rest applies; only a message that is no object is rejected, the record unchanged.
  bool Update(const JsonView& json);
  // "name1" and "name2", each kept when it cannot be read.
  bool UpdateCitySet(const Json& json);
  const std::string& GetPlatUserId() const;
  // The role's amount of a currency by resource type; 0 for any type the role does not keep
  // (bag items, type 5, are counted by the bag).
  int64_t GetResByType(int32_t type) const;
  // Puts this server first in the device's server list and reports the role to the login server.
  void SaveMyServer();
  // The role name as the server list and the login server show it.
  std::string DisplayName() const;

  int32_t templateId = 0;
  std::string roleId;
  std::string sdkRoleID;
  std::string roleName;
  std::string platUserId;
  std::string ip;
  int32_t lastTili = 0;
  int32_t lastUpTili = 0;
  int32_t tili = 0;
  int64_t lastAddTiLiTime = 0;
  int32_t zuanshi = 0;
  int32_t totalRmb = 0;
  int64_t jinbi = 0;
  int32_t jingjibi = 0;
  int32_t level = 0;
  int64_t jingyan = 0;
  int64_t _lastjingyan = 0;
  int64_t huobanjingyan = 0;
  int64_t gonghuibi = 0;
  int64_t shenyuanbi = 0;
  int64_t ccbi = 0;
  int64_t huanlebi = 0;
  int64_t wuxianbi = 0;
  int64_t datiebi = 0;
  int64_t weimianbi = 0;
  int64_t shuangmianbi = 0;
  int64_t shoulingbi = 0;
  std::vector<int32_t> defeatBossId;
  int32_t star = 0;
  int32_t guideId = 0;
  int32_t openLevel = 0;
  int32_t openJingYingLevel = 0;
  int32_t nowJingYingLevel = 0;
  int32_t jjcRank = 0;
  int32_t jjJifen = 0;
  int32_t jjcTime = 0;
  int32_t buyJjcTimes = 0;
  int32_t vip = 0;
  int32_t youqingdian = 0;
  int32_t ronglian = 0;
  int32_t jiban = 0;
  int32_t xuejing = 0;
  int32_t weimianjiejing = 0;
  int32_t zhengying = 0;
  int32_t tzSuiPian = 0;
  int32_t laxiangbi = 0;
  int32_t shenqiSuiPian = 0;
  std::string cityName1;
  std::string cityName2;
  int32_t gm = 0;
  int64_t createTime = 0;
  bool ifLianXuUp = false;
  int32_t saveZhanLi = 0;
  int32_t renameCount = 0;
  int32_t loginDay = 0;
  int32_t lianxuLoginDay = 0;
  int64_t kaifuTime = 0;
  int32_t downloadReward = 0;
  int32_t mobilePhoneReward = 0;
  std::string sfz;      // identity-card number: never logged
  std::string sfzName;  // legal name: never logged
  int32_t year = 0;
  int64_t onlineTime = 0;
  int32_t _lastLevel = -1;
  int32_t lastLevel = 0;
  std::string lastName;
  bool init = false;
  // The main-character rank row for `level`, held while its table lives.
  std::shared_ptr<const StaticZhuJueWeiJieVo> weijie;
};

}  // namespace Veyrun
