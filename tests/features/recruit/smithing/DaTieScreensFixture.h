/*
 * Sets up the surroundings in which the smithing screens run as real panels, and turns their side
 * effects into lists that a test can compare. Sounds go through a hook on the audio manager into
 * the fixture, while item details and pointers go into one static record. A test first calls
 * Start, which brings up the assets and managers, then changes the model through Smithing or
 * answers with a packet built by State. SetUp and TearDown both clear the record, so nothing
 * passes from one test to the next.
 */
#pragma once
// The smithing screens over a screen test: the real models and the features' install, a hammer
// price table of ten purchases (purchase t costs 10·t diamonds or 100·t crystals), six crystal
// recharges covering 60, 330, 680, 1280, 1980 and 3280 crystals, the sounds asked of the audio
// manager, and recording screens for the item details (2004) and the goal pointer (4005).

#include <functional>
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
#include "core/DropVo.h"
#include "core/ResponseSuccessData.h"
#include "features/FeaturesInstall.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/events/DaTieModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"
#include "tables/economy/ShopTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Testing {

// Static because the recording screens are created by the UI manager and have no way to reach the
// fixture object.
struct DaTieScreensRecord {
  std::vector<std::string> itemInfos;                                // "type|id|count" shown on 2004
  // The target is a plain pointer and owns nothing: compare it while the screen it belongs to is
  // still open.
  std::vector<std::pair<std::string, Engine::Transform*>> pointers;  // text, target
  static DaTieScreensRecord& Get() {
    static DaTieScreensRecord record;
    return record;
  }
};

class DaTieItemInfoStandIn final : public BasePanel, public IItemInfoTarget {
 public:
  // Fifty smithing coins, for instance, are recorded as "25|0|50".
  void Create(const DropVo& vo) override {
    DaTieScreensRecord::Get().itemInfos.push_back(std::to_string(vo.itemType) + "|" + std::to_string(vo.itemId) + "|" +
                                                  std::to_string(vo.itemNum));
  }
};

class DaTiePointerStandIn final : public MuBiaoGuidePanelBase {
 public:
  // The position argument is ignored; just the text and the target are kept.
  void Create(Engine::Transform* button, Engine::Vector3, const std::string& text) override {
    DaTieScreensRecord::Get().pointers.emplace_back(text, button);
  }
};

// Base of the smithing screen tests. SetUp prepares data and templates but opens nothing, so a
// test can still change them before it calls Start.
class DaTieScreensTest : public ScreenTest {
 protected:
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);

  void SetUp() override {
    ScreenTest::SetUp();
    DaTieScreensRecord::Get() = {};
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    // A plain pointer into the data pool, valid as long as the pool keeps its models.
    models = DataPool::instance->models.get();
    features = Features::Install();
    tables = std::make_unique<StaticDataPool>();
    auto prices = std::make_shared<StaticDaTieBuyPool>();
    for (int32_t t = 1; t <= 10; ++t) prices->datapool.push_back(StaticDaTieBuyVo{t, 10 * t, 100 * t});
    tables->staticDaTieBuyPool = prices;
    auto recharges = std::make_shared<StaticChongZhiJieJingPool>();
    const int32_t totals[] = {60, 330, 680, 1280, 1980, 3280};
    for (int32_t id = 1; id <= 6; ++id) {
      StaticChongZhiJieJingVo row;
      // The bonus part is taken out of the total, so the two add up to it again: id 3 has 660
      // crystals plus 20 as a bonus, 680 together.
      row.id = id, row.jiejing = totals[id - 1] - 10 * (id - 1), row.zensong = 10 * (id - 1);
      recharges->datapool.push_back(row);
    }
    tables->staticChongZhiJieJingPool = recharges;
    for (int32_t id : {PANEL_ID::DaTieResultPanel, PANEL_ID::DaTieHappyTimeResultPanel, PANEL_ID::DaTieBuyPanel})
      UsePrefab(PathOf(id));
    AddPublicPanels();
    AddScreen(PANEL_ID::ItemInfoPanel,
              ScreenBuilder<DaTieItemInfoStandIn>(
                  {.name = "ItemInfoPanel", .intPanelId = PANEL_ID::ItemInfoPanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::MuBiaoGuidePanel,
              ScreenBuilder<DaTiePointerStandIn>(
                  {.name = "MuBiaoGuidePanel", .intPanelId = PANEL_ID::MuBiaoGuidePanel, .useDestroyTween = false}));
    // The cast selects the overload with a channel. The hook returns null, so a caller gets no
    // audio source to work with, and it holds this fixture's address, which is why TearDown clears
    // it first.
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          sounds.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  }
  void TearDown() override {
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    DaTieScreensRecord::Get() = {};
    // The screens are torn down while the features, tables and models are still in place, so
    // whatever they look up on closing is still there.
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }
  void Start() {
    StartAssets(true);
    CreateManager();
    CreateSceneManager();
    // Fills the list of sent packets that SmithingSends reads, so requests made before Start are
    // not in it.
    CaptureSends();
    RunFrames(1);
  }

  DaTieModel& Smithing() { return *models->daTieModel; }
  // A whole 1224 from the model's current values with `change` applied.
  std::string State(const std::function<void(DaTieModel&)>& change = {}) {
    // The change is made on a copy: the live model stays as it was until the response is handled,
    // as with a real server. An empty change gives the current state unaltered.
    DaTieModel m = Smithing();
    if (change) change(m);
    return Json{{"pd", 1224},      {"a", m.luhuo},  {"b", m.inGame ? 1 : 0}, {"c", m.free ? 1 : 0}, {"d", m.gameTime},
                {"e", m.totalTie}, {"f", m.beishu}, {"g", m.zsBuyTime},      {"h", m.jjBuyTime}}
        .dump();
  }
  // The smithing requests sent, as (operate, beishu, score, tie), in order.
  std::vector<std::vector<int32_t>> SmithingSends() const {
    std::vector<std::vector<int32_t>> out;
    for (const std::string& text : sent) {
      // Parsing without exceptions yields a value that is no object for malformed text, so such
      // packets are skipped like those with another pktId. A field the packet lacks appears as -1.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 68)
        out.push_back({packet.value("operate", -1), packet.value("beishu", -1), packet.value("score", -1),
                       packet.value("tie", -1)});
    }
    return out;
  }
  bool IsOpen(int32_t id) const { return ui && ui->HadOpenPanel(id); }

  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
  std::vector<std::string> sounds;
};

}  // namespace Veyrun::Testing
