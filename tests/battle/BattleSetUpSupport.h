#pragma once
// Battles set up by the real set-ups over the fixture tables (Skill, EnemyShuXing, Hero, maps,
// Effect, MainSkill), the hero model (four heroes of template 80300001) and the formation model
// (the current formation over those four), with a presentation double that adds fighters as
// the real one does.

#include <memory>
#include <vector>

#include "base/BoundCallback.h"
#include "battle/BattleTestSupport.h"
#include "models/ModelSet.h"
#include "models/records/BatVideoRoleVo.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun::Testing {

// A presentation that creates the fighters and adds them to the battle centre: with the model it
// is given, else without one until LoadModels attaches one to each.
class PresentingFx final : public IBattleFxCenter {
 public:
  explicit PresentingFx(BattleControl& control) : control_(control) {}
  void WhenBattleStartFxStart(int32_t) override { ++starts; }
  void AddActiveByPfbAndVoToBattleCenter(Engine::GameObject* model, std::shared_ptr<BattleRoleVo> vo) override;
  void AddNormalActorByVoToBattle(std::shared_ptr<BattleRoleVo> vo) override;
  std::shared_ptr<BaseActive> GetNormalActiveByBattleRoleVo(std::shared_ptr<BattleRoleVo>) override;
  void UpdateTheLogFrame(int64_t frame) override { lastFrame = frame; }
  void ChangeShowAniAndFxSpeed(float) override {}
  void WhenBattleFxZanTing() override {}
  void WhenBattleFxJixu(float) override {}
  void WantJumpBattle() override {}
  void WhenBattleEndClearActives() override {}
  // Gives every fighter without a model one, as the asynchronous loads finishing.
  void LoadModels();

  int starts = 0;
  int64_t lastFrame = 0;
  std::vector<Engine::GameObject*> ownModels;

 private:
  BattleControl& control_;
};

class SetUpTest : public BattleTest {
 public:
  using BattleTest::centre;
  using BattleTest::control;
  using BattleTest::endReports;
  void SetUp() override;
  void TearDown() override;

  // Init for a battle of `type` (on a new controller when the last one is working); with
  // `visual` a PresentingFx is the presentation.
  void InitSetUp(int32_t type = 1, bool visual = false, bool pvp = false, bool video = false);
  CallBackFunctionWithObject BossCounter();
  // A template of the stat rows `enemies` (factor 1) in cells (k, 6).
  static StaticBattleEnemyVo Template(const std::vector<int32_t>& enemies, int32_t tempLateId = 5);
  // The current formation stored under `buzhenId` too.
  void StoreFormation(int32_t buzhenId);
  // A record side of `count` enemies of stat row `enemy` in camp `camp`, numbered from `first`,
  // on row 1 (camp 1) or 6 (camp 2); main skill 60001 at level 1.
  std::shared_ptr<BatVideoRoleVo> RecordSide(int32_t camp, int32_t first, int32_t count, int32_t enemy,
                                             int32_t chuShiNuQi);
  // The multi-bar boss of type 1: three bars (templates 901 to 903) of stat row 2002 at factors
  // 1, 2 and 3; the tables are dropped at the end of the test.
  void UseBossTables();
  // Rank 1 of the hero table gives hit points 1000 and attack 100 to template 80300001 (growth
  // 1 each), so that test-bench heroes have numbers; undone at the end of the test.
  void UseBenchRanks();
  // Sets the heroes' normal attack so that the development judges can fight.
  void ArmHeroes(bool on);

  ModelSet* models = nullptr;
  std::shared_ptr<PresentingFx> presenting;
  int bossEvents = 0;
};

}  // namespace Veyrun::Testing
