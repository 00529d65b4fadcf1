#pragma once
// The settings of the running battle (type, rules, speed, automatic main skills, visual
// layer), the effects the map and the battle give each camp before the start, and the
// per-fighter statistics of the result screens with the choice of the battle's best hero.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/HeroBattleDataVo.h"

namespace Veyrun {

class BaseActive;
class BattleRoleInfo;
class BattleRoleVo;
class PasSkiEftVo;
class SkillLevelVo;
struct StaticBattleBuffVo;

class BattleModel {
 public:
  static constexpr int32_t CAMP_ATTACK_ROLE = 1;
  static constexpr int32_t CAMP_DEFENCE_ROLE = 2;

  // Statistics per fighter by its infoIndex, in the order the records were added.
  using HeroDic = std::vector<std::pair<int32_t, std::shared_ptr<BattleRoleInfo>>>;

  BattleModel();
  ~BattleModel();
  BattleModel(const BattleModel&);
  BattleModel& operator=(const BattleModel&);

  void Init(int32_t batType, bool if_pvp, bool ifBXZiDong, int32_t wmz_index);
  // Exploration rows first, then the rows of the battle's own buff ids; either may be null.
  void AddMapBuffAndBattleBuffWhenBattleBefore(const std::vector<const StaticBattleBuffVo*>* batBuffvos,
                                               const std::vector<int32_t>* buffIds);
  // Camp 1's effects, and every other camp's.
  const std::vector<PasSkiEftVo>& ownExcEftVos() const { return _ownExcEftVos; }
  const std::vector<PasSkiEftVo>& enemyExcEftVos() const { return _enemyExcEftVos; }

  void SaveAllActorInfoAtBattleStart(const std::vector<std::shared_ptr<BaseActive>>& allActor, BaseActive* ownMainActor,
                                     BaseActive* enemyMainActor);
  void SaveOnHitBattleInfo(int32_t camp, int32_t attackIndex, int32_t attackHeroId, int32_t type, int64_t parm);
  void SaveEndHpInitHpWhenXuZhanBatEnd(const BattleRoleVo& batRoleVo);
  void WhenBattleEndGetMVPHeroId(int32_t camp);
  // Whether the best fighter's hero has a show-up presentation.
  bool CheckBestConfig() const;
  // A new list of the statistics records, in the order they were added.
  std::vector<std::shared_ptr<BattleRoleInfo>> heroInfos() const;

  int32_t battleType = -1;
  int32_t meiRiFuBenType = -1;
  bool ifPVP = false;
  bool ifVideo = false;
  bool ziDongZhanDou = false;
  float jiaSuBeiShu = 1;
  bool ifHavePfb = false;
  int32_t whenWMZBattleId = 0;
  int32_t batOnlyIndex = -1;
  int32_t wjBuff = 0;
  int64_t zhanLiCamp1 = 0;
  int64_t zhanLiCamp2 = 0;
  std::vector<HeroBattleDataVo> heroesCamp1;
  std::vector<HeroBattleDataVo> heroesCamp2;
  std::vector<SkillLevelVo> camp1Skills;
  std::vector<SkillLevelVo> camp2Skills;
  // The effect asset of each entry of the effect lists, in the same order.
  std::vector<std::string> firstOnwFxUrls;
  std::vector<std::string> firstEnemyFxUrls;
  HeroDic heroDic;
  int32_t battleMvpHeroId = 0;
  int32_t theWinCamp = 0;

 private:
  void AddBattleBuff(const StaticBattleBuffVo& row);
  // The record under that key, or null.
  BattleRoleInfo* FindInfo(int32_t key) const;
  // Adds a record under its index; a key already present keeps its first record.
  void AddInfo(std::shared_ptr<BattleRoleInfo> info);

  std::vector<PasSkiEftVo> _ownExcEftVos;
  std::vector<PasSkiEftVo> _enemyExcEftVos;
};

}  // namespace Veyrun
