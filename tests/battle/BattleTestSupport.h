#pragma once
// A battle on a fresh engine with the entry object booted: the battle map's scene object with
// its controller, recording stand-ins for the presentation and for fighters, and helpers that
// build small battles.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleFxCenter.h"
#include "battle/services/SkillServices.h"
#include "core/defines/BattleDefine.h"
#include "models/ModelFactory.h"
#include "platform/engine/GameObject.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/reader/TableReport.h"

namespace Veyrun::Testing {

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
class RecordingFx final : public BattleFxCenter {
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

  BattleControl* control = nullptr;
  BattleCenter* centre() const { return control->battleCenter.get(); }
  std::shared_ptr<RecordingFx> fx;
};

}  // namespace Veyrun::Testing
