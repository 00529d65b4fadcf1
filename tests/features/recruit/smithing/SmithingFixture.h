#pragma once
// The smithing game over a screen test: the real models, ore kinds and guide rounds written per
// test, a recording result screen (159), captured sends, the shared generator seeded and the
// frames driven by the test. The controller is stepped after every engine frame, as its scene
// does.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "features/recruit/smithing/DaTieController.h"
#include "features/recruit/smithing/DaTieTargets.h"
#include "features/recruit/smithing/HappyTimeController.h"
#include "features/recruit/smithing/KuangShiVo.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/events/DaTieModel.h"
#include "platform/engine/math/Random.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"

namespace Veyrun::Testing {

struct SmithingResult {
  bool win = false;
  int32_t reward = 0;
  int32_t happyTimePoint = 0;
  int32_t nowPoint = 0;
  int32_t winPoint = 0;
  bool operator==(const SmithingResult&) const = default;
};

inline std::vector<SmithingResult>& SmithingResults() {
  static std::vector<SmithingResult> results;
  return results;
}

class FixtureDaTieResult final : public BasePanel, public IDaTieResultTarget {
 public:
  void Create(bool win, int32_t reward, int32_t happyTimePoint, int32_t nowPoint, int32_t winPoint) override {
    SmithingResults().push_back({win, reward, happyTimePoint, nowPoint, winPoint});
  }
};

// One ore kind: (id, limit, weight below 500, weight from 500, points).
struct Kind {
  int32_t id;
  int32_t limit;
  int32_t rateLow;
  int32_t rateHigh;
  int32_t jifen;
  int32_t jifenUp = 0;
};

class SmithingTest : public ScreenTest {
 protected:
  static constexpr int32_t kSeed = 1234;
  // Gold 1 to 3 (100 points); by weight 4 (50), life-costing 6 (70) and 8 (0).
  static std::vector<Kind> DefaultKinds() {
    return {{1, 1, 0, 0, 100},  {2, 1, 0, 0, 100}, {3, 1, 0, 0, 100},
            {4, 0, 10, 10, 50}, {6, 0, 5, 5, 70},  {8, 0, 5, 5, 0}};
  }

  void SetUp() override {
    ScreenTest::SetUp();
    SmithingResults().clear();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    SetKinds(DefaultKinds());
    // Game 1: gold 1, the life-costing 8 and 4; game 2: 4, the life-costing 6 and gold 2.
    std::vector<StaticDaTieYinDaoVo> guide;
    for (int32_t round = 1; round <= 5; ++round) {
      guide.push_back({round, 1, 1, 8, 4});
      guide.push_back({round, 2, 4, 6, 2});
    }
    SetGuide(guide);
    AddScreen(PANEL_ID::DaTieResultPanel,
              ScreenBuilder<FixtureDaTieResult>(
                  {.name = "DaTieResultPanel", .intPanelId = PANEL_ID::DaTieResultPanel, .useDestroyTween = false}));
    Engine::Random::InitState(kSeed);
  }
  void TearDown() override {
    controller.reset();
    RunFrames(1);
    SmithingResults().clear();
    ScreenTest::TearDown();
    tables.reset();
    modelLayer.End();
  }
  // Assets (synchronous or not), the panel manager and captured sends.
  void Start(bool asyncLoads = false) {
    StartAssets(asyncLoads);
    CreateManager();
    CaptureSends();
    RunFrames(1);
  }

  void SetKinds(const std::vector<Kind>& kinds) {
    auto pool = std::make_shared<StaticDaTieOddsPool>();
    for (const Kind& k : kinds) {
      StaticDaTieOddsVo row;
      row.id = k.id, row.limit = k.limit, row.rate0_499 = k.rateLow, row.rate500_1000 = k.rateHigh;
      row.jifen = k.jifen, row.jifenUp = k.jifenUp;
      row.icon = "ore" + std::to_string(k.id), row.uieffect = "ui" + std::to_string(k.id);
      row._3deffect = "fx" + std::to_string(k.id);
      pool->datapool.push_back(row);
    }
    tables->staticDaTieOddsPool = pool;
  }
  void SetGuide(const std::vector<StaticDaTieYinDaoVo>& rows) {
    auto pool = std::make_shared<StaticDaTieYinDaoPool>();
    pool->datapool = rows;
    tables->staticDaTieYinDaoPool = pool;
  }
  DaTieModel& Smithing() { return *models->daTieModel; }

  // A new controller with `config`, started with `bonus`, for a player with `gameTime` games
  // counted and `luhuo` heat.
  DaTieController& Begin(int32_t gameTime, int32_t luhuo = 0, int32_t bonus = 1, const DaTieConfig& config = {}) {
    Smithing().gameTime = gameTime;
    Smithing().luhuo = luhuo;
    controller = std::make_unique<DaTieController>();
    controller->newRoundCallBack.push_back([this](const DaTieController::Ores&) { ++rounds; });
    controller->enterHappytimeCallBack = [this](HappyTimeController&) { ++bonusRounds; };
    controller->Init(config);
    controller->GameStart(bonus);
    return *controller;
  }
  // One engine frame of 1/60 s, then the controller's step.
  void Frame() {
    RunFrames(1);
    if (controller) controller->Update();
  }
  // Frames until a round with ores is running; false when the game ended first.
  bool UntilRound() {
    for (int i = 0; i < 600; ++i) {
      if (!controller->gameStart) return false;
      if (controller->roundStart && controller->tartgetRoundEndTime != 0 && !controller->nowKuangShiVos.empty())
        return true;
      Frame();
    }
    return false;
  }
  // The index of the first ore of the round whose kind satisfies `want`; -1 for none.
  int32_t OreWhere(const std::function<bool(int32_t kind)>& want) const {
    const auto& ores = controller->nowKuangShiVos;
    for (size_t i = 0; i < ores.size(); ++i)
      if (ores[i]->staticDaTieOddsVo && want(ores[i]->staticDaTieOddsVo->id)) return static_cast<int32_t>(i);
    return -1;
  }
  static bool IsGold(int32_t kind) { return kind >= 1 && kind <= 3; }
  // Plays every round by tapping the first ore that `want` accepts (the first ore when none),
  // until the rounds are over.
  void PlayAll(const std::function<bool(int32_t kind)>& want = IsGold) {
    while (UntilRound()) {
      const int32_t index = OreWhere(want);
      controller->Hit(index < 0 ? 0 : index);
    }
  }
  // The end-of-game requests sent, as parsed packets, in order.
  std::vector<Json> Ends() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 68 && packet.value("operate", 0) == 2)
        out.push_back(std::move(packet));
    }
    return out;
  }

  InstallScope modelLayer;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
  std::unique_ptr<DaTieController> controller;
  int rounds = 0;
  int bonusRounds = 0;
};

}  // namespace Veyrun::Testing
