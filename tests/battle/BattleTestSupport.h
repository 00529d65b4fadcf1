#pragma once
// A battle on a fresh engine with the entry object booted: the battle map's scene object with
// its controller, recording stand-ins for the presentation and for fighters, and helpers that
// build small battles.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "base/InstallScope.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleEndReport.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/HaloVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/EmptySkiUnitCenter.h"
#include "battle/services/IBattleFxCenter.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/services/SkillServices.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "models/ModelFactory.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun::Testing {

// The code tables the battle tests name most, by their short names.
using A = AttributeDefine;
using B = BuffTypeDefine;
using D = DmgTypeDefine;
using P = PasSkiEftDefine;

// A file under tests/fixtures/battle (VEYRUN_FIXTURES names another fixtures folder).
std::string BattleFixturePath(const std::string& name);
std::string ReadBattleFixture(const std::string& name);
// A table asset under tests/fixtures/battle as the store reads it: table assets end their lines
// with CR LF, the fixture files need not.
std::string BattleTableText(const std::string& name);
// Its rows read into a pool; a file that is missing or reads with problems fails the test.
template <class Pool>
std::shared_ptr<Pool> LoadBattleTable(const std::string& name) {
  const std::string text = BattleTableText(name);
  Tables::TableReport report(name);
  auto pool = std::make_shared<Pool>();
  pool->AddData(StaticDataPool::LoadData(text, &report));
  EXPECT_TRUE(report.empty()) << name << ": " << (report.empty() ? "" : report.Describe(report.issues()[0]));
  return pool;
}

// Counts what the simulation tells the presentation.
class RecordingFx final : public IBattleFxCenter {
 public:
  void WhenBattleStartFxStart(int32_t) override { ++starts; }
  void AddActiveByPfbAndVoToBattleCenter(Engine::GameObject*, std::shared_ptr<BattleRoleVo>) override {}
  void AddNormalActorByVoToBattle(std::shared_ptr<BattleRoleVo>) override {}
  std::shared_ptr<BaseActive> GetNormalActiveByBattleRoleVo(std::shared_ptr<BattleRoleVo>) override { return nullptr; }
  void UpdateTheLogFrame(int64_t frame) override { frames.push_back(frame); }
  void ChangeShowAniAndFxSpeed(float speed) override { speeds.push_back(speed); }
  void WhenBattleFxZanTing() override { ++pauses; }
  void WhenBattleFxJixu(float speed) override { resumes.push_back(speed); }
  void WantJumpBattle() override { ++jumps; }
  void WhenBattleEndClearActives() override { ++clears; }

  int starts = 0, pauses = 0, jumps = 0, clears = 0;
  std::vector<int64_t> frames;
  std::vector<float> speeds, resumes;
};

// A fighter that records its calls and runs an optional action on each frame.
class ProbeFighter : public BaseActive {
 public:
  void UpdateFrameLogic(int64_t nowFrame) override {
    updates.push_back(nowFrame);
    if (onFrame) onFrame(*this, nowFrame);
  }
  void MakeStartTuJi(int64_t nowFrame, bool first) override {
    leaps.push_back(nowFrame);
    if (leapLog) leapLog->push_back(this);
    (void)first;
  }
  void UpdateMainPlayerOnFm(int64_t nowFrame) override {
    autoTries.push_back(nowFrame);
    BaseActive::UpdateMainPlayerOnFm(nowFrame);
  }
  void MainPlayerUseSki(int32_t slot) override {
    uses.push_back(slot);
    BaseActive::MainPlayerUseSki(slot);
  }

  std::function<void(ProbeFighter&, int64_t)> onFrame;
  std::vector<int64_t> updates, leaps, autoTries;
  std::vector<int32_t> uses;
  std::vector<BaseActive*>* leapLog = nullptr;
};

// Buffs put straight into the list answer the buff queries: working ones by type, id and count;
// a shield of `shield` points takes hits first.
class ListBuffs : public ActiveBuffComponent {
 public:
  std::shared_ptr<BuffVo> Add(int32_t type, double parm, int32_t id = 0, BaseActive* from = nullptr);
  std::shared_ptr<BuffVo> GetOnlyBuffVoByType(int32_t type) const override;
  bool GetIfHaveByBuffType(int32_t type) const override;
  const std::vector<std::shared_ptr<BuffVo>>& GetBuffVoByType(int32_t type) override;
  double GetBuffEftParmByType(int32_t type) const override;
  bool GetIfHaveOneBuffID(int32_t buffId) const override;
  int32_t GetBuffNumByBuffId(int32_t buffId) const override;
  int32_t GetNumAboutActorBuff(int32_t kind) const override;
  int64_t WhenWhileBeDamage(int64_t dmg, int32_t wlMoFa) override;

  int64_t shield = 0;
};

// A skill centre that holds halos by code and executions, counts casts of effect lists and runs
// nothing.
class HaloCentre : public EmptySkiUnitCenter {
 public:
  void CreateSkillByExcEffectVo(BaseActive*, std::shared_ptr<SkiLockTargetData>, std::shared_ptr<BattleSkillVo>,
                                std::shared_ptr<BattleSkillVo>,
                                const std::vector<const StaticEffectVo*>& rows) override {
    casts.push_back(rows.size());
  }
  void CreateSkillByExcEftId(BaseActive* from, std::shared_ptr<SkiLockTargetData> lock, std::shared_ptr<BattleSkillVo>,
                             std::shared_ptr<BattleSkillVo>, int32_t id) override {
    effectCasts.push_back({from, id, std::move(lock)});
  }
  bool GetIfOneHeroHaveTuoShouJiNeng(int32_t index) override { return index == tuoShouIndex; }
  void GetOKSkiEffectByAtkIndexInto(int32_t index, int32_t type, Executions& found) override {
    found = running[{index, type}];
  }
  const Halos& GetHalosByType(int32_t type) override { return byType[type]; }

  // A halo of `type` owned by `owner`, with its parameters.
  std::shared_ptr<HaloVo> Add(int32_t type, std::shared_ptr<BattleRoleVo> owner, std::vector<double> parms);

  // One cast of a single effect row: from whom, which row, with what lock.
  struct EffectCast {
    BaseActive* from;
    int32_t id;
    std::shared_ptr<SkiLockTargetData> lock;
  };

  std::map<int32_t, Halos> byType;
  std::vector<size_t> casts;
  std::vector<EffectCast> effectCasts;
  // The live executions of a fighter's index and an execution type.
  std::map<std::array<int32_t, 2>, Executions> running;
  int32_t tuoShouIndex = -999;
};

// A buff row: beneficial, dispellable, for bosses too, not surprising.
StaticBuffVo BuffRow(int32_t id, int32_t type, int32_t addType = 1, int32_t maxAttch = 5);
// A passive of `code` with its parameters, appended to the record.
std::shared_ptr<BeiDongVo> AddPassive(BattleRoleVo& vo, int32_t code, std::vector<double> parms,
                                      std::shared_ptr<BattleSkillVo> from = nullptr);
// A skill on a bare row of that id (judge level id / 10000).
std::shared_ptr<BattleSkillVo> BareSkill(int32_t id);

struct FighterSpec {
  int32_t camp = 1;
  int32_t index = 1;
  double speed = 100;
  float row = 0;
  float column = 0;
  int32_t duty = 1;
};

class BattleTest : public EntryTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Init for a battle of `type`, with a presentation when `visual`; resets the centre.
  void InitBattle(int32_t type = 1, bool visual = false, bool pvp = false, bool video = false,
                  const std::vector<int32_t>* frames = nullptr, const std::vector<int32_t>* slots = nullptr);
  std::shared_ptr<BattleRoleVo> Record(const FighterSpec& spec);
  std::shared_ptr<ProbeFighter> AddFighter(const FighterSpec& spec);
  // Gives the battle an open grid of 5 columns (or one with holes at (column, row)).
  void Grid(int32_t rows = 8, const std::vector<std::array<int32_t, 2>>& holes = {});
  // A main player of `camp` with judges created by the installed skill services.
  std::shared_ptr<ProbeFighter> AddMainPlayer(int32_t camp, int32_t skills = 3);
  // A fighter whose buffs are a ListBuffs; `edit` changes the record before the fighter is made.
  std::shared_ptr<ProbeFighter> AddArmed(const FighterSpec& spec,
                                         const std::function<void(BattleRoleVo&)>& edit = nullptr);
  static ListBuffs& Buffs(BaseActive& fighter) { return static_cast<ListBuffs&>(*fighter.activeBuff); }
  // Replaces the battle's skill centre by a HaloCentre.
  HaloCentre& UseHaloCentre();
  // The toughness bands of tests/fixtures/battle/ChenLiePinDian.csv in the static tables, as
  // the development battles are recorded with.
  void UseFixtureToughness();
  CallBackFunctionWithObject ReportRecorder();

  // Every end-of-battle report raised at once (100106 or 100169), in order.
  std::vector<BattleEndReport> endReports;
  BattleControl* control = nullptr;
  BattleCenter* centre() const { return control->battleCenter.get(); }
  std::shared_ptr<RecordingFx> fx;
  // The static tables UseFixtureToughness made when there were none.
  std::unique_ptr<StaticDataPool> ownTables;
  InstallScope modelLayer;
};

}  // namespace Veyrun::Testing
