// The store-review prompt, asked through the victory panel's seam as the features' install
// leaves it: which builds and battles open it, what it names and where rate-now takes the player.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "features/FeaturesInstall.h"
#include "features/economy/daily/CommentPanel.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Application.h"
#include "platform/native/NativeLayer.h"
#include "support/screens/ScreenFixture.h"
#include "ui/battle/result/IBattleResultNeighbours.h"

namespace Veyrun::Testing {
namespace {

constexpr const char* kYingYongBao = "com.tencent.tmgp.quilo.orlw2ostra";

// Features::Install puts the prompt behind BattleResultNeighboursSeam, so the tests ask the seam
// as the victory screen would and watch whether the panel opens. The build is described by
// main->platId, main->adTag and the application identifier.
class CommentPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Native::NativeLayer::Reset();
    Native::NativeLayer::SetActivityAvailable(true);
    features = Features::Install();
    UsePrefab(PathOf(PANEL_ID::CommentPanel));
    StartAssets();
    CreateManager();
    RunFrames(1);
  }
  // The screen goes before the features it uses. The identifier and the native layer are static
  // state that outlives the fixture, so they are put back for later tests.
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    Engine::Application::SetIdentifier("");
    Native::NativeLayer::Reset();
  }

  bool PromptOpen() const { return ui->HadOpenPanel(PANEL_ID::CommentPanel); }

  InstallScope features;
};

// Battle type 1 with id 22 is the one pair that opens the prompt. platId then picks what names the
// store: the ad tag for 1, the identifier for 3; 0 and 2 need neither. That is why the two cases
// with platId 3 and the tag "taptap" stay closed.
TEST_F(CommentPanelTest, TheBuildsStoreDecidesWhetherTheVictoryOpensThePromptAndWhereRatingGoes) {
  struct Case {
    const char* name;
    int32_t platId;
    const char* adTag;
    const char* identifier;
    int32_t battleType;
    int32_t battleId;
    const char* label;  // null: the prompt does not open
    const char* page;   // opened by rate-now; null: none
    // Set for the case that hands rating to the native layer instead of opening a page.
    bool nativeRating = false;
  };
  const Case cases[] = {
      {"Android without SDK, TapTap", 1, "taptap", "", 1, 22, "TapTap", "https://taptap.example/app/1"},
      {"Android without SDK, 好游快爆", 1, "haoyoukuaibao", "", 1, 22, "好游快爆", "https://3839.example/a/2"},
      {"test build", 0, "", "", 1, 22, "TapTap", "https://taptap.example/app/1"},
      {"Android without SDK, another tag", 1, "xiaomi", "", 1, 22, nullptr, nullptr},
      {"another battle", 1, "taptap", "", 1, 21, nullptr, nullptr},
      {"battle 22 of another type", 1, "taptap", "", 2, 22, nullptr, nullptr},
      {"OPPO channel", 3, "taptap", "com.orlw2.kqtb.nearme.gamecenter", 1, 22, nullptr, nullptr},
      {"Honor channel", 3, "taptap", "com.orlw2.kqtb.honor", 1, 22, nullptr, nullptr},
      {"vivo channel", 3, "", "com.orlw2.kqtb.vivo", 1, 22, "vivo", "http://vivo.example/g"},
      {"应用宝 channel", 3, "", kYingYongBao, 1, 22, "应用宝", "https://yyb.example/g"},
      {"雷电 channel", 3, "", "com.orlw2.kqtb.ld", 1, 22, "雷电", "https://ld.example/g"},
      {"another channel", 3, "", "com.orlw2.kqtb.bytedance.gamecenter", 1, 22, nullptr, nullptr},
      {"iPhone without SDK", 2, "", "", 1, 22, "AppStore", nullptr, true},
      {"iPhone channel", 6, "", "", 1, 22, nullptr, nullptr},
      {"mini game", 4, "taptap", "", 1, 22, nullptr, nullptr},
  };
  Settings& settings = Settings::Current();
  // The five addresses differ, so a store mixed up with another shows in the page check.
  settings.Set("store.tapTapUrl", "https://taptap.example/app/1");
  settings.Set("store.haoYouKuaiBaoUrl", "https://3839.example/a/2");
  settings.Set("store.vivoUrl", "http://vivo.example/g");
  settings.Set("store.yingYongBaoUrl", "https://yyb.example/g");
  settings.Set("store.leiDianUrl", "https://ld.example/g");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three inputs are written in each case, empty ones included, so nothing carries over from
    // the case before.
    main->platId = c.platId;
    main->adTag = c.adTag;
    Engine::Application::SetIdentifier(c.identifier);
    // The last opened address is kept between cases. This marker replaces it, so a case without a
    // page can show that nothing was opened: the marker must still be there.
    Engine::Application::OpenURL("https://before.example/");
    // Drops commands of earlier cases, so that the count below belongs to this one. Availability
    // is set again after the reset, as in SetUp.
    Native::NativeLayer::Reset();
    Native::NativeLayer::SetActivityAvailable(true);

    BattleResultNeighboursSeam::Get().CheckOpenCommentByBattle(c.battleType, c.battleId);
    // A prompt that must not open gives nothing to wait for, so some frames pass before the check.
    if (!c.label) {
      RunFrames(10);
      EXPECT_FALSE(PromptOpen());
      continue;
    }
    UiObject prompt = Shown(PANEL_ID::CommentPanel);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt.Find("txtPlat").Text(), c.label);
    EXPECT_EQ(prompt.Find("btnGo/txtPlat2").Text(), c.label);
    ASSERT_TRUE(prompt.Find("btnGo").Click());
    // The next case relies on this too, since one that expects no prompt must start with it
    // closed.
    EXPECT_TRUE(RunUntil([&] { return !PromptOpen(); }, 10)) << "rate-now closes the prompt";
    EXPECT_EQ(Engine::Application::lastOpenedURL(), c.page ? c.page : "https://before.example/");
    const std::vector<Native::Command>& commands = Native::NativeLayer::SentCommands();
    // Rating goes one way or the other: the native command IOSComment with an empty argument, or a
    // web page and no command at all.
    if (c.nativeRating) {
      ASSERT_EQ(commands.size(), 1u);
      EXPECT_EQ(commands[0].name, "IOSComment");
      EXPECT_EQ(commands[0].argument, "");
    } else {
      EXPECT_TRUE(commands.empty());
    }
  }
}

// The build and battle are those that open the prompt in the table above, so the address alone
// decides here. It is tried empty, with schemes other than the web's, without a host and with a
// space in the host.
TEST_F(CommentPanelTest, AStorePageThatIsNoWebAddressKeepsThePromptClosed) {
  main->platId = 1;
  main->adTag = "taptap";
  for (const char* page : {"", "javascript:alert(1)", "file:///etc/passwd", "https://", "https://a b"}) {
    SCOPED_TRACE(page);
    Settings::Current().Set("store.tapTapUrl", page);
    // Cleared per address, or the line logged for the previous one would satisfy the check.
    log->Clear();
    BattleResultNeighboursSeam::Get().CheckOpenCommentByBattle(1, 22);
    RunFrames(10);
    EXPECT_FALSE(PromptOpen());
    EXPECT_TRUE(log->Contains("store.tapTapUrl"));
  }
}

TEST_F(CommentPanelTest, ThePromptReplacesTheStandInsAnswerAndForwardsTheRestOfTheSeam) {
  // This build rates through the native layer, so the prompt opens without any store address being
  // set.
  main->platId = 2;
  StandIns::BattleResultNeighbours& standIn = BattleResultNeighboursSeam::standIn();
  standIn.calls.clear();
  standIn.lockedTabs = {4};
  IBattleResultNeighbours& seam = BattleResultNeighboursSeam::Get();
  seam.CheckOpenCommentByBattle(1, 22);
  EXPECT_TRUE(seam.CheckMainBtnOpen(3));
  EXPECT_FALSE(seam.CheckMainBtnOpen(4));
  seam.PressTanSuoSpeedUp();
  EXPECT_EQ(standIn.calls,
            (std::vector<std::string>{"CheckMainBtnOpen(3)", "CheckMainBtnOpen(4)", "PressTanSuoSpeedUp"}));
  EXPECT_TRUE(Shown(PANEL_ID::CommentPanel));

  // The task trigger opens it for task 74 alone; nothing calls it.
  ui->Destroy(PANEL_ID::CommentPanel);
  RunFrames(2);
  CommentPanel::CheckOpenCommentByTask(73);
  RunFrames(10);
  EXPECT_FALSE(PromptOpen());
  CommentPanel::CheckOpenCommentByTask(74);
  EXPECT_TRUE(Shown(PANEL_ID::CommentPanel));

  // Ended early, to look at the seam afterwards. TearDown ends the same scope again, so End has to
  // bear a second call. The seam is fetched anew below, as `seam` was taken while the features
  // were installed.
  features.End();
  BattleResultNeighboursSeam::Get().CheckOpenCommentByBattle(1, 22);
  EXPECT_EQ(standIn.calls.back(), "CheckOpenCommentByBattle(1,22)") << "the end puts the stand-in back";
  standIn.lockedTabs.clear();
}

}  // namespace
}  // namespace Veyrun::Testing
