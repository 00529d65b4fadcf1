// Effects placed in the battle scene: the main-skill effect's lifetime and speeds, the variant
// that spreads sub-effects over chosen fighters, scene-placed skill effects, and the two small
// buff components.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "battle/view/effects/BuffEffects.h"
#include "battle/view/effects/SceneEffects.h"
#include "battle/view/effects/ShownEffectsFixture.h"
#include "core/defines/AttributeDefine.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Layers.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UICamera.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Testing {
namespace {

// Effects are built inactive, given their asset values, activated and configured through Create;
// fixed steps then advance them while the tests compare place, facing, speed and the moment of
// removal. The battle's play speed is one shared number, so a test sets it before Create for the
// creation speed and again later to see what a running effect takes up. The spread tests add
// fighters first, because Create chooses among those present when it is called.
void ExpectNear(Engine::Vector3 got, Engine::Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
  EXPECT_NEAR(got.z, want.z, 1e-4);
}

Engine::Vector3 Facing(const Engine::Transform& trs) { return trs.rotation().Rotate({0, 0, 1}); }

class SceneEffectsTest : public ShownEffectsTest {
 protected:
  // The parts a main-skill effect drives, on a child, each at an asset speed of 0.7 so that a
  // speed left alone shows.
  struct Parts {
    Engine::ParticleSystem* particle = nullptr;
    Engine::Animator* animator = nullptr;
    Ui::Tweener* tween = nullptr;
    Engine::PlayableDirector* director = nullptr;
  };
  // Fills `parts` inside the authoring callback, so components and speeds are in place before
  // activation. The pointers dangle once the effect's object is destroyed; a test that steps past
  // the removal must hold references.
  template <class T>
  T* MainEffect(bool withDirector, Parts& parts, float deleteTime = 0.5f) {
    return Effect<T>([&](T& fx) {
      fx.deleteTime = deleteTime;
      Engine::Transform* root = fx.transform();
      Engine::GameObject* body = Engine::GameObject::Create("Body", root);
      parts.particle = body->AddComponent<Engine::ParticleSystem>();
      parts.animator = body->AddComponent<Engine::Animator>();
      parts.tween = body->AddComponent<Ui::TweenScale>();
      parts.particle->simulationSpeed = parts.animator->speed = parts.tween->timeScale = 0.7f;
      if (withDirector)
        parts.director = Engine::GameObject::Create("Timeline", root)->AddComponent<Engine::PlayableDirector>();
    });
  }
  void SetPlaySpeed(float speed) { control->batTool.pfbPlaySpeed = speed; }
  // Rounds to the nearest step, since a quotient such as 0.2 / 0.02 may land just under 10 and a
  // plain cast would then lose a step.
  static int StepsOf(double seconds) { return static_cast<int>(seconds / kStep + 0.5); }
};

// The lifetime of a plain effect is spent at the play speed. With double speed from 0.2 s, one
// more step at speed 1 brings the use to 0.22 s and the remaining 0.28 s take 0.14 s, so it goes
// at 0.36 s. At speed 0 nothing is spent, so a resume at 1 s ends at 1.52 s. With a timeline the
// end stays at 0.5 s while the timeline runs on at the new speed, to 0.2 + 0.6 = 0.8 s.
TEST_F(SceneEffectsTest, MainSkillLifetimeFollowsThePlaySpeedOrItsCreationSpeedWithTimelines) {
  struct Case {
    const char* name;
    bool director;
    float createSpeed;
    double changeAt;  // seconds after creation
    float laterSpeed;
    bool createAgain;  // configured again at changeAt
    double lifetime;
    double directorTime;
  };
  // The lifetime is 0.5 s at speed 1. Without timelines a new speed is taken one step after it
  // is set, the step itself still counting at the old one.
  const std::vector<Case> cases = {
      {"plain at speed 1", false, 1, 0.2, 1, false, 0.5, 0},
      {"plain at double speed from 0.2 s", false, 1, 0.2, 2, false, 0.2 + 0.02 + 0.28 / 2, 0},
      {"plain made while paused, resumed at 1 s", false, 0, 1.0, 1, false, 1.0 + 0.02 + 0.5, 0},
      {"configured again at 0.3 s", false, 1, 0.3, 1, true, 0.8, 0},
      {"timeline keeps its creation speed for the lifetime", true, 1, 0.2, 2, false, 0.5, 0.2 + 0.3 * 2},
      {"timeline made while paused, resumed at 1 s", true, 0, 1.0, 1, false, 1.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPlaySpeed(c.createSpeed);
    Parts parts;
    auto* fx = MainEffect<MainSkillFx>(c.director, parts);
    Engine::Ref<Engine::GameObject> obj(fx->gameObject());
    Engine::Ref<Engine::PlayableDirector> director(parts.director);
    fx->Create({1, 0, 2}, {}, 1);
    Steps(StepsOf(c.changeAt));
    ASSERT_TRUE(obj);
    SetPlaySpeed(c.laterSpeed);
    // A second Create restarts the countdown: the 0.3 s already gone plus a full 0.5 s give 0.8 s.
    if (c.createAgain) fx->Create({1, 0, 2}, {}, 1);
    double lastDirectorTime = 0;
    const double rest = SecondsUntil(
        [&] {
          // Noted at each check, because the director goes with the effect and cannot be read
          // afterwards.
          if (director) lastDirectorTime = director->time;
          return !obj;
        },
        5);
    // The tolerance is just over one step of 0.02 s, so an end one step off passes and two steps
    // off fails.
    EXPECT_NEAR(c.changeAt + rest, c.lifetime, 0.021);
    // The last step's advance is not seen: the object goes at the end of that step.
    if (c.director) {
      EXPECT_NEAR(lastDirectorTime + kStep * c.laterSpeed, c.directorTime, 0.021);
    }
  }
}

// Create runs at speed 0 first, so the checks before any step show what it applies by itself: the
// parts of a plain effect stop at once, while those beside a timeline keep their asset speed.
TEST_F(SceneEffectsTest, MainSkillPartsFollowThePlaySpeedOnlyWithoutTimelines) {
  for (const bool withDirector : {false, true}) {
    SCOPED_TRACE(withDirector ? "with a timeline" : "without");
    SetPlaySpeed(0);
    Parts parts;
    // Five seconds outlast the test, whose two steps at speed 2 spend no more than 0.08 s.
    auto* fx = MainEffect<MainSkillFx>(withDirector, parts, 5);
    fx->Create({3, 0, -1}, {1, 0, 0}, 2);
    ExpectNear(fx->transform()->localPosition(), {3, 0, -1});
    ExpectNear(Facing(*fx->transform()), {1, 0, 0});
    const float paused = withDirector ? 0.7f : 0.0f;
    EXPECT_EQ(parts.particle->simulationSpeed, paused);
    EXPECT_EQ(parts.animator->speed, paused);
    EXPECT_EQ(parts.tween->timeScale, paused);

    SetPlaySpeed(2);
    Steps(2);
    const float moving = withDirector ? 0.7f : 2.0f;
    EXPECT_EQ(parts.particle->simulationSpeed, moving);
    EXPECT_EQ(parts.animator->speed, moving);
    EXPECT_EQ(parts.tween->timeScale, moving);
    if (withDirector) {
      // Two steps of 0.02 s at speed 2 give 0.08 s, and two evaluations mean one per step with
      // none left over for Create.
      EXPECT_NEAR(parts.director->time, 2 * kStep * 2, 1e-6);
      EXPECT_EQ(parts.director->evaluateCount, 2);
    }
    // A zero facing keeps the one the effect has.
    fx->Create({0, 0, 0}, {}, 2);
    ExpectNear(Facing(*fx->transform()), {1, 0, 0});
    Engine::Object::DestroyImmediate(fx->gameObject());
  }
}

class SpreadEffectsTest : public SceneEffectsTest {
 protected:
  // Camp 1 is the effect's own side in these tests and camp 2 the enemy. The defaults give an
  // unhurt, visible melee fighter; the cases count a range of 142 as melee and 143 as not.
  struct Fighter {
    int32_t camp;
    int32_t hpPercent = 100;
    int32_t range = 100;
    double attack = 50;
    bool boss = false;
    bool invisible = false;
  };
  // Presented fighters on distinct cells, in list order.
  void Add(const std::vector<Fighter>& specs) {
    for (const Fighter& s : specs) {
      // Counts on from the fighters already added, so a second call gets new numbers and new
      // cells. A third fighter of camp 2 stands on cell (3, 6).
      const auto index = static_cast<int32_t>(fighters.size()) + 1;
      auto f = Presented(s.camp, index, static_cast<float>(index), static_cast<float>(s.camp * 3));
      BattleRoleVo& record = *f->battleRoleVo;
      record.initHp = 1000;
      record.hp = s.hpPercent * 10;
      record.viewRange = s.range;
      record.ifBoss = s.boss;
      record.atbVoList = {AttributeVo(AttributeDefine::Core_Attack, s.attack)};
      if (s.invisible) f->stateVo->SetYinShenState(true);
      fighters.push_back(f);
    }
  }
  static Engine::Vector3 At(const BaseActive& f) { return BatTool::GetV3ByV2(*f.stateVo->nowPosV2); }
  MainAboutAtbSkillFx* Spread(int32_t kind, int32_t findParm, int subs) {
    return Effect<MainAboutAtbSkillFx>([&](MainAboutAtbSkillFx& fx) {
      fx.deleteTime = 5;
      fx.findTargetByType = kind;
      fx.findParm = findParm;
      for (int i = 0; i < subs; ++i)
        fx.numFxTrsList.emplace_back(
            Engine::GameObject::Create("Sub" + std::to_string(i), fx.transform())->transform());
    });
  }
  std::vector<std::shared_ptr<NormalActive>> fighters;
};

// Candidates are filtered by kind and handed to the sub-effects in order; a sub-effect left
// without one is hidden. In the first case the healths 90, 20, 50, 20 and 70 give fighters 2, 4
// and 3: the two at 20 keep their list order. Kind 14 skips the invisible enemy of attack 99 and
// takes 90 and 70, whereas 1015 accepts an invisible ally.
TEST_F(SpreadEffectsTest, SubEffectsGoToTheChosenFightersAndTheRestAreHidden) {
  struct Case {
    const char* name;
    int32_t kind;
    // For kind 1015, 0 asks for melee, 1 for ranged and 2 for both; an unknown value such as 7
    // finds nobody.
    int32_t findParm;
    int subs;
    std::vector<Fighter> fighters;
    // Per sub-effect: the 1-based fighter it stands on, 0 for hidden.
    std::vector<int> placed;
  };
  const std::vector<Case> cases = {
      {"1014: the most wounded allies, lowest first",
       1014,
       0,
       3,
       {{1, 90}, {1, 20}, {1, 50}, {1, 20}, {1, 70}},
       {2, 4, 3}},
      {"1014: bosses, the dead and enemies are left out",
       1014,
       0,
       3,
       {{1, 90}, {1, 10, 100, 50, true}, {1, 0}, {2, 5}, {1, 60}},
       {1, 5, 0}},
      {"1015 ranged: only melee allies hides all",
       1015,
       1,
       2,
       {{1, 100, 142, 90}, {1, 100, 100, 70}, {2, 100, 200, 80}},
       {0, 0}},
      {"1015 ranged, strongest first",
       1015,
       1,
       2,
       {{1, 100, 143, 50}, {1, 100, 100, 95}, {1, 100, 150, 70}, {1, 100, 200, 60}},
       {3, 4}},
      {"1015 melee, invisible allies included",
       1015,
       0,
       2,
       {{1, 100, 143, 90}, {1, 100, 142, 60, false, true}, {1, 100, 100, 80}},
       {3, 2}},
      {"1015 all", 1015, 2, 3, {{1, 100, 100, 60}, {1, 100, 200, 90}}, {2, 1, 0}},
      {"1015 with an unknown range filter", 1015, 7, 1, {{1, 100, 100, 60}}, {0}},
      {"14: the strongest visible enemies",
       14,
       0,
       2,
       {{2, 100, 100, 50}, {2, 100, 100, 90}, {2, 100, 100, 99, false, true}, {2, 100, 100, 70}, {1, 100, 100, 95}},
       {2, 4}},
      {"15: the first of the enemies by attack",
       15,
       0,
       2,
       {{2, 100, 100, 50}, {2, 100, 100, 90}, {2, 100, 100, 70}, {1, 100, 100, 95}},
       {2, 3}},
      {"an unknown kind", 16, 0, 2, {{2}, {1}}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Add(c.fighters);
    auto* fx = Spread(c.kind, c.findParm, c.subs);
    fx->Create({4, 0, 4}, {}, 1);
    // The sub-effects are placed in the effect space itself.
    EXPECT_EQ(fx->transform()->localPosition(), Engine::Vector3());
    size_t shown = 0;
    for (size_t i = 0; i < c.placed.size(); ++i) {
      SCOPED_TRACE(i);
      Engine::Transform* sub = fx->numFxTrsList[i].Get();
      EXPECT_EQ(sub->gameObject()->activeSelf(), c.placed[i] != 0);
      if (c.placed[i] == 0) continue;
      ++shown;
      EXPECT_EQ(sub->localPosition(), At(*fighters[c.placed[i] - 1]));
    }
    EXPECT_EQ(fx->targetV3List.size(), shown);
    Engine::Object::DestroyImmediate(fx->gameObject());
    // Both lists are emptied so that the next case has just its own fighters and numbering starts
    // from 1 again, which the expected places rely on.
    view->allNormalActive.clear();
    fighters.clear();
  }
}

// The record gets the health that remains, in percent, in spite of the field's name: 900 of 1000
// gives 90. The boss and the enemy are no candidates and keep the -1.
TEST_F(SpreadEffectsTest, TheWoundedChoiceWritesEachAllysHealthIntoItsRecord) {
  Add({{1, 90}, {1, 20}, {1, 10, 100, 50, true}, {2, 30}});
  for (const auto& f : fighters) f->battleRoleVo->tempLoseHpBiLi = -1;
  Spread(1014, 0, 1)->Create({}, {}, 1);
  std::vector<double> written;
  for (const auto& f : fighters) written.push_back(f->battleRoleVo->tempLoseHpBiLi);
  EXPECT_EQ(written, (std::vector<double>{90, 20, -1, -1}));
}

// A wounded ally is there to be chosen, so it is the timeline that keeps the point list empty.
// Without sub-effects Create still sets the effect working and logs the empty list.
TEST_F(SpreadEffectsTest, ATimelineOrAnEmptyListPlacesNothing) {
  Add({{1, 20}});
  auto* timed = Spread(1014, 0, 1);
  Engine::GameObject::Create("Timeline", timed->transform())->AddComponent<Engine::PlayableDirector>();
  timed->Create({}, {}, 1);
  EXPECT_TRUE(timed->targetV3List.empty());
  EXPECT_EQ(timed->numFxTrsList[0]->localPosition(), Engine::Vector3());

  auto* empty = Spread(1014, 0, 0);
  empty->Create({}, {}, 1);
  EXPECT_TRUE(empty->ifWorking);
  EXPECT_TRUE(log->Contains("has no sub-effects"));
}

TEST_F(SpreadEffectsTest, AReusedEffectShowsAgainTheSubEffectsItHidBefore) {
  Add({{1, 20}});
  auto* fx = Spread(1014, 0, 2);
  fx->Create({}, {}, 1);
  ASSERT_FALSE(fx->numFxTrsList[1]->gameObject()->activeSelf());
  // Two allies are wounded now, at 20 and 30 percent, so the second sub-effect has fighter 2 to
  // stand on.
  Add({{1, 30}});
  fx->Create({}, {}, 1);
  EXPECT_TRUE(fx->numFxTrsList[1]->gameObject()->activeSelf());
  EXPECT_EQ(fx->numFxTrsList[1]->localPosition(), At(*fighters[1]));
}

// Create is called on an inactive object to show that it activates it. The step afterwards matters
// too, because an effect that was not configured hides on its first step, as the last part checks.
TEST_F(SceneEffectsTest, SceneSkillPlacesAndShowsItselfAndKeepsTheAssetFacingWhenAsked) {
  struct Case {
    const char* name;
    bool cantRem;
    Engine::Vector3 given;
    Engine::Vector3 facing;
  };
  const Engine::Vector3 asset(0, 0, 1);
  const std::vector<Case> cases = {
      {"turns to the given facing", false, {-1, 0, 0}, {-1, 0, 0}},
      {"a zero facing keeps the asset's", false, {}, asset},
      {"thisSkillCantRem keeps the asset's", true, {-1, 0, 0}, asset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* scene = Effect<SceneSkill>([&](SceneSkill& s) { s.thisSkillCantRem = c.cantRem; });
    scene->gameObject()->SetActive(false);
    scene->Create({2, 0, 5}, c.given, 2);
    EXPECT_TRUE(scene->gameObject()->activeSelf());
    EXPECT_EQ(scene->transform()->localPosition(), Engine::Vector3(2, 0, 5));
    ExpectNear(Facing(*scene->transform()), c.facing);
    EXPECT_EQ(scene->fromeCamp, 2);
    Steps(1);
    EXPECT_TRUE(scene->gameObject()->activeSelf());
  }
  // One the loader never configured hides itself when it starts.
  auto* idle = Effect<SceneSkill>();
  Steps(1);
  EXPECT_FALSE(idle->gameObject()->activeSelf());
}

// Times are armed in frames at 30 a second, so 15 lasts 0.5 s. Arming again can lengthen the wait
// but not shorten it: 30 then 15 still ends at 1 s.
TEST_F(SceneEffectsTest, BuffDeleteKeepsTheLongerArmedTime) {
  struct Case {
    const char* name;
    std::vector<int32_t> frames;
    double seconds;
  };
  const std::vector<Case> cases = {
      {"30 then 15", {30, 15}, 1.0},
      {"15 then 30", {15, 30}, 1.0},
      {"15", {15}, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* fx = Effect<BuffDelete>();
    Engine::Ref<Engine::GameObject> obj(fx->gameObject());
    for (int32_t f : c.frames) fx->Create(f);
    EXPECT_NEAR(SecondsUntil([&] { return !obj; }), c.seconds, 0.021);
  }
}

// A removal asked for during a pause is held back until the first step after the resume. The 30
// armed frames cannot explain the end, as 3 + 20 + 1 steps make 0.48 s, less than their 1 s.
TEST_F(SceneEffectsTest, BuffDeleteWhilePausedWaitsForTheResume) {
  auto* fx = Effect<BuffDelete>();
  Engine::Ref<Engine::GameObject> obj(fx->gameObject());
  ASSERT_EQ(view->RegisterSpeedFx(fx->gameObject()), fx);
  fx->Create(30);
  Steps(3);
  control->MakeBattlePause();
  fx->Delete(0);
  Steps(20);
  ASSERT_TRUE(obj);
  control->MakeBattleResume();
  Steps(1);
  EXPECT_FALSE(obj);
}

TEST_F(SceneEffectsTest, BuffEffectFollowsItsObjectOnScreenAndGoesWithIt) {
  // A world point (x, y, z) shows at (x / 5, y / 5, 0).
  PlaceScreenCameras();
  const int uiLayer = Engine::LayerMask::NameToLayer("UI");

  Engine::GameObject* model = Engine::GameObject::Create("Model");
  model->transform()->SetPosition({5, 0, 0});
  auto* buff = Make<BuffEffect>("BuffUi");
  buff->gameObject()->SetLayer(uiLayer);
  Engine::Ref<Engine::GameObject> element(buff->gameObject());
  buff->Create(nullptr, model);
  ExpectNear(buff->transform()->position(), {1, 2, 0});
  Steps(1);
  // The point followed is now 5 above the model: (5, 5, 0) shows at (1, 1, 0), and after the move
  // (-5, 10, 0) shows at (-1, 2, 0).
  ExpectNear(buff->transform()->position(), {1, 1, 0});
  model->transform()->SetPosition({-5, 5, 0});
  Steps(1);
  ExpectNear(buff->transform()->position(), {-1, 2, 0});

  Engine::Object::DestroyImmediate(model);
  Steps(2);
  EXPECT_FALSE(element);
}

}  // namespace
}  // namespace Veyrun::Testing
