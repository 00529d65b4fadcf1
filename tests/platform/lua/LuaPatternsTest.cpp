// The pattern functions against the stock library: the same expressions in a plain Lua state and
// in ours must give the same results and the same errors.

#include <string>

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "platform/lua/LuaState.h"

namespace Veyrun::Lua {
namespace {

// Every result of the expression (or its error), as types and texts.
std::string Probe(const std::string& expression) {
  // Runs the expression inside pcall, so a raised error becomes data: string.find('hello', 'l+')
  // gives "boolean:true,number:3,number:4", while a malformed pattern gives
  // "boolean:false,string:" and the message. table.pack records the count in t.n, which keeps nil
  // results that the # operator could miss. all() drains an iterator into one string, since a bare
  // gmatch result would print as a function address and never compare equal.
  return R"(
    local function show(...)
      local t = table.pack(...)
      local parts = {}
      for i = 1, t.n do parts[i] = type(t[i]) .. ":" .. tostring(t[i]) end
      return table.concat(parts, ",")
    end
    local function all(iter)
      local found = {}
      for a, b in iter do found[#found + 1] = tostring(a) .. "/" .. tostring(b) end
      return table.concat(found, ";")
    end
    result = show(pcall(function() return )" +
         expression + R"( end)))";
}

// Builds a fresh stock state for each call, so no case can see what an earlier one left behind.
std::string Stock(const std::string& expression) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  const std::string code = Probe(expression);
  std::string out;
  // The two steps share one failure branch because both leave their message on top of the stack.
  // The "=" makes Lua show the chunk name as a plain "t" in error positions; Ours runs its chunk
  // under the same name, as positions are part of the compared text.
  if (luaL_loadbufferx(L, code.data(), code.size(), "=t", "t") != LUA_OK || lua_pcall(L, 0, 0, 0) != LUA_OK) {
    out = std::string("setup failed: ") + lua_tostring(L, -1);
  } else {
    // lua_tostring points into memory owned by the state, so the text must be copied into out
    // before lua_close. The copy ends at the first zero byte; the case that searches for one
    // returns only positions.
    lua_getglobal(L, "result");
    out = lua_tostring(L, -1);
  }
  lua_close(L);
  return out;
}

// Reuses the caller's state, and each successful run overwrites the global result. std::get would
// throw if that were not a string, but show() ends in table.concat, which returns one.
std::string Ours(State& state, const std::string& expression) {
  Status s = state.DoString(Probe(expression), "t");
  if (!s) return "setup failed: " + s.Describe();
  Value v = state.Get(state.Globals(), "result");
  return std::get<std::string>(v);
}

TEST(LuaPatternsTest, FindMatchGmatchAndGsubAnswerAsTheStockLibrary) {
  // Each entry is spliced in after "return", so it must be a Lua expression, not a statement.
  // Backslashes are doubled for C++: '\\0' here reaches Lua as '\0'. Results must print the same
  // in two separate states, which rules out returning bare tables or functions.
  const char* cases[] = {
      // find: plain and pattern, init positions
      "string.find('hello world', 'o w')",
      "string.find('hello world', 'o', 6)",
      "string.find('hello', 'l+')",
      "string.find('hello', '', 10)",
      "string.find('hello', '', 6)",
      "string.find('a.b', '.', 1, true)",
      "string.find('a.b', '%.')",
      "string.find('abc', 'b', -1)",
      "string.find('abc', 'b', -10)",
      "string.find('abc', '(b)(c)')",
      "string.find('abc', '^b')",
      "string.find('a\\0b', '\\0')",
      "('abc'):find('b()')",
      // match: classes, sets, quantifiers, anchors, captures
      "string.match('key = value', '(%w+)%s*=%s*(%w+)')",
      "string.match('  trim  ', '^%s*(.-)%s*$')",
      "string.match('2024-01-02', '(%d+)-(%d+)-(%d+)')",
      "string.match('hello', '()ll()')",
      "string.match('THE (quick) fox', '%((%a+)%)')",
      "string.match('f(a(b)c)d', '%b()')",
      "string.match('f(a(b c)d', '%b()')",
      "string.match('THE quick', '%f[%a]%a+', 4)",
      "string.match('hello', '.-(l+)(.*)')",
      "string.match('aaa', 'a-b')",
      "string.match('aaab', 'a-b')",
      "string.match('abc1', '[^%a]')",
      "string.match('a1-b2 c', '[%a%d%-]+')",
      "string.match('x]y', '[]]')",
      "string.match('a-z', '[a-]+')",
      "string.match('m', '[a-z]')",
      "string.match('hello hello', '(h%a+) %1')",
      "string.match('abc', '^(a)(b)(c)$')",
      "string.match('abc', 'b$')",
      "string.match('a$b', 'a$b')",
      "string.match('colour', 'colou?r')",
      "string.match('color', 'colou?r')",
      "string.match('ABC def 12 ff !?', '%u+ %l+ %d+ %x+ %p+')",
      "string.match('a\\tb', '%c')",
      "string.match('ab cd', '%S+%s%S+')",
      "string.match('abc', '%A*')",
      "string.match('abc!', '%W')",
      "string.match('abc', '%g+')",
      "string.match('héllo', utf8.charpattern, 2)",
      "string.match('abc', 'b', 10)",
      "string.match('abc', '')",
      // gmatch
      "all(string.gmatch('a=1, b=2', '(%w+)=(%w+)'))",
      "all(string.gmatch('abc', 'b*'))",
      "all(string.gmatch('abcabc', 'a', 2))",
      "all(string.gmatch('^a^a', '^a'))",
      "all(string.gmatch('one two  three', '%a+'))",
      "all(string.gmatch('abc', '()'))",
      // gsub: strings, tables, functions, limits, anchors
      "string.gsub('hello world', 'o', '0')",
      "string.gsub('hello', 'l', '%0%0')",
      "string.gsub('hello world', '(%w+)', '<%1>')",
      "string.gsub('abc', '%w', '%%')",
      "string.gsub('abc', '', '-')",
      "string.gsub('abc', 'b*', '-')",
      "string.gsub('hello', 'l', {l = 'L'})",
      "string.gsub('hello', 'x', {})",
      "string.gsub('hello', '(h)(e)', function(a, b) return b .. a end)",
      "string.gsub('abc', '%w', function() return false end)",
      "string.gsub('abc', '%w', function(c) return c == 'b' and 7 or nil end)",
      "string.gsub('abc', '^a', 'X')",
      "string.gsub('aaa', 'a', 'b', 2)",
      "string.gsub('aaa', 'a', 'b', 0)",
      "string.gsub('abc', '()', '%1')",
      "string.gsub('abc', 'b', 5)",
      // errors
      "string.match('x', '[%')",
      "string.match('x', '[a')",
      "string.match('x', '%')",
      "string.match('x', '(x')",
      "string.match('x', 'x)')",
      "string.match('x', '%1')",
      "string.match('xx', '(x)%2')",
      "string.match('x', '%f')",
      "string.match('x', '%b')",
      "string.match(('a'):rep(40), ('(a)'):rep(33))",
      "string.match(('a'):rep(300), ('a?'):rep(300) .. ('a'):rep(300))",
      "string.gsub('abc', 'b', '%2')",
      "string.gsub('abc', 'b', '%x')",
      "string.gsub('abc', 'b', '%')",
      "string.gsub('abc', 'b', {b = true})",
      "string.gsub('abc', '(b', 'x')",
  };
  State state;
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    const std::string stock = Stock(c);
    // Only the prefix is checked, because "boolean:false" is the right answer for the error cases.
    // A "setup failed" text stops the test here; otherwise two identical setup failures would
    // count as agreement. The comparison below is an EXPECT, so one mismatch does not hide the
    // later cases.
    ASSERT_EQ(stock.rfind("boolean:", 0), 0u) << stock;
    EXPECT_EQ(Ours(state, c), stock);
  }
}

}  // namespace
}  // namespace Veyrun::Lua
