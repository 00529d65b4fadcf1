// The player's packages hold every object template its layers register, at the asset path the
// game loads it from: the screens open by path as they do in the player.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShippedScreenFixture.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/ResponseSuccessData.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuoCellBaseData.h"
#if VEYRUN_DEV_TOOLS
#include "exploration/ui/tools/TanSuoDevTools.h"
#include "exploration/ui/tools/TanSuoJumpTaskTool.h"
#include "ui/battle/dev/CeShiPVPPanel.h"
#endif
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "player/PlayerSetup.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/hero/rank/HeroShuXingListComponent.h"
#include "ui/hero/rank/HeroShuXingPanel.h"

namespace Veyrun::Testing {
namespace {

// Adds a blocking load to the shipped fixture: the request is asynchronous, and the helper runs
// frames until it is answered.
class ShippedScreensTest : public ShippedScreenTest {
 protected:
  // The asset at `path` (a prefab), loaded as the game loads it; null when it is not there.
  const Assets::PrefabAsset* LoadPrefab(const std::string& path) {
    // The optional keeps two cases apart: empty means no answer yet, while a held null means the
    // load finished without an asset.
    std::optional<const Assets::Asset*> got;
    assets->LoadAsync(path, Assets::AssetKind::Prefab,
                      YooAssetManager::OnAsset([&](const Assets::Asset* asset) { got = asset; }));
    // The order matters: `*got` is read only once RunUntil has reported an answer. Both failures
    // come back as null, because gtest's ASSERT macros cannot be used in a function that returns a
    // value; the callers assert instead.
    if (!RunUntil([&] { return got.has_value(); }) || !*got) return nullptr;
    return (*got)->As<Assets::PrefabAsset>();
  }
};

// Loads each screen by its path, instantiates it and looks for a panel component on its root. An
// ASSERT failure leaves the test at once, so a first path that is missing keeps the second from
// being tried; SCOPED_TRACE names the path in the failure.
TEST_F(ShippedScreensTest, TheExplorationScreensLoadByTheirPaths) {
  for (const char* path : {"UI/TanSuoPanel/TanSuoPanel2", "UI/TanSuoPanel/TanSuoMapListPanel/TanSuoMapLoadingPanel"}) {
    SCOPED_TRACE(path);
    const Assets::PrefabAsset* prefab = LoadPrefab(path);
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* screen = prefab->Instantiate();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->GetComponent<BasePanel>(), nullptr);
    Engine::Object::Destroy(screen);
    RunFrames(1);
  }
  // Checked after the loop, so a single count covers the loads and the instantiation of both
  // screens.
  EXPECT_EQ(log->Count("资源不存在："), 0u);
}

// The paths are the cell data classes' own constants, so a changed constant is tested without an
// edit here. A new kind of cell has to be added to the list by hand.
TEST_F(ShippedScreensTest, TheExplorationCellsLoadByTheirHoldersPaths) {
  for (const char* path :
       {TanSuoCellNPCData::kTemplatePath, TanSuoCellEnemyData::kTemplatePath, TanSuoCellResourceData::kTemplatePath,
        TanSuoCellBuildingData::kTemplatePath, TanSuoCellChuanSongData::kTemplatePath}) {
    SCOPED_TRACE(path);
    const Assets::PrefabAsset* prefab = LoadPrefab(path);
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* cell = prefab->Instantiate();
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetComponent<TanSuo3DBaseCell>(), nullptr);
    Engine::Object::Destroy(cell);
    RunFrames(1);
  }
}

TEST_F(ShippedScreensTest, EveryRegisteredTemplateIsShippedAndLoads) {
  const std::vector<std::string> paths = Assets::PrefabRegistry::Paths();
  // With no registered paths the loop below would check nothing and the test would pass.
  ASSERT_FALSE(paths.empty());
  std::optional<YooAssetManager::AssetMap> loaded;
  // All paths go out in one request with one answer. The map is copied into `loaded` because the
  // checks run after the callback has returned.
  assets->LoadAsync(
      paths, Assets::AssetKind::Prefab,
      YooAssetManager::OnAssetList([&](const YooAssetManager::AssetMap& got, const auto&) { loaded = got; }));
  ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
  for (const std::string& path : paths) {
    // Two separate questions for each path: whether the package lists it, and whether it loaded.
    // EXPECT rather than ASSERT lets one run report all the failing paths.
    EXPECT_TRUE(assets->Lists(path)) << path << " is not in the player's package";
    auto it = loaded->find(path);
    // A path absent from the map and a path mapped to null both count as not loading.
    EXPECT_TRUE(it != loaded->end() && it->second) << path << " does not load";
  }
  EXPECT_EQ(log->Count("资源不存在："), 0u);
}

TEST_F(ShippedScreensTest, EveryRegisteredScreenIdOpens) {
  CreateManager();
  std::vector<int32_t> opened;
  for (const PanelEntry& entry : PanelIds::All()) {
    const std::string path = PanelCatalogue::GetPanelString(entry.code);
    // Ids without a path, or whose path has no registered template, are skipped, so they neither
    // fail nor enter `opened`.
    if (path.empty() || !Assets::PrefabRegistry::Contains(path)) continue;
    SCOPED_TRACE(path);
    Engine::Ref<Engine::GameObject> screen(OpenAsync(entry.code));
    EXPECT_TRUE(screen) << "screen " << entry.code << " did not open";
    // Recorded even when the screen failed to open: `opened` holds the ids that were tried, and
    // the check after the loop relies on that to show that the filter above did not skip the two
    // named screens.
    opened.push_back(entry.code);
    if (screen) ui->DestroyInt(entry.code);
    RunFrames(2);
  }
  // The road's and the chat's screens are among them.
  for (int32_t id : {static_cast<int32_t>(PANEL_ID::TanSuoPanel2), static_cast<int32_t>(PANEL_ID::ChatPanel)})
    EXPECT_NE(std::find(opened.begin(), opened.end(), id), opened.end()) << "screen " << id << " was not tried";
}

// The rule and information screens whose content is their asset's: each opens under its own id
// with its text and closes by its close button.
TEST_F(ShippedScreensTest, ThePlainScreensOpenUnderTheirIdsAndClose) {
  CreateManager();
  for (int32_t id :
       {PANEL_ID::AgeTipPanel, PANEL_ID::ShenYuanRulePanel, PANEL_ID::ZhaoMuInfoPanel, PANEL_ID::DaZaoInfoPanel,
        PANEL_ID::DaTieRulePanel, PANEL_ID::ShuangMianBossInfoPanel, PANEL_ID::ShouLingZhanRulePanel,
        PANEL_ID::ChenLiePinTuJianPanel, PANEL_ID::JiTanRulePanel, PANEL_ID::JiTanOpenResultPanel,
        PANEL_ID::MuShenRulePanel, PANEL_ID::WeiMianZhanRulePanel, PANEL_ID::DravikCCCRulePanel}) {
    SCOPED_TRACE(id);
    UiObject screen = Open(id);
    ASSERT_TRUE(screen);
    // The panel must carry the id it was opened under, and its object the name registered for that
    // id, so a screen opened under another's id is caught.
    const BasePanel* panel = screen.get()->GetComponent<BasePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->panelId, id);
    EXPECT_EQ(screen.get()->name(), PanelIds::Name(id));
    EXPECT_TRUE(screen.Find("txtDesc"));
    ASSERT_TRUE(screen.Find("BtnClose").Click());
    // The check for closure waits until running tweens have ended and two more frames have passed,
    // since the click alone need not finish the close.
    RunUntilTweensEnd();
    RunFrames(2);
    EXPECT_FALSE(ui->HadOpenPanel(id));
  }
}

// The codex hero page opens its full attribute list by id 10 and fills it through the sheet's Create.
TEST_F(ShippedScreensTest, TheCodexAttributeListIsTheHerosAttributeSheet) {
  CreateManager();
  UiObject screen = Open(PANEL_ID::HeroTuJianShuXingPanel);
  ASSERT_TRUE(screen);
  // The component is looked up by its base class and then cast, so the test fails if the screen
  // carries some other kind of attribute sheet.
  auto* sheet = dynamic_cast<HeroShuXingPanel*>(screen.get()->GetComponent<HeroShuXingPanelBase>());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->panelId, PANEL_ID::HeroTuJianShuXingPanel);
  HeroVo hero;
  // Pairs of attribute id and value. The checks below expect id 10 in txtShengMing as "1234" and
  // id 12 in txtGongJi as "56"; differing values would expose swapped fields.
  hero.atts = {{10, 1234}, {12, 56}};
  sheet->Create(&hero, 0);
  HeroShuXingListComponent* list = sheet->heroShuXingListComponent.Get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->txtShengMing.Get()->text, "1234");
  EXPECT_EQ(list->txtGongJi.Get()->text, "56");
}

// The hero reset's success notice opens its result as the reward window, holding the combined rewards.
TEST_F(ShippedScreensTest, TheHeroResetNoticeOpensItsRewardWindow) {
  CreateManager();
  auto tip = std::make_shared<ResponseSuccessData>();
  tip->successType = 1;
  // Entries are split by "#" and their fields by "|". Type 1 comes twice with 5 each and type 2
  // once with 3, so the window should hold {1, 10} and {2, 3}.
  tip->param2 = "1|0|5#2|0|3#1|0|5";
  tip->requestId = 320;
  // Set before SuccessTip, whose own argument is empty: the notice reaches it through the shared
  // pool.
  DataPool::instance->tipData = tip;
  ui->SuccessTip({});
  UiObject screen = Shown(PANEL_ID::HeroResetResultPanel);
  ASSERT_TRUE(screen);
  const auto* window = screen.get()->GetComponent<GetRewardPanel>();
  ASSERT_NE(window, nullptr);
  std::vector<std::pair<int32_t, int64_t>> shown;
  for (const DropVo& vo : window->dropVos) shown.emplace_back(vo.itemType, vo.itemNum);
  // Comparing whole vectors also fixes the order and the count: type 1 first, and no second entry
  // for it.
  EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int64_t>>{{1, 10}, {2, 3}}));
}

#if VEYRUN_DEV_TOOLS
// The battle test bench opens only from the testers' task tool: the placed tool reaches the
// shipped bench.
TEST_F(ShippedScreensTest, ThePlacedTaskToolOpensTheBattleTestBench) {
  CreateManager();
  TanSuoJumpTaskTool* tool = TanSuoDevTools::PlaceJumpTaskTool();
  ASSERT_NE(tool, nullptr);
  // A second call must return the same tool rather than place another.
  EXPECT_EQ(TanSuoDevTools::PlaceJumpTaskTool(), tool) << "placed once";
  tool->OpenCeShiBattle();
  // Opening may take several frames, so the bench is polled for by id and component type until it
  // appears.
  ASSERT_TRUE(RunUntil([&] { return ui->GetPanelComponentById<CeShiPVPPanel>(PANEL_ID::CeShiPVPPanel) != nullptr; }));
  EXPECT_EQ(log->Count("资源不存在："), 0u);
  Engine::Object::Destroy(tool->gameObject());
  RunFrames(1);
}
#endif

}  // namespace
}  // namespace Veyrun::Testing
