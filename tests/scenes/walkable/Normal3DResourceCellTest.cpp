// The rewards of a small walkable map: a chest opened in its cut-scene with its rewards on drop
// anchors and in the reward panel, an item flying into the avatar or playing its pick-up, the
// first reward flown to the screen on removal, and the taps that must not lock the scene. The
// loads run in both modes of the asset loader where they matter.

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/math/Physics.h"
#include "scenes/walkable/PickUpFixture.h"
#include "ui/common/rewards/TweenFollow.h"

namespace Veyrun::Testing {
namespace {

using Data = NormalMapCellResourceData;
using Engine::Vector3;

// Short makers for the rewards used below: a bag item, the exhibit known to the fixture, and
// coins, which are of type 1 and have no item id.
DropVo Item(int32_t id, int64_t num = 1) { return DropVo(ResourceType::DROP_COMMONITEM, id, num); }
DropVo Vase() { return DropVo(ResourceType::DROP_CHENLIEPIN, PickUpTest::kVase, 1); }
DropVo Coins(int64_t num = 100) { return DropVo(1, 0, num); }

// Runs each test once per loader mode. Tests must therefore wait with RunUntil for whatever is
// loaded instead of expecting it in the same step.
class PickUpLoadTest : public PickUpTest, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override {
    PickUpTest::SetUp();
    // Replaces the changer's SetPicture with a recorder, so the tests see which picture reached
    // which changer. It is filled before Start so that loads made during the start are recorded
    // too.
    HotFix::MethodSlot<&MatPropChanger::SetPicture>{}.Fill(
        [this](MatPropChanger* changer, std::string_view name, const Engine::Texture2D* texture) {
          pictures.emplace_back(changer, std::string(name), texture ? texture->name : "");
        });
    Start(GetParam());
  }
  // The changer, the shader property and the texture's name, which is empty for a null texture.
  // The changer pointer is only compared, so it may outlive its object.
  std::vector<std::tuple<MatPropChanger*, std::string, std::string>> pictures;
};

INSTANTIATE_TEST_SUITE_P(Loaders, PickUpLoadTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Async" : "AtOnce"; });

// ---- Chests.

TEST_P(PickUpLoadTest, ThreeRewardsLightThreeDistinctAnchorsOfTenInTheirQualitysColour) {
  // Purple item, exhibit of colour 3, coins (colour 1).
  const std::vector<DropVo> drops = {Item(kPurple), Vase(), Coins()};
  // Entry i of these three lists belongs to reward i. An empty icon means that the reward shows a
  // light but no picture, as coins do.
  const std::vector<int32_t> colours = {2, 3, 1};
  const std::vector<std::string> lights = {"Fx_DiaoLuoGuang_Purple", "Fx_DiaoLuoGuang_Orange_tk1",
                                           "Fx_DiaoLuoGuang_Blue"};
  const std::vector<std::string> icons = {"PicRes/itemIcon/gem", "PicRes/chenliepinIcon/vase", ""};
  // Holds the anchors of each round in the order of the rewards, so the same three anchors in
  // another order count as a different draw.
  std::set<std::vector<int32_t>> draws;
  // Six rounds make a chance repeat negligible: with 10 * 9 * 8 = 720 equally likely ordered
  // draws, six equal ones are all but impossible.
  for (int round = 0; round < 6; ++round) {
    FixtureResourceCell* chest = ShownChest(drops);
    ASSERT_NE(chest, nullptr);
    NormalBoxOpen3DAnim* anim = chest->boxOpenAnim.Get();
    // Pictures of earlier rounds are dropped, since a new changer could get the address of a
    // destroyed one and match an old entry.
    pictures.clear();
    chest->ShowClickEvent();
    // The draw is made during the tap itself, before any light has loaded, so the anchors can be
    // read at once.
    ASSERT_EQ(anim->tempDic.size(), 3u);
    std::vector<int32_t> anchors;
    for (size_t i = 0; i < drops.size(); ++i) {
      // The key is the reward's index; the value holds the anchor's index and the colour.
      const auto [anchor, colour] = anim->tempDic[i];
      EXPECT_GE(anchor, 0);
      EXPECT_LT(anchor, 10);
      EXPECT_EQ(colour, colours[i]) << "reward " << i;
      anchors.push_back(anchor);
    }
    EXPECT_EQ(std::set<int32_t>(anchors.begin(), anchors.end()).size(), 3u) << "the anchors are distinct";
    // The lights may arrive frames later and in any order, so the wait lasts until each drawn
    // anchor has a child.
    ASSERT_TRUE(RunUntil([&] {
      for (int32_t a : anchors)
        if (anim->resourceTrans[static_cast<size_t>(a)]->childCount() == 0) return false;
      return true;
    }));
    for (size_t i = 0; i < drops.size(); ++i) {
      Engine::Transform* light = anim->resourceTrans[static_cast<size_t>(anchors[i])]->GetChild(0);
      EXPECT_NE(light->gameObject()->name().find(lights[i]), std::string::npos) << light->gameObject()->name();
      // A light must sit exactly on its anchor, without an offset of its own.
      EXPECT_EQ(light->localPosition(), Vector3::zero());
      if (icons[i].empty()) continue;
      // The icon picture reaches the light's own changer.
      MatPropChanger* changer = light->gameObject()->GetComponentInChildren<MatPropChanger>(true);
      ASSERT_TRUE(RunUntil([&] {
        return std::any_of(pictures.begin(), pictures.end(), [&](const auto& p) {
          // The texture's name only has to begin with the expected path, so a suffix added to it
          // doesn't matter.
          return std::get<0>(p) == changer && std::get<1>(p) == "_MainTex" && std::get<2>(p).find(icons[i]) == 0;
        });
      })) << icons[i];
    }
    // The index of an anchor is worked out from its address in the list. This needs the element by
    // reference; a copy would give a meaningless index.
    EXPECT_TRUE(std::none_of(anim->resourceTrans.begin(), anim->resourceTrans.end(), [&](const auto& t) {
      return std::find(anchors.begin(), anchors.end(), &t - anim->resourceTrans.data()) == anchors.end() &&
             t->childCount() > 0;
    })) << "only the drawn anchors light";
    draws.insert(anchors);
    // The tap locked the scene and no panel is closed in this round to unlock it, so the opening
    // and the chest are cleared and the lock is lifted by hand.
    Engine::Object::Destroy(anim->gameObject());
    Engine::Object::Destroy(chest->gameObject());
    scene->SetClickable(true);
    RunFrames(1);
  }
  EXPECT_GT(draws.size(), 1u) << "the anchors are drawn at random";
}

TEST_P(PickUpLoadTest, AChestOpensTurnsTheAvatarShowsItsRewardsAndIsCollectedWhenThePanelCloses) {
  const std::vector<DropVo> drops = {Item(kBlue, 2), Coins(30)};
  FixtureResourceCell* chest = ShownChest(drops);
  ASSERT_NE(chest, nullptr);
  // Both references are watched past the point where their objects go, so raw pointers would not
  // do.
  const Engine::Ref<FixtureResourceCell> held(chest);
  const Engine::Ref<NormalBoxOpen3DAnim> anim(chest->boxOpenAnim);
  // The timeline belongs to the opening and goes with it, so this pointer and the director's are
  // used only until the panel closes.
  Normal3DCellAnim* timeline = anim->cellAnim.Get();
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(chest->trackName, "Box") << "the row's first track name";
  EXPECT_EQ(anim->transform()->position(), chest->transform()->position());
  Engine::PlayableDirector* director = timeline->director.Get();
  ASSERT_FALSE(director->playing);

  // From here the order is: lock the scene and the colliders, turn the avatar, play the timeline,
  // let the avatar go, open the panel, and collect when it closes.
  chest->ShowClickEvent();
  EXPECT_FALSE(scene->clickable);
  EXPECT_FALSE(Enabled(*chest)) << "the colliders go off with the tap";
  EXPECT_FALSE(director->playing) << "the avatar turns first";
  // The two extra frames leave room for the end of the turn and the start of the timeline.
  Seconds(avatar->turnDuration + 2 * kFrame);
  EXPECT_TRUE(director->playing);
  // Track 0 belongs to the avatar and track 1 to the chest, which is why the chest's track name
  // had to be "Box" above.
  const auto* mainTrack = director->playableAsset()->tracks[0].get();
  const auto* boxTrack = director->playableAsset()->tracks[1].get();
  EXPECT_EQ(director->GetGenericBinding(mainTrack), avatar->transform());
  EXPECT_EQ(director->GetGenericBinding(boxTrack), chest->transform());
  // The turn has already used part of the time. Taking it off brings the total to moveableTime
  // plus two frames after the tap.
  Seconds(anim->moveableTime - avatar->turnDuration);
  EXPECT_EQ(director->GetGenericBinding(mainTrack), nullptr) << "the avatar is let go";
  EXPECT_EQ(director->GetGenericBinding(boxTrack), chest->transform());
  EXPECT_TRUE(rewardPanels.empty());
  ASSERT_TRUE(RunUntil([&] { return !rewardPanels.empty(); }, 30)) << "the panel opens at 2 s";
  ASSERT_EQ(rewardPanels[0].size(), 2u);
  EXPECT_EQ(rewardPanels[0][0].itemId, kBlue);
  EXPECT_EQ(rewardPanels[0][1].itemNum, 30);
  // An open panel alone sends nothing; the request has to wait for the close.
  EXPECT_EQ(chest->requests, 0);
  // Another panel closing changes nothing.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload());
  EXPECT_EQ(chest->requests, 0);

  // Closing the reward panel is what collects the chest: it sends the request, unlocks the scene
  // and removes the opening.
  ui->DestroyInt(PANEL_ID::GetRewardSmallPanel);
  RunFrames(2);
  EXPECT_EQ(chest->requests, 1);
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(chest->opened);
  EXPECT_FALSE(anim) << "the opening goes with the panel";
  EXPECT_TRUE(std::none_of(scene->baseCells.begin(), scene->baseCells.end(), [&](const auto& c) {
    return c.Get() == chest;
  })) << "the scene's list lets the chest go";
  EXPECT_TRUE(held) << "the opened chest stays while it is being opened";
  EXPECT_FALSE(Enabled(*chest));
  // The tap's timer clears the opening 3 s after the tap; a later removal takes the chest off.
  ASSERT_TRUE(chest->ifOpening);
  Seconds(0.5f);
  EXPECT_TRUE(chest->ifOpening);
  ASSERT_TRUE(RunUntil([&] { return !chest->ifOpening; }, 40));
  // Removal works only now that the opening flag is cleared. The chest was already out of the
  // scene's list, so it is removed directly.
  chest->Remove();
  RunFrames(1);
  EXPECT_FALSE(held);
}

TEST_P(PickUpLoadTest, APanelHeldOpenPastTheOpeningsTimelineStillCollectsTheChest) {
  FixtureResourceCell* chest = ShownChest({Coins()});
  ASSERT_NE(chest, nullptr);
  const Engine::Ref<NormalBoxOpen3DAnim> anim(chest->boxOpenAnim);
  chest->ShowClickEvent();
  // Runs well past the end of the timeline, even with the avatar's turn before it, while the panel
  // stays open.
  Seconds(static_cast<float>(kOpeningLength) + 2);
  ASSERT_EQ(rewardPanels.size(), 1u);
  // Two parts end separately: the timeline releases the chest at its own end, but the opening
  // object must survive, because the panel's close still needs it to send the request.
  EXPECT_TRUE(anim) << "the timeline's end leaves the opening to the panel";
  EXPECT_FALSE(chest->playingEvent) << "the timeline's end still gives the chest back";
  ui->DestroyInt(PANEL_ID::GetRewardSmallPanel);
  RunFrames(2);
  EXPECT_EQ(chest->requests, 1);
  EXPECT_TRUE(scene->clickable);
  EXPECT_FALSE(anim);
}

TEST_P(PickUpLoadTest, AnOpenedChestShowsItsOpeningAtItsEnd) {
  // Built by hand, because `opened` has to be set between Create and Init; Init then finds a chest
  // that has already been taken.
  Engine::GameObject* go = Engine::GameObject::Create("reward", scene->transform());
  auto* chest = go->AddComponent<FixtureResourceCell>();
  chest->charactorTrans = Engine::GameObject::Create("model", go->transform())->transform();
  chest->Create(nullptr, scene.Get());
  chest->opened = true;
  Data data;
  data.resourcePath = "chest";
  data.resourceType = Data::kChest;
  data.eventId = kChestEvent;
  chest->Init(data);
  // No tap happens in this test, so the opening must be loaded and placed by Init alone.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(chest->boxOpenAnim); }));
  Engine::PlayableDirector* director = chest->boxOpenAnim->cellAnim->director.Get();
  EXPECT_TRUE(director->playing);
  // The director stands at the last moment of the timeline, which shows the open chest without
  // replaying the opening.
  EXPECT_DOUBLE_EQ(director->time, kOpeningLength);
  chest->ShowClickEvent();
  EXPECT_TRUE(scene->clickable) << "a taken reward ignores taps";
}

TEST_P(PickUpLoadTest, AChestOfMoreThanTenRewardsLightsTheFirstTenAndListsThemAll) {
  std::vector<DropVo> drops;
  // The amounts run from 1 to 12, which makes each reward different although they are all coins.
  for (int i = 0; i < 12; ++i) drops.push_back(Coins(i + 1));
  FixtureResourceCell* chest = ShownChest(drops);
  ASSERT_NE(chest, nullptr);
  NormalBoxOpen3DAnim* anim = chest->boxOpenAnim.Get();
  chest->ShowClickEvent();
  // There are only ten anchors and no two rewards may share one, so the draw has to stop at ten
  // instead of searching for an eleventh free one.
  ASSERT_EQ(anim->tempDic.size(), 10u);
  std::set<int32_t> anchors;
  for (const auto& [anchor, colour] : anim->tempDic) anchors.insert(anchor);
  // Ten rewards on ten anchors leave nothing to chance: each index from 0 to 9 is used exactly
  // once.
  EXPECT_EQ(anchors, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(Logged("a chest of 12 rewards lights only 10 anchors"));
  ASSERT_TRUE(RunUntil([&] { return !rewardPanels.empty(); }));
  // The limit concerns the lights alone; the panel still gets the two rewards that have no anchor.
  EXPECT_EQ(rewardPanels[0].size(), 12u);
  ui->DestroyInt(PANEL_ID::GetRewardSmallPanel);
  RunFrames(2);
  EXPECT_EQ(chest->requests, 1) << "one request for the whole chest";
}

TEST_P(PickUpLoadTest, LightBallsFlyFromTheLitAnchorsIntoTheAvatarsItemEffect) {
  // One recorded call of the effect's Create, with the parent the effect had at that moment.
  struct EffectCall {
    Vector3 realFrom;
    std::vector<Vector3> from;
    Vector3 to;
    std::vector<std::string> paths;
    std::vector<std::string> endPaths;
    Engine::Transform* end = nullptr;
    Engine::Transform* parent = nullptr;
  };
  std::vector<EffectCall> effects;
  // Stands in for the effect's Create and records its arguments. The final callback is ignored, so
  // nothing that would follow the balls' arrival runs here.
  HotFix::MethodSlot<&TanSuoBoxEffectBase::Create>{}.Fill(
      [&](TanSuoBoxEffectBase* effect, Vector3 realFrom, const std::vector<Vector3>& from, Vector3 to,
          const std::vector<std::string>& paths, const std::vector<std::string>& endPaths, Engine::Transform* end,
          std::function<void()>) {
        effects.push_back({realFrom, from, to, paths, endPaths, end, effect->transform()->parent()});
      });
  FixtureResourceCell* chest = ShownChest({Item(kPurple), Coins()});
  ASSERT_NE(chest, nullptr);
  NormalBoxOpen3DAnim* anim = chest->boxOpenAnim.Get();
  // The tap must come first, as it draws the anchors from which the balls start.
  chest->ShowClickEvent();
  // Spreads the anchors 10 units apart, so that each start point tells which anchor it came from.
  // With the chest at x = 300, anchor 4 lies at (340, 0, 5).
  for (size_t i = 0; i < anim->resourceTrans.size(); ++i)
    anim->resourceTrans[i]->SetLocalPosition({10.0f * static_cast<float>(i), 0, 5});
  // Called directly instead of waiting for its moment in the opening.
  anim->PlayPlayEffect();
  ASSERT_TRUE(RunUntil([&] { return !effects.empty(); }));
  const EffectCall& e = effects[0];
  EXPECT_EQ(e.parent, scene->transform()) << "under the parent of the animation's parent";
  EXPECT_EQ(e.realFrom, Vector3(300, 0, 0)) << "the chest's place";
  ASSERT_EQ(e.from.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(e.from[i], anim->resourceTrans[static_cast<size_t>(anim->tempDic[i].first)]->position())
        << "anchor " << i << ", in the effect's space at the scene's origin";
    EXPECT_EQ(e.from[i], Vector3(300 + 10.0f * static_cast<float>(anim->tempDic[i].first), 0, 5));
    // Both balls are orange although the rewards are purple and blue: the ball, unlike the light
    // on the anchor, doesn't follow the quality.
    EXPECT_EQ(e.paths[i], "Effects/TanSuo/Item/Fx_LightBall_Orange");
    EXPECT_EQ(e.endPaths[i], "Effects/TanSuo/Item/Fx_LightBallBlast_Orange");
  }
  EXPECT_EQ(e.to, Vector3(0, 80, 0)) << "the avatar's place plus its item-effect anchor";
  EXPECT_EQ(e.end, avatar->transform());
  EXPECT_TRUE(anim->eft);
}

// ---- Taps that must not lock the scene.

TEST_F(PickUpTest, ATapOnAChestWhoseOpeningStillLoadsIsRefusedAndLocksNothing) {
  // The asynchronous mode is needed here, since in the other mode the opening would be there
  // before the tap.
  Start(true);
  FixtureResourceCell* chest = Make(Data::kChest, {Coins()});
  // A collider known before the model arrives.
  Engine::GameObject* body = Engine::GameObject::Create("early", chest->charactorTrans.Get());
  body->AddComponent<Engine::BoxCollider>();
  // Makes the cell pick up this collider now, so there is something the tap could wrongly switch
  // off.
  chest->GetCollider();
  ASSERT_FALSE(chest->boxOpenAnim);
  chest->ShowClickEvent();
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(scene->_3DClickListener->enabled());
  EXPECT_TRUE(Enabled(*chest));
  EXPECT_TRUE(Logged("is tapped while its opening still loads; refused"));
  // Waits for both the opening and the model, then the same chest must accept a tap; the refusal
  // leaves no trace on it.
  ASSERT_TRUE(RunUntil([&] { return chest->boxOpenAnim && chest->charactorObj; }));
  chest->ShowClickEvent();
  EXPECT_FALSE(scene->clickable) << "once loaded the tap opens it";
  EXPECT_FALSE(Enabled(*chest));
}

// One way for a reward to lack its animation, with the message that must appear in the log.
struct BrokenCase {
  const char* name;
  int32_t type;
  int32_t eventId;
  const char* logged;
};

TEST_F(PickUpTest, ARewardWithoutItsAnimationIsTakenAtOnceAndLocksNothing) {
  Start(false);
  // Two failures for each type: an event id without a row, and a row whose timeline asset can't be
  // loaded. Both must lead to the same result.
  const std::vector<BrokenCase> cases = {
      {"chest of no event row", Data::kChest, 4242, "names map event 4242, which has no row"},
      {"chest of a missing asset", Data::kChest, kLateEvent, "PlayableAssets/NormalMap/nowhere could not be loaded"},
      {"item of no event row", Data::kItem, 4242, "names map event 4242, which has no row"},
      {"item of a missing asset", Data::kItem, kLateEvent, "PlayableAssets/NormalMap/nowhere could not be loaded"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureResourceCell* cell = Make(c.type, {Coins()}, {300, 0}, c.eventId);
    RunFrames(1);
    // Without this an item would fly to the avatar and never need its pick-up animation, so its
    // failure would not be met.
    cell->autoCollect = false;
    cell->ShowClickEvent();
    RunFrames(1);
    EXPECT_TRUE(Logged(c.logged));
    // The player still gets the reward: one request is sent, the cell counts as opened, and the
    // scene stays free for the next tap.
    EXPECT_EQ(cell->requests, 1);
    EXPECT_TRUE(cell->opened);
    EXPECT_TRUE(scene->clickable);
    Engine::Object::Destroy(cell->gameObject());
    RunFrames(1);
  }
}

TEST_F(PickUpTest, ARefusedTapLeavesTheRewardAndTheSceneUntouched) {
  Start(false);
  for (int32_t type : {Data::kChest, Data::kItem}) {
    FixtureResourceCell* cell = Make(type, {Coins()});
    // Waits for the model, so that the refusal below comes from `allow` and not from something
    // still loading.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(cell->charactorObj); }));
    cell->allow = false;
    cell->ShowClickEvent();
    // Longer than the 1.5 s after which an item sends and the 2 s after which a chest opens its
    // panel, so a tap that had been accepted would show.
    Seconds(3);
    EXPECT_TRUE(scene->clickable);
    EXPECT_TRUE(Enabled(*cell));
    EXPECT_EQ(cell->requests, 0);
    EXPECT_FALSE(cell->opened);
  }
}

// ---- Items.

TEST_P(PickUpLoadTest, AnAutoCollectedItemFliesIntoTheAvatarAndSendsOnArrival) {
  // The two numbers are x and z on the ground, so the item stands at (300, 0, 400), 500 units from
  // the avatar.
  FixtureResourceCell* item = Make(Data::kItem, {Coins()}, {300, 400});
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(item->charactorObj); }));
  // Collecting automatically is what a fresh item does; the next test turns it off.
  ASSERT_TRUE(item->autoCollect);
  EXPECT_TRUE(item->IsResourceCell());
  item->ShowClickEvent();
  EXPECT_FALSE(scene->clickable);
  // The item itself carries the follower; no pick-up object is made for the flight.
  TweenFollow* follow = item->gameObject()->GetComponent<TweenFollow>();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(follow->followedTransform.Get(), avatar->transform());
  EXPECT_FLOAT_EQ(follow->speed, 15);
  EXPECT_FLOAT_EQ(follow->addSpeed, 0.5f);
  // From (300, 0, 400) towards the avatar at the origin: (-0.6, 0, -0.8).
  EXPECT_NEAR(follow->startDirection.x, -0.6f, 1e-5f);
  // -300 / 500 = -0.6 and -400 / 500 = -0.8, so the direction has length 1.
  EXPECT_NEAR(follow->startDirection.z, -0.8f, 1e-5f);
  EXPECT_TRUE(follow->ifPlay);
  // The request belongs to the arrival, not to the tap, and the scene stays locked until then.
  EXPECT_EQ(item->requests, 0);
  ASSERT_TRUE(RunUntil([&] { return item->requests > 0; }));
  EXPECT_EQ(item->requests, 1);
  EXPECT_TRUE(scene->clickable);
  item->ShowClickEvent();
  RunFrames(2);
  EXPECT_EQ(item->requests, 1) << "a taken item ignores taps";
}

TEST_P(PickUpLoadTest, AnItemWithItsPickUpPlaysItAndSendsAfterTheOpeningDuration) {
  FixtureResourceCell* item = Make(Data::kItem, {Coins()}, {300, 0});
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(item->charactorObj); }));
  item->autoCollect = false;  // as a mode's own check decides
  item->ShowClickEvent();
  EXPECT_FALSE(scene->clickable);
  NormalItemCollect3DAnim* anim = nullptr;
  // The pick-up may load over several frames. It is found as the first child of the animation
  // layer, so that layer must hold nothing else here.
  ASSERT_TRUE(RunUntil([&] {
    Engine::Transform* layer = scene->animTrans.Get();
    anim = layer->childCount() ? layer->GetChild(0)->gameObject()->GetComponent<NormalItemCollect3DAnim>() : nullptr;
    return anim != nullptr;
  }));
  EXPECT_EQ(item->trackName, "Box");
  EXPECT_EQ(anim->transform()->position(), item->transform()->position());
  // The circle of the pick-up takes over the place of the item's own selection mark.
  EXPECT_EQ(anim->circleObj->position(), item->selectObj->transform()->position());
  EXPECT_EQ(anim->resourceCell.Get(), item);
  // The pick-up destroys itself with its timeline, so its end is checked through this reference.
  const Engine::Ref<NormalItemCollect3DAnim> held(anim);
  Engine::PlayableDirector* director = anim->cellAnim->director.Get();
  const auto* mainTrack = director->playableAsset()->tracks[0].get();
  EXPECT_FALSE(director->playing) << "the avatar turns first";
  Seconds(avatar->turnDuration + 2 * kFrame);
  EXPECT_TRUE(director->playing);
  EXPECT_EQ(director->GetGenericBinding(mainTrack), avatar->transform());
  EXPECT_TRUE(item->playingEvent);
  // Together with the turn and two frames already run, this stops three frames before 1.5 s. The
  // four frames after it pass that mark by one.
  Seconds(1.5f - avatar->turnDuration - 5 * kFrame);
  EXPECT_EQ(item->requests, 0);
  Seconds(4 * kFrame);
  EXPECT_EQ(item->requests, 1) << "sent 1.5 s after the pick-up loaded";
  EXPECT_TRUE(scene->clickable);
  // Sending the request doesn't release the avatar; that happens later, at moveableTime.
  EXPECT_EQ(director->GetGenericBinding(mainTrack), avatar->transform());
  Seconds(anim->moveableTime - 1.5f + 2 * kFrame);
  EXPECT_EQ(director->GetGenericBinding(mainTrack), nullptr) << "the avatar is let go";
  // The timeline ends 4 s after it began and takes its object along.
  Seconds(static_cast<float>(kOpeningLength) - anim->moveableTime + avatar->turnDuration);
  RunFrames(1);
  EXPECT_FALSE(held);
  EXPECT_FALSE(item->playingEvent);
}

// The first reward decides the way: ordinary ones fly on the screen, a task item is announced by
// an event instead.
struct FlyCase {
  const char* name;
  DropVo first;
  bool toTaskList;
};

TEST_P(PickUpLoadTest, RemovingAnItemFliesItsFirstRewardOrRaisesTheTaskListFlight) {
  const std::vector<FlyCase> cases = {
      {"coins", Coins(30), false},
      {"a bag item", Item(kBlue), false},
      {"a task item (sub-type 5)", Item(kTaskItem), true},
  };
  std::vector<Payload> raised;
  // Keeps each event raised, so that both its absence and its contents can be checked.
  listeners.Listen(GameEventTypeDefine::TanSuoCollectFly, [&](const Payload& p) { raised.push_back(p); });
  for (const FlyCase& c : cases) {
    SCOPED_TRACE(c.name);
    flights.clear();
    raised.clear();
    // Right below the camera: the screen's centre, so the start point is the origin.
    FixtureResourceCell* cell = Make(Data::kItem, {c.first, Coins(5)}, {0, 0});
    const Engine::Ref<FixtureResourceCell> item(cell);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(cell->charactorObj); }));
    // Removal goes through the scene here, not through the cell's own Remove.
    scene->RemoveCell(cell);
    // The result is left unchecked on purpose: for the task item no flight comes and the wait
    // simply runs out, while the checks below decide for each case.
    RunUntil([&] { return !flights.empty(); }, 20);
    if (c.toTaskList) {
      EXPECT_TRUE(flights.empty());
      ASSERT_EQ(raised.size(), 1u);
      const auto* list = raised[0].As<std::vector<Payload>>();
      ASSERT_NE(list, nullptr);
      // The event carries a list of four: the number 1, the reward, the start point and a flag.
      // The size is asserted first because the entries are read by index.
      ASSERT_EQ(list->size(), 4u);
      EXPECT_EQ((*list)[0].AsInt(), 1);
      ASSERT_NE((*list)[1].As<DropVo>(), nullptr);
      EXPECT_EQ((*list)[1].As<DropVo>()->itemId, kTaskItem);
      ASSERT_NE((*list)[2].As<Vector3>(), nullptr);
      // The start point comes from projecting the item onto the screen, so a small tolerance is
      // allowed; z must be exactly 0.
      EXPECT_NEAR((*list)[2].As<Vector3>()->x, 0, 0.05f);
      EXPECT_NEAR((*list)[2].As<Vector3>()->y, 0, 0.05f);
      EXPECT_EQ((*list)[2].As<Vector3>()->z, 0);
      EXPECT_TRUE((*list)[3].AsBool(false));
    } else {
      EXPECT_TRUE(raised.empty());
      ASSERT_EQ(flights.size(), 1u);
      const FlyCall& f = flights[0];
      EXPECT_EQ(f.drop.itemId, c.first.itemId);
      // The amount tells the rewards apart where the id can't: the first coins number 30, the
      // second 5.
      EXPECT_EQ(f.drop.itemNum, c.first.itemNum);
      EXPECT_NEAR(f.start.x, 0, 0.05f);
      EXPECT_NEAR(f.start.y, 0, 0.05f);
      EXPECT_EQ(f.offset, Vector3::zero());
      EXPECT_TRUE(f.showIcon);
      EXPECT_EQ(f.iconType, 2);
      EXPECT_NE(f.target, nullptr);
      EXPECT_EQ(f.target, f.panelTarget) << "the panel's own dungeon target";
      EXPECT_FALSE(f.blUp);
      EXPECT_FLOAT_EQ(f.disappear, 1);
    }
    RunFrames(1);
    EXPECT_FALSE(item) << "the item is destroyed";
  }
}

TEST_F(PickUpTest, AChestIsNotRemovedWhileItIsBeingOpened) {
  Start(false);
  FixtureResourceCell* cell = ShownChest({Coins()});
  const Engine::Ref<FixtureResourceCell> chest(cell);
  // The flag is set by hand, without a tap, so that it alone is what holds the removal back.
  cell->ifOpening = true;
  cell->Remove();
  RunFrames(1);
  ASSERT_TRUE(chest);
  cell->ifOpening = false;
  // The earlier call was dropped, not postponed: the chest goes only when Remove is called again
  // after the flag is cleared.
  cell->Remove();
  RunFrames(1);
  EXPECT_FALSE(chest);
  EXPECT_TRUE(flights.empty()) << "a chest flies nothing on removal";
}

}  // namespace
}  // namespace Veyrun::Testing
