// The exploration map as a source: the scene is asked for the nearest resource cell that yields
// the entry (boxes not left out, fog taken into account); a found cell becomes the tracked one
// with its route after the jump, none found tips "当前地图无此资源" with the screen already
// closed and no jump. The scene's own queries are answered by the test.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/defines/ResourceType.h"
#include "exploration/ui/tasks/TanSuoTaskTool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "features/economy/bag/WhereToGetFixture.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

class ExplorationSourceTest : public WhereToGetTest {
 protected:
  void SetUp() override {
    WhereToGetTest::SetUp();
    // Inactive: the scene's own start steps (the map load) stay out of the way.
    holder = Engine::GameObject::Create("TanSuo3DScene");
    holder->SetActive(false);
    scene = holder->AddComponent<TanSuo3DScene>();
    cellObject = Engine::GameObject::Create("resource", holder->transform());
    cell = cellObject->AddComponent<TanSuo3DResourceCell>();
    VEYRUN_HOTFIX_SLOT_(&TanSuoTaskTool::OpenScene).Fill([this] { return scene; });
    VEYRUN_HOTFIX_SLOT_(&TanSuo3DScene::GetNearestResourceByItemId)
        .Fill([this](TanSuo3DScene*, int32_t id, int32_t type, bool exceptBox, bool checkFog) {
          asked.emplace_back(id, type, exceptBox, checkFog);
          return found ? cell : nullptr;
        });
    VEYRUN_HOTFIX_SLOT_(&TanSuo3DScene::GetTrackingRoute).Fill([this](TanSuo3DScene* s) {
      routes.push_back(s->trackingCell.Get());
    });
    AddItem(3001, "魔法石", 2, {"13|4"});
  }
  void TearDown() override {
    VEYRUN_HOTFIX_SLOT_(&TanSuoTaskTool::OpenScene).Clear();
    VEYRUN_HOTFIX_SLOT_(&TanSuo3DScene::GetNearestResourceByItemId).Clear();
    VEYRUN_HOTFIX_SLOT_(&TanSuo3DScene::GetTrackingRoute).Clear();
    Engine::Object::DestroyImmediate(holder);
    WhereToGetTest::TearDown();
  }
  void Go() {
    OpenFor(DropVo(ResourceType::DROP_COMMONITEM, 3001, 5));
    ASSERT_NE(BarOf(13), nullptr);
    ASSERT_TRUE(UiObject(BarOf(13)->gameObject()).Find("btnGo").Click());
    RunFrames(3);
  }

  Engine::GameObject* holder = nullptr;
  Engine::GameObject* cellObject = nullptr;
  TanSuo3DScene* scene = nullptr;
  TanSuo3DResourceCell* cell = nullptr;
  bool found = true;
  std::vector<std::tuple<int32_t, int32_t, bool, bool>> asked;
  std::vector<TanSuo3DBaseCell*> routes;
};

TEST_F(ExplorationSourceTest, AFoundCellIsTrackedWithItsRouteAfterTheJump) {
  Go();
  EXPECT_EQ(asked, (std::vector<std::tuple<int32_t, int32_t, bool, bool>>{{3001, 5, false, true}}));
  EXPECT_EQ(jumps, (std::vector<std::pair<int32_t, int32_t>>{{61, 4}}));
  EXPECT_EQ(scene->trackingCell.Get(), cell);
  EXPECT_EQ(routes, (std::vector<TanSuo3DBaseCell*>{cell}));
  EXPECT_FALSE(IsOpen(PANEL_ID::ItemGetMethodPanel));
  EXPECT_TRUE(Tips().empty());
}

TEST_F(ExplorationSourceTest, NoMatchingCellTipsWithTheScreenClosedAndJumpsNowhere) {
  found = false;
  Go();
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(Tips(), (std::vector<std::string>{ItemGetMethodBar::kNoResource}));
  EXPECT_TRUE(jumps.empty());
  EXPECT_TRUE(routes.empty());
  EXPECT_EQ(scene->trackingCell.Get(), nullptr);
  EXPECT_FALSE(IsOpen(PANEL_ID::ItemGetMethodPanel));
}

}  // namespace
}  // namespace Veyrun::Testing
