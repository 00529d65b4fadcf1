#pragma once
// The title and achievement screens over the real models (1085, 1086), the features' install,
// tables read from CSV text, and badge templates as prefabs (title 9's badge is missing).

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "features/FeaturesInstall.h"
#include "features/collections/titles/ChengHaoPanel.h"
#include "features/collections/titles/ChengJiuPanel.h"
#include "features/collections/titles/ChengJiuZongLanPanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChengHaoModel.h"
#include "models/collections/ChengJiuModel.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/reader/TableReport.h"
#include "ui/common/rewards/ChengHaoComponent.h"

namespace Veyrun::Testing {

class TitlesTest : public ScreenTest {
 protected:
  // Titles: id, atts, icon, name, desc, frame, shown, tab, levelMax, limit, level-up text,
  // achievement group. Tab 1 holds 1–4 and 9 (9's badge is missing), tab 2 holds 5.
  static constexpr const char* kTitles =
      "1,,ch_1,一,称号一,k,1,1,3,0,,0\r\n"
      "2,,ch_2,二,称号二,k,1,1,3,0,勇者之证,0\r\n"
      "3,,ch_3,三,称号三,k,1,1,1,0,,12\r\n"
      "4,,ch_4,四,称号四,k,1,1,1,0,,0\r\n"
      "5,,ch_5,五,称号五,k,1,2,1,0,,0\r\n"
      "9,,ch_missing,九,称号九,k,1,1,1,0,,0\r\n";

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticChengHaoPool = Table<StaticChengHaoPool>("Config/ChengHao", kTitles);
    features = Features::Install();
    for (int32_t id : {PANEL_ID::ChengJiuZongLanPanel, PANEL_ID::ChengJiuPanel, PANEL_ID::ChengHaoPanel,
                       PANEL_ID::ChengHaoRewardPanel, PANEL_ID::ChengHaoLevelUpPanel})
      UsePrefab(PathOf(id));
    for (const char* row : {ChengJiuZongLanBar::kPrefabPath, ChengJiuBar::kPrefabPath, ChengHaoBar::kPrefabPath})
      UsePrefab(row);
    for (const char* icon : {"ch_1", "ch_2", "ch_3", "ch_4", "ch_5"})
      AddPrefab(std::string(ChengHaoComponent::kTextureFolder) + icon, ChengHaoComponent::Describe(icon));
    AddPublicPanels();
    StartAssets();
    CreateManager();
    CaptureSends();
    RunFrames(1);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  template <class Pool>
  std::shared_ptr<Pool> Table(const std::string& asset, const std::string& rows) {
    Tables::TableReport report(asset);
    auto pool = std::make_shared<Pool>();
    pool->AddData(StaticDataPool::LoadData("header\r\n" + rows, &report));
    report.Log();
    return pool;
  }

  // Achievements: id, category, kind, param|target, reward, name, desc, icon, title. The kind
  // is the category, so every row's category is its own.
  void Achievements(const std::vector<std::pair<int32_t, int32_t>>& idAndGroup, int32_t target = 10,
                    const std::string& reward = "1|0|100") {
    std::string rows;
    for (const auto& [id, group] : idAndGroup)
      rows += std::to_string(id) + "," + std::to_string(group) + "," + std::to_string(group) + ",0|" +
              std::to_string(target) + "," + reward + ",n" + std::to_string(id) + ",成就" + std::to_string(id) +
              ",i,0\r\n";
    tables->staticChengJiuPool = Table<StaticChengJiuPool>("Config/ChengJiu", rows);
  }

  // One achievement record as the server sends it.
  static Json Record(int32_t id, int32_t num, bool claimed) {
    return Json{{"id", id}, {"num", num}, {"hadGetReward", claimed}};
  }
  void RespondChengJiu(std::vector<Json> records) {
    Json als = Json::array();
    for (Json& r : records) als.push_back(std::move(r));
    Respond(Json{{"pd", Opcodes::RESPONSE_CHENGJIU}, {"als", als}}.dump());
    RunFrames(2);
  }
  // Owned titles (id, level) and the worn one.
  void RespondChengHao(const std::vector<std::pair<int32_t, int32_t>>& owned, int32_t worn) {
    Json als = Json::array();
    for (const auto& [id, level] : owned) als.push_back(Json{{"a", id}, {"b", level}});
    Respond(Json{{"pd", Opcodes::RESPONSE_CHENGHAO}, {"als", als}, {"a", worn}}.dump());
    RunFrames(2);
  }

  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(std::move(packet));
    }
    return out;
  }

  // The live rows of a screen's list, top to bottom.
  template <class Bar>
  std::vector<Bar*> Bars(const UiObject& screen) {
    std::vector<Bar*> out;
    if (!screen) return out;
    for (Bar* bar : screen.get()->GetComponentsInChildren<Bar>(false)) out.push_back(bar);
    std::stable_sort(out.begin(), out.end(), [](Bar* a, Bar* b) { return a->index < b->index; });
    return out;
  }

  // The badges under an anchor, alive and active.
  static std::vector<ChengHaoComponent*> Badges(Engine::Transform* anchor) {
    std::vector<ChengHaoComponent*> out;
    if (!anchor) return out;
    for (ChengHaoComponent* badge : anchor->gameObject()->GetComponentsInChildren<ChengHaoComponent>(false))
      if (!badge->gameObject()->IsDestroyPending()) out.push_back(badge);
    return out;
  }

  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
