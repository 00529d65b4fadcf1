#pragma once
// The contest screens over a screen test: the real models, the features' install, the test
// confirm dialog and tips, recording screens at the bracket (275), the preliminary (269) and the
// hall of fame (279) unless a test asks for the real ones, and a server clock the test sets to
// UTC+8 dates. The device's own zone is set far from UTC+8, so a schedule read in the device's
// zone would show.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "features/FeaturesInstall.h"
#include "features/competitive/contest/WeiMianZhanDianFengPanelBase.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {

// Epoch ms of a UTC+8 clock time.
inline int64_t Utc8(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                    int32_t second = 0) {
  // Days from civil (proleptic Gregorian).
  const int32_t y = year - (month <= 2 ? 1 : 0);
  const int32_t era = (y >= 0 ? y : y - 399) / 400;
  const int32_t yoe = y - era * 400;
  const int32_t mp = (month + 9) % 12;
  const int32_t doy = (153 * mp + 2) / 5 + day - 1;
  const int32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t days = int64_t{era} * 146097 + doe - 719468;
  return ((days * 24 + hour - 8) * 3600 + minute * 60 + second) * 1000;
}

// What the bracket screen was asked to show, in order (true: last season's).
inline std::vector<bool>& BracketCalls() {
  static std::vector<bool> calls;
  return calls;
}

class RecordingBracket final : public WeiMianZhanDianFengPanelBase {
 public:
  void Create(bool ifLog) override { BracketCalls().push_back(ifLog); }
};

class WeiMianZhanScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    BracketCalls().clear();
    if (const char* zone = std::getenv("TZ")) savedZone = zone;
    setenv("TZ", "America/Los_Angeles", 1);
    tzset();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    features = Features::Install();
    for (int32_t id : {PANEL_ID::WeiMianZhanPanel, PANEL_ID::WeiMianZhanRulePanel, PANEL_ID::WeiMianZhanStartPanel,
                       PANEL_ID::WeiMianZhanBaoMingPanel, PANEL_ID::WeiMianZhanBuZhenPanel})
      UsePrefab(PathOf(id));
    if (standIns)
      AddScreen(PANEL_ID::WeiMianZhanDianFengPanel,
                ScreenBuilder<RecordingBracket>(
                    {.name = "WeiMianZhanDianFengPanel", .intPanelId = PANEL_ID::WeiMianZhanDianFengPanel}));
    AddScreen(PANEL_ID::WeiMianZhanChallengePanel,
              ScreenBuilder({.name = "WeiMianZhanChallengePanel", .intPanelId = PANEL_ID::WeiMianZhanChallengePanel}));
    if (standIns)
      AddScreen(
          PANEL_ID::WeiMianZhanMingRenTangPanel,
          ScreenBuilder({.name = "WeiMianZhanMingRenTangPanel", .intPanelId = PANEL_ID::WeiMianZhanMingRenTangPanel}));
    AddPublicPanels();
    ResetDots();
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
    ResetDots();
    BracketCalls().clear();
    if (savedZone)
      setenv("TZ", savedZone->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static void ResetDots() {
    RedPointManager& dots = RedPointManager::Instance();
    dots.blWeiMianZhanDailyReward = dots.blWeiMianZhanDuanWeiReward = false;
    dots.blWeiMianZhanEmail = dots.blWeiMianZhanBiWu = false;
  }

  // The package, the manager and the sends captured.
  void Start() {
    StartAssets();
    CreateManager();
    CaptureSends();
    RunFrames(1);
  }
  // The server clock reads exactly `ms` until the next frame.
  void SetNow(int64_t ms) { DataPool::instance->SetServerTime(ms); }
  int64_t Now() const { return DataPool::instance->GetServerTime(); }

  bool IsOpen(int32_t id) const { return ui->GetPanelById(id) != nullptr; }

  // The requests sent with that id, as parsed objects.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(std::move(packet));
    }
    return out;
  }

  // Heroes of index 1 … count in the player's list; template 1000 + index.
  void OwnHeroes(int32_t count) {
    for (int32_t i = 1; i <= count; ++i) {
      auto hero = std::make_shared<HeroVo>();
      hero->index = i, hero->templateId = 1000 + i, hero->zhanli = 100 * i;
      models->heroModel->heros.push_back(hero);
    }
  }
  // A stored formation of `count` positions, heroes first … first + count - 1 on cells 0, 1, ….
  void Store(int32_t index, int32_t count, int32_t first = 1) {
    auto vo = std::make_shared<BuZhenVo>();
    vo->index = index;
    for (int32_t i = 0; i < count; ++i) vo->poses.emplace_back(first + i, i % 5, i / 5);
    auto& list = models->buZhenModel->buzhenVos;
    std::erase_if(list, [index](const auto& f) { return f && f->index == index; });
    list.push_back(vo);
  }
  WeiMianZhanModel& contest() const { return *models->weiMianZhanModel; }

  // False leaves the bracket (275) and the hall of fame (279) to the installed screens: a
  // derived fixture clears it before this SetUp runs.
  bool standIns = true;
  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  std::optional<std::string> savedZone;
};

}  // namespace Veyrun::Testing
