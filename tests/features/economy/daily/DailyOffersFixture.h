#pragma once
// The zero-cost offer and the sign-in screens over the real models, the features' install, the
// test tips, tables read from CSV text, and a server clock set by the test.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "features/FeaturesInstall.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/reader/TableReport.h"

namespace Veyrun::Testing {

class DailyOffersTest : public ScreenTest {
 protected:
  // 2024-03-08 08:00 at UTC+8.
  static constexpr int64_t kNow = 1'709'856'000'000;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    features = Features::Install();
    for (int32_t id : {PANEL_ID::LingYuanGouPanel, PANEL_ID::MeiRiQianDaoPanel, PANEL_ID::QianDaoPanel})
      UsePrefab(PathOf(id));
    AddPublicPanels();
    StartAssets();
    CreateManager();
    CaptureSends();
    DataPool::instance->SetServerTime(kNow);
    RunFrames(1);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  // A pool read from the rows' CSV text, as the loading screen reads it.
  template <class Pool>
  std::shared_ptr<Pool> Table(const std::string& asset, const std::string& rows) {
    Tables::TableReport report(asset);
    auto pool = std::make_shared<Pool>();
    pool->AddData(StaticDataPool::LoadData("header\r\n" + rows, &report));
    report.Log();
    return pool;
  }

  int64_t Now() const { return DataPool::instance->GetServerTime(); }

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
};

}  // namespace Veyrun::Testing
