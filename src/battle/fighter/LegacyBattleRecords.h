#pragma once
// The legacy battle message records: battle events and results as positional value lists, the
// shape the binary transport's value decoder gives (each value in order; an array as its count
// followed by the list of its elements). Nothing in the client creates or reads them; scripts
// can, through RegisterScripts.
//
// Update(al) reads its positions through one declarative list per record. A list too short for
// a position, or a value of another kind there, leaves the record unchanged and logs the record
// and the position; a count beyond its list reads what is there. Positions are in thousandths
// of a cell where the list says so. The timed records then catch up: when their start is
// earlier than the server clock now, rate := (end - start) / (end - now).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Serializer.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Lua {
class State;
}

// An integer cell of the legacy records.
struct BattleCell : Engine::Trackable {
  int32_t x = 0;
  int32_t y = 0;
};

class BattleGtcj : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t oprate = 0, index = 0, targetX = 0, targetZ = 0;
  int64_t startTime = 0, endTime = 0, lastTime = 0;
  double rate = 1;
};

class BattleZdsx : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t oprate = 0, index = 0, targetX = 0, targetZ = 0;
  int64_t startTime = 0, endTime = 0, lastTime = 0;
  float rate = 1;
  float X = 0, Y = 0;
  int32_t x1 = 0, y1 = 0;
};

class BattleHxzd : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t index = 0, hxIndex = 0, targetX = 0, targetZ = 0;
  int64_t startTime = 0, endTime = 0;
  float rate = 1;
};

class BattleZzzd : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t attackIndex = 0, beAttackIndex = 0;
  int64_t startTime = 0, endTime = 0;
  int32_t damage = 0;
  float rate = 1;
};

class BattleSyzg : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t attackIndex = 0, beAttackIndex = 0;
  int64_t startTime = 0, endTime = 0;
  float rate = 1;
};

class BattleChongFeng : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t oprate = 0, index = 0, targetIndex = 0, tX = 0, tY = 0;
};

class BattleCcxj : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t oprate = 0, index = 0, xjIndex = 0, targetX = 0, targetY = 0;
  int64_t startTime = 0;
  int32_t skillId = 0, targetIndex = 0;
};

// The shape of four area strikes: oprate, index, xjIndex, targetX, targetY, startTime.
class BattleAreaStrike : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t oprate = 0, index = 0, xjIndex = 0, targetX = 0, targetY = 0;
  int64_t startTime = 0;

 protected:
  explicit BattleAreaStrike(const char* name) : name_(name) {}

 private:
  const char* name_;
};
class BattleGzdl : public BattleAreaStrike {
 public:
  BattleGzdl() : BattleAreaStrike("BattleGzdl") {}
};
class BattleGrxj : public BattleAreaStrike {
 public:
  BattleGrxj() : BattleAreaStrike("BattleGrxj") {}
};
class BattleHmzd : public BattleAreaStrike {
 public:
  BattleHmzd() : BattleAreaStrike("BattleHmzd") {}
};
class BattleSsxw : public BattleAreaStrike {
 public:
  BattleSsxw() : BattleAreaStrike("BattleSsxw") {}
};

class BattleHhzd : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t oprate = 0, index = 0, targetIndex = 0;
  int64_t startTime = 0;
};

class BattleJzsj : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t oprate = 0, index = 0;
  int64_t startTime = 0;
};

class BattleDccj : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t oprate = 0, index = 0;
};

class BattleLshj : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t index = 0;
};

class BattleSceneSkill : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t attackIndex = 0, skillId = 0;
  int64_t endTime = 0;
  int32_t targetX = 0, targetY = 0;
};

class BattleYhnh : public Engine::Trackable {
 public:
  // The counted ints are appended: a second Update adds to the first.
  bool Update(const SerialList& al);
  int32_t oprate = 0, index = 0;
  int64_t startTime = 0;
  std::vector<int32_t> als;
};

class BattleKillShip : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t attackIndex = 0, beKillIndex = 0, gold = 0, killHeroNum = 0, linkKillHeroNum = 0;
  bool firstBlood = false;
};

class BaseHeroKillInfo : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t index = 0, killHeroNum = 0, deadNum = 0, helpNum = 0;
  std::string equip;
  int32_t killSoldierNum = 0;
};

class BattleHeroKillInfo : public Engine::Trackable {
 public:
  // A count of 0 keeps the list; any other rebuilds it.
  bool Update(const SerialList& al);
  // The first entry with that index, or a new empty one (not added).
  std::shared_ptr<BaseHeroKillInfo> GetInfo(int32_t index) const;
  std::vector<std::shared_ptr<BaseHeroKillInfo>> als;
};

class BattleResultVo : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t roleId = 0;
  std::string roleName;
  int32_t camp = 0, pos = 0, judianTime = 0, lifeTime = 0, totalScore = 0, killNum = 0, killHomeNum = 0, score = 0,
          gameLevelId = 0, rank = 0;
  std::string dropData;
  int32_t level = 0, totalGold = 0, totalShengWang = 0, totalExp = 0, meScore = 0;
};

class BattleBoxVo : public Engine::Trackable {
 public:
  // Also startTime := the engine's seconds since start.
  bool Update(const SerialList& al);
  int32_t id = 0, rmb = 0;
  float startTime = 0;
};

class BattleHeroVo : public Engine::Trackable {
 public:
  bool Update(const SerialList& al);
  int32_t templateId = 0, level = 1, maxLevel = 1, pos = 1;
  int64_t cdEnd = 0;
};

// Plain holders.

struct BattleMove : Engine::Trackable {
  BattleCell target;
};

struct BattleShanXian : Engine::Trackable {
  BattleCell target;
};

struct ShipMoveVo : Engine::Trackable {
  int32_t index = 0;
  BattleCell targetPos;
  BattleCell nowServerPos;
  bool reset = false;
};

class HeroUseSkillVo : public Engine::Trackable {
 public:
  std::shared_ptr<HeroUseSkillVo> CloneSkill() const;
  int32_t camp = 0, heroId = 0, skillId = 0, enemyCamp1 = 0, enemyCamp2 = 0, targetIndex = 0, px = 0, py = 0;
};

struct SoldierUseSkillVo : Engine::Trackable {
  int32_t startIndex = 0, skillId = 0, px = 0, py = 0, targetIndex = 0;
};

struct SoldierRunVo : Engine::Trackable {
  int32_t index = 0;
  int64_t endTime = 0;
  bool overTime = false;
};

struct SoldierHadVo : Engine::Trackable {
  int32_t index = 0, num = 0;
};

struct BattleJiTuiVo : Engine::Trackable {
  int32_t index = 0;
  BattleCell targetPos;
  int32_t spframe = 0, skillId = 0;
};

struct MMCellVo : Engine::Trackable {
  float pl = 0, pr = 0;
  int32_t x = 0, z = 0;
};

namespace LegacyBattleRecords {
// Every record's class with its fields readable, for scripts.
void RegisterScripts(Lua::State& state);
}  // namespace LegacyBattleRecords

}  // namespace Veyrun
