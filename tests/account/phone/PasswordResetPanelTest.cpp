// The password reset: its two code steps and the lock they share with the registration, the
// reset request, and the warnings that follow the fields' focus.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhoneTestSupport.h"
#include "account/phone/PasswordResetPanel.h"
#include "platform/ui/EventListener.h"

namespace Veyrun::Testing {
namespace {

class PasswordResetPanelTest : public PhoneTest {
 protected:
  // Hands back the object, through which tests find fields and buttons by name, and keeps the
  // component in `panel`.
  UiObject OpenScreen() {
    UiObject screen = Open(PANEL_ID::PasswordResetPanel);
    panel = ui->GetPanelComponentById<PasswordResetPanel>(PANEL_ID::PasswordResetPanel);
    return screen;
  }
  PasswordResetPanel* panel = nullptr;
};

TEST_F(PasswordResetPanelTest, ACodeTakesTwoStepsAndLocksBothPhoneScreens) {
  UiObject screen = OpenScreen();
  Type(screen, "inputPhone", "13800138000");
  ASSERT_TRUE(screen.Find("btnYanZhengMa").Click());
  EXPECT_FALSE(Enabled(screen.Find("btnYanZhengMa"))) << "off while the request is on its way";
  ASSERT_TRUE(AwaitTip("验证码已发送。"));
  EXPECT_TRUE(Enabled(screen.Find("btnYanZhengMa")));
  std::vector<LoginServer::Request> steps = login.Requests("/FindMobileMiMa");
  ASSERT_EQ(steps.size(), 2u);
  // The keys are compared in order, not as a set: `sign` comes second in the first step and last
  // in the second.
  EXPECT_EQ(steps[0].Keys(), (std::vector<std::string>{"MOBILE", "sign", "keyTime", "operate"}));
  EXPECT_EQ(steps[1].Keys(), (std::vector<std::string>{"MOBILE", "keyTime", "operate", "codedata", "sign"}));
  // The test types this value nowhere, so it has to come from the answer to the first step.
  EXPECT_EQ(steps[1].Value("codedata"), "c1");

  // The reset screen is destroyed before the registration opens, so the lock cannot live in the
  // screen that set it.
  ui->DestroyInt(PANEL_ID::PasswordResetPanel);
  RunFrames(2);
  // AwaitTip without a text accepts whichever tip is there, so the tip about the sent code has to
  // be cleared first.
  ui->ClearTips();
  UiObject registration = Open(PANEL_ID::RegisterMobilePanel);
  Type(registration, "inputPhone", "13800138000");
  ASSERT_TRUE(registration.Find("btnCode").Click());
  ASSERT_TRUE(AwaitTip());
  ASSERT_EQ(Tips().size(), 1u);
  // Only the ending is compared, because the number of seconds left depends on how much engine
  // time has passed.
  EXPECT_TRUE(Tips().front().ends_with("秒后才能再次接收验证码。")) << Tips().front();
  // The lock refuses on the client: no request reaches the login server.
  EXPECT_TRUE(login.Requests("/LoginMobileYanZheng").empty());
}

TEST_F(PasswordResetPanelTest, TheResetSendsPhoneCodeAndPasswordSignedThenCloses) {
  UseRealAccountScreen();
  Open(PANEL_ID::LoginPanel);
  UiObject screen = OpenScreen();
  Type(screen, "inputPhone", "13800138000");
  Type(screen, "inputCode", "4321");
  Type(screen, "inputPassword", "secret77");
  Type(screen, "inputConfirm", "secret77");
  ASSERT_TRUE(screen.Find("btnReg").Click());
  ASSERT_TRUE(AwaitTip("修改密码成功。"));
  LoginServer::Request sent = login.Requests("/FindMobileCheck").front();
  // The confirmation is not among the keys; it is only compared on the screen and not sent.
  EXPECT_EQ(sent.Keys(), (std::vector<std::string>{"MOBILE", "CODE", "password", "sign", "keyTime"}));
  EXPECT_EQ(sent.Value("CODE"), "4321");
  EXPECT_EQ(sent.Value("password"), "secret77");
  // The tip may appear before the panel has gone, so closing is awaited on its own.
  EXPECT_TRUE(Await([this] { return !ui->HadOpenPanel(PANEL_ID::PasswordResetPanel); }));
  // The name and password here are not the typed phone and secret77, so they must come from the
  // server's answer.
  EXPECT_EQ(AccountScreenInputs(), "u1/p1") << "the open account screen takes the account";
}

TEST_F(PasswordResetPanelTest, WarningsFollowTheFieldsFocus) {
  struct Case {
    const char* name;
    const char* field;
    bool selected;
    const char* password;
    const char* confirm;
    // The state of both warnings before the event. Starting some rows with a warning on shows
    // whether the event clears it or leaves it alone.
    bool warn1Before;
    bool warn2Before;
    bool warn1;
    bool warn2;
  };
  // The first warning is about length: five characters raise it, six clear it. The second is about
  // a confirmation that differs. Gaining focus on the password clears only the first, on the code
  // it clears the second even though the passwords still differ, and leaving the confirmation
  // checks nothing.
  const Case cases[] = {
      {"the password gains focus", "inputPassword", true, "12", "", true, true, false, true},
      {"a short password loses focus", "inputPassword", false, "12345", "12345", false, false, true, false},
      {"a long enough password loses focus", "inputPassword", false, "123456", "123456", true, false, false, false},
      {"an empty password loses focus", "inputPassword", false, "", "", true, false, true, false},
      {"a password unlike its confirmation loses focus", "inputPassword", false, "123456", "1234567", false, false,
       false, true},
      {"the code gains focus", "inputCode", true, "123456", "1234567", false, true, false, false},
      {"the code loses focus, passwords differ", "inputCode", false, "123456", "1234567", false, false, false, true},
      {"the code loses focus, passwords alike", "inputCode", false, "123456", "123456", false, false, false, false},
      {"the confirmation loses focus", "inputConfirm", false, "123456", "1234567", false, false, false, false},
  };
  UiObject screen = OpenScreen();
  EXPECT_FALSE(screen.Find("txtWarn1").Active());
  EXPECT_FALSE(screen.Find("txtWarn2").Active());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One screen serves all rows, so both flags are set by hand and no row inherits the result of
    // the one before.
    screen.Find("txtWarn1").get()->SetActive(c.warn1Before);
    screen.Find("txtWarn2").get()->SetActive(c.warn2Before);
    Type(screen, "inputPassword", c.password);
    Type(screen, "inputConfirm", c.confirm);
    // Sends the focus change straight to the field: true for gaining focus, false for losing it.
    ASSERT_TRUE(Ui::Events::Select(screen.Find(c.field).get(), c.selected));
    EXPECT_EQ(screen.Find("txtWarn1").Active(), c.warn1);
    EXPECT_EQ(screen.Find("txtWarn2").Active(), c.warn2);
    // The text is checked only where the event itself turned the warning on; a row that starts
    // with it on says nothing about who wrote it.
    if (c.warn1 && !c.warn1Before) {
      EXPECT_EQ(screen.Find("txtWarn1").Text(), "密码长度不足");
    }
  }
}

}  // namespace
}  // namespace Veyrun::Testing
