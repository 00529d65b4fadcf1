/*
 * Test data and screens meet here in two phases. SetUp installs the models, fresh empty tables and
 * the features in that order, then registers the prefabs and the recording screens. A test next
 * fills the tables and the player's belongings through the helpers, and calls Start, which brings
 * up the assets and the UI manager. Popups opened by the code under test write into one
 * process-wide record that the test reads back, so both SetUp and TearDown empty it. TearDown
 * unwinds features, tables and models in the reverse of their setup.
 */
#pragma once
// The exhibit screens over a screen test: the real models, small exhibit, star and set tables
// built in the test, the features' install, the red-dot stand-in, and recording screens for the
// popups these screens open (daily diamonds, preview, attribute gain, power rise).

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
#include "core/DropVo.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "features/FeaturesInstall.h"
#include "features/collections/exhibits/ChenLiePinCell.h"
#include "features/collections/exhibits/ChenLiePinListPanel.h"
#include "features/collections/exhibits/ChenLiePinPanel.h"
#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangPanel.h"
#include "features/economy/bag/ItemGetMethodBar.h"
#include "features/economy/bag/ItemGetMethodPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/ChenLiePinVo.h"
#include "models/hero/HeroModel.h"
#include "models/role/PackageModel.h"
#include "models/services/IChenLiePinRedPoint.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::Testing {

// What the recording popups were given.
struct ExhibitPopups {
  // Power before and after, in the order the popups were created.
  std::vector<std::pair<int64_t, int64_t>> powerRises;
  std::vector<std::pair<std::vector<AttributeVo>, std::string>> gains;
  std::vector<int32_t> previews;  // exhibit ids, 0 for none
};
// A function-local static, because the recording screens are built by the UI and hold no pointer
// to the test. It outlives a single test, so stale entries must be cleared between tests.
inline ExhibitPopups& Popups() {
  static ExhibitPopups given;
  return given;
}

// One star row of a ladder: level, star, step, attack value, fragments the next step costs.
struct StarStep {
  // The level runs on across stars while the step restarts: {3, 1, 0, 5, 2} is level 3, the first
  // step of star 1.
  int32_t level, lLevel, sLevel;
  double attack;
  int32_t cost;  // 0: no cost entries at all
};

// The switches at the end are read at different times: realSetScreens during SetUp, so it must be
// set in a constructor, and captureSends and asyncLoads in Start, so they may also change before
// that call.
class ExhibitsTest : public ScreenTest {
 protected:
  static constexpr int32_t kAttack = 12;
  static constexpr int32_t kHp = 10;

  void SetUp() override {
    ScreenTest::SetUp();
    Popups() = {};
    // This flag and the list below are static members, so values left by an earlier test would
    // otherwise show up in this one.
    ChenLiePinTaoZhuangPanel::showAtts = false;
    ChenLiePinListPanel::chenliepinList.clear();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // A borrowed pointer; DataPool keeps the ownership.
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticChenLiePinPool = std::make_shared<StaticChenLiePinPool>();
    tables->staticChenLiePinStarPool = std::make_shared<StaticChenLiePinStarPool>();
    tables->staticChenLiePinTaoZhuangPool = std::make_shared<StaticChenLiePinTaoZhuangPool>();
    tables->staticItemPool = std::make_shared<StaticItemPool>();
    features = Features::Install();
    for (int32_t id : {PANEL_ID::ChenLiePinListPanel, PANEL_ID::ChenLiePinTaoZhuangPanel, PANEL_ID::ChenLiePinPanel,
                       PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel, PANEL_ID::ItemGetMethodPanel})
      UsePrefab(PathOf(id));
    UsePrefab(ChenLiePinListBar::kPrefabPath);
    UsePrefab(ItemGetMethodBar::kPrefabPath);
    // Both branches register the same two panel ids, so code that opens either screen finds one.
    // The plain BasePanel of the second branch lets a test see that the daily screen opened, but
    // records nothing more.
    if (realSetScreens) {
      for (int32_t id : {PANEL_ID::DailyRewardPanel, PANEL_ID::ChenLiePinYuLanPanel}) UsePrefab(PathOf(id));
    } else {
      AddScreen(PANEL_ID::DailyRewardPanel,
                ScreenBuilder<BasePanel>({.name = "DailyRewardPanel", .intPanelId = PANEL_ID::DailyRewardPanel}));
      AddScreen(PANEL_ID::ChenLiePinYuLanPanel,
                ScreenBuilder<RecordingPreview>(
                    {.name = "ChenLiePinYuLanPanel", .intPanelId = PANEL_ID::ChenLiePinYuLanPanel}));
    }
    AddScreen(PANEL_ID::HeroZhanLiUpPanel,
              ScreenBuilder<RecordingPowerRise>({.name = "HeroZhanLiUpPanel", .intPanelId = PANEL_ID::HeroZhanLiUpPanel}));
    AddScreen(PANEL_ID::HeroShuXingUpPanel,
              ScreenBuilder<RecordingGain>({.name = "HeroShuXingUpPanel", .intPanelId = PANEL_ID::HeroShuXingUpPanel}));
    AddPublicPanels();
  }
  void TearDown() override {
    // The base fixture is torn down first, while the features, tables and models that its screens
    // use still exist.
    ScreenTest::TearDown();
    RedDots().Reset();
    ChenLiePinListPanel::chenliepinList.clear();
    features.End();
    tables.reset();
    modelLayer.End();
    Popups() = {};
  }

  // Kept apart from SetUp so that a test can add rows, belongings and textures first. Textures
  // must be listed before this call, as they are added to the package ahead of the asset start.
  void Start() {
    // The first line of the asset gives the picture's size, 64 wide and 48 high; pixel-perfect
    // checks compare against it.
    for (const std::string& file : textures) AddAsset(file, Assets::AssetKind::Texture, "64 48\nPIXELS");
    StartAssets(asyncLoads);
    CreateManager();
    // Without capturing, requests go out over the link instead of into the list that Sent reads.
    if (captureSends) CaptureSends();
    RunFrames(1);
  }

  static ModelServices::ChenLiePinRedPointStandIn& RedDots() {
    // The cast is to a reference, so it throws std::bad_cast if another implementation sits in the
    // seam.
    return dynamic_cast<ModelServices::ChenLiePinRedPointStandIn&>(ModelServices::ChenLiePinRedPointSeam::Get());
  }

  // An exhibit row; its fragment item is 9000 + id.
  void AddExhibit(int32_t id, int32_t color, int32_t set) {
    StaticChenLiePinVo row;
    // Exhibit 501 gets fragment item 9501, the same number AddStars charges and a test passes to
    // Hold.
    row.id = id, row.color = color, row.taozhuangId = set, row.suipianId = 9000 + id;
    row.name = "陈列品" + std::to_string(id), row.icon = "icon" + std::to_string(id);
    tables->staticChenLiePinPool->datapool.push_back(row);
  }
  void AddStars(int32_t id, const std::vector<StarStep>& ladder) {
    for (const StarStep& s : ladder) {
      StaticChenLiePinStarVo row;
      row.id = id, row.level = s.level, row.lLevel = s.lLevel, row.sLevel = s.sLevel;
      // Health is derived as ten times the attack: a step with attack 5 also gives 50 health.
      row.atts = {AttributeVo(kAttack, s.attack), AttributeVo(kHp, 10 * s.attack)};
      // A cost of 0 leaves needResources empty, which is how the top row of a ladder is written.
      if (s.cost > 0) row.needResources = {DropVo(ResourceType::DROP_COMMONITEM, 9000 + id, s.cost)};
      tables->staticChenLiePinStarPool->datapool.push_back(row);
    }
  }
  // A short ladder: star 0 with three steps, star 1 with two, star 2 (the top) with one row.
  void AddLadder(int32_t id) {
    // Levels run from 0 to 5 over the three stars. Star 1 begins at level 3, so a tier added with
    // xingLevel 3 and xing 1 matches this ladder.
    AddStars(id, {{0, 0, 0, 1, 1}, {1, 0, 1, 2, 1}, {2, 0, 2, 3, 2}, {3, 1, 0, 5, 2}, {4, 1, 1, 7, 3}, {5, 2, 0, 10, 0}});
  }
  // One tier row of a set; the first row of a set also names it.
  void AddTier(int32_t set, std::vector<int32_t> ids, int32_t xingLevel, int32_t xing, std::vector<AttributeVo> atts,
               int32_t color = 1, std::string spec = "") {
    StaticChenLiePinTaoZhuangVo row;
    row.taozhuangId = set, row.ids = std::move(ids), row.xingLevel = xingLevel, row.xing = xing;
    row.atts = std::move(atts), row.color = color, row.specAttDesc = std::move(spec);
    row.name = "套装" + std::to_string(set), row.icon = "set" + std::to_string(set);
    row.shotDesc = "短" + std::to_string(set), row.desc = "长" + std::to_string(set);
    // Counted from the row, since the parameter has already been moved from.
    row.num = static_cast<int32_t>(row.ids.size());
    tables->staticChenLiePinTaoZhuangPool->datapool.push_back(row);
  }
  // Puts the exhibit straight into the model without a server message. The returned object is the
  // one in the model's list, so a test sees later changes through it. Calls append in order
  // without checking for duplicates, and the last one added counts as the newest.
  std::shared_ptr<ChenLiePinVo> Own(int32_t id, int32_t starLevel, bool tip = false) {
    auto vo = std::make_shared<ChenLiePinVo>();
    vo->id = id, vo->starLevel = starLevel, vo->tip = tip;
    if (tip) RedDots().tipIds.insert(id);
    models->chenLiePinModel->chenliepin.push_back(vo);
    return vo;
  }
  // Each call appends an entry; holding the same item twice gives two entries, not a new count.
  void Hold(int32_t item, int32_t count) {
    auto entry = std::make_shared<PackageVo>();
    entry->index = item, entry->recordId = item, entry->num = count;
    models->packageModel->items.push_back(entry);
  }
  std::shared_ptr<ChenLiePinTaoZhuangData> SetOf(int32_t set) {
    return models->chenLiePinModel->GetChenLiePinTaoZhuangData(set);
  }

  // A 1204 with the exhibits as (id, starLevel), the bonus list and the claimed diamonds.
  static std::string Exhibits(const std::vector<std::pair<int32_t, int32_t>>& exhibits, int32_t claimable = 0,
                              int32_t claimed = 0) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& [id, star] : exhibits) a.push_back({{"a", id}, {"b", star}, {"c", 0}, {"d", 1}});
    nlohmann::json b = nlohmann::json::array();
    // With nothing claimable the bonus list stays empty rather than carrying a zero entry.
    if (claimable > 0) b.push_back({{"a", 100}, {"b", 0}, {"c", claimable}});
    return nlohmann::json{{"pd", Opcodes::RESPONSE_CHENLIEPIN}, {"a", a}, {"b", b}, {"c", claimed}}.dump();
  }

  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // Parsing with exceptions off turns unreadable text into a discarded value. That is no
      // object, so the check below skips it before value() could throw.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(std::move(packet));
    }
    return out;
  }
  std::vector<Json> StarUps() const { return Sent(Opcodes::REQUEST_CHENLIEPIN_STAR); }

  // The detail opened on an owned exhibit, after its first frame.
  UiObject OpenDetail(const std::shared_ptr<ChenLiePinVo>& vo) {
    UiObject screen = Open(PANEL_ID::ChenLiePinPanel);
    // If the panel did not open, Create is skipped and the test's own assertions report it instead
    // of a null access.
    if (ChenLiePinPanel* panel = Detail()) panel->Create(vo);
    RunFrames(2);
    return screen;
  }
  ChenLiePinPanel* Detail() const { return ui->GetPanelComponentById<ChenLiePinPanel>(PANEL_ID::ChenLiePinPanel); }
  UiObject OpenSet(int32_t set) {
    UiObject screen = Open(PANEL_ID::ChenLiePinTaoZhuangPanel);
    if (ChenLiePinTaoZhuangPanel* panel = SetScreen()) panel->Create(SetOf(set));
    RunFrames(2);
    return screen;
  }
  ChenLiePinTaoZhuangPanel* SetScreen() const {
    return ui->GetPanelComponentById<ChenLiePinTaoZhuangPanel>(PANEL_ID::ChenLiePinTaoZhuangPanel);
  }

  class RecordingPowerRise final : public BasePanel, public IHeroZhanLiUpTarget {
   public:
    // Widened to 64 bits on storing, so tests compare with int64_t pairs.
    void Create(int32_t previous, int32_t now) override { Popups().powerRises.emplace_back(previous, now); }
  };
  class RecordingPreview final : public BasePanel, public IExhibitPreviewTarget {
   public:
    // A preview without an exhibit is recorded as 0, so the opening still counts.
    void Create(const StaticChenLiePinVo* exhibit) override { Popups().previews.push_back(exhibit ? exhibit->id : 0); }
  };
  class RecordingGain final : public BasePanel, public IHeroShuXingUpTarget {
   public:
    void Create(const std::vector<AttributeVo>& rises, const std::string& desc) override {
      Popups().gains.emplace_back(rises, desc);
    }
  };

  bool captureSends = true;
  // The real daily-diamond and preview screens instead of the recording stand-ins (set in a
  // constructor).
  bool realSetScreens = false;
  bool asyncLoads = true;
  std::vector<std::string> textures;  // pictures of the test package
  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
