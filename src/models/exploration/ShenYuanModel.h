#pragma once
// The player's abyss season: the own season data, the group with its members, the full record
// of one member opened for inspection, and the weekly season end.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "core/HeroBattleDataVo.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/collections/ChengHaoVo.h"

namespace Veyrun {

class HeroVo;

class ShenYuanData {
 public:
  // Response 1209; false, nothing changed, when a key is missing or malformed.
  bool Update(const JsonView& json);
  // The carried state of that hero template, or null.
  const HeroBattleDataVo* GetHeroData(int32_t id) const;

  int32_t shenYuanId = 0;
  // The level reached; 10 is the season's last stage.
  int32_t progress = 0;
  int32_t maxProgress = 0;
  int32_t jifen = 0;
  int32_t nuqi = 0;
  int64_t bossdamage = 0;
  int32_t rank = 0;
  int32_t jiesuanJiFen = 0;
  std::string reward;
  std::vector<HeroBattleDataVo> heros;
  std::string bestRoleName;
  std::string bestRoleId;
};

class ShenYuanMemberVo {
 public:
  // One member object of response 1210; false, nothing changed, when malformed.
  bool Update(const JsonView& json, std::string* reason);

  std::string roleName;
  int32_t level = 0;
  int32_t serverId = 0;  // not sent
  std::string roleId;
  int32_t templateId = 0;
  int32_t progress = 0;
  int64_t damage = 0;
  int64_t lastBattletime = 0;
};

class ShenYuanGroup {
 public:
  using Members = std::vector<std::shared_ptr<ShenYuanMemberVo>>;
  // Response 1210; the derived lists are left as they are.
  bool Update(const JsonView& json);
  // Orders the members and rebuilds the three derived lists.
  void SortList();

  int32_t groupId = 0;
  int32_t shenYuanId = 0;
  Members members;
  Members weicanzhanList;  // not fought yet
  Members yuejiList;       // above the season row's level band
  Members baojiList;
};

class ShenYuanMemberFullData {
 public:
  // Response 1211; false, nothing changed, when a key is missing or malformed.
  bool Update(const Json& json);

  std::string roleId;
  std::string roleName;
  int32_t level = 0;
  int32_t serverId = 0;  // not sent
  int32_t progress = 0;
  int64_t damage = 0;
  int32_t rank = 0;
  int32_t templateId = 0;
  std::vector<std::shared_ptr<HeroVo>> heros;
  std::shared_ptr<ChengHaoVo> chengHao = std::make_shared<ChengHaoVo>();
};

class ShenYuanModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  ShenYuanData shenYuanData;
  ShenYuanGroup shenYuanGroup;
  ShenYuanMemberFullData shenYuanMemberFullData;
  bool open = true;

  // 1209: The player's abyss-season data.
  bool UpdateData(const JsonView& json);
  // 1210: The abyss-season group data.
  bool UpdateGroup(const JsonView& json);
  // 1211: One abyss-season member's full data.
  bool UpdateMemberFullData(const Json& json);
  // Marks the abyss season open.
  void CheckOpen();
  // The season's end in Unix milliseconds: the coming Sunday 21:00 at UTC+8, the next one from
  // Sunday 21:00 on.
  int64_t GetTargetTime() const;
};

}  // namespace Veyrun
