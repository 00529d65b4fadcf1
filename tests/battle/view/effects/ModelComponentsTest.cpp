/*
 * Checks the components that move, scale, recolour or re-parent a fighter's model: growth,
 * knock-up, shadow, puppet landing, throw, mount, grab and anchors. A test typically builds its
 * component, triggers it, lets frames pass and then reads the transform, material or working flag.
 * ModelFighter supplies the model, logic state and configuration that the shadow, grab and colour
 * tests need. The battle speed lives in one shared control, so changing it also affects a
 * component already in motion. Fighters and cast data are locals handed over by address, so
 * whatever still points to them has to be released before they leave scope.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/FighterModelComponents.h"
#include "battle/view/effects/ViewEffectsFixture.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/StandIns.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {
namespace {

// A fighter with a model and its configuration, recording when it is grabbed.
class ModelFighter : public BaseActive {
 public:
  // The logic's y becomes the model's local z, with height 0: logic (3, 4) puts the model at (3,
  // 0, 4). The model and the logic position start out equal, and tests then move one without the
  // other.
  ModelFighter(const char* name, Engine::Transform* parent, float logicX, float logicY) {
    stateVo = std::make_shared<StateVo>();
    stateVo->nowPosV2 = BattleV2::New(logicX, logicY);
    battleRoleVo = std::make_shared<BattleRoleVo>();
    Engine::GameObject* model = Engine::GameObject::Create(name, parent);
    model->transform()->SetLocalPosition({logicX, 0, logicY});
    config = model->AddComponent<ConfigActive>();
    modelObject = model;
  }
  ConfigActive* GetConfigActive() const override { return config; }
  // Records the calls in order and does nothing else, so a test can tell one grab and one release
  // from repeated ones.
  void ChangeZhuaBuState(bool ifZhuaBu) override { grabbed.push_back(ifZhuaBu); }

  ConfigActive* config = nullptr;
  std::vector<bool> grabbed;
};

class ModelComponentsTest : public ViewEffectsTest {
 protected:
  // The shown battle's animation speed.
  void PlaySpeed(float speed) {
    // The control is made on the first call and kept, so a later call changes the speed of the
    // running battle instead of replacing it.
    if (!centre->battleControl)
      centre->battleControl = Engine::GameObject::Create("Battle")->AddComponent<BattleControl>();
    centre->battleControl->batTool.pfbPlaySpeed = speed;
  }
  Engine::Transform* root() {
    if (!root_) root_ = Engine::GameObject::Create("FxRoot")->transform();
    return root_;
  }

 private:
  Engine::Transform* root_ = nullptr;
};

TEST_F(ModelComponentsTest, EnlargeTakesItsTimeAtThePlaySpeedAndFreezesWhilePaused) {
  struct Case {
    float speed;
    // The 0.2 s growth time divided by the play speed: at speed 2 it takes 0.1 s.
    double seconds;
  };
  for (const Case& c : {Case{1, 0.2}, Case{2, 0.1}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed);
    PlaySpeed(c.speed);
    FangDaSkill* fangDa = Make<FangDaSkill>("Model");
    Steps(1);
    EXPECT_FLOAT_EQ(fangDa->suoFang_Time, 0.2f);
    fangDa->StartBianDa();
    EXPECT_NEAR(SecondsUntil([&] { return !fangDa->ifWorking; }), c.seconds, 0.03);
    EXPECT_FLOAT_EQ(fangDa->sfSize, 2);
    EXPECT_FLOAT_EQ(fangDa->transform()->localScale().x, 2);
    // Enlarged already: a second request is ignored.
    fangDa->StartBianDa();
    EXPECT_FALSE(fangDa->ifWorking);
    fangDa->QiangZhiZhengChang();
    EXPECT_FLOAT_EQ(fangDa->transform()->localScale().y, 1);
  }

  PlaySpeed(1);
  FangDaSkill* fangDa = Make<FangDaSkill>("Model");
  Steps(1);
  fangDa->StartBianDa();
  Steps(5);
  const float halfway = fangDa->sfSize;
  EXPECT_NEAR(halfway, 1.5f, 1e-3f);
  PlaySpeed(0);
  // Three times the full growth time at speed 1, so a growth that ignored speed 0 would have
  // finished by now.
  Steps(30);
  EXPECT_FLOAT_EQ(fangDa->sfSize, halfway);
  EXPECT_TRUE(fangDa->ifWorking);
}

TEST_F(ModelComponentsTest, ShrinkingIgnoresANormalSizeAndRestartsFromTheFullTimeMidGrowth) {
  PlaySpeed(1);
  FangDaSkill* fangDa = Make<FangDaSkill>("Model");
  Steps(1);
  // Close enough to 1 to count as normal size, so there is nothing to shrink.
  fangDa->sfSize = 1.005f;
  fangDa->BianHuiChuShi();
  EXPECT_FALSE(fangDa->ifWorking);
  EXPECT_EQ(fangDa->nowFangDaState, FangDaSkill::kSteady);

  fangDa->sfSize = 1;
  fangDa->StartBianDa();
  Steps(5);
  fangDa->BianHuiChuShi();
  Steps(1);
  // Shrinking starts from the full size 2, not from the 1.5 reached after five steps. One step is
  // a tenth of the 0.2 s, so it takes off 0.1 and leaves 1.9, with 0.18 s still to go.
  EXPECT_NEAR(fangDa->sfSize, 1.9f, 1e-3f);
  EXPECT_NEAR(SecondsUntil([&] { return !fangDa->ifWorking; }), 0.18, 0.03);
  EXPECT_FLOAT_EQ(fangDa->sfSize, 1);
}

TEST_F(ModelComponentsTest, AKnockUpFliesItsTimeAtItsSpeedThenGoes) {
  struct Case {
    // At 0 the flight lasts 0.5 s; a value above 0 replaces that time, as 0.3 does. Speed then
    // divides it, so 0.5 s at speed 2 becomes 0.25 s.
    float jiFeiTime;
    float speed;
    double seconds;
  };
  for (const Case& c : {Case{0, 1, 0.5}, Case{0, 2, 0.25}, Case{0.3f, 1, 0.3}}) {
    SCOPED_TRACE(testing::Message() << "time " << c.jiFeiTime << " speed " << c.speed);
    StrikeFlySkill* fly = Make<StrikeFlySkill>("JiFei", [&](StrikeFlySkill& s) {
      s.jiFei_Time = c.jiFeiTime;
      s.animationCurve = Engine::AnimationCurve({{0, 0}, {0.5f, 2}, {1, 0}});
    });
    // Time passing before Create must not start the flight; the height stays 0.
    Steps(3);
    EXPECT_EQ(fly->GetJiFeiGaoDu(), 0);
    fly->ChangeAniAndFxSpeed(c.speed);
    fly->Create();
    Engine::Ref<Engine::GameObject> go(fly->gameObject());
    Steps(2);
    EXPECT_GT(fly->GetJiFeiGaoDu(), 0);
    // The two steps already flown are added back before comparing.
    EXPECT_NEAR(SecondsUntil([&] { return !go; }) + 2 * kStep, c.seconds, 0.05);
  }
}

TEST_F(ModelComponentsTest, TheShadowIsSizedByEliteTypeAndRadius) {
  struct Case {
    int32_t elite;
    float muzzleZ;
    float scale;
  };
  // For type 2 the scale is 12 times the muzzle's local z: 0.5 gives 6 and 1 gives 12. Types 0 and
  // 1 get 4, whether the muzzle is at 1 or at 0.2.
  for (const Case& c : {Case{2, 0.5f, 6}, Case{0, 1, 4}, Case{1, 0.2f, 4}, Case{2, 1, 12}}) {
    SCOPED_TRACE(testing::Message() << "elite " << c.elite << " muzzle " << c.muzzleZ);
    ModelFighter fighter("Hero", root(), 3, 4);
    Engine::GameObject* muzzle = Engine::GameObject::Create("Out", fighter.modelObject->transform());
    muzzle->transform()->SetLocalPosition({0, 1, c.muzzleZ});
    fighter.config->outPoint = muzzle->transform();
    fighter.battleRoleVo->jingYingType = c.elite;
    ZhanDouShadow* shadow = Make<ZhanDouShadow>(
        "Shadow", [](ZhanDouShadow& s) { s.shadowObj = Engine::GameObject::Create("Blob", s.transform()); });
    shadow->CreateInit(&fighter);
    EXPECT_FLOAT_EQ(shadow->shadowObj->transform()->localScale().x, c.scale);
    EXPECT_EQ(shadow->transform()->localPosition(), Engine::Vector3(3, 0, 4));
    EXPECT_TRUE(shadow->shadowObj->activeSelf());
    // The shadow follows the fighter it was given by address, and that fighter ends with this
    // case. Removing the shadow at once keeps a later frame from reading it.
    Engine::Object::DestroyImmediate(shadow->gameObject());
  }
}

TEST_F(ModelComponentsTest, TheShadowFollowsHidesAndKeepsToTheQualitySetting) {
  ModelFighter fighter("Hero", root(), 0, 0);
  ZhanDouShadow* shadow = Make<ZhanDouShadow>(
      "Shadow", [](ZhanDouShadow& s) { s.shadowObj = Engine::GameObject::Create("Blob", s.transform()); });
  Engine::GameObject* blob = shadow->shadowObj.Get();
  auto& quality = QualityConfigSeam::standIn();
  quality.shadow = 3;
  shadow->CreateInit(&fighter);
  Steps(2);
  EXPECT_FALSE(blob->activeSelf());

  quality.shadow = 2;
  // Changing the setting alone is not enough here; the event tells the shadow to read it again.
  // Level 3 hid it, level 2 lets it show.
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShadowQualityChange);
  fighter.modelObject->transform()->SetLocalPosition({2, 1.5f, -1});
  Steps(1);
  EXPECT_TRUE(blob->activeSelf());
  EXPECT_EQ(shadow->transform()->localPosition(), Engine::Vector3(2, 0, -1));

  fighter.stateVo->SetYinShenState(true);
  Steps(1);
  EXPECT_FALSE(blob->activeSelf());
  fighter.stateVo->SetYinShenState(false);
  // Unlike the hidden state above, which is undone by switching it off, state 9 also stops the
  // shadow by clearing ifWorking.
  fighter.stateVo->state = 9;
  Steps(1);
  EXPECT_FALSE(blob->activeSelf());
  EXPECT_FALSE(shadow->ifWorking);
  // The display step without the stop shows it again for a living fighter.
  fighter.stateVo->state = 0;
  // Set by hand because the stop cleared it; UpdateOnFrame is then called directly, without a
  // step.
  shadow->ifWorking = true;
  shadow->UpdateOnFrame();
  EXPECT_TRUE(blob->activeSelf());

  // Gone: the quality event no longer reaches it.
  Engine::Object::Destroy(shadow->gameObject());
  Steps(1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShadowQualityChange);
  quality.shadow = 0;
}

TEST_F(ModelComponentsTest, ThePuppetLandingAndItsTimeIgnoreTheBattleSpeed) {
  PlaySpeed(0);
  KuiLeiLuoDi* landing = Make<KuiLeiLuoDi>("Puppet", [](KuiLeiLuoDi& k) {
    k.animationCurve = Engine::AnimationCurve({{0, 3}, {1, 0}});
  });
  Steps(1);
  EXPECT_GT(landing->transform()->localPosition().y, 2.5f);
  // The step already taken is added back, giving 0.5 s in all although the battle speed is 0.
  EXPECT_NEAR(SecondsUntil([&] { return !landing->ifJump; }) + kStep, 0.5, 0.03);
  EXPECT_EQ(landing->transform()->localPosition(), Engine::Vector3::zero());
}

TEST_F(ModelComponentsTest, AThrownChildSpinsUnlessABossAndLandsWhereItStarted) {
  for (const char* name : {"Hero", "BOSS_Dragon"}) {
    SCOPED_TRACE(name);
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    Engine::GameObject* body = Engine::GameObject::Create("Body", go->transform());
    body->AddComponent<Engine::Animator>();
    Engine::Ref<FuKong> fuKong(go->AddComponent<FuKong>());
    go->SetActive(true);
    Engine::Player::RunFrames(60, 1.0 / 60);
    const bool spun = !(body->transform()->localRotation() == Engine::Quaternion::identity());
    // The two objects are built alike except for their names, so the name alone decides whether
    // the body spins.
    EXPECT_EQ(spun, std::string(name) == "Hero");
    EXPECT_GT(body->transform()->localPosition().y, 30);
    double seconds = 1;
    // Counting starts at 1 because 60 frames have already run. The loop ends when the component is
    // gone; the 5 s limit makes a throw that never lands fail the time check instead of hanging.
    while (fuKong && seconds < 5) {
      Engine::Player::RunFrames(1, 1.0 / 60);
      seconds += 1.0 / 60;
    }
    EXPECT_NEAR(seconds, 2.67, 0.05);
    EXPECT_EQ(body->transform()->localPosition().y, 0);
    EXPECT_TRUE(body->transform()->localRotation() == Engine::Quaternion::identity());
  }
}

TEST_F(ModelComponentsTest, AMountTakesItsCampMaterialAndACampWithoutOneChangesNothing) {
  Engine::LogRecorder log;
  auto blue = std::make_shared<Engine::Material>(nullptr);
  auto red = std::make_shared<Engine::Material>(nullptr);
  Hourse* mount = Make<Hourse>("Horse", [&](Hourse& h) {
    h.camps = {blue, red};
    Engine::GameObject::Create("Mesh", h.transform())->AddComponent<Engine::MeshRenderer>();
  });
  auto* renderer = mount->gameObject()->GetComponentInChildren<Engine::MeshRenderer>();
  mount->Create(2);
  EXPECT_EQ(renderer->material(), red.get());
  // Camps count from 1, so camp 2 took the second material. These values fall below, above and far
  // below the range 1 to 2, and red from the earlier call must stay.
  for (int32_t camp : {0, 3, -1}) {
    SCOPED_TRACE(camp);
    mount->Create(camp);
    EXPECT_EQ(renderer->material(), red.get());
    EXPECT_TRUE(log.Contains("Hourse.Create: camp " + std::to_string(camp) + " has no material"));
  }
}

TEST_F(ModelComponentsTest, AGrabHoldsTheCastTargetUnderTheGrabPointAndPutsItBack) {
  ModelFighter grabber("Grabber", root(), 0, 0);
  ModelFighter victim("Victim", root(), 2, 5);
  auto* hand = Engine::GameObject::Create("Hand", grabber.modelObject->transform())->transform();
  ArrestActorSkill* grab = grabber.modelObject->AddComponent<ArrestActorSkill>();
  grab->zhuaBuTrs = hand;

  // No cast, no key target: nothing.
  grab->StartZhuaBuDongZuo(&grabber);
  EXPECT_FALSE(grab->ifWorking);

  BaseJudgerSkillCast judge;
  judge.targetData = std::make_shared<SkiLockTargetData>();
  judge.targetData->keyActor = &victim;
  grabber.stateVo->useJudege = &judge;
  // Turned away from forward so that the release has a rotation to undo.
  victim.modelObject->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
  grab->StartZhuaBuDongZuo(&grabber);
  ASSERT_TRUE(grab->ifWorking);
  EXPECT_EQ(victim.modelObject->transform()->parent(), hand);
  EXPECT_EQ(victim.modelObject->transform()->localPosition(), Engine::Vector3::zero());
  EXPECT_EQ(victim.grabbed, std::vector<bool>{true});

  // A second grabber finds the victim held elsewhere.
  ModelFighter other("Other", root(), 1, 1);
  ArrestActorSkill* second = other.modelObject->AddComponent<ArrestActorSkill>();
  second->zhuaBuTrs = other.modelObject->transform();
  other.stateVo->useJudege = &judge;
  second->StartZhuaBuDongZuo(&other);
  EXPECT_FALSE(second->ifWorking);
  // This grabber holds nothing, so breaking off must leave the victim with the first one. A wrong
  // release would add an extra false to the recorded calls checked below.
  second->DaDuanZhuaBu();

  // The logic moves on during the grab, which separates the remembered spot (2, 5) from the
  // current one (3, 6).
  victim.stateVo->nowPosV2 = BattleV2::New(3, 6);
  grab->DaDuanZhuaBu();
  EXPECT_FALSE(grab->ifWorking);
  EXPECT_EQ(victim.modelObject->transform()->parent(), root());
  // Put back where its logic stood when grabbed, facing forward.
  EXPECT_EQ(victim.modelObject->transform()->localPosition(), Engine::Vector3(2, 0, 5));
  EXPECT_TRUE(victim.modelObject->transform()->rotation() == Engine::Quaternion::identity());
  EXPECT_EQ(victim.grabbed, (std::vector<bool>{true, false}));
  // The judge is a local that is destroyed before the grabber, so the pointer to it is cleared
  // while it still exists.
  grabber.stateVo->useJudege = nullptr;
  other.stateVo->useJudege = nullptr;
}

TEST_F(ModelComponentsTest, ColoursAndClearingTheAnchors) {
  ModelFighter hero("Hero", root(), 0, 0);
  ConfigActive& config = *hero.config;
  std::vector<std::shared_ptr<Engine::Material>> colours;
  for (int i = 0; i < 6; ++i) colours.push_back(std::make_shared<Engine::Material>(nullptr));
  config.chengse = colours[0];
  config.hongse = colours[1];
  config.huangse = colours[2];
  config.lanse = colours[3];
  config.qingse = colours[4];
  config.zise = nullptr;  // not authored
  auto* skin =
      Engine::GameObject::Create("Skin", hero.modelObject->transform())->AddComponent<Engine::SkinnedMeshRenderer>();
  config.skinrenders = {skin};
  struct Case {
    int32_t index;
    const Engine::Material* expected;
  };
  // Indices count from 1: 1 picks colours[0] and 4 picks colours[3]. The order matters, since 6
  // has no material and 0 and 7 are out of range, so all three must leave the skin on colours[3].
  // Index 5 comes last to show that a valid one still works after them.
  for (const Case& c : {Case{1, colours[0].get()}, Case{4, colours[3].get()}, Case{6, colours[3].get()},
                        Case{0, colours[3].get()}, Case{7, colours[3].get()}, Case{5, colours[4].get()}}) {
    SCOPED_TRACE(c.index);
    config.ChangeColor(c.index);
    EXPECT_EQ(skin->material(), c.expected);
  }

  for (auto* anchor : {&config.tsTop, &config.tsBody, &config.tsShouWang}) {
    Engine::Transform* trs = Engine::GameObject::Create("Anchor", hero.modelObject->transform())->transform();
    *anchor = trs;
    // Two children on each anchor, so removing just the first would not pass.
    Engine::GameObject::Create("FxA", trs);
    Engine::GameObject::Create("FxB", trs);
  }
  config.ClearAllEft();
  Steps(1);
  for (auto* anchor : {&config.tsTop, &config.tsBody, &config.tsShouWang}) EXPECT_EQ((*anchor)->childCount(), 0);
  // The skin hangs on the model itself, not on an anchor, and must survive the clearing.
  EXPECT_EQ(skin->gameObject()->transform()->parent(), hero.modelObject->transform());
}

}  // namespace
}  // namespace Veyrun::Testing
