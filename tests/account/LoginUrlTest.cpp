// The login server's request addresses and signature, and the check of a downloaded base address.

#include <string>

#include <gtest/gtest.h>

#include "LoginTestSupport.h"
#include "account/LoginService.h"
#include "account/LoginUrl.h"
#include "platform/net/HttpClient.h"

namespace Veyrun::Testing {
namespace {

// Checks the address building at three depths: LoginUrl::Make with a signature passed in,
// LoginService signing from the pool's keys and the server clock, and real GETs to the fixture's
// login server. Expected addresses and signs are written out as text, so a change in key order,
// encoding or signing shows up as a differing string. The tests lean on state that LoginTest sets
// up, such as the clock, pool and log, and change it only after that.
class LoginUrlTest : public LoginTest {};

TEST_F(LoginUrlTest, TheSignCoversTheSecondAndChangesWithTheServersKey) {
  LoginService& service = LoginService::Instance();
  // The argument is in whole seconds. The sign is a six-character upper-case piece of a SHA-1
  // hash, so any change of the key or the second gives different text.
  EXPECT_EQ(service.GetLoginKey(1'700'000'000), "6E0CB6");
  EXPECT_EQ(manager->GetLoginKeyString(), "&sign=6E0CB6&keyTime=1700000000");
  RunFrames(30);  // half a second later: the same second, the same sign
  EXPECT_EQ(manager->GetLoginKeyString(), "&sign=6E0CB6&keyTime=1700000000");

  Respond(R"({"pd":1006,"a":1700000000000,"b":"keyOfTheLogicServer"})");
  EXPECT_EQ(pool->key, "keyOfTheLogicServer");
  LoginSignature after = service.GetSignature();
  // The second is the same as before the reply, so the different sign below can come only from the
  // new key.
  EXPECT_EQ(after.keyTime, 1'700'000'000);
  EXPECT_EQ(after.sign.size(), 6u);
  EXPECT_NE(after.sign, "6E0CB6");
}

// Values are matched to the request's keys by position, while sign and keyTime come from the
// signature argument and go wherever the row names them. Encoding works on UTF-8 bytes, so 张
// becomes the three groups %E5%BC%A0. A space must be %20 and a literal plus %2B, since a bare
// plus may be read back as a space.
TEST_F(LoginUrlTest, KeysComeInTheirRowsOrderWithEveryKeyAndValueEncoded) {
  const LoginSignature signature{"6E0CB6", 1'700'000'000};
  EXPECT_EQ(LoginUrl::Make("http://h:1", LoginRequests::kLogin, {"张 三", "a&b=c#d+e%f g", "login"}, &signature),
            "http://h:1?nickName=%E5%BC%A0%20%E4%B8%89&password=a%26b%3Dc%23d%2Be%25f%20g&quickReg=login"
            "&sign=6E0CB6&keyTime=1700000000");
  // The code-use form carries the time before the operation and the sign last.
  EXPECT_EQ(
      LoginUrl::Make("http://h:1", LoginRequests::kAdPhoneCodeUse, {"n", "138", "usecodedata", "c/1"}, &signature),
      "http://h:1/GuangGaoPhoneYanZheng?nickName=n&MOBILE=138&keyTime=1700000000&operate=usecodedata"
      "&codedata=c%2F1&sign=6E0CB6");
  // The role record and server time rows are unsigned, so they build without a signature. With no
  // keys at all, the address ends after the path, without a question mark.
  EXPECT_EQ(LoginUrl::Make("http://h:1", LoginRequests::kRoleRecord, {"n", "7", "3", "名"}),
            "http://h:1/JiLu?nickName=n&serverId=7&level=3&userName=%E5%90%8D");
  EXPECT_EQ(LoginUrl::Make("http://h:1", LoginRequests::kServerTime, {}), "http://h:1/ServerTime");

  // Clearing first makes the count below exact: one error for too few values and one for the
  // missing signature. Both calls return an empty address, which callers have to check before
  // sending.
  log->Clear();
  EXPECT_EQ(LoginUrl::Make("http://h:1", LoginRequests::kLogin, {"only-one"}, &signature), "");
  EXPECT_EQ(LoginUrl::Make("http://h:1", LoginRequests::kLogin, {"a", "b", "login"}), "") << "signed, no signature";
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), 2u);
  // The log must not repeat the refused values, because a login's values include the account name
  // and password.
  EXPECT_FALSE(log->Contains("only-one"));
}

// The phone reward's steps, with the logic server's key issued: the code steps keep the built-in
// key and the whole second, the confirmation signs the code's data in lower case, the check signs
// as the account login. Signs worked out with sha1sum: characters 2 to 7 of
// SHA-1(built-in key + "1700000063") = 040b970…, of SHA-1(built-in key + "c0de") = 0c6555b…, of
// SHA-1("keyOfTheLogicServer" + "1700000063") = 1f12acf….
TEST_F(LoginUrlTest, ThePhoneRewardStepsSignWithTheirOwnKeyAndText) {
  // The initializer_list only points at its values. They live as long as the cases array because
  // it is brace-initialized in place; copying a Case into a longer-lived container would leave it
  // dangling.
  struct Case {
    const LoginRequest* request;
    std::initializer_list<std::string_view> values;
    const char* query;  // after the base and path
  };
  // In the second row keyTime is sent but not covered by the sign, which is made from c0de alone:
  // 0c6555b without its first character gives c6555b. The other two rows sign the second and use
  // upper case, so 040b970 becomes 40B970.
  const Case cases[] = {
      {&LoginRequests::kAdPhoneCodeAsk,
       {"bob", "13800138000", "getcodedata"},
       "?nickName=bob&MOBILE=13800138000&sign=40B970&keyTime=1700000063&operate=getcodedata"},
      {&LoginRequests::kAdPhoneCodeUse,
       {"bob", "13800138000", "usecodedata", "c0de"},
       "?nickName=bob&MOBILE=13800138000&keyTime=1700000063&operate=usecodedata&codedata=c0de&sign=c6555b"},
      {&LoginRequests::kAdPhoneCheck,
       {"bob", "13800138000", "4321"},
       "?nickName=bob&MOBILE=13800138000&CODE=4321&sign=F12ACF&keyTime=1700000063"},
  };
  // Both keys are set to different texts, so a step that picks the wrong one yields a different
  // sign.
  pool->defaultKey = kKeyCode;
  pool->key = "keyOfTheLogicServer";
  // The pool takes milliseconds. The extra 400 must be cut off, leaving 1700000063 both in the
  // hashed text and in keyTime.
  pool->SetServerTime(1'700'000'063'400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    // Callers pass only the request's own values; Url adds the base address, the time and the
    // sign.
    EXPECT_EQ(LoginService::Instance().Url(*c.request, c.values), login.url() + std::string(c.request->path) + c.query);
  }
  EXPECT_EQ(LoginService::Instance().GetLoginKeyString(), "&sign=F12ACF&keyTime=1700000063")
      << "the check's suffix is the signed-request suffix";
}

TEST_F(LoginUrlTest, OnlyAPlainBaseAddressIsTakenFromTheLoginAddressFile) {
  struct Case {
    const char* configured;
    const char* text;
    const char* result;  // the base address afterwards
    const char* logged;  // null: taken
  };
  // Outer whitespace and one closing slash are dropped, while an explicit port stays, even 80.
  // Plain http is accepted when the configured address is http too, but not when it is https, so a
  // downloaded file can't take encryption away. A refused text, including an empty one, leaves the
  // configured address in use.
  const Case cases[] = {
      {"http://a.example:1", "  https://login.example:8443 \r\n", "https://login.example:8443", nullptr},
      {"http://a.example:1", "http://10.0.0.2:80/", "http://10.0.0.2:80", nullptr},
      {"http://a.example:1", "http://[::1]:9000", "http://[::1]:9000", nullptr},
      {"https://a.example", "http://login.example", "https://a.example", "plain http in place of https"},
      {"http://a.example:1", "http://login.example/path", "http://a.example:1", "a path or query"},
      {"http://a.example:1", "http://user@login.example", "http://a.example:1", "a user part"},
      {"http://a.example:1", "http://login.example?x=1", "http://a.example:1", "a path or query"},
      {"http://a.example:1", "ftp://login.example", "http://a.example:1", "not http:// or https://"},
      {"http://a.example:1", "http://login.example:99999", "http://a.example:1", "a port above 65535"},
      {"http://a.example:1", "http://login example", "http://a.example:1", "a character that no host name holds"},
      {"http://a.example:1", "", "http://a.example:1", "not http:// or https://"},
  };
  LoginService& service = LoginService::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Settings::Current().Set("login.url", c.configured);
    // Each row must start from its configured address, not from one taken by an earlier row. The
    // log is cleared for the same reason: several rows expect the same message, so an old entry
    // would let a later row pass.
    service.Reset();
    log->Clear();
    EXPECT_EQ(service.TakeLoginUrl(c.text), c.logged == nullptr);
    EXPECT_EQ(service.GetLoginUrl(), c.result);
    if (c.logged) {
      EXPECT_TRUE(log->Contains(c.logged));
    }
  }
}

TEST_F(LoginUrlTest, TheStandInAnswersEveryLoginRequest) {
  struct Case {
    const LoginRequest* request;
    std::initializer_list<std::string_view> values;
    const char* code;  // "" for the unread role record
  };
  // Login and registration share one request and differ only in the third value, which the reply's
  // code repeats.
  const Case cases[] = {
      {&LoginRequests::kLogin, {"bob", "pw", "login"}, "\"login\""},
      {&LoginRequests::kLogin, {"bob", "pw", "reg"}, "\"reg\""},
      {&LoginRequests::kRegisterOnPlatform, {"bob", "pw", "reg", "7"}, "\"reg\""},
      {&LoginRequests::kServerTime, {}, "\"GetServerTime\""},
      {&LoginRequests::kRealName, {"bob", "", "", ""}, "\"ShiMingRenZheng\""},
      {&LoginRequests::kCancellation, {"bob", "pw", "1"}, "\"ZhuXiao\""},
      {&LoginRequests::kRoleRecord, {"bob", "7", "3", "R"}, ""},
      {&LoginRequests::kVisitor, {}, "\"YouKeReg\""},
      {&LoginRequests::kPhoneRegisterCodeAsk, {"138", "getcodedata"}, "\"yanzheng\""},
      {&LoginRequests::kPhoneRegisterCodeUse, {"138", "usecodedata", "c1"}, "\"yanzheng\""},
      {&LoginRequests::kPhoneRegister, {"138", "1234", "pw", "0"}, "\"yanzhengcheck\""},
      {&LoginRequests::kVisitorPhone, {"138", "1234", "pw", "v"}, "\"YouKePhoneCheck\""},
      {&LoginRequests::kPasswordResetCodeAsk, {"138", "getcodedata"}, "\"find\""},
      {&LoginRequests::kPasswordResetCodeUse, {"138", "usecodedata", "c1"}, "\"find\""},
      {&LoginRequests::kPasswordReset, {"138", "1234", "pw"}, "\"findcheck\""},
      {&LoginRequests::kAdPhoneCodeAsk, {"bob", "138", "getcodedata"}, "\"GuangGaoPhoneYanZheng\""},
      {&LoginRequests::kAdPhoneCodeUse, {"bob", "138", "usecodedata", "c1"}, "\"GuangGaoPhoneYanZheng\""},
      {&LoginRequests::kAdPhoneCheck, {"bob", "138", "1234"}, "\"GuangGaoPhoneYanZheng\""},
  };
  // One fixed signature serves every row. Requests whose keys don't name sign or keyTime are built
  // without them, which the key comparison below confirms.
  const LoginSignature signature{"ABCDEF", 1};
  for (const Case& c : cases) {
    std::string url = LoginUrl::Make(login.url(), *c.request, c.values, &signature);
    SCOPED_TRACE(url);
    // ASSERT ends the test here, since an empty address can't be sent and the checks after it
    // would only add misleading failures.
    ASSERT_FALSE(url.empty());
    Net::HttpResponse response = Net::HttpGet(url);
    EXPECT_EQ(response.status, 200);
    if (c.code[0]) {
      EXPECT_NE(response.body.find(std::string("\"code\":") + c.code), std::string::npos) << response.body;
    }
    // HttpGet has already returned the reply, so the newest recorded request is this row's. Its
    // keys are compared in order, sign and keyTime included.
    LoginServer::Request seen = login.Requests().back();
    std::vector<std::string> keys(c.request->keys.begin(), c.request->keys.end());
    EXPECT_EQ(seen.Keys(), keys);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
