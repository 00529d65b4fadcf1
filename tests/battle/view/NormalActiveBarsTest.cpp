// What a shown fighter carries around its model: head bar and shadow, buff effects and their
// sounds, floating numbers and state words, a deification boss's chests.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/view/BattleScreenSeams.h"
#include "battle/view/ViewTestSupport.h"
#include "battle/view/effects/FighterModelComponents.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/LifetimeEffects.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/UICamera.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun::Testing {
namespace {

// Puts fighters into a shown battle and checks what appears around their models when bars update,
// buffs come and go, hits land or a boss loses stages. The fixture replaces the shadow load and
// both sound lookups with recorders and registers plain prefabs for the pooled effects. A test
// then calls the fighter's methods directly and compares the recorded requests, sound names and
// journalled numbers. Loads finish inside the call unless `holdPooled` is set, and then wait for
// `CompleteAll`. Objects dropped with Destroy() need one player frame before their references read
// empty.
constexpr const char* kFx = "Effects/BuffEffect/Fx_Burn";

class NormalActiveBarsTest : public ViewTest {
 protected:
  // One captured request for a shadow. `done` is kept rather than called, so a test chooses when
  // the shadow arrives, even after the fighter has gone.
  struct ShadowLoad {
    std::string url;
    Engine::Ref<Engine::Transform> parent;
    Engine::Vector3 pos;
    Tools::OnGameObject done;
  };

  // The recorders go in before Show(), so requests made while the battle is being shown already
  // land in them.
  void SetUp() override {
    ViewTest::SetUp();
    VEYRUN_HOTFIX_SLOT_(&Tools::CreateGameObjectAsync)
        .Fill([this](const std::string& url, Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3,
                     Tools::OnGameObject done, bool) {
          shadowLoads.push_back({url, parent, pos, std::move(done)});
        });
    // Two lookups are recorded in two lists, so a test can tell which one a fighter used. The null
    // result means no source is handed back to play.
    VEYRUN_HOTFIX_SLOT_(&BattleFxCenter::GetAduioWhenInBattleNoSpeed)
        .Fill([this](BattleFxCenter*, const std::string& name) -> Engine::AudioSource* {
          sounds.push_back(name);
          return nullptr;
        });
    VEYRUN_HOTFIX_SLOT_(&BattleFxCenter::GetAduioWhenInBattle)
        .Fill([this](BattleFxCenter*, const std::string& name) -> Engine::AudioSource* {
          speedSounds.push_back(name);
          return nullptr;
        });
    Show();
    PlaceScreenCameras();
    // Each object is named after its url, which lets a test recognise it later by name among a
    // layer's children.
    for (const char* url : {kFx, "Effects/BuffEffect/Fx_Fly", "Effects/BuffUIFx/BuffUIFX_Star",
                            "Effects/BuffUIFx/BuffUIFX_24", "Effects/3DEft/Battle3DBaoXiang"})
      loads->Prefab(url, [url](Engine::Transform* parent) { return Engine::GameObject::Create(url, parent); });
    // This registration has to win over the plain one the loop made for the same url: the knock-up
    // test reads a StrikeFlySkill from the object that arrives.
    loads->Prefab("Effects/BuffEffect/Fx_Fly", [](Engine::Transform* parent) {
      Engine::GameObject* obj = Engine::GameObject::Create("Fly", parent);
      obj->AddComponent<StrikeFlySkill>();
      return obj;
    });
    // Numbers noted during the setup must not count in the tests, which compare whole journal
    // contents.
    Engine::Journal::Clear();
  }
  // The recorders capture this fixture, so they are cleared before it goes; a later call through a
  // slot would otherwise write into a dead object.
  void TearDown() override {
    VEYRUN_HOTFIX_SLOT_(&Tools::CreateGameObjectAsync).Clear();
    VEYRUN_HOTFIX_SLOT_(&BattleFxCenter::GetAduioWhenInBattleNoSpeed).Clear();
    VEYRUN_HOTFIX_SLOT_(&BattleFxCenter::GetAduioWhenInBattle).Clear();
    ViewTest::TearDown();
  }

  // The flags are set before the record is added, because adding is what picks the kind of bar: a
  // normal fighter gets its own, a boss none, and a boss that is also secondary the screen's
  // shared one. The new fighter is read back as the last of the view's list.
  std::shared_ptr<NormalActive> Fighter(bool boss = false, bool secondary = false) {
    auto vo = HeroRecord(2, 1, 1, 1);
    vo->ifBoss = boss;
    vo->ifFuBoss = secondary;
    view->AddActiveByPfbAndVoToBattleCenter(BuildHero(nullptr), vo);
    return view->allNormalActive.back();
  }
  // Needs a fighter whose bar is a RecordingHeadStateBar; the cast is not checked, so a fighter
  // without a bar must not be passed.
  static RecordingHeadStateBar& Bar(const NormalActive& f) {
    return *dynamic_cast<RecordingHeadStateBar*>(f.headBar.Get());
  }
  // The names are bare keys. The fighter puts the folder in front: "Fx_Burn" is requested as
  // "Effects/BuffEffect/Fx_Burn", and a `ui` name under "Effects/BuffUIFx/".
  static std::shared_ptr<BuffVo> Buff(const std::string& fx, const std::string& audio = "",
                                      const std::string& ui = "") {
    auto buff = std::make_shared<BuffVo>();
    buff->buffFxUrl = fx;
    buff->buffAudioUrl = audio;
    buff->buffFxUIUrl = ui;
    return buff;
  }
  // Counts requests, not arrivals, so a load still held back is included. The list grows until a
  // test clears it.
  size_t Requests(const std::string& url) const {
    size_t n = 0;
    for (const HeldLoads::Load& l : loads->pooledRequests) n += l.url == url;
    return n;
  }
  // Types in the order they were shown since the last Journal::Clear().
  static std::vector<int32_t> NumberTypes() {
    std::vector<int32_t> types;
    for (const Engine::NumberRecord& r : Engine::Journal::Numbers()) types.push_back(r.type);
    return types;
  }

  // In request order, so back() belongs to the fighter added last.
  std::vector<ShadowLoad> shadowLoads;
  std::vector<std::string> sounds;
  std::vector<std::string> speedSounds;
};

// The three cases lie on one line, scale = 0.85 - 0.015 * z: depth 10 gives 0.7, 0 gives 0.85 and
// -20 gives 1.15.
TEST_F(NormalActiveBarsTest, TheHeadBarSitsOverTheModelAndShrinksWithDepth) {
  std::shared_ptr<NormalActive> f = Fighter();
  RecordingHeadStateBar& bar = Bar(*f);
  EXPECT_EQ(bar.nowActor, f.get());
  EXPECT_EQ(bar.createCount, 1);
  EXPECT_TRUE(bar.gameObject()->activeSelf());
  // The bar hangs on the damage layer, not on the model, so it follows only when its position is
  // computed again.
  EXPECT_EQ(bar.transform()->parent(), BattlePanelSeam::Get().DamageLayer());
  struct Case {
    Engine::Vector3 model;
    float scale;
  };
  for (const Case& c : {Case{{2, 0, 10}, 0.7f}, Case{{-1, 0.5f, 0}, 0.85f}, Case{{3, 0, -20}, 1.15f}}) {
    SCOPED_TRACE(c.scale);
    f->modelObject->transform()->SetLocalPosition(c.model);
    f->UpdateHpBarPos();
    EXPECT_NEAR(f->hpBarSize.x, c.scale, 1e-6f);
    EXPECT_NEAR(bar.transform()->localScale().y, c.scale, 1e-6f);
    // The top anchor stands 2 over the model.
    const Engine::Vector3 at = bar.transform()->position();
    // With the cameras placed in SetUp, a world length shows as a fifth on the layer: the model at
    // x 2 puts the bar at 0.4, and a height of 0.5 + 2 puts it at 0.5. Depth is flattened to 0.
    EXPECT_NEAR(at.x, c.model.x / 5, 1e-5f);
    EXPECT_NEAR(at.y, (c.model.y + 2) / 5, 1e-5f);
    EXPECT_NEAR(at.z, 0, 1e-5f);
  }
  // A dead fighter's bar stays where it was.
  const Engine::Vector3 last = bar.transform()->position();
  f->stateVo->state = StateDefine::DYING;
  // Following the model would move the bar to x 4 / 5 = 0.8; it has to keep the 3 / 5 = 0.6 of the
  // last case.
  f->modelObject->transform()->SetLocalPosition({4, 0, 0});
  f->UpdateHpBarPos();
  EXPECT_EQ(bar.transform()->position(), last);
}

// Covers the three moments a shadow can arrive: the fighter is present, removed but still
// referenced, or already freed.
TEST_F(NormalActiveBarsTest, TheShadowArrivesUnderTheModelsParentAndGoesWithTheFighter) {
  std::shared_ptr<NormalActive> f = Fighter();
  ASSERT_EQ(shadowLoads.size(), 1u);
  EXPECT_EQ(shadowLoads[0].url, "Model/ZhanDouShadow");
  EXPECT_EQ(shadowLoads[0].parent.Get(), view->mainFxTrs.Get());
  EXPECT_EQ(shadowLoads[0].pos, (Engine::Vector3{1000, 1000, 1000}));
  auto shadowObject = [](Engine::Transform* parent) {
    Engine::GameObject* obj = Engine::GameObject::Create("Shadow", parent);
    obj->AddComponent<ZhanDouShadow>();
    return obj;
  };
  // Held as a reference that turns empty once the object is destroyed, which is how the test sees
  // the clean-up further down.
  Engine::Ref<Engine::GameObject> shadow = shadowObject(view->mainFxTrs.Get());
  shadowLoads[0].done(shadow.Get());
  EXPECT_EQ(f->shadowBar->localActive, f.get());
  // A fighter with a shadow asks for none again.
  f->HpBarInit();
  EXPECT_EQ(shadowLoads.size(), 1u);
  Engine::Ref<Engine::GameObject> bar = f->headBar->gameObject();
  f->Destroy();
  // Destruction takes effect at the end of a frame, so the references are looked at only after one
  // has run.
  Engine::Player::RunFrames(1);
  EXPECT_FALSE(bar);
  EXPECT_FALSE(shadow);
  // A shadow arriving for a fighter that was removed, or is gone, is not left behind.
  std::shared_ptr<NormalActive> removed = Fighter();
  // `removed` keeps the fighter's memory alive, so the arrival has to notice the removal itself
  // and not merely an expired pointer.
  removed->Destroy();
  Engine::Ref<Engine::GameObject> stray = shadowObject(view->mainFxTrs.Get());
  shadowLoads.back().done(stray.Get());
  EXPECT_FALSE(removed->shadowBar);
  // Built outside the view, whose list of shared pointers would keep the fighter alive; this way
  // g.reset() really ends it.
  auto g = std::make_shared<NormalActive>();
  g->Create(HeroRecord(2, 2, 2, 2), control);
  g->AddGameObjectPfb(BuildHero(view->mainFxTrs.Get()));
  // The callback runs after the fighter is freed, so it must find out for itself that its owner is
  // gone.
  Tools::OnGameObject late = shadowLoads.back().done;
  g.reset();
  Engine::Ref<Engine::GameObject> orphan = shadowObject(view->mainFxTrs.Get());
  late(orphan.Get());
  Engine::Player::RunFrames(1);
  EXPECT_FALSE(stray);
  EXPECT_FALSE(orphan);
}

// Three ways to a health bar: a normal fighter owns one, the main boss only raises an event, and
// the secondary boss borrows one that must still exist after it.
TEST_F(NormalActiveBarsTest, BossesUseTheBossBarsAndTheSharedBarOutlivesItsFighter) {
  std::shared_ptr<NormalActive> main = Fighter(true, false);
  EXPECT_FALSE(main->headBar);
  int raised = 0;
  // The listener writes to a local counter, so it has to be removed before the test ends.
  const auto listener = CallBackFunctionWithObject::Named(nullptr, "boss-bar", [&raised](const Payload&) { ++raised; });
  EventCenter::instance().AddListener(GameEventTypeDefine::BossUpdateHpUI, listener);
  main->HpBarUpdateView();
  main->HpBarUpdateView();
  EXPECT_EQ(raised, 2);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::BossUpdateHpUI, listener);

  // The secondary boss binds the screen's shared bar, and only deactivates it when it goes.
  auto& panel = BattlePanelSeam::standIn();
  Engine::GameObject* sharedObj = panel.GetOneHeadStateBar({0, 0, 0});
  // Switched off first, so that finding it active later proves the binding did it.
  sharedObj->SetActive(false);
  panel.bossFuXueTiao = sharedObj->GetComponent<HeadStateBarBase>();
  std::shared_ptr<NormalActive> second = Fighter(true, true);
  EXPECT_EQ(second->headBar.Get(), panel.bossFuXueTiao.Get());
  EXPECT_TRUE(sharedObj->activeSelf());
  // The shared bar keeps full size; the shrinking with depth does not apply to it.
  EXPECT_EQ(second->hpBarSize, Engine::Vector3::one());
  second->HpBarUpdateView();
  EXPECT_EQ(Bar(*second).showViewCount, 1);
  EXPECT_EQ(raised, 2);
  second->Destroy();
  Engine::Player::RunFrames(1);
  // The reference must still be alive after a full frame: a fighter that destroyed this bar like
  // its own would leave the next secondary boss without one.
  ASSERT_TRUE(panel.bossFuXueTiao);
  EXPECT_FALSE(sharedObj->activeSelf());
  EXPECT_FALSE(second->headBar);
  // The panel comes from a static accessor, so the binding is dropped here lest another test's
  // boss finds this bar.
  panel.bossFuXueTiao = nullptr;
}

// The waiting list is the guard against doubles: the first add enters the name, the second finds
// it there and neither requests nor sounds again.
TEST_F(NormalActiveBarsTest, TheSameBuffTwiceWhileLoadingLoadsAndSoundsOnce) {
  std::shared_ptr<NormalActive> f = Fighter();
  loads->holdPooled = true;
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn", "burn-snd"), true);
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn", "burn-snd"), true);
  EXPECT_EQ(Requests(kFx), 1u);
  // Checked before the load completes: the sound goes with the request, not with the arrival.
  EXPECT_EQ(sounds, (std::vector<std::string>{"burn-snd"}));
  EXPECT_EQ(f->nowWatiAsyncStrs, (std::vector<std::string>{"Fx_Burn"}));
  loads->CompleteAll();
  EXPECT_TRUE(f->nowWatiAsyncStrs.empty());
  Engine::GameObject* fx = f->buffFxArray.at("Fx_Burn").Get();
  ASSERT_NE(fx, nullptr);
  // The effect hangs under the model, so it moves with it.
  EXPECT_EQ(fx->transform()->parent(), f->modelObject->transform());
}

TEST_F(NormalActiveBarsTest, ALiveBuffEffectIsProlongedWithoutSoundAndAGoneOneReloads) {
  std::shared_ptr<NormalActive> f = Fighter();
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn", "burn-snd"), true);
  // Nothing is held back here, so the effect has arrived by the time the call returns and the
  // entry can be read at once.
  Engine::GameObject* fx = f->buffFxArray.at("Fx_Burn").Get();
  ASSERT_NE(fx, nullptr);
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn", "burn-snd"), true);
  EXPECT_EQ(Requests(kFx), 1u);
  EXPECT_EQ(sounds.size(), 1u);
  // The registered prefab is a bare object without this component, so the fighter's own code put
  // it there.
  auto* life = fx->GetComponent<DeleteEft>();
  ASSERT_NE(life, nullptr);
  EXPECT_TRUE(life->ifWorking);
  EXPECT_EQ(life->tempTime, 2);
  // Destroyed by its own timer: the next add loads it again, with its sound.
  Engine::Object::DestroyImmediate(fx);
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn", "burn-snd"), true);
  EXPECT_EQ(Requests(kFx), 2u);
  EXPECT_EQ(sounds.size(), 2u);
  EXPECT_TRUE(f->buffFxArray.at("Fx_Burn"));
}

// A removal acts on what has arrived and does not cancel a load under way, unlike ClearAllBuffFx.
TEST_F(NormalActiveBarsTest, RemovalDestroysTheLiveEffectButLeavesALoadingOne) {
  std::shared_ptr<NormalActive> f = Fighter();
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn"), true);
  Engine::Ref<Engine::GameObject> fx = f->buffFxArray.at("Fx_Burn");
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn"), false);
  Engine::Player::RunFrames(1);
  EXPECT_FALSE(fx);
  EXPECT_TRUE(f->buffFxArray.empty());

  loads->holdPooled = true;
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn"), true);
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn"), false);
  loads->CompleteAll();
  // The buff was lost before its effect came, yet the effect is kept when it arrives.
  ASSERT_TRUE(f->buffFxArray.count("Fx_Burn"));
  EXPECT_TRUE(f->buffFxArray.at("Fx_Burn"));
}

// A load still pending when every buff effect is cleared (death, revive, removal) would put an
// effect on a cleared fighter: it goes back to its pool instead.
TEST_F(NormalActiveBarsTest, AClearDiscardsTheArrivalsOfEarlierLoads) {
  std::shared_ptr<NormalActive> f = Fighter();
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Fly"), true);
  Engine::Ref<Engine::GameObject> live = f->buffFxArray.at("Fx_Fly");
  // Holding begins only now, so the clear meets one effect that is live and one that is still
  // loading.
  loads->holdPooled = true;
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn"), true);
  f->ClearAllBuffFx();
  Engine::Player::RunFrames(1);
  EXPECT_FALSE(live);
  // The name is forgotten at the clear although its load is still pending. Left in the list, it
  // would make the next add count as already loading.
  EXPECT_TRUE(f->nowWatiAsyncStrs.empty());
  loads->CompleteAll();
  EXPECT_TRUE(f->buffFxArray.empty());
  // The late arrival ends up switched off in the pool under its full url, ready for reuse, and is
  // not destroyed.
  ASSERT_TRUE(ActivePool::instance->dicArray.count(kFx));
  EXPECT_EQ(ActivePool::instance->dicArray.at(kFx)->goList.size(), 1u);
  EXPECT_FALSE(ActivePool::instance->dicArray.at(kFx)->goList[0]->activeSelf());
  // A later add loads afresh and keeps what arrives.
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Burn"), true);
  // Loads are still held back, so the new one has to be completed by hand too.
  loads->CompleteAll();
  EXPECT_TRUE(f->buffFxArray.at("Fx_Burn"));
}

TEST_F(NormalActiveBarsTest, AKnockUpBuffEffectStartsAtTheBattleSpeed) {
  // Set before the buff comes: the knock-up must pick up the current speed as it starts, with no
  // speed change to tell it later.
  control->battleModel->jiaSuBeiShu = 2;
  std::shared_ptr<NormalActive> f = Fighter();
  f->DoFxWhenBuffAddOrLose(Buff("Fx_Fly"), true);
  auto* fly = f->buffFxArray.at("Fx_Fly")->GetComponent<StrikeFlySkill>();
  ASSERT_NE(fly, nullptr);
  EXPECT_TRUE(fly->ifJiFeiIng);
  EXPECT_EQ(fly->nowUseSpeed, 2);
}

// Certain UI names stand for a word shown through the number display, for example
// "BuffUIFX_BingDong" as type 11; another name is loaded as an effect. Each case checks that the
// other way was not taken.
TEST_F(NormalActiveBarsTest, StateWordsFloatAndOtherNamesSpawnOverTheBar) {
  std::shared_ptr<NormalActive> f = Fighter();
  RecordingHeadStateBar& bar = Bar(*f);
  struct Case {
    const char* ui;
    int32_t word;  // -1: an effect
  };
  for (const Case& c : {Case{"BuffUIFX_BingDong", 11}, Case{"BuffUIFX_ZuZhou", 26}, Case{"BuffUIFX_Star", -1}}) {
    SCOPED_TRACE(c.ui);
    // Journal and requests are emptied for each case, or the counts of one would run into the
    // next.
    Engine::Journal::Clear();
    loads->pooledRequests.clear();
    f->DoFxWhenBuffAddOrLose(Buff("", "", c.ui), true);
    if (c.word > 0) {
      ASSERT_EQ(Engine::Journal::Numbers().size(), 1u);
      const Engine::NumberRecord& r = Engine::Journal::Numbers()[0];
      EXPECT_EQ(r.type, c.word);
      // A word travels as a number record with no amount; its type alone says what is shown.
      EXPECT_EQ(r.damage, 0);
      EXPECT_EQ(r.position, bar.lianShaFxTrs->position());
      EXPECT_TRUE(loads->pooledRequests.empty());
    } else {
      EXPECT_TRUE(Engine::Journal::Numbers().empty());
      ASSERT_EQ(loads->pooledRequests.size(), 1u);
      EXPECT_EQ(loads->pooledRequests[0].url, std::string("Effects/BuffUIFx/") + c.ui);
      // Words stand at the bar's `lianShaFxTrs`, while effects become children of its
      // `buffUIFXTrs`.
      EXPECT_EQ(loads->pooledRequests[0].parent.Get(), bar.buffUIFXTrs.Get());
    }
  }
  // Nothing over the bar on removal, for "null", or while the bar is hidden.
  Engine::Journal::Clear();
  f->DoFxWhenBuffAddOrLose(Buff("", "", "BuffUIFX_BingDong"), false);
  f->DoFxWhenBuffAddOrLose(Buff("null", "", "null"), true);
  // The same buff shows a word in the first case above, so the hidden bar is what holds it back
  // here.
  bar.gameObject()->SetActive(false);
  f->DoFxWhenBuffAddOrLose(Buff("", "", "BuffUIFX_BingDong"), true);
  EXPECT_TRUE(Engine::Journal::Numbers().empty());
}

// Names that would climb out of the effect folders or start at a root must be refused before a
// load is requested.
TEST_F(NormalActiveBarsTest, BuffNamesAreManifestKeys) {
  std::shared_ptr<NormalActive> f = Fighter();
  for (const char* name : {"../../../etc/passwd", "/abs/fx", "a/../../b"}) {
    SCOPED_TRACE(name);
    loads->pooledRequests.clear();
    log->Clear();
    f->DoFxWhenBuffAddOrLose(Buff(name, "", name), true);
    EXPECT_TRUE(loads->pooledRequests.empty());
    // A refused name must not stay in the waiting list, where it would pass for a load that never
    // ends.
    EXPECT_TRUE(f->nowWatiAsyncStrs.empty());
    // One refusal for the model effect and one for the effect over the bar, as the buff carries
    // the bad name in both places.
    EXPECT_EQ(log->Count("refused asset path"), 2u);
  }
}

// The shown type depends on the incoming type and the enhanced flag together: type 1 stays 1 when
// plain and becomes 6 when enhanced, while an enhanced 0 shows as 2 and an enhanced 3 as 0.
TEST_F(NormalActiveBarsTest, HitsShowTheirDisplayTypeAtTheBarOrOverTheBoss) {
  std::shared_ptr<NormalActive> f = Fighter();
  struct Case {
    int32_t type;
    bool enhanced;
    int32_t shown;
  };
  const std::vector<Case> cases = {{1, false, 1}, {0, true, 2}, {1, true, 6}, {3, true, 0}, {4, false, 4}};
  for (const Case& c : cases) f->ChangeActorHp(c.type, 10, 7, 1, c.enhanced);
  std::vector<int32_t> expected;
  for (const Case& c : cases) expected.push_back(c.shown);
  EXPECT_EQ(NumberTypes(), expected);
  const Engine::NumberRecord& heal = Engine::Journal::Numbers().back();
  // The first amount, 10, is the damage and the second, 7, the recovery.
  EXPECT_EQ(heal.recover, 7);
  EXPECT_EQ(heal.position, Bar(*f).lianShaFxTrs->position());

  // A boss's number rises from its model, as the battle camera shows it.
  std::shared_ptr<NormalActive> boss = Fighter(true, false);
  boss->modelObject->transform()->SetLocalPosition({3, 1, 4});
  Engine::Journal::Clear();
  boss->ChangeActorHp(1, 25, 0, 1, false);
  ASSERT_EQ(Engine::Journal::Numbers().size(), 1u);
  const Engine::Vector3 at = Engine::Journal::Numbers()[0].position;
  // The model's own point is projected, without the 2 added for a head bar: x 3 / 5 = 0.6 and y 1
  // / 5 = 0.2.
  EXPECT_NEAR(at.x, 0.6f, 1e-5f);
  EXPECT_NEAR(at.y, 0.2f, 1e-5f);
  EXPECT_EQ(Engine::Journal::Numbers()[0].damage, 25);

  // An execution kill shows type 2 with its damage; after a skip nothing shows.
  Engine::Journal::Clear();
  f->ZhanShaTypeDmg(40);
  EXPECT_EQ(NumberTypes(), (std::vector<int32_t>{2}));
  view->WantJumpBattle();
  f->ChangeActorHp(1, 10, 0, 1, false);
  // The journal is not cleared after the kill, so the single record is still that one.
  EXPECT_EQ(Engine::Journal::Numbers().size(), 1u);
}

TEST_F(NormalActiveBarsTest, ADeificationBossLosingTwoStagesDropsTwoChests) {
  // Fighter() offers no stage data, and the record must be complete before it is added, so this
  // one is built by hand.
  auto vo = HeroRecord(2, 1, 1, 1);
  vo->ifBoss = true;
  vo->ifShenHuaBoss = true;
  vo->bossGuanHps = {100, 100, 100};
  for (int i = 0; i < 3; ++i) vo->shenHuaBossEnemyVos.push_back(std::make_shared<StaticBattleEnemyVo>());
  view->AddActiveByPfbAndVoToBattleCenter(BuildHero(nullptr), vo);
  std::shared_ptr<NormalActive> boss = view->allNormalActive.back();
  // Two stages of 100 cover the overshoot, -150 + 200 = 50, so a single call has to take both and
  // drop a chest for each.
  vo->hp = -150;
  boss->WhenShenHuaBossLoseHp();
  EXPECT_EQ(vo->hadLoseBossGuan, 2);
  EXPECT_EQ(Requests("Effects/3DEft/Battle3DBaoXiang"), 2u);
  // Losses already counted must not pay again: the same call without new damage leaves the total
  // at two.
  boss->WhenShenHuaBossLoseHp();
  EXPECT_EQ(Requests("Effects/3DEft/Battle3DBaoXiang"), 2u);
}

// The claw is on while the fighter has the buff named by passive 1134. BuffShowUpdateView switches
// it both ways but leaves it alone during a grab; UpdateShiXueWhenBeiZhuaBuEnd can only switch it
// on.
TEST_F(NormalActiveBarsTest, TheBloodClawFollowsThePassivesBuffUnlessGrabbed) {
  std::shared_ptr<NormalActive> f = Fighter();
  // The test's own list takes the place of the fighter's, so buffs can be added and dropped
  // without running the battle.
  auto buffs = std::make_shared<ListBuffs>();
  f->activeBuff = buffs;
  auto* claw = f->modelObject->AddComponent<FangDaSkill>();
  f->xueZhuaComponent = claw;
  f->stateVo->beiDong1134 =
      std::make_shared<BeiDongVo>(1134, std::make_shared<const std::vector<double>>(std::vector<double>{77.9}));
  f->BuffShowUpdateView();
  EXPECT_FALSE(f->bd1134IfShiXue);
  // The passive's parameter is 77.9 and the buff's id 77: they match because the fraction is
  // dropped.
  std::shared_ptr<BuffVo> blood = buffs->Add(1, 0, 77);
  f->BuffShowUpdateView();
  EXPECT_TRUE(f->bd1134IfShiXue);
  EXPECT_EQ(claw->nowFangDaState, FangDaSkill::kGrowing);
  EXPECT_EQ(Bar(*f).lastBuffCount, 1u);
  // Grown meanwhile.
  claw->sfSize = 2;
  claw->ifWorking = false;
  claw->nowFangDaState = FangDaSkill::kSteady;
  buffs->buffList.clear();
  f->ifBeZhuaBu = true;
  // The buff is gone, but a grabbed fighter keeps its state until the grab is over.
  f->BuffShowUpdateView();
  EXPECT_TRUE(f->bd1134IfShiXue);
  f->ifBeZhuaBu = false;
  // After a grab only the switching on runs.
  f->UpdateShiXueWhenBeiZhuaBuEnd();
  EXPECT_TRUE(f->bd1134IfShiXue);
  // The ordinary refresh is what finally notices the missing buff.
  f->BuffShowUpdateView();
  EXPECT_FALSE(f->bd1134IfShiXue);
  EXPECT_EQ(claw->nowFangDaState, FangDaSkill::kShrinking);
  buffs->buffList.push_back(blood);
  f->UpdateShiXueWhenBeiZhuaBuEnd();
  EXPECT_TRUE(f->bd1134IfShiXue);
  // A buff id beyond the integers matches nothing.
  f->stateVo->beiDong1134 =
      std::make_shared<BeiDongVo>(1134, std::make_shared<const std::vector<double>>(std::vector<double>{1e12}));
  // Buff 77 is still in the list, so the state goes off because of the parameter alone. A value of
  // 1e12 does not fit a 32-bit id and must not be cut down to one that could match.
  f->BuffShowUpdateView();
  EXPECT_FALSE(f->bd1134IfShiXue);
}

// A buff change under a running normal attack re-applies the attack speed; other kinds keep theirs.
TEST_F(NormalActiveBarsTest, BuffChangesReapplyTheSpeedOfARunningNormalAttack) {
  std::shared_ptr<NormalActive> f = Fighter();
  std::vector<float> speeds;
  VEYRUN_HOTFIX_SLOT_(&NormalActive::ChangeAniSpeed).Fill([&speeds](NormalActive*, float sp) { speeds.push_back(sp); });
  // The value expected back: the fighter hands its remembered speed to ChangeAniSpeed again.
  f->remNowUseSpeed = 1.5f;
  // Kind 0 comes first and must add nothing; kind 4, the normal attack, gives the one entry.
  f->oldAniType = 0;
  f->BuffShowUpdateView();
  f->oldAniType = 4;
  f->BuffShowUpdateView();
  // The replacement holds a reference to a local list, so it is removed before the test returns.
  VEYRUN_HOTFIX_SLOT_(&NormalActive::ChangeAniSpeed).Clear();
  EXPECT_EQ(speeds, (std::vector<float>{1.5f}));
  // The bar hears of both buff changes, whatever the fighter is playing.
  EXPECT_EQ(Bar(*f).buffUpdateCount, 2);
}

TEST_F(NormalActiveBarsTest, BarHooksImmuneTextKillShotAndRage) {
  std::shared_ptr<NormalActive> f = Fighter();
  RecordingHeadStateBar& bar = Bar(*f);
  f->ChangeLianSha();
  f->HpBarUpdateView();
  f->EndHealHpBarState();
  EXPECT_EQ(bar.lianShaCount, 1);
  EXPECT_EQ(bar.showViewCount, 1);
  EXPECT_EQ(bar.stopCount, 1);

  // Chosen to give plain numbers: x 5 / 5 = 1, height (0 + 2) / 5 = 0.4, and depth 10 gives the
  // scale 0.7 that a head bar has there.
  f->modelObject->transform()->SetLocalPosition({5, 0, 10});
  f->MianYiWenZi();
  ASSERT_EQ(Requests("Effects/BuffUIFx/BuffUIFX_24"), 1u);
  EXPECT_EQ(loads->pooledRequests.back().parent.Get(), BattlePanelSeam::Get().DamageLayer());
  Engine::Transform* layer = BattlePanelSeam::Get().DamageLayer();
  // The newest child is the last one; the fighter's own bar is on the same layer.
  Engine::Transform* immune = layer->GetChild(layer->childCount() - 1);
  ASSERT_EQ(immune->gameObject()->name(), "Effects/BuffUIFx/BuffUIFX_24");
  EXPECT_NEAR(immune->position().x, 1, 1e-5f);
  EXPECT_NEAR(immune->position().y, 0.4f, 1e-5f);
  EXPECT_NEAR(immune->localScale().x, 0.7f, 1e-6f);

  f->AddBeiZhanShaBaoDianFx("any");
  // The kill effect is only queued in the view with its target, so the queue is checked and not
  // the loader.
  ASSERT_FALSE(view->waitAddFx.empty());
  EXPECT_EQ(view->waitAddFx.back().skiTarget, f.get());

  // No change, a loss and a gain: together they may cause just one sound, taken from the lookup
  // that fills `speedSounds`.
  f->BaoNuAngerPointChange(0);
  f->BaoNuAngerPointChange(-1);
  f->BaoNuAngerPointChange(2);
  EXPECT_EQ(speedSounds, (std::vector<std::string>{"302-jn-bnms-nz"}));
}

// Without a battle screen that gives bars, the bar steps and the numbers of non-bosses skip.
TEST_F(NormalActiveBarsTest, AFighterWithoutHeadBarSkipsItsBarSteps) {
  struct NoBars final : IBattlePanel {
    Engine::Transform* DamageLayer() override { return nullptr; }
    HeadStateBarBase* BossFuXueTiao() override { return nullptr; }
    Engine::GameObject* GetOneHeadStateBar(Engine::Vector3) override { return nullptr; }
    void ShowTxtHpChangeValue(Engine::Vector3, int64_t, int64_t, int32_t, int32_t) override { ++shown; }
    int shown = 0;
  } none;
  // Must be set before the fighter is added, since that is when the bar is asked for.
  BattlePanelSeam::Set(&none);
  std::shared_ptr<NormalActive> f = Fighter();
  EXPECT_FALSE(f->headBar);
  EXPECT_TRUE(log->Contains("the battle screen gave no head bar"));
  f->UpdateHpBarPos();
  f->HpBarUpdateView();
  f->ChangeLianSha();
  f->ChangeActorHp(1, 10, 0, 1, false);
  f->ZhanShaTypeDmg(10);
  f->DoFxWhenBuffAddOrLose(Buff("", "", "BuffUIFX_BingDong"), true);
  f->MianYiWenZi();
  f->Destroy();
  // Neither the hits, the kill nor the state word may reach the panel when there is no bar to
  // place them at.
  EXPECT_EQ(none.shown, 0);
  // The panel is a local object, so the seam must let go of it before the test returns.
  BattlePanelSeam::Set(nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
