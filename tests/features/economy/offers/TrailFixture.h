#pragma once
// The crystal offers over the features' install, the models of a login, hand-made recharge,
// trail and first-charge tables, the test dialogs and an injected server clock: 2024-03-07
// 12:00 at UTC+8 unless a test sets another.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "features/FeaturesInstall.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/main/prompts/IStartTipScreens.h"

namespace Veyrun::Testing {

class TrailOffersTest : public ScreenTest {
 protected:
  static constexpr int64_t kNow = 1'709'784'000'000;  // 2024-03-07 12:00 at UTC+8
  static constexpr int64_t kHourMs = 3'600'000;
  static constexpr int64_t kDayMs = 24 * kHourMs;

  void SetUp() override {
    ScreenTest::SetUp();
    StartTipScreensSeam::standIn() = {};
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kNow);
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticChongZhiPool = std::make_shared<StaticChongZhiPool>();
    tables->staticEveryDayCZRewPool = std::make_shared<StaticEveryDayCZRewPool>();
    tables->staticShouChongPool = std::make_shared<StaticShouChongPool>();
    tables->staticChongZhiJieJingPool = std::make_shared<StaticChongZhiJieJingPool>();
    features = Features::Install();
    AddPublicPanels();
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
    StartTipScreensSeam::standIn() = {};
  }

  // Lists the prefabs, starts the package and the panel manager.
  void Start(const std::vector<std::string>& prefabs) {
    for (const std::string& path : prefabs) UsePrefab(path);
    StartAssets();
    CreateManager();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }

  void AddItem(int32_t id, int32_t rmb, std::string desc = "") {
    StaticChongZhiVo row;
    row.id = id, row.rmb = rmb, row.desc = desc.empty() ? "礼包" + std::to_string(id) : std::move(desc);
    tables->staticChongZhiPool->datapool.push_back(row);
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

  TestConfirmPanel* Confirm() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }

  // Off for a test whose requests go to a scripted logic server.
  bool captureSends = true;
  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
