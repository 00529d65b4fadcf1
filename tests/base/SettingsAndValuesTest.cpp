/*
 * Covers the settings store and the small value types beside it: payloads, bound callbacks and
 * listener arrays. The settings tests feed text, files or single values into a fresh Settings
 * object, then compare what it reads back, what it logged and which refusals it listed. A
 * LogRecorder is created before the load whose lines it checks. The remaining tests fix the rules
 * that listeners rely on: when two callbacks are equal, what happens once a target is destroyed,
 * and how the arrays fill up.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/BoundCallback.h"
#include "base/ListenerArrays.h"
#include "base/Payload.h"
#include "base/Settings.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

TEST(SettingsTest, DefaultsHoldUntilAFileOverridesThem) {
  Settings s;
  EXPECT_EQ(s.Get("net.logicScheme"), "ws");
  EXPECT_EQ(s.Get("login.password").size(), 6u);
  EXPECT_EQ(s.Get("net.keyCode").size(), 29u);
  Engine::LogRecorder rec;
  s.LoadText(
      "# local machine\n"
      "net.logicScheme = wss\n"
      "url.cdn=http://cdn.example/\r\n"
      "this line has no equals sign\n"
      "made.up = 1\n",
      "test.conf");
  EXPECT_EQ(s.Get("net.logicScheme"), "wss");
  EXPECT_EQ(s.Get("url.cdn"), "http://cdn.example/");
  EXPECT_TRUE(rec.Contains("test.conf line 4: expected key = value"));
  EXPECT_TRUE(rec.Contains("test.conf line 5: unknown key made.up"));
  EXPECT_EQ(s.GetInt("net.maxMessageBytes"), 16777216);
  // The value is text, not a number, so the fallback handed in comes back.
  EXPECT_EQ(s.GetInt("url.cdn", -1), -1);
}

TEST(SettingsTest, AValueIsTheRestOfItsLineAndOnlyWholeLinesAreComments) {
  struct Case {
    std::string line;
    std::string password;  // login.password afterwards
    std::string logged;    // "" when the line is taken silently
  };
  // Read from a fresh object, so a case that leaves the password alone follows whatever default is
  // built in.
  const std::string builtIn = Settings().Get("login.password");
  // Blanks at both ends and the carriage return are trimmed while inner blanks stay, so "  a b
  // \r" reads as "a b". A # after the equals sign belongs to the value, and an empty value
  // replaces the default.
  const Case cases[] = {
      {"login.password = ab#cd", "ab#cd", ""},
      {"login.password=  a b  \r", "a b", ""},
      {"login.password = # not a comment", "# not a comment", ""},
      {"login.password =", "", ""},
      {"   # an indented comment", builtIn, ""},
      {"\t", builtIn, ""},
      {"login.password ab#cd", builtIn, "t.conf line 2: expected key = value"},
      {"= ab#cd", builtIn, "t.conf line 2: expected key = value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Settings s;
    Engine::LogRecorder rec;
    s.LoadText("# first line\n" + c.line + "\n", "t.conf");
    EXPECT_EQ(s.Get("login.password"), c.password);
    if (c.logged.empty()) {
      EXPECT_TRUE(rec.Lines().empty());
    } else {
      EXPECT_TRUE(rec.Contains(c.logged));
      EXPECT_FALSE(rec.Contains("ab#cd")) << "a secret never reaches the log";
    }
  }
}

TEST(SettingsTest, ANumericSettingOutsideItsRangeIsLoggedAndTheValueBeforeItStays) {
  struct Case {
    std::string value;
    int64_t read;
    std::string logged;
  };
  // The cases sit on both edges of the range: 1023 and 1073741825 are one step outside and
  // refused, 1024 and 1073741824 are the limits themselves and taken. Text with a unit, an empty
  // value and a number beyond 64 bits each have their own message.
  const Case cases[] = {
      {"0", 4096, "t.conf line 2: net.maxMessageBytes: 0 is outside 1024..1073741824; the earlier value 4096 stays"},
      {"-40000000", 4096, "-40000000 is outside"},
      {"1023", 4096, "1023 is outside"},
      {"1073741825", 4096, "1073741825 is outside"},
      {"99999999999999999999", 4096, "out of the 64-bit range"},
      {"16MB", 4096, "net.maxMessageBytes: not a whole number \"16MB\""},
      {"", 4096, "net.maxMessageBytes: empty"},
      {"1024", 1024, ""},
      {"1073741824", 1073741824, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Settings s;
    Engine::LogRecorder rec;
    // The key is given twice: the first line sets 4096, the second tries the case's value. A
    // refused value must leave 4096, not fall back to the default of 16777216.
    s.LoadText("net.maxMessageBytes = 4096\nnet.maxMessageBytes = " + c.value + "\n", "t.conf");
    EXPECT_EQ(s.GetInt("net.maxMessageBytes", -1), c.read) << "a repeated key's bad value keeps the earlier one";
    if (c.logged.empty()) {
      EXPECT_EQ(rec.CountOf(Engine::LogType::Error), 0u);
    } else {
      EXPECT_TRUE(rec.Contains(c.logged));
    }
    EXPECT_TRUE(s.Refusals().empty()) << "a number has a sound reading: the run goes on";
  }
  {
    Settings s;
    Engine::LogRecorder rec;
    s.LoadText("net.pingSeconds = 0\n", "t.conf");
    // With no earlier line for this key, the value that stays is the default, and the message says
    // so.
    EXPECT_EQ(s.GetInt("net.pingSeconds", -1), 15);
    EXPECT_TRUE(rec.Contains("t.conf line 1: net.pingSeconds: 0 is outside 1..3600; the default 15 is used"));
  }
  // Every numeric setting has a range its default lies in, and both sides of it are refused.
  for (const Settings::Known& k : Settings::KnownSettings()) {
    // Settings without a range have no bounds to try.
    if (!k.range) continue;
    SCOPED_TRACE(std::string(k.key));
    Settings s;
    const int64_t builtIn = s.GetInt(k.key, -1);
    EXPECT_GE(builtIn, k.range->min);
    EXPECT_LE(builtIn, k.range->max);
    Engine::LogRecorder rec;
    // For a range of 1..3600 this tries 0 and then 3601; both must fail, log one error each and
    // leave the default. The limits must lie inside the int64_t range, or this arithmetic would
    // overflow.
    EXPECT_FALSE(s.Set(k.key, std::to_string(k.range->min - 1)));
    EXPECT_FALSE(s.Set(k.key, std::to_string(k.range->max + 1)));
    EXPECT_EQ(rec.CountOf(Engine::LogType::Error), 2u);
    EXPECT_EQ(s.GetInt(k.key, -1), builtIn);
    EXPECT_TRUE(s.Set(k.key, std::to_string(k.range->min)));
    EXPECT_EQ(s.GetInt(k.key, -1), k.range->min);
  }
}

TEST(SettingsTest, OnlyAReadableTextFileIsTaken) {
  namespace fs = std::filesystem;
  // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the
  // directory's real name can be read from the string only after the call.
  std::string pattern = (fs::temp_directory_path() / "veyrun-settings-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  // The stream is a temporary that closes at the end of its statement, so the bytes are in the
  // file before the path is returned. Binary mode keeps "\r\n" and the NUL byte as they are.
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  };
  struct Case {
    std::string path;
    bool taken;
    std::string logged;
  };
  // Byte positions count from 0. "net.logicScheme = wss" fills bytes 0 to 20, so the escape
  // character is at 21, and after a newline the NUL is at 22. The NUL case passes its length of
  // 24, since the string would otherwise end at the NUL. In the last case the escape character in
  // the file's name must reach the log spelled out as \x1b.
  const Case cases[] = {
      {write("plain.conf", "net.logicScheme = wss\n"), true, ""},
      {write("bom.conf", "\xEF\xBB\xBFnet.logicScheme = wss\r\n"), true, ""},
      {dir.string(), false, "settings: cannot read " + dir.string() + ": not a regular file"},
      {(dir / "missing.conf").string(), false, "missing.conf: no such file"},
      {write("nul.conf", std::string("net.logicScheme = wss\n\0\n", 24)), false, "control character at byte 22"},
      {write("escape.conf", "net.logicScheme = wss\x1b[2J\n"), false, "control character at byte 21"},
      {write("latin1.conf", "net.logicScheme = wss\nservice.contact = caf\xe9\n"), false, "invalid UTF-8 at byte 43"},
      {write("name\x1b[2J.conf", "\x01"), false, "name\\x1b[2J.conf is not a text file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Settings s;
    Engine::LogRecorder rec;
    EXPECT_EQ(s.LoadFile(c.path), c.taken);
    // The Latin-1 file has a good first line and its bad byte on the second, yet the scheme stays
    // "ws": a file is checked as a whole before a line of it is applied.
    EXPECT_EQ(s.Get("net.logicScheme"), c.taken ? "wss" : "ws") << "nothing is taken from a refused file";
    if (c.logged.empty()) {
      EXPECT_TRUE(rec.Lines().empty());
    } else {
      EXPECT_TRUE(rec.Contains(c.logged));
    }
  }
  // The loop above uses EXPECT checks, which do not return, so a failed case still gets here and
  // the directory is removed.
  fs::remove_all(dir);
}

TEST(SettingsTest, AWrongSchemeFileOrKeyIsRefusedAndListed) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "veyrun-settings-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const std::string ca = (dir / "ca.pem").string();
  // This one header line is enough for the path to be taken; the refused paths below are a missing
  // file and a directory.
  std::ofstream(ca) << "-----BEGIN CERTIFICATE-----\n";
  struct Case {
    std::string lines;
    std::string key;
    std::string read;     // the key's value afterwards
    std::string refusal;  // as listed; "" when everything was taken
  };
  // The two lengths straddle the limit: 257 bytes is refused, 256 is taken whole.
  const std::string longKey(Settings::kMaxKeyBytes + 1, 'k');
  const std::string fullKey(Settings::kMaxKeyBytes, 'k');
  // Scheme names are compared with case, so "WSS" is refused like "gopher". When a good line is
  // followed by a bad one, the good value stays and the bad line is still listed as a refusal.
  const Case cases[] = {
      {"net.logicScheme = wss", "net.logicScheme", "wss", ""},
      {"net.logicScheme = gopher", "net.logicScheme", "ws",
       "t.conf line 1: net.logicScheme: \"gopher\" is neither ws nor wss"},
      {"net.logicScheme = WSS", "net.logicScheme", "ws", "net.logicScheme: \"WSS\" is neither"},
      {"net.logicScheme =", "net.logicScheme", "ws", "net.logicScheme: \"\" is neither"},
      {"net.logicScheme = wss\nnet.logicScheme = gopher", "net.logicScheme", "wss", "t.conf line 2: net.logicScheme"},
      {"net.caFile = " + ca, "net.caFile", ca, ""},
      {"net.caFile =", "net.caFile", "", ""},
      {"net.caFile = " + (dir / "missing.pem").string(), "net.caFile", "",
       "net.caFile: \"" + (dir / "missing.pem").string() + "\": no such file"},
      {"net.caFile = " + dir.string(), "net.caFile", "", "net.caFile: \"" + dir.string() + "\": not a regular file"},
      {"net.keyCode = " + fullKey, "net.keyCode", fullKey, ""},
      {"net.keyCode = " + longKey, "net.keyCode", Settings().Get("net.keyCode"),
       "t.conf line 1: net.keyCode: a value of 257 bytes is longer than the 256 a key may have"},
      {"tap.clientToken = " + std::string(1 << 20, 't'), "tap.clientToken", Settings().Get("tap.clientToken"),
       "tap.clientToken: a value of 1048576 bytes is longer"},
  };
  for (const Case& c : cases) {
    // One case holds a value of 1048576 bytes, so the trace is cut to the first 80 characters.
    SCOPED_TRACE(c.lines.substr(0, 80));
    Settings s;
    Engine::LogRecorder rec;
    s.LoadText(c.lines + "\n", "t.conf");
    EXPECT_EQ(s.Get(c.key), c.read);
    if (c.refusal.empty()) {
      EXPECT_TRUE(s.Refusals().empty());
      EXPECT_EQ(rec.CountOf(Engine::LogType::Error), 0u);
    } else {
      // Unlike a number out of range, these errors also go into the refusal list. ASSERT stops
      // here on a wrong size, since the next line reads element 0.
      ASSERT_EQ(s.Refusals().size(), 1u);
      EXPECT_NE(s.Refusals()[0].find(c.refusal), std::string::npos) << s.Refusals()[0];
      EXPECT_TRUE(rec.Contains(c.refusal));
      // The long values repeat one letter, so a run of four would reveal even a shortened copy in
      // the log.
      EXPECT_FALSE(rec.Contains("kkkk") || rec.Contains("tttt")) << "a key never reaches the log";
    }
  }
  Settings s;
  EXPECT_FALSE(s.Set("net.logicScheme", "gopher")) << "the same rules hold for a value the program sets";
  EXPECT_EQ(s.Refusals().size(), 1u);
  // Reset also clears the refusals, so the object can be loaded afresh without old entries.
  s.Reset();
  EXPECT_TRUE(s.Refusals().empty());
  fs::remove_all(dir);
}

TEST(SettingsTest, SecretsNeverAppearInTheDescription) {
  Settings s;
  s.Set("login.password", "654321");
  std::string text = s.Describe();
  EXPECT_EQ(text.find("654321"), std::string::npos);
  // This secret was not set here, so its default must be hidden too. Searching for an empty string
  // succeeds at position 0, so the check needs a default that is not empty.
  EXPECT_EQ(text.find(s.Get("net.keyCode")), std::string::npos);
  EXPECT_NE(text.find("login.password = <hidden>"), std::string::npos);
}

TEST(SettingsTest, TheSdkKeysShipTheDeploymentsValuesAndTheSecretOnesStayHidden) {
  struct Case {
    const char* key;
    const char* shipped;
    bool secret;
  };
  const Case cases[] = {
      {"quick.productCode", "58270394617205839146072958316027", true},
      {"tap.clientId", "k7w2pq9rtvbe5mhs41", false},
      {"tap.clientToken", "Hq7TzW2pLm9XcV4bNr6KsY8dFg3JeA5uQiO1tBvZ", true},
#if VEYRUN_DEV_TOOLS
      {"tap.testMacKey", "Rk3Wm8ZpT1xQv6NcJ9bLs2YhE5dGa7UfK4oPiV0n", true},
#endif
      {"login.platformPassword", "907135", true},
  };
  Settings s;
  const std::string text = s.Describe();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(s.Get(c.key), c.shipped);
    EXPECT_EQ(Settings::IsSecret(c.key), c.secret);
    // Works in both directions: a secret value must be absent from the description, and an open
    // one must be present.
    EXPECT_EQ(text.find(c.shipped) == std::string::npos, c.secret);
  }
}

// One flag is true in each row, so the kinds exclude one another: a bool is not an int, and
// IsNumber holds for the 2.5f but not for the integers. The value 1 << 40 shows that integers
// wider than 32 bits are kept as integers.
TEST(PayloadTest, KindsStayApart) {
  auto json = std::make_shared<const Json>(Json::parse(R"({"pd":1000})"));
  struct Case {
    Payload p;
    bool isBool, isInt, isNumber, isString, isJson, isNone;
  } cases[] = {
      {Payload(true), true, false, false, false, false, false},
      {Payload(int8_t{3}), false, true, false, false, false, false},
      {Payload(int64_t{1} << 40), false, true, false, false, false, false},
      {Payload(2.5f), false, false, true, false, false, false},
      {Payload("text"), false, false, false, true, false, false},
      {Payload(JsonPtr(json)), false, false, false, false, true, false},
      {Payload(), false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.p.IsBool(), c.isBool);
    EXPECT_EQ(c.p.IsInt(), c.isInt);
    EXPECT_EQ(c.p.IsNumber(), c.isNumber);
    EXPECT_EQ(c.p.IsString(), c.isString);
    EXPECT_EQ(c.p.IsJson(), c.isJson);
    EXPECT_EQ(c.p.IsNone(), c.isNone);
  }
  EXPECT_EQ(Payload(JsonPtr(json)).AsJson()->at("pd").get<int>(), 1000);
  // Asking a text payload for an integer gives the fallback.
  EXPECT_EQ(Payload("x").AsInt(-1), -1);
}

// Trackable is what lets a callback notice that its target is gone. The two operations share a
// signature, so callbacks to them differ by the member alone.
struct Target : Engine::Trackable {
  void A(const Payload&) {}
  void B(const Payload&) {}
};

TEST(BoundCallbackTest, EqualWhenTargetAndOperationAreEqual) {
  Target t1, t2;
  using CB = CallBackFunctionWithObject;
  EXPECT_EQ(CB::Make(&t1, &Target::A), CB::Make(&t1, &Target::A));
  EXPECT_FALSE(CB::Make(&t1, &Target::A) == CB::Make(&t1, &Target::B));
  EXPECT_FALSE(CB::Make(&t1, &Target::A) == CB::Make(&t2, &Target::A));
  auto noop = [](const Payload&) {};
  // Lambdas cannot be compared, so a named callback is equal by target and name. The last check
  // passes the same lambda under another name and must be unequal.
  EXPECT_EQ(CB::Named(&t1, "op", noop), CB::Named(&t1, "op", noop));
  EXPECT_FALSE(CB::Named(&t1, "op", noop) == CB::Named(&t1, "other", noop));
}

TEST(BoundCallbackTest, ACallbackOfAVanishedTargetIsEmpty) {
  auto t = std::make_unique<Target>();
  auto cb = CallBackFunctionWithObject::Make(t.get(), &Target::A);
  EXPECT_FALSE(cb.Empty());
  // The callback was given a raw pointer, yet turns empty when the object dies; it does not keep
  // its target alive.
  t.reset();
  EXPECT_TRUE(cb.Empty());
  cb(Payload());  // does nothing
}

TEST(ListenerArraysTest, TheyDeduplicateAndRemoveByMovingTheLastIntoTheGap) {
  Target t1, t2, t3;
  using CB = CallBackFunctionWithObject;
  DelegateFunctionArray arr;
  arr.Add(CB::Make(&t1, &Target::A));
  arr.Add(CB::Make(&t1, &Target::A));
  arr.Add(CB::Make(&t2, &Target::A));
  arr.Add(CB::Make(&t3, &Target::A));
  EXPECT_EQ(arr.length, 3);
  arr.Remove(CB::Make(&t1, &Target::A));
  EXPECT_EQ(arr.length, 2);
  // Removing index 0 moves the last entry, t3's, from index 2 into the gap. The order of adding is
  // therefore not kept after a removal.
  EXPECT_EQ(arr.Contain(CB::Make(&t3, &Target::A)), 0);
  for (int i = 0; i < 25; ++i) arr.Add(CB::Named(&t1, "op" + std::to_string(i), [](const Payload&) {}));
  EXPECT_EQ(arr.length, 27);
  // After 2 + 25 adds, length is 27 while the list has 30 slots. Loops must stop at length, since
  // the slots beyond it hold no listener.
  EXPECT_EQ(arr.list.size(), 30u);
}

TEST(ListenerArraysTest, TheDictionaryHoldsAThousandIds) {
  Target t;
  DictionaryArray dict;
  auto cb = CallBackFunctionWithObject::Make(&t, &Target::A);
  for (int32_t id = 0; id < DictionaryArray::kCapacity; ++id) ASSERT_TRUE(dict.Add(id, cb));
  Engine::LogRecorder rec;
  // Every slot is taken by ids 0 up to the capacity, so a new id is refused and logged, and
  // looking it up later gives null.
  EXPECT_FALSE(dict.Add(5000, cb));
  EXPECT_TRUE(rec.Contains("no room for id 5000"));
  EXPECT_TRUE(dict.Add(7, CallBackFunctionWithObject::Make(&t, &Target::B))) << "known ids still take listeners";
  EXPECT_EQ(dict.GetFunctions(7)->length, 2);
  EXPECT_EQ(dict.GetFunctions(5000), nullptr);
}

}  // namespace
}  // namespace Veyrun
