// How each phone and visitor request signs: its time stamp, its key and the text it signs.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "PhoneTestSupport.h"
#include "account/LoginService.h"
#include "account/LoginUrl.h"

namespace Veyrun::Testing {
namespace {

class PhoneSigningTest : public PhoneTest {
 protected:
  // The value of `key` in an address's query.
  static std::string ValueIn(const std::string& url, std::string_view key) {
    const std::string wanted = std::string(key) + "=";
    size_t at = url.find('?');
    while (at != std::string::npos) {
      ++at;
      if (url.compare(at, wanted.size(), wanted) == 0) {
        size_t end = url.find('&', at);
        return url.substr(at + wanted.size(), end == std::string::npos ? std::string::npos : end - at - wanted.size());
      }
      at = url.find('&', at);
    }
    return "<none>";
  }
};

TEST_F(PhoneSigningTest, EachRequestSignsWithItsTimeStampKeyAndText) {
  struct Case {
    const LoginRequest* request;
    std::initializer_list<std::string_view> values;
    int64_t seconds;   // the server clock
    bool serverKey;    // the logic server has issued its key
    int64_t keyTime;   // sent
    const char* sign;  // sent
  };
  const Case cases[] = {
      // The code steps round the second through a float: 63 s past a multiple of 128 rounds down,
      // 65 s rounds up; the registration's steps take the built-in key whatever the current one.
      {&LoginRequests::kPhoneRegisterCodeAsk,
       {"13800138000", "getcodedata"},
       1'700'000'063,
       false,
       1'700'000'000,
       "6E0CB6"},
      {&LoginRequests::kPhoneRegisterCodeAsk,
       {"13800138000", "getcodedata"},
       1'700'000'065,
       false,
       1'700'000'128,
       "3F1103"},
      {&LoginRequests::kPhoneRegisterCodeAsk,
       {"13800138000", "getcodedata"},
       1'700'000'063,
       true,
       1'700'000'000,
       "6E0CB6"},
      // The code's data is signed, in lower case.
      {&LoginRequests::kPhoneRegisterCodeUse,
       {"13800138000", "usecodedata", "c0de"},
       1'700'000'063,
       true,
       1'700'000'000,
       "c6555b"},
      // The reset's steps round too, but take the current key.
      {&LoginRequests::kPasswordResetCodeAsk,
       {"13800138000", "getcodedata"},
       1'700'000'063,
       true,
       1'700'000'000,
       "3A23B2"},
      {&LoginRequests::kPasswordResetCodeUse,
       {"13800138000", "usecodedata", "c0de"},
       1'700'000'065,
       true,
       1'700'000'128,
       "d32a72"},
      {&LoginRequests::kPasswordResetCodeUse,
       {"13800138000", "usecodedata", "c0de"},
       1'700'000'065,
       false,
       1'700'000'128,
       "c6555b"},
      // The checks and the visitor account: whole seconds and the current key.
      {&LoginRequests::kPhoneRegister,
       {"13800138000", "1234", "secret1", "0"},
       1'700'000'063,
       false,
       1'700'000'063,
       "40B970"},
      {&LoginRequests::kPhoneRegister,
       {"13800138000", "1234", "secret1", "0"},
       1'700'000'063,
       true,
       1'700'000'063,
       "F12ACF"},
      {&LoginRequests::kVisitorPhone,
       {"13800138000", "1234", "secret1", "quiabcdefglo"},
       1'700'000'065,
       true,
       1'700'000'065,
       "7BF2BE"},
      {&LoginRequests::kPasswordReset,
       {"13800138000", "1234", "secret1"},
       1'700'000'063,
       true,
       1'700'000'063,
       "F12ACF"},
      {&LoginRequests::kVisitor, {}, 1'700'000'065, false, 1'700'000'065, "63E9C6"},
      {&LoginRequests::kVisitor, {}, 1'700'000'065, true, 1'700'000'065, "7BF2BE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.request->path) + " at " + std::to_string(c.seconds) +
                 (c.serverKey ? " with the server's key" : ""));
    pool->key = c.serverKey ? "keyOfTheLogicServer" : kKeyCode;
    pool->SetServerTime(c.seconds * 1000);
    const std::string url = LoginService::Instance().Url(*c.request, c.values);
    EXPECT_EQ(ValueIn(url, "keyTime"), std::to_string(c.keyTime));
    EXPECT_EQ(ValueIn(url, "sign"), c.sign);
  }
}

TEST_F(PhoneSigningTest, RoundedSecondsAreWhatAFloatHolds) {
  struct Case {
    int64_t seconds;
    int64_t rounded;
  };
  // 128 apart at present-day times; a tie goes to the even neighbour.
  const Case cases[] = {{1'700'000'000, 1'700'000'000},
                        {1'700'000'064, 1'700'000'000},
                        {1'700'000'191, 1'700'000'128},
                        {1'700'000'192, 1'700'000'256},
                        {100, 100},
                        {4'000'000'000, INT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(LoginService::RoundedSeconds(c.seconds), c.rounded) << c.seconds;
}

}  // namespace
}  // namespace Veyrun::Testing
