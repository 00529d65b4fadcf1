// The links drawn between fighters: chains, fans, the devour and roar link, the lightning
// chain, the run-loop spawner, and assets without line renderers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BattleV2.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/LineEffects.h"
#include "battle/view/effects/ShownEffectsFixture.h"
#include "framework/anim/BaseAnimation.h"
#include "framework/effects/LifetimeEffects.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/LineRenderer.h"
#include "platform/engine/time/Player.h"

namespace Veyrun::Testing {
namespace {

// One caster and one enemy serve all the link tests. The shared_ptr members own both fighters for
// the whole test, even after a test destroys a model.
class LineEffectsTest : public ShownEffectsTest {
 protected:
  void SetUp() override {
    ShownEffectsTest::SetUp();
    // The arguments are camp, index, x and y: the caster is fighter 1 of camp 1 at (1, 1), the
    // target is fighter 2 of camp 2 at (1, 5). The distances and end indices expected below rest
    // on these numbers.
    caster = Presented(1, 1, 1, 1);
    target = Presented(2, 2, 1, 5);
  }
  // `count` line renderers on children of the effect's object.
  static LineRenderers Lines(Engine::Component& on, int count) {
    LineRenderers lines;
    for (int i = 0; i < count; ++i)
      lines.emplace_back(
          Engine::GameObject::Create("Line" + std::to_string(i), on.transform())->AddComponent<Engine::LineRenderer>());
    return lines;
  }
  static std::vector<bool> Shown(const LineRenderers& lines) {
    std::vector<bool> shown;
    for (const auto& l : lines) shown.push_back(l->enabled);
    return shown;
  }
  static void ExpectLine(const Engine::LineRenderer& line, Engine::Vector3 from, Engine::Vector3 to) {
    EXPECT_EQ(line.GetPosition(0), from);
    EXPECT_EQ(line.GetPosition(1), to);
  }
  std::shared_ptr<NormalActive> caster, target;
};

TEST_F(LineEffectsTest, ExtraLinksChainTheNearestFightersOfTheTargetsCamp) {
  struct Case {
    const char* name;
    int32_t extra;
    int others;  // further camp-2 fighters at (2, 5) and (4, 5)
    // Fighters linked, the first target included: at most 1 + extra, and no more than the camp
    // has. Two extra with two others gives 3, two extra with none gives 1, one extra with two
    // others gives 2.
    size_t chain;
  };
  const std::vector<Case> cases = {
      {"two extra among three", 2, 2, 3},
      {"two extra among one", 2, 0, 1},
      {"one extra among three", 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<NormalActive>> others;
    // The far one first, so the chain follows distance, not listing.
    if (c.others > 1) others.push_back(Presented(2, 4, 4, 5));
    // Put in front although presented second, so the list runs by distance from the target at (1,
    // 5): (2, 5) is 1 away, (4, 5) is 3 away. Entry i of the chain is then compared with others[i
    // - 1].
    if (c.others > 0) others.insert(others.begin(), Presented(2, 3, 2, 5));
    // Clearing after the fighters are presented leaves the marker count with this case's link
    // alone.
    Engine::Journal::Clear();
    Engine::GameObject* marker = Template("Marker");
    auto* link = Effect<LineEffect>([&](LineEffect& l) {
      l.lines = Lines(l, 3);
      l.eWaiLianJie = c.extra;
      l.lineInflectionObject = marker;
    });
    link->Create(caster, target);
    ASSERT_EQ(link->fxTargets.size(), c.chain);
    EXPECT_EQ(link->fxTargets[0].lock(), target);
    for (size_t i = 1; i < c.chain; ++i) EXPECT_EQ(link->fxTargets[i].lock(), others[i - 1]);
    EXPECT_EQ(link->GetEndIndex(), 2);
    // One marker at the feet of every chained fighter, following the battle speed.
    const auto markers = SpawnsOf("Marker");
    ASSERT_EQ(markers.size(), c.chain);
    EXPECT_EQ(markers[0].parent.Get(), target->GetConfigActive()->tsBottom.Get());
    EXPECT_TRUE(Listed(markers[0].object->GetComponent<SkillFxBase>()));

    Steps(1);
    std::vector<bool> shown(3, false);
    for (size_t i = 0; i < c.chain; ++i) shown[i] = true;
    EXPECT_EQ(Shown(link->lines), shown);
    // The line from the caster starts at position type 6; later links run from one fighter's type
    // 1 position to the next's.
    ExpectLine(*link->lines[0], caster->GetActivePosV3ByType(6), target->GetActivePosV3ByType(1));
    if (c.chain > 1) ExpectLine(*link->lines[1], target->GetActivePosV3ByType(1), others[0]->GetActivePosV3ByType(1));

    // The whole chain on one renderer: the last fighter repeats past the chain's end.
    Engine::LineRenderer* single = Lines(*link, 1)[0].Get();
    // Point 0 is the caster and a chain of three takes points 1 to 3, so with five points index 4
    // lies past the chain's end in all the cases.
    single->SetPositionCount(5);
    link->ShowLineView(single);
    EXPECT_EQ(single->GetPosition(0), caster->GetActivePosV3ByType(6));
    EXPECT_EQ(single->GetPosition(1), target->GetActivePosV3ByType(1));
    EXPECT_EQ(single->GetPosition(4), link->fxTargets.back().lock()->GetActivePosV3ByType(1));

    // Destroying the link ends its markers.
    Engine::Object::Destroy(link->gameObject());
    Steps(2);
    for (const auto& m : markers) EXPECT_FALSE(m.object.Alive());
    // The next case reuses the caster and target, and a fighter without hp is not picked for a
    // chain. Left alive, these two would lengthen the second case's chain from 1 to 3.
    for (const auto& o : others) o->battleRoleVo->hp = 0;
  }
}

TEST_F(LineEffectsTest, TheLightningChainShowsOneLinePerChainedFighter) {
  const auto second = Presented(2, 3, 2, 5);
  auto* bolt = Effect<ShanDianEffect>([](ShanDianEffect& s) {
    s.lines = Lines(s, 3);
    // More links than camp 2 has fighters: the chain ends after two, and the third renderer stays
    // off.
    s.humLianJie = 4;
  });
  bolt->Create(caster, target, 0.5f);
  EXPECT_EQ(Shown(bolt->lines), (std::vector<bool>{true, true, false}));
  Steps(1);
  // Unlike the chain and the fan, this link leaves the caster at position type 1, not 6.
  ExpectLine(*bolt->lines[0], caster->GetActivePosV3ByType(1), target->GetActivePosV3ByType(1));
  ExpectLine(*bolt->lines[1], target->GetActivePosV3ByType(1), second->GetActivePosV3ByType(1));
}

TEST_F(LineEffectsTest, AFanHidesTheCastersOwnLineAndLinesBeyondItsTargets) {
  const auto second = Presented(2, 3, 3, 5);
  Engine::Journal::Clear();
  Engine::GameObject* marker = Template("FanMarker");
  auto* fan = Effect<LineShaShaEffect>([&](LineShaShaEffect& f) {
    f.lines = Lines(f, 4);
    f.lineInflectionObject = marker;
  });
  // The caster sits in the middle of its own target list. Line i belongs to entry i, so the
  // caster's entry keeps slot 1 and hides it instead of moving the next target up; slot 3 has no
  // entry at all.
  fan->Create(caster, {target, caster, second});
  EXPECT_TRUE(fan->ifWorking);
  EXPECT_EQ(Shown(fan->lines), (std::vector<bool>{true, false, true, false}));
  const Engine::Vector3 muzzle = caster->GetActivePosV3ByType(6);
  ExpectLine(*fan->lines[2], muzzle, second->GetActivePosV3ByType(1));
  // A marker at each linked target, at today's speed with a removal of its own; not registered.
  const auto markers = SpawnsOf("FanMarker");
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[1].localPosition, second->GetActivePosV3ByType(1));
  auto* removal = markers[1].object->GetComponent<DeleteEft>();
  ASSERT_NE(removal, nullptr);
  EXPECT_FALSE(Listed(removal));

  // The lines follow the targets from the muzzle the fan began at; hidden lines stay hidden.
  caster->modelObject->transform()->SetPosition({9, 0, 9});
  // Moving both ends tells the two rules apart: point 0 must keep the muzzle read before the
  // caster went to (9, 0, 9), while point 1 must match the position this fighter has now.
  second->modelObject->transform()->SetPosition({-3, 0, 4});
  Steps(1);
  ExpectLine(*fan->lines[2], muzzle, second->GetActivePosV3ByType(1));
  EXPECT_EQ(Shown(fan->lines), (std::vector<bool>{true, false, true, false}));
  // A new target list adds markers and keeps the old ones.
  fan->Create(caster, {second});
  // The journal is not cleared between the two Creates: two markers from the first list plus one
  // from the second.
  EXPECT_EQ(SpawnsOf("FanMarker").size(), 3u);
  EXPECT_TRUE(markers[0].object.Alive());
}

TEST_F(LineEffectsTest, TheRoarStartsAtTheWeaponAboveTheGroundAndMovesItsOneMarker) {
  struct Case {
    const char* name;
    bool roar;
    float weaponHeight;
    // Whether the line starts at position type 5, the weapon, or at type 6. The roar uses the
    // weapon at height 1 but not at 0.05; the devour link uses type 6 even with the weapon raised.
    bool fromWeapon;
    size_t markersAfterTwoCreates;
  };
  const std::vector<Case> cases = {
      {"roar, weapon raised", true, 1.0f, true, 1},
      {"roar, weapon at 0.05", true, 0.05f, false, 1},
      {"devour", false, 1.0f, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Transform* weapon = caster->GetConfigActive()->tsWuQi.Get();
    weapon->SetPosition({weapon->position().x, c.weaponHeight, weapon->position().z});
    Engine::Journal::Clear();
    Engine::GameObject* marker = Template("Devour");
    auto* link = Effect<LineTunShiEffect>([&](LineTunShiEffect& l) {
      l.lines = Lines(l, 1);
      l.lineInflectionObject = marker;
      l.IfLongHouFx = c.roar;
    });
    link->Create(caster, target);
    EXPECT_EQ(link->startPosV3, caster->GetActivePosV3ByType(c.fromWeapon ? 5 : 6));
    const Engine::Vector3 feet = target->GetActivePosV3ByType(1);
    EXPECT_EQ(link->bdFxPosV3, Engine::Vector3(feet.x, 0, feet.z));
    Steps(1);
    ExpectLine(*link->lines[0], link->startPosV3, target->GetActivePosV3ByType(1));

    // The roar re-locks: its marker moves to the new target's feet.
    const auto other = Presented(2, 7, 4, 6);
    link->Create(caster, other);
    // Both Creates are counted: the roar's second one reuses its marker, the devour link's spawns
    // another.
    EXPECT_EQ(SpawnsOf("Devour").size(), c.markersAfterTwoCreates);
    const Engine::Vector3 moved = other->GetActivePosV3ByType(1);
    EXPECT_EQ(link->bdFxObj->transform()->localPosition(), Engine::Vector3(moved.x, 0, moved.z));
    EXPECT_EQ(link->GetEndIndex(), 7);
    other->battleRoleVo->hp = 0;
  }
}

TEST_F(LineEffectsTest, ADeadFighterStaysLinkedAtItsLogicPositionOnceItsModelIsGone) {
  auto* link = Effect<LineTunShiEffect>([](LineTunShiEffect& l) { l.lines = Lines(l, 1); });
  link->Create(caster, target);
  target->battleRoleVo->hp = 0;
  // Only the model goes. The fixture still owns the fighter, so the link can reach it and read its
  // logic position.
  Engine::Object::Destroy(target->modelObject.Get());
  Steps(2);
  EXPECT_TRUE(link->ifWorking);
  const BattleV2& at = *target->stateVo->nowPosV2;
  EXPECT_EQ(link->lines[0]->GetPosition(1), Engine::Vector3(at.x, 0, at.y));
}

TEST_F(LineEffectsTest, ALinkWithoutItsFightersRemovesItself) {
  const std::weak_ptr<BaseActive> none;
  struct Case {
    const char* name;
    std::function<Engine::Component*()> make;
  };
  const std::vector<Case> cases = {
      {"chain without caster",
       [&] {
         auto* l = Effect<LineEffect>([](LineEffect& e) { e.lines = Lines(e, 1); });
         l->Create(none, target);
         return l;
       }},
      {"devour without target",
       [&] {
         auto* l = Effect<LineTunShiEffect>([](LineTunShiEffect& e) { e.lines = Lines(e, 1); });
         l->Create(caster, none);
         return l;
       }},
      {"fan without caster",
       [&] {
         auto* l = Effect<LineShaShaEffect>([](LineShaShaEffect& e) { e.lines = Lines(e, 1); });
         l->Create(none, {target});
         return l;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken before the step because the link destroys its object; the Ref can be asked afterwards,
    // a raw pointer could not.
    const Engine::Ref<Engine::GameObject> object(c.make()->gameObject());
    Steps(1);
    EXPECT_FALSE(object.Alive());
  }
}

TEST_F(LineEffectsTest, AnAssetWithoutLineRenderersDoesNothingAndIsLogged) {
  // Handed to the chain, fan and devour links so that an empty spawn list means they stopped
  // before making markers, not that they had none to make.
  Engine::GameObject* marker = Template("Unused");
  struct Case {
    const char* name;
    std::function<Engine::Component*()> make;
  };
  const std::vector<Case> cases = {
      {"chain",
       [&] {
         auto* l = Effect<LineEffect>([&](LineEffect& e) {
           e.lineInflectionObject = marker;
           e.eWaiLianJie = 2;
         });
         l->Create(caster, target);
         EXPECT_TRUE(l->fxTargets.empty());
         return l;
       }},
      {"fan",
       [&] {
         auto* l = Effect<LineShaShaEffect>([&](LineShaShaEffect& e) { e.lineInflectionObject = marker; });
         l->Create(caster, {target});
         EXPECT_FALSE(l->ifWorking);
         return l;
       }},
      {"devour",
       [&] {
         auto* l = Effect<LineTunShiEffect>([&](LineTunShiEffect& e) { e.lineInflectionObject = marker; });
         l->Create(caster, target);
         EXPECT_FALSE(l->ifWorking);
         return l;
       }},
      {"lightning",
       [&] {
         auto* l = Effect<ShanDianEffect>([&](ShanDianEffect& e) { e.humLianJie = 1; });
         l->Create(caster, target, 0);
         EXPECT_FALSE(l->ifWorking);
         return l;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each link has to log the message itself; a line left from the case before would satisfy the
    // check.
    log->Clear();
    Engine::Journal::Clear();
    Engine::Component* link = c.make();
    EXPECT_TRUE(log->Contains("has no line renderers"));
    EXPECT_TRUE(Engine::Journal::Spawns().empty());
    const Engine::Ref<Engine::GameObject> object(link->gameObject());
    Steps(2);
    // A link without its fighters removes itself, but one without renderers stays and does
    // nothing: no point is written in two steps.
    EXPECT_TRUE(object.Alive());
    EXPECT_EQ(Engine::Journal::LinePointWrites(), 0);
  }
}

TEST_F(LineEffectsTest, ARunLoopSpawnsOnceAtItsFrameEvenWhenFramesSkipIt) {
  Engine::GameObject* model = Engine::GameObject::Create("Runner", view->mainFxTrs.Get());
  auto* player = model->AddComponent<Engine::Animator>();
  player->runtimeAnimatorController = std::make_shared<Engine::RuntimeAnimatorController>();
  // A 1 s clip split into the 30 frames set below puts frame 12 at 0.4 s of each loop.
  player->runtimeAnimatorController->animationClips = {{"Run", 1.0f}};
  player->wrapMode = Engine::WrapMode::Loop;
  auto* anim = model->AddComponent<BaseAnimation>();
  // Kept on "Run" by hand.
  anim->SetEnabled(false);
  anim->nowState = "Run";
  ASSERT_TRUE(player->Play("Run"));
  auto* shoot = Effect<ShootEffect>([&](ShootEffect& s) {
    s.baseAnimation = anim;
    s.totalFrame = 30;
    s.creatTime = 12;
    s.eftUrl = "Shoot";
  });
  // Frames of 0.07 s: 2.1 run frames each, so frame 12 itself is never seen.
  Engine::Player::RunFrames(43, 0.07);
  size_t spawned = 0;
  for (const auto& l : loads->pooledRequests)
    if (l.url == "Effects/Shoot") ++spawned;
  EXPECT_EQ(spawned, 3u);  // 3.01 s: three loops, each past frame 12
  EXPECT_NE(shoot->nowFrame, 12);
  // Off the run, nothing more.
  anim->nowState = "Idle";
  // Another 2.1 s would take the clip past frame 12 twice more, near 3.4 and 4.4 s. The animator
  // was not stopped; the changed nowState is what holds the spawns back.
  Engine::Player::RunFrames(30, 0.07);
  size_t after = 0;
  for (const auto& l : loads->pooledRequests)
    if (l.url == "Effects/Shoot") ++after;
  EXPECT_EQ(after, spawned);
}

}  // namespace
}  // namespace Veyrun::Testing
