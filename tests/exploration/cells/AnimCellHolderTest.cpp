// The map-event holder: cells wait until the timeline has loaded, then go to its controller in
// the order they came; the holder goes with the timeline's end when the timeline says so.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "exploration/world/cells/TanSuo3DAnimCell.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/MapCellTables.h"
#include "exploration/TanSuoWorldFixture.h"

namespace Veyrun::Testing {
namespace {

// Drives the holder through Create and AddCell with one prefab that carries a TanSuo3DCellAnim
// controller and one that does not. SetUp fills the controller's Create and AddCell slots with
// recorders, so the row, the end callback and the cells handed on land in the fixture and a test
// can fire the end itself. A test makes a holder, runs frames until the load shows its result,
// then compares what was recorded with what the holder still stores.
class AnimCellHolderTest : public TanSuoWorldTest {
 public:
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    AddPrefab("PlayableAssets/TanSuo2/ev/with", Prefab::Node("with").Add(Prefab::Script<TanSuo3DCellAnim>()));
    AddPrefab("PlayableAssets/TanSuo2/ev/without", Prefab::Node("without"));
    HotFix::MethodSlot<&TanSuo3DCellAnim::Create>{}.Fill(
        [this](TanSuo3DCellAnim*, std::shared_ptr<const StaticTanSuoMapEventVo> vo, TanSuo3DScene*,
               std::function<void()> end) {
          created = vo;
          onEnd = std::move(end);
        });
    HotFix::MethodSlot<&TanSuo3DCellAnim::AddCell>{}.Fill(
        [this](TanSuo3DCellAnim*, TanSuo3DBaseCell* cell) { added.push_back(cell); });
    StartWorld();
  }

  TanSuo3DAnimCell* Holder(const std::string& animPath) {
    auto row = std::make_shared<StaticTanSuoMapEventVo>();
    row->id = 61;
    // The row holds just the tail of the path: "ev/with" leads to the prefab added as
    // "PlayableAssets/TanSuo2/ev/with".
    row->animPath = animPath;
    auto* holder = Engine::GameObject::Create("holder")->AddComponent<TanSuo3DAnimCell>();
    holder->Create(row, nullptr);
    return holder;
  }
  static TanSuo3DBaseCell* Cell(const char* name) {
    return Engine::GameObject::Create(name)->AddComponent<TanSuo3DBaseCell>();
  }

  std::shared_ptr<const StaticTanSuoMapEventVo> created;
  std::function<void()> onEnd;
  std::vector<TanSuo3DBaseCell*> added;
};

TEST_F(AnimCellHolderTest, StoredCellsGoToTheControllerInOrderAndLaterOnesStraightThrough) {
  TanSuo3DAnimCell* holder = Holder("ev/with");
  TanSuo3DBaseCell* a = Cell("a");
  TanSuo3DBaseCell* b = Cell("b");
  holder->AddCell(a);
  holder->AddCell(b);
  ASSERT_TRUE(RunUntil([&] { return holder->anim.Get() != nullptr; }));
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->id, 61);
  // Comparing whole vectors checks order and count at once: {b, a}, or a cell handed on twice,
  // would fail.
  EXPECT_EQ(added, (std::vector<TanSuo3DBaseCell*>{a, b}));
  EXPECT_TRUE(holder->storedNpc.empty());
  // No frame runs between this add and the check, so the cell has to reach the controller within
  // the AddCell call.
  TanSuo3DBaseCell* c = Cell("c");
  holder->AddCell(c);
  EXPECT_EQ(added.back(), c);
  EXPECT_TRUE(holder->storedNpc.empty());
}

TEST_F(AnimCellHolderTest, TheEndTakesTheHolderOnlyWhenTheTimelineSaysSo) {
  for (bool destroyOnFinish : {false, true}) {
    SCOPED_TRACE(destroyOnFinish);
    // Cleared for the second round, or the callback of the first holder would satisfy the check
    // below.
    onEnd = nullptr;
    // The Ref can be asked after its object is destroyed and then reads false, which a raw pointer
    // could not tell.
    Engine::Ref<TanSuo3DAnimCell> holder(Holder("ev/with"));
    ASSERT_TRUE(RunUntil([&] { return holder->anim.Get() != nullptr; }));
    holder->anim->destroyOnFinish = destroyOnFinish;
    ASSERT_TRUE(onEnd);
    onEnd();
    // Gives a destruction requested by the callback a frame to take effect.
    RunFrames(1);
    EXPECT_EQ(static_cast<bool>(holder), !destroyOnFinish);
  }
}

TEST_F(AnimCellHolderTest, ATimelineWithoutAControllerKeepsItsCellsWaitingAndIsLogged) {
  TanSuo3DAnimCell* holder = Holder("ev/without");
  holder->AddCell(Cell("a"));
  // No controller arrives to wait for here, so the log line is the sign that the load has ended.
  ASSERT_TRUE(RunUntil([&] { return log->Contains("has no controller"); }));
  EXPECT_EQ(holder->storedNpc.size(), 1u);
  EXPECT_TRUE(added.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
