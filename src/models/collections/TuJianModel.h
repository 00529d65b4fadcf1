#pragma once
// The hero codex (1073): per hero template, which codex rewards the player has claimed (the base
// reward and the listed levels of the five growth groups), each hero's completion, and the
// attributes the claimed rewards add to every hero. Also the exhibit codex list (no response
// fills it), the per-hero red dots and the last claim's attributes for the screens.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "tables/hero/AttributeVo.h"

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
  bool newReward = false;  // the base reward was claimed
  // Claimed levels of the five groups: rank, star, equipment, deification, guardian star.
  std::vector<int32_t> weijieList;
  std::vector<int32_t> xingList;
  std::vector<int32_t> equipList;
  std::vector<int32_t> shenHuaList;
  std::vector<int32_t> shouhuxingList;
  float wanchengdu = 0;
  bool wanchengduUpdated = false;

  // Claimed entries over (1 + the hero's rows in the five level tables), in single precision;
  // kept in wanchengdu. 0 without the table store.
  float GetWanChengDu();
};

class TuJianChenLiePinVo {
 public:
  int32_t templateId = 0;
  bool newReward = false;
  std::vector<int32_t> juexingList;  // awakening levels claimed
  std::vector<int32_t> starList;     // star levels claimed
};

class TuJianModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Hero = std::shared_ptr<TuJianHeroVo>;

  // 1073: each object of "tujians" rewrites the record of its template id (appended when new);
  // heroes absent keep theirs, and so does a key an object cannot give (logged).
  bool UpdateHero(const Json& json);
  // The exhibit codex list rebuilt from "tujians"; an object without a readable template id is
  // left out, and a message without the array changes nothing (logged).
  bool UpdateChenLiePin(const Json& json);
  // Replaces the record of vo.templateId, or appends it.
  void SetHero(TuJianHeroVo vo);
  // The record of that template, or null.
  Hero GetTuJianHeroVo(int32_t heroId) const;
  void UpdateTip(int32_t heroId, bool tip);

  // The attribute rewards (rows of rewardType 1) of every claimed entry, merged by code. A claimed
  // entry without its row adds nothing; it is logged once per table, hero and level.
  std::vector<AttributeVo> GetAllAtts();

  std::vector<Hero> heroList;
  std::vector<std::shared_ptr<TuJianChenLiePinVo>> chenliepinList;
  std::map<int32_t, bool> tipDic;
  std::vector<AttributeVo> lastLingQuAtts;

 private:
  // The merged list, kept until a record or a codex table changes: account power reads it on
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

  uint64_t version_ = 0;
  Cache cache_;
  // (table, hero, level) of the claimed entries already logged as without a row.
  std::set<std::tuple<int32_t, int32_t, int32_t>> missingLogged_;
};

}  // namespace Veyrun
