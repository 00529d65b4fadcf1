/*
 * Checks the table that links screen ids, member names and asset paths. GetPanelString turns an id
 * into a path, but a few screens depend on more than the table: the platform, the arena's opening
 * hours or the kind of build. Those conditions come from main and from replaceable services
 * reached through seams, which the tests fill with small recorders. The PanelIds tests look at the
 * list itself, its totals, its order and the lookup in both directions.
 */
#include "framework/ui/PanelCatalogue.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Seam.h"
#include "core/GameMain.h"
#include "core/services/IUIManager.h"
#include "framework/ui/IPanelGates.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

// Keeps the tip texts in order and ignores every other request, so a test can tell whether the
// player was shown a message.
class RecordingUI final : public IUIManager {
 public:
  bool DestroyTopPanel() override { return false; }
  void ClearAllPanel() override {}
  bool HasConfirmPanel() override { return false; }
  void PressConfirmCancel() override {}
  void PressConfirmOK() override {}
  void CreateConfirmPanel(ConfirmRequest) override {}
  void SetConfirmOneButton() override {}
  void CreateTipsPanel(std::string_view desc) override { tips.emplace_back(desc); }
  void CreateAsync(int32_t, PanelFinish, bool, int32_t) override {}
  std::vector<std::string> tips;
};

// An arena gate whose answer the test changes through the open flag.
class ArenaGates final : public IPanelGates {
 public:
  bool PvpCheckTime() override { return open; }
  bool CheckOpen(int32_t) override { return true; }
  bool open = true;
};

class PanelCatalogueTest : public Testing::EntryTest {
 protected:
  // The recorder is installed after UseStandIns, so that it is the UI manager in place when the
  // test runs.
  void SetUp() override {
    EntryTest::SetUp();
    Seams::UseStandIns();
    UIManagerSeam::Set(&ui);
  }
  // The seam holds a plain pointer to a member of this fixture, so it is replaced before the
  // fixture goes away.
  void TearDown() override {
    Seams::UseStandIns();
    EntryTest::TearDown();
  }
  RecordingUI ui;
};

struct PathCase {
  int32_t panelId;
  const char* path;
};

// A path is normally the folder followed by the member name, and a renamed asset takes the place
// of that name. Boot is not called here, so the settings screen has to cope without main.
TEST_F(PanelCatalogueTest, PathIsFolderAndNameOrTheRenamedAsset) {
  const PathCase cases[] = {
      {PANEL_ID::ConfirmPanel, "UI/PublicPanel/ConfirmPanel"},
      {1006, "UI/HeroPanel/HeroSkillPanel/HeroSkillInfoPanel"},
      {-96, "UI/HomeCityPanel/HomeCityPanel"},
      {-93, "UI/TanSuoPanel/TanSuoPanel2"},
      {1, "UI/LoginPanel/LoginPanel"},
      {2037, "UI/BattlePanel/BattleResultPanel/BattleResultMVPComponent/BattleMVPSettingPanel"},
      {4011, "UI/BattlePanel/BattleSimplePanel"},
      {5010, "UI/SettingPanel/QualityTestCheckConfirmPanel"},
      // renamed assets
      {358, "UI/WuJinPanel/WuJinPanel2"},
      {2012, "UI/BattlePanel/BattleResultPanel/BattleWin3DPanel"},
      {2013, "UI/BattlePanel/BattleResultPanel/BattleFail3DPanel"},
      {2038, "UI/DravikCCCPanel/DravikCCCResultPanel2"},
      // the arena with the stand-in gate, the settings screen without an entry object
      {359, "UI/PVPPanel/PVPPanel"},
      {1027, "UI/SettingPanel/SettingPanel"},
      // ids without a path
      {PANEL_ID::MainPanel, ""},
      {2, ""},
      {4002, ""},
      {PANEL_ID::NONE, ""},
      {PANEL_ID::START_0_LAYER, ""},
      {PANEL_ID::START_6_LAYER, ""},
  };
  Engine::LogRecorder log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panelId);
    EXPECT_EQ(PanelCatalogue::GetPanelString(c.panelId), c.path);
  }
  // A known id without a path is an ordinary empty answer: no error and no tip.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
  EXPECT_TRUE(ui.tips.empty());
}

// Neither 7 nor 99999 is a member of the list, which unlike a missing path is an error, logged
// once per lookup.
TEST_F(PanelCatalogueTest, NumberWithoutMemberGivesNothingAndAnError) {
  Engine::LogRecorder log;
  EXPECT_EQ(PanelCatalogue::GetPanelString(7), "");
  EXPECT_EQ(PanelCatalogue::GetPanelString(99999), "");
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 2u);
}

// Platform 3 has its own settings screen whatever the flag says. Platform 2 changes screen only
// while inReview is set, and the others get the plain one even then.
TEST_F(PanelCatalogueTest, SettingsScreenFollowsReviewFlagAndPlatform) {
  Boot();
  struct Case {
    int32_t platId;
    bool inReview;
    const char* path;
  };
  const Case cases[] = {
      {2, true, "UI/SettingPanel/SettingPanelIOSInReview"},
      {2, false, "UI/SettingPanel/SettingPanel"},
      {3, true, "UI/SettingPanel/SettingPanelQuDao"},
      {3, false, "UI/SettingPanel/SettingPanelQuDao"},
      {1, true, "UI/SettingPanel/SettingPanel"},
      {4, false, "UI/SettingPanel/SettingPanel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.platId) + (c.inReview ? " in review" : ""));
    // Both values are read at each lookup, so changing them on main between calls is enough.
    main->platId = c.platId;
    main->inReview = c.inReview;
    EXPECT_EQ(PanelCatalogue::GetPanelString(PANEL_ID::SettingPanel), c.path);
  }
}

// A closed arena gives an empty path, so nothing opens, and the lookup itself shows the tip.
TEST_F(PanelCatalogueTest, ArenaOutsideItsHoursOpensNothingAndSaysWhy) {
  ArenaGates gates;
  PanelGatesSeam::Set(&gates);
  gates.open = false;
  EXPECT_EQ(PanelCatalogue::GetPanelString(PANEL_ID::PVPPanel), "");
  EXPECT_EQ(ui.tips, std::vector<std::string>{"0点至5点为结算时间，请在重新开启后进入。"});

  gates.open = true;
  EXPECT_EQ(PanelCatalogue::GetPanelString(PANEL_ID::PVPPanel), "UI/PVPPanel/PVPPanel");
  // Still the one tip from the closed case: a successful lookup adds none.
  EXPECT_EQ(ui.tips.size(), 1u);
}

TEST_F(PanelCatalogueTest, DeveloperScreensHaveAPathOnlyInDeveloperBuilds) {
  const PathCase cases[] = {
      {1920, "UI/CeShiPVPPanel/CeShiPVPPanel"},
      {1921, "UI/CeShiPVPPanel/CeShiShuXingPanel"},
      {1922, "UI/CeShiPVPPanel/CeShiPVESelectPanel"},
      {1923, "UI/CeShiPVPPanel/CeShiEnemySXPanel"},
      {1924, "UI/CeShiGMCodePanel/CeShiGMCodePanel"},
      {1925, "UI/CeShiPVPPanel/XuNiZhanDouTongJiPanel"},
      {2020, "UI/BattleInfoPanel/BattleCeShiLogPanel"},
      {2021, "UI/CeShiPVPPanel/CeShiShowDmgInBatPanel"},
      {2026, "UI/BattlePanel/BattleResultPanel/BattleCeShiResPanel"},
      {3016, "UI/BattleInfoPanel/BattleCeShiShowDmgPanel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panelId);
    // The id and its name exist in both kinds of build, and only the path depends on the developer
    // switch.
    EXPECT_FALSE(PanelIds::Name(c.panelId).empty());
#if VEYRUN_DEV_TOOLS
    EXPECT_EQ(PanelCatalogue::GetPanelString(c.panelId), c.path);
#else
    EXPECT_EQ(PanelCatalogue::GetPanelString(c.panelId), "");
#endif
  }
}

// The list is entered by hand: these totals catch a dropped, doubled or misfiled screen.
TEST(PanelIds, MembersPerLayerBand) {
  const auto all = PanelIds::All();
  EXPECT_EQ(all.size(), 436u);

  // Sets drop repeats, so a size equal to the list's proves that no code and no name is used
  // twice.
  std::set<int32_t> values;
  std::set<std::string_view> names;
  int screensPerBand[7] = {};
  int withoutPath = 0;
  for (const PanelEntry& e : all) {
    values.insert(e.code);
    names.insert(e.name);
    // The seven START_ markers and NONE are no screens. They must have no folder and are left out
    // of the counts.
    if (e.name.starts_with("START_") || e.code == PANEL_ID::NONE) {
      EXPECT_TRUE(e.folder.empty()) << e.name;
      continue;
    }
    // Bands are a thousand wide, apart from both ends: -96 is in band 0, 358 in band 1, 1032 /
    // 1000 + 1 gives band 2, 4011 gives band 5, and everything from 5000 is band 6.
    const int band = e.code < -1 ? 0 : e.code < 1000 ? 1 : e.code >= 5000 ? 6 : e.code / 1000 + 1;
    ++screensPerBand[band];
    if (e.folder.empty()) ++withoutPath;
    if (!e.folder.empty()) {
      EXPECT_TRUE(e.folder.starts_with("UI/") && e.folder.ends_with("/")) << e.name;
    }
  }
  EXPECT_EQ(values.size(), all.size());
  EXPECT_EQ(names.size(), all.size());
  // These add up to 428, and with the 8 entries skipped above make the 436 of the whole list. A
  // new screen changes its band here, the total, and perhaps the number without a path.
  const int expected[7] = {3, 294, 61, 42, 9, 11, 8};
  for (int band = 0; band < 7; ++band) EXPECT_EQ(screensPerBand[band], expected[band]) << "layer " << band;
#if VEYRUN_DEV_TOOLS
  // The two builds differ by the ten developer screens, which have a folder only in this one.
  EXPECT_EQ(withoutPath, 20);
#else
  EXPECT_EQ(withoutPath, 30);
#endif

  const std::pair<int32_t, std::string_view> markers[] = {
      {-100, "START_0_LAYER"}, {-1, "START_1_LAYER"},   {1000, "START_2_LAYER"}, {2000, "START_3_LAYER"},
      {3000, "START_4_LAYER"}, {4000, "START_5_LAYER"}, {5000, "START_6_LAYER"}, {0, "NONE"},
  };
  for (const auto& [value, name] : markers) EXPECT_EQ(PanelIds::Name(value), name);
  // The list runs from the lowest marker to the highest screen id.
  EXPECT_EQ(all.front().code, -100);
  EXPECT_EQ(all.back().code, 5010);
}

// Parse wants the exact member name, including upper and lower case. A failed Parse returns
// nullopt and logs one error, also for the empty string, so the three calls below give three.
TEST(PanelIds, ParseAndNameByExactMemberName) {
  EXPECT_EQ(PanelIds::Parse("MainPanel"), 1032);
  EXPECT_EQ(PanelIds::Parse("START_0_LAYER"), -100);
  EXPECT_EQ(PanelIds::Parse("ZJWXFail3DPanel"), PANEL_ID::ZJWXFail3DPanel);
  EXPECT_EQ(PanelIds::Name(1032), "MainPanel");
  EXPECT_EQ(PanelIds::Name(7), "");

  Engine::LogRecorder log;
  EXPECT_EQ(PanelIds::Parse("mainpanel"), std::nullopt);
  EXPECT_EQ(PanelIds::Parse("WuJinPanel2"), std::nullopt);  // an asset name, not a member
  EXPECT_EQ(PanelIds::Parse(""), std::nullopt);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 3u);
}

}  // namespace
}  // namespace Veyrun
