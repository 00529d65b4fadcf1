// The account screen: which buttons each build shows and how they are laid out, the agreement
// box, the saved account, and what every button does with and without the agreement.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EntryTestSupport.h"
#include "base/HotFix.h"
#include "core/UrlTool.h"
#include "platform/native/NativeLayer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

using Native::NativeLayer;

// Opens the real account screen under different builds, tags and saved accounts, clicks its
// buttons and checks what is shown, opened, sent or asked of the native layer. Most tests walk a
// table: they set the build or the saved record, open the screen, act, and destroy it so that the
// next case starts from a new one. OpenScreen must come before Find and Agree, which work on the
// screen it stored. RecordOpens swaps the opening of further screens for a list of identifiers.
class LoginPanelTest : public AccountEntryTest {
 protected:
  LoginPanel* OpenScreen() {
    UiObject object = Open(PANEL_ID::LoginPanel);
    screen = object ? object.get()->GetComponent<LoginPanel>() : nullptr;
    return screen;
  }
  UiObject Find(const std::string& path) const { return UiObject(screen->gameObject()).Find(path); }
  // Sets the box directly, so a test gets a known state whatever the build or the stored value
  // made of it on opening.
  void Agree(bool agreed) { screen->checkAgreement->SetSelected(agreed); }
  // From now on the screens a button opens are recorded instead of opened.
  void RecordOpens() {
    // The replacement only notes the identifier and never calls the finish callback, so no screen
    // appears. Tests call this after OpenScreen, so that the screen under test is still really
    // opened.
    VEYRUN_HOTFIX_SLOT_(&UIManager::CreateAsync).Fill([this](UIManager*, int32_t id, PanelFinish, bool, int32_t) {
      opened.push_back(id);
    });
  }

  LoginPanel* screen = nullptr;
  std::vector<int32_t> opened;
};

TEST_F(LoginPanelTest, EachBuildShowsItsButtonsCentredInOneRow) {
  struct Case {
    int32_t platId;
    bool inReview;
    std::string adTag;
    bool visitor, qq, weixin, taptap;
    int nameLimit;
  };
  // In review, every build keeps only the visitor button out of these four. Outside review, build
  // 1 shows the TapTap button only under the tag "taptap", while build 2 shows it without a tag.
  // The name limit follows the build alone: 200 on build 0 and 16 on the others.
  const Case cases[] = {
      {0, false, "", true, true, true, true, 200},       {1, false, "", false, true, true, false, 16},
      {1, false, "taptap", false, true, true, true, 16}, {1, false, "ad3", false, true, true, false, 16},
      {2, false, "", false, true, true, true, 16},       {1, true, "taptap", true, false, false, false, 16},
      {2, true, "", true, false, false, false, 16},      {0, true, "", true, false, false, false, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("build " + std::to_string(c.platId) + (c.inReview ? " in review" : "") + " tag " + c.adTag);
    main->platId = c.platId;
    main->inReview = c.inReview;
    main->adTag = c.adTag;
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_EQ(Find("btnYouKe").Active(), c.visitor);
    EXPECT_EQ(Find("widiget/btnQQLogin").Active(), c.qq);
    EXPECT_EQ(Find("widiget/btnWeixinLogin").Active(), c.weixin);
    EXPECT_EQ(Find("widiget/btnTapTapLogin").Active(), c.taptap);
    EXPECT_TRUE(Find("btnLogin").Active());
    EXPECT_EQ(screen->roleName->characterLimit, c.nameLimit);

    // The shown buttons, 100 wide, 20 apart, centred on the container.
    std::vector<float> xs;
    // The names are listed in row order, so the positions must come out rising from left to right;
    // hidden buttons are left out and must leave no gap.
    for (const char* name : {"btnQQLogin", "btnWeixinLogin", "btnTapTapLogin"})
      if (UiObject button = Find(std::string("widiget/") + name); button.Active())
        xs.push_back(button.get()->transform()->localPosition().x);
    // Neighbours are 100 + 20 = 120 apart and the row is centred on 0, so the first of n buttons
    // sits at -(n - 1) * 60: -60 for two, -120 for three. No build shows exactly one, so that size
    // has no entry and the assertion below stops the test before at() could throw.
    const std::map<size_t, std::vector<float>> expected = {{0, {}}, {2, {-60, 60}}, {3, {-120, 0, 120}}};
    ASSERT_TRUE(expected.count(xs.size()));
    EXPECT_EQ(xs, expected.at(xs.size()));

    ui->Destroy(PANEL_ID::LoginPanel);
    RunFrames(2);
  }
}

TEST_F(LoginPanelTest, TheAgreementBoxIsRememberedOnlyOnAdPackagesOfBuildOne) {
  struct Case {
    int32_t platId;
    std::string adTag;
    std::string stored;  // "checkAgreement" before the screen opens
    bool ticked;
    std::string afterClick;  // "checkAgreement" after one click on the box
  };
  // The stored value counts only on build 1 with a tag other than "taptap"; there an empty value
  // means unticked. Everywhere else the box starts ticked even though "false" is stored. A click
  // writes the new state in every case, also where it is not read back.
  const Case cases[] = {
      {1, "ad3", "true", true, "false"},     {1, "ad3", "false", false, "true"}, {1, "ad3", "", false, "true"},
      {1, "taptap", "false", true, "false"}, {1, "", "false", true, "false"},    {0, "ad3", "false", true, "false"},
      {2, "ad3", "false", true, "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("build " + std::to_string(c.platId) + " tag " + c.adTag + " stored " + c.stored);
    main->platId = c.platId;
    main->adTag = c.adTag;
    // Stored before the screen opens, because that is when the box takes its first state.
    Store::PlayerPrefs::SetString("checkAgreement", c.stored);
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_EQ(screen->checkAgreement->Selected(), c.ticked);
    EXPECT_TRUE(Find("checkAgreement").Click());
    EXPECT_EQ(screen->checkAgreement->Selected(), !c.ticked);
    EXPECT_EQ(Store::PlayerPrefs::GetString("checkAgreement"), c.afterClick);
    ui->Destroy(PANEL_ID::LoginPanel);
    RunFrames(2);
  }
}

TEST_F(LoginPanelTest, ASavedPlatformAccountLeavesTheInputsEmpty) {
  struct Case {
    std::string openId;
    std::string userName;
    std::string password;
    std::string shownName;
    std::string shownPassword;
  };
  // An account from QQ, WeChat or TapTap leaves both inputs empty, although name and password are
  // in the record. The channel account with the prefix qudaoopenid_ is still shown, and so is a
  // password saved without a name.
  const Case cases[] = {
      {"", "bob", "pw1", "bob", "pw1"},
      {"", "", "pw1", "", "pw1"},
      {"qqopenid_x", "qqopenid_x", "907", "", ""},
      {"weixinopenid_x", "weixinopenid_x", "907", "", ""},
      {"tapopenid_x", "tapopenid_x", "907", "", ""},
      {"qudaoopenid_c_x", "qudaoopenid_c_x", "907", "qudaoopenid_c_x", "907"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openId + "/" + c.userName);
    Record().openId = c.openId;
    Record().userName = c.userName;
    Record().loginPassword = c.password;
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_EQ(screen->roleName->value(), c.shownName);
    EXPECT_EQ(screen->passWord->value(), c.shownPassword);
    ui->Destroy(PANEL_ID::LoginPanel);
    RunFrames(2);
  }
}

TEST_F(LoginPanelTest, WithoutTheAgreementTheMarkedButtonsOnlySayWhy) {
  struct Case {
    const char* button;
    const char* tip;
  };
  const Case cases[] = {
      {"btnLogin", "请勾选并同意下方的用户协议，方可进入游戏。"},
      {"btnReg", "请勾选并同意下方的用户协议，方可注册。"},
      {"btnYouKe", "请勾选并同意下方的用户协议，方可进入游戏。"},
      {"widiget/btnQQLogin", "请勾选并同意下方的用户协议，方可进入游戏。"},
      {"widiget/btnWeixinLogin", "请勾选并同意下方的用户协议，方可进入游戏。"},
      {"widiget/btnTapTapLogin", "请勾选并同意下方的用户协议，方可进入游戏。"},
  };
  main->platId = 0;
  ASSERT_NE(OpenScreen(), nullptr);
  // With both inputs filled, the login button has nothing but the missing agreement to complain
  // about.
  screen->ChangeUserName("bob", "pw");
  RecordOpens();
  // Opening the screen may already have sent commands, so the later check compares with this count
  // instead of zero.
  const size_t commands = NativeLayer::SentCommands().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Agree(false);
    EXPECT_TRUE(Find(c.button).Click());
    RunFrames(1);
    EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip}));
    // Each case compares the whole list of tips, so one left over from the previous button would
    // fail the next case.
    ui->ClearTips();
    RunFrames(60);
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::LoginPanel));
  EXPECT_EQ(NativeLayer::SentCommands().size(), commands);
  EXPECT_TRUE(Account::TapTapSDKManagerSeam::standIn().calls.empty());
  // A few more frames give a request started by mistake the chance to reach the server before the
  // list is checked.
  RunFrames(10);
  EXPECT_TRUE(login.Requests().empty());
}

TEST_F(LoginPanelTest, TheScreenButtonsOpenTheirScreensByIdentifier) {
  struct Case {
    const char* button;
    bool agreed;
    int32_t opens;
    bool closesThisScreen;
  };
  // The password reset opens with or without the agreement. Of these buttons only registration
  // closes the account screen as well.
  const Case cases[] = {
      {"btnForget", false, PANEL_ID::PasswordResetPanel, false},
      {"btnForget", true, PANEL_ID::PasswordResetPanel, false},
      {"btnYouKe", true, PANEL_ID::VisitorConfirmPanel, false},
      {"btnReg", true, PANEL_ID::RegisterMobilePanel, true},
  };
  main->platId = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Takes out the recorder of the previous case; otherwise OpenScreen could be recorded too
    // instead of opening the screen.
    HotFix::Registry::Instance().ClearAll();
    ASSERT_NE(OpenScreen(), nullptr);
    opened.clear();
    RecordOpens();
    Agree(c.agreed);
    EXPECT_TRUE(Find(c.button).Click());
    RunFrames(2);
    EXPECT_EQ(opened, (std::vector<int32_t>{c.opens}));
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::LoginPanel), !c.closesThisScreen);
    EXPECT_TRUE(Tips().empty());
    ui->Destroy(PANEL_ID::LoginPanel);
    RunFrames(2);
  }
}

TEST_F(LoginPanelTest, TheLoginButtonWantsBothInputs) {
  struct Case {
    std::string name;
    std::string password;
    bool sent;
  };
  // Only the last row has both values. The three before it must show the tip and leave the
  // server's count at zero.
  const Case cases[] = {{"", "pw", false}, {"bob", "", false}, {"", "", false}, {"bob", "pw", true}};
  main->platId = 1;
  ASSERT_NE(OpenScreen(), nullptr);
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "/" + c.password);
    screen->ChangeUserName(c.name, c.password);
    Agree(true);
    EXPECT_TRUE(Find("btnLogin").Click());
    if (c.sent) {
      // The server's list grows over the whole test, so the wait is for the running total and
      // back() is the newest request.
      ASSERT_TRUE(login.WaitForRequests("/", ++sent));
      EXPECT_EQ(login.Requests("/").back().Value("nickName"), c.name);
      EXPECT_EQ(login.Requests("/").back().Value("password"), c.password);
    } else {
      RunFrames(1);
      EXPECT_EQ(Tips(), (std::vector<std::string>{"用户名密码输入有误。"}));
      ui->ClearTips();
      RunFrames(60);
    }
  }
  EXPECT_EQ(login.Requests("/").size(), sent);
}

TEST_F(LoginPanelTest, ThePlatformButtonsAskTheNativeLayerExceptOnTheDeveloperBuild) {
  struct Case {
    int32_t platId;
    const char* button;
    const char* command;   // null: none
    const char* nickName;  // null: no login
  };
  // These strings live as long as the table, whose rows keep only pointers into them.
  const std::string qqTest = std::string("qqopenid_") + kTestOpenId;
  const std::string weixinTest = std::string("weixinopenid_") + kTestOpenId;
  // Build 1 and build 2 hand the login to the native layer under different command names and send
  // no login request themselves. Build 0 sends nothing there and logs in at once with the test
  // open id behind the platform's prefix.
  const Case cases[] = {
      {1, "widiget/btnQQLogin", "SDKLogin", nullptr},
      {2, "widiget/btnWeixinLogin", "SDKReLogin", nullptr},
      {0, "widiget/btnQQLogin", nullptr, qqTest.c_str()},
      {0, "widiget/btnWeixinLogin", nullptr, weixinTest.c_str()},
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.platId) + " " + c.button);
    main->platId = c.platId;
    // Clears the commands of the previous case, so that exactly one command can be expected after
    // the click.
    NativeLayer::Reset();
    // A successful login hides the entry, and a hidden entry does not carry its request through,
    // so it is shown again for each case.
    entry->gameObject()->SetActive(true);
    ASSERT_NE(OpenScreen(), nullptr);
    Agree(true);
    EXPECT_TRUE(Find(c.button).Click());
    if (c.command) {
      ASSERT_EQ(NativeLayer::SentCommands().size(), 1u);
      EXPECT_EQ(NativeLayer::SentCommands()[0].name, c.command);
      EXPECT_EQ(NativeLayer::SentCommands()[0].argument, "");
    } else {
      EXPECT_TRUE(NativeLayer::SentCommands().empty());
      ASSERT_TRUE(login.WaitForRequests("/", ++sent));
      EXPECT_EQ(login.Requests("/").back().Value("nickName"), c.nickName);
      EXPECT_EQ(login.Requests("/").back().Value("password"), kPlatformPassword);
      ASSERT_TRUE(Await([&] { return ui->HadOpenPanel(PANEL_ID::LoginPanel2); }));
      EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel)) << "a platform login closes the account screen";
      ui->Destroy(PANEL_ID::LoginPanel2);
    }
    ui->Destroy(PANEL_ID::LoginPanel);
    RunFrames(2);
  }
  EXPECT_EQ(login.Requests("/").size(), sent);

  main->platId = 2;
  ASSERT_NE(OpenScreen(), nullptr);
  Agree(true);
  EXPECT_TRUE(Find("widiget/btnTapTapLogin").Click());
  // The TapTap button goes to its own manager and not through a native command, hence the separate
  // check outside the table.
  EXPECT_EQ(Account::TapTapSDKManagerSeam::standIn().calls, (std::vector<std::string>{"Login"}));
}

TEST_F(LoginPanelTest, TheDocumentLinksOpenTheirPages) {
  ASSERT_NE(OpenScreen(), nullptr);
  // The documents must be readable before the player agrees, so the links are tried with the box
  // unticked.
  Agree(false);
  std::vector<std::string> pages;
  // The view is copied into a string, because the text behind it need not outlive the call.
  VEYRUN_HOTFIX_SLOT_(&UrlTool::OpenURL).Fill([&pages](std::string_view url) { pages.emplace_back(url); });
  EXPECT_TRUE(Find("btnAgreement").Click());
  EXPECT_TRUE(Find("btnPrivateRule").Click());
  EXPECT_EQ(pages, (std::vector<std::string>{UrlTool::GetAgreementRuleUrl(), UrlTool::GetPrivateRuleUrl()}));
  EXPECT_TRUE(Tips().empty());
}

#if VEYRUN_DEV_TOOLS
TEST_F(LoginPanelTest, TheDeveloperShortcutTakesTheTypedAccountWithoutAskingTheServer) {
  ASSERT_NE(OpenScreen(), nullptr);
  screen->ChangeUserName("dev1", "devpw");
  // The typed name becomes open id, user name and role name alike, and the next screen opens
  // without any login request.
  screen->DirectConnect();
  ASSERT_TRUE(Await([&] { return ui->HadOpenPanel(PANEL_ID::LoginPanel2); }));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LoginPanel));
  EXPECT_EQ(Record().openId, "dev1");
  EXPECT_EQ(Record().userName, "dev1");
  EXPECT_EQ(Record().loginPassword, "devpw");
  EXPECT_EQ(pool->roleName, "dev1");
  EXPECT_TRUE(login.Requests().empty());
}
#endif

}  // namespace
}  // namespace Veyrun::Testing
