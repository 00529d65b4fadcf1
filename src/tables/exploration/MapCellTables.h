#pragma once
// The objects that stand on an exploration map (NPCs, enemies, resources, buildings, teleports)
// on one base record, and the follower and map-event tables around them.
//
// Positions are world units; a position's cell is x = realX / 32 (integer division) and
// y = realY / 41.7728 in single precision, both truncated toward zero, whatever cell size the
// map text gives: exploration cells are 32 units and rows lie 1.3054 times as deep.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/pools/TablePool.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

// The common part of every map object; columns 0 to 3 of each cell table.
struct StaticTanSuoItemVo {
  static constexpr int32_t kNpc = 1;
  static constexpr int32_t kEnemy = 2;
  static constexpr int32_t kChuanSong = 5;
  static constexpr int32_t kCellWidth = 32;
  static constexpr float kCellDepth = 41.7728f;

  int32_t type = 0;  // 1 NPC, 2 enemy, 5 teleport; 0 for resources and buildings
  int32_t id = 0;
  int32_t mapId = 0;
  int32_t realX = 0;
  int32_t realY = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 1;
  int32_t height = 1;
  std::string trackName;  // bound while a map event plays
  // Cells occupied (NPCs): offsets from the object's cell and the walk value written there;
  // when any is given the object's own cell is blocked too.
  std::vector<Tables::IntTriple> blocks;
  Tables::IntPair openPosition;
  int32_t originRealX = 0;
  int32_t originRealY = 0;
  int32_t originX = 0;
  int32_t originY = 0;
  bool forceShow = false;
  std::vector<int32_t> chuansong;  // teleports tied to the object

  // The cell of a position.
  static int32_t CellX(int32_t realX);
  static int32_t CellY(int32_t realY);
  // Sets the position and its cell, and the origin to the same.
  void SetPosition(int32_t newRealX, int32_t newRealY);
  void SetOrigin(int32_t newRealX, int32_t newRealY);
};

// "Config/TanSuoNPC".
struct StaticTanSuoNPCVo : StaticTanSuoItemVo {
  int32_t show = 0;
  int32_t showId = 0;
  int32_t disappear = 0;
  std::vector<int32_t> disappearId;
  int32_t resourceId = 0;
  int32_t heroId = 0;
  int32_t eventId = 0;  // none below 1
  int32_t rotation = 0;
  int32_t defaultTalkType = 0;
  std::string defaultTalk;
  std::string defaultTalk2;
  bool block = true;
  std::string openingBubble;
  std::array<int32_t, 4> modelEdge{};  // left, right, up, down
  std::vector<int32_t> taskId;
  bool showInSmallMap = false;
  std::string eft;

  StaticTanSuoNPCVo() { type = kNpc; }
  static const Tables::TableLayout<StaticTanSuoNPCVo>& Layout();
};

class StaticTanSuoNPCPool;
extern template class Tables::ListPool<StaticTanSuoNPCVo, StaticTanSuoNPCPool>;
class StaticTanSuoNPCPool final : public Tables::ListPool<StaticTanSuoNPCVo, StaticTanSuoNPCPool> {
 public:
  const StaticTanSuoNPCVo* GetStaticDataVo(int32_t id) const;
  std::vector<const StaticTanSuoNPCVo*> GetStaticDataVoByMapId(int32_t mapId) const;
};

// "Config/TanSuoEnemy".
struct StaticTanSuoEnemyVo : StaticTanSuoItemVo {
  int32_t tili = 0;
  int32_t show = 0;
  int32_t showId = 0;
  int32_t disappear = 0;
  int32_t disappearId = 0;
  int32_t battleId = 0;
  int32_t fogId = 0;
  std::string desc;
  std::string extra;
  int32_t resourceId = 0;
  std::vector<DropVo> drops;
  int32_t enemyId = 0;
  int32_t resourceType = 0;
  int32_t heroId = 0;
  int32_t rotation = 0;
  std::string talksBeforeBattle;
  std::string talksAfterBattle;
  int32_t eventIdBeforeBattle = 0;
  std::vector<int32_t> eventIdAfterFailBattle;
  int32_t maxFailNum = 0;
  int32_t eventIdAfterWinBattle = 0;
  std::array<int32_t, 4> modelEdge{};
  // -1: always fought; else won without a fight from this total power on. 0 when not given.
  int32_t miaoshaZhanLi = 0;

  StaticTanSuoEnemyVo() { type = kEnemy; }
  static const Tables::TableLayout<StaticTanSuoEnemyVo>& Layout();
};

class StaticTanSuoEnemyPool;
extern template class Tables::ListPool<StaticTanSuoEnemyVo, StaticTanSuoEnemyPool>;
class StaticTanSuoEnemyPool final : public Tables::ListPool<StaticTanSuoEnemyVo, StaticTanSuoEnemyPool> {
 public:
  const StaticTanSuoEnemyVo* GetStaticDataVo(int32_t id) const;
  std::vector<const StaticTanSuoEnemyVo*> GetStaticDataVoByMapId(int32_t mapId) const;
  // The first enemy that drops the bag item `id`.
  const StaticTanSuoEnemyVo* GetStaticDataVoByItem(int32_t id) const;
};

// "Config/TanSuoResource". Its own `type` hides the base one, which stays 0.
struct StaticTanSuoResourceVo : StaticTanSuoItemVo {
  struct EnemyInfo {
    int32_t type = 0;
    int32_t id = 0;
    bool operator==(const EnemyInfo&) const = default;
  };

  int32_t type = 0;  // 1 a box opened with an animation, 2 a pick-up
  int32_t show = 0;
  int32_t showId = 0;
  int32_t fogId = 0;
  std::string desc;
  std::vector<DropVo> drops;
  int32_t resourceId = 0;
  std::string name;
  int32_t rotation = 0;
  int32_t eventId = 0;
  std::vector<EnemyInfo> enemies;

  static const Tables::TableLayout<StaticTanSuoResourceVo>& Layout();
};

class StaticTanSuoResourcePool;
extern template class Tables::ListPool<StaticTanSuoResourceVo, StaticTanSuoResourcePool>;
class StaticTanSuoResourcePool final : public Tables::ListPool<StaticTanSuoResourceVo, StaticTanSuoResourcePool> {
 public:
  const StaticTanSuoResourceVo* GetStaticDataVo(int32_t id) const;
  const StaticTanSuoResourceVo* GetStaticDataVoByItem(int32_t id) const;
  std::vector<const StaticTanSuoResourceVo*> GetStaticDataVoByMapId(int32_t mapId) const;
};

// "Config/TanSuoBuilding". Its own `type` hides the base one, which stays 0.
struct StaticTanSuoBuildingVo : StaticTanSuoItemVo {
  std::vector<int32_t> condition;
  std::vector<int32_t> conditionParam;
  int32_t resourceId = 0;
  std::string name;
  std::string desc;
  int32_t show = 0;
  int32_t showId = 0;
  int32_t disappear = 0;
  int32_t disappearId = 0;
  int32_t type = 0;

  static const Tables::TableLayout<StaticTanSuoBuildingVo>& Layout();
};

class StaticTanSuoBuildingPool;
extern template class Tables::ListPool<StaticTanSuoBuildingVo, StaticTanSuoBuildingPool>;
class StaticTanSuoBuildingPool final : public Tables::ListPool<StaticTanSuoBuildingVo, StaticTanSuoBuildingPool> {
 public:
  const StaticTanSuoBuildingVo* GetStaticDataVo(int32_t id) const;
  std::vector<const StaticTanSuoBuildingVo*> GetStaticDataVoByMapId(int32_t mapId) const;
};

// "Config/TanSuoChuanSong": a teleport.
struct StaticTanSuoChuanSongVo : StaticTanSuoItemVo {
  Tables::IntPair wrapPos;   // destination, world units
  int32_t openDistance = 0;  // opens within this squared distance of the avatar

  StaticTanSuoChuanSongVo() { type = kChuanSong; }
  static const Tables::TableLayout<StaticTanSuoChuanSongVo>& Layout();
};

class StaticTanSuoChuanSongPool;
extern template class Tables::ListPool<StaticTanSuoChuanSongVo, StaticTanSuoChuanSongPool>;
class StaticTanSuoChuanSongPool final : public Tables::ListPool<StaticTanSuoChuanSongVo, StaticTanSuoChuanSongPool> {
 public:
  std::vector<const StaticTanSuoChuanSongVo*> GetStaticDataVoByMapId(int32_t mapId) const;
};

// "Config/TanSuoFollow": an NPC that follows the avatar from one task to another.
struct StaticTanSuoFollowVo {
  int32_t id = 0;
  int32_t startTaskId = 0;
  int32_t npcId = 0;
  // One entry per line of every talk group, in order: the group's id, the line, its sound.
  std::vector<int32_t> followTalkIds;
  std::vector<std::string> followTalks;
  std::vector<std::string> followTalkAudios;
  int32_t mapId = 0;
  int32_t endTaskId = 0;
  std::string followInitTalks;
  std::string followStandTalk;

  static const Tables::TableLayout<StaticTanSuoFollowVo>& Layout();
};

class StaticTanSuoFollowPool;
extern template class Tables::ListPool<StaticTanSuoFollowVo, StaticTanSuoFollowPool>;
class StaticTanSuoFollowPool final : public Tables::ListPool<StaticTanSuoFollowVo, StaticTanSuoFollowPool> {
 public:
  // The follow rows of the map (the argument is a map id).
  std::vector<const StaticTanSuoFollowVo*> GetStaticDataVo(int32_t mapId) const;
};

// "Config/TanSuoMapEvent": a timeline played on the map.
struct StaticTanSuoMapEventVo {
  int32_t id = 0;
  std::vector<int32_t> npcId;
  int32_t showId = 0;
  int32_t disappearId = 0;
  std::string animPath;
  bool ifLoop = false;
  std::vector<std::string> trackNames;  // every part kept; the first binds the clicked object
  int32_t startType = 0;
  std::string startParam;
  int32_t finishType = 0;
  std::string finishParam;
  int32_t mapId = 0;
  bool forcePlay = false;
  bool copyPosAndVec = false;

  static const Tables::TableLayout<StaticTanSuoMapEventVo>& Layout();
};

class StaticTanSuoMapEventPool;
extern template class Tables::ListPool<StaticTanSuoMapEventVo, StaticTanSuoMapEventPool>;
class StaticTanSuoMapEventPool final : public Tables::ListPool<StaticTanSuoMapEventVo, StaticTanSuoMapEventPool> {
 public:
  std::vector<const StaticTanSuoMapEventVo*> GetStaticDataVoList(int32_t mapId) const;
  const StaticTanSuoMapEventVo* GetStaticDataVo(int32_t id) const;
};

}  // namespace Veyrun
