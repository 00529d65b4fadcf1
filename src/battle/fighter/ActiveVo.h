#pragma once
// The fighter record: everything a fighter is when a battle starts, and the few values the
// battle changes. Every fighter owns exactly one. Its replay form (one JSON object per fighter,
// the fighters of a server battle record) is read and written in ActiveVoJson.cpp.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "battle/space/BattleV2.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun {

class BattleSkillVo;
class BeiDongVo;
struct StaticBattleEnemyVo;

class ActiveVo {
 public:
  ActiveVo();
  virtual ~ActiveVo() = default;

  // Replaces the record by one fighter in replay form. False, with `reason` naming the key,
  // when a key is missing or malformed; the record is then unchanged. Without `reason` the
  // failure is logged here.
  bool CreateByJsonData(const Json& obj, std::string* reason = nullptr);
  // The record in replay form, as a new object.
  Json GetJsonData() const;
  // Makes this record a fresh copy of `vo` for a new battle: new skills on the same rows, the
  // passives of those rows (not those `vo` carries), derived fields from the tables again.
  void InitActiveVo(const ActiveVo& vo);

  std::vector<AttributeVo> atbVoList;
  std::vector<std::shared_ptr<BattleSkillVo>> battleSkillVos;
  std::vector<std::shared_ptr<BeiDongVo>> beiDongEfts;
  int32_t templateId = -1;
  int32_t initCamp = 0;
  int32_t zhongzu = -1;
  int32_t index = 0;
  int64_t initHp = 0;
  int64_t hp = 0;
  int32_t gender = 0;
  int32_t ActorDuty = 0;
  int32_t viewRange = 0;
  double xianShouSpeed = 0;
  int32_t nuqiMax = 0;
  int32_t nuqi = 0;
  int32_t huiNuPuGong = 0;
  int32_t huiNuBeHat = 0;
  int32_t huiNuMeiMiao = 0;
  bool ifBuZhenHero = true;
  int32_t infoIndex = -100;
  int32_t infoHeroId = 0;
  bool ifPlayer = false;
  int32_t jingYingType = 0;
  bool ifCanMove = true;
  int32_t heroLv = 1;
  int32_t nianYaLv = 999;
  double nianYaXiShu = 1;
  int32_t allInitAtk = 0;
  bool ifBoss = false;
  std::shared_ptr<BattleV2> initPosV2;
  double tempLoseHpBiLi = 1;
  bool ifShenHuaBoss = false;
  int32_t phy_RenXing = 0;
  int32_t phy_PoRen = 0;
  int32_t magic_RenXing = 0;
  int32_t magic_PoRen = 0;
  int32_t exc_radiu = 0;
  double otherAttPercent = 0;
  int32_t shenHuaBossType = 0;
  int32_t star = 0;
  int32_t zhanli = 0;
  int32_t now_camp = 0;
  int32_t enemy_camp = 0;
  int32_t color = -1;
  std::string heroName;
  std::string model;
  int64_t bossShowHp = 0;
  std::vector<int64_t> bossGuanHps;
  std::vector<std::shared_ptr<const StaticBattleEnemyVo>> shenHuaBossEnemyVos;
  int32_t hadLoseBossGuan = 0;
  int64_t allloseHp = 0;
  bool ifKLZHW = false;
  bool ifFuBoss = false;

 private:
  // The id and level a skill without table row was read with, so that it is written back as read.
  struct RowlessSkill {
    std::weak_ptr<const BattleSkillVo> skill;
    int32_t id = 0;
    int32_t level = 0;
  };

  // Camps, boss bar, name, model and colour from initCamp, initHp and the template's table row;
  // the boss bars and the damage taken reset. Shared by reading and copying.
  void DeriveFromTables();
  // The row id and level `skill` travels with; 0 and 0 for none.
  void ReplaySkillKey(const BattleSkillVo* skill, int32_t& id, int32_t& level) const;

  std::vector<RowlessSkill> rowlessSkills_;
};

}  // namespace Veyrun
