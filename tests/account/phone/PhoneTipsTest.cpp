// Every outcome the phone and visitor screens show the player, one row each, driven by the
// login-server stand-in's replies.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PhoneTestSupport.h"
#include "account/phone/RegisterMobilePanel.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Testing {
namespace {

// One row is a whole scene: the screen to open, what is typed, the button pressed, the server's
// replies and the single tip that must follow.
struct TipCase {
  const char* name;
  int32_t screen;
  const char* phone;
  const char* password;
  const char* confirm;
  const char* button;
  // Replies of the stand-in, by path, in the order they are asked for.
  std::vector<std::pair<const char*, LoginServer::Reply>> replies;
  const char* tip;
  float lockedFor = 0;  // the last code was sent this long ago; 0: none since start-up
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of TipCase;
// failures then print the row's name instead of its bytes.
void PrintTo(const TipCase& c, std::ostream* out) { *out << c.name; }

// The screens differ in their fields: a field the screen lacks is left out.
void Fill(const UiObject& screen, const char* field, const std::string& text) {
  if (Engine::Transform* found = screen.get()->transform()->Find(field))
    if (auto* input = found->gameObject()->GetComponent<Ui::Input>()) input->Set(text);
}

LoginServer::Reply Body(const char* body) { return LoginServer::JsonReply(body); }

// An answer that arrives but carries an error status, unlike Closed, where the connection ends
// without one.
LoginServer::Reply Status(int status) {
  LoginServer::Reply reply;
  reply.status = status;
  return reply;
}

LoginServer::Reply Closed() {
  LoginServer::Reply reply;
  reply.fault = LoginServer::Reply::Fault::CloseConnection;
  return reply;
}

// PhoneTest is a plain fixture, so the parameter comes in through the separate interface class.
class PhoneTipsTest : public PhoneTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(PhoneTipsTest, ShowsItsTip) {
  const TipCase& c = GetParam();
  // Puts the last code into the past. With 10.5 s gone the tip says 49 and with 56.2 s it says 3,
  // which fits a lock of 60 s with the fraction dropped: 49.5 and 3.8. Those fractions also leave
  // room for frames that pass before the click.
  if (c.lockedFor > 0) pool->codeTime = Engine::Time::time() - c.lockedFor;
  for (const auto& [path, reply] : c.replies) login.Queue(path, reply);
  UiObject screen = Open(c.screen);
  // The binding screen is the registration's component under another id, and it is given the
  // visitor's name before the button is pressed.
  if (c.screen == PANEL_ID::RegisterMobilePanelYouKe)
    ui->GetPanelComponentById<RegisterMobilePanel>(c.screen)->CreateNickName("quiabcdefglo");
  ASSERT_TRUE(screen);
  Fill(screen, "inputPhone", c.phone);
  Fill(screen, "inputPassword", c.password);
  Fill(screen, "inputConfirm", c.confirm);
  // The code is filled in for each row whose screen has the field, so no row fails for want of a
  // code.
  Fill(screen, "inputCode", "4321");
  ASSERT_TRUE(screen.Find(c.button).Click());
  ASSERT_TRUE(AwaitTip(c.tip)) << "shown: " << LastTip();
  // The awaited tip could be one of several; the count shows that an outcome is not reported
  // twice.
  EXPECT_EQ(Tips().size(), 1u) << "one tip for one outcome";
  // A transport error must not show the player the server's address. The search is case-sensitive,
  // so the expected "HTTP status 503" passes while a lower-case address scheme would not.
  for (const std::string& tip : Tips()) {
    EXPECT_EQ(tip.find("127.0.0.1"), std::string::npos) << tip;
    EXPECT_EQ(tip.find("http"), std::string::npos) << tip;
  }
}

constexpr int32_t kRegister = PANEL_ID::RegisterMobilePanel;
constexpr int32_t kBind = PANEL_ID::RegisterMobilePanelYouKe;
constexpr int32_t kReset = PANEL_ID::PasswordResetPanel;
constexpr int32_t kVisitor = PANEL_ID::VisitorConfirmPanel;
// Eleven digits, so it passes the phone check. The two format rows spell out their own: one has
// ten digits, the other eleven characters ending in a letter, so length alone is not enough.
constexpr const char* kPhone = "13800138000";

// Both code steps go to the same path, so the order of their replies matters: the first hands out
// the codedata, the second gives the outcome, such as hadUser. Rows with an empty list and a bad
// or missing field are stopped by the screen's own checks; "12345" falls just short of the 6 to 15
// characters allowed.
const TipCase kCases[] = {
    {"LockedOnRegistration", kRegister, kPhone, "", "", "btnCode", {}, "49秒后才能再次接收验证码。", 10.5f},
    {"LockedOnReset", kReset, kPhone, "", "", "btnYanZhengMa", {}, "3秒后才能再次接收验证码。", 56.2f},
    {"RegistrationPhoneNotElevenDigits", kRegister, "1380013800", "", "", "btnCode", {}, "手机号输入有误。"},
    {"ResetPhoneNotElevenDigits", kReset, "1380013800a", "", "", "btnYanZhengMa", {}, "手机号格式不正确。"},
    {"RegistrationEmptyPassword", kRegister, kPhone, "", "", "btnReg", {}, "密码不能为空。"},
    {"ResetEmptyPassword", kReset, kPhone, "", "", "btnReg", {}, "密码不能为空。"},
    {"RegistrationPasswordLength", kRegister, kPhone, "12345", "", "btnReg", {}, "请为您的账号设置6~15位的密码。"},
    {"ResetPasswordsDiffer", kReset, kPhone, "secret77", "secret78", "btnReg", {}, "密码与确认密码不同。"},
    {"RegistrationCodeSent", kRegister, kPhone, "", "", "btnCode", {}, "验证码已发送，请等待短信。"},
    {"BindingCodeSent",
     kBind,
     kPhone,
     "",
     "",
     "btnCode",
     {{"/LoginMobileYanZheng", Body(R"({"code":"yanzheng","codedata":"c1"})")},
      {"/LoginMobileYanZheng", Body(R"({"code":"YouKePhoneYanZheng","state":"success"})")}},
     "验证码已发送，请等待短信。"},
    {"ResetCodeSent", kReset, kPhone, "", "", "btnYanZhengMa", {}, "验证码已发送。"},
    {"PhoneRegisteredAtTheCodeStep",
     kRegister,
     kPhone,
     "",
     "",
     "btnCode",
     {{"/LoginMobileYanZheng", Body(R"({"code":"yanzheng","codedata":"c1"})")},
      {"/LoginMobileYanZheng", Body(R"({"code":"yanzheng","state":"hadUser"})")}},
     "该手机已注册。"},
    {"PhoneRegisteredAtTheRegistration",
     kRegister,
     kPhone,
     "secret77",
     "",
     "btnReg",
     {{"/LoginMobileCheck", Body(R"({"code":"yanzhengcheck","state":"hadUser"})")}},
     "验证码获取失败，手机号已存在。"},
    {"WrongCodeOnRegistration",
     kRegister,
     kPhone,
     "secret77",
     "",
     "btnReg",
     {{"/LoginMobileCheck", Body(R"({"code":"yanzhengcheck","state":"error"})")}},
     "验证码有误。"},
    {"WrongCodeOnReset",
     kReset,
     kPhone,
     "secret77",
     "secret77",
     "btnReg",
     {{"/FindMobileCheck", Body(R"({"code":"findcheck","state":"error"})")}},
     "验证码有误。"},
    {"VisitorRefusedByTheBinding",
     kBind,
     kPhone,
     "secret77",
     "",
     "btnReg",
     {{"/YouKePhoneCheck", Body(R"({"code":"YouKePhoneCheck","state":"nicknameerror"})")}},
     "游客账号有误"},
    {"PasswordResetDone", kReset, kPhone, "secret77", "secret77", "btnReg", {}, "修改密码成功。"},
    {"VisitorAccountCreated", kVisitor, "", "", "", "btnVisitorLogin", {}, "注册成功。"},
    {"TransportErrorOnACode",
     kRegister,
     kPhone,
     "",
     "",
     "btnCode",
     {{"/LoginMobileYanZheng", Status(503)}},
     "HTTP status 503"},
    {"TransportErrorOnAReset",
     kReset,
     kPhone,
     "secret77",
     "secret77",
     "btnReg",
     {{"/FindMobileCheck", Closed()}},
     "reading the answer failed or timed out"},
    {"TransportErrorOnAVisitor",
     kVisitor,
     "",
     "",
     "",
     "btnVisitorLogin",
     {{"/YouKeReg", Status(500)}},
     "HTTP status 500"},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, PhoneTipsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TipCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veyrun::Testing
