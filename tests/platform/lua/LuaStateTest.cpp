/*
 * Drives the script state from C++: short Lua chunks run through DoString, and their values, error
 * texts and side effects are compared with fixed expectations. Each test builds its own Env, so
 * globals, loaders and loaded modules do not carry over between tests. Values go in through Set
 * and SetFunction and come back as the variant Value, where std::get throws if the kind is not the
 * expected one. Results mostly travel through the global result, which the next evaluation
 * overwrites, so a test must read it before running more code.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "platform/engine/Debug.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/lua/LuaState.h"

namespace Veyrun::Lua {
namespace {

using Json = nlohmann::ordered_json;

// Runs `code` and returns the global `result` (or the error status).
struct Env {
  State state;
  // Prefixes the expression with an assignment, so "7 // 2" runs as "result = 7 // 2" and comes
  // back as the integer 3; of several values only the first is kept. A failing chunk is recorded
  // but does not stop the test, and the value returned is then whatever an earlier run left in
  // result.
  Value Eval(const std::string& expression) {
    Status s = state.DoString("result = " + expression, "eval");
    EXPECT_TRUE(s) << s.Describe();
    return state.Get(state.Globals(), "result");
  }
};

// Each name is evaluated as an expression, so a dotted one such as package.loadlib also needs its
// parent table to exist: indexing a missing parent would raise an error instead of giving Nil.
TEST(LuaStateTest, DangerousLibrariesAndBinaryChunksAreOutOfReach) {
  Env env;
  const char* absent[] = {"os",         "io", "debug", "dofile", "loadfile", "package.loadlib", "package.searchpath",
                          "string.dump"};
  for (const char* name : absent) {
    Value v = env.Eval(name);
    EXPECT_TRUE(std::holds_alternative<Nil>(v)) << name << " is reachable";
  }
  EXPECT_EQ(std::get<std::string>(env.Eval("package.cpath")), "");
  EXPECT_EQ(std::get<int64_t>(env.Eval("#package.searchers")), 1);  // preload only

  // A binary chunk (the signature byte and "Lua") is refused by load, with any mode asked for.
  const char* binaryLoads[] = {"load('\\27Lua\\84\\0')", "load('\\27Lua\\84\\0', 'x', 'b')",
                               "load('\\27Lua\\84\\0', 'x', 'bt', {})"};
  // load reports a refusal by returning nil and a message instead of raising, so the chunk itself
  // succeeds and hands the message over in result.
  for (const char* call : binaryLoads) {
    Status s = env.state.DoString(std::string("local f, err = ") + call + "; assert(f == nil); result = err", "bin");
    ASSERT_TRUE(s) << s.Describe();
    EXPECT_NE(std::get<std::string>(env.state.Get(env.state.Globals(), "result")).find("binary"), std::string::npos)
        << call;
  }
  // Text still loads, with an environment of its own.
  EXPECT_EQ(std::get<int64_t>(env.Eval("load('return x', 'c', 'b', {x = 7})()")), 7);

  // And through DoString itself.
  Status s = env.state.DoString(std::string("\x1bLua\x54\x00", 6), "raw");
  // The length 6 is passed explicitly because the data ends in a zero byte, which a plain C string
  // would drop.
  EXPECT_FALSE(s);
  EXPECT_NE(s.message.find("binary"), std::string::npos);
}

TEST(LuaStateTest, IntegersAndFloatsStayApartBothWays) {
  Env env;
  struct Case {
    const char* expression;
    Value expected;
  } cases[] = {{"3", int64_t{3}},
               {"3.0", 3.0},
               {"7 // 2", int64_t{3}},
               {"7 / 2", 3.5},
               {"math.maxinteger", int64_t{INT64_MAX}},
               {"2^53", 9007199254740992.0},
               {"'x'", std::string("x")},
               {"true", true},
               {"nil", Nil{}}};
  // index() tells which alternative the variant holds, so 3 and 3.0 differ here although they are
  // numerically equal. For the string, boolean and nil cases this kind check is the only one; the
  // loop below compares values for numbers alone.
  for (const Case& c : cases) EXPECT_EQ(env.Eval(c.expression).index(), c.expected.index()) << c.expression;
  for (const Case& c : cases) {
    Value v = env.Eval(c.expression);
    if (auto* i = std::get_if<int64_t>(&v)) {
      EXPECT_EQ(*i, std::get<int64_t>(c.expected)) << c.expression;
    }
    if (auto* d = std::get_if<double>(&v)) {
      // Exact comparison is fine for these floats: 3.0, 3.5 and 2^53 are all represented exactly
      // in a double.
      EXPECT_EQ(*d, std::get<double>(c.expected)) << c.expression;
    }
  }
  // C++ → Lua: math.type sees what was sent.
  env.state.Set(env.state.Globals(), "i", Value(int64_t{5}));
  env.state.Set(env.state.Globals(), "f", Value(5.0));
  EXPECT_EQ(std::get<std::string>(env.Eval("math.type(i) .. ' ' .. math.type(f)")), "integer float");
}

TEST(LuaStateTest, JsonRoundTripKeepsKindsArraysAndNesting) {
  Env env;
  auto json = std::make_shared<Json>(Json::parse(R"({"a":1,"b":1.5,"c":"t","d":[10,20,{"e":true}],"f":[],"g":{}})"));
  env.state.Set(env.state.Globals(), "j", Value(JsonValue(json)));
  ASSERT_TRUE(env.state.DoString(
      "assert(j.d[1] == 10 and math.type(j.a) == 'integer' and math.type(j.b) == 'float' and j.d[3].e == true)",
      "check"));
  Value back = env.Eval("j");
  auto* out = std::get_if<JsonValue>(&back);
  // get_if gives null when the value is of another kind, and the JsonValue can itself be empty, so
  // both are checked before the dereferences below.
  ASSERT_TRUE(out && *out);
  // Keys come back sorted; compare as unordered values.
  EXPECT_EQ(nlohmann::json::parse((*out)->dump()), nlohmann::json::parse(json->dump()));
  // The comparison above treats 1 and 1.0 as equal, so the number kinds need checks of their own.
  // An empty Lua table does not by itself say whether it was [] or {}, which makes "f" the telling
  // case for arrays.
  EXPECT_TRUE((**out)["a"].is_number_integer());
  EXPECT_TRUE((**out)["b"].is_number_float());
  EXPECT_TRUE((**out)["f"].is_array());

  // Tables built by scripts: sequences are arrays, others objects.
  Value built = env.Eval("{ {1, 2, 3}, {x = 1, [2] = 'two'} }");
  // b refers to JSON held by built, so built must stay alive while b is used.
  const Json& b = *std::get<JsonValue>(built);
  // The outer table and {1, 2, 3} have keys running from 1 without gaps and become arrays. {x = 1,
  // [2] = 'two'} has no key 1 and becomes an object, with the integer key turned into the text "2"
  // and the keys sorted.
  EXPECT_EQ(b.dump(), R"([[1,2,3],{"2":"two","x":1}])");
}

TEST(LuaStateTest, CyclicTablesAndFunctionsInTablesAreRefusedNotCrashed) {
  Env env;
  // The function ignores its arguments and cannot fail itself, so the errors below must come from
  // converting the script's tables into Values. A table that contains itself has no bottom, hence
  // the refusal by depth.
  env.state.SetFunction(env.state.Globals(), "take", [](std::span<const Value>) { return NativeReply(); });
  Status cyclic = env.state.DoString("local t = {}; t.t = t; take(t)", "cyc");
  EXPECT_FALSE(cyclic);
  EXPECT_NE(cyclic.message.find("nested too deeply"), std::string::npos) << cyclic.message;
  Status fn = env.state.DoString("take({f = print})", "fn");
  EXPECT_FALSE(fn);
  EXPECT_NE(fn.message.find("cannot become JSON"), std::string::npos) << fn.message;
}

TEST(LuaStateTest, ErrorsCarryChunkNameAndTraceback) {
  Env env;
  Status runtime = env.state.DoString("local function inner() error('boom') end\ninner()", "hotfix/a");
  ASSERT_FALSE(runtime);
  EXPECT_EQ(runtime.message, "hotfix/a:1: boom");
  EXPECT_EQ(runtime.traceback.rfind("stack traceback:", 0), 0u) << runtime.traceback;
  EXPECT_NE(runtime.traceback.find("inner"), std::string::npos);

  Status syntax = env.state.DoString("x = = 1", "hotfix/b");
  ASSERT_FALSE(syntax);
  EXPECT_EQ(syntax.message.rfind("hotfix/b:1:", 0), 0u) << syntax.message;

  // An error value need not be text. A table cannot carry a position prefix, so the message only
  // has to name the kind of value.
  Status table = env.state.DoString("error({})", "c");
  EXPECT_NE(table.message.find("table value"), std::string::npos);

  // A C++ function's failure and its exceptions are script errors too, and the state stays usable.
  env.state.SetFunction(env.state.Globals(), "fail",
                        [](std::span<const Value>) -> NativeReply { return NativeReply::Fail("no such sprite"); });
  env.state.SetFunction(env.state.Globals(), "throws",
                        [](std::span<const Value>) -> NativeReply { throw std::runtime_error("bad"); });
  Status failed = env.state.DoString("\nfail()", "d");
  EXPECT_EQ(failed.message, "d:2: no such sprite");
  // The exception arrives in the script as an ordinary error that pcall catches, so DoString
  // succeeds and the text is read from result.
  Status thrown = env.state.DoString("local ok, e = pcall(throws); result = e", "e");
  ASSERT_TRUE(thrown);
  EXPECT_NE(std::get<std::string>(env.state.Get(env.state.Globals(), "result")).find("C++ error: bad"),
            std::string::npos);
  EXPECT_EQ(std::get<int64_t>(env.Eval("1 + 1")), 2);
}

TEST(LuaStateTest, RequireAsksLoadersForTheNameAsWrittenAndLoadsTextOnly) {
  Env env;
  // The loader below captures this by reference, so it must outlive every require that can reach
  // that loader.
  std::vector<std::string> asked;
  env.state.AddLoader([&](std::string_view name) -> std::optional<std::string> {
    asked.emplace_back(name);
    if (name == "x.y") return "return { answer = 42 }";
    if (name == "bin") return std::string("\x1bLua\x54\x00", 6);
    return std::nullopt;
  });
  EXPECT_EQ(std::get<int64_t>(env.Eval("require('x.y').answer")), 42);
  // Shows two things: the dot in the name is not turned into a path separator, and the loader was
  // asked exactly once.
  EXPECT_EQ(asked, std::vector<std::string>{"x.y"});

  // A loader declines by returning nullopt; when none has the module, require raises an error that
  // names it.
  Status missing = env.state.DoString("require 'nowhere'", "m");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.message.find("nowhere"), std::string::npos);

  Status binary = env.state.DoString("require 'bin'", "b");
  EXPECT_FALSE(binary);
  EXPECT_NE(binary.message.find("binary"), std::string::npos) << binary.message;

  // A second loader is consulted after the first declines.
  env.state.AddLoader([](std::string_view name) -> std::optional<std::string> {
    if (name == "late") return "return 'second'";
    return std::nullopt;
  });
  EXPECT_EQ(std::get<std::string>(env.Eval("require 'late'")), "second");
}

TEST(LuaStateTest, RunsInAGivenTableAndReadsFunctionsAsCallables) {
  Env env;
  TableRef module = env.state.NewTable();
  TableRef meta = env.state.NewTable();
  // Reads that miss in module fall through to the globals, while assignments land in module
  // itself. That is how Twice can find math and still stay out of the globals, as checked after
  // the run.
  env.state.Set(meta, "__index", env.state.Globals());
  env.state.SetMetatable(module, meta);
  ASSERT_TRUE(env.state.DoString("function Twice(x) return x * 2, math.type(x) end", "module", module));
  EXPECT_TRUE(std::holds_alternative<Nil>(env.state.Get(env.state.Globals(), "Twice")));

  FunctionRef twice = env.state.GetFunction(module, "Twice");
  ASSERT_TRUE(twice);
  // The 21 is sent as an integer, and x * 2 keeps that kind, so the call gives back two values, 42
  // and "integer".
  Value args[] = {int64_t{21}};
  CallResult r = env.state.Call(twice, args);
  ASSERT_TRUE(r.status) << r.status.Describe();
  ASSERT_EQ(r.values.size(), 2u);
  EXPECT_EQ(std::get<int64_t>(r.values[0]), 42);
  EXPECT_EQ(std::get<std::string>(r.values[1]), "integer");
  EXPECT_FALSE(env.state.GetFunction(module, "missing"));
}

// A script run's environment keeps what its script sets, and what its load and require load
// runs in it; the next environment starts from the globals again.
TEST(LuaStateTest, AnEnvironmentKeepsWhatItsScriptSetsAndLoads) {
  Env env;
  std::vector<std::string> asked;
  env.state.AddLoader([&](std::string_view name) -> std::optional<std::string> {
    asked.emplace_back(name);
    if (name == "counter") return "count = (count or 0) + 1 return {n = count}";
    return std::nullopt;
  });
  env.state.Set(env.state.Globals(), "shared", Value(int64_t{7}));
  TableRef first = env.state.NewEnvironment();
  // The counter module assigns the global count, which must land in this environment. Its value 1
  // after two require calls shows that the second came from the cache; a second run would have
  // made it 2.
  Status s = env.state.DoString(
      "assert(shared == 7 and _G == _ENV and string.upper('a') == 'A') "
      "mine = 1 load('loaded = true')() "
      "local m = require('counter') assert(m.n == 1 and count == 1 and require('counter') == m) "
      "package.preload.pre = function() return 'pre' end assert(require('pre') == 'pre') "
      "assert(package.loaded.string == string and package.loaded._G == _G and require('table') == table)",
      "first", first);
  ASSERT_TRUE(s) << s.Describe();
  for (const char* name : {"mine", "loaded", "count"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(std::holds_alternative<Nil>(env.state.Get(first, name)));
    EXPECT_TRUE(std::holds_alternative<Nil>(env.state.Get(env.state.Globals(), name)));
  }
  // Starts again from the plain globals, so counter runs anew and n is 1, not 2. 'pre' was
  // answered by a preload entry in the first environment and never reached the loader; here it
  // does, the loader declines and require raises. The 'locked' answer is how Lua reports a
  // protected metatable, which setmetatable refuses to replace.
  s = env.state.DoString(
      "assert(mine == nil and loaded == nil and count == nil and shared == 7) "
      "assert(require('counter').n == 1) "
      "assert(not pcall(require, 'pre')) "
      "assert(getmetatable(_G) == 'locked' and not pcall(setmetatable, _G, {}))",
      "second", env.state.NewEnvironment());
  ASSERT_TRUE(s) << s.Describe();
  // The module ran once in each; the preload entry of the first was not the second's.
  EXPECT_EQ(asked, (std::vector<std::string>{"counter", "counter", "pre"}));
}

// A library C++ adds is read-only to scripts, however they write; C++ fills it, also through
// the view scripts see.
TEST(LuaStateTest, ALibraryIsReadOnlyToScriptsAndFilledByCxx) {
  Env env;
  // Captures n by value, so each function made here keeps its own number after answer has
  // returned.
  auto answer = [](int64_t n) {
    return [n](std::span<const Value>) { return NativeReply({Value(n)}); };
  };
  env.state.SetFunction(env.state.NewLibrary("Tools"), "Two", answer(2));
  // Fills the library through the table found in the globals, not the handle NewLibrary returned,
  // so both C++ routes are covered.
  env.state.SetFunction(env.state.GetTable(env.state.Globals(), "Tools"), "Three", answer(3));
  const char* writes[] = {"Tools.Two = nil", "Tools.Four = print", "rawset(Tools, 'Two', print)",
                          "setmetatable(Tools, nil)", "table.insert(Tools, 1)"};
  // Every attempt has to fail as a script error, not be silently ignored, and each runs in a new
  // environment so that none affects the next.
  for (const char* write : writes) {
    SCOPED_TRACE(write);
    EXPECT_FALSE(env.state.DoString(write, "w", env.state.NewEnvironment()));
  }
  // rawget finds nothing because the table scripts hold does not store the functions itself, yet
  // normal indexing and pairs still show them. The names are sorted first, since pairs promises no
  // order.
  Status s = env.state.DoString(
      "assert(Tools.Two() == 2 and Tools.Three() == 3 and Tools.Four == nil and rawget(Tools, 'Three') == nil) "
      "local names = {} for k in pairs(Tools) do names[#names + 1] = k end table.sort(names) "
      "assert(table.concat(names, ',') == 'Three,Two')",
      "r", env.state.NewEnvironment());
  EXPECT_TRUE(s) << s.Describe();
}

class Hero : public Engine::Trackable {
 public:
  std::string name = "Ari";
};

TEST(LuaStateTest, ObjectsAreWeakAndAGoneObjectRaisesAScriptError) {
  Env env;
  env.state.RegisterClass<Hero>("Hero").Method(
      "Name", [](Hero& h, std::span<const Value>) { return NativeReply({Value(h.name)}); });
  // The unique_ptr is the sole owner; the value given to the script does not keep the hero alive.
  auto hero = std::make_unique<Hero>();
  env.state.Set(env.state.Globals(), "hero", Value(ObjectValue::Of(hero.get())));
  EXPECT_EQ(std::get<std::string>(env.Eval("hero:Name()")), "Ari");
  Value round = env.Eval("hero");
  EXPECT_EQ(std::get<ObjectValue>(round).As<Hero>(), hero.get());

  // Destroys the object while the global still refers to it. The Lua value stays usable as a
  // value, As gives nullptr for it, and a method call raises an error that names the class and
  // method.
  hero.reset();
  Status s = env.state.DoString("return hero:Name()", "gone");
  ASSERT_FALSE(s);
  EXPECT_NE(s.message.find("Hero:Name called on an object that no longer exists"), std::string::npos) << s.message;
  EXPECT_EQ(std::get<ObjectValue>(env.Eval("hero")).As<Hero>(), nullptr);

  // Called with '.' instead of ':' is an error, not a bad cast.
  EXPECT_FALSE(env.state.DoString("hero.Name('x')", "dot"));
  EXPECT_FALSE(env.state.DoString("setmetatable(hero, {})", "meta"));
}

TEST(LuaStateTest, PrintGoesToTheDebugLogAndTickCollects) {
  Env env;
  // Must exist before print runs in order to record the line. The arguments are joined with tabs,
  // as in the standard print.
  Engine::LogRecorder log;
  ASSERT_TRUE(env.state.DoString("print('hot', 1, 2.5)", "p"));
  EXPECT_TRUE(log.Contains("hot\t1\t2.5"));
  ASSERT_TRUE(env.state.DoString("garbage = {} for i = 1, 20000 do garbage[i] = {i} end garbage = nil", "g"));
  // Measured after the tables became unreachable. No script runs between here and the second
  // reading, so a drop can only come from the ticks.
  size_t before = env.state.MemoryInUse();
  for (int i = 0; i < 200; ++i) env.state.Tick();
  EXPECT_LT(env.state.MemoryInUse(), before);
}

// After a script that held much memory the collector waits for as much again to be allocated;
// the ticks give the garbage back all the same.
TEST(LuaStateTest, TicksCollectWhileTheCollectorWaits) {
  Env env;
  // The loop allocates 300000 small tables while the 64 MiB string is still reachable, so
  // collection work done there sees a large heap. Only afterwards are big and the second batch
  // dropped.
  ASSERT_TRUE(
      env.state.DoString("big = string.rep('x', 64 << 20) for i = 1, 300000 do local _ = {i} end big = nil "
                         "garbage = {} for i = 1, 20000 do garbage[i] = {i} end garbage = nil",
                         "g"));
  const size_t before = env.state.MemoryInUse();
  // Makes sure the dropped string still occupies memory; had it been freed already, the ticks
  // would have nothing to prove.
  ASSERT_GT(before, size_t{64} << 20);
  for (int i = 0; i < 200; ++i) env.state.Tick();
  // The 16 MiB bound cannot be met while the 64 MiB string survives, so the ticks must have
  // carried a collection far enough to free it.
  EXPECT_LT(env.state.MemoryInUse(), size_t{16} << 20);
}

}  // namespace
}  // namespace Veyrun::Lua
