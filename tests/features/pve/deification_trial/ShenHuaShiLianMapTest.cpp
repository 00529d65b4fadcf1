// The enter cells of the deification hub: an open type's cell opens the enter panel for its
// type, a closed one tips its countdown; both refresh at each 1221.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pve/DamageBossesFixture.h"
#include "features/pve/deification_trial/ShenHuaShiLianEnterPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianMap.h"
#include "features/pve/deification_trial/ShenHuaShiLianPanel.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/objects/Transform.h"
#include "ui/common/markers/NormalMapTracking.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

// Records entries read as type, attempts used, best damage and open flag; a type without an entry
// counts as closed.
class ShenHuaShiLianMapTest : public DamageBossesTest {
 protected:
  // The object stays inactive until type and groupOpen are set, so whatever runs on activation
  // already finds both. ShowView comes last, one frame after activation.
  ShenHuaShiLianEnterCell* Cell(int32_t type) {
    Engine::GameObject* go = Engine::GameObject::Create("enter" + std::to_string(type));
    go->SetActive(false);
    Engine::GameObject* open = Engine::GameObject::Create("groupOpen");
    open->transform()->SetParent(go->transform());
    auto* cell = go->AddComponent<ShenHuaShiLianEnterCell>();
    cell->type = type;
    cell->groupOpen = open;
    go->SetActive(true);
    RunFrames(1);
    cell->ShowView(Payload());
    return cell;
  }
};

TEST_F(ShenHuaShiLianMapTest, OpenCellsOpenTheEnterPanelClosedOnesTipTheirCountdown) {
  // Only type 1 gets a record, so the cell for type 2 takes the closed look without being told so.
  Respond(Records({{1, 0, 0, true}}));
  RunFrames(1);
  ShenHuaShiLianEnterCell* open = Cell(1);
  ShenHuaShiLianEnterCell* closed = Cell(2);
  EXPECT_TRUE(open->groupOpen.Get()->activeSelf());
  EXPECT_FALSE(closed->groupOpen.Get()->activeSelf());
  closed->ShowClickEvent();
  RunFrames(2);
  // The fixture's clock stands 14 hours before the midnight at which type 2 opens. Comparing the
  // whole list also proves that one click gives one tip.
  EXPECT_EQ(Tips(), std::vector<std::string>{"14小时00分后开启"});
  open->ShowClickEvent();
  ASSERT_TRUE(Shown(PANEL_ID::ShenHuaShiLianEnterPanel));
  EXPECT_EQ(ui->GetPanelComponentById<ShenHuaShiLianEnterPanel>(PANEL_ID::ShenHuaShiLianEnterPanel)->type, 1);
  // The next day's 1221: the looks follow.
  Respond(Records({{1, 0, 0, false}, {2, 0, 0, true}}));
  RunFrames(1);
  // These are the cells built before the second response, so the swap has to reach live cells
  // without another ShowView.
  EXPECT_FALSE(open->groupOpen.Get()->activeSelf());
  EXPECT_TRUE(closed->groupOpen.Get()->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

class ShenHuaShiLianPanelTest : public DamageBossesTest {};

TEST_F(ShenHuaShiLianPanelTest, TheViewLockHidesTheControlsAndTheFormationNeedsAnOpenType) {
  UiObject screen = Open(PANEL_ID::ShenHuaShiLianPanel);
  ASSERT_TRUE(screen);
  auto* panel = ui->GetPanelComponentById<ShenHuaShiLianPanel>(PANEL_ID::ShenHuaShiLianPanel);
  ASSERT_EQ(panel->menuTracking.Get()->staticCells.size(), 4u) << "one marker per type";
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalLockView, Payload::Of(true));
  EXPECT_FALSE(panel->groupUI.Get()->activeSelf());
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalLockView, Payload::Of(false));
  EXPECT_TRUE(panel->groupUI.Get()->activeSelf());
  // Sent while the controls are showing: if 7 were read as true, they would hide and the next
  // check would fail.
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalLockView, Payload::Of(7));  // not a flag
  EXPECT_TRUE(panel->groupUI.Get()->activeSelf());
  // No open type: nothing to edit, nothing opened.
  panel->BtnClick(panel->btnBuZhen.Get());
  // Opening a panel can take some frames, so a wrongly opened formation panel gets time to appear
  // before the check.
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuZhenPanel));
  panel->BtnClick(panel->btnBack.Get());
  RunFrames(40);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShenHuaShiLianPanel));
}

}  // namespace
}  // namespace Veyrun::Testing
