// A battle shown with models comes out as the same battle run without them: a seeded 7 against
// 7 battle with real skills, flying normal attacks, ultimates, summons and the main players'
// immediate casts, headless and shown by presented fighters with their view judges, also
// skipped at frame 300, with its models arriving in reverse order, another engine seed and 30,
// 60 or 144 rendered frames a second with jitter. Then, for every execution code, a small battle
// whose skills run that code with start effects, hit explosions and sounds, shown with and
// without a skip: same results, trace and draws, and the same logic records at every frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/core/BattleTrace.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/SkillServices.h"
#include "battle/skills/SkillLibrary.h"
#include "battle/view/LogicRecords.h"
#include "battle/view/ViewServices.h"
#include "battle/view/ViewTestSupport.h"
#include "battle/view/WithModeJudgerSkillCast.h"
#include "battle/view/effects/FlightEffects.h"
#include "battle/view/effects/LineEffects.h"
#include "core/DataPool.h"
#include "core/defines/SkillDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/LifetimeEffects.h"
#include "models/ModelSet.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Journal.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/LineRenderer.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::Testing {
namespace {

struct Fighter {
  int32_t camp;
  int32_t index;
  int64_t hp;
  int32_t nuqi;
  int32_t state;
  friend bool operator==(const Fighter&, const Fighter&) = default;
};

struct Outcome {
  int32_t result = 0;
  int64_t frame = 0;
  double state = 0;
  size_t draws = 0;
  uint64_t hash = 0;
  std::vector<Fighter> fighters;
  std::vector<std::pair<int32_t, int64_t>> reports;  // result and frame of every end report
  int32_t mainCasts = 0;                             // the main players' immediate casts
};

struct Showing {
  const char* name;
  bool reverse;
  int32_t engineSeed;
  double fps;
  double jitter;            // each frame lasts (1 ± jitter) / fps
  int64_t skipAt;           // -1 for none
  float fixedStep = 0.02f;  // the engine's fixed step
  bool models = true;       // false: no model arrives, every fighter plays as a logic fighter
};

// The game's skills, with the logic records journalled before every execution step.
class JournalledCentre final : public BattleSkiUnitCenter {
 public:
  explicit JournalledCentre(LogicJournal& j) : journal_(j) {}
  void UpdateFrameScene(int64_t frame) override {
    journal_.Take(frame, *battleControl);
    BattleSkiUnitCenter::UpdateFrameScene(frame);
  }

 private:
  LogicJournal& journal_;
};

// The game's skill services with that centre.
class JournalledSkills final : public ISkillServices {
 public:
  explicit JournalledSkills(LogicJournal& j) : journal_(j), game_(&Skills::Real()) {}
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override {
    return std::make_shared<JournalledCentre>(journal_);
  }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    return game_->CreateJudge(actor, std::move(skill), index, control);
  }

 private:
  LogicJournal& journal_;
  ISkillServices* game_ = nullptr;
};

class ShownBattleIdentityTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // The view classes of the executions, once there are any.
    shown = BattleView::Install();
    UseFixtureToughness();
    StaticDataPool::instance->staticZhaoHuanPool = DevBattle::FlightSummonRows();
    DataPool::instance->models->battleVideoModel->seed = 1;
    spec.realSkills = true;
    spec.flights = true;
    spec.skillServices = &skills;
  }

  DevBattle::Spec spec;
  LogicJournal journal;
  JournalledSkills skills{journal};
  // The first shown run's first execution made for `probeCode`, before any skip.
  int32_t probeCode = 0;
  std::shared_ptr<BaseSkillExecute> probe;
  // The pooled loads asked for before the last skip.
  size_t requestsAtSkip = 0;

  // An automatic battle whose main players' skills aim at the weakest enemy, so their
  // immediate casts go off as soon as their anger allows.
  void ArmMainPlayers() {
    control->battleModel->ziDongZhanDou = true;
    for (const auto& main : {centre()->campActor1, centre()->campActor2}) {
      ASSERT_TRUE(main);
      for (const auto& skill : main->battleRoleVo->battleSkillVos) {
        auto row = std::make_shared<StaticSkillVo>(*skill->staticSkillVo);
        row->relObjType = SkillDefine::JudgeTarget_MinHpEnemy;
        skill->staticSkillVo = row;
      }
    }
  }

  Outcome Read() {
    Outcome o;
    o.result = centre()->nowShengFuState;
    o.frame = centre()->nowFrame;
    o.state = centre()->seed.front();
    const std::string& text = control->logData();
    for (size_t at = text.find("SeedFram"); at != std::string::npos; at = text.find("SeedFram", at + 1)) ++o.draws;
    o.hash = BattleTrace::HashOf(text);
    for (const auto& f : centre()->GetAllActiveList()) {
      const BattleRoleVo& vo = *f->battleRoleVo;
      o.fighters.push_back({vo.initCamp, vo.index, vo.hp, vo.nuqi, f->stateVo->state});
    }
    for (const BattleEndReport& r : endReports) o.reports.emplace_back(r.jieJuType, r.battleFm);
    for (const auto& main : {centre()->campActor1, centre()->campActor2})
      for (const auto& judge : main->skillJudges) o.mainCasts += judge->boundSkiVo->allUseNum;
    return o;
  }

  Outcome Headless() {
    journal.Start(LogicJournal::Mode::Record);
    control->trace().SetMode(BattleTraceMode::Text);
    DevBattle::Build(*control, spec);
    ArmMainPlayers();
    control->StartZhanDou(1);
    for (int step = 0; step < 100000 && centre()->IFWorking(); ++step) centre()->UpdateOnFrame();
    EXPECT_FALSE(centre()->IFWorking());
    journal.Take(-1, *control);
    return Read();
  }

  Outcome Shown(const Showing& how) {
    // Frame by frame against the headless run, when there was one.
    const bool compare = !journal.frames.empty();
    journal.Start(compare ? LogicJournal::Mode::Compare : LogicJournal::Mode::Off);
    endReports.clear();
    control = Engine::GameObject::Create("ShownBattleMap")->AddComponent<BattleControl>();
    control->trace().SetMode(BattleTraceMode::Text);
    Engine::Random::InitState(how.engineSeed);
    Engine::Time::SetFixedDeltaTime(how.fixedStep);
    // The last builder registered for a path wins.
    loads->Prefab("Model/ZhanDouHeros/hero003",
                  [models = how.models](Engine::Transform* p) { return models ? BuildHero(p, "hero003") : nullptr; });
    view->InitBattleFxCenter(&handles, control, Engine::GameObject::Create("Map"));
    DevBattle::Spec shown = spec;
    shown.fxCenter = view->Handle();
    DevBattle::Build(*control, shown);
    ArmMainPlayers();
    if (probeCode > 0 && !probe) probe = control->battleSkiUnitCenter->GetSkiUnitByEffectType(probeCode);
    control->hadAddAllWait = true;
    control->WhenNoModelTryStartBat();
    EXPECT_FALSE(control->ifWorking) << "the battle started before its models";
    loads->CompleteAll(how.reverse);
    EXPECT_TRUE(control->ifWorking) << "the last model did not start the battle";
    std::mt19937 jitter(static_cast<uint32_t>(how.fps));
    std::uniform_real_distribution<double> spread(1 - how.jitter, 1 + how.jitter);
    bool skipped = false;
    for (int frame = 0; frame < 400000 && centre()->IFWorking(); ++frame) {
      if (how.skipAt >= 0 && !skipped && centre()->nowFrame >= how.skipAt) {
        control->StartJumpBattleFx();
        skipped = true;
        requestsAtSkip = loads->pooledRequests.size();
      }
      Engine::Player::Step(spread(jitter) / how.fps);
      // Summons' models arrive a frame after they are asked for.
      loads->CompleteAll(how.reverse);
    }
    EXPECT_FALSE(centre()->IFWorking()) << how.name << ": the battle did not end";
    if (!how.models) {
      for (const auto& f : centre()->GetAllActiveList()) {
        EXPECT_FALSE(f->HasModel());
      }
    }
    if (how.skipAt >= 0) {
      EXPECT_TRUE(skipped);
      EXPECT_FALSE(view->ifUseModel);
    }
    journal.Take(-1, *control);
    if (compare) {
      EXPECT_EQ(journal.compared, journal.frames.size()) << how.name << ": the shown battle's logic frames";
      EXPECT_EQ(journal.difference, std::nullopt) << how.name;
    }
    return Read();
  }

  static void Expect(const Outcome& shown, const Outcome& headless) {
    EXPECT_EQ(shown.result, headless.result);
    EXPECT_EQ(shown.frame, headless.frame);
    EXPECT_EQ(shown.state, headless.state);
    EXPECT_EQ(shown.draws, headless.draws);
    EXPECT_EQ(shown.hash, headless.hash);
    EXPECT_EQ(shown.fighters, headless.fighters);
    EXPECT_EQ(shown.reports, headless.reports);
    EXPECT_EQ(shown.mainCasts, headless.mainCasts);
  }
  InstallScope shown;
};

TEST_F(ShownBattleIdentityTest, AShownBattleEndsAsTheSameBattleHeadless) {
  const Outcome headless = Headless();
  ASSERT_GT(headless.frame, 300);
  ASSERT_FALSE(headless.reports.empty());
  ASSERT_GT(headless.mainCasts, 0);
  const std::vector<Showing> showings = {
      {"60 fps", false, 0, 60, 0, -1},
      {"reverse loads", true, 0, 60, 0, -1},
      {"another engine seed", false, 12345, 60, 0, -1},
      {"30 fps with jitter", false, 0, 30, 0.4, -1},
      {"144 fps with jitter", true, 99, 144, 0.4, -1},
      {"skip at 300", false, 0, 60, 0.2, 300},
      {"another fixed step", false, 0, 60, 0.3, -1, 1.0f / 60},
      {"no models", false, 0, 60, 0, -1, 0.02f, false},
  };
  for (const Showing& how : showings) {
    SCOPED_TRACE(how.name);
    Expect(Shown(how), headless);
  }
}

TEST_F(ShownBattleIdentityTest, ItsFightersAreShownWithModelsAndItsSummonsToo) {
  Shown({"60 fps", false, 0, 60, 0, -1});
  int presented = 0, summons = 0;
  for (const auto& f : centre()->GetAllActiveList()) {
    if (f->battleRoleVo->ifPlayer) continue;
    auto* shown = dynamic_cast<NormalActive*>(f.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->HasModel());
    for (const auto& judge : shown->skillJudges) {
      EXPECT_NE(dynamic_cast<WithModeJudgerSkillCast*>(judge.get()), nullptr);
    }
    ++presented;
    summons += f->stateVo->ifZhaoHuanWu;
  }
  EXPECT_GE(presented, 14);
  EXPECT_GT(summons, 0);
  EXPECT_FALSE(view->ifFrameWork);
}

// The animator calls of the fixture battle at 60 rendered frames a second, recorded: a change in
// what the fighters ask of their models shows up here (tests/fixtures/battle/README.md).
TEST_F(ShownBattleIdentityTest, TheBattlesAnimatorCallsMatchTheirRecording) {
  Engine::Journal::Clear();
  Shown({"60 fps", false, 0, 60, 0, -1});
  const std::string lines = Engine::Journal::AnimatorLines();
  if (const char* out = std::getenv("VEYRUN_WRITE_GOLDEN")) std::ofstream(out, std::ios::binary) << lines;
  const std::string golden = ReadBattleFixture("shown_animator_journal.txt");
  ASSERT_FALSE(lines.empty());
  if (lines == golden) return;
  std::istringstream got(lines), want(golden);
  std::string a, b;
  for (int n = 1;; ++n) {
    const bool moreGot = static_cast<bool>(std::getline(got, a));
    const bool moreWant = static_cast<bool>(std::getline(want, b));
    if (!moreGot && !moreWant) break;
    if (a != b || moreGot != moreWant) {
      ADD_FAILURE() << "line " << n << ": got \"" << (moreGot ? a : "(end)") << "\", recorded \""
                    << (moreWant ? b : "(end)") << "\"";
      break;
    }
  }
}

// Every execution code in a battle of 5 against 5 whose skills run it (DevBattle's code rows:
// a start effect at a position fitting the code, a hit explosion, a sound), shown at 60 frames a
// second by the code's view and skipped two frames after the code's first execution appeared
// headless.
class ExecutionCodeIdentityTest : public ShownBattleIdentityTest, public testing::WithParamInterface<int32_t> {
 protected:
  void SetUp() override {
    ShownBattleIdentityTest::SetUp();
    spec.flights = false;
    spec.perSide = 5;
    spec.executionCode = GetParam();
    probeCode = GetParam();
    for (int32_t code = 1; code <= BattleSkiUnitCenter::kLastExecutionCode; ++code)
      loads->Prefab(DevBattle::CodeStartEffect(code), [position = DevBattle::CodeStartPosition(code)](
                                                          Engine::Transform* p) { return Asset(p, position); });
    loads->Prefab(DevBattle::kCodeHitEffect, [](Engine::Transform* p) { return Asset(p, 7); });
    Engine::GameObject* host = Engine::GameObject::Create("Audio");
    AudioManager::instance = host->AddComponent<AudioManager>();
    // A clip plays from its second use on, one source per clip, as the pooled sources do.
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string&, const std::string& name, int32_t) -> Engine::AudioSource* {
          Engine::AudioSource*& source = sources[name];
          if (!source) {
            source = Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
            source->SetClip(std::make_shared<Engine::AudioClip>(Engine::AudioClip{name, 0.5f}));
            return nullptr;
          }
          source->Play();
          return source;
        });
  }
  void TearDown() override {
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    AudioManager::instance = nullptr;
    ShownBattleIdentityTest::TearDown();
  }

  // An effect asset for a start position: the flight or link component it configures, with
  // lines for the links.
  static Engine::GameObject* Asset(Engine::Transform* parent, int32_t position) {
    Engine::GameObject* obj = Engine::GameObject::Create("Fx" + std::to_string(position), parent);
    obj->AddComponent<DeleteEft>();
    const auto lines = [obj] {
      LineRenderers l;
      for (int i = 0; i < 6; ++i)
        l.emplace_back(Engine::GameObject::Create("Line", obj->transform())->AddComponent<Engine::LineRenderer>());
      return l;
    };
    switch (position) {
      case 13: obj->AddComponent<BulletSkill>(); break;
      case 14: obj->AddComponent<ZhiFeiSkill>(); break;
      case 16: obj->AddComponent<PingPangSkill>(); break;
      case 22: obj->AddComponent<PaiJiPaoSkill>(); break;
      case 15: obj->AddComponent<LineEffect>()->lines = lines(); break;
      case 23: obj->AddComponent<LineTunShiEffect>()->lines = lines(); break;
      case 24: obj->AddComponent<LineShaShaEffect>()->lines = lines(); break;
      default: break;
    }
    return obj;
  }

  // Whether `url` was asked of the pools since request `from`.
  bool AskedFor(const std::string& url, size_t from) const {
    for (size_t i = from; i < loads->pooledRequests.size(); ++i)
      if (loads->pooledRequests[i].url == url) return true;
    return false;
  }

  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, const std::string&, int32_t);
  std::map<std::string, Engine::AudioSource*> sources;
};

TEST_P(ExecutionCodeIdentityTest, ShownWithAndWithoutASkipItIsTheSameBattleFrameByFrame) {
  const int32_t code = GetParam();
  const Outcome headless = Headless();
  const std::vector<int32_t> seen = journal.codes;
  ASSERT_NE(std::find(seen.begin(), seen.end(), code), seen.end()) << "the battle never ran code " << code;
  ASSERT_FALSE(headless.reports.empty());
  // The frame of the code's first execution, from the frames journalled.
  int64_t first = -1;
  for (size_t f = 0; f < journal.frames.size() && first < 0; ++f)
    for (const LogicField& field : journal.frames[f])
      if (std::string_view(field.name) == "execution" && field.value == code) first = journal.frameNumbers[f];
  ASSERT_GE(first, 0);
  const std::shared_ptr<BaseSkillExecute> logic = control->battleSkiUnitCenter->GetSkiUnitByEffectType(code);
  const BaseSkillExecute& logicMade = *logic;

  Expect(Shown({"60 fps", false, 0, 60, 0, -1}), headless);
  ASSERT_TRUE(probe);
  const BaseSkillExecute& shownMade = *probe;
  // The shown battle ran the code's view, which really showed it: its start effect, its sound
  // and, but for the grab, the field and the domains, its hit explosions.
  EXPECT_NE(std::type_index(typeid(shownMade)), std::type_index(typeid(logicMade))) << "no view for code " << code;
  EXPECT_TRUE(AskedFor(DevBattle::CodeStartEffect(code), 0)) << "code " << code << " showed no start effect";
  EXPECT_TRUE(sources.count(DevBattle::kCodeSound)) << "code " << code << " played no sound";
  const bool hits = code != SkillDefine::Execute_AMuYinDaoJi && code != SkillDefine::Execute_LongHouChang &&
                    code != SkillDefine::Execute_WangZheLingYu && code != SkillDefine::Execute_WYLZLY;
  EXPECT_EQ(AskedFor(DevBattle::kCodeHitEffect, 0), hits) << "code " << code << "'s hit explosions";
  {
    SCOPED_TRACE("skipped");
    Expect(Shown({"skip", false, 0, 60, 0.2, first + 2}), headless);
    // Views running at the skip step on and show nothing more.
    EXPECT_FALSE(AskedFor(DevBattle::CodeStartEffect(code), requestsAtSkip));
    EXPECT_FALSE(AskedFor(DevBattle::kCodeHitEffect, requestsAtSkip));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, ExecutionCodeIdentityTest, testing::Range(1, 24),
                         [](const testing::TestParamInfo<int32_t>& info) {
                           return "Code" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace Veyrun::Testing

#endif
