/*
 * Runs the recruitment screen and the draw result against recorders in place of their neighbours.
 * SetUp fills the tables and registers the prefabs, a test then calls Start, and the screens under
 * test open the recorders through the usual managers. What the recorders receive lands in one
 * static record, while requests to the server are read back from the captured sends through
 * Draws(). Callbacks given to the recorders are mostly held until the test runs them, so a test
 * decides when a reveal or a replacement ends. The record outlives each test and is emptied at
 * both ends.
 */
#pragma once
// The recruitment screen and the single-draw result over a screen test: the real models, the
// draws' install, hero, item and price rows, the real day-tag question (103), and recording
// screens and scenes where other screens stand: the hero-obtained screen (1003), the
// replacement screen (102), the item-use screen (2003), the goal pointer (4005), the
// recruitment scene (9) and the one-hero show (102).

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
#include "features/FeaturesInstall.h"
#include "features/recruit/DrawTargets.h"
#include "features/recruit/ZhaoMuPanel.h"
#include "features/recruit/ZhaoMuRewardCell.h"
#include "features/recruit/ZhaoMuRewardPanel.h"
#include "features/recruit/ZhaoMuSceneBase.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/ChouJiangModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"
#include "ui/common/dialogs/TagConfirmPanel.h"

namespace Veyrun::Testing {

// What the recording screens and scenes were given, in order.
struct DrawsRecord {
  std::vector<int32_t> heroGets;  // hero ids shown on 1003
  std::vector<std::pair<bool, bool>> heroGetFlags;  // showHuoDe, showSuiPian
  std::vector<std::function<void()>> heroGetCloses;
  std::vector<std::pair<int32_t, int32_t>> changes;  // pool, drawn hero
  // The callback of the latest replacement screen; a test calls it to act out a finished
  // replacement. A second screen overwrites it.
  std::function<void()> changed;
  std::vector<std::pair<int32_t, int32_t>> itemUses;  // item, count
  std::vector<std::string> pointers;
  std::vector<size_t> reveals;  // entries of each ten-draw reveal
  // The reveal counts as running until the test calls this, since the recording scene plays
  // nothing by itself.
  std::function<void()> revealEnd;
  int rewinds = 0;
  // An input, not a record: a test sets it before the screen asks CheckConfirm().
  bool confirmDue = false;
  // Also set by the test, and handed out by the recording scene as its buttons.
  std::vector<Engine::Ref<Engine::GameObject>> changeButtons;
  std::vector<int32_t> shows;  // heroes put on the one-hero show
  // The recorders are built from prefabs, so they reach the record through this function instead
  // of a pointer from the test.
  static DrawsRecord& Get() {
    static DrawsRecord record;
    return record;
  }
};

class FixtureHeroGet final : public BasePanel, public HeroGetTarget {
 public:
  // A null hero is noted as id 0. The callback is kept for OnDestroy, as the caller expects it
  // when the screen goes away.
  void Create(const StaticHeroVo* hero, std::function<void()> destroyCallBack, bool showHuoDe,
              bool showSuiPian) override {
    DrawsRecord::Get().heroGets.push_back(hero ? hero->id : 0);
    DrawsRecord::Get().heroGetFlags.emplace_back(showHuoDe, showSuiPian);
    done_ = std::move(destroyCallBack);
  }
  void OnDestroy() override {
    // The callback runs from a local, so it stays alive during the call even if done_ changes, and
    // it runs before the base class tears the panel down.
    if (auto done = std::move(done_)) done();
    BasePanel::OnDestroy();
  }

 private:
  std::function<void()> done_;
};

class FixtureChange final : public BasePanel, public ZhaoMuChangeTarget {
 public:
  // Only the callback for a change is kept; the other one is dropped, so a test cannot act out
  // that path through the record.
  void Create(int32_t poolId, int32_t originId, std::function<void()> changedCallBack,
              std::function<void()>) override {
    DrawsRecord::Get().changes.emplace_back(poolId, originId);
    DrawsRecord::Get().changed = std::move(changedCallBack);
  }
};

class FixtureItemUse final : public BasePanel, public ItemUseTarget {
 public:
  void Create(std::shared_ptr<PackageVo> vo) override {
    // A null entry is noted as (0, -1), which keeps it apart from a real entry whose count is 0.
    DrawsRecord::Get().itemUses.emplace_back(vo ? vo->recordId : 0, vo ? vo->num : -1);
  }
};

class FixtureGuide final : public MuBiaoGuidePanelBase {
 public:
  // Keeps the text alone; the target and the offset are not recorded.
  void Create(Engine::Transform*, Engine::Vector3, const std::string& text) override {
    DrawsRecord::Get().pointers.push_back(text);
  }
};

class FixtureZhaoMuScene final : public ZhaoMuSceneBase {
 public:
  // Notes how many rewards the reveal was given and returns at once; the pool id is ignored.
  void ShowResult(int32_t, const ChouJiangVo& vo, std::function<void()> onDestroy) override {
    DrawsRecord::Get().reveals.push_back(vo.reward.size());
    DrawsRecord::Get().revealEnd = std::move(onDestroy);
  }
  void ResetToBeinning() override { ++DrawsRecord::Get().rewinds; }
  bool CheckConfirm() const override { return DrawsRecord::Get().confirmDue; }
  std::vector<Engine::Ref<Engine::GameObject>> ChangeButtons() const override {
    return DrawsRecord::Get().changeButtons;
  }
};

class FixtureRewardScene final : public ZhaoMuRewardSceneBase {
 public:
  void Create(const StaticHeroVo& hero) override { DrawsRecord::Get().shows.push_back(hero.id); }
  void Clear() override {}
};

// Tests change tables, add items or set the record around Start, which creates the managers; SetUp
// by itself opens nothing.
class DrawsTest : public ScreenTest {
 protected:
  // Heroes: 301 (quality 3, fragment item 9301), 302 (quality 3), 201 (quality 2); item 9999 is
  // a fragment of no hero. Prices: 100 diamonds a single draw, 90 each ticket of a ten draw.
  static constexpr int32_t kHero = 301;
  static constexpr int32_t kOtherHero = 302;
  static constexpr int32_t kLowHero = 201;

  // The layer's own hero-obtained screen at 1003 in place of the recording one.
  virtual bool RealHeroGet() const { return false; }

  void SetUp() override {
    ScreenTest::SetUp();
    // Drops whatever an earlier test in the same process left behind.
    DrawsRecord::Get() = {};
    // A static flag, so it would carry over between tests; TearDown resets it too.
    ZhaoMuPanel::canPlay = false;
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    // A plain pointer into the pool's model set, taken after Init and not owned here.
    models = DataPool::instance->models.get();
    features = Features::Install();
    MakeTables();
    UsePrefab(PathOf(PANEL_ID::ZhaoMuPanel));
    UsePrefab(PathOf(PANEL_ID::ZhaoMuRewardPanel));
    AddPublicPanels();
    AddScreen(PANEL_ID::TagConfirmPanel, TagConfirmPanel::Describe());
    // Asked during SetUp, so a test class must choose by overriding RealHeroGet(), not by setting
    // a field in the test body. Just one of the two screens is registered for the id.
    if (RealHeroGet())
      UsePrefab(PathOf(PANEL_ID::HeroGetPanel));
    else
      AddScreen(PANEL_ID::HeroGetPanel, ScreenBuilder<FixtureHeroGet>({.name = "HeroGetPanel",
                                                                       .intPanelId = PANEL_ID::HeroGetPanel,
                                                                       .useDestroyTween = false}));
    // As with the other recording screens, the destroy tween is off, so closing one does not wait
    // for an animation.
    AddScreen(PANEL_ID::ZhaoMuChangePanel,
              ScreenBuilder<FixtureChange>(
                  {.name = "ZhaoMuChangePanel", .intPanelId = PANEL_ID::ZhaoMuChangePanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::ItemUsePanel, ScreenBuilder<FixtureItemUse>({.name = "ItemUsePanel",
                                                                     .intPanelId = PANEL_ID::ItemUsePanel,
                                                                     .useDestroyTween = false}));
    AddScreen(PANEL_ID::MuBiaoGuidePanel, ScreenBuilder<FixtureGuide>({.name = "MuBiaoGuidePanel",
                                                                       .intPanelId = PANEL_ID::MuBiaoGuidePanel,
                                                                       .useDestroyTween = false}));
    using namespace Prefab;
    AddPrefab(SceneIds::GetSceneString(Scenes::ZhaoMuScene),
              Node("ZhaoMuScene").Add(Script<FixtureZhaoMuScene>([](FixtureZhaoMuScene& s) {
                s.sceneIdString = "ZhaoMuScene";
              })));
    // Colours 1 to 3 cover the hero and item rows made in MakeTables. A row with a new colour
    // needs its effect registered here as well.
    for (int32_t color : {1, 2, 3})
      AddPrefab(ZhaoMuRewardCell::GetEffect(color),
                Node("Fx").Children({Node("sparks").Add(Script<Engine::ParticleSystem>())}));
    AddPrefab(SceneIds::GetSceneString(Scenes::ZhaoMuRewardScene),
              Node("ZhaoMuRewardScene").Add(Script<FixtureRewardScene>([](FixtureRewardScene& s) {
                s.sceneIdString = "ZhaoMuRewardScene";
              })));
  }
  void TearDown() override {
    // The scene manager is created in Start, so the pointer can be null when a test did not get
    // that far.
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get())
      for (int32_t id : {Scenes::ZhaoMuScene, Scenes::ZhaoMuRewardScene}) scenes->Destroy(id);
    // Gives the destroyed scenes a frame to finish while the tables and both layers are still
    // there.
    RunFrames(1);
    // Also releases the stored callbacks and object references, which may point at this test's
    // screens, before the base class takes those down.
    DrawsRecord::Get() = {};
    ZhaoMuPanel::canPlay = false;
    ScreenTest::TearDown();
    // Undoes SetUp in reverse: the features go first, then the tables, and the models they were
    // installed on go last.
    features.End();
    tables.reset();
    modelLayer.End();
  }
  // Assets (synchronous or not), the panel manager, the scene manager, and captured sends.
  void Start(bool asyncLoads = true) {
    // Assets come before the managers that load from them, and sends are captured before a test
    // can press anything.
    StartAssets(asyncLoads);
    CreateManager();
    CreateSceneManager();
    CaptureSends();
    RunFrames(1);
  }

  void MakeTables() {
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    for (int32_t id : {kHero, kOtherHero, kLowHero, 401}) {
      StaticHeroVo row;
      // Quality is the hundreds digit, except that 401 gets 3 instead of 4. So 301 has quality 3,
      // duty 2 and zhongzu 1, and 302 has quality 3, duty 3 and zhongzu 2.
      row.id = id, row.color = id / 100 == 4 ? 3 : id / 100, row.duty = id % 10 + 1, row.zhongzu = id % 4;
      row.icon = "h" + std::to_string(id), row.name = "英雄" + std::to_string(id);
      // 301 points at fragment item 9301, which has an item row below. The ids for the other
      // heroes, such as 9302, have none.
      row.suipianId = 9000 + id, row.suipianNum = 30;
      heroes->datapool.push_back(row);
    }
    tables->staticHeroPool = heroes;
    auto items = std::make_shared<StaticItemPool>();
    for (auto [id, name, color] : {std::tuple{9301, "英雄301碎片", 2}, std::tuple{9999, "无主碎片", 1}}) {
      StaticItemVo row;
      row.recordId = id, row.name = name, row.color = color, row.icon = "s" + std::to_string(id);
      items->datapool.push_back(row);
    }
    tables->staticItemPool = items;
    auto prices = std::make_shared<StaticZhaoMuPool>();
    // Row 1 is the single draw and row 2 the price per ticket in a ten draw, so ten missing
    // tickets cost 10 × 90 = 900.
    for (auto [id, price] : {std::pair{1, 100}, std::pair{2, 90}}) {
      StaticChouJiangVo row;
      row.id = id, row.price = price;
      prices->datapool.push_back(row);
    }
    tables->staticZhaoMuPool = prices;
  }

  // The result is dereferenced unchecked, so pool 1 must already be in the model.
  ChouJiangVo& Pool() { return *models->choujiangModel->GetZhaoMuVo(1); }
  // Adds an entry on each call and does not replace the last one; two calls leave two entries with
  // the same index.
  void Tickets(int32_t n) {
    auto entry = std::make_shared<PackageVo>();
    entry->index = 1, entry->recordId = ZhaoMuPanel::kTicketItem, entry->num = n;
    models->packageModel->items.push_back(entry);
  }
  // Sets the balance, so a later call replaces the earlier amount.
  void Diamonds(int32_t n) { models->roleVo->zuanshi = n; }
  // The template id doubles as the hero's index, so owning the same template twice would give two
  // heroes one index.
  void Own(int32_t templateId) {
    auto hero = std::make_shared<HeroVo>();
    hero->index = templateId, hero->templateId = templateId;
    models->heroModel->heros.push_back(hero);
  }
  // A pool record of 1035; `drawn` is the reward text ("" for none).
  static std::string Record(const std::string& drawn, int32_t tihuanNum = 0, int32_t shilianTime = 1,
                            int32_t baodi = 0, int32_t tihuanTime = 0) {
    // The arguments do not follow the order of the keys: baodi goes to "c", tihuanTime to "d",
    // tihuanNum to "e" and shilianTime to "g". The drawn text is inserted without escaping, so it
    // must hold no quotes or backslashes.
    return R"({"pd":1035,"a":[{"a":1,"b":0,"c":)" + std::to_string(baodi) + R"(,"d":)" + std::to_string(tihuanTime) +
           R"(,"e":)" + std::to_string(tihuanNum) + R"(,"f":")" + drawn + R"(","g":)" + std::to_string(shilianTime) +
           "}]}";
  }
  // A refusal notice for a recruitment request.
  static std::string Refusal() { return R"({"pd":1004,"a":2,"b":7,"c":"","d":6})"; }

  // The recruitment requests sent, as (operate, id), in order.
  std::vector<std::pair<int32_t, int32_t>> Draws() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const std::string& text : sent) {
      // With exceptions off, text that is not JSON gives a discarded value, which is_object()
      // turns away.
      Json packet = Json::parse(text, nullptr, false);
      // Other packets are passed over. A recruitment packet that lacks a field is still listed,
      // with -1 in its place, so a comparison fails visibly.
      if (packet.is_object() && packet.value("pktId", 0) == 6)
        out.emplace_back(packet.value("operate", -1), packet.value("id", -1));
    }
    return out;
  }
  bool IsOpen(int32_t id) const { return ui && ui->HadOpenPanel(id); }
  // Null while the result screen is not open, and also before there is a panel manager.
  ZhaoMuRewardPanel* Result() const { return ui ? ui->GetPanelComponentById<ZhaoMuRewardPanel>(PANEL_ID::ZhaoMuRewardPanel) : nullptr; }
  // Closes the hero-obtained screen, as its close button does.
  void CloseHeroGet() {
    // The recording screen runs its callback in OnDestroy, so the flow behind it goes on only
    // after the destroy; the frames leave time for both.
    ui->Destroy(PANEL_ID::HeroGetPanel);
    RunFrames(3);
  }

  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  // Null until SetUp and owned by DataPool.
  ModelSet* models = nullptr;
};

// In the form Draws() returns, operate first and id second, so one vector comparison checks which
// requests were sent and in what order.
inline constexpr std::pair<int32_t, int32_t> Start1{0, 1}, Start2{0, 2}, End1{3, 1}, End2{3, 2};

}  // namespace Veyrun::Testing
