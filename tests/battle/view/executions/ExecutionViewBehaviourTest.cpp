// The views over running executions: what a plain normal attack adds, what a skip leaves, the
// jump's and the grab's repeated start effects, the healing links' and the roar's lines, the
// domains' lasting effect and the totem's resonance.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/FlightEffects.h"
#include "battle/view/effects/LineEffects.h"
#include "battle/view/executions/ExecutionViewsFixture.h"

namespace Veyrun::Testing {
namespace {

// A fan of healing lines that notes the allies of every drawing.
class CountingFan : public LineShaShaEffect {
 public:
  // Notes the allies before handing over, because the list is moved into the base call and is not
  // to be read after it. An ally that no longer exists is noted as null.
  void Create(std::weak_ptr<BaseActive> startGo, std::vector<std::weak_ptr<BaseActive>> endList) override {
    std::vector<BaseActive*> drawn;
    for (const auto& end : endList) drawn.push_back(end.lock().get());
    drawings.push_back(std::move(drawn));
    LineShaShaEffect::Create(std::move(startGo), std::move(endList));
  }
  std::vector<std::vector<BaseActive*>> drawings;
};

class ExecutionViewBehaviourTest : public ExecutionViewTest {
 protected:
  // Sets the view's and the skills' frame together without stepping anything, so that a cast made
  // next starts on this frame.
  void At(int64_t frame) {
    centre()->nowFrame = frame;
    skills().nowFrame = frame;
  }
  // Steps frames from..to, or until nothing runs; `before` runs ahead of each frame.
  void Run(int64_t from, int64_t to, const std::function<void(int64_t)>& before = nullptr) {
    // Stops early once the last execution has gone, so `to` may lie well past the expected end.
    // `before` sees the state that the previous frame left, not that of frame `f`.
    for (int64_t f = from; f <= to && !skills().GetAllSkillExecuteUnit().empty(); ++f) {
      if (before) before(f);
      Step(f);
    }
  }
  static Engine::GameObject* Template(const std::string& name) {
    Engine::GameObject* t = Engine::GameObject::Create(name);
    t->SetActive(false);
    Engine::MarkTemplate(t, [name](Engine::Transform* p) { return Engine::GameObject::Create(name + " copy", p); });
    return t;
  }
  // Has to be called before the cast for executions that live off the caster's channel; without it
  // they end early.
  void Channel() { caster->stateVo->state = StateDefine::USESKILL_CONTINUE; }
};

// The attacker's own effect needs level 1, no enhancement and a successful lock, and the row's
// code decides between bullet and blast. Both templates are set in all cases, so showing the wrong
// one would be noticed.
TEST_F(ExecutionViewBehaviourTest, APlainNormalAttackAlsoShowsTheAttackersOwnHitExplosionOrBullet) {
  caster->baseConfig->bulletObject = Template("OwnBullet");
  caster->baseConfig->baoDianObject = Template("OwnBlast");
  struct Case {
    const char* name;
    int32_t code;
    int32_t level;
    bool enhanced;
    bool locked;
    const char* own;  // the attacker's own effect shown at creation, or none
  };
  const Case cases[] = {
      {"a plain normal attack's projectile", S::Execute_ZiDan, 1, false, true, "OwnBullet"},
      {"a plain normal attack's single hit", S::Execute_ZhiJie, 1, false, true, "OwnBlast"},
      {"an enhanced normal attack", S::Execute_ZiDan, 1, true, true, nullptr},
      {"a skill", S::Execute_ZiDan, 2, false, true, nullptr},
      {"a failed lock", S::Execute_ZiDan, 1, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mark();
    At(10);
    std::shared_ptr<BattleSkillVo> skill = Skill(c.level);
    skill->ifPuGongQiangHua = c.enhanced;
    std::shared_ptr<SkiLockTargetData> lock = LockOn(target.get());
    lock->ifOK = c.locked;
    std::shared_ptr<BaseSkillExecute> unit = Cast(Row(c.code, 5), skill, lock);
    EXPECT_EQ(SpawnsOf(kStart).size(), c.locked ? 1u : 0u) << "the row's own start effect";
    for (const char* own : {"OwnBullet", "OwnBlast"}) {
      const auto spawned = SpawnsOf(own);
      // The null check comes first, since a string must not be built from a null `own`. The effect
      // named by the case must appear once and the other not at all.
      ASSERT_EQ(spawned.size(), c.own && std::string(c.own) == own ? 1u : 0u) << own;
      if (spawned.empty() || std::string(own) != "OwnBullet") continue;
      // The bullet flies to the target over the projectile's own flight.
      auto* bullet = spawned[0].object->GetComponent<BulletSkill>();
      ASSERT_NE(bullet, nullptr);
      EXPECT_EQ(bullet->target.lock().get(), target.get());
      EXPECT_GT(unit->needFrame, 0);
      // Frames become seconds at 30 a second, so 15 frames would fly for 0.5 s. The check above
      // rules out a match of zero with zero.
      EXPECT_NEAR(bullet->allFlyTime, unit->needFrame / 30.0f, 1e-4f);
    }
    // Nothing is stepped here, so the unit would otherwise still be running when the next case
    // casts.
    skills().GetAllSkillExecuteUnit().clear();
  }
}

// The skip silences the view but not the simulation: hits go on being counted while spawns, load
// requests, queued effects and sounds stay as they were. The first tick, on 11, hits two targets
// and so shows two explosions before the skip.
TEST_F(ExecutionViewBehaviourTest, AfterASkipRunningViewsStepTheirLogicAndShowNothing) {
  HitsFind({target.get(), other.get()});
  std::shared_ptr<BattleSkillVo> skill = Skill(2);
  // A placed area ticking on 11, 13, … 29.
  At(10);
  Cast(Row(S::Execute_TuoShouBaoFengXue, 1, 2, 19), skill, LockOn(target.get()));
  Run(11, 12);
  ASSERT_EQ(SpawnsOf(kHit).size(), 2u) << "shown before the skip";

  view->WantJumpBattle();
  Mark();
  sounds.clear();
  const size_t requests = loads->pooledRequests.size();
  const size_t queued = view->waitAddFx.size();
  const int32_t hitsBefore = skill->nowUnitHadTakeTime;
  // The simulation goes on without telling the view its frames; a new cast joins it.
  for (int64_t f = 13; f <= 20; ++f) {
    At(f);
    // Cast with a skill of its own, so its ticks do not add to the hit count checked for the first
    // area.
    if (f == 15) Cast(Row(S::Execute_BaoFengXue, 0, 2, 6), Skill(2), LockOn(target.get()));
    skills().UpdateFrameScene(f);
  }
  EXPECT_EQ(skill->nowUnitHadTakeTime, hitsBefore + 4) << "ticks on 13, 15, 17 and 19";
  EXPECT_TRUE(Spawned().empty());
  EXPECT_EQ(loads->pooledRequests.size(), requests);
  EXPECT_EQ(view->waitAddFx.size(), queued);
  EXPECT_TRUE(sounds.empty());
}

// Replaced start effects are left to end by themselves and keep their sounds; the execution's end
// fades out the last one and stops its sound. The strike on 21 adds no effect, because the end on
// 22 leaves no room for another.
TEST_F(ExecutionViewBehaviourTest, TheJumpSwapsItsKeptEffectAtEachJumpAndReleasesOnlyTheLast) {
  Channel();
  // Strikes on 12, 15, 18 and 21 until its end on 22: a start effect at creation and after
  // the jumps of 12, 15 and 18, which leave time for another strike.
  At(10);
  std::shared_ptr<BaseSkillExecute> unit =
      Cast(Row(S::Execute_LongWangLianDan, 2, 3, 12), Skill(2), LockOn(target.get()));
  std::vector<Engine::GameObject*> kept;
  Run(11, 30, [&](int64_t) {
    // Notes the kept effect when it differs from the one before, so the list holds the order of
    // replacements. The call ahead of frame 11 catches the effect made at creation.
    if (Engine::GameObject* now = Shown(*unit).effectUnitfxObj.Get(); kept.empty() || kept.back() != now)
      kept.push_back(now);
  });
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  const auto starts = SpawnsOf(kStart);
  ASSERT_EQ(starts.size(), 4u);
  ASSERT_EQ(sounds.size(), 4u);
  std::vector<Engine::GameObject*> spawned;
  for (const auto& s : starts) spawned.push_back(s.object.Get());
  EXPECT_EQ(kept, spawned) << "each start effect replaced the one before";
  EXPECT_EQ(faded, (std::vector<Engine::GameObject*>{spawned.back()}));
  for (size_t i = 0; i < sounds.size(); ++i) EXPECT_EQ(sounds[i]->isPlaying(), i + 1 < sounds.size()) << i;
}

// An effect can miss its execution in two ways: its load completes too late, or it is queued
// elsewhere and not handed over. Either way it is spawned once, and the execution's end neither
// fades nor destroys it.
TEST_F(ExecutionViewBehaviourTest, AKeptEffectTheExecutionNeverReceivesIsLeftToRemoveItself) {
  struct Case {
    const char* name;
    bool late;  // the effect arrives after the execution ended
  };
  for (const Case& c : {Case{"arriving after the execution ended", true},
                        Case{"a main skill's effect queued at the caster's body", false}}) {
    SCOPED_TRACE(c.name);
    Mark();
    faded.clear();
    std::shared_ptr<BattleSkillVo> skill = Skill(2);
    StaticEffectVo& row = Row(S::Execute_ZhengYiLianJi, 0, 2, 4);
    if (c.late) {
      // Without the channel it ends on its creation frame and goes in the next.
      caster->stateVo->state = StateDefine::NONE;
      loads->holdPooled = true;
    } else {
      Channel();
      skill->ifMainSkill = true;
      row.eftFxPos = S::SkiFxStay_CasterBody;
    }
    At(10);
    // Held weakly so that the test does not keep the execution alive; once the skills drop it, the
    // check in the loop no longer applies.
    std::weak_ptr<BaseSkillExecute> unit = Cast(row, skill, LockOn(target.get()));
    Run(11, 20, [&](int64_t) {
      if (auto live = unit.lock()) {
        EXPECT_FALSE(Shown(*live).effectUnitfxObj);
      }
    });
    EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
    // In the late case the load finishes here, after the execution has gone. Completing it any
    // earlier would hand the effect over in the usual way.
    loads->CompleteAll();
    loads->holdPooled = false;
    const auto starts = SpawnsOf(kStart);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(faded.empty());
    EXPECT_FALSE(starts[0].object->IsDestroyPending());
  }
}

// Unlike the jump, the grab lets go of its earlier effects without replacing them: five ticks
// leave five effects and five sounds that still play.
TEST_F(ExecutionViewBehaviourTest, TheGrabShowsANewStartEffectAndSoundAtEachTickAndRemovesNone) {
  HitsFind({target.get()});
  struct Case {
    const char* name;
    int64_t channelUntil;  // the caster channels up to this frame
    size_t ticks;
  };
  // Created at 10, ticking on 11, 13, 15, 17 and 19 while the caster channels.
  for (const Case& c : {Case{"held to its end", 100, 5}, Case{"let go after three ticks", 15, 3}}) {
    SCOPED_TRACE(c.name);
    Mark();
    sounds.clear();
    faded.clear();
    Channel();
    // The cases share one target, so the mark of being grabbed must not carry over from the first.
    target->stateVo->ifBeiZhuaBu = false;
    At(10);
    Cast(Row(S::Execute_AMuYinDaoJi, 1, 2, 9), Skill(2), LockOn(target.get()));
    Run(11, 30, [&](int64_t f) {
      // Runs ahead of the frame, so with 15 as the limit the channel breaks before 16. The ticks
      // on 11, 13 and 15 have passed by then, which makes three.
      if (f > c.channelUntil) caster->stateVo->state = StateDefine::NONE;
    });
    EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
    const auto starts = SpawnsOf(kStart);
    EXPECT_EQ(starts.size(), c.ticks);
    EXPECT_EQ(Playing(sounds), c.ticks);
    EXPECT_TRUE(faded.empty());
    for (const auto& s : starts) EXPECT_FALSE(s.object->IsDestroyPending());
    EXPECT_TRUE(SpawnsOf(kHit).empty());
  }
}

// The tick on 10 finds no fan to draw with, so the arrival itself has to draw the links chosen by
// then. Later ticks choose again, which is how a dead ally loses its line.
TEST_F(ExecutionViewBehaviourTest, HealingLinksDrawWhenTheirEffectArrivesLateAndRedrawAtEveryTick) {
  const std::string fanUrl = "Effects/Skill/Fan";
  Asset(fanUrl, [](Engine::GameObject& go) { go.AddComponent<CountingFan>(); });
  ally->battleRoleVo->hp = 500;
  StaticEffectVo& row = Row(S::Execute_ShaShaZhiLiao, 0, 3, 9);
  row.eftFxUrl = fanUrl;
  row.eftFxPos = S::SkiFxStay_ShaShaLianXian;
  // Without an explosion to load, the fan is the one request, and index 0 below is sure to be it.
  row.baoDianFxUrl.clear();
  loads->holdPooled = true;
  // Ticks on 10, 13, 16 and 19; the fan arrives after frame 11.
  At(10);
  std::shared_ptr<BaseSkillExecute> unit = Cast(row, Skill(2), LockOn(caster.get()));
  Step(11);
  const std::vector<std::string> urls = loads->Urls();
  ASSERT_EQ(urls, (std::vector<std::string>{fanUrl}));
  loads->Complete(0);
  auto* fan = Shown(*unit).effectUnitfxObj->GetComponent<CountingFan>();
  ASSERT_NE(fan, nullptr);
  ASSERT_EQ(fan->drawings.size(), 1u) << "drawn on arrival";
  // Copied, because later ticks may change the skill's own list.
  const std::vector<BaseActive*> linked = unit->skillVo->shaShaRemList;
  EXPECT_EQ(fan->drawings[0], linked);
  ASSERT_NE(std::find(linked.begin(), linked.end(), ally.get()), linked.end());

  Run(12, 14);
  ASSERT_EQ(fan->drawings.size(), 2u) << "redrawn at the tick of 13";
  ally->battleRoleVo->hp = 0;
  ally->stateVo->state = StateDefine::DYING;
  Run(15, 16);
  ASSERT_EQ(fan->drawings.size(), 3u) << "redrawn at the tick of 16";
  EXPECT_EQ(std::find(fan->drawings[2].begin(), fan->drawings[2].end(), ally.get()), fan->drawings[2].end())
      << "the dead ally lost its line";
}

// The line follows the lock, and the lock is renewed on ticks. The target falls between the ticks
// of 12 and 14, so after frame 13 the line still points at it, and the step of 14 moves both lock
// and line to the other enemy.
TEST_F(ExecutionViewBehaviourTest, TheRoarLineMovesToTheNextEnemyInTheFrameOfTheReLock) {
  const std::string linkUrl = "Effects/Skill/Devour";
  Asset(linkUrl, [](Engine::GameObject& go) { go.AddComponent<LineTunShiEffect>(); });
  StaticEffectVo& row = Row(S::Execute_LongHouLianJi, 0, 2, 20);
  row.eftFxUrl = linkUrl;
  row.eftFxPos = S::SkiFxStay_LianJieMuBiaoDaiTunShi;
  Channel();
  caster->stateVo->targetEnemy = target.get();
  // Ticks on 10, 12, 14, …; the target falls on 13.
  At(10);
  std::shared_ptr<BaseSkillExecute> unit = Cast(row, Skill(2), LockOn(target.get()));
  auto* line = Shown(*unit).effectUnitfxObj->GetComponent<LineTunShiEffect>();
  ASSERT_NE(line, nullptr);
  Run(11, 13, [&](int64_t f) {
    if (f != 13) return;
    target->battleRoleVo->hp = 0;
    target->stateVo->state = StateDefine::DYING;
  });
  EXPECT_EQ(line->target.lock().get(), target.get());
  Step(14);
  ASSERT_EQ(unit->targetData->keyActor, other.get()) << "re-locked on 14";
  EXPECT_EQ(line->target.lock().get(), other.get());
  EXPECT_EQ(line->startGameObject.lock().get(), caster.get());
}

// Cast on 10 with ten frames to live, the domain is seen with its effect ahead of frames 11 to 20,
// ten times in all. The effect must be the same object throughout and fade once, at the end.
TEST_F(ExecutionViewBehaviourTest, ADomainKeepsItsEffectForItsWholeLifeAndShowsNoHitExplosion) {
  HitsFind({target.get(), other.get()});
  for (int32_t code : {S::Execute_WangZheLingYu, S::Execute_WYLZLY}) {
    SCOPED_TRACE(code);
    Mark();
    faded.clear();
    At(10);
    std::shared_ptr<BattleSkillVo> skill = Skill(5);
    std::shared_ptr<BaseSkillExecute> unit = Cast(Row(code, 0, 2, 10), skill, LockOn(caster.get()));
    ASSERT_EQ(SpawnsOf(kStart).size(), 1u);
    Engine::GameObject* fx = SpawnsOf(kStart)[0].object.Get();
    std::vector<int64_t> heldOn;
    Run(11, 40, [&](int64_t f) {
      if (Shown(*unit).effectUnitfxObj.Get() == fx && faded.empty()) heldOn.push_back(f);
    });
    EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
    EXPECT_EQ(heldOn.size(), 10u) << "kept up to its end on 20";
    EXPECT_EQ(faded, (std::vector<Engine::GameObject*>{fx}));
    EXPECT_TRUE(SpawnsOf(kHit).empty());
    EXPECT_TRUE(view->waitAddFx.empty());
  }
}

// An ultimate totem's tick can make other totems apply their rows as well. The second totem has
// reached its end frame but is still listed when 21 is stepped, so it must be passed over by its
// end frame, not by its absence from the list.
TEST_F(ExecutionViewBehaviourTest, ATotemListedPastItsEndFrameNeitherResonatesNorShowsItsEffect) {
  // Which totem applied its row, told by its point's x, on which frame.
  std::vector<std::pair<int64_t, float>> applied;
  // Stands in for the target search: it notes who applied and leaves no targets, so the outcome
  // does not depend on who stands near the totems.
  VEYRUN_HOTFIX_FILL(&SkillTakeEffect::MakeGetEftTargets, [&](SkillTakeEffect* take) {
    take->allTargets.clear();
    applied.push_back({skills().nowFrame, take->nowSkiPos->x});
  });
  const auto at = [this](float x) {
    std::shared_ptr<SkiLockTargetData> lock = LockOn(nullptr);
    lock->ifAOE = true;
    lock->keyTagPos->x = x;
    return lock;
  };
  // An ultimate totem at x 3 made on 15, ticking on 16, 21, 26 …
  At(15);
  Cast(Row(S::Execute_TuTengZhu, 1, 5, 20), Skill(5), at(3));
  Run(16, 20);
  // A totem at x 7 made after the step of 20 that ends on 20: still listed on 21.
  Cast(Row(S::Execute_TuTengZhu, 0, 5, 0), Skill(2), at(7));
  // Drops the tick of 16 and whatever the second cast applied, so what remains comes from the step
  // of 21.
  applied.clear();
  Mark();
  sounds.clear();
  Step(21);
  EXPECT_EQ(applied, (std::vector<std::pair<int64_t, float>>{{21, 3}}));
  const auto shown = SpawnsOf(kHit);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].object->transform()->localPosition(), (Engine::Vector3{3, 0, 3}));
  EXPECT_EQ(sounds.size(), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
