// The view centre: its states, speed, pause, resume, skip and end, and the fighters it makes
// and the models it loads for them.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/HotFix.h"
#include "battle/fighter/StateVo.h"
#include "battle/view/ViewTestSupport.h"
#include "core/services/IQualityConfig.h"
#include "core/services/StandIns.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"

namespace Veyrun::Testing {
namespace {

// Adds nothing itself; the sound and model-load fixtures below extend it with their own setup.
class BattleFxCenterTest : public ViewTest {};

TEST_F(BattleFxCenterTest, WalksItsStateTable) {
  struct Row {
    const char* state;
    std::function<void()> enter;
    bool ifUseModel;
    bool ifFrameWork;
    bool isInstance;
  };
  // The rows are steps of one run, not separate cases: each enter acts on the state left by the
  // row before, so their order matters. A skip turns models off but leaves the frame work on, and
  // only the end stops that. A second skip changes nothing, and removal gives up the instance.
  const std::vector<Row> rows = {
      {"created", [] {}, true, false, true},
      {"bound", [&] { Show(); }, true, false, true},
      {"running", [&] { view->WhenBattleStartFxStart(4); }, true, true, true},
      {"skipped", [&] { view->WantJumpBattle(); }, false, true, true},
      {"skipped twice", [&] { view->WantJumpBattle(); }, false, true, true},
      {"ended", [&] { view->WhenBattleEndClearActives(); }, false, false, true},
      {"removed", [&] { view->OnRemove(); }, false, false, false},
  };
  for (const Row& row : rows) {
    row.enter();
    EXPECT_EQ(view->ifUseModel, row.ifUseModel) << row.state;
    EXPECT_EQ(view->ifFrameWork, row.ifFrameWork) << row.state;
    EXPECT_EQ(BattleFxCenter::instance == view, row.isInstance) << row.state;
    // Code before the view reaches the same centre through the seam, and the stand-in once it goes.
    EXPECT_EQ(BattleFxCenterSeam::Current() == view, row.isInstance) << row.state;
  }
  // The type given at the start is still readable after removal, since OnRemove does not destroy
  // the component.
  EXPECT_EQ(view->nowBattleType, 4);
  EXPECT_FALSE(BattleFxCenterSeam::Installed());
  EXPECT_EQ(BattleFxCenterSeam::Get().GetNormalActiveByBattleRoleVo(std::make_shared<BattleRoleVo>()), nullptr);
}

TEST_F(BattleFxCenterTest, ItsCameraRendersShadowsFromShadowLevelThree) {
  struct Case {
    int shadow;
    bool renders;
  };
  for (const Case c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
    QualityConfigSeam::Set(nullptr);
    QualityConfigSeam::standIn().shadow = c.shadow;
    Engine::GameObject* scene = Engine::GameObject::Create("Shown");
    // The object stays inactive while the component is added and given its camera, so that the
    // centre finds the camera in place when it wakes.
    scene->SetActive(false);
    auto* centreView = scene->AddComponent<BattleFxCenter>();
    auto* camera = Engine::GameObject::Create("Camera", scene->transform())->AddComponent<Engine::Camera>();
    // Starts at the opposite of the wanted value, so a centre that never touched the camera would
    // fail.
    camera->renderShadows = !c.renders;
    centreView->overlayCamera = camera;
    scene->SetActive(true);
    Engine::Player::RunFrames(1);
    EXPECT_EQ(camera->renderShadows, c.renders) << "shadow " << c.shadow;
    // Destroyed at once, so that this centre is gone before the next case makes its own.
    Engine::Object::DestroyImmediate(scene);
  }
  QualityConfigSeam::standIn().shadow = 0;
}

TEST_F(BattleFxCenterTest, TheBattleHoldsTheCentreWeaklyAndLosesItWithItsObject) {
  Show();
  // The cast turns the component into the interface the battle holds, so both sides have the same
  // pointer type.
  EXPECT_EQ(control->fxCenter(), static_cast<IBattleFxCenter*>(view));
  Engine::Object::DestroyImmediate(viewObject.Get());
  // The component died with its object, so the raw pointer is cleared before anything can use it.
  view = nullptr;
  EXPECT_EQ(control->fxCenter(), nullptr);
  EXPECT_EQ(BattleFxCenter::instance, nullptr);
  EXPECT_FALSE(BattleFxCenterSeam::Installed());
}

TEST_F(BattleFxCenterTest, TheCentreHoldsTheBattleWeaklyAndPlaysAtOneOnceItsObjectIsGone) {
  Show();
  // Set before the first effect is registered, because registering gives an effect the battle's
  // current speed straight away.
  control->battleModel->jiaSuBeiShu = 2;
  Engine::GameObject* first = EffectObject("First");
  view->RegisterSpeedFx(first);
  EXPECT_EQ(first->GetComponent<SkillFxBase>()->nowUseSpeed, 2);
  Engine::Object::DestroyImmediate(control->gameObject());
  // This raw pointer dangles now, whereas the centre's own reference notices the loss and reads as
  // empty.
  control = nullptr;
  EXPECT_FALSE(view->battleControl);
  // A later effect, a speed change and a battle start reach no freed battle.
  Engine::GameObject* later = EffectObject("Later");
  view->RegisterSpeedFx(later);
  // With no battle to ask for a speed, a new effect falls back to 1.
  EXPECT_EQ(later->GetComponent<SkillFxBase>()->nowUseSpeed, 1);
  view->ChangeShowAniAndFxSpeed(3);
  view->WhenBattleStartFxStart(4);
  // The change carries its speed as an argument and so works without a battle. The start that
  // follows leaves the 3 alone.
  EXPECT_EQ(later->GetComponent<SkillFxBase>()->nowUseSpeed, 3);
}

TEST_F(BattleFxCenterTest, SpeedReachesFightersEffectsAndSoundsAndDropsDestroyedEntries) {
  Show();
  std::shared_ptr<NormalActive> fighter = Presented(1, 1);
  Engine::GameObject* kept = EffectObject("Kept");
  Engine::GameObject* gone = EffectObject("Gone");
  view->RegisterSpeedFx(kept);
  view->RegisterSpeedFx(gone);
  // A pooled object used again is listed once.
  view->RegisterSpeedFx(kept);
  // Three registrations of two objects give two entries.
  ASSERT_EQ(view->allSkillFx.size(), 2u);
  // The centre is not told of this, so its list holds a dead entry until the next speed change
  // passes over it and drops it.
  Engine::Object::DestroyImmediate(gone);
  view->ChangeShowAniAndFxSpeed(2);
  EXPECT_EQ(fighter->remNowUseSpeed, 2);
  EXPECT_EQ(kept->GetComponent<SkillFxBase>()->nowUseSpeed, 2);
  EXPECT_EQ(view->allSkillFx.size(), 1u);
}

TEST_F(BattleFxCenterTest, ASpeedChangeWhileSkippedDoesNothing) {
  Show();
  std::shared_ptr<NormalActive> fighter = Presented(1, 1);
  Engine::GameObject* fx = EffectObject();
  view->RegisterSpeedFx(fx);
  // The skip hides the registered effect and turns the fighter's model off, but neither loses its
  // speed value.
  view->WantJumpBattle();
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_FALSE(fighter->ifuseModel);
  view->ChangeShowAniAndFxSpeed(3);
  view->WhenBattleFxZanTing();
  view->WhenBattleFxJixu(2);
  // The speeds are still 1, so neither the change to 3 nor the resume at 2 got through after the
  // skip.
  EXPECT_EQ(fighter->remNowUseSpeed, 1);
  EXPECT_EQ(fx->GetComponent<SkillFxBase>()->nowUseSpeed, 1);
}

// Replaces the audio manager's play call with a small imitation, so that tests control when a
// sound has a source and can read what was asked for.
class BattleSoundTest : public BattleFxCenterTest {
 protected:
  void SetUp() override {
    BattleFxCenterTest::SetUp();
    Engine::GameObject* host = Engine::GameObject::Create("Audio");
    audio = host->AddComponent<AudioManager>();
    // The centre plays through this static instance, so it is set here and cleared again in
    // TearDown.
    AudioManager::instance = audio;
    // The first use of a clip loads it and plays later; every later use plays on a source.
    using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, const std::string&, int32_t);
    // The cast picks one overload of PlayYinXiao. The replacement captures the fixture, so it must
    // be cleared before the fixture goes.
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& path, const std::string& name,
               int32_t channel) -> Engine::AudioSource* {
          // Noted before the first-use check, so requests that return no source are counted too.
          asked.push_back(path + name + "@" + std::to_string(channel));
          // insert reports false when the name was already there, so this branch runs from the
          // second use on.
          if (!known.insert(name).second) {
            // A reference into the map, so the source made below is stored and returned again for
            // the same name.
            Engine::AudioSource*& source = sources[name];
            if (!source) {
              source = Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
              source->SetClip(std::make_shared<Engine::AudioClip>(Engine::AudioClip{name, 0.5f}));
            }
            source->Play();
            return source;
          }
          return nullptr;
        });
  }
  void TearDown() override {
    using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, const std::string&, int32_t);
    // Cleared before the base teardown, so that no later play call runs a lambda whose fixture is
    // gone.
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    AudioManager::instance = nullptr;
    BattleFxCenterTest::TearDown();
  }
  AudioManager* audio = nullptr;
  // Clip names asked for at least once.
  std::set<std::string> known;
  // One source per name, made at the second use.
  std::map<std::string, Engine::AudioSource*> sources;
  // Requests in order, as path, name, then @ and the channel.
  std::vector<std::string> asked;
};

TEST_F(BattleSoundTest, AFirstUseReturnsNoneAndMissesLaterSpeedsTheSecondFollowsThem) {
  Show();
  EXPECT_EQ(view->GetAduioWhenInBattle("boom"), nullptr);
  // The first use gave no source, so there is nothing to list, and later speed changes cannot
  // reach that sound.
  EXPECT_TRUE(view->allSpeedSkiAudio.empty());
  Engine::AudioSource* second = view->GetAduioWhenInBattle("boom");
  ASSERT_NE(second, nullptr);
  // The centre adds the folder in front of the name and asks for channel 3.
  EXPECT_EQ(asked.front(), "jinengyinxiao/boom@3");
  view->GetAduioWhenInBattle("boom");
  // The third use returns the source already listed, and it is not listed twice.
  EXPECT_EQ(view->allSpeedSkiAudio.size(), 1u);
  view->ChangeShowAniAndFxSpeed(2);
  EXPECT_EQ(second->pitch, 2);
  // The comma drops the first call's null and keeps the second call's source.
  Engine::AudioSource* flat = (view->GetAduioWhenInBattleNoSpeed("flat"), view->GetAduioWhenInBattleNoSpeed("flat"));
  ASSERT_NE(flat, nullptr);
  view->ChangeShowAniAndFxSpeed(3);
  view->WhenBattleFxZanTing();
  // The sound without speed ignores both the change to 3 and the pause, while the other one stops.
  EXPECT_EQ(flat->pitch, 1);
  EXPECT_TRUE(flat->isPlaying());
  EXPECT_TRUE(second->isPaused());
}

TEST_F(BattleSoundTest, ResumeRestartsASpeedSoundThatHadEnded) {
  Show();
  // This first call only makes the name known; the next one gets a source.
  view->GetAduioWhenInBattle("boom");
  Engine::AudioSource* source = view->GetAduioWhenInBattle("boom");
  ASSERT_NE(source, nullptr);
  // Advances past the end of the 0.5 clip, so the sound has finished by itself before the pause.
  Engine::Player::AdvanceRealTime(1);
  ASSERT_FALSE(source->isPlaying());
  view->WhenBattleFxZanTing();
  view->WhenBattleFxJixu(1);
  EXPECT_TRUE(source->isPlaying());
  // One play came from the imitation and the other from the resume, so a resume also restarts a
  // sound that was not cut off by the pause.
  EXPECT_EQ(source->playCount, 2);
}

TEST_F(BattleSoundTest, SoundsAreOffAfterASkip) {
  Show();
  // Makes the name known before the skip. Without this the null results below could come from the
  // first-use rule and would prove nothing about skipping.
  view->GetAduioWhenInBattle("boom");
  view->WantJumpBattle();
  EXPECT_EQ(view->GetAduioWhenInBattle("boom"), nullptr);
  EXPECT_EQ(view->GetAduioWhenInBattleNoSpeed("boom"), nullptr);
  // The two calls after the skip never reached the audio manager.
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(BattleFxCenterTest, AfterASkipNoFighterIsListedAndASummonIsAPlainFighterWithoutAModel) {
  Show();
  // Puts one fighter on the field, so the empty list below is the skip's doing.
  Presented(1, 1);
  view->WantJumpBattle();
  EXPECT_TRUE(view->GetAllActiveList().empty());
  std::shared_ptr<BaseActive> summon = view->GetNormalActiveByBattleRoleVo(HeroRecord(1, 9, 2, 2));
  ASSERT_NE(summon, nullptr);
  // After a skip the summon is made as the base type and not as the view's fighter, so nothing
  // asks for a model.
  EXPECT_EQ(dynamic_cast<NormalActive*>(summon.get()), nullptr);
  EXPECT_TRUE(loads->pending.empty());
}

TEST_F(BattleFxCenterTest, AtTheEndTheDeadAndWreckedKeepTheirAnimationOthersGoToInterruptThenIdle) {
  Show();
  std::map<NormalActive*, std::vector<int32_t>> kinds;
  // Records the animation types in call order for each fighter, so the sequence is checked as well
  // as the set.
  VEYRUN_HOTFIX_SLOT_(&NormalActive::HeroAniChange).Fill([&](NormalActive* f, int32_t type, const std::string&) {
    kinds[f].push_back(type);
  });
  // Each pair is a state and the animation types expected at the end. Type 1 is the interrupt and
  // 0 the idle that must follow it; states 8 and 9 get no call and keep their last pose.
  const std::vector<std::pair<int32_t, std::vector<int32_t>>> cases = {
      {0, {1, 0}}, {5, {1, 0}}, {7, {1, 0}}, {8, {}}, {9, {}}};
  // Shares ownership, because the end empties the centre's list and the fighters' addresses are
  // still used as keys afterwards.
  std::vector<std::shared_ptr<NormalActive>> fighters;
  for (size_t i = 0; i < cases.size(); ++i) {
    fighters.push_back(Presented(1, static_cast<int32_t>(i) + 1, static_cast<float>(i), 1));
    fighters.back()->stateVo->state = cases[i].first;
  }
  view->WhenBattleEndClearActives();
  // The replacement refers to a local map, so it is removed before that map goes out of scope.
  VEYRUN_HOTFIX_SLOT_(&NormalActive::HeroAniChange).Clear();
  // Looking up a fighter that had no call creates an empty list, which is what states 8 and 9
  // expect.
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(kinds[fighters[i].get()], cases[i].second) << "state " << cases[i].first;
  EXPECT_TRUE(view->allNormalActive.empty());
}

TEST_F(BattleFxCenterTest, ACampTwoModelFacesBackwardBeforeItIsAttached) {
  Show();
  std::vector<std::pair<Engine::Quaternion, Engine::Transform*>> seen;
  // Takes rotation and parent at the moment of attaching, since reading them later would not show
  // that the turn came first.
  VEYRUN_HOTFIX_SLOT_(&NormalActive::AddGameObjectPfb).Fill([&](NormalActive*, Engine::GameObject* model) {
    seen.push_back({model->transform()->localRotation(), model->transform()->parent()});
  });
  // Built without a parent, so the parent seen at attaching was set by the centre.
  view->AddActiveByPfbAndVoToBattleCenter(BuildHero(nullptr), HeroRecord(2, 1, 1, 6));
  view->AddActiveByPfbAndVoToBattleCenter(BuildHero(nullptr), HeroRecord(1, 2, 1, 1));
  VEYRUN_HOTFIX_SLOT_(&NormalActive::AddGameObjectPfb).Clear();
  ASSERT_EQ(seen.size(), 2u);
  // Turning the forward axis shows the facing without depending on how the rotation is stored. A z
  // of -1 is a full about-face, and camp 1 keeps the identity.
  const Engine::Vector3 back = seen[0].first.Rotate({0, 0, 1});
  EXPECT_NEAR(back.z, -1, 1e-5);
  EXPECT_EQ(seen[1].first, Engine::Quaternion::identity());
  EXPECT_EQ(seen[0].second, view->mainFxTrs.Get());
  EXPECT_EQ(centre()->GetAllActiveList().size(), 2u);
}

class ModelLoadTest : public BattleFxCenterTest {
 protected:
  void SetUp() override {
    BattleFxCenterTest::SetUp();
    Show();
    // With this already set, the models still to come are what holds back the start in these
    // tests.
    control->hadAddAllWait = true;
  }
  bool Started() const { return control->ifWorking; }
};

TEST_F(ModelLoadTest, AMissingModelFallsBackToHero003AndEveryArrivalRetriesTheStart) {
  // Only these two paths have a prefab, so the load of heroMissing comes back empty.
  loads->Prefab("Model/ZhanDouHeros/hero001", [](Engine::Transform* p) { return BuildHero(p, "hero001"); });
  loads->Prefab("Model/ZhanDouHeros/hero003", [](Engine::Transform* p) { return BuildHero(p, "hero003"); });
  view->AddNormalActorByVoToBattle(HeroRecord(1, 1, 2, 1, "hero001"));
  view->AddNormalActorByVoToBattle(HeroRecord(2, 2, 3, 6, "heroMissing"));
  ASSERT_EQ(loads->Urls(), (std::vector<std::string>{"Model/ZhanDouHeros/hero001", "Model/ZhanDouHeros/heroMissing"}));
  // The fighters are in the battle before their models come.
  EXPECT_EQ(centre()->GetAllActiveList().size(), 2u);
  // A cell is 2.5 wide, and cell (2, 4) is the origin: (2, 1) gives x = 0 and z = (1 - 4) * 2.5 =
  // -7.5.
  EXPECT_EQ(loads->pending[0].pos, (Engine::Vector3{0, 0, -7.5f}));
  // Fails the second load. Its fallback joins the end of the queue and so takes index 1 again.
  loads->Complete(1);
  ASSERT_EQ(loads->Urls(), (std::vector<std::string>{"Model/ZhanDouHeros/hero001", "Model/ZhanDouHeros/hero003"}));
  // The fallback is placed by the same fighter's cell: (3, 6) gives x = 2.5 and z = 5.
  EXPECT_EQ(loads->pending[1].pos, (Engine::Vector3{2.5f, 0, 5}));
  loads->Complete(1);
  EXPECT_EQ(handles.size(), 1u);
  // One model has come but hero001 is still loading, so the start that this arrival tried is held
  // back. The last arrival succeeds.
  EXPECT_FALSE(Started());
  loads->Complete(0);
  EXPECT_EQ(handles.size(), 2u);
  EXPECT_TRUE(Started());
  for (const auto& f : view->allNormalActive) {
    ASSERT_TRUE(f->HasModel());
    EXPECT_EQ(f->modelObject->transform()->parent(), view->mainFxTrs.Get());
  }
}

TEST_F(ModelLoadTest, WhenTheFallbackFailsTooTheFighterIsSettledWithoutAModelAndTheBattleStarts) {
  // This fighter already has its model, so the start depends on the one added next.
  Presented(2, 2, 2, 6);
  view->AddNormalActorByVoToBattle(HeroRecord(1, 1, 2, 1, "heroMissing"));
  loads->Complete(0);
  ASSERT_EQ(loads->Urls(), std::vector<std::string>{"Model/ZhanDouHeros/hero003"});
  loads->Complete(0);
  EXPECT_TRUE(loads->pending.empty());
  const auto& fighter = view->allNormalActive.back();
  EXPECT_FALSE(fighter->HasModel());
  // Finished means settled, not that a model exists, so code that needs the model must ask
  // HasModel. Without this mark the battle would wait for good.
  EXPECT_TRUE(fighter->modelLoadFinish);
  EXPECT_TRUE(Started());
  EXPECT_TRUE(log->Contains("no model for"));
}

TEST_F(ModelLoadTest, ModelPathsThatLeaveTheManifestAreRefusedAndLogged) {
  // A climb to a parent folder, an absolute path and a name with a zero byte inside. The explicit
  // length of 6 keeps that byte and the x; without it the string would end at hero.
  const std::vector<std::string> bad = {"../../secret", "/etc/passwd", std::string("hero\0x", 6)};
  for (const std::string& model : bad) view->AddNormalActorByVoToBattle(HeroRecord(1, 1, 2, 1, model));
  // Each goes straight to the fixed fallback.
  EXPECT_EQ(loads->Urls(), std::vector<std::string>(bad.size(), "Model/ZhanDouHeros/hero003"));
  // One refusal is logged per name, and none of the three names reaches the loader.
  EXPECT_EQ(log->Count("refused asset path"), bad.size());
}

TEST_F(ModelLoadTest, ALateModelAfterTheCentreWentIsDroppedAndItsHandleReleased) {
  loads->Prefab("Model/ZhanDouHeros/hero001", [](Engine::Transform* p) { return BuildHero(p, "hero001"); });
  view->AddNormalActorByVoToBattle(HeroRecord(1, 1, 2, 1, "hero001"));
  // Keeps the fighter alive after the centre has gone, so it can be asked about its model.
  std::shared_ptr<NormalActive> fighter = view->allNormalActive.front();
  // The centre goes; the load's parent was its own transform, so build under a survivor.
  Engine::GameObject* keeper = Engine::GameObject::Create("Keeper");
  loads->pending[0].parent = keeper->transform();
  Engine::Object::DestroyImmediate(viewObject.Get());
  view = nullptr;
  // The load finishes with no centre to receive it, so the new object must be thrown away and not
  // attached to the surviving fighter.
  loads->Complete(0);
  EXPECT_FALSE(fighter->HasModel());
  // The battle's list never received this handle, and the expired one below shows that nothing
  // else holds it.
  EXPECT_TRUE(handles.empty());
  ASSERT_EQ(loads->handles.size(), 1u);
  EXPECT_TRUE(loads->handles[0].expired());
  // A frame gives a deferred destroy time to take effect before the children are counted.
  Engine::Player::RunFrames(1);
  EXPECT_EQ(keeper->transform()->childCount(), 0);
}

TEST_F(ModelLoadTest, ASummonLoadsItsModelWithoutAStartCheck) {
  loads->Prefab("Model/ZhanDouHeros/hero001", [](Engine::Transform* p) { return BuildHero(p, "hero001"); });
  // The summon is only returned. It is not in the active list, so adding it to the battle is up to
  // the caller.
  std::shared_ptr<BaseActive> summon = view->GetNormalActiveByBattleRoleVo(HeroRecord(2, 9, 2, 5, "hero001"));
  ASSERT_NE(dynamic_cast<NormalActive*>(summon.get()), nullptr);
  EXPECT_FALSE(summon->HasModel());
  EXPECT_TRUE(centre()->GetAllActiveList().empty());
  loads->Complete(0);
  EXPECT_TRUE(summon->HasModel());
  // The wait flag is set and the model has arrived, yet the battle has not begun: unlike a fighter
  // added to the battle, a summon does not try the start.
  EXPECT_FALSE(Started());
}

TEST_F(BattleFxCenterTest, TheDefaultMapArrivesUnderTheTrailOutsideTheBattleHandles) {
  // Bound by hand and not through Show. The battle must be initialised before the centre is bound
  // to it, and the null passed below leads to the default map.
  control->Init(1, false, false, nullptr, 0, view->Handle());
  loads->Prefab("Model/BattleMap/MHSC", [](Engine::Transform* p) { return Engine::GameObject::Create("MHSC", p); });
  view->InitBattleFxCenter(&handles, control, nullptr);
  ASSERT_EQ(loads->Urls(), std::vector<std::string>{"Model/BattleMap/MHSC"});
  loads->Complete(0);
  ASSERT_EQ(view->tsTrail->childCount(), 1);
  EXPECT_EQ(view->tsTrail->GetChild(0)->localPosition(), Engine::Vector3::zero());
  // The map's handle is not put among the battle's own, although that list was passed in.
  EXPECT_TRUE(handles.empty());
}

TEST_F(BattleFxCenterTest, EveryRenderedFrameEachModelMovesHalfwayToItsLogicTarget) {
  Show();
  std::shared_ptr<NormalActive> fighter = Presented(1, 1, 1, 1);
  // Needed because models move only while the frame work is on, and the start turns it on.
  view->WhenBattleStartFxStart(1);
  Engine::Transform* root = fighter->modelObject->transform();
  const Engine::Vector3 start = root->localPosition();
  // The target lies 4 away. The first frame covers half, 2, and the second covers half of the
  // remaining 2, giving 3, so the model closes in by ever smaller steps.
  fighter->tempShiJiPos = start + Engine::Vector3{4, 0, 0};
  Engine::Player::RunFrames(1);
  EXPECT_NEAR(root->localPosition().x, start.x + 2, 1e-5);
  Engine::Player::RunFrames(1);
  EXPECT_NEAR(root->localPosition().x, start.x + 3, 1e-5);
}

}  // namespace
}  // namespace Veyrun::Testing
