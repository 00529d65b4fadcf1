// The enter-game screen's real-name step by build with the login server's replies: the channel
// build's placeholder identity and a number without its parts.

#include "LoginPanel2Fixture.h"

namespace Veyrun::Testing {
namespace {

// Follows the real-name step from the "enter" button to the login server and back, and checks
// whether the player then connects, is asked again or is kicked out. On the channel build the
// SDK's status decides the year that is sent; on the others the form supplies number and name, and
// the age comes from the number. The test clock stands on a Wednesday, so an accepted minor ends
// at the kick-out notice instead of a connection. The request list of the login server grows
// through a whole test, so the cases measure it against an earlier count.
TEST_F(LoginPanel2Test, AChannelBuildSendsAPlaceholderIdentityWithTheYearItsSdkAnswered) {
  main->platId = 3;
  // The channel build reads the box from the store, and an unticked box would stop the entry
  // before the real-name step.
  Store::PlayerPrefs::SetString(LoginPanel2::kCheckAgreementKey, "true");
  struct Case {
    const char* status;
    const char* year;
  };
  // Wednesday on the test clock: the minor the SDK reported is out at once.
  const Case cases[] = {{"2", "1"}, {"1", "18"}, {"0", "18"}};
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    connects.clear();
    UiObject screen = OpenScreen();
    ASSERT_TRUE(screen);
    // The reply is queued before the press so that it is there when the request arrives.
    login.Queue("/ShiMingRenZheng", R"({"code":"ShiMingRenZheng","state":"success"})");
    ASSERT_TRUE(screen.Find("btnLogin").Click());
    // Guards back(), which must not be called on an empty list.
    ASSERT_FALSE(Account::QuickSDKLoginSeam::standIn().calls.empty());
    EXPECT_EQ(Account::QuickSDKLoginSeam::standIn().calls.back(), "RealNameQuery");
    EventCenter::instance().CallEvent(GameEventTypeDefine::RealNameVerify,
                                      Payload(std::string(R"({"Status":")") + c.status + "\"}"));
    ASSERT_TRUE(login.WaitForRequests("/ShiMingRenZheng", ++sent));
    LoginServer::Request request = RealNameRequests().back();
    EXPECT_EQ(request.Keys(), (std::vector<std::string>{"nickName", "sfz", "trueName", "year", "sign", "keyTime"}));
    EXPECT_EQ(request.Value("nickName"), "bob");
    EXPECT_EQ(request.Value("sfz"), "333333333333333333");
    EXPECT_EQ(request.Value("trueName"), "渠道");
    EXPECT_EQ(request.Value("year"), c.year);
    const bool minor = std::string(c.status) == "2";
    // Waits for whichever outcome comes first; the frames after it give the wrong one time to show
    // up as well.
    ASSERT_TRUE(Await([&] { return !connects.empty() || Dialog(); }));
    RunFrames(10);
    EXPECT_EQ(connects.size(), minor ? 0u : 1u);
    EXPECT_EQ(Dialog() != nullptr, minor) << "the kick-out notice";
    EXPECT_EQ(main->age, std::stoi(c.year));
    for (int32_t id : std::vector<int32_t>{PANEL_ID::LoginPanel2, kConfirmPanelId}) ui->DestroyInt(id);
    RunFrames(40);
  }
}

TEST_F(LoginPanel2Test, TheLoginServersRealNameReplyDecidesTheEntry) {
  struct Case {
    const char* label;
    const char* number;
    std::string reply;
    bool connects;
    std::vector<std::string> tips;
    bool askedAgain;
    int32_t age;
  };
  const std::string ok = "登录成功。";
  // Status 0 and 1 add the real-name tip to the login tip, while a success without a status shows
  // the login tip alone. Each refusal leaves the age at -1 and the form open. The accepted minor
  // keeps the age of 10 although no connection follows.
  const Case cases[] = {
      {"status 0", kAdultNumber, R"({"code":"ShiMingRenZheng","status":0})", true, {ok, "实名认证成功。"}, false, 33},
      {"status 1", kAdultNumber, R"({"code":"ShiMingRenZheng","status":1})", true, {ok, "实名认证成功。"}, false, 33},
      {"success without a status",
       kAdultNumber,
       R"({"code":"ShiMingRenZheng","state":"success"})",
       true,
       {ok},
       false,
       33},
      {"status 2", kAdultNumber, R"({"code":"ShiMingRenZheng","status":2})", false, {"实名认证失败。"}, true, -1},
      {"status -1", kAdultNumber, R"({"code":"ShiMingRenZheng","status":-1})", false, {"实名认证失败。"}, true, -1},
      {"another state",
       kAdultNumber,
       R"({"code":"ShiMingRenZheng","state":"error"})",
       false,
       {"实名认证失败。"},
       true,
       -1},
      {"another code", kAdultNumber, R"({"code":"login"})", false, {"实名认证失败。"}, true, -1},
      {"not JSON", kAdultNumber, "<html>", false, {"实名认证失败。"}, true, -1},
      {"accepted, but a minor outside the play time",
       kMinorNumber,
       R"({"code":"ShiMingRenZheng","status":0})",
       false,
       {},
       false,
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    connects.clear();
    // The row before may have left 33 or 10 here, and with a known age the form would not open.
    main->age = -1;
    const size_t before = RealNameRequests().size();
    UiObject screen = OpenScreen();
    ASSERT_TRUE(screen);
    ui->ClearTips();
    log->Clear();
    EnterThroughTheForm(screen, c.number, c.reply);
    ASSERT_TRUE(login.WaitForRequests("/ShiMingRenZheng", before + 1));
    EXPECT_EQ(RealNameRequests()[before].Value("sfz"), c.number);
    EXPECT_EQ(RealNameRequests()[before].Value("trueName"), "张三");
    // The kick-out shows a dialog and no tip, so waiting for tips alone would time out on the
    // minor's row.
    ASSERT_TRUE(Await([&] { return !Tips().empty() || Dialog(); }));
    RunFrames(10);
    EXPECT_EQ(Tips(), c.tips);
    EXPECT_EQ(connects.size(), c.connects ? 1u : 0u);
    EXPECT_EQ(main->age, c.age);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::ShiMingRenZhengPanel), c.askedAgain);
    if (std::string(c.label) == "status 1") {
      ASSERT_TRUE(login.WaitForRequests("/ShiMingRenZheng", before + 2)) << "one extra query";
      LoginServer::Request extra = RealNameRequests()[before + 1];
      EXPECT_EQ(extra.Value("nickName"), "bob");
      // The extra query sends these fields empty rather than leaving them out, so presence is
      // checked besides the value.
      for (const char* key : {"sfz", "trueName", "year"}) {
        EXPECT_TRUE(extra.Has(key));
        EXPECT_EQ(extra.Value(key), "");
      }
    } else {
      // Gives an unwanted second request a few frames to arrive before the count is taken.
      RunFrames(5);
      EXPECT_EQ(RealNameRequests().size(), before + 1);
    }
    if (!c.connects && !c.askedAgain) {
      EXPECT_NE(Dialog(), nullptr) << "the kick-out notice";
    }
    // The log was cleared at the start of the row, so this covers the whole exchange: neither the
    // identity number nor the name may be written to it.
    EXPECT_FALSE(log->Contains(c.number));
    EXPECT_FALSE(log->Contains("张三"));
    EXPECT_FALSE(log->Contains("sfz="));
    for (int32_t id : std::vector<int32_t>{PANEL_ID::LoginPanel2, PANEL_ID::ShiMingRenZhengPanel, kConfirmPanelId})
      ui->DestroyInt(id);
    RunFrames(40);
  }
}

TEST_F(LoginPanel2Test, ANumberWithoutItsPartsStopsBeforeAnythingIsSent) {
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  struct Case {
    const char* label;
    Json result;
    const char* tip;  // "" for none
  };
  // A missing or empty number stops silently, while one that is present but can't be read shows
  // the failure tip. The last row ends in 8 where the valid number ends in 9.
  const Case cases[] = {
      {"empty number", Json::object({{"IdCard", ""}, {"RealName", "x"}}), ""},
      {"no number", Json::object({{"RealName", "x"}}), ""},
      {"a short number from an SDK", Json::object({{"IdCard", "1101"}, {"RealName", "x"}}), "实名认证失败。"},
      {"a number whose check fails", Json::object({{"IdCard", "110105199003071238"}}), "实名认证失败。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ui->ClearTips();
    // Called directly with a ready result, as an SDK would supply it, because the form is not part
    // of this check.
    Screen()->CheckRealName(&c.result);
    RunFrames(5);
    EXPECT_EQ(Tips(), std::string(c.tip).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
    EXPECT_TRUE(RealNameRequests().empty());
    EXPECT_TRUE(connects.empty());
    EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::LoginPanel2)) << "the player can press again";
  }
}

}  // namespace
}  // namespace Veyrun::Testing
