#pragma once
// The 15-day and 30-day event screens over a screen test: the real models, hand-made event,
// pack and recharge tables, the features' install and the test dialogs and tips. The server
// clock stands at kEventsNow unless a test moves it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "features/FeaturesInstall.h"
#include "features/recruit/events/Active15Bar.h"
#include "features/recruit/events/Active30Panel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/events/Active15Model.h"
#include "models/events/Active30Model.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/EventTables.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {

// Wednesday 15 January 2025, 10:00 at UTC+8.
inline constexpr int64_t kEventsNow = 1736906400000;
inline constexpr int64_t kDayMs = 86'400'000;

class EventsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kEventsNow);
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticActive15Pool = std::make_shared<StaticActive15Pool>();
    tables->staticActive15LiBaoPool = std::make_shared<StaticActive15LiBaoPool>();
    tables->staticActive30Pool = std::make_shared<StaticActive30Pool>();
    tables->staticChongZhiPool = std::make_shared<StaticChongZhiPool>();
    tables->staticChongZhiJieJingPool = std::make_shared<StaticChongZhiJieJingPool>();
    features = Features::Install();
    for (int32_t id : {PANEL_ID::Active15Panel, PANEL_ID::Active30Panel, PANEL_ID::SpecialCZConfirmPanel})
      UsePrefab(PathOf(id));
    for (const char* path : {Active15Bar::kPrefabPath, Active15ChongZhiBar::kPrefabPath, Active30Bar::kPrefabPath})
      UsePrefab(path);
    AddPublicPanels();
    StartAssets();
    CreateManager();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  UiObject OpenAndSettle(int32_t panelId) {
    UiObject screen = Open(panelId);
    RunFrames(3);
    return screen;
  }
  void Close(int32_t panelId) {
    ui->DestroyInt(panelId);
    RunFrames(3);
  }

  // The claims sent with request `pktId`, as (operate, id).
  std::vector<std::pair<int32_t, int32_t>> Claims(int32_t pktId) const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId)
        out.emplace_back(packet.value("operate", -1), packet.value("id", -1));
    }
    return out;
  }

  // The list's records, as the data each was added with.
  template <class T>
  std::vector<T> Records(EndlessScrollView* list) const {
    std::vector<T> out;
    if (list)
      for (const auto& record : list->datas)
        if (const auto* data = record->data.As<T>()) out.push_back(*data);
    return out;
  }
  // The row object showing list position `index`.
  template <class B>
  B* Row(EndlessScrollView* list, int index) const {
    if (!list) return nullptr;
    for (const auto& ref : list->bars)
      if (auto* bar = dynamic_cast<B*>(ref.Get()); bar && bar->gameObject()->activeSelf() && bar->index == index)
        return bar;
    return nullptr;
  }

  bool captureSends = true;
  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
};

}  // namespace Veyrun::Testing
