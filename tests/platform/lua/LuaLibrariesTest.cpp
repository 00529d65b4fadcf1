// The library functions written over again, against the stock library: the same expressions in
// a plain Lua state and in ours must give the same results and the same errors.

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

// Builds a new state for each expression, so nothing one case changes reaches the next. The chunk
// name =t shows in messages as t, the name Ours passes too; with different names, messages that
// carry a position would differ.
std::string Stock(const std::string& expression) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  const std::string code = Probe(expression);
  std::string out;
  // A chunk that fails to load is not called, because || stops at the first failure. Either
  // failure leaves its message on top of the stack, where index -1 finds it. Run-time errors of
  // the expression do not come here: the pcall in Probe has turned them into results.
  if (luaL_loadbufferx(L, code.data(), code.size(), "=t", "t") != LUA_OK || lua_pcall(L, 0, 0, 0) != LUA_OK) {
    out = std::string("setup failed: ") + lua_tostring(L, -1);
  } else {
    lua_getglobal(L, "result");
    size_t n = 0;
    const char* text = lua_tolstring(L, -1, &n);
    // The state owns text and lua_close frees it, so it is copied first, and by length, so that a
    // zero byte inside would not cut it short.
    out.assign(text, n);
  }
  lua_close(L);
  return out;
}

// Runs the same chunk through DoString and reads the global result back as a Value. The caller
// keeps using the State for later expressions, so globals set by one case are still there for the
// next.
std::string Ours(State& state, const std::string& expression) {
  Status s = state.DoString(Probe(expression), "t");
  // Returning here matters because the State is shared: after a failed run the global result can
  // still hold the text of the previous case, and reading it would compare an old answer.
  if (!s) return "setup failed: " + s.Describe();
  Value v = state.Get(state.Globals(), "result");
  // std::get throws std::bad_variant_access for another type. After a successful run result is
  // what show returned, which is a string even when the expression gave no values, since pcall's
  // flag is the first part.
  return std::get<std::string>(v);
}

// Takes the array by reference so that N is deduced from it, and a case added to a list runs
// without a count to update. Answers are compared as whole texts, types included, so number:3 and
// string:3 do not match.
template <size_t N>
void ExpectStockAnswers(const char* const (&cases)[N]) {
  // One State serves the whole list, unlike the new state Stock makes each time, so a case that
  // fails in Lua must leave it fit for the ones after it. A new case must not read a global that
  // an earlier one set: load(string.rep('x = 1 ', 40000) .. 'return x')() leaves x at 1 here,
  // while the next stock state has no x.
  State state;
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    const std::string stock = Stock(c);
    // rfind with position 0 can match at the start alone, so this asks whether the text begins
    // with pcall's flag. boolean:false passes as well, because an error is a valid answer. Without
    // the check, an expression that does not even compile could be taken for an answer. ASSERT_EQ
    // returns from this function, so the remaining expressions of the list are skipped.
    ASSERT_EQ(stock.rfind("boolean:", 0), 0u) << stock;
    EXPECT_EQ(Ours(state, c), stock);
  }
}

// Many edge cases here lie in empty matches and start positions. string.find('hello', '', 6) may
// start one past the last character and gives 6 and 5, an end before its start, while start 10
// gives nil. string.gsub('abc', 'b*', '-') gives -a-c- and 3: an empty match before a, the match
// of b, and an empty match after c. The empty match right after b is refused because the match of
// b ended at that same place.
TEST(LuaLibrariesTest, FindMatchGmatchAndGsubAnswerAsTheStockLibrary) {
  // A doubled backslash reaches Lua as a single one, so 'a\\0b' is three bytes with a zero in the
  // middle, which find must not stop at. The helper all drains an iterator with two variables:
  // '(%w+)=(%w+)' over 'a=1, b=2' gives a/1;b/2, and an iterator with one result shows nil as the
  // second half. In gmatch a leading ^ is an ordinary character, so '^a' is found twice in '^a^a'.
  // Among the errors, 33 captures are one more than the stock limit of 32.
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
  // The failing patterns near the end of the list run one after another in the same State. Their
  // messages are compared letter by letter, so a reworded message fails just as a wrong result
  // does.
  ExpectStockAnswers(cases);
}

// Results are shown as texts: tables (which print differently) are read out by the expression.
TEST(LuaLibrariesTest, TableStringAndBaseFunctionsAnswerAsTheStockLibrary) {
  // Many cases sit on a limit. table.remove accepts one past the end, so index 2 of a table of one
  // gives nil and length 1, while index 7 of three is an error. Moving items 1 to 3 onto 3
  // overlaps the source and must copy from the back, giving 1,2,1,2,3; from the front it would
  // give 1,2,1,2,1. string.packsize('i4i8') is 4 + 8 = 12, but '!8i1i8' pads the first byte to 8
  // and gives 16.
  const char* cases[] = {
      // table.concat
      "table.concat({1, 2, 3}, ', ')",
      "table.concat({}, 'x')",
      "table.concat({'a', 'b', 'c'}, '-', 2, 3)",
      "table.concat({'a'}, '-', 3, 2)",
      "table.concat({1.5, 2, 'x'})",
      "table.concat({1, {}, 3})",
      "table.concat({1, 2}, '', 1, 3)",
      "table.concat(setmetatable({}, {__index = function(_, i) return 'v' .. i end, __len = function() return 3 end}))",
      "table.concat(5)",
      "table.concat({'a', 'b'}, {})",
      // table.insert, table.remove
      "(function() local t = {1, 2, 3} table.insert(t, 2, 'x') return table.concat(t, ',') end)()",
      "(function() local t = {1, 2, 3} table.insert(t, 'x') return table.concat(t, ',') end)()",
      "(function() local t = {1, 2, 3} table.insert(t, 4, 'x') return table.concat(t, ',') end)()",
      "table.insert({1, 2}, 0, 'x')",
      "table.insert({1, 2}, 4, 'x')",
      "table.insert({1, 2}, 1, 'x', 'y')",
      "table.insert({1, 2})",
      "table.insert(1, 2)",
      "table.insert({}, 1.5, 'x')",
      "(function() local t = {1, 2, 3} local r = table.remove(t, 1) return r, table.concat(t, ',') end)()",
      "(function() local t = {1, 2, 3} local r = table.remove(t) return r, table.concat(t, ',') end)()",
      "(function() local t = {1} return table.remove(t, 2), #t end)()",
      "table.remove({})",
      "table.remove({}, 0)",
      "table.remove({1, 2, 3}, 7)",
      "table.remove({1, 2, 3}, -1)",
      // table.unpack, table.move
      "table.unpack({1, 2, 3})",
      "table.unpack({1, 2, 3}, 2)",
      "table.unpack({1, 2, 3}, 2, 5)",
      "table.unpack({}, 1, 0)",
      "table.unpack({}, 1, 1e8)",
      "table.unpack({}, math.mininteger, math.maxinteger)",
      "table.unpack(setmetatable({}, {__index = function(_, i) return i * 2 end}), 1, 3)",
      "table.concat(table.move({1, 2, 3, 4, 5}, 2, 4, 1), ',')",
      "table.concat(table.move({1, 2, 3, 4, 5}, 1, 3, 3), ',')",
      "table.concat(table.move({1, 2, 3}, 1, 3, 2, {}), ',', 2, 4)",
      "table.move({}, 1, math.maxinteger, 2)",
      "table.move({1, 2}, 1, 2, math.maxinteger)",
      "table.move({}, 1, 2, 1, 5)",
      // table.sort: small arrays take the middle pivot, so ties come out in the same order
      "(function() local t = {5, 2, 8, 1, 9, 3, 7} table.sort(t) return table.concat(t, ',') end)()",
      "(function() local t = {5, 2, 8, 1, 9, 3} table.sort(t, function(a, b) return a > b end) "
      "return table.concat(t, ',') end)()",
      "(function() local t = {'pear', 'apple', 'fig', 'Apple'} table.sort(t) return table.concat(t, ',') end)()",
      "(function() local t = {} for i = 1, 90 do t[i] = {k = i % 7, n = i} end "
      "table.sort(t, function(a, b) return a.k < b.k end) local out = {} "
      "for i, v in ipairs(t) do out[i] = v.n end return table.concat(out, ',') end)()",
      "(function() local t = {} for i = 1, 500 do t[i] = (i * 7919) % 503 end table.sort(t) "
      "for i = 2, #t do assert(t[i - 1] <= t[i]) end return #t, t[1], t[500] end)()",
      "table.sort({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, function() return true end)",
      "table.sort({3, 'x', 1})",
      "table.sort({2, 1}, 5)",
      "table.sort(setmetatable({}, {__len = function() return math.maxinteger end}))",
      "(function() local t = {2, 1} table.sort(t, nil) return t[1], t[2] end)()",
      // string.rep
      "string.rep('ab', 3)",
      "string.rep('ab', 3, ',')",
      "string.rep('abc', 5, '--')",
      "string.rep('x', 1, ',')",
      "string.rep('x', 0)",
      "string.rep('x', -1)",
      "string.rep('', 5, '')",
      "string.rep('', 3, 'x')",
      "#string.rep('ab', 1000000, 'c')",
      "string.rep('ab', 1000000, 'c'):sub(-7)",
      "string.rep('x', 2^31)",
      "string.rep('', math.maxinteger, 'x')",
      "string.rep('x', 1.5)",
      // string.format
      "string.format('%d|%5d|%-5d|%05d|%+d|% d|%i', 7, 7, 7, 7, 7, 7, -7)",
      "string.format('%x|%X|%#x|%o|%#o|%5.3x', 255, 255, 255, 8, 8, 10)",
      "string.format('%u', 42)",
      "string.byte(string.format('%c%c%5c', 0, 65, 66), 1, -1)",
      "string.format('%s|%10s|%-10s|%.2s|%5.2s', 'abc', 'abc', 'abc', 'abc', 'abc')",
      "string.format('%s %s %s %s', 1, 1.5, nil, true)",
      "string.format('%10s', string.rep('x', 120)):len()",
      "string.format('%.3s', string.rep('x', 120))",
      "string.format('%5s', 'a\\0b')",
      "string.format('%s', 'a\\0b'):len()",
      "string.format('%q', 'he said \"hi\"\\n\\\\ \\0 \\1 \\0012 \\r \\200')",
      "string.format('%q|%q|%q|%q', 1, math.mininteger, math.maxinteger, -0)",
      "string.format('%q|%q|%q|%q|%q', 1 / 0, -1 / 0, 0.1, 2^53, 0.5)",
      "string.format('%q', 0 / 0)",
      "string.format('%q|%q', nil, true)",
      "string.format('%q', {})",
      "string.format('%5q', 'x')",
      "string.format('%a|%A|%.3a', 1.5, 1.5, 1.5)",
      "string.format('%e|%.3e|%E|%10.2e', 12345.678, 12345.678, 12345.678, 12345.678)",
      "string.format('%f|%.0f|%#.0f|%10.3f|%-10.1f|%+.2f', 3.14159, 2.5, 2.5, 3.14159, 3.14159, 3.14159)",
      "string.format('%g|%G|%.3g|%g|%g', 0.0001, 1e-20, 3.14159, 1e20, 100)",
      "string.format('%99.99f', 1e308):len()",
      "string.format('%.99f', 1 / 3):len()",
      "string.format('%F', 1.5)",
      "string.format('%5.1f', '3.14159')",
      "string.format('100%% sure %%')",
      "string.format('a\\0b%dc', 1):len()",
      "string.format('%y', 1)",
      "string.format('%10.123f', 1)",
      "string.format('%123d', 1)",
      "string.format('%0-5d', 1)",
      "string.format('%-+ #0d', 1)",
      "string.format('%#d', 1)",
      "string.format('%.3c', 65)",
      "string.format('%+s', 'x')",
      "string.format('%.3p', {})",
      "string.format('%d', 3.5)",
      "string.format('%d', '10')",
      "string.format('%d', 'x')",
      "string.format('%f', 'x')",
      "string.format('%d %d', 1)",
      "string.format('abc%')",
      "string.format('%-----------------------5d', 1)",
      "string.format()",
      "string.format(setmetatable({}, {__tostring = function() return '%d' end}), 1)",
      "string.format('%p|%5p', nil, 1)",
      // string.pack, string.packsize, string.unpack
      "string.unpack('<i4', string.pack('<i4', -2))",
      "string.pack('>I2', 258):byte(1, -1)",
      "string.pack('<I3 >I3 =I3', 1, 2, 3):byte(1, -1)",
      "string.packsize('i4i8')",
      "string.packsize('!8i1i8')",
      "string.packsize('!i1i8')",
      "string.packsize('!4 i1 d')",
      "string.packsize('i1 Xi8')",
      "string.packsize('bBhHlLjJTfdn')",
      "string.packsize('c10 x x')",
      "string.pack('z', 'abc'):len()",
      "string.unpack('s1', string.pack('s1', 'hello'))",
      "string.unpack('z B', string.pack('z B', 'hi', 7))",
      "string.unpack('c3', 'abcdef')",
      "string.pack('c5', 'ab'):byte(1, -1)",
      "string.pack('i17', 1)",
      "string.pack('i0', 1)",
      "string.pack('c', 'x')",
      "string.pack('c2', 'abc')",
      "string.pack('i1', 200)",
      "string.pack('i1', -129)",
      "string.pack('I1', -1)",
      "string.pack('I1', 256)",
      "string.pack('s1', string.rep('x', 256))",
      "string.pack('z', 'a\\0b')",
      "string.pack('i4')",
      "string.pack('i4', 'x')",
      "string.pack('y', 1)",
      "string.pack('!3 i4', 1)",
      "string.pack('X')",
      "string.pack('Xc1')",
      "string.pack('i1 X')",
      "string.pack('i16', -1):byte(1, -1)",
      "string.unpack('i16', string.rep('\\255', 16))",
      "string.unpack('I9', string.rep('\\1', 9))",
      "string.unpack('i9', '\\255' .. string.rep('\\0', 8))",
      "string.unpack('<d', string.pack('<d', 1.5))",
      "string.pack('>d', 1.5):byte(1, -1)",
      "string.unpack('<f', string.pack('<f', 0.5))",
      "string.unpack('>n', string.pack('>n', -2.25))",
      "string.unpack('>j', string.pack('>j', math.mininteger))",
      "string.unpack('b B h H', '\\200\\200\\255\\127\\1\\2')",
      "string.unpack('i4', 'ab')",
      "string.unpack('z', 'abc')",
      "string.unpack('s4', '\\9\\0\\0\\0abc')",
      "string.unpack('i4', string.pack('i4', 7), 2)",
      "string.unpack('i4', 'abcd', 10)",
      "string.unpack('i4', 'abcdabcd', -4)",
      "string.unpack('!4 i1 i4', string.pack('!4 i1 i4', 1, 2))",
      "string.pack(' < > = i4 ', 1):len()",
      "string.pack('i4x', 1):len()",
      "string.unpack('i4', '')",
      // string.find without patterns
      "string.find('aaab', 'aab', 1, true)",
      "string.find('abc', '', 4, true)",
      "string.find('abc', '', 5, true)",
      "string.find('abc', 'c', -1, true)",
      "string.find('a\\0b', '\\0b', 1, true)",
      "string.find('abc', 'abcd', 1, true)",
      "string.find(string.rep('ab', 1000) .. 'abc', 'abc', 1, true)",
      // load, xpcall, tostring, rawset, setmetatable, collectgarbage
      "load('return 1 + 1')()",
      "load('syntax error here')",
      "select(2, load('x = ', '=mychunk'))",
      "load('return ...', 'name', 't')(4)",
      "load('return x', 'c', 't', {x = 5})()",
      "load(5)",
      "load(nil)",
      "load('return 1', {})",
      "load(function() return nil end)()",
      "load((function() local parts = {'return ', '4', '2'} local i = 0 "
      "return function() i = i + 1 return parts[i] end end)())()",
      "load(string.rep('x = 1 ', 40000) .. 'return x')()",
      "load(string.rep(' ', 70000) .. 'return [[' .. string.rep('y', 70000) .. ']]')():len()",
      "xpcall(error, function(m) return 'h:' .. m end, 'boom')",
      "xpcall(function(...) return ... end, print, 1, 2)",
      "xpcall(print)",
      "xpcall(error, error)",
      "xpcall(function() local x = nil; return x.y end, function(m) return m end)",
      "tostring(1e100), tostring(-0.0), tostring(2^63), tostring(math.mininteger), tostring(0 / 0 ~= 0 / 0)",
      "tostring()",
      "tostring(setmetatable({}, {__tostring = function() return 5 end}))",
      "(function() local t = {} rawset(t, 'a', 1) return t.a, select('#', rawset(t, 'b', 2)) end)()",
      "rawset(1, 2, 3)",
      "rawset({}, 2)",
      "rawset({}, nil, 1)",
      "setmetatable(1, {})",
      "setmetatable({}, 1)",
      "setmetatable(setmetatable({}, {__metatable = 'no'}), {})",
      "getmetatable(setmetatable({}, {__index = {x = 1}})).__index.x",
      "type(collectgarbage('count'))",
      "type(collectgarbage('step', 1))",
      "collectgarbage('step', 'x')",
  };
  // Some expressions return less than they compute, because the rest is too long to read or may
  // differ between two states. The sort of 500 numbers checks the order itself and returns 500, 1
  // and 502: the values are distinct remainders of 503, with 0, 129 and 258 left out.
  // collectgarbage('count') is reduced to its type since the heaps may differ in size.
  // string.rep('ab', 1000000, 'c') shows its length, 2000000 + 999999 = 2999999, and its last
  // seven bytes, bcabcab.
  ExpectStockAnswers(cases);
}

// The coroutine functions that run another thread, and load from a reader function.
TEST(LuaLibrariesTest, CoroutinesAndReaderLoadsAnswerAsTheStockLibrary) {
  // In the first long case, resume with 3 yields 6, resume with 10 makes y 10 and returns 11, and
  // the third resume gives false and a message since the coroutine is dead. The log variables show
  // whether __close ran, both when an error ends a coroutine and when coroutine.close ends a
  // suspended one. A reader's empty piece ends the text, so 'return 1', '', ' + 1' gives 1 and not
  // 2, and a number counts as text, so 'return ' and 42 give 42.
  const char* cases[] = {
      // coroutine.resume
      "coroutine.resume(coroutine.create(function(a, b) return a + b, 'two' end), 1, 2)",
      "(function() local co = coroutine.create(function(x) local y = coroutine.yield(x * 2) return y + 1 end) "
      "local a, b = coroutine.resume(co, 3) local c, d = coroutine.resume(co, 10) local e, f = coroutine.resume(co) "
      "return a, b, c, d, e, f, coroutine.status(co) end)()",
      "coroutine.resume(coroutine.create(function() error('boom') end))",
      "coroutine.resume(coroutine.create(function() error('boom', 0) end))",
      "type(select(2, coroutine.resume(coroutine.create(function() error({}) end))))",
      "coroutine.resume(1)",
      "coroutine.resume()",
      "coroutine.resume(coroutine.running())",
      "(function() local co = coroutine.create(print) coroutine.resume(co) return coroutine.resume(co) end)()",
      "(function() local co co = coroutine.create(function() return coroutine.resume(co) end) "
      "return coroutine.resume(co) end)()",
      // coroutine.wrap
      "coroutine.wrap(function(a) return a * 2, a end)(21)",
      "coroutine.wrap(function() error('boom') end)()",
      "coroutine.wrap(function() error('boom', 0) end)()",
      "coroutine.wrap(function() error(7) end)()",
      "(function() local f = coroutine.wrap(function() coroutine.yield(1) end) f() f() return f() end)()",
      "coroutine.wrap(1)",
      "(function() local log = '' local f = coroutine.wrap(function() local x <close> = "
      "setmetatable({}, {__close = function() log = 'closed' end}) error('e', 0) end) "
      "local ok, e = pcall(f) return ok, e, log end)()",
      "(function() local f = coroutine.wrap(function(...) return select('#', ...) end) return f(nil, nil) end)()",
      // coroutine.close
      "coroutine.close(coroutine.create(print))",
      "(function() local co = coroutine.create(function() coroutine.yield() end) coroutine.resume(co) "
      "return coroutine.close(co), coroutine.status(co) end)()",
      "(function() local co = coroutine.create(function() error('x') end) coroutine.resume(co) "
      "return coroutine.close(co) end)()",
      "coroutine.close(coroutine.running())",
      "coroutine.close(1)",
      "(function() local co co = coroutine.create(function() return coroutine.close(co) end) "
      "return coroutine.resume(co) end)()",
      "(function() local outer outer = coroutine.create(function() local inner = coroutine.create(function() "
      "return coroutine.close(outer) end) return coroutine.resume(inner) end) return coroutine.resume(outer) end)()",
      "(function() local log = '' local co = coroutine.create(function() local x <close> = "
      "setmetatable({}, {__close = function() log = log .. 'closed' end}) coroutine.yield() end) "
      "coroutine.resume(co) local ok = coroutine.close(co) return ok, log end)()",
      "(function() local co = coroutine.create(function() local x <close> = "
      "setmetatable({}, {__close = function() error('in close', 0) end}) coroutine.yield() end) "
      "coroutine.resume(co) return coroutine.close(co) end)()",
      // load from a reader function: pieces longer than the parser takes at once, an empty piece
      // that ends the text, numbers as pieces, errors of the reader
      "load((function() local parts = {'return [[', string.rep('y', 200000), ']]'} local i = 0 "
      "return function() i = i + 1 return parts[i] end end)())():len()",
      "load((function() local parts = {'return 1', '', ' + 1'} local i = 0 "
      "return function() i = i + 1 return parts[i] end end)())()",
      "load((function() local parts = {'return ', 42} local i = 0 return function() i = i + 1 return parts[i] end end)())()",
      "load(function() return {} end)",
      "load(function() error('reader broke') end)",
      "load((function() local done return function() if not done then done = true return 'x = ' end end end)())",
      "load((function() local done return function() if not done then done = true return 'return x' end end end)(), "
      "'c', 't', {x = 9})()",
      "load((function() local done return function() if not done then done = true return 'x = ' end end end)(), "
      "'=named')",
      "type(collectgarbage('step', 1 << 30))",
  };
  // The flag at the start of a text tells how a failure travelled. load reports an error of its
  // reader as nil and a message, and coroutine.resume reports one raised in the coroutine as false
  // and the error, so both texts begin with boolean:true. A wrapped coroutine raises the error in
  // its caller instead, which gives boolean:false.
  ExpectStockAnswers(cases);
}

}  // namespace
}  // namespace Veyrun::Lua
