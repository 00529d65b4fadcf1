#pragma once
// The progress panel, its completion panels and tips, and the task review over the exploration
// layer's own screens: fixture goal and review rows on map 7, the claims as the logic-server
// stand-in receives them, and a recording item info panel (2004).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/Json.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/dialog/StoryFixture.h"
#include "exploration/ui/progress/TanSuoHuiGuMapListPanel.h"
#include "exploration/ui/progress/TanSuoProgressPanel.h"
#include "exploration/ui/progress/TanSuoTaskHuiGuBar.h"
#include "framework/ui/PanelId.h"
#include "models/exploration/TanSuoMapVo.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Testing {

// The item info panel of the tests: records the entries it was shown.
class TestItemInfoPanel : public BasePanel, public IItemInfoTarget {
 public:
  void Create(const DropVo& dropVo) override { shown.push_back(dropVo.itemId); }
  std::vector<int32_t> shown;
};

class ProgressTest : public StoryTest {
 public:
  void SetUp() override {
    StoryTest::SetUp();
    progressPool = std::make_shared<StaticTanSuoProgressPool>();
    progressPool->datapool.reserve(256);  // rows are held by address; a test adds fewer
    tables->staticTanSuoProgressPool = progressPool;
    reviewPool = std::make_shared<StaticTanSuoTaskHuiGuPool>();
    reviewPool->datapool.reserve(16);
    tables->staticTanSuoTaskHuiGuPool = reviewPool;
    maps->datapool[0].mapName = "迷雾森林";
    maps->datapool[1].mapName = "雪原";
    for (int32_t id : {PANEL_ID::TanSuoProgressPanel, PANEL_ID::TanSuoProgressFinishPanel,
                       PANEL_ID::TanSuoProgressDiYuFinishPanel, PANEL_ID::TanSuoProgressTipPanel,
                       PANEL_ID::TanSuoHuiGuMapListPanel})
      UsePrefab(PathOf(id));
    for (const char* row : {TanSuoProgressPanel::kBarPath, TanSuoTaskHuiGuBar::kPath, TanSuoHuiGuMapListBar::kPath})
      UsePrefab(row);
    AddScreen(PANEL_ID::ItemInfoPanel,
              ScreenBuilder<TestItemInfoPanel>(
                  {.name = "ItemInfoPanel", .intPanelId = PANEL_ID::ItemInfoPanel, .useDestroyTween = false}));
    listUpdates = CallBackFunctionWithObject::Named(nullptr, "ProgressTest.ListUpdates",
                                                    [this](const Payload&) { ++taskListUpdates; });
    EventCenter::instance().AddListener(GameEventTypeDefine::UpdateTanSuoTaskList, listUpdates);
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::UpdateTanSuoTaskList, listUpdates);
    StoryTest::TearDown();
  }

  // A goal row of map 7 (or `mapId`).
  std::shared_ptr<const StaticTanSuoProgressVo> Goal(int32_t id, int32_t type, std::vector<int32_t> param,
                                                     int32_t jifen, std::vector<int32_t> fogIds = {},
                                                     int32_t mapId = kMap) {
    StaticTanSuoProgressVo row;
    row.id = id;
    row.mapId = mapId;
    row.type = type;
    row.param = std::move(param);
    row.jifen = jifen;
    row.fogIds = std::move(fogIds);
    row.desc = "目标" + std::to_string(id);
    row.groupId = 1;
    row.groupName = "第一章";
    progressPool->datapool.push_back(std::move(row));
    return progressPool->Hold(&progressPool->datapool.back());
  }
  static TanSuoProgressVo State(std::shared_ptr<const StaticTanSuoProgressVo> row, int32_t progress) {
    TanSuoProgressVo vo;
    vo.staticTanSuoProgressVo = std::move(row);
    vo.progress = progress;
    return vo;
  }
  // Five milestone boxes at 10, 20, … points, ids 901…, each paying item 500 + i.
  void FiveBoxes(size_t count = 5) {
    TanSuoMapVo& map = *model->nowMap;
    map.boxProgressVoList.clear();
    for (size_t i = 0; i < count; ++i) {
      auto row = Goal(901 + static_cast<int32_t>(i), StaticTanSuoProgressVo::kBox, {10 * static_cast<int32_t>(i + 1)}, 0);
      const_cast<StaticTanSuoProgressVo&>(*row).reward = {DropVo(5, 500 + static_cast<int32_t>(i), 1)};
      map.boxProgressVoList.push_back(State(row, 0));
    }
  }

  // The progress panel open on the current map, its rows built; null (the test failed) otherwise.
  TanSuoProgressPanel* OpenProgress() {
    progress = Open(PANEL_ID::TanSuoProgressPanel);
    auto* panel = progress ? progress.get()->GetComponent<TanSuoProgressPanel>() : nullptr;
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    panel->Create(maps->GetStaticDataVo(model->nowMapId));
    EXPECT_TRUE(RowsBuilt(*panel));
    RunFrames(1);  // the rows' first frame binds their buttons
    return panel;
  }
  bool RowsBuilt(TanSuoProgressPanel& panel) {
    return RunUntil([&] {
      EndlessScrollView* list = panel.scrollView.Get();
      return list && list->datas.size() == model->nowMap->progressVoList.size() &&
             (list->datas.empty() || list->GetBar(0) != nullptr);
    });
  }
  template <class Bar>
  static Bar* BarAt(EndlessScrollView* list, int index) {
    return list ? dynamic_cast<Bar*>(list->GetBar(index)) : nullptr;
  }

  // The claimed row ids as the server received them, in order.
  std::vector<int32_t> Claims() {
    RequestsSoFar();  // every request before the sentinel has arrived
    std::vector<int32_t> ids;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD_PROGRESS) ids.push_back(j.value("id", -1));
    }
    return ids;
  }

  std::shared_ptr<StaticTanSuoProgressPool> progressPool;
  std::shared_ptr<StaticTanSuoTaskHuiGuPool> reviewPool;
  UiObject progress;
  CallBackFunctionWithObject listUpdates;
  int taskListUpdates = 0;
};

}  // namespace Veyrun::Testing
