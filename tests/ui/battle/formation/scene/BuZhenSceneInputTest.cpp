/*
 * Drives the 3D formation scene with a simulated finger and checks what it reports and where the
 * heroes end up. World points on the grid are turned into screen points by the scene's own camera,
 * and press, move and release take a frame or more each. The scene answers through
 * changePosCallBack and the event bus, and Told collects both for comparison with the cells. Open
 * has to run, and the models have to be loaded, before the finger can pick a unit. The last two
 * tests work out the target line's curve and the move guide's rectangle without a scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/ui/_3DClickListener.h"
#include "models/competitive/XueZhanModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/media/LineRenderer.h"
#include "platform/engine/media/Rendering.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "ui/common/rewards/BezierTool.h"
#include "ui/battle/formation/scene/BuZhenMoveGuide.h"
#include "ui/battle/formation/scene/BuZhenSceneFixture.h"

namespace Veyrun::Testing {
namespace {

using Pos = std::array<int32_t, 2>;

// What the scene told the formation screen.
struct Told {
  // The target cell comes first, then the start: {2, 3, 2, 0} is a drag from (2,0) to (2,3).
  std::vector<std::array<int32_t, 4>> changes;  // changePosCallBack
  // Borrowed pointers; the heroes belong to the hero model and are compared with OwnedHero.
  std::vector<HeroVo*> removed;                 // BuZhenHeroCellClick
  std::vector<std::string> cards;               // BuZhenShowHeroInfo: "hero <index>", "unit <enemy id>", "none"
  // A boolean payload is added to the name, as in "update false".
  std::vector<std::string> updates;             // BuZhenUpdate and BuZhenChangeEnd, in order
};

class BuZhenScenePointerTest : public BuZhenSceneTest {
 protected:
  void SetUp() override {
    BuZhenSceneTest::SetUp();
    // 1440 pixels wide: a pointer distance is half the pixel distance.
    Engine::Screen::SetResolution(1440, 720, false);
    AddPublicPanels();
    auto& bus = EventCenter::instance();
    bus.AddListener(GameEventTypeDefine::BuZhenHeroCellClick, Recorder("removed"));
    bus.AddListener(GameEventTypeDefine::BuZhenShowHeroInfo, Recorder("cards"));
    bus.AddListener(GameEventTypeDefine::BuZhenUpdate, Recorder("update"));
    bus.AddListener(GameEventTypeDefine::BuZhenChangeEnd, Recorder("changeEnd"));
  }

  void TearDown() override {
    auto& bus = EventCenter::instance();
    // Recorder builds a new callback here, so removal depends on the owner and name passed to
    // Named being the same as in SetUp, not on the lambda.
    bus.RemoveListener(GameEventTypeDefine::BuZhenHeroCellClick, Recorder("removed"));
    bus.RemoveListener(GameEventTypeDefine::BuZhenShowHeroInfo, Recorder("cards"));
    bus.RemoveListener(GameEventTypeDefine::BuZhenUpdate, Recorder("update"));
    bus.RemoveListener(GameEventTypeDefine::BuZhenChangeEnd, Recorder("changeEnd"));
    // Tests fill method slots such as CheckOverUI and CheckLockBuZhen. The slots are shared by the
    // whole process, so a replacement left in one would steer later tests.
    HotFix::Registry::Instance().ClearAll();
    _3DClickListener::blockClick = false;
    GuideSeam::Set(nullptr);
    WuJinJinJieSkipCheckComponent::instance.reset();
    BuZhenSceneTest::TearDown();
  }

  CallBackFunctionWithObject Recorder(const std::string& kind) {
    // The owner is the address of told and the name contains the kind; together they identify a
    // recorder when it is removed.
    return CallBackFunctionWithObject::Named(&told, "bz-told-" + kind, [this, kind](const Payload& p) {
      if (kind == "removed") {
        if (auto* hero = p.As<Engine::Ref<HeroVo>>()) told.removed.push_back(hero->Get());
      } else if (kind == "cards") {
        // The payload is tried as a hero, then as an enemy unit. An unexpected type is written
        // down as "other", so it fails a comparison instead of passing unnoticed.
        if (auto* hero = p.As<Engine::Ref<HeroVo>>())
          told.cards.push_back("hero " + std::to_string((*hero)->index));
        else if (auto* unit = p.As<std::shared_ptr<const EnemyBuZhenVo>>())
          told.cards.push_back("unit " + std::to_string((*unit)->enemyHeroId));
        else
          told.cards.push_back(p.IsNone() ? "none" : "other");
      } else {
        told.updates.push_back(kind + (p.IsBool() ? (p.AsBool() ? " true" : " false") : ""));
      }
    });
  }

  // Opens the scene with heroes 1 and 2 owned, `own` placed, the wolves of `enemies` facing them.
  void Open(const std::vector<BuZhenPosVo>& own, const std::vector<Pos>& enemies = {{2, 6}}) {
    UseFormation(2);
    ASSERT_TRUE(OpenScene());
    // A scene just opened has no callback, so it is set before the first finger event; without it
    // no position change would be recorded.
    scene->changePosCallBack = [this](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
      told.changes.push_back({x1, y1, x2, y2});
    };
    scene->InitBattle(1, Wolves(enemies), nullptr);
    scene->UpdateAllCell(own);
    // The pick boxes belong to the unit models, so a press before the models are in would find no
    // body to hit. A failing ASSERT ends this helper, not the test that called it.
    ASSERT_TRUE(RunUntilLoaded());
  }

  Engine::Vector3 ScreenOf(Engine::Vector3 world) const {
    // A touch has two coordinates, so the depth returned by the camera is replaced with 0.
    const Engine::Vector3 p = scene->overlayCamera->WorldToScreenPoint(world);
    return {p.x, p.y, 0};
  }
  Engine::Vector3 ScreenOf(Pos cell) const { return ScreenOf(CellWorld(cell)); }
  Engine::Vector3 CellWorld(Pos cell) const {
    // Cells are 2.5 apart, with column 2 at x 0 and row 0 at z −10. Cell (4,3) lies at (2.5 × 4 −
    // 5, 0, 2.5 × 3 − 10) = (5, 0, −2.5). The own rows 0 to 3 therefore end at z −2.5, and row 6
    // is at z 5.
    return scene->heroTrans->TransformPoint({2.5f * cell[0] - 5, 0, 2.5f * cell[1] - 10});
  }

  static void Finger(Engine::Vector3 at, Engine::TouchPhase phase) {
    Engine::Touch t;
    // The same id in all phases makes them one finger's gesture.
    t.fingerId = 0;
    t.position = {at.x, at.y};
    t.phase = phase;
    // Replaces the whole touch list, which stays in force until the next call.
    Engine::Input::SetTouches({t});
  }
  void Press(Engine::Vector3 at) {
    Finger(at, Engine::TouchPhase::Began);
    RunFrames(1);
  }
  void Move(Engine::Vector3 at) {
    Finger(at, Engine::TouchPhase::Moved);
    RunFrames(1);
  }
  void Release(Engine::Vector3 at) {
    Finger(at, Engine::TouchPhase::Ended);
    RunFrames(1);
    // The list is emptied for a frame so that the ended touch is not seen again and the next press
    // starts from no touch.
    Engine::Input::SetTouches({});
    RunFrames(1);
  }
  void Drag(Engine::Vector3 from, Engine::Vector3 to) {
    // With both points equal this is a tap, which is how the tests below make one.
    Press(from);
    Move(to);
    Release(to);
  }
  // From the cell to the screen point of a world point on the ground.
  void DragCellTo(Pos cell, Engine::Vector3 world) { Drag(ScreenOf(cell), ScreenOf(world)); }

  Told told;
};

// Hero 1 stands on (2,0); the other own cells are empty. Pointer distances are in pixels of a
// 720-wide screen: the screen's own pixels at 720, half of them at 1440.
TEST_F(BuZhenScenePointerTest, TapAndDropThresholds) {
  // The distance counts when ground is empty; otherwise the drop point decides.
  struct Case {
    const char* name;
    float distance;                         // a move of this pointer distance along the screen's x, or
    std::optional<Engine::Vector3> ground;  // a drop on this ground point
    bool tap;
    std::optional<Pos> movedTo;
    bool removed;
  };
  // Around (2,0) at z −10: a tap needs less than 5 pointer units. A drop goes to a cell 1.4 away
  // but to none at 1.6, which is a removal. At z −8.75 the start and (2,1) are both 1.25 away and
  // the other cell wins. The point (−1, −11) is √2 ≈ 1.41 from the start and about 1.8 from (1,0),
  // so the hero stays.
  const Case cases[] = {
      {"4.5 is a tap", 4.5f, std::nullopt, true, std::nullopt, false},
      {"exactly 5 is a drop, back near its start", 5, std::nullopt, false, std::nullopt, false},
      {"1.4 before the empty cell moves there", 0, Engine::Vector3{0, 0, -2.5f + 1.4f}, false, Pos{2, 3}, false},
      {"1.25 from both its start and the next cell moves there", 0, Engine::Vector3{0, 0, -8.75f}, false, Pos{2, 1},
       false},
      {"1.6 beyond every own cell is a removal", 0, Engine::Vector3{0, 0, -2.5f + 1.6f}, false, std::nullopt, true},
      {"1.41 beside its own start stays", 0, Engine::Vector3{-1, 0, -11}, false, std::nullopt, false},
  };
  for (const int width : {720, 1440}) {
    SCOPED_TRACE(width);
    // The heights are 1280 and 640, so the pixel count stays the same while the width doubles.
    Engine::Screen::SetResolution(width, 720 * 1280 / width, false);
    // Turns pointer units into pixels: 4.5 is 4.5 pixels at 720 and 9 at 1440, and both must count
    // as a tap.
    const float pixels = static_cast<float>(width) / 720;
    Open({BuZhenPosVo(1, 2, 0)});
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // The previous case may have moved the hero, so it is put back on (2,0) first.
      scene->UpdateAllCell({BuZhenPosVo(1, 2, 0)});
      ASSERT_TRUE(RunUntilLoaded());
      // Cleared after the cells are set up, so that what remains is the work of this drag.
      told = {};
      const Engine::Vector3 from = ScreenOf(Pos{2, 0});
      if (c.ground)
        Drag(from, ScreenOf(*c.ground));
      else
        Drag(from, from + Engine::Vector3{c.distance * pixels, 0, 0});
      EXPECT_EQ(told.cards, c.tap ? std::vector<std::string>{"hero 1"} : std::vector<std::string>{});
      if (c.movedTo) {
        const Pos to = *c.movedTo;
        EXPECT_EQ(told.changes, (std::vector<std::array<int32_t, 4>>{{to[0], to[1], 2, 0}}));
        EXPECT_EQ(Own(to[0], to[1])->heroIndex, 1);
        EXPECT_EQ(Own(2, 0)->heroIndex, -1);
        // The update comes before the end of the change, and both come only with a move.
        EXPECT_EQ(told.updates, (std::vector<std::string>{"update false", "changeEnd"}));
      } else {
        EXPECT_TRUE(told.changes.empty());
        EXPECT_EQ(Own(2, 0)->heroIndex, 1);
        EXPECT_TRUE(told.updates.empty());
      }
      // The removal is just reported; the check above found the hero still on its cell.
      EXPECT_EQ(told.removed, c.removed ? std::vector<HeroVo*>{OwnedHero(1).get()} : std::vector<HeroVo*>{});
      EXPECT_EQ(Own(2, 0)->transform()->localPosition(), Own(2, 0)->initPos) << "the drag always ends at home";
    }
    // The next width opens a scene of its own, and the frames let this one go first.
    scenes->Destroy(Scenes::BuZhenScene);
    RunFrames(2);
  }
}

TEST_F(BuZhenScenePointerTest, TheUnitFollowsThePointerOnlyBeyondFive) {
  Open({BuZhenPosVo(1, 2, 0)});
  const Engine::Vector3 from = ScreenOf(Pos{2, 0});
  Press(from);
  // Ten pixels on the 1440-wide screen are 5 pointer units, the last distance at which the unit
  // stays put. The colliders and markers checked below have switched to the drag already.
  Move(from + Engine::Vector3{10, 0, 0});  // exactly 5
  EXPECT_EQ(Own(2, 0)->transform()->localPosition(), Own(2, 0)->initPos);
  // No ray finds the dragged cell, though it still knows its colliders.
  ASSERT_EQ(Own(2, 0)->bodyCollider.size(), 1u);
  EXPECT_FALSE(Own(2, 0)->planeCollider->enabled);
  EXPECT_FALSE(Own(2, 0)->bodyCollider[0]->enabled);
  EXPECT_TRUE(Own(2, 0)->CheckCollider(Own(2, 0)->bodyCollider[0].Get()));
  EXPECT_TRUE(Own(2, 0)->objQuad->activeSelf()) << "every own cell shows its markers while dragging";
  EXPECT_NE(Own(2, 0)->objQuad->transform()->parent(), Own(2, 0)->transform()) << "the markers stay put";
  // Half a unit past the centre of (2,1), which lies at z −7.5, and well away from (2,2) at z −5.
  const Engine::Vector3 ground{0, 0, -7.5f + 0.5f};
  Move(ScreenOf(ground));
  Move(ScreenOf(ground));  // the highlight follows the frame after the unit moved
  const Engine::Vector3 at = Own(2, 0)->transform()->position();
  // The point went to the screen and back through the camera, so it is compared with a tolerance.
  EXPECT_NEAR(at.x, ground.x, 1e-3);
  EXPECT_NEAR(at.y, ground.y, 1e-3);
  EXPECT_NEAR(at.z, ground.z, 1e-3);
  EXPECT_TRUE(Own(2, 1)->quadActive->activeSelf()) << "the cell under the dragged unit is highlighted";
  EXPECT_FALSE(Own(2, 2)->quadActive->activeSelf());
  Release(ScreenOf(ground));
  EXPECT_EQ(told.changes, (std::vector<std::array<int32_t, 4>>{{2, 1, 2, 0}}));
  // After the drop the markers belong to the cell again, at its origin; otherwise they would not
  // travel with the next change of the cell.
  EXPECT_EQ(Own(2, 0)->objQuad->transform()->parent(), Own(2, 0)->transform());
  EXPECT_EQ(Own(2, 0)->objQuad->transform()->localPosition(), (Engine::Vector3{}));
  EXPECT_TRUE(Own(2, 0)->planeCollider->enabled);
  EXPECT_FALSE(Own(2, 1)->quadActive->activeSelf());
}

TEST_F(BuZhenScenePointerTest, ADropOnAnotherHeroSwapsThem) {
  Open({BuZhenPosVo(1, 2, 0), BuZhenPosVo(2, 4, 3)});
  DragCellTo({2, 0}, CellWorld({4, 3}));
  // One report covers the swap; the screen gets no second one for hero 2.
  EXPECT_EQ(told.changes, (std::vector<std::array<int32_t, 4>>{{4, 3, 2, 0}}));
  EXPECT_EQ(Own(4, 3)->heroVo, OwnedHero(1));
  EXPECT_EQ(Own(2, 0)->heroVo, OwnedHero(2));
  EXPECT_TRUE(told.removed.empty());
}

TEST_F(BuZhenScenePointerTest, ADropOffTheGridTakesTheHeroOffAndTheEnemyHalfToo) {
  Open({BuZhenPosVo(1, 2, 0), BuZhenPosVo(2, 1, 1)});
  // The wolf's cell is at z 5, beyond the own rows, so a drop there is not a swap but a removal.
  DragCellTo({2, 0}, CellWorld({2, 6}));  // onto the wolf
  // The columns reach from x −5 to 5, so x 15 is clear of any cell.
  DragCellTo({1, 1}, {15, 0, 0});         // beside the grid, still on the ground
  EXPECT_EQ(told.removed, (std::vector<HeroVo*>{OwnedHero(1).get(), OwnedHero(2).get()}));
  EXPECT_TRUE(told.changes.empty());
  EXPECT_EQ(Own(2, 0)->heroIndex, 1) << "the screen takes the hero off, not the scene";
}

TEST_F(BuZhenScenePointerTest, FixedAllyTips) {
  Open({BuZhenPosVo(1, 2, 0)});
  // The line-up is set on the own half, at (1,0), where it acts as a fixed ally.
  scene->InitAlly(Wolves({{1, 0}}, 9));
  ASSERT_TRUE(RunUntilLoaded());
  // The target is an empty cell, so the refusal can come only from the ally being dragged.
  DragCellTo({1, 0}, CellWorld({1, 2}));
  // Here the hero could move, but the cell it is dropped on belongs to the ally, which gives the
  // second tip.
  DragCellTo({2, 0}, CellWorld({1, 0}));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"当前伙伴不可移动", "当前伙伴不可与该伙伴交换"}));
  EXPECT_TRUE(told.changes.empty());
  EXPECT_TRUE(told.removed.empty());
  EXPECT_TRUE(told.updates.empty());
  // A tap on the ally shows its unit's card and its target line.
  Drag(ScreenOf(Pos{1, 0}), ScreenOf(Pos{1, 0}));
  EXPECT_EQ(told.cards, (std::vector<std::string>{"unit " + std::to_string(kWolf)}));
  // The line comes from a prefab that is loaded first, so it appears some frames after the tap.
  ASSERT_TRUE(RunUntil([&] { return scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>() != nullptr; }));
  EXPECT_EQ(scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>()->lineRenderer->GetPosition(0),
            CellWorld({1, 0}));
}

TEST_F(BuZhenScenePointerTest, TheLockedWeeklyArenaTellsWhyAndStillShowsTheCard) {
  UseFormation(2);
  ASSERT_TRUE(OpenScene());
  // Open would bring in wolves, so this mode is set up by hand, along with its callback.
  scene->InitXueZhan(11);
  scene->changePosCallBack = [this](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    told.changes.push_back({x1, y1, x2, y2});
  };
  scene->UpdateAllCell({BuZhenPosVo(1, 2, 0)});
  ASSERT_TRUE(RunUntilLoaded());
  // From here the lock check answers true for any model, until TearDown clears the slot.
  HotFix::MethodSlot<&XueZhanModel::CheckLockBuZhen>().Fill([](XueZhanModel*) { return true; });
  DragCellTo({2, 0}, CellWorld({2, 2}));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"当前阵容已锁定，产生巅峰三十二强后解锁。"}));
  EXPECT_TRUE(told.changes.empty());
  EXPECT_TRUE(told.removed.empty());
  Drag(ScreenOf(Pos{2, 0}), ScreenOf(Pos{2, 0}));
  EXPECT_EQ(told.cards, (std::vector<std::string>{"hero 1"}));
  // Gives a line that had been requested by mistake time to appear before its absence is checked.
  RunFrames(3);
  EXPECT_FALSE(scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>()) << "no target line without an enemy side";
}

// The weekly arena and the cross-server contest show no enemy side: a tap shows the card only.
TEST_F(BuZhenScenePointerTest, ModesWithoutAnEnemySideDrawNoTargetLine) {
  struct Case {
    const char* name;
    // The two modes differ in the method that sets them up, so the case holds a pointer to it.
    void (BuZhenScene::*init)(int32_t);
    int32_t battleType;
  };
  UseFormation(2);
  for (const Case& c : {Case{"weekly arena", &BuZhenScene::InitXueZhan, 11},
                        Case{"contest", &BuZhenScene::InitWeiMianZhan, 26}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenScene());
    (scene.Get()->*c.init)(c.battleType);
    scene->UpdateAllCell({BuZhenPosVo(1, 2, 0)});
    ASSERT_TRUE(RunUntilLoaded());
    // Drops what setting up the cells has reported, so the card list holds the tap alone.
    told = {};
    Drag(ScreenOf(Pos{2, 0}), ScreenOf(Pos{2, 0}));
    EXPECT_EQ(told.cards, (std::vector<std::string>{"hero 1"}));
    RunFrames(5);
    // True includes inactive objects, so a line that is merely hidden would be found as well.
    EXPECT_FALSE(scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>(true));
    scenes->Destroy(Scenes::BuZhenScene);
    RunFrames(2);
  }
}

TEST_F(BuZhenScenePointerTest, TappingEnemiesAndGroundShowsAndHidesTheCard) {
  Open({BuZhenPosVo(1, 2, 0)}, {{3, 5}});
  Drag(ScreenOf(Pos{3, 5}), ScreenOf(Pos{3, 5}));
  // Nothing stands at x 15, so the tap reaches the ground and clears the card, which is recorded
  // as "none".
  Drag(ScreenOf(Engine::Vector3{15, 0, 0}), ScreenOf(Engine::Vector3{15, 0, 0}));  // bare ground
  EXPECT_EQ(told.cards, (std::vector<std::string>{"unit " + std::to_string(kWolf), "none"}));
  EXPECT_TRUE(Enemy(3, 5)->quadInfo->activeSelf() == false) << "the ground tap hid the marker";
}

TEST_F(BuZhenScenePointerTest, ATapDrawsTheTargetLineToTheNearestEnemy) {
  // From (2,0) the wolf at (2,5) is 12.5 away and the one at (0,7) about 18.2. The farther one is
  // listed first, so taking the first entry would fail.
  Open({BuZhenPosVo(1, 2, 0)}, {{0, 7}, {2, 5}});
  Drag(ScreenOf(Pos{2, 0}), ScreenOf(Pos{2, 0}));
  ASSERT_TRUE(RunUntil([&] { return scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>() != nullptr; }));
  const BuZhenTargetLine* line = scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>();
  // The start and the end are among the ten points, at index 0 and 9.
  ASSERT_EQ(line->lineRenderer->positionCount(), 10);
  EXPECT_EQ(line->lineRenderer->GetPosition(0), CellWorld({2, 0}));
  EXPECT_EQ(line->lineRenderer->GetPosition(9), CellWorld({2, 5}));
  EXPECT_TRUE(Own(2, 0)->quadInfo->activeSelf()) << "the card shows this cell's hero";
  for (const auto& cell : scene->enemy3DCells)
    EXPECT_FALSE(cell->quadActive->activeSelf()) << "a line to an enemy unit marks no cell";
  // A second press removes it.
  Drag(ScreenOf(Engine::Vector3{15, 0, 0}), ScreenOf(Engine::Vector3{15, 0, 0}));
  // Destroyed objects go at the end of a frame, so the search waits.
  RunFrames(2);
  EXPECT_FALSE(scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>());
}

TEST_F(BuZhenScenePointerTest, ALineRemovedWhileItLoadsNeverShows) {
  Open({BuZhenPosVo(1, 2, 0)});
  // Called directly rather than through a tap, so that nothing but the pending load lies between
  // this call and the removal.
  scene->ShowTargetLine(Own(2, 0));
  scene->DestroyTargetLine();  // the line's asset is still loading
  // Enough frames for the load to finish; its completion must then not build a line that was taken
  // back.
  RunFrames(30);
  EXPECT_FALSE(scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>(true));
}

// With the tower's first-fight win kept, a move in team one waits for the player's answer.
TEST_F(BuZhenScenePointerTest, AKeptFirstFightWinAsksBeforeTheMove) {
  Open({BuZhenPosVo(1, 2, 0)});
  // Set directly, without Create, so no power or report is stored; the presence of an instance is
  // enough to make the check ask.
  WuJinJinJieSkipCheckComponent::instance = std::make_shared<WuJinJinJieSkipCheckComponent>();
  // Set after the scene is open. With another formation being edited, hero 1 would move without a
  // question.
  models->buZhenModel->nowTempBuZhenVo->index = WuJinJinJieSkipCheckComponent::kTeam1;
  DragCellTo({2, 0}, CellWorld({2, 2}));
  UiObject ask = Shown(kConfirmPanelId);
  ASSERT_TRUE(ask);
  EXPECT_TRUE(told.changes.empty());
  EXPECT_TRUE(told.removed.empty()) << "a move handed to the check is no removal";
  // Calls the request's own callback, which does not close the panel. It is destroyed by hand
  // below, or the next search could find this old one.
  ask.get()->GetComponent<TestConfirmPanel>()->request.Cancel(Payload());
  EXPECT_TRUE(told.changes.empty());
  EXPECT_EQ(Own(2, 0)->heroIndex, 1);
  Engine::Object::Destroy(ask.get());
  RunFrames(1);

  DragCellTo({2, 0}, CellWorld({2, 2}));
  UiObject again = Shown(kConfirmPanelId);
  ASSERT_TRUE(again);
  again.get()->GetComponent<TestConfirmPanel>()->request.OK(Payload());
  // The move reported is the second one; the cancelled drag left nothing behind.
  EXPECT_EQ(told.changes, (std::vector<std::array<int32_t, 4>>{{2, 2, 2, 0}}));
  EXPECT_EQ(Own(2, 2)->heroIndex, 1);
  EXPECT_FALSE(WuJinJinJieSkipCheckComponent::instance) << "confirming drops the kept win";
}

TEST_F(BuZhenScenePointerTest, APressOverTheInterfaceNeitherDragsNorClosesTheCard) {
  Open({BuZhenPosVo(1, 2, 0)});
  // The pointer now counts as being over the interface wherever it is. Without this the first drag
  // would remove the hero and the tap would send "none".
  HotFix::MethodSlot<&UIManager::CheckOverUI>().Fill([](const UIManager*) { return true; });
  DragCellTo({2, 0}, {15, 0, 0});
  Drag(ScreenOf(Engine::Vector3{15, 0, 0}), ScreenOf(Engine::Vector3{15, 0, 0}));
  EXPECT_TRUE(told.removed.empty());
  EXPECT_TRUE(told.cards.empty());
  EXPECT_EQ(Own(2, 0)->heroIndex, 1);
}

// A leaper (duty 3) in column 2 with the wolf on row 6: the free rows of its column are handed
// out from the highest down, so it lands on row 7, and that enemy cell is marked.
TEST_F(BuZhenScenePointerTest, ALeapersLineEndsOnItsMarkedLandingCell) {
  StaticDataPool& store = *StaticDataPool::instance;
  for (StaticHeroVo& row : store.staticHeroPool->datapool)
    if (row.id == kHeroTemplate) row.duty = 3;
  for (StaticEnemyShuXingVo& row : store.staticEnemyShuXingPool->datapool)
    if (row.id == kWolf) row.duty = 1;
  Open({BuZhenPosVo(1, 2, 0)}, {{2, 6}});
  Drag(ScreenOf(Pos{2, 0}), ScreenOf(Pos{2, 0}));
  ASSERT_TRUE(RunUntil([&] { return scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>() != nullptr; }));
  const BuZhenTargetLine* line = scene->gameObject()->GetComponentInChildren<BuZhenTargetLine>();
  // Row 7 is at z 7.5, one cell behind the wolf at z 5. The line goes past the enemy to the
  // landing cell.
  EXPECT_EQ(line->lineRenderer->GetPosition(9), CellWorld({2, 7}));
  EXPECT_TRUE(Enemy(2, 7)->objQuad->activeSelf());
  // A line ending on a unit marks no cell, but a landing cell is empty and needs the mark to be
  // seen.
  EXPECT_TRUE(Enemy(2, 7)->quadActive->activeSelf());
  EXPECT_FALSE(Enemy(2, 6)->quadActive->activeSelf());
}

TEST_F(BuZhenScenePointerTest, WhileTheMoveGuideRunsOnlyItsMoveIsTaken) {
  Open({BuZhenPosVo(1, 2, 0), BuZhenPosVo(2, 0, 0)});
  auto record = std::make_shared<StaticBuZhenGuideVo>();
  record->camp = 1;
  // The guide takes the move from (2,0) to (2,1) and refuses other pointer actions.
  record->startPos = {2, 0};
  record->endPos = {2, 1};
  scene->buZhenMoveGuide->StartGuide(record);
  ASSERT_TRUE(scene->CheckBuZhenGuide());
  Drag(ScreenOf(Pos{2, 0}), ScreenOf(Pos{2, 0}));  // a tap
  // Cell (3,1) is free, so without the guide this would be an ordinary move.
  DragCellTo({2, 0}, CellWorld({3, 1}));           // not the guide's move
  // Hero 2 would be taken off here if no guide were running.
  DragCellTo({0, 0}, {15, 0, 0});                  // not a removal either
  EXPECT_TRUE(told.cards.empty());
  EXPECT_TRUE(told.changes.empty());
  EXPECT_TRUE(told.removed.empty());
  DragCellTo({2, 0}, CellWorld({2, 1}));
  EXPECT_EQ(told.changes, (std::vector<std::array<int32_t, 4>>{{2, 1, 2, 0}}));
  scene->buZhenMoveGuide->EndGuide();
  EXPECT_FALSE(scene->CheckBuZhenGuide());
}

class FormationGuideStep : public GuideCommonManagerBase {
 public:
  // Guide 4 at step 2, the state in which the press below moves the tutorial on.
  StepState step{4, 2};
  int advanced = 0;
  StepState NowGuideStep() const override { return step; }
  // Moves to step 3 as well as counting, so that a following press meets the next state and not
  // step 2 again.
  void GoNextGuide() override {
    ++advanced;
    step.nowStep = 3;
  }
};

TEST_F(BuZhenScenePointerTest, TheFormationTutorialsTapAdvancesItAndGuideFourHoldsThePointer) {
  Open({BuZhenPosVo(1, 2, 0)});
  FormationGuideStep guide;
  GuideSeam::Set(&guide);
  _3DClickListener::blockClick = true;
  Press(ScreenOf(Pos{2, 0}));
  // Checked before the finger is lifted: the press alone advances the tutorial, even with clicks
  // blocked.
  EXPECT_EQ(guide.advanced, 1);
  EXPECT_EQ(told.cards, (std::vector<std::string>{"none"}));
  Release(ScreenOf(Pos{2, 0}));
  _3DClickListener::blockClick = false;
  // Forgets the "none" from the press, so that the ignored drag can be checked against empty
  // lists.
  told = {};
  DragCellTo({2, 0}, {15, 0, 0});  // guide 4 at step 3: ignored
  EXPECT_TRUE(told.removed.empty());
  EXPECT_TRUE(told.cards.empty());
  // With no guide step the same drag removes the hero, which shows that it was guide 4 that held
  // the pointer before.
  guide.step = {};
  DragCellTo({2, 0}, {15, 0, 0});
  EXPECT_EQ(told.removed.size(), 1u);
  // The guide is a local object, so the seam must let go of it before the test returns.
  GuideSeam::Set(nullptr);
}

TEST_F(BuZhenScenePointerTest, APlacedHeroPlaysTheEffectOfItsGrade) {
  // The fixture hero is of grade 4.
  AddPrefab("Effects/3DEft/BuZhenScene/Fx_shangzhenOrange", Prefab::Node("Fx_shangzhenOrange"));
  Open({});
  scene->AddCell(1, 1, 1);
  // The effect is loaded after the hero is placed, so its object arrives later.
  ASSERT_TRUE(RunUntil([&] { return Own(1, 1)->tsEft->childCount() == 1; }));
  EXPECT_EQ(Own(1, 1)->tsEft->GetChild(0)->gameObject()->name(), "Fx_shangzhenOrange");
  // The cell keeps one handle for the one effect it loaded.
  EXPECT_EQ(Own(1, 1)->assetHandles.size(), 1u);
}

// Worked values: start (0,0,0), end (3,0,0), two control points at a third and two thirds,
// raised by (e − |i − e|) × h / e = 2/3 with e = 1.5; point 3 (t = 1/3) of the cubic curve is
// (1, 12/27, 0).
TEST(BuZhenTargetLineTest, TheDefaultLineHasTenPointsOverControlPointsRaisedByTwoThirds) {
  Engine::GameObject* object = Engine::GameObject::Create("line");
  auto* line = object->AddComponent<BuZhenTargetLine>();
  // No prefab is involved, so the renderer that Create writes to is attached by hand.
  line->lineRenderer = object->AddComponent<Engine::LineRenderer>();
  line->Create({0, 0, 0}, {3, 0, 0});
  const std::vector<Engine::Vector3>& points = line->bezierTool->controlPoints;
  ASSERT_EQ(points.size(), 4u);
  EXPECT_NEAR(points[1].x, 1, 1e-5);
  EXPECT_NEAR(points[1].y, 2.0 / 3, 1e-5);
  EXPECT_NEAR(points[2].x, 2, 1e-5);
  EXPECT_NEAR(points[2].y, 2.0 / 3, 1e-5);
  // Point i lies at t = i / 9, so point 3 is at t = 1/3. Its height is 3 × 4/9 × 1/3 × 2/3 + 3 ×
  // 2/3 × 1/9 × 2/3 = 8/27 + 4/27 = 12/27.
  ASSERT_EQ(line->lineRenderer->positionCount(), 10);
  EXPECT_EQ(line->lineRenderer->GetPosition(0), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(line->lineRenderer->GetPosition(9), (Engine::Vector3{3, 0, 0}));
  EXPECT_NEAR(line->lineRenderer->GetPosition(3).x, 1, 1e-5);
  EXPECT_NEAR(line->lineRenderer->GetPosition(3).y, 12.0 / 27, 1e-5);
  // No frame runs in this test, so the object is destroyed at once rather than at the end of a
  // frame.
  Engine::Object::DestroyImmediate(object);
}

// Camp 1, skillSize (1, 2) at skillPos (2, 0), cells of 2.5: the quad is 2.5 × 5 and its centre
// lies at z = −11.25 + 2.5 = −8.75, so it spans z −11.25 … −6.25 (rows 0 and 1, at −10 and −7.5)
// of column 2 (x 0).
TEST(BuZhenMoveGuideTest, CampOneCoversRowsUpFromItsPosition) {
  Engine::GameObject* object = Engine::GameObject::Create("guide");
  auto* guide = object->AddComponent<BuZhenMoveGuide>();
  Engine::GameObject* range = Engine::GameObject::Create("groupRange", object->transform());
  // The quad is a child of the range, so the two local offsets add up to its world position.
  Engine::GameObject* quad = Engine::GameObject::Create("quadRange", range->transform());
  guide->groupRange = range->transform();
  guide->quadRange = quad->transform();
  guide->groupMovePoint1 = Engine::GameObject::Create("p1", object->transform())->transform();
  guide->groupMovePoint2 = Engine::GameObject::Create("p2", object->transform())->transform();
  auto record = std::make_shared<StaticBuZhenGuideVo>();
  record->camp = 1;
  record->skillPos = {2, 0};
  record->skillSize = {1, 2};
  record->startPos = {1, 3};
  record->endPos = {4, 0};
  guide->StartGuide(record);
  EXPECT_TRUE(guide->Running());
  EXPECT_EQ(quad->transform()->localScale(), (Engine::Vector3{2.5f, 5, 1}));
  // Half the quad's length of 5, which puts its lower edge on the range's origin.
  EXPECT_EQ(quad->transform()->localPosition(), (Engine::Vector3{0, 0, 2.5f}));
  // Row 0 has its centre at z −10; half a cell less, 1.25, gives its lower edge at −11.25.
  EXPECT_EQ(range->transform()->localPosition(), (Engine::Vector3{0, 0, -11.25f}));
  EXPECT_EQ(quad->transform()->position(), (Engine::Vector3{0, 0, -8.75f}));
  // The move's points use the cell centres: (1,3) gives 2.5 × 1 − 5 = −2.5 and 2.5 × 3 − 10 =
  // −2.5, and (4,0) gives 5 and −10.
  EXPECT_EQ(guide->groupMovePoint1->localPosition(), (Engine::Vector3{-2.5f, 0, -2.5f}));
  EXPECT_EQ(guide->groupMovePoint2->localPosition(), (Engine::Vector3{5, 0, -10}));
  guide->EndGuide();
  EXPECT_FALSE(guide->Running());
  Engine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace Veyrun::Testing
