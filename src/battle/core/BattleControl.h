#pragma once
// The engine component that owns one battle: it creates the battle's parts, connects the
// optional presentation, starts the battle with its seed, turns the engine's fixed steps into
// logic frames, and handles pause, speed, skip-to-end and abort.
//
// With a presentation (a visual battle) logic frames follow the fixed steps scaled by the speed
// factor after a start delay of 30 frame slots; without one, one logic frame runs per fixed
// step. The logic never reads the presentation, so both give the same result.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Payload.h"
#include "battle/core/BattleTrace.h"
#include "battle/space/BatTool.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

class BattleCenter;
class IBattleFxCenter;
class BattleMapModel;
class BattleModel;
class BattleRoleVo;
class BattleSkiUnitCenter;
class BattleV2;
class BatVideoRoleVo;
class HeroVo;
class PVPRoleVo;
class SkillMainLevelVo;
struct HeroBattleDataVo;
struct StaticBattleEnemyVo;

class BattleControl : public Engine::Behaviour {
 public:
  // Loaded models by the grid cell they were placed on, in placing order.
  using ModelsByCell = std::vector<std::pair<std::array<int32_t, 2>, Engine::GameObject*>>;

  BattleControl();
  ~BattleControl() override;

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // Always the first call for a battle; then one set-up operation for the battle type.
  void Init(int32_t battleType, bool ifPVP, bool ifVideo, const std::vector<int32_t>* enemyBuffIds, int32_t wmzId,
            const std::shared_ptr<IBattleFxCenter>& batFxCenter);
  // ---- Set-ups by battle type: one of them follows Init. A set-up called while a battle runs
  // does nothing; one whose formation hero, template or enemy row is missing adds nothing.
  // A template battle with the player's formation (700 and 701: the stored ones of the second
  // trial; -2: the template's allies first).
  void InitPVE(int32_t buzhenId, const StaticBattleEnemyVo& enemyVo, const ModelsByCell* myModels,
               const ModelsByCell* enemyModels, int32_t pveFirstMainNuQi);
  // The background battle of the tower and trial runs: stored formation, no models.
  void InitNoPfbHouTaiPVE(int32_t buzhenId, const StaticBattleEnemyVo& enemyVo, int32_t pveFirstMainNuQi);
  // A template battle replayed with its recorded main-skill uses and seed.
  void InitPVEVideo(int32_t suijiSeed, int32_t buzhenId, const StaticBattleEnemyVo& enemyVo,
                    const std::vector<int32_t>* useFrames, const std::vector<int32_t>* useSkills);
  // The multi-bar boss of that type against a stored formation.
  void InitPVEShenHuaBoss(int32_t buzhenId, int32_t shenHuaBossType, const ModelsByCell* myModels,
                          const ModelsByCell* enemyModels);
  // A template against the given heroes, placed by the current formation.
  void InitEVE(const std::vector<SkillMainLevelVo>& skillMains, const std::vector<std::shared_ptr<HeroVo>>& heroVos,
               const StaticBattleEnemyVo& enemyVo, const ModelsByCell* myModels, const ModelsByCell* enemyModels);
  // Offered to the screens; does nothing.
  void InitPVP(int32_t buzhenId, const std::vector<int32_t>& poses, const std::vector<std::shared_ptr<HeroVo>>& heroVos,
               const std::vector<SkillMainLevelVo>& skills, const ModelsByCell* myModels,
               const ModelsByCell* enemyModels);
  // Sparring: the opponent's formation turned onto rows 4 to 7, against the current formation.
  void InitQieCuo(int32_t buzhenId, const PVPRoleVo& batVideoRoleVoB, const ModelsByCell* myModels,
                  const ModelsByCell* enemyModels);
  // A template against a stored formation whose heroes carry hit points and anger over.
  void InitPVEJiCheng(int32_t buzhenId, const StaticBattleEnemyVo& enemyVo, int32_t zhujueNuQi,
                      const std::vector<HeroBattleDataVo>& heroBattleDataVos, const ModelsByCell* myModels,
                      const ModelsByCell* enemyModels);
  // ---- Server records (side A camp 1, side B camp 2). The arena and boss records and the
  // main-skill replay run even while a battle runs: they reset it.
  // The arena record: without enemy models it waits for them and takes the replay model's seed.
  void InitJJCVideoWithPfb(int32_t suijiSeed, const BatVideoRoleVo& batVideoRoleVoA,
                           const BatVideoRoleVo& batVideoRoleVoB, const ModelsByCell* myModels,
                           const ModelsByCell* enemyModels);
  void InitPVEVideoWithPfb(int32_t suijiSeed, const BatVideoRoleVo& batVideoRoleVoA,
                           const BatVideoRoleVo& batVideoRoleVoB, const ModelsByCell* myModels,
                           const ModelsByCell* enemyModels);
  // A record with its recorded main-skill uses, on the replay model's seed; camp 2 has no main player.
  void InitManHuangVideoNoPfb(int32_t suijiSeed, const BatVideoRoleVo& batVideoRoleVoA,
                              const BatVideoRoleVo& batVideoRoleVoB, const std::vector<int32_t>* useFrames,
                              const std::vector<int32_t>* useSkis);
  // Player against player on the replay model's seed, once every model is loaded.
  void InitPVPXueZhan(int32_t suijiSeed, const BatVideoRoleVo& batVideoRoleVoA, const BatVideoRoleVo& batVideoRoleVoB);
  // The multi-bar boss rebuilt from record B's first fighter against record A.
  void InitShenHuaBossVideo(int32_t suijiSeed, const BatVideoRoleVo& batVideoRoleVoA,
                            const BatVideoRoleVo& batVideoRoleVoB, const ModelsByCell* myModels,
                            const ModelsByCell* enemyModels);
#if VEYRUN_DEV_TOOLS
  // The test bench's battle.
  void InitCeShi(int32_t suijiSeed);
#endif

  // 0 asks for a fresh seed.
  void StartZhanDou(int32_t suiJiShu);
  // Starts a battle whose set-up chose to wait for the fighters' models.
  void WhenNoModelTryStartBat();
  static Engine::GameObject* FindModel(const BattleV2& initPosV2, const ModelsByCell* dic);
  void AddBaseActorToCenter(Engine::GameObject* heroObj, std::shared_ptr<BattleRoleVo> tempVo);
  void MakeBattlePause();
  void MakeBattleResume();
  void WhenAniAndFxSpeedChange();
  void StartJumpBattleFx();
  // Abandons the battle: no result, no report, no event.
  void BattleEndInterrupt();
  void WhenBattleEnd();
  std::shared_ptr<BattleRoleVo> GetOnlyBoss() const { return onlyBossRoleVo; }
  // Builds the end-of-battle report, updates the result screens' records and announces the
  // end: 100106 at once and 100099 a second of game time later in a visual battle, 100169 at
  // once without one.
  virtual void MakeSendDataWhenBattleEnd(int32_t jieJuType, int64_t nowFrame, int32_t mainNuQi);
  // Battles shown from a server record: logs when the frames left differ from the record's.
  void DebugLogExcTip();
  // The best hero and winner; in a player-versus-player battle both sides' heroes and skills.
  void UpdateBattleModeShowDataWhenBattleEnd(int32_t jieJuType);

  // Extension points that do nothing.
  void UpdateIfHaveReviveTarget() {}
  void AddDataToBattleVideoModelInitWhenWuJin() {}
  void AddDataToBattleVideoModeWuJinEnemy() {}
  void AddDataToBattleVideoModePlayer() {}
  void AddDataToBattleVideoModelInitCeShi() {}
  void AddDataToBattleVideoModeWhenEnd() {}
  void WhenBattlePVEEndSend() {}
  void FaSongJiangLi() {}

  // The presentation centre while it is alive, else null.
  IBattleFxCenter* fxCenter() const;
  // The battle trace (the rules' diagnostic lines).
  BattleTrace& trace() noexcept { return trace_; }
  // The trace text; empty unless the trace keeps text.
  const std::string& logData() const noexcept { return trace_.text(); }
  // The clock's accumulator after one fixed step at the model's speed factor; at 1 instead when
  // that factor would stop the clock for good.
  float NextFrameTime();

  std::shared_ptr<BattleRoleVo> onlyBossRoleVo;
  bool ifWorking = false;
  float lastFrameTime = 0;
  int32_t delayStartTime = 30;
  float delayEndTime = 1;
  int32_t thisBattleBuZhenId = -1;
  bool showIfCouldUseRevive = false;
  bool hadAddAllWait = false;
  bool thisPvpModelOK = true;
  std::shared_ptr<BattleMapModel> battleMapModel;
  std::shared_ptr<BattleCenter> battleCenter;
  std::shared_ptr<BattleSkiUnitCenter> battleSkiUnitCenter;
  std::shared_ptr<BattleModel> battleModel;
  std::weak_ptr<IBattleFxCenter> battleFxCenter;
  bool jumpFxBattle = false;
  bool waitJumpFxBattle = false;
  Engine::RoutineId myCoroutine = 0;
  float remberBeiSu = 0;
  bool ifZanTing = false;
  // BatTool's changing fields, for this battle.
  BatToolState batTool;

 private:
  Engine::Routine PlayBattleOnFrame();
  void RaiseDelayedResult(const Payload& report);

  BattleTrace trace_;
  bool badFactorLogged_ = false;
};

}  // namespace Veyrun
