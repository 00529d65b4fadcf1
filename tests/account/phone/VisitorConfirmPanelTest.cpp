// The visitor account: the account entry hidden while the screen is open and shown again when
// it closes, the issued account put into the account screen.

#include <gtest/gtest.h>

#include "PhoneTestSupport.h"
#include "account/phone/VisitorConfirmPanel.h"

namespace Veyrun::Testing {
namespace {

class VisitorConfirmPanelTest : public PhoneTest {};

TEST_F(VisitorConfirmPanelTest, ANewVisitorKeepsTheEntryHiddenAndClosingShowsItAgain) {
  login.Queue("/YouKeReg", R"({"code":"YouKeReg","state":"success","userName":"quiabcdefglo","passWord":"pw1"})");
  UseRealAccountScreen();
  Open(PANEL_ID::LoginPanel);
  UiObject screen = Open(PANEL_ID::VisitorConfirmPanel);
  EXPECT_FALSE(entry->activeSelf()) << "hidden while the screen is open";
  ASSERT_TRUE(screen.Find("btnVisitorLogin").Click());
  ASSERT_TRUE(AwaitTip("注册成功。"));
  LoginServer::Request sent = login.Requests("/YouKeReg").front();
  EXPECT_EQ(sent.Keys(), (std::vector<std::string>{"sign", "keyTime"}));
  EXPECT_TRUE(Await([this] { return !ui->HadOpenPanel(PANEL_ID::VisitorConfirmPanel); }));
  EXPECT_FALSE(entry->activeSelf()) << "the account screen is where the visitor logs in";
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::LoginPanel));
  EXPECT_EQ(AccountScreenInputs(), "quiabcdefglo/pw1") << "the issued account is typed in";
  EXPECT_TRUE(login.Requests("/").empty()) << "nothing logs in by itself";
}

TEST_F(VisitorConfirmPanelTest, ClosingTheScreenShowsTheEntryAgain) {
  UiObject screen = Open(PANEL_ID::VisitorConfirmPanel);
  EXPECT_FALSE(entry->activeSelf());
  ASSERT_TRUE(screen.Find("btnClose").Click());
  EXPECT_TRUE(Await([this] { return !ui->HadOpenPanel(PANEL_ID::VisitorConfirmPanel); }));
  EXPECT_TRUE(entry->activeSelf());
}

// Without the account screen open the visitor's account opens it, filled.
TEST_F(VisitorConfirmPanelTest, TheIssuedAccountOpensTheAccountScreenFilled) {
  UseRealAccountScreen();
  UiObject screen = Open(PANEL_ID::VisitorConfirmPanel);
  ASSERT_TRUE(screen.Find("btnVisitorLogin").Click());
  ASSERT_TRUE(Await([this] { return AccountScreenInputs() == "u1/p1"; }));
}

}  // namespace
}  // namespace Veyrun::Testing
