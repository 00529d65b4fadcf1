#pragma once
// Abyss season and race-trial tables: season levels with their stages, rank rewards and hero
// bonuses; trial maps, stages, resource points and clear-count boxes.
//
// Trial positions are written as "realX|realY" in world units; the rows also keep the map cell
// of the point: x = realX / 32 and y = realY / 41.7728 in single precision, both truncated
// toward zero (41.7728 is 32 times the depth factor of the 3D maps' rows).

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One abyss season level ("Config/ShenYuanLevel").
struct StaticShenYuanVo {
  int32_t id = 0;
  int32_t level = 0;       // shown as the level's icon
  int32_t startLevel = 0;  // role-level band, both ends included
  int32_t endLevel = 0;
  int32_t nandu = 0;   // 1 normal, 2 hard, 3 nightmare
  int32_t jifen = 0;   // season points this row needs within its band
  int32_t koufen = 0;  // points taken off at the season's settlement
  static const Tables::TableLayout<StaticShenYuanVo>& Layout();
};

class StaticShenYuanPool;
extern template class Tables::ListPool<StaticShenYuanVo, StaticShenYuanPool>;
// Within a band the rows stand in ascending jifen order.
class StaticShenYuanPool final : public Tables::ListPool<StaticShenYuanVo, StaticShenYuanPool> {
 public:
  const StaticShenYuanVo* GetStaticDataVo(int32_t id) const;
  // The last row of the role level's band, in file order, whose jifen the points reach before
  // the first row they do not reach; negative points count as 0. Null when no band holds the
  // level or the points are below the band's first threshold.
  const StaticShenYuanVo* GetStaticDataVo(int32_t level, int32_t jifen) const;
};

// One stage of one season level ("Config/ShenYuanBattle").
struct StaticShenYuanBattleVo {
  int32_t id = 0;        // season level id
  int32_t progress = 0;  // stage number, 1 to 10
  int32_t battleId = 0;  // template of "Config/BattleShenYuan"
  std::vector<DropVo> reward;
  static const Tables::TableLayout<StaticShenYuanBattleVo>& Layout();
};

class StaticShenYuanBattlePool;
extern template class Tables::ListPool<StaticShenYuanBattleVo, StaticShenYuanBattlePool>;
class StaticShenYuanBattlePool final : public Tables::ListPool<StaticShenYuanBattleVo, StaticShenYuanBattlePool> {
 public:
  const StaticShenYuanBattleVo* GetStaticDataVo(int32_t id, int32_t progress) const;
};

// The reward of one final rank at one season level ("Config/ShenYuanRank").
struct StaticShenYuanRewardVo {
  int32_t id = 0;  // season level id
  int32_t rank = 0;
  int32_t jifen = 0;  // season points the rank earns
  std::vector<DropVo> reward;
  static const Tables::TableLayout<StaticShenYuanRewardVo>& Layout();
};

class StaticShenYuanRewardPool;
extern template class Tables::ListPool<StaticShenYuanRewardVo, StaticShenYuanRewardPool>;
class StaticShenYuanRewardPool final : public Tables::ListPool<StaticShenYuanRewardVo, StaticShenYuanRewardPool> {
 public:
  const StaticShenYuanRewardVo* GetStaticDataVo(int32_t id, int32_t rank) const;
  // Every rank row of the season level, in file order.
  std::vector<const StaticShenYuanRewardVo*> GetStaticDataVo(int32_t id) const;
};

// One bonus step of one hero ("Config/ShenYuanHero").
struct StaticShenYuanBuffVo {
  int32_t heroId = 0;
  int32_t get = 0;         // kept as written; nothing reads it
  int32_t xing = 0;        // star level the step needs
  int32_t shouhuxing = 0;  // guardian-star level the step needs
  int32_t buff = 0;        // percent
  static const Tables::TableLayout<StaticShenYuanBuffVo>& Layout();
};

class StaticShenYuanBuffPool;
extern template class Tables::GroupedPool<StaticShenYuanBuffVo, int32_t, &StaticShenYuanBuffVo::heroId,
                                          StaticShenYuanBuffPool>;
// Steps grouped by hero template id, each hero's steps in file order (ascending).
class StaticShenYuanBuffPool final
    : public Tables::GroupedPool<StaticShenYuanBuffVo, int32_t, &StaticShenYuanBuffVo::heroId, StaticShenYuanBuffPool> {
 public:
  // The hero's last step, in file order, that the star and guardian-star levels both reach;
  // null when the hero has no steps or reaches none.
  const StaticShenYuanBuffVo* GetStaticDataVo(int32_t heroId, int32_t xing, int32_t shouhuxing) const;
};

// Two whole numbers of a position cell, as written.
struct ShenGeShiLianPair {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const ShenGeShiLianPair&, const ShenGeShiLianPair&) = default;
};

// One walkable map of one trial type ("Config/ShenGeShiLianMap").
struct StaticShenGeShiLianMapVo {
  static constexpr const char* kMapResourceRoot = "3DScene/ShenGeShiLianScene/";

  int32_t type = 0;
  int32_t id = 0;
  std::vector<int32_t> levels;  // stage levels played on this map, "|"-separated
  std::string mapData;          // name of the walkable-map text
  std::string mapResource;      // map model under kMapResourceRoot
  ShenGeShiLianPair realSize;   // real width and height
  ShenGeShiLianPair startPos;   // real start point
  static const Tables::TableLayout<StaticShenGeShiLianMapVo>& Layout();

  // The map model's asset path, as written (no normalisation).
  std::string MapResourcePath() const;
};

class StaticShenGeShiLianMapPool;
extern template class Tables::ListPool<StaticShenGeShiLianMapVo, StaticShenGeShiLianMapPool>;
class StaticShenGeShiLianMapPool final : public Tables::ListPool<StaticShenGeShiLianMapVo, StaticShenGeShiLianMapPool> {
 public:
  const StaticShenGeShiLianMapVo* GetStaticDataVo(int32_t id) const;
  // The first map of the trial type whose levels hold the level.
  const StaticShenGeShiLianMapVo* GetStaticDataVoByLevel(int32_t type, int32_t level) const;
};

// One stage of one trial type ("Config/ShenGeShiLianGuanQia").
struct StaticShenGeShiLianVo {
  int32_t id = 0;
  int32_t type = 0;
  std::string levelName;
  int32_t battleId = 0;  // template of "Config/BattleShenGeShiLian"
  std::vector<DropVo> battleRewards;
  int32_t zhongzu = 0;       // race of the trial type
  int32_t level = 0;         // stage level within the type
  std::string resourcePath;  // model of the stage's cell
  int32_t realX = 0;
  int32_t realY = 0;
  int32_t x = 0;  // map cell
  int32_t y = 0;
  bool ifBoss = false;  // cell written exactly "TRUE"
  std::vector<DropVo> boxReward;
  static const Tables::TableLayout<StaticShenGeShiLianVo>& Layout();
};

class StaticShenGeShiLianPool;
extern template class Tables::ListPool<StaticShenGeShiLianVo, StaticShenGeShiLianPool>;
class StaticShenGeShiLianPool final : public Tables::ListPool<StaticShenGeShiLianVo, StaticShenGeShiLianPool> {
 public:
  const StaticShenGeShiLianVo* GetStaticDataVoByLevel(int32_t type, int32_t level) const;
};

// One resource point on a trial map ("Config/ShenGeShiLianJiangLi").
struct StaticShenGeShiLianResourceVo {
  int32_t id = 0;
  int32_t fubenType = 0;  // trial type
  int32_t progress = 0;   // stage progress at which the point belongs on the map
  std::vector<DropVo> reward;
  std::string icon;
  int32_t realX = 0;
  int32_t realY = 0;
  int32_t x = 0;  // map cell
  int32_t y = 0;
  int32_t resourceType = 0;
  static const Tables::TableLayout<StaticShenGeShiLianResourceVo>& Layout();
};

class StaticShenGeShiLianRewardPool;
extern template class Tables::ListPool<StaticShenGeShiLianResourceVo, StaticShenGeShiLianRewardPool>;
class StaticShenGeShiLianRewardPool final
    : public Tables::ListPool<StaticShenGeShiLianResourceVo, StaticShenGeShiLianRewardPool> {
 public:
  const StaticShenGeShiLianResourceVo* GetStaticDataVo(int32_t id) const;
  // The points of the trial type at that progress, in file order.
  std::vector<const StaticShenGeShiLianResourceVo*> GetStaticDataVoList(int32_t type, int32_t progress) const;
};

// One box by clear count ("Config/ShenGeShiLianBox").
struct StaticShenGeShiLianBoxVo {
  int32_t clearNum = 0;
  std::vector<DropVo> drops;
  std::string icon;
  std::string desc;
  static const Tables::TableLayout<StaticShenGeShiLianBoxVo>& Layout();
};

class StaticShenGeShiLianBoxPool;
extern template class Tables::ListPool<StaticShenGeShiLianBoxVo, StaticShenGeShiLianBoxPool>;
class StaticShenGeShiLianBoxPool final : public Tables::ListPool<StaticShenGeShiLianBoxVo, StaticShenGeShiLianBoxPool> {
 public:
  const StaticShenGeShiLianBoxVo* GetStaticDataVo(int32_t clearNum) const;
};

}  // namespace Veyrun
