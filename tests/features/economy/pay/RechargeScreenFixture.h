#pragma once
// The recharge screen as the features layer installs it, over the models of a login, hand-made
// recharge tables, a plain screen at the order check (5003) and the test dialogs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "features/economy/EconomyInstall.h"
#include "features/economy/pay/ChongZhiPanel.h"
#include "features/economy/pay/LeiChong.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/main/IRechargeSetUp.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {

class RechargeScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticChongZhiPool = std::make_shared<StaticChongZhiPool>();
    tables->staticChongZhiActivePool = std::make_shared<StaticChongZhiActivePool>();
    RedPointManager::Instance().blQiYue = false;
    RedPointManager::Instance().blLeiChong = false;
    AddPublicPanels();
    AddScreen(PANEL_ID::CheckPaymentConfirmPanel,
              ScreenBuilder({.name = "CheckPaymentConfirmPanel", .intPanelId = PANEL_ID::CheckPaymentConfirmPanel}));
  }
  void TearDown() override {
    ScreenTest::TearDown();
    screens.End();
    tables.reset();
    modelLayer.End();
    RedPointManager::Instance().blQiYue = false;
    RedPointManager::Instance().blLeiChong = false;
  }

  // Installs the screen, starts the package and the panel manager.
  void Start() {
    Economy::InstallRechargeScreen(screens);
    UsePrefab(PathOf(PANEL_ID::ChongZhiPanel));
    UsePrefab(LeiChongBar::kPrefabPath);
    StartAssets();
    CreateManager();
    CaptureSends();
    RunFrames(1);
  }

  // Opens 1033 as the other screens do: the page goes through the recharge set-up seam; none
  // opens it as the generic jump does.
  UiObject OpenAt(std::optional<int32_t> tab) {
    ui->CreateAsync(PANEL_ID::ChongZhiPanel, [tab](Engine::GameObject* panel) {
      if (tab && panel) RechargeSetUpSeam::Get().ChongZhiCreate(panel, *tab);
    });
    return Shown(PANEL_ID::ChongZhiPanel);
  }
  ChongZhiPanel* Panel() const { return ui->GetPanelComponentById<ChongZhiPanel>(PANEL_ID::ChongZhiPanel); }

  void AddItem(int32_t id, int32_t rmb, int32_t zuanshi) {
    StaticChongZhiVo row;
    row.id = id, row.rmb = rmb, row.zuanshi = zuanshi, row.desc = "礼包" + std::to_string(id);
    tables->staticChongZhiPool->datapool.push_back(row);
  }
  // A cumulative tier: `week` is the threshold, its label "T<id>", one gold reward of `week`.
  void AddTier(int32_t id, int32_t week, int32_t dangci) {
    StaticChongZhiActiveVo row;
    row.id = id, row.activeType = StaticChongZhiActiveVo::kLeiChong, row.week = week, row.dangci = dangci;
    row.icon = "T" + std::to_string(id);
    row.reward.push_back(DropVo(1, 0, week));
    tables->staticChongZhiActivePool->datapool.push_back(row);
  }

  // The requests sent with `pktId`, as JSON.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }

  InstallScope modelLayer;
  InstallScope screens;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
