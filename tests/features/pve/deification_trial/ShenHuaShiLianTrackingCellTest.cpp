// The entrance marker of the deification map: the closed look's countdown, which runs on past
// the opening until the next 1221 switches the marker to the attempts.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "features/pve/DamageBossesFixture.h"
#include "features/pve/deification_trial/ShenHuaShiLianTrackingCell.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// Tuesday 7 January 2025, 00:00 at UTC+8: type 2 opens when type 1 is open on the 6th.
constexpr int64_t kNextMidnight = 1736179200000;

class ShenHuaShiLianTrackingCellTest : public DamageBossesTest {
 protected:
  ShenHuaShiLianTrackingCell* Marker(int32_t type) {
    Engine::GameObject* go =
        Prefab::Build::Tree("marker", ShenHuaShiLianTrackingCell::Describe(type), nullptr);
    auto* cell = go ? go->GetComponent<ShenHuaShiLianTrackingCell>() : nullptr;
    RunFrames(1);
    // As the map screen's marker component binds it: shown, then told its data.
    if (cell) cell->Init(nullptr, followed.Get());
    if (cell) cell->Create(Payload());
    RunFrames(1);
    return cell;
  }
  void SetUp() override {
    DamageBossesTest::SetUp();
    followed = Engine::GameObject::Create("entrance")->transform();
  }
  Engine::Ref<Engine::Transform> followed;
  static std::string Look(ShenHuaShiLianTrackingCell* cell) {
    if (cell->groupChallengeTime.Get()->activeSelf() && !cell->groupCountDown.Get()->activeSelf())
      return "attempts " + cell->txtChallengeTime.Get()->text;
    if (!cell->groupChallengeTime.Get()->activeSelf() && cell->groupCountDown.Get()->activeSelf())
      return "countdown " + cell->txtCountDown.Get()->text;
    return "both or neither";
  }
};

TEST_F(ShenHuaShiLianTrackingCellTest, ATypeOpeningWhileShownSwitchesAtTheNext1221) {
  Respond(Records({{1, 1, 0, true}}));
  RunFrames(1);
  ShenHuaShiLianTrackingCell* open = Marker(1);
  ShenHuaShiLianTrackingCell* next = Marker(2);
  ShenHuaShiLianTrackingCell* unknown = Marker(3);
  ASSERT_TRUE(open && next && unknown);
  EXPECT_EQ(Look(open), "attempts 1/2");
  EXPECT_EQ(Look(next), "countdown 14小时00分后开启");
  EXPECT_EQ(Look(unknown), "countdown 01天14小时后开启") << "no record: closed, with its countdown";
  // The opening passes: the countdown runs on into the past.
  DataPool::instance->SetServerTime(kNextMidnight + 90000);
  RunFrames(1);
  EXPECT_EQ(Look(next), "countdown 00小时-1分后开启");
  Respond(Records({{1, 0, 0, false}, {2, 0, 0, true}}));
  RunFrames(1);
  EXPECT_EQ(Look(next), "attempts 2/2");
  EXPECT_EQ(Look(open), "countdown 02天23小时后开启");
}

}  // namespace
}  // namespace Veyrun::Testing
