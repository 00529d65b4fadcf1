#pragma once
// The one road from a game mode into a battle. A mode makes a fresh tool and calls one entry;
// the tool opens the formation screen over the battle map, takes the formation it hands back,
// lets the battle guide preload, opens the battle screen, sets it up for the battle type, wires
// the retry, runs the mode's battle-started hook and chooses the music. The test bench's battle
// and replay checks come in the same way without the formation screen.
//
// The tool has no screen: it lives as long as the callbacks that hold it (the formation screen's
// start callback, the guide's preload, the battle screen's open callback and then its
// onRestart), so a mode keeps no reference:
//
//   std::make_shared<BattleStartTool>()->Init(BattleTypeDefine::FUBEN, enemyRow, onStart, nullptr, false);

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/Trackable.h"
#include "ui/battle/formation/FormationStartList.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class BattleGuidePanel;
class BattlePanel;
class BuZhenPanel;
class PVPRoleVo;
class ShenHuaShiLianVo;
struct StaticBattleBuffVo;
struct StaticBattleEnemyVo;
struct StaticShenGeShiLianVo;
struct StaticShenHuaBossVo;
struct StaticXianDingZhaoMuFuBenVo;

class BattleStartTool : public std::enable_shared_from_this<BattleStartTool> {
 public:
  using EnemyRow = std::shared_ptr<const StaticBattleEnemyVo>;
  using Hook = std::function<void()>;
  using Buffs = std::shared_ptr<const std::vector<StaticBattleBuffVo>>;

  static constexpr const char* kMapFolder = "Model/BattleMap/";
  // The map and map data of the arena and the friendly duel.
  static constexpr const char* kPVPMapPath = "Model/BattleMap/TS";
  static constexpr int32_t kPVPMapDataId = 1;
  // The replay checks' map data.
  static constexpr int32_t kReplayMapDataId = 1;
  static constexpr const char* kMusicFolder = "bgm/";
  // The music of a battle without an enemy row.
  static constexpr const char* kPVPMusic = "bgm/xueshiwangzuo";
  static constexpr const char* kStartSound = "UI/2-ksyx";
  static constexpr int32_t kStartSoundGroup = 1;

  int32_t battleType = 0;
  EnemyRow staticBattleEnemyVo;
  std::shared_ptr<PVPRoleVo> pvpRoleVo;
  Hook onBattleStart;
  // Empty with a new tool; Init replaces it when handed a list.
  Buffs buffs;
  std::shared_ptr<const StaticShenHuaBossVo> staticShenHuaBossVo;
  std::shared_ptr<ShenHuaShiLianVo> shenHuaShiLianVo;
  Engine::Ref<Engine::GameObject> objMap;
  // Repeats the entry with the first call's arguments; empty for the bench's battles.
  Hook actionRestart;

  BattleStartTool();
  ~BattleStartTool();

  // ---- Entries through the formation screen.
  void Init(int32_t battleType, EnemyRow staticBattleEnemyVo, Hook onBattleStart, Buffs buffs, bool autoChallenge);
  // The hook is not kept: no battle-started hook runs for the arena or the duel.
  void InitPVP(int32_t battleType, std::shared_ptr<PVPRoleVo> pvpRoleVoP, Hook onBattleStart);
  // Fight 1 on row 1 until team one's power is kept (WuJinModel2.zhanliTeam1), then fight 2.
  void InitJinJieShiLian(EnemyRow staticBattleEnemyVo1, EnemyRow staticBattleEnemyVo2, bool ifHouTai,
                         Hook onBattleStart, bool autoChallenge);
  void InitManHuangShiLian(EnemyRow staticBattleEnemyVo, bool ifHouTai, Hook onBattleStart, bool autoChallenge);
  void InitShenGeShiLian(std::shared_ptr<const StaticShenGeShiLianVo> staticShenGeShiLianVo,
                         EnemyRow staticBattleEnemyVo, Hook onBattleStart, bool autoChallenge);
  // The retry passes no hook.
  void InitShenHuaShiLian(std::shared_ptr<ShenHuaShiLianVo> shenHuaShiLianVo,
                          std::shared_ptr<const StaticShenHuaBossVo> staticShenHuaBossVo, EnemyRow staticBattleEnemyVo,
                          Hook onBattleStart);
  void InitXianDingZhaoMu(std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> staticXianDingZhaoMuFuBenVo,
                          EnemyRow staticBattleEnemyVo, Hook onBattleStart);
#if VEYRUN_DEV_TOOLS
  // ---- The bench's battles: no formation screen, no retry.
  void InitShiYanZhanDou();
  // The replays come from BattleVideoModel, which the bench fills first.
  void PLAYtheManHuangBatDataStrBattle();
  void PLAYthePVPBatDataStrBattle();
#endif

  // ---- The sequence.
  // The formation screen's start callback.
  void StartBattle(std::shared_ptr<FormationStartList> startList);
  // guidePanel may be null.
  void StartBattleFinish(std::shared_ptr<FormationStartList> startList, BattleGuidePanel* guidePanel);
  void PlayBGM();
  void Restart();

 private:
  // What the formation screen gets once its map is there.
  using SetUp = std::function<void(BuZhenPanel& panel, FormationStartCallBack start)>;
  // The common part of the entries with an enemy row: the fields, the retry and the formation
  // screen; false (logged, nothing opened) without a row.
  bool Enter(const char* entry, int32_t type, EnemyRow enemy, Hook onStart, Hook again, bool mapDataFirst, SetUp setUp);
  // Opens the formation screen and loads its map and map data: map data first, or (Init) after
  // the set-up; then the set-up with this tool's StartBattle.
  void OpenFormation(const std::string& mapPath, int32_t mapDataId, bool mapDataFirst, SetUp setUp);
  // The battle screen's set-up member for the battle type; nothing for a type without one.
  void SetUpBattleScreen(BattlePanel& panel, FormationStartList& startList);
  // The music, counting the battles of a continuous run.
  void ChooseMusic();
#if VEYRUN_DEV_TOOLS
  // A bench battle of `type`, without retry: the replays' map data, then the battle screen
  // without the formation screen, handed to `then`.
  void OpenBattleScreen(int32_t type, bool replay, std::function<void(BattlePanel& panel)> then);
#endif
};

}  // namespace Veyrun
