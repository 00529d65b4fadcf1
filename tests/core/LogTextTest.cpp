/*
 * Checks that text coming from outside reaches the log with its secrets replaced by <hidden> and
 * its line breaks and other control characters written as escapes. The first tests call the two
 * text functions directly with exact expected strings. The fixture tests push similar texts
 * through the game code that logs them and inspect what a recorder caught. Both levels matter: the
 * first pins the rewriting itself, the second that the logging code applies it.
 */
#include "core/LogText.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "core/NetWebSocket.h"
#include "core/UrlTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

TEST(LogText, SecretValuesOfAnyTypeAreHiddenAndControlCharactersEscaped) {
  struct Case {
    const char* name;
    std::string text;
    std::string logged;
  };
  const Case cases[] = {
      {"text", R"({"pd":1006,"a":5,"b":"S3cr3t"})", R"({"pd":1006,"a":5,"b":"<hidden>"})"},
      {"number", R"({"passWord": 123456 ,"x":1})", R"({"passWord": "<hidden>" ,"x":1})"},
      {"array", R"({"pd":"x","token":["SECRET",{"a":"]"}],"n":2})", R"({"pd":"x","token":"<hidden>","n":2})"},
      {"object", R"({"b":{"k":"SECRET","l":[1,2]},"a":1})", R"({"b":"<hidden>","a":1})"},
      {"escaped name", R"({"k\u0065y":"SECRET","sfz\u004eame":1})",
       R"({"k\u0065y":"<hidden>","sfz\u004eame":"<hidden>"})"},
      {"nested", R"({"list":[{"sfz":"SECRET"}]})", R"({"list":[{"sfz":"<hidden>"}]})"},
      {"cut structure", R"({"token":["SECRET","MORE)", R"({"token":"<hidden>")"},
      {"cut text", R"({"b":"unterminated)", R"({"b":"<hidden>")"},
      {"other case", R"({"Token":"SECRET"})", R"({"Token":"<hidden>"})"},
      {"look-alike names", R"({"keyTime":5,"monkey":"ok","key2":1})", R"({"keyTime":5,"monkey":"ok","key2":1})"},
      {"url", "http://h/Login?nickName=a&password=SECRET&quickReg=login&sign=ABC123#top",
       "http://h/Login?nickName=a&password=<hidden>&quickReg=login&sign=<hidden>#top"},
      {"url, encoded name", "http://h/M?MOBILE=13800138000&%43ODE=1234&keyTime=9",
       "http://h/M?MOBILE=<hidden>&%43ODE=<hidden>&keyTime=9"},
      {"ad id and phone", R"({"idfa":"AD-1","oaid":"AD-2","phone":"13800138000","roleName":"R"})",
       R"({"idfa":"<hidden>","oaid":"<hidden>","phone":"<hidden>","roleName":"R"})"},
      {"ad id in a url", "http://h/jihuo?oaid=AD-2", "http://h/jihuo?oaid=<hidden>"},
      {"JSON in a text", R"({"data":"{\"oaid\":\"AD-2\",\"phone\":13800138000,\"passWord\":\"pw\",\"n\":1}"})",
       R"({"data":"{\"oaid\":\"<hidden>\",\"phone\":\"<hidden>\",\"passWord\":\"<hidden>\",\"n\":1}"})"},
      {"JSON in a text in a text", R"({"a":"{\"b2\":\"{\\\"phone\\\":\\\"138\\\"}\"}"})",
       R"({"a":"{\"b2\":\"{\\\"phone\\\":\\\"<hidden>\\\"}\"}"})"},
      {"JSON in a text, nothing secret", R"({"m":"say \"hi\"\u0021","n":"{\"x\":1}"})",
       R"({"m":"say \"hi\"\u0021","n":"{\"x\":1}"})"},
      {"JSON in a text, cut", R"({"m":"{\"token\":\"SECR)", R"({"m":"{\"token\":\"<hidden>\"")"},
      {"url in a text", R"({"msg":"see http://h/?code=SECRET"})", R"({"msg":"see http://h/?code=<hidden>"})"},
      {"line break", "a\nlogicserver: forged\r\n", "a\\nlogicserver: forged\\r\\n"},
      {"controls", "\t\x1b[31m\x7f\x01", "\\t\\x1b[31m\\x7f\\x01"},
      {"unicode breaks", "a\u2028b\u2029c\u0085d", "a\\u2028b\\u2029c\\u0085d"},
      {"plain text", "资源不存在：UI/面板", "资源不存在：UI/面板"},
  };
  // The texts are compared in full, so a change to anything around a secret, such as the spaces in
  // the number case or an escape in harmless text, fails too.
  for (const Case& c : cases) EXPECT_EQ(SafeLogText(c.text), c.logged) << c.name;
}

// The order is hide, cut, escape. Cutting first could leave part of a secret without the structure
// that marks it, and escaping first could let the cut fall inside an escape.
TEST(LogText, AnExcerptIsCutAfterHidingAndEscapedAfterCutting) {
  // The limit is 80 bytes of UTF-8, and the ellipsis comes on top of it. Below, 79 letters plus a
  // three-byte character would make 82, so that character is dropped whole.
  EXPECT_EQ(LogExcerpt(std::string(100, 'x')), std::string(80, 'x') + "…");
  // The secret stretches past the cut: it is hidden all the same.
  EXPECT_EQ(LogExcerpt(R"({"token":")" + std::string(100, 'S') + R"("})"), R"({"token":"<hidden>"})");
  // A cut never splits a character or an escape.
  EXPECT_EQ(LogExcerpt(std::string(79, 'x') + "资源"), std::string(79, 'x') + "…");
  // The line break is byte 80 and is kept. Escaping then makes it two characters, so the result
  // may be longer than the limit.
  EXPECT_EQ(LogExcerpt(std::string(79, 'x') + "\n" + std::string(10, 'y')), std::string(79, 'x') + "\\n…");
}

// Outside texts through the code that logs them: no line of the log shows a secret or starts a
// line of its own.
class LogTextPathsTest : public Testing::EntryTest {
 protected:
  // The server cases need the data pool, which exists only after the boot.
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
  }
};

TEST_F(LogTextPathsTest, EveryLineHidesSecretsAndEscapesControlCharacters) {
  struct Case {
    const char* name;
    std::function<void()> log;
    bool hidden;   // a "<hidden>" stands where a secret was
    bool escaped;  // a "\n" stands where a line break was
  };
  DataPool* pool = main->dataPool.get();
  // Builds a callback that owns a copy of the text and feeds it to the pool when called. The frame
  // is stepped inside the callback, so that lines logged during that frame also reach the
  // recorder.
  auto server = [pool](std::string text) {
    return [pool, text] {
      pool->AddServerData(text);
      Engine::Player::Step(1.0 / 60.0);
    };
  };
  NetWebSocket socket("logicserver");
  // Both flags are exact expectations, not minimums. The URL case contains a password but expects
  // hidden to be false: neither the secret nor a placeholder for it may appear in any line.
  const Case cases[] = {
      {"server text, secret text", server(R"({"pd":"x","token":"SECRET"})"), true, false},
      {"server text, secret number", server(R"({"pd":"x","passWord":987654321})"), true, false},
      {"server text, secret array", server(R"({"pd":"x","token":["SECRET"]})"), true, false},
      {"server text, secret object", server(R"({"pd":"x","b":{"k":"SECRET"}})"), true, false},
      {"server text, escaped name", server(R"({"pd":"x","k\u0065y":"SECRET"})"), true, false},
      {"server text, cut", server(R"({"pd":1500,"sfz":"SECRET)"), true, false},
      {"server text, JSON in a text",
       server(R"({"pd":"x","d":"{\"oaid\":\"SECRET\",\"phone\":987654321,\"password\":\"SECRET\"}"})"), true, false},
      {"server text, line break", server("{\"pd\":1500,\"m\":\"a\nlogicserver: forged\"}"), false, true},
      {"URL", [] { UrlTool::OpenURL("ftp://host/a\nUrlTool.OpenURL: forged?password=SECRET"); }, false, true},
      {"file name", [] { UrlTool::GetServerUrl("list\nUrlTool: forged.csv"); }, false, true},
      {"close reason", [&] { socket.OnClose(1000, "bye\n网络连接成功"); }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh recorder for each case keeps the lines of the boot and of earlier cases out of the
    // checks.
    Engine::LogRecorder log;
    c.log();
    const auto lines = log.Lines();
    // Without a single line the loop below would check nothing and a case expecting no flags would
    // pass.
    ASSERT_FALSE(lines.empty());
    bool hidden = false, escaped = false;
    // The bans hold for each line, while one line with the placeholder or the escape is enough to
    // set its flag. 987654321 is searched for as well because some secrets are numbers or phone
    // digits, not the word SECRET.
    for (const auto& line : lines) {
      EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("987654321"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find_first_of("\n\r"), std::string::npos) << line.text;
      hidden = hidden || line.text.find("<hidden>") != std::string::npos;
      escaped = escaped || line.text.find("\\n") != std::string::npos;
    }
    EXPECT_EQ(hidden, c.hidden);
    EXPECT_EQ(escaped, c.escaped);
  }
}

}  // namespace
}  // namespace Veyrun
