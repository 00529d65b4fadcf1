#pragma once
// Other players' contest cards (1144), one per role id, added and refreshed for the login.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/contest/WeiMianZhanTeams.h"

namespace Veyrun {

class WeiMianZhanRoleVo : public WeiMianZhanTeams {
 public:
  int32_t templateId = 0;
  std::string roleName;
  int32_t level = 0;
  std::string roleId;
  int32_t saijiJiFen = 0;

  // The whole card; false (unchanged) when it is no object or its role id "d" cannot be read.
  // Another key that cannot be read keeps its field (noted in `reason`); a hero or main skill
  // that cannot be read is skipped with a log line.
  bool Update(const Json& json, std::string* reason = nullptr);
};

class WeiMianZhanOtherDataModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1144: the card of "d", merged into its record or appended; without a readable "d" nothing
  // changes.
  bool Update(const Json& json);
  std::shared_ptr<WeiMianZhanRoleVo> GetRoleVo(std::string_view roleId) const;

  std::vector<std::shared_ptr<WeiMianZhanRoleVo>> weiMianZhanRoleVos;
};

}  // namespace Veyrun
