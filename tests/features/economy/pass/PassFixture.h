#pragma once
// The battle pass screens over a screen test: the real models, hand-made pass, task, recharge
// and crystal pack tables, the features' install, the test dialogs and tips, and a goal-guide
// screen that records the pointer it is asked for. The server clock stands on Wednesday
// 15 January 2025 unless a test moves it.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "features/FeaturesInstall.h"
#include "features/economy/pass/ZhanLingBar.h"
#include "features/economy/pass/ZhanLingTaskBar.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/events/ZhanLingModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "tables/exploration/DailyTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {

class RecordingPassGuide : public MuBiaoGuidePanelBase {
 public:
  void Create(Engine::Transform* button, Engine::Vector3, const std::string& text) override {
    anchor = button;
    desc = text;
  }
  Engine::Ref<Engine::Transform> anchor;
  std::string desc;
};

// Wednesday 15 January 2025, 10:00 at UTC+8.
inline constexpr int64_t kPassNow = 1736906400000;
// The paid track's price in crystals.
inline constexpr int32_t kTrackPrice = 680;

class PassTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kPassNow);
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticZhanLingPool = std::make_shared<StaticZhanLingPool>();
    tables->staticZhanLingTaskPool = std::make_shared<StaticEverydayTaskPool>();
    tables->staticChongZhiPool = std::make_shared<StaticChongZhiPool>();
    tables->staticChongZhiJieJingPool = std::make_shared<StaticChongZhiJieJingPool>();
    StaticChongZhiVo track;
    track.id = 25, track.rmb = kTrackPrice, track.desc = "豪华战令";
    tables->staticChongZhiPool->datapool.push_back(track);
    features = Features::Install();
    for (int32_t id : {PANEL_ID::ZhanLingPanel, PANEL_ID::ZhanLingChongZhiPanel, PANEL_ID::ZhanLingBuyLevelPanel,
                       PANEL_ID::ZhanLingTaskPanel})
      UsePrefab(PathOf(id));
    UsePrefab(ZhanLingBar::kPrefabPath);
    UsePrefab(ZhanLingTaskBar::kPrefabPath);
    AddPublicPanels();
    AddScreen(PANEL_ID::MuBiaoGuidePanel,
              ScreenBuilder<RecordingPassGuide>(
                  {.name = "MuBiaoGuidePanel", .intPanelId = PANEL_ID::MuBiaoGuidePanel, .useDestroyTween = false}));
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

  // Levels 0 (the start row, never listed) to `top`, each needing 100 experience; level i gives
  // i × 10 gold free and i diamonds on the paid track.
  void SetLevels(int32_t top) {
    auto& rows = tables->staticZhanLingPool->datapool;
    rows.clear();
    for (int32_t i = 0; i <= top; ++i) {
      StaticZhanLingVo row;
      row.id = i, row.exp = i == 0 ? 0 : 100;
      row.reward1 = {DropVo(1, 0, i * 10)};
      row.reward2 = {DropVo(3, 0, i)};
      rows.push_back(row);
    }
  }
  void SetPass(int32_t level, bool pay, std::vector<int32_t> normal = {}, std::vector<int32_t> rmb = {},
               int32_t exp = 0) {
    ZhanLingModel& pass = *models->zhanLingModel;
    pass.level = level, pass.pay = pay, pass.exp = exp;
    pass.normalRewards = std::move(normal);
    pass.rmbRewards = std::move(rmb);
  }
  // A task row: jump type 10 + id, target `target`, "任务<id>", 10 × id experience.
  void AddTaskRow(int32_t id, int32_t target) {
    StaticEverydayTaskVo row;
    row.id = id, row.activeType = 10 + id, row.param2 = target, row.desc = "任务" + std::to_string(id);
    row.jifen = 10 * id;
    tables->staticZhanLingTaskPool->datapool.push_back(row);
  }
  void AddTask(int32_t id, int32_t num, bool claimed) {
    auto task = std::make_shared<ZhanLingTaskVo>();
    task->id = id, task->num = num, task->hadGetReward = claimed;
    models->zhanLingModel->tasks.push_back(task);
  }
  // Crystal packs 1, 2, … giving `crystals` each (bonus included).
  void SetPacks(const std::vector<int32_t>& crystals) {
    auto& rows = tables->staticChongZhiJieJingPool->datapool;
    rows.clear();
    for (size_t i = 0; i < crystals.size(); ++i) {
      StaticChongZhiJieJingVo pack;
      pack.id = static_cast<int32_t>(i) + 1, pack.rmb = 6, pack.jiejing = crystals[i];
      rows.push_back(pack);
    }
  }

  // The pass requests sent, as (operate, id).
  std::vector<std::pair<int32_t, int32_t>> PassSends() const { return SentPairs(Opcodes::REQUEST_ZHANLING); }
  std::vector<int32_t> Purchases() const {
    std::vector<int32_t> ids;
    for (const auto& [id, unused] : SentPairs(Opcodes::REQUEST_CHONGZHI, "id")) ids.push_back(id);
    return ids;
  }
  std::vector<std::pair<int32_t, int32_t>> SentPairs(int32_t pktId, const char* first = "operate") const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId)
        out.emplace_back(packet.value(first, -1), packet.value("id", -1));
    }
    return out;
  }

  // The rows the list has objects for, by list position.
  template <class B>
  B* Row(EndlessScrollView* list, int index) const {
    if (!list) return nullptr;
    for (const auto& ref : list->bars)
      if (auto* bar = dynamic_cast<B*>(ref.Get()); bar && bar->gameObject()->activeSelf() && bar->index == index)
        return bar;
    return nullptr;
  }

  // A pass message: level, experience, claimed levels, the track, tasks as (id, num, claimed).
  static std::string PassMessage(int32_t level, int32_t exp, const std::vector<int32_t>& normal,
                                 const std::vector<int32_t>& rmb, bool pay,
                                 const std::vector<std::tuple<int32_t, int32_t, bool>>& tasks = {}) {
    Json tasksJson = Json::array();
    for (const auto& [id, num, claimed] : tasks)
      tasksJson.push_back({{"id", id}, {"num", num}, {"param", 0}, {"hadGetReward", claimed}});
    Json message = {{"pd", Opcodes::RESPONSE_ZHANLING},
                    {"a", level},
                    {"b", exp},
                    {"c", normal},
                    {"d", rmb},
                    {"e", pay},
                    {"als", tasksJson}};
    return message.dump();
  }

  bool captureSends = true;
  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
};

}  // namespace Veyrun::Testing
