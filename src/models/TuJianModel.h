#pragma once
// The hero codex: per hero template, which codex rewards the player has claimed (the obtain
// reward and the listed levels of the five growth groups), and the attributes the claimed
// rewards add to every hero. The codex messages are not read yet: the entries are set through
// SetHero.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "tables/AttributeVo.h"

namespace Veyrun {

class StaticTuJianHeroPool;
class StaticTuJianHeroWeiJiePool;
class StaticTuJianHeroXingJiPool;
class StaticTuJianHeroZhuangBeiPool;
class StaticTuJianHeroShenHuaPool;
class StaticTuJianHeroShouHuXingPool;

class TuJianHeroVo {
 public:
  int32_t templateId = 0;
  bool getReward = false;  // the obtain reward was claimed
  // Claimed levels of the five groups: rank, star, equipment, deification, guardian star.
  std::vector<int32_t> weiJieLevels;
  std::vector<int32_t> xingJiLevels;
  std::vector<int32_t> zhuangBeiLevels;
  std::vector<int32_t> shenHuaLevels;
  std::vector<int32_t> shouHuXingLevels;

  // Claimed entries over (1 + the hero's rows in the five level tables); 0 without the table store.
  double GetWanChengDu() const;
};

class TuJianModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1073: The hero codex entries, merged by hero template id.
  bool UpdateHero(const Json& json);

  // Replaces the entry of vo.templateId, or appends it.
  void SetHero(TuJianHeroVo vo);
  // The entry of that template, or null.
  const TuJianHeroVo* GetHeroVo(int32_t templateId) const;
  const std::vector<TuJianHeroVo>& heros() const { return heros_; }

  // The attribute rewards (rows of rewardType 1) of every claimed entry, merged by code.
  std::vector<AttributeVo> GetAllAtts();

 private:
  // The merged list, kept until an entry or a codex table changes: account power reads it on
  // every refresh.
  struct Cache {
    uint64_t version = 0;
    std::shared_ptr<const StaticTuJianHeroPool> hero;
    std::shared_ptr<const StaticTuJianHeroWeiJiePool> weiJie;
    std::shared_ptr<const StaticTuJianHeroXingJiPool> xingJi;
    std::shared_ptr<const StaticTuJianHeroZhuangBeiPool> zhuangBei;
    std::shared_ptr<const StaticTuJianHeroShenHuaPool> shenHua;
    std::shared_ptr<const StaticTuJianHeroShouHuXingPool> shouHuXing;
    std::vector<AttributeVo> atts;
    bool valid = false;
  };

  std::vector<TuJianHeroVo> heros_;
  uint64_t version_ = 0;
  Cache cache_;
};

}  // namespace Veyrun
