// The presented fighter's motion, turning, knock-ups, animation kinds and grab. The logic
// fighter's own frame is stubbed out where a test looks only at the view part laid over it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleScreenSeams.h"
#include "battle/view/ViewTestSupport.h"
#include "battle/view/WithModeJudgerSkillCast.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/FighterModelComponents.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/effects/LifetimeEffects.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::Testing {
namespace {

// The yaw in degrees of a turn about the up axis.
float Yaw(const Engine::Quaternion& q) { return 2 * std::atan2(q.y, q.w) * 57.29578f; }

// Steps a presented fighter by hand, one logic frame or one rendered frame at a time, and reads
// where its model stands and faces. The base class's frame step does nothing here, so
// NormalActive::UpdateFrameLogic can be given a chosen frame number while the logic state stays as
// the test wrote it. Position is read from the model's root and turning from its centre child, as
// the two move independently. Tests that go through several cases present a new fighter for each.
class NormalActiveMotionTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Show();
    // Presented before the slots are filled, so this fighter is set up with the real functions.
    fighter = Presented(1, 1, 1, 1);
    HotFix::MethodSlot<&BaseActive::UpdateFrameLogic>().Fill([](BaseActive*, int64_t) {});
    HotFix::MethodSlot<&BattleFxCenter::GetAduioWhenInBattleNoSpeed>().Fill(
        [this](BattleFxCenter*, const std::string& name) -> Engine::AudioSource* {
          sounds.push_back(name);
          return nullptr;
        });
  }
  // One replacement captures the fixture and the other would silence the logic step of later
  // tests, so both are cleared here.
  void TearDown() override {
    HotFix::MethodSlot<&BaseActive::UpdateFrameLogic>().Clear();
    HotFix::MethodSlot<&BattleFxCenter::GetAduioWhenInBattleNoSpeed>().Clear();
    ViewTest::TearDown();
  }
  // The curve is flat, with the same height at both ends, so what the knock-up adds does not
  // depend on how far it has played. The curve is set before Create().
  StrikeFlySkill* KnockUp(float height) {
    auto* k = Engine::GameObject::Create("KnockUp")->AddComponent<StrikeFlySkill>();
    k->animationCurve = Engine::AnimationCurve::Linear(0, height, 1, height);
    k->Create();
    return k;
  }
  Engine::Vector3 RootPosition() const { return fighter->modelObject->transform()->localPosition(); }
  float TurnYaw() const { return Yaw(fighter->modelCenterTrs->localRotation()); }

  std::shared_ptr<NormalActive> fighter;
  std::vector<std::string> sounds;
};

// Heights are summed afresh on each logic frame: 0.5 + 0.25 = 0.75, then 0.25 once the higher one
// is gone.
TEST_F(NormalActiveMotionTest, KnockUpsAddTheirHeightsAndADestroyedOneStopsCountingNextFrame) {
  StrikeFlySkill* high = KnockUp(0.5f);
  StrikeFlySkill* low = KnockUp(0.25f);
  fighter->AddTempDY(high);
  fighter->AddTempDY(low);
  fighter->UpdateFrameLogic(1);
  EXPECT_FLOAT_EQ(fighter->tempShiJiPos.y, 0.75f);
  // Destroyed behind the fighter's back; the next frame step has to find the dead reference and
  // drop it from the list.
  Engine::Object::DestroyImmediate(high->gameObject());
  fighter->UpdateFrameLogic(2);
  EXPECT_FLOAT_EQ(fighter->tempShiJiPos.y, 0.25f);
  EXPECT_EQ(fighter->tempDys.size(), 1u);
  // A grab drops them all and refuses new ones while it holds.
  fighter->ChangeZhuaBuState(true);
  fighter->AddTempDY(KnockUp(1));
  EXPECT_TRUE(fighter->tempDys.empty());
}

// From 0 towards 1, each rendered frame covers half of what is left: 0.5, 0.75, 0.875. In the
// other cases the same target is set and the model must not move at all.
TEST_F(NormalActiveMotionTest, TheModelMovesHalfwayEachRenderedFrameUnlessItMustStay) {
  struct Case {
    const char* name;
    std::function<void(NormalActive&)> setUp;
    std::vector<float> xs;
  };
  const std::vector<Case> cases = {
      {"following", [](NormalActive&) {}, {0.5f, 0.75f, 0.875f}},
      {"reviving", [](NormalActive& f) { f.stateVo->state = StateDefine::REVIVE; }, {0, 0, 0}},
      {"wreckage", [](NormalActive& f) { f.stateVo->state = StateDefine::WRECKAGE; }, {0, 0, 0}},
      {"invisible", [](NormalActive& f) { f.stateVo->SetYinShenState(true); }, {0, 0, 0}},
      {"grabbed", [](NormalActive& f) { f.ChangeZhuaBuState(true); }, {0, 0, 0}},
      {"skipped", [](NormalActive& f) { f.SetNormalActiveNoUseModel(); }, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fighter = Presented(1, 1, 1, 1);
    // The state is entered before the positions are written, because entering one can itself move
    // the model, as a grab does.
    c.setUp(*fighter);
    fighter->modelObject->transform()->SetLocalPosition({0, 0, 0});
    fighter->tempShiJiPos = {1, 0, 0};
    for (float x : c.xs) {
      fighter->NormalActiveUpdate();
      EXPECT_FLOAT_EQ(RootPosition().x, x);
    }
  }
}

// A turn from yaw 0 to 90 must still be growing on each frame inside its span and be complete on
// the last. For the charge, from 10 with span 4, frames 11 to 13 are still turning and frame 14
// arrives.
TEST_F(NormalActiveMotionTest, ATimedTurnReachesTheFacingExactlyWhenItsSpanEnds) {
  struct Case {
    const char* name;
    int32_t state;
    int64_t from;  // first frame of the span
    int64_t span;  // frames until the facing is reached
  };
  const std::vector<Case> cases = {
      {"wind-up", StateDefine::USESKILL_START, 10, 15},
      {"charge", StateDefine::USESKILL_STORAGE, 10, 4},
      {"channel tick", StateDefine::USESKILL_CONTINUE, 10, 10},
      {"2-frame move", StateDefine::MOVING, 10, 2},
      {"assault", StateDefine::TUJI, 10, 3},
      {"zero-length move", StateDefine::MOVING, 10, 0},
      {"zero-length charge", StateDefine::USESKILL_STORAGE, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fighter = Presented(1, 1, 1, 1);
    StateVo& state = *fighter->stateVo;
    // Back to yaw 0, and MakeChangeRotate puts it on the model, so that the turn starts from a
    // known angle.
    fighter->nowModelQuate = Engine::Quaternion::identity();
    fighter->MakeChangeRotate();
    // Facing along x is a yaw of 90 degrees: atan2(1, 0).
    state.nowForward = std::make_shared<BattleV2>(1, 0);
    state.state = c.state;
    // Every start field gets the same frame, so the case table need not say which of them a state
    // reads.
    state.qianYaoStartFrame = state.xuLiStartFrame = state.oldSkillEftTakeFrame = c.from;
    state.xuLiEndFrame = c.from + c.span;
    fighter->startMoveFrame = c.from;
    fighter->endMoveFrame = c.from + c.span;
    float last = 0;
    // Does not run at all for a span of 0.
    for (int64_t frame = c.from + 1; frame < c.from + c.span; ++frame) {
      fighter->UpdateFrameLogic(frame);
      // Still turning: a turn that had arrived would stay where it is.
      EXPECT_GT(TurnYaw(), last) << "frame " << frame;
      last = TurnYaw();
    }
    // A span of 0 is looked at one frame after its start: with no length to divide by, the turn
    // has to arrive at once.
    fighter->UpdateFrameLogic(c.from + std::max<int64_t>(c.span, 1));
    EXPECT_NEAR(TurnYaw(), 90, 1e-3);
  }
  // Idle fighters do not turn.
  fighter->stateVo->state = StateDefine::NONE;
  fighter->stateVo->nowForward = std::make_shared<BattleV2>(-1, 0);
  // The new facing would be a yaw of -90, so staying at 90 shows that no turn was begun.
  fighter->UpdateFrameLogic(100);
  EXPECT_NEAR(TurnYaw(), 90, 1e-3);
}

// The death sound serves as the sign that kind 8 really played. A repeated 8 is ignored until
// another kind, here the revive 9, has come between.
TEST_F(NormalActiveMotionTest, ASecondDeathPlaysNothingAndARevivePlays) {
  fighter->baseConfig->kuiLeiDeadMusic = "die";
  fighter->HeroAniChange(8, "");
  fighter->HeroAniChange(8, "");
  EXPECT_EQ(sounds, std::vector<std::string>{"die"});
  fighter->HeroAniChange(9, "");
  EXPECT_EQ(fighter->oldAniType, 9);
  fighter->HeroAniChange(8, "");
  EXPECT_EQ(sounds.size(), 2u);
  // Kinds above the table are remembered and play nothing.
  fighter->HeroAniChange(11, "");
  EXPECT_EQ(fighter->oldAniType, 11);
}

TEST_F(NormalActiveMotionTest, AGrabbedModelStaysAtTheGrabPointAndAReleaseAtNoHpPlaysDeath) {
  fighter->baseConfig->kuiLeiDeadMusic = "die";
  fighter->modelObject->transform()->SetLocalPosition({3, 0, 3});
  fighter->ChangeZhuaBuState(true);
  // A grab puts the local position at zero at once; the model stood at 3, 0, 3 before.
  EXPECT_EQ(RootPosition(), Engine::Vector3::zero());
  // The logic position moves on while the fighter is held, and neither the logic frame nor the
  // rendered one may pull the model after it.
  fighter->stateVo->nowPosV2 = std::make_shared<BattleV2>(2, 2);
  fighter->UpdateFrameLogic(1);
  fighter->NormalActiveUpdate();
  EXPECT_EQ(RootPosition(), Engine::Vector3::zero());
  // Death while held waits for the release.
  fighter->battleRoleVo->hp = 0;
  fighter->HeroAniAtDead();
  EXPECT_TRUE(sounds.empty());
  fighter->ChangeZhuaBuState(false);
  EXPECT_EQ(fighter->oldAniType, 8);
  // Exactly one sound: the death asked for during the grab was put off, not played twice.
  EXPECT_EQ(sounds, std::vector<std::string>{"die"});
}

// Goes through all the kinds on two incomplete models. Without a driver even the remembered kind
// stays 0; with one, each kind is remembered although the parts it might use are absent.
TEST_F(NormalActiveMotionTest, AModelWithoutDriverGrabOrEnlargeComponentSkipsTheirSteps) {
  // No animation driver: kinds change nothing, speeds are not taken.
  Engine::GameObject* bare = BuildHero(nullptr);
  // Taken off before the fighter is added, because the driver is looked up when the model is
  // attached.
  Engine::Object::DestroyImmediate(bare->GetComponentInChildren<HeroAnimator>(true));
  view->AddActiveByPfbAndVoToBattleCenter(bare, HeroRecord(1, 3, 2, 2));
  std::shared_ptr<NormalActive> plain = view->allNormalActive.back();
  ASSERT_FALSE(plain->heroAnimation);
  plain->ChangeAniSpeed(3);
  // The speed stays at its initial 1; the 3 is not even remembered.
  EXPECT_EQ(plain->remNowUseSpeed, 1);
  for (int32_t kind = 0; kind <= 11; ++kind) {
    plain->HeroAniChange(kind, "");
    EXPECT_EQ(plain->oldAniType, 0);
  }
  // A driver but no grab, enlarge or charge parts: every kind plays its animation part only.
  ASSERT_TRUE(fighter->heroAnimation);
  for (int32_t kind = 0; kind <= 11; ++kind) {
    fighter->HeroAniChange(kind, "");
    EXPECT_EQ(fighter->oldAniType, kind);
  }
}

// After each of these acts the model must stand exactly on its logic position, with no halfway
// steps from where it was.
TEST_F(NormalActiveMotionTest, InstantMovesRevivesAndLeapsPlaceTheModelWithoutSmoothing) {
  struct Case {
    const char* name;
    std::function<void(NormalActive&)> act;
  };
  const std::vector<Case> cases = {
      {"instant move", [](NormalActive& f) { f.MoveLogicWhenShunYi(BattleV2(3, 5), BattleV2(1, 0)); }},
      {"revive",
       [](NormalActive& f) {
         // Hidden and doubled in size first, so the checks after the loop prove that the revive
         // restores both.
         f.modelObject->SetActive(false);
         f.modelObject->transform()->SetLocalScale({2, 2, 2});
         f.ReviveToActor(50, 0, 30);
       }},
      {"leap ends",
       [](NormalActive& f) {
         ASSERT_TRUE(f.headBar);
         f.ChangShangYinShen(true, true);
         // A leap hides the model's centre and the head bar; the root object itself stays active,
         // as the shared checks at the end require.
         EXPECT_FALSE(f.modelCenterTrs->gameObject()->activeSelf());
         EXPECT_FALSE(f.headBar->gameObject()->activeSelf());
         // A leftover angle that the landing has to overwrite in one go rather than turn away
         // from.
         f.nowModelQuate = Engine::Quaternion::Euler(0, 45, 0);
         f.ChangShangYinShen(false, true);
         EXPECT_TRUE(f.modelCenterTrs->gameObject()->activeSelf());
         EXPECT_TRUE(f.headBar->gameObject()->activeSelf());
         // Turned to the facing the landing gave at once.
         const BattleV2& facing = *f.stateVo->nowForward;
         // The yaw follows from the facing: (1, 0) gives 90 degrees. A zero facing has no
         // direction and counts as 0.
         const float yaw = facing.x == 0 && facing.y == 0 ? 0 : std::atan2(facing.x, facing.y) * 57.29578f;
         EXPECT_NEAR(Yaw(f.modelCenterTrs->localRotation()), yaw, 1e-3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fighter = Presented(1, 1, 1, 1);
    // Far from any logic position used here, so a model that was only moved part of the way would
    // be noticed.
    fighter->modelObject->transform()->SetLocalPosition({9, 9, 9});
    c.act(*fighter);
    const BattleV2& logic = *fighter->stateVo->nowPosV2;
    // The logic plane lies flat in the world: logic y becomes z, and the height is 0.
    EXPECT_EQ(RootPosition(), (Engine::Vector3{logic.x, 0, logic.y}));
    // The smoothing target has to match as well, or the next rendered frame would pull the model
    // away again.
    EXPECT_EQ(fighter->tempShiJiPos, RootPosition());
    EXPECT_TRUE(fighter->modelObject->activeSelf());
    EXPECT_EQ(fighter->modelObject->transform()->localScale(), Engine::Vector3::one());
  }
}

TEST_F(NormalActiveMotionTest, AnAssaultJumpLiftsTheFighterByTheCopyOfItsEffect) {
  loads->Prefab("Effects/Hero_TJ_Jump", [](Engine::Transform* p) {
    Engine::GameObject* jump = Engine::GameObject::Create("Jump", p);
    // What the pool returns is only a template. The StrikeFlySkill exists just on its copy, so
    // finding one in `tempDys` proves that the copy was made and used.
    Engine::MarkTemplate(jump, [](Engine::Transform* under) {
      Engine::GameObject* copy = Engine::GameObject::Create("Jump copy", under);
      copy->AddComponent<StrikeFlySkill>();
      return copy;
    });
    return jump;
  });
  // Only a fighter that is now assaulting jumps.
  fighter->MakeZhuJueTuJiMaxAtkEnemy();
  EXPECT_TRUE(loads->pooledRequests.empty());
  fighter->stateVo->state = StateDefine::TUJI;
  fighter->MakeZhuJueTuJiMaxAtkEnemy();
  ASSERT_EQ(loads->pooledRequests.size(), 1u);
  EXPECT_EQ(loads->pooledRequests[0].parent.Get(), fighter->modelObject->transform());
  ASSERT_EQ(fighter->tempDys.size(), 1u);
  StrikeFlySkill* knockUp = fighter->tempDys[0].Get();
  EXPECT_EQ(knockUp->transform()->parent(), fighter->modelObject->transform());
  EXPECT_TRUE(knockUp->ifJiFeiIng);
}

// The effect belongs to the cast: kind 3 creates it at the model's bottom point, and kind 1
// interrupts and ends it.
TEST_F(NormalActiveMotionTest, ASkillCastCarriesItsChargeEffectUntilAnInterrupt) {
  int ended = 0;
  // Only counts the request to stop, so the effect object is not destroyed by it. The empty
  // `skiXuLiObj` at the end therefore comes from the fighter letting go of it.
  HotFix::MethodSlot<&DeleteEft::StopAndDestoryThisFx>().Fill([&](DeleteEft*) { ++ended; });
  Engine::GameObject* charge = Engine::GameObject::Create("XuLi");
  Engine::MarkTemplate(charge, [](Engine::Transform* p) {
    Engine::GameObject* copy = Engine::GameObject::Create("XuLi copy", p);
    copy->AddComponent<DeleteEft>();
    return copy;
  });
  fighter->skiXuLiFxPfb = charge;
  fighter->HeroAniChange(3, "");
  ASSERT_TRUE(fighter->skiXuLiObj);
  EXPECT_EQ(fighter->skiXuLiObj->transform()->parent(), fighter->baseConfig->tsBottom.Get());
  fighter->HeroAniChange(1, "");
  HotFix::MethodSlot<&DeleteEft::StopAndDestoryThisFx>().Clear();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(fighter->skiXuLiObj);
}

TEST_F(NormalActiveMotionTest, AttachingShowsTheSkillHaloExactlyWithItsPassiveAndTakesTheModelsParts) {
  for (const bool passive : {true, false}) {
    SCOPED_TRACE(passive ? "with passive 1209" : "without");
    Engine::GameObject* model = BuildHero(nullptr);
    auto* config = model->GetComponent<ConfigActive>();
    config->skillGuangHuanPfb = Engine::GameObject::Create("Halo", model->transform());
    // Starts in the opposite of the expected state, so both cases need the attaching to switch it.
    config->skillGuangHuanPfb->SetActive(!passive);
    config->ifHaveAttack03 = true;
    config->ifUseIdleMove = true;
    auto vo = HeroRecord(1, 5, 2, 2);
    // The passive has to be in the record before the fighter is added; the halo is decided at that
    // moment.
    if (passive) AddPassive(*vo, PasSkiEftDefine::TakeEftWhichACDTimesIfLife, {0});
    view->AddActiveByPfbAndVoToBattleCenter(model, vo);
    std::shared_ptr<NormalActive> f = view->allNormalActive.back();
    EXPECT_EQ(config->skillGuangHuanPfb->activeSelf(), passive);
    EXPECT_TRUE(f->ifHaveAtk03);
    EXPECT_TRUE(f->ifUseIdleMove);
    EXPECT_EQ(f->heroAnimation.Get(), model->GetComponent<HeroAnimator>());
  }
}

TEST_F(NormalActiveMotionTest, APooledObjectCarryingAKnockUpLiftsTheFighterAtTheBattleSpeed) {
  control->battleModel->jiaSuBeiShu = 2;
  Engine::GameObject* obj = Engine::GameObject::Create("Lift");
  auto* knockUp = obj->AddComponent<StrikeFlySkill>();
  // An object without a StrikeFlySkill is accepted and adds no height.
  fighter->CallBackFxInActor(Engine::GameObject::Create("Plain"), Payload());
  EXPECT_TRUE(fighter->tempDys.empty());
  fighter->CallBackFxInActor(obj, Payload());
  ASSERT_EQ(fighter->tempDys.size(), 1u);
  EXPECT_TRUE(knockUp->ifJiFeiIng);
  EXPECT_EQ(knockUp->nowUseSpeed, 2);
}

TEST_F(NormalActiveMotionTest, ANormalAttackPlaysAtItsAttackSpeedAndTheNextKindRestoresTheBattleSpeed) {
  std::vector<double> speeds;
  HotFix::MethodSlot<&HeroAnimator::WhenBattleAniSpeedChange>().Fill(
      [&](HeroAnimator*, double sp) { speeds.push_back(sp); });
  fighter->stateVo->showPuGongSpeed = 150;
  fighter->ChangeAniSpeed(1);
  fighter->HeroAniChange(4, "");
  // A battle speed change during the attack keeps the attack speed on top.
  fighter->ChangeAniSpeed(2);
  fighter->HeroAniChange(5, "");
  HotFix::MethodSlot<&HeroAnimator::WhenBattleAniSpeedChange>().Clear();
  EXPECT_EQ(speeds, (std::vector<double>{1, 1.5, 3, 2}));
  // What is remembered is the battle speed without the attack's factor; remembering 3 would apply
  // the factor twice at the next attack.
  EXPECT_EQ(fighter->remNowUseSpeed, 2);
}

// A normal attack alone does not switch anything; the cast, kind 3, does.
TEST_F(NormalActiveMotionTest, TheFirstSkillCastOfAThirdAttackModelSwitchesItsNormalAttacks) {
  fighter->ifHaveAtk03 = true;
  fighter->HeroAniChange(4, "");
  EXPECT_FALSE(fighter->ifAllUseAtk03);
  fighter->HeroAniChange(3, "");
  EXPECT_TRUE(fighter->ifAllUseAtk03);
}

// The passive skill in the middle gets no judge, but it still counts in the list: the second judge
// carries index 2, not 1. An index without the gap would point at the wrong skill.
TEST_F(NormalActiveMotionTest, ItsJudgesAreViewJudgesForEachNonPassiveSkillWithItsListIndex) {
  auto vo = HeroRecord(1, 4, 2, 2);
  // The skills that come with the record are dropped, so the indices depend only on the three
  // added below.
  vo->battleSkillVos.clear();
  for (int32_t type :
       {SkillDefine::Judge_ZhuDongSkill, SkillDefine::Judge_BeiDongSkill, SkillDefine::Judge_SiWangChuFaSkill}) {
    auto row = std::make_shared<StaticSkillVo>();
    row->skillType = type;
    vo->battleSkillVos.push_back(std::make_shared<BattleSkillVo>(row));
  }
  view->AddActiveByPfbAndVoToBattleCenter(BuildHero(nullptr), vo);
  std::shared_ptr<NormalActive> f = view->allNormalActive.back();
  ASSERT_EQ(f->skillJudges.size(), 2u);
  std::vector<int32_t> indices;
  for (const auto& judge : f->skillJudges) {
    EXPECT_NE(dynamic_cast<WithModeJudgerSkillCast*>(judge.get()), nullptr);
    EXPECT_EQ(judge->ownActive, f.get());
    indices.push_back(judge->mainSkiIndex);
  }
  EXPECT_EQ(indices, (std::vector<int32_t>{0, 2}));
}

}  // namespace
}  // namespace Veyrun::Testing
