/*
 * Feeds argument lists to ParseCommandLine and checks the three things a CommandLine carries: the
 * error, the options and the warnings. A line that cannot be used gives an error that starts with
 * the flag or names the unknown argument; a usable one fills the options, and a flag that changes
 * nothing adds a warning instead of failing. The cases for the developer flags are built only with
 * VEYRUN_DEV_TOOLS, as in a build without it those flags are not tested.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "player/PlayerOptions.h"

namespace Veyrun::PlayerHost {
namespace {

// Taking a vector lets the tests pass a braced list directly, the empty one included.
CommandLine Parse(const std::vector<std::string_view>& args) { return ParseCommandLine(args); }

TEST(PlayerOptionsTest, BadArgumentsAreNamed) {
  struct Case {
    std::vector<std::string_view> args;
    std::string error;
  };
  // Number texts have to match as a whole: "12abc" is refused, not read as 12. "-3" is reported as
  // below 0, yet "-0" as no whole number, and the twenty-digit count is too large for 64 bits. The
  // escape character in an unknown argument must come back as the visible text \x1b, so it cannot
  // act on the terminal. Bytes of a bad name are counted from 0: "pl\xff" fails at byte 2, while
  // "\xc3\x28" fails at byte 0, where the broken sequence begins.
  const std::vector<Case> cases = {
    {{"--frames", "abc"}, "--frames: \"abc\" is not a whole number"},
    {{"--frames", "12abc"}, "--frames: \"12abc\" is not a whole number"},
    {{"--frames", "-3"}, "--frames: \"-3\" is below 0"},
    {{"--frames", "99999999999999999999"}, "--frames: \"99999999999999999999\" is not a whole number"},
    // A count is digits only.
    {{"--frames", " 5"}, "--frames: \" 5\" is not a whole number"},
    {{"--frames", "5 "}, "--frames: \"5 \" is not a whole number"},
    {{"--frames", "+5"}, "--frames: \"+5\" is not a whole number"},
    {{"--frames", "-0"}, "--frames: \"-0\" is not a whole number"},
    {{"--frames", ""}, "--frames: \"\" is not a whole number"},
    {{"--frames"}, "--frames needs a value"},
    {{"--config", ""}, "--config: the path is empty"},
    {{"--verbose"}, "unknown argument \"--verbose\""},
    {{"--fr\x1b[2James", "1"}, "unknown argument \"--fr\\x1b[2James\""},
    {{"--frames", "1", "extra"}, "unknown argument \"extra\""},
#if VEYRUN_DEV_TOOLS
    {{"--logic", "http://127.0.0.1:80"}, "--logic: \"http://127.0.0.1:80\" is not ws://HOST:PORT"},
    {{"--logic", "ws://127.0.0.1:0"}, "--logic: \"ws://127.0.0.1:0\" is not"},
    {{"--logic", "ws://127.0.0.1:80x"}, "--logic: \"ws://127.0.0.1:80x\" is not"},
    {{"--logic", "ws://127.0.0.1:+80"}, "--logic: \"ws://127.0.0.1:+80\" is not"},
    {{"--logic", "ws://:80"}, "--logic: \"ws://:80\" is not"},
    {{"--login", "pl\xff"}, "--login: the name is not valid UTF-8 (byte 2)"},
    {{"--login", "\xc3\x28"}, "--login: the name is not valid UTF-8 (byte 0)"},
    {{"--login", ""}, "--login: the name is empty"},
    {{"--answer", "yes"}, "--answer: \"yes\" is not one of 确认, 取消, ok, cancel"},
    {{"--answer", "OK "}, "--answer: \"OK \" is not one of"},
    {{"--answer-delay", "soon"}, "--answer-delay: \"soon\" is not a number of seconds"},
    {{"--answer-delay", "nan"}, "--answer-delay: \"nan\" is not a number of seconds"},
    {{"--answer-delay", "-0.5"}, "--answer-delay: \"-0.5\" is below 0"},
    {{"--answer-delay", " 1"}, "--answer-delay: \" 1\" is not a number of seconds"},
    {{"--answer-delay", "+1"}, "--answer-delay: \"+1\" is not a number of seconds"},
    {{"--answer-delay", "1e3"}, "--answer-delay: \"1e3\" is not a number of seconds"},
    {{"--answer-delay", "1."}, "--answer-delay: \"1.\" is not a number of seconds"},
#endif
  };
  for (const Case& c : cases) {
    CommandLine line = Parse(c.args);
    // The start of the error is compared, so rows that end at "is not" leave the rest of the
    // message open.
    EXPECT_EQ(line.error.rfind(c.error, 0), 0u) << "got: " << line.error << "\nwanted: " << c.error;
  }
}

TEST(PlayerOptionsTest, UsableLinesGiveTheirOptionsAndWarnAboutFlagsWithoutEffect) {
  CommandLine none = Parse({});
  EXPECT_TRUE(none.error.empty());
  // -1 stands for no --frames given, which keeps it apart from a count of 0.
  EXPECT_EQ(none.options.frames, -1);
  EXPECT_TRUE(none.warnings.empty());

  // A repeated flag is no error: the last value, 12, wins over 1, and one warning tells of it.
  CommandLine twice = Parse({"--frames", "1", "--config", "a.conf", "--frames", "12"});
  EXPECT_TRUE(twice.error.empty()) << twice.error;
  EXPECT_EQ(twice.options.frames, 12);
  EXPECT_EQ(twice.options.config, "a.conf");
  EXPECT_EQ(twice.warnings, (std::vector<std::string>{"--frames is given more than once; only the last one counts"}));

  // The bad count comes before --help here, so the parser may not give up on the line before it
  // has looked for the help flag.
  EXPECT_TRUE(Parse({"--frames", "abc", "--help"}).options.help) << "help wins over a bad line";
  EXPECT_TRUE(Parse({"-h"}).error.empty());

#if VEYRUN_DEV_TOOLS
  // The URL is split at its last colon: the scheme and the bracketed address stay together in
  // logicIp, and 4430 becomes the port. The colons inside the brackets belong to the address.
  CommandLine logic = Parse({"--logic", "wss://[::1]:4430", "--login", "玩家一", "--answer", "确认"});
  EXPECT_TRUE(logic.error.empty()) << logic.error;
  EXPECT_EQ(logic.options.logicIp, "wss://[::1]");
  EXPECT_EQ(logic.options.logicPort, 4430);
  EXPECT_EQ(logic.options.login, "玩家一");
  EXPECT_EQ(logic.options.answer, Answer::OK);
  EXPECT_EQ(logic.options.answerDelay, 0);
  EXPECT_TRUE(logic.warnings.empty());

  struct AnswerCase {
    std::string_view text;
    Answer answer;
  };
  for (const AnswerCase& c :
       {AnswerCase{"ok", Answer::OK}, AnswerCase{"取消", Answer::Cancel}, AnswerCase{"cancel", Answer::Cancel}}) {
    CommandLine line = Parse({"--answer", c.text, "--answer-delay", "1.5"});
    EXPECT_EQ(line.options.answer, c.answer) << c.text;
    // 1.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(line.options.answerDelay, 1.5);
  }

  EXPECT_TRUE(Parse({"--login", "bob"}).warnings.empty()) << "without --logic the name is the walk's";
  // A delay without an answer is accepted, but there is nothing for it to delay, hence the
  // warning.
  EXPECT_EQ(Parse({"--answer-delay", "2"}).warnings,
            (std::vector<std::string>{"--answer-delay has no effect without --answer"}));
#endif
}

#if VEYRUN_DEV_TOOLS
// The switch takes no value, so the word after it is read as an argument of its own: "--frames"
// still works there, and "yes" is unknown.
TEST(PlayerOptionsTest, DumpUiIsASwitchWithoutAValue) {
  CommandLine line = Parse({"--dump-ui", "--frames", "30"});
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_TRUE(line.options.dumpUi);
  EXPECT_EQ(line.options.frames, 30);
  EXPECT_FALSE(Parse({"--frames", "30"}).options.dumpUi);
  EXPECT_EQ(Parse({"--dump-ui", "yes"}).error, "unknown argument \"yes\"");
}
#endif

}  // namespace
}  // namespace Veyrun::PlayerHost
