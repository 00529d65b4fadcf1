/*
 * Checks the loader functions of EffectLoadTool, which receive a created effect object and a
 * Payload with the record of the request. The fixture builds filled records whose callback notes
 * the object in calledBack, so a test can follow one load from the configured component through
 * the centre's list to the requester. The tests vary the main-skill flag, the centre, the type of
 * the record and the component on the asset. Loads within a test share calledBack and the centre's
 * list, so a loop clears calledBack for each round, while other tests compare the whole order of
 * calls.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighter/BaseActive.h"
#include "battle/space/BatTool.h"
#include "battle/view/EffectLoadTool.h"
#include "battle/view/effects/BattleProps.h"
#include "battle/view/effects/FlightEffects.h"
#include "battle/view/effects/LineEffects.h"
#include "battle/view/effects/SceneEffects.h"
#include "battle/view/effects/ViewEffectsFixture.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"

namespace Veyrun::Testing {
namespace {

using Loader = void (*)(Engine::GameObject*, const Payload&);

// The members are public because the check functions of the tables take the fixture as an
// EffectLoadToolTest&, and a test class derived from it could not reach protected members through
// that reference.
class EffectLoadToolTest : public ViewEffectsTest {
 public:
  // The effects hold their fighters weakly, so the fixture owns both; without an owner every
  // lock() in the checks would come back null.
  std::shared_ptr<BaseActive> caster = std::make_shared<BaseActive>();
  std::shared_ptr<BaseActive> target = std::make_shared<BaseActive>();
  // Objects in the order in which their requesters were called back. A missing, doubled or
  // misplaced call shows in a comparison of the whole list.
  std::vector<Engine::GameObject*> calledBack;

  // Makes a new record on each call. Start and end differ in every coordinate, so a loader that
  // swapped the two would be noticed.
  std::shared_ptr<FlySkillLoadedVo> Flight(bool main) {
    auto vo = std::make_shared<FlySkillLoadedVo>();
    vo->attackActor = caster;
    vo->targetActor = target;
    vo->startV3 = {1, 2, 3};
    // Height 0 at the end makes the mortar's own end height of 1 visible.
    vo->endV3 = {-4, 0, 6};
    vo->flyFrames = 12;
    vo->fxUrl = "Effects/Skill/Bullet";
    vo->ifMainSkill = main;
    vo->cb = [this](Engine::GameObject* obj) { calledBack.push_back(obj); };
    return vo;
  }
  std::shared_ptr<EftToTargetVo> Link(bool main) {
    auto vo = std::make_shared<EftToTargetVo>();
    vo->url = "Effects/Skill/Line";
    vo->eftShip = caster;
    vo->targetShip = target;
    vo->ifMainSkill = main;
    vo->cb = [this](Engine::GameObject* obj) { calledBack.push_back(obj); };
    return vo;
  }
  std::shared_ptr<SeceneSkillLoadedVo> Scene(bool main) {
    auto vo = std::make_shared<SeceneSkillLoadedVo>();
    vo->posV3 = {2, 0, -3};
    vo->forwardV3 = {0, 0, -1};
    vo->fromeCamp = 2;
    vo->ifMainSkill = main;
    vo->cb = [this](Engine::GameObject* obj) { calledBack.push_back(obj); };
    return vo;
  }
  // Looks for the object, not for a certain component, so it also finds an entry whose timed
  // removal was added by the registration itself. Empty references in the list are skipped.
  bool ListedObject(Engine::GameObject* obj) const {
    for (const auto& ref : centre->allSkillFx)
      if (ref && ref->gameObject() == obj) return true;
    return false;
  }
};

// Flight time in seconds for the 12 frames of the Flight record, the form in which the effects
// keep it.
constexpr float kFrames12 = BatTool::normalFrameTime * 12;

TEST_F(EffectLoadToolTest, FlightsAreConfiguredRegisteredUnlessMainAndCalledBack) {
  struct Case {
    const char* name;
    Loader loader;
    // Returns the component as its effect base, the type the centre's list is searched for.
    std::function<SkillFxBase*(Engine::GameObject*)> add;
    std::function<void(Engine::GameObject*, EffectLoadToolTest&)> check;
  };
  const std::vector<Case> cases = {
      {"bullet", &EffectLoadTool::BulletSkillLoaded,
       [](Engine::GameObject* go) { return go->AddComponent<BulletSkill>(); },
       [](Engine::GameObject* go, EffectLoadToolTest& t) {
         auto* c = go->GetComponent<BulletSkill>();
         EXPECT_EQ(c->atkActor.lock(), t.caster);
         EXPECT_EQ(c->target.lock(), t.target);
         EXPECT_EQ(c->bulFxUrl, "Effects/Skill/Bullet");
         EXPECT_FLOAT_EQ(c->allFlyTime, kFrames12);
       }},
      {"mortar", &EffectLoadTool::PaiJiPaoSkillLoaded,
       [](Engine::GameObject* go) { return go->AddComponent<PaiJiPaoSkill>(); },
       [](Engine::GameObject* go, EffectLoadToolTest&) {
         auto* c = go->GetComponent<PaiJiPaoSkill>();
         EXPECT_EQ(c->startV3, Engine::Vector3(1, 2, 3));
         // The shell ends at height 1.
         EXPECT_EQ(c->endPos, Engine::Vector3(-4, 1, 6));
         EXPECT_FLOAT_EQ(c->allFlyTime, kFrames12);
       }},
      {"frame-locked bullet", &EffectLoadTool::NvYaoBulletLoaded,
       [](Engine::GameObject* go) { return go->AddComponent<NvYaoBullet>(); },
       [](Engine::GameObject* go, EffectLoadToolTest& t) {
         auto* c = go->GetComponent<NvYaoBullet>();
         // This bullet is checked for its fighters alone; its flight is counted in battle frames
         // worked out from their distance.
         EXPECT_EQ(c->atkActor.lock(), t.caster);
         EXPECT_EQ(c->target.lock(), t.target);
       }},
      {"straight shot", &EffectLoadTool::ZhiFeiSkillLoaded,
       [](Engine::GameObject* go) { return go->AddComponent<ZhiFeiSkill>(); },
       [](Engine::GameObject* go, EffectLoadToolTest&) {
         auto* c = go->GetComponent<ZhiFeiSkill>();
         EXPECT_EQ(c->startPos, Engine::Vector3(1, 2, 3));
         EXPECT_EQ(c->endPos, Engine::Vector3(-4, 0, 6));
         EXPECT_FLOAT_EQ(c->allFlyTime, kFrames12);
       }},
      {"out and back", &EffectLoadTool::PingPangSkillLoaded,
       [](Engine::GameObject* go) { return go->AddComponent<PingPangSkill>(); },
       [](Engine::GameObject* go, EffectLoadToolTest&) {
         auto* c = go->GetComponent<PingPangSkill>();
         EXPECT_EQ(c->startPos, Engine::Vector3(1, 2, 3));
         // The record's end is where the shot turns round, not where its flight finishes.
         EXPECT_EQ(c->guaiDianPos, Engine::Vector3(-4, 0, 6));
         EXPECT_FLOAT_EQ(c->allFlyTime, kFrames12);
       }},
  };
  for (const Case& c : cases)
    for (bool main : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (main ? " of a main skill" : ""));
      calledBack.clear();
      Engine::GameObject* go = Engine::GameObject::Create(c.name);
      // The component has to be on the object before the loader runs, because these loaders
      // configure what they find and do not add it.
      SkillFxBase* fx = c.add(go);
      c.loader(go, Payload::Of(Flight(main)));
      c.check(go, *this);
      // The flag decides on the listing alone: a main-skill flight is configured and called back
      // like any other.
      EXPECT_EQ(Listed(fx), !main);
      // The asset's own effect base is what follows the speed: no timed removal is added.
      EXPECT_EQ(go->GetComponent<DeleteEft>(), nullptr);
      // Comparing with a list of one proves that the callback ran exactly once and with this very
      // object.
      EXPECT_EQ(calledBack, std::vector<Engine::GameObject*>{go});
    }
}

TEST_F(EffectLoadToolTest, LinksAreConfiguredAndTheFanIsRegisteredEvenForAMainSkill) {
  for (bool main : {false, true}) {
    SCOPED_TRACE(main ? "main skill" : "normal skill");
    calledBack.clear();
    Engine::GameObject* chain = Engine::GameObject::Create("Chain");
    auto* line = chain->AddComponent<LineEffect>();
    EffectLoadTool::LineEffectLoaded(chain, Payload::Of(Link(main)));
    EXPECT_EQ(line->startGameObject.lock(), caster);
    EXPECT_EQ(line->target.lock(), target);
    EXPECT_EQ(ListedObject(chain), !main);

    Engine::GameObject* devour = Engine::GameObject::Create("Devour");
    auto* tunShi = devour->AddComponent<LineTunShiEffect>();
    EffectLoadTool::LineEffectTunShiLoaded(devour, Payload::Of(Link(main)));
    EXPECT_EQ(tunShi->startGameObject.lock(), caster);
    EXPECT_EQ(tunShi->target.lock(), target);
    EXPECT_EQ(ListedObject(devour), !main);

    // The fan is configured by its requester in the callback.
    Engine::GameObject* fan = Engine::GameObject::Create("Fan");
    auto* shaSha = fan->AddComponent<LineShaShaEffect>();
    EffectLoadTool::LineShaShaEffectLoaded(fan, Payload::Of(Link(main)));
    // The loader leaves the fan's ends unset even though the record carries both fighters.
    EXPECT_TRUE(shaSha->startGameObject.expired());
    // Unlike the chain and the devouring line, the fan is expected in the list for both values of
    // the flag.
    EXPECT_TRUE(ListedObject(fan));
    EXPECT_EQ(calledBack, (std::vector<Engine::GameObject*>{chain, devour, fan}));
  }
}

TEST_F(EffectLoadToolTest, SceneEffectsGetTheirComponentAndMainSkillsStayOutOfTheRegister) {
  Engine::GameObject* plain = Engine::GameObject::Create("Scene");
  // The object starts without an effect component, so the SceneSkill found below was added by the
  // loader.
  EffectLoadTool::SeceneSkillLoaded(plain, Payload::Of(Scene(false)));
  auto* scene = plain->GetComponent<SceneSkill>();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->ifWorking);
  EXPECT_EQ(scene->posV3, Engine::Vector3(2, 0, -3));
  EXPECT_EQ(scene->forwardV3, Engine::Vector3(0, 0, -1));
  EXPECT_EQ(scene->fromeCamp, 2);
  // A scene effect has no effect base of its own: registration gives it a timed removal.
  ASSERT_NE(plain->GetComponent<DeleteEft>(), nullptr);
  EXPECT_TRUE(Listed(plain->GetComponent<DeleteEft>()));

  Engine::GameObject* main = Engine::GameObject::Create("Main");
  EffectLoadTool::SeceneSkillLoaded(main, Payload::Of(Scene(true)));
  // For a main skill the loader adds a MainSkillFx in place of the SceneSkill, and the object gets
  // neither a list entry nor a timed removal.
  auto* mainFx = main->GetComponent<MainSkillFx>();
  ASSERT_NE(mainFx, nullptr);
  EXPECT_TRUE(mainFx->ifWorking);
  EXPECT_EQ(mainFx->fromCamp, 2);
  EXPECT_EQ(main->GetComponent<SceneSkill>(), nullptr);
  EXPECT_EQ(main->GetComponent<DeleteEft>(), nullptr);
  EXPECT_FALSE(ListedObject(main));

  // The spreading variant on the asset answers the main-skill call itself.
  Engine::GameObject* spread = Engine::GameObject::Create("Spread");
  auto* atb = spread->AddComponent<MainAboutAtbSkillFx>();
  EffectLoadTool::SeceneSkillLoaded(spread, Payload::Of(Scene(true)));
  EXPECT_TRUE(atb->ifWorking);
  // The spreading variant counts as a MainSkillFx, so a total of one shows that the loader used it
  // and did not add a second component.
  EXPECT_EQ(spread->GetComponentsInChildren<MainSkillFx>().size(), 1u);
  EXPECT_EQ(calledBack, (std::vector<Engine::GameObject*>{plain, main, spread}));
}

TEST_F(EffectLoadToolTest, WithoutACentreAnEffectThatWouldBeRegisteredIsRemovedAndNotCalledBack) {
  BattleFxCenter::instance = nullptr;
  Engine::LogRecorder log;
  // A Ref can still be asked about an object after its removal, where a raw pointer would dangle.
  Engine::Ref<Engine::GameObject> flight(Engine::GameObject::Create("Flight"));
  flight->AddComponent<BulletSkill>();
  EffectLoadTool::BulletSkillLoaded(flight.Get(), Payload::Of(Flight(false)));
  Engine::Ref<Engine::GameObject> fan(Engine::GameObject::Create("Fan"));
  // The fan would be registered even for a main skill, so the missing centre stops it too.
  EffectLoadTool::LineShaShaEffectLoaded(fan.Get(), Payload::Of(Link(true)));
  Engine::GameObject* main = Engine::GameObject::Create("Main");
  EffectLoadTool::SeceneSkillLoaded(main, Payload::Of(Scene(true)));  // never registered anyway
  EXPECT_EQ(calledBack, std::vector<Engine::GameObject*>{main});
  // The removal is completed by the next step, so the objects are looked at after it.
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_FALSE(flight);
  EXPECT_FALSE(fan);
  // One message each for the flight and the fan; the main-skill effect needs no centre and logs
  // nothing.
  EXPECT_EQ(log.Count("no battle view centre"), 2u);
}

TEST_F(EffectLoadToolTest, ARecordOfAnotherTypeConfiguresNothingAndIsLogged) {
  Engine::LogRecorder log;
  struct Case {
    const char* name;
    Payload payload;
  };
  const std::vector<Case> cases = {
      {"link record", Payload::Of(Link(false))},
      {"number", Payload(7)},
      {"nothing", Payload()},
      {"empty record", Payload::Of(std::shared_ptr<FlySkillLoadedVo>())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The message is the same in every case, so an uncleared log would let a later case pass on
    // the text of an earlier one.
    log.Clear();
    calledBack.clear();
    Engine::GameObject* go = Engine::GameObject::Create("Bullet");
    auto* bullet = go->AddComponent<BulletSkill>();
    EffectLoadTool::BulletSkillLoaded(go, c.payload);
    EXPECT_TRUE(bullet->atkActor.expired());
    EXPECT_FALSE(Listed(bullet));
    EXPECT_TRUE(calledBack.empty());
    EXPECT_TRUE(log.Contains("EffectLoadTool.BulletSkillLoaded: Bullet came without a FlySkillLoadedVo"));
  }
  // A record handed as the common base is still its own type.
  Engine::GameObject* go = Engine::GameObject::Create("Bullet");
  auto* bullet = go->AddComponent<BulletSkill>();
  // The pointer is stored as the base type, so the loader has to look at the record's actual type
  // to find the FlySkillLoadedVo. A check of the stored pointer type alone would reject it.
  EffectLoadTool::BulletSkillLoaded(go, Payload::Of(std::shared_ptr<EffectLoadedVo>(Flight(false))));
  EXPECT_EQ(bullet->atkActor.lock(), caster);
  EXPECT_TRUE(Listed(bullet));
}

TEST_F(EffectLoadToolTest, AnAssetWithoutItsComponentIsLoggedYetStillRegisteredAndCalledBack) {
  Engine::LogRecorder log;
  struct Case {
    const char* component;
    Loader loader;
    // Picks the kind of record. With the wrong kind the loader would give up on the record before
    // it ever looked for the component.
    bool link;
  };
  const std::vector<Case> cases = {
      {"BulletSkill", &EffectLoadTool::BulletSkillLoaded, false},
      {"PingPangSkill", &EffectLoadTool::PingPangSkillLoaded, false},
      {"ZhiFeiSkill", &EffectLoadTool::ZhiFeiSkillLoaded, false},
      {"LineEffect", &EffectLoadTool::LineEffectLoaded, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    calledBack.clear();
    Engine::GameObject* go = Engine::GameObject::Create("Bare");
    c.loader(go, c.link ? Payload::Of(Link(false)) : Payload::Of(Flight(false)));
    // The log is kept across the cases; the component's name in the text keeps their messages
    // apart.
    EXPECT_TRUE(log.Contains(std::string("Bare has no ") + c.component + "; not configured"));
    EXPECT_TRUE(ListedObject(go));
    EXPECT_EQ(calledBack, std::vector<Engine::GameObject*>{go});
  }
}

TEST_F(EffectLoadToolTest, TheChestIsStartedWhenItCarriesItsComponentAndNeverRegistered) {
  Engine::LogRecorder log;
  auto vo = std::make_shared<Box3DLoadedVo>();
  vo->startV3 = {1, 2.5f, 1};
  vo->endV3 = {3, 4, -2};
  vo->jiaoDu = 150;
  Engine::GameObject* go = Engine::GameObject::Create("Chest");
  auto* box = go->AddComponent<Battle3DBaoXiang>();
  EffectLoadTool::Battle3DBoxLoaded(go, Payload::Of(vo));
  EXPECT_TRUE(box->ifWorking);
  EXPECT_EQ(box->startPosV3, Engine::Vector3(1, 2.5f, 1));
  // The requested end height of 4 is replaced by 0, while x and z are kept and the start keeps its
  // height of 2.5.
  EXPECT_EQ(box->endPosV3, Engine::Vector3(3, 0, -2));
  EXPECT_FLOAT_EQ(box->endJiao, 150);
  EXPECT_TRUE(centre->allSkillFx.empty());

  Engine::GameObject* bare = Engine::GameObject::Create("BareChest");
  // The same record serves again, so the missing component is the only difference from the chest
  // above.
  EffectLoadTool::Battle3DBoxLoaded(bare, Payload::Of(vo));
  EXPECT_TRUE(log.Contains("BareChest has no Battle3DBaoXiang"));
  EXPECT_EQ(bare->GetComponent<DeleteEft>(), nullptr);
}

// From (1, 0, 1) to (4, 0, 5) the way is (3, 0, 4) with length 5, so the unit direction is (0.6,
// 0, 0.8).
TEST_F(EffectLoadToolTest, LookChangeTurnsTheObjectToThePoint) {
  Engine::GameObject* go = Engine::GameObject::Create("Look");
  go->transform()->SetPosition({1, 0, 1});
  auto vo = std::make_shared<LookChangeLoadedVo>();
  vo->lookV3 = {4, 0, 5};
  EffectLoadTool::LookChangeLoaded(go, Payload::Of(vo));
  // Turning the local z axis by the rotation gives the direction the object faces.
  const Engine::Vector3 forward = go->transform()->rotation().Rotate({0, 0, 1});
  EXPECT_NEAR(forward.x, 0.6f, 1e-4f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.8f, 1e-4f);
}

// With -1 as the default, a field its requester left alone can be told from one set to 0.
TEST_F(EffectLoadToolTest, AFreshNumberRecordReadsMinusOne) {
  const NumberEffectLoadedVo vo;
  EXPECT_EQ(vo.num, -1);
  EXPECT_EQ(vo.numberType, -1);
  EXPECT_EQ(vo.buffType, -1);
}

}  // namespace
}  // namespace Veyrun::Testing
