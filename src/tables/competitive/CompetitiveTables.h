#pragma once
// Competitive mode tables: the rank bands of the arena and the weekly arena, the cross-server
// contest's zones, point bands, stakes, rewards and fake opponents, the weekly arena's stakes,
// fake opponents and assist slots, and the guessing event's stakes.
//
// Point bands list their rows in table order; points in no band (above, below or between
// bands) give the table's last row. These tables hold no opening hours.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/TableParseContext.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// A uniform integer in [minInclusive, maxExclusive): the source of the random-row lookups. The
// default is the engine's general generator, never a battle's.
using UniformRange = int32_t (*)(int32_t minInclusive, int32_t maxExclusive);
UniformRange DefaultUniformRange();

// One rank band of an arena ("Config/Jjc", "Config/XueZhanRank"), 10 or 12 cells.
struct StaticPVPVo {
  int32_t startJiFen = 0;
  int32_t endJiFen = 0;  // inclusive
  int32_t winJiFen = 0;
  std::vector<DropVo> winReward;
  std::vector<DropVo> todayReward;
  std::vector<DropVo> saijiReward;
  std::string duanwei;
  int32_t lLevel = 0;
  int32_t sLevel = 0;
  std::vector<DropVo> loseReward;
  int32_t loseJiFen = 0;  // cell 10, when the row has it
  std::string icon;       // cell 11, when the row has it
  static const Tables::TableLayout<StaticPVPVo>& Layout();
};

class StaticPVPPool;
extern template class Tables::ListPool<StaticPVPVo, StaticPVPPool>;
class StaticPVPPool final : public Tables::ListPool<StaticPVPVo, StaticPVPPool> {
 public:
  // The band of a point total; null (logged once) for an empty table.
  const StaticPVPVo* GetStaticDataVo(int32_t jifen) const;
  // The rows of that major rank, last row first.
  std::vector<const StaticPVPVo*> GetStaticDataVoByLevel(int32_t level) const;

 private:
  mutable bool emptyLogged_ = false;
};

// One contest zone ("Config/WmzServer"), 9 cells.
struct StaticWeiMianZhanServerVo {
  static constexpr int32_t kPlatTypeAndroid = 2;
  static constexpr int32_t kPlatTypeOther = 1;

  int32_t zhanquID = 0;
  int32_t idStart = 0;  // lowered by 1000 on the platforms 1 and 2
  int32_t idEnd = 0;    // inclusive, lowered likewise
  int32_t levelStart = 0;
  int32_t levelEnd = 0;
  std::string serverIP;
  int32_t serverPort = 0;
  std::string desc;
  int32_t platType = 0;  // 2 for Plat_Android rows, 1 for every other platform
  static const Tables::TableLayout<StaticWeiMianZhanServerVo>& Layout();
};

class StaticWeiMianZhanServerPool;
extern template class Tables::ListPool<StaticWeiMianZhanServerVo, StaticWeiMianZhanServerPool>;
// The platform is the one captured when the pool was made; it lowers the server bounds while the
// rows are read and picks the rows of this platform in the lookups.
class StaticWeiMianZhanServerPool final
    : public Tables::ListPool<StaticWeiMianZhanServerVo, StaticWeiMianZhanServerPool> {
 public:
  StaticWeiMianZhanServerPool() : StaticWeiMianZhanServerPool(Tables::TableParseContext::Capture()) {}
  explicit StaticWeiMianZhanServerPool(const Tables::TableParseContext& context) : context_(context) {}

  void AddData(const Tables::TableLines& lines) override;
  // The zone of this platform with that id, or null.
  const StaticWeiMianZhanServerVo* GetStaticDataVoById(int32_t zhanquID) const;
  // The zone of a server id (100000 and up lose 100000, 1000 and up lose 1000) and a role level.
  const StaticWeiMianZhanServerVo* GetStaticDataVoById(int32_t serverId, int32_t level) const;

  int32_t platId() const { return context_.platId; }

 private:
  bool ServesThisPlatform(const StaticWeiMianZhanServerVo& vo) const;

  Tables::TableParseContext context_;
};

// One point band of the contest ("Config/WeiMianZhanJiFen"), 11 cells.
struct StaticWeiMianZhanJiFenVo {
  int32_t id = 0;
  int32_t startJiFen = 0;
  int32_t endJiFen = 0;  // inclusive
  std::vector<DropVo> dailyReward;
  std::vector<DropVo> duanweiReward;
  std::string desc;
  int32_t lLevel = 0;
  int32_t sLevel = 0;
  std::string icon;  // sprite stem: icon + "_0", icon + "_" + sLevel
  int32_t winPoint = 0;
  int32_t losePoint = 0;
  static const Tables::TableLayout<StaticWeiMianZhanJiFenVo>& Layout();
};

class StaticWeiMianZhanJiFenPool;
extern template class Tables::ListPool<StaticWeiMianZhanJiFenVo, StaticWeiMianZhanJiFenPool>;
class StaticWeiMianZhanJiFenPool final : public Tables::ListPool<StaticWeiMianZhanJiFenVo, StaticWeiMianZhanJiFenPool> {
 public:
  // The band of a point total; null (logged once) for an empty table.
  const StaticWeiMianZhanJiFenVo* GetStaticDataVo(int32_t jifen) const;
  // The rows of that major rank, last row first.
  std::vector<const StaticWeiMianZhanJiFenVo*> GetStaticDataVoByLevel(int32_t level) const;

 private:
  mutable bool emptyLogged_ = false;
};

// One betting and placement row of the contest's peak tournament ("Config/WeiMianZhanYaZhu"), 8 cells.
struct StaticWeiMianZhanYaZhuVo {
  int32_t rank = 0;
  std::vector<DropVo> rankReward;
  std::vector<DropVo> juesaiWinReward;
  int32_t yazhuType = 0;
  int32_t price1 = 0;
  int32_t price2 = 0;
  int32_t price3 = 0;
  std::vector<DropVo> juesaiLoseReward;
  static const Tables::TableLayout<StaticWeiMianZhanYaZhuVo>& Layout();
};

class StaticWeiMianZhanYaZhuPool;
extern template class Tables::ListPool<StaticWeiMianZhanYaZhuVo, StaticWeiMianZhanYaZhuPool>;
class StaticWeiMianZhanYaZhuPool final : public Tables::ListPool<StaticWeiMianZhanYaZhuVo, StaticWeiMianZhanYaZhuPool> {
 public:
  const StaticWeiMianZhanYaZhuVo* GetStaticDataVo(int32_t rank) const;
};

// "Config/WmzRankReward", 2 cells.
struct StaticWeiMianZhanRankRewardVo {
  int32_t rank = 0;
  std::vector<DropVo> reward;
  static const Tables::TableLayout<StaticWeiMianZhanRankRewardVo>& Layout();
};

class StaticWeiMianZhanRankRewardPool;
extern template class Tables::ListPool<StaticWeiMianZhanRankRewardVo, StaticWeiMianZhanRankRewardPool>;
class StaticWeiMianZhanRankRewardPool final
    : public Tables::ListPool<StaticWeiMianZhanRankRewardVo, StaticWeiMianZhanRankRewardPool> {
 public:
  const StaticWeiMianZhanRankRewardVo* GetStaticDataVo(int32_t rank) const;
};

// A fake contest opponent ("Config/WmzAi"), 3 cells.
struct StaticWeiMianZhanAIVo {
  std::string name;
  int32_t level = 0;
  int32_t jifen = 0;
  static const Tables::TableLayout<StaticWeiMianZhanAIVo>& Layout();
};

class StaticWeiMianZhanAIPool;
extern template class Tables::ListPool<StaticWeiMianZhanAIVo, StaticWeiMianZhanAIPool>;
class StaticWeiMianZhanAIPool final : public Tables::ListPool<StaticWeiMianZhanAIVo, StaticWeiMianZhanAIPool> {
 public:
  // A uniformly drawn row; null (logged once) for an empty table.
  const StaticWeiMianZhanAIVo* GetStaticRandomDataVo(UniformRange range = DefaultUniformRange()) const;

 private:
  mutable bool emptyLogged_ = false;
};

// A fake weekly-arena opponent shown while a match is sought ("Config/XueZhanAI"), 16 cells.
struct StaticXueZhanAIVo {
  std::string name;
  int32_t level = 0;
  int32_t jifen = 0;
  std::vector<std::string> zhuzhan;  // cells 3 to 8, as written
  int32_t enemyId = 0;
  SkillMainLevelVo skill1;  // "templateId|level"
  SkillMainLevelVo skill2;
  SkillMainLevelVo skill3;
  int32_t templateId = 0;
  int64_t zhanli = 0;
  int32_t totalBattleNum = 0;
  static const Tables::TableLayout<StaticXueZhanAIVo>& Layout();
};

class StaticXueZhanAIPool;
extern template class Tables::ListPool<StaticXueZhanAIVo, StaticXueZhanAIPool>;
class StaticXueZhanAIPool final : public Tables::ListPool<StaticXueZhanAIVo, StaticXueZhanAIPool> {
 public:
  // A uniformly drawn row; null (logged once) for an empty table.
  const StaticXueZhanAIVo* GetStaticRandomDataVo(UniformRange range = DefaultUniformRange()) const;
  const StaticXueZhanAIVo* GetStaticDataVo(int32_t enemyId) const;

 private:
  mutable bool emptyLogged_ = false;
};

// One placement and betting row of the weekly arena's peak bracket ("Config/XueZhanYaZhu"), 7 cells.
struct StaticXueZhanYaZhuVo {
  int32_t rank = 0;  // rows in descending rank
  std::vector<DropVo> reward;
  int32_t price1 = 0;
  int32_t price2 = 0;
  int32_t price3 = 0;
  int32_t price4 = 0;
  int32_t price5 = 0;
  static const Tables::TableLayout<StaticXueZhanYaZhuVo>& Layout();
};

class StaticXueZhanYaZhuPool;
extern template class Tables::ListPool<StaticXueZhanYaZhuVo, StaticXueZhanYaZhuPool>;
class StaticXueZhanYaZhuPool final : public Tables::ListPool<StaticXueZhanYaZhuVo, StaticXueZhanYaZhuPool> {
 public:
  const StaticXueZhanYaZhuVo* GetStaticDataVo(int32_t id) const;
  // The placement row of a final rank: row i when rank(i) >= rank > rank(i + 1); the last row
  // only for its own rank; else null.
  const StaticXueZhanYaZhuVo* GetStaticDataVoByRange(int32_t rank) const;
};

// The bonus of one assist hero ("Config/XueZhanZhuZhan"), 3 cells.
struct StaticXueZhanZhuZhanVo {
  int32_t color = 0;
  int32_t star = 0;  // major star rank
  float add = 0;     // percent
  static const Tables::TableLayout<StaticXueZhanZhuZhanVo>& Layout();
};

class StaticXueZhanZhuZhanPool;
extern template class Tables::ListPool<StaticXueZhanZhuZhanVo, StaticXueZhanZhuZhanPool>;
class StaticXueZhanZhuZhanPool final : public Tables::ListPool<StaticXueZhanZhuZhanVo, StaticXueZhanZhuZhanPool> {
 public:
  const StaticXueZhanZhuZhanVo* GetStaticDataVo(int32_t color, int32_t starLLevel) const;
};

// One assist slot ("Config/XueZhanZhuZhanOpen"), 2 cells.
struct StaticXueZhanZhuZhanOpenVo {
  int32_t id = 0;          // slot number from 1
  int32_t battleTime = 0;  // weekly-arena battles after which it opens
  static const Tables::TableLayout<StaticXueZhanZhuZhanOpenVo>& Layout();
};

class StaticXueZhanZhuZhanOpenPool;
extern template class Tables::ListPool<StaticXueZhanZhuZhanOpenVo, StaticXueZhanZhuZhanOpenPool>;
class StaticXueZhanZhuZhanOpenPool final
    : public Tables::ListPool<StaticXueZhanZhuZhanOpenVo, StaticXueZhanZhuZhanOpenPool> {
 public:
  const StaticXueZhanZhuZhanOpenVo* GetStaticDataVo(int32_t id) const;
  // Only the exact battle count at which a slot opens.
  const StaticXueZhanZhuZhanOpenVo* GetStaticDataVoByBattleTime(int32_t battleTime) const;
};

// "Config/CaiCai", 2 cells.
struct StaticCaiCaiVo {
  int32_t level = 0;
  int32_t num = 0;
  static const Tables::TableLayout<StaticCaiCaiVo>& Layout();
};

class StaticCaiCaiPool;
extern template class Tables::ListPool<StaticCaiCaiVo, StaticCaiCaiPool>;
class StaticCaiCaiPool final : public Tables::ListPool<StaticCaiCaiVo, StaticCaiCaiPool> {
 public:
  const StaticCaiCaiVo* GetStaticDataVo(int32_t level) const;
};

// The guessing event's stake options ("Config/CaiCaiYaZhu"): every cell "level#num"; readers take
// the first row.
struct StaticCaiCaiYaZhuVo {
  std::vector<int32_t> level;  // role level that enables option i
  std::vector<int32_t> num;    // stake of option i in guessing coins
  static const Tables::TableLayout<StaticCaiCaiYaZhuVo>& Layout();
};

class StaticCaiCaiYaZhuPool;
extern template class Tables::ListPool<StaticCaiCaiYaZhuVo, StaticCaiCaiYaZhuPool>;
class StaticCaiCaiYaZhuPool final : public Tables::ListPool<StaticCaiCaiYaZhuVo, StaticCaiCaiYaZhuPool> {};

}  // namespace Veyrun
