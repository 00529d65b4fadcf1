#pragma once
// The three top bars of the battle screen; it shows one. Here they keep what the screen gives
// them and whether they run; the labels, countdowns and boss tubes are drawn by their own code.

#include <cstdint>
#include <memory>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BatVideoRoleVo;
class BattleControl;
class BuZhenVo;
class HeadStateBar;
class PVPRoleVo;
struct StaticBattleEnemyVo;

// Both sides' power, the player's name, the level and the countdown.
class BattleStatePVE : public Engine::Behaviour {
 public:
  static Prefab::Node Describe();

  void Create(std::shared_ptr<BuZhenVo> buZhenVo, std::shared_ptr<const StaticBattleEnemyVo> enemyVo,
              BattleControl* batControl);
  void CreateManHuangVideo(std::shared_ptr<BatVideoRoleVo> aroleVo, std::shared_ptr<BatVideoRoleVo> broleVo,
                           BattleControl* batControl);
#if VEYRUN_DEV_TOOLS
  void CreateCeShi(BattleControl* batControl);
#endif
  void ClosePVEUI();

  std::shared_ptr<BuZhenVo> buZhenVo;
  std::shared_ptr<const StaticBattleEnemyVo> enemyVo;
  std::shared_ptr<BatVideoRoleVo> aroleVo;
  std::shared_ptr<BatVideoRoleVo> broleVo;
  Engine::Ref<BattleControl> battleControl;
  bool ifWorking = false;
};

// Both players' names and power and the countdown.
class BattleStatePVP : public Engine::Behaviour {
 public:
  static Prefab::Node Describe();

  void Create(std::shared_ptr<BuZhenVo> buZhenVo, std::shared_ptr<PVPRoleVo> pvpRoleVo, BattleControl* batControl);
  void CreateBattleVideoPVP(std::shared_ptr<BatVideoRoleVo> aroleVo, std::shared_ptr<BatVideoRoleVo> broleVo,
                            BattleControl* batControl);
  void ClosePVPUI();

  std::shared_ptr<BuZhenVo> buZhenVo;
  std::shared_ptr<PVPRoleVo> pvpRoleVo;
  std::shared_ptr<BatVideoRoleVo> aroleVo;
  std::shared_ptr<BatVideoRoleVo> broleVo;
  Engine::Ref<BattleControl> battleControl;
  bool ifWorking = false;
};

// The boss's name, hp tubes, anger and countdown.
class BattleStateBoss : public Engine::Behaviour {
 public:
  static Prefab::Node Describe();

  void Create(std::shared_ptr<BuZhenVo> buZhenVo, std::shared_ptr<const StaticBattleEnemyVo> enemyVo,
              BattleControl* batControl);
  void CloseBOSSUI();

  // The head bar a secondary boss shares.
  Engine::Ref<HeadStateBar> bossFuXueTiao;
  // The player's best damage against this boss (type 22), set by the screen.
  int64_t shenhuaShiLianOldDmg = 0;
  std::shared_ptr<BuZhenVo> buZhenVo;
  std::shared_ptr<const StaticBattleEnemyVo> enemyVo;
  Engine::Ref<BattleControl> battleControl;
  int32_t createCount = 0;
  bool ifWorking = false;
};

}  // namespace Veyrun
