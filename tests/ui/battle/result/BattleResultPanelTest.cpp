// The plain result notice (2001) and the MVP component of other result panels.

#include <gtest/gtest.h>

#include "models/formation/BattlePlayModel.h"
#include "platform/engine/objects/Transform.h"
#include "ui/battle/result/BattleFailFixture.h"
#include "ui/battle/result/BattleResultMVPComponent.h"
#include "ui/battle/result/BattleResultPanel.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun::Testing {
namespace {

// The fixture supplies screens, models and the panel helpers; this empty class only gives the
// tests a suite name of their own.
class BattleResultPanelTest : public BattleFailFixture {};

TEST_F(BattleResultPanelTest, CreateShowsTheGroupOfItsResultAndOtherValuesHideAllThree) {
  StartScreens();
  struct Case {
    int32_t resType;
    bool win, def, ping;
  };
  // Value 3 belongs to no group. All rows reuse one notice, so row 3 comes right after 2 has shown
  // groupPing and also proves that Create hides what an earlier call left on.
  const Case cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}, {3, false, false, false}};
  UiObject notice = Open(PANEL_ID::BattleResultPanel);
  ASSERT_TRUE(notice);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resType);
    notice.get()->GetComponent<BattleResultPanel>()->Create(c.resType);
    EXPECT_EQ(notice.Find("groupWin").Active(), c.win);
    EXPECT_EQ(notice.Find("groupDef").Active(), c.def);
    EXPECT_EQ(notice.Find("groupPing").Active(), c.ping);
  }
}

TEST_F(BattleResultPanelTest, OkClosesTheNoticeAndTheBattleScreen) {
  StartScreens();
  Open(PANEL_ID::BattlePanel);
  UiObject notice = Open(PANEL_ID::BattleResultPanel);
  ASSERT_TRUE(notice.Find("btnOk").Click());
  // The click itself need not have closed both panels, so the check runs frames until neither
  // counts as open.
  EXPECT_TRUE(RunUntil([&] {
    return !ui->HadOpenPanel(PANEL_ID::BattleResultPanel) && !ui->HadOpenPanel(PANEL_ID::BattlePanel);
  }));
}

// A result screen of another mode carrying the component.
class MvpHost : public BasePanel {};

TEST_F(BattleResultPanelTest, TheMvpComponentShowsTheOwnedHeroOfTheLastMvpAndOpensTheSetting) {
  Owned({{1, 1}, {2, 2}});
  // The host takes the id of BattleWinPanel, so opening that id brings up this small tree with the
  // component under it. The lambda is called on the spot to keep the Prefab names out of the test
  // body.
  AddScreen(PANEL_ID::BattleWinPanel, [] {
    using namespace Prefab;
    return Node("MvpHost").Add(Panel(0)).Add(Script<MvpHost>([](MvpHost& host) {
      host.intPanelId = PANEL_ID::BattleWinPanel;
    })).Children({BattleResultMVPComponent::Describe()});
  }());
  StartScreens();
  struct Case {
    int32_t mvp;
    int32_t shownIndex;  // 0: no portrait
  };
  // Template(1) is the template of owned hero 2, hence index 2. -1 names no hero, and
  // kHeroTemplate is a template that neither owned hero has, so both leave the portrait hidden.
  for (const Case& c : {Case{Template(1), 2}, Case{-1, 0}, Case{kHeroTemplate, 0}}) {
    SCOPED_TRACE(c.mvp);
    models->battlePlayModel->battleMvpHeroId = c.mvp;
    UiObject host = Open(PANEL_ID::BattleWinPanel);
    ASSERT_TRUE(host);
    UiObject icon = host.Find("BattleResultMVPComponent/heroIconMVP");
    EXPECT_EQ(icon.Active(), c.shownIndex != 0);
    if (c.shownIndex) {
      HeroIcon* hero = icon.get()->GetComponent<HeroIcon>();
      ASSERT_TRUE(hero->heroVo.Get());
      EXPECT_EQ(hero->heroVo.Get()->index, c.shownIndex);
    }
    // Each case needs a panel opened after its id was set, so the old one must be gone before the
    // next Open.
    ui->Destroy(PANEL_ID::BattleWinPanel);
    RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::BattleWinPanel); });
  }
  // The model still holds kHeroTemplate from the last case, so the button is tried while no
  // portrait is shown.
  UiObject host = Open(PANEL_ID::BattleWinPanel);
  ASSERT_TRUE(host.Find("BattleResultMVPComponent/btnShowSetting").Click());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::BattleMVPSettingPanel); }));
}

}  // namespace
}  // namespace Veyrun::Testing
