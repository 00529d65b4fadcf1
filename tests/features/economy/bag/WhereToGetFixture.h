#pragma once
// The where-to-get screen, the jump pointer and the gold purchase over the real models, hand-made
// item, unlock and gold tables, the features' install and the test dialogs and tips.
//
// Unlock rows: 1 "英雄" (jump 31), 4 "商店" (jump 44), 13 "探索" (jump 61) are open; 20 "试炼"
// needs tower floor 5, so it stays locked with "通过蛮荒试炼第4关后解锁".

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "features/FeaturesInstall.h"
#include "features/economy/bag/BuyGoldPanel.h"
#include "features/economy/bag/ItemGetMethodBar.h"
#include "features/economy/bag/ItemGetMethodPanel.h"
#include "framework/tools/jump/JumpTool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/PackageModel.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {

class WhereToGetTest : public ScreenTest {
 protected:
  static constexpr const char* kLockTip = "通过蛮荒试炼第4关后解锁";

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticItemPool = std::make_shared<StaticItemPool>();
    tables->staticSystemOpenPool = std::make_shared<StaticSystemOpenPool>();
    tables->staticBuyGoldPool = std::make_shared<StaticBuyGoldPool>();
    AddFeature(1, "英雄", 31, false);
    AddFeature(4, "商店", 44, false);
    AddFeature(13, "探索", 61, false);
    AddFeature(20, "试炼", 70, true);
    features = Features::Install();
    UsePrefab(PathOf(PANEL_ID::ItemGetMethodPanel));
    UsePrefab(PathOf(PANEL_ID::JumpGuidePanel));
    UsePrefab(ItemGetMethodBar::kPrefabPath);
    UsePrefab(BuyGoldPanel::kPrefabPath);
    AddPublicPanels();
    StartAssets();
    CreateManager();
    CaptureSends();
    VEYRUN_HOTFIX_SLOT_(&JumpTool::Jump).Fill([this](int32_t type, int32_t param) { jumps.emplace_back(type, param); });
    RunFrames(1);
  }
  void TearDown() override {
    VEYRUN_HOTFIX_SLOT_(&JumpTool::Jump).Clear();
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  void AddFeature(int32_t id, std::string name, int32_t jumpId, bool locked) {
    StaticSystemOpenVo row;
    row.id = id, row.name = std::move(name), row.jumpId = jumpId;
    // Kind 3 is the tower floor; kind 0 is no condition the table knows, so it holds.
    StaticTanSuoTaskCondition& condition = row.condition.emplace_back();
    condition.type = locked ? StaticSystemOpenVo::kTowerFloor : 0;
    condition.id = locked ? 5 : 0;
    tables->staticSystemOpenPool->datapool.push_back(std::move(row));
  }
  void AddItem(int32_t id, std::string name, int32_t color, std::vector<std::string> sources) {
    StaticItemVo row;
    row.recordId = id, row.name = std::move(name), row.color = color, row.icon = "i" + std::to_string(id);
    row.getMethod = std::move(sources);
    tables->staticItemPool->datapool.push_back(std::move(row));
  }
  void Own(int32_t id, int32_t num) {
    auto vo = std::make_shared<PackageVo>();
    vo->recordId = id, vo->num = num;
    models->packageModel->items.push_back(vo);
  }

  // The where-to-get screen opened and configured as the resource check does it.
  UiObject OpenFor(const DropVo& entry) {
    UiObject screen = Open(PANEL_ID::ItemGetMethodPanel);
    if (ItemGetMethodPanel* panel = Panel()) panel->Create(entry);
    // The rows load, then have their first frame.
    RunFrames(4);
    return screen;
  }
  ItemGetMethodPanel* Panel() const {
    return ui->GetPanelComponentById<ItemGetMethodPanel>(PANEL_ID::ItemGetMethodPanel);
  }
  // The source texts listed, in order.
  std::vector<std::string> Sources() const {
    std::vector<std::string> out;
    EndlessScrollView* list = Panel() ? Panel()->scrollView.Get() : nullptr;
    if (list)
      for (const auto& record : list->datas)
        if (const auto* row = record->data.As<ItemGetMethodBar::Row>()) out.push_back(row->method);
    return out;
  }
  ItemGetMethodBar* BarOf(int32_t systemId) const {
    EndlessScrollView* list = Panel() ? Panel()->scrollView.Get() : nullptr;
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<ItemGetMethodBar*>(ref.Get());
            bar && bar->gameObject()->activeSelf() && bar->systemId == systemId)
          return bar;
    return nullptr;
  }

  bool IsOpen(int32_t panelId) const { return ui->HadOpenPanel(panelId); }

  // The requests sent with that id, as parsed objects.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(std::move(packet));
    }
    return out;
  }

  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  std::vector<std::pair<int32_t, int32_t>> jumps;
};

}  // namespace Veyrun::Testing
