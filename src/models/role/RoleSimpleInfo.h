#pragma once
// Another player's public card, and the short hero record of such cards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "models/collections/ChengHaoVo.h"

namespace Veyrun {

class HeroVo;

class RoleSimpleInfo {
 public:
  RoleSimpleInfo();
  ~RoleSimpleInfo();

  int32_t templateId = 0;  // portrait
  std::string roleId;
  std::string roleName;
  int32_t level = 0;
  int32_t jjcJiFen = 0;    // arena points
  int32_t shenyuanId = 0;  // the abyss stage reached
  std::string gonghuiName;
  std::vector<std::shared_ptr<HeroVo>> maxZhanliHeros;  // the strongest heroes, rebuilt by each update
  int32_t chengHaoId = 0;                               // held, not filled
  std::shared_ptr<ChengHaoVo> chengHao;                 // one record, overwritten by each update

  // "a" to "g", the heroes of array "h" (one that cannot be read skipped and logged under
  // `where`) and the title from "ch1" (id) and "ch2" (level). A key that cannot be read keeps its
  // field (noted in `reason`); false (record unchanged) only when the card is no object.
  bool Update(const Json& json, std::string* reason = nullptr, const std::string& where = "RoleSimpleInfo.Update");
};

// A hero of a short card; the client does not create it.
class SimpleHeroVo {
 public:
  int32_t templateId = 0;
  int32_t pifuId = 0;  // skin
  int32_t star = 0;
  int32_t pinjie = 0;  // rank
  int32_t level = 0;

  // "templateId" only, kept (noted in `reason`) when it cannot be read; false (unchanged) when
  // the value is no object.
  bool Update(const Json& json, std::string* reason = nullptr);
};

}  // namespace Veyrun
