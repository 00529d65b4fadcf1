/*
 * Feeds small tables written as strings through the reading path and checks what comes out at each
 * stage. StaticDataPool::LoadData turns text into lines, which are either cut into cells by
 * ForEachRowLine or handed to a pool's AddData, which fills records and then answers lookups. Bad
 * data does not stop a load: the report given to LoadData collects problems from both steps, so it
 * has to outlive AddData. The registry of replaceable readers is shared by the whole process, so
 * the test that fills a slot also clears it.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "tables/CommonTables.h"
#include "tables/StaticDataPool.h"
#include "tables/pools/TablePool.h"
#include "tables/reader/TableReport.h"

namespace Veyrun::Tables {
namespace {

using Cells = std::vector<std::string>;

std::vector<Cells> RowsOf(const std::string& text, TableReport* report = nullptr) {
  std::vector<Cells> rows;
  TableLines lines = StaticDataPool::LoadData(text, report);
  ForEachRowLine(lines, [&](const RowCells& cells) {
    Cells row;
    // Each cell is copied into a string of its own, so the returned rows do not depend on the
    // local lines.
    for (size_t i = 0; i < cells.size(); ++i) row.emplace_back(cells[i]);
    rows.push_back(row);
  });
  return rows;
}

TEST(TableText, SplitsRowsAndCellsByTheTableRules) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Cells> rows;
    bool reported;
  };
  // Lines end at CR LF and the first is the header, so a text with LF alone is one long header: no
  // rows, and a report. Lines of at most two characters are skipped, counted in characters and not
  // bytes, as "中文" is six bytes. The count is taken before stray CRs are removed: "ab" followed by
  // a CR is three characters, so it stays and becomes "ab".
  const Case cases[] = {
      {"nothing", "", {}, false},
      {"header only", "id,name", {}, false},
      {"header and CR LF", "id,name\r\n", {}, false},
      {"LF only is one line", "id,name\n1,a\n2,b\n", {}, true},
      {"final CR LF adds no row", "h\r\n1,a\r\n", {{"1", "a"}}, false},
      {"two characters skipped", "h\r\nab\r\n1,a", {{"1", "a"}}, false},
      {"two CJK characters skipped", "h\r\n中文\r\n1,a", {{"1", "a"}}, false},
      {"three CJK characters kept", "h\r\n中文字", {{"中文字"}}, false},
      {"three ending in CR kept as two", "h\r\nab\r\r\n", {{"ab"}}, false},
      {"CRs inside a row removed", "h\r\n1,a\rb\r\n", {{"1", "ab"}}, false},
      {"empty middle cell", "h\r\n1,,3", {{"1", "", "3"}}, false},
      {"empty last cell", "h\r\n1,2,", {{"1", "2", ""}}, false},
      {"cells not trimmed", "h\r\n 1 , a ", {{" 1 ", " a "}}, false},
      {"byte-order mark dropped", "\xEF\xBB\xBFh\r\n1,a", {{"1", "a"}}, false},
      {"blank lines skipped", "h\r\n\r\n1,a\r\n\r\n2,b", {{"1", "a"}, {"2", "b"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new report for each case keeps one case's problems out of the next.
    TableReport report("Config/T");
    EXPECT_EQ(RowsOf(c.text, &report), c.rows);
    EXPECT_EQ(!report.empty(), c.reported);
  }
}

TEST(TableText, LongRowsSplitAtEveryCommaWhereverItFalls) {
  // Rows read a block of bytes at a time: commas and CRs on every side of a block's edge and in
  // the last, partly seen block must cut as a plain scan cuts.
  for (size_t length = 14; length <= 50; ++length) {
    for (size_t pattern = 0; pattern < 24; ++pattern) {
      std::string line;
      for (size_t i = 0; i < length; ++i) {
        // Since 11 is prime, commas normally fall 11 apart, starting at an offset set by the
        // pattern: pattern 1 gives (4i + 1) % 11, which is 0 at 8, 19 and 30. When pattern + 3 is
        // a multiple of 11, as for 8 and 19, k stays at 8 and the row is a single cell.
        const size_t k = (i * (pattern + 3) + pattern) % 11;
        // The other values of k become the letters b to k, so a cut one byte off changes the text
        // of a cell.
        line += k == 0 ? ',' : (pattern % 5 == 4 && k == 5 && i > 2) ? '\r' : static_cast<char>('a' + k);
      }
      Cells expected;
      // The reference result drops the CRs first and splits afterwards, one character at a time.
      std::string clean;
      for (char c : line)
        if (c != '\r') clean += c;
      for (size_t start = 0;;) {
        const size_t comma = clean.find(',', start);
        // What follows the last comma is a cell too, even when it is empty, so n commas give n + 1
        // cells.
        expected.push_back(clean.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      SCOPED_TRACE(line);
      EXPECT_EQ(RowsOf("h\r\n" + line + "\r\n"), std::vector<Cells>{expected});
    }
  }
  // The cap counts cells, not commas: exactly that many is a row.
  TableReport report("Config/T");
  // One comma fewer than the cap gives exactly kMaxCells cells, each of them empty.
  const std::vector<Cells> rows = RowsOf("h\r\n" + std::string(RowCells::kMaxCells - 1, ',') + "\r\n", &report);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].size(), RowCells::kMaxCells);
  EXPECT_TRUE(report.empty());
}

TEST(TableText, InvalidUtf8IsReplacedAndReported) {
  TableReport report("Config/T");
  // The literal is broken after \xFF because b is a hex digit and would otherwise be read as part
  // of the escape.
  EXPECT_EQ(RowsOf("h\r\n1,a\xFF"
                   "b\r\n2,\xC3",
                   &report),
            (std::vector<Cells>{{"1",
                                 "a\xEF\xBF\xBD"
                                 "b"},
                                {"2", "\xEF\xBF\xBD"}}));
  ASSERT_EQ(report.total(), 1u);
  EXPECT_NE(report.issues()[0].reason.find("invalid UTF-8 replaced (2 sequences)"), std::string::npos);
  EXPECT_EQ(report.issues()[0].line, 2);
}

TEST(TableText, TheUtf8CheckAgreesWithTheRepairOnLongRuns) {
  // Runs of Chinese and of ASCII are checked many bytes at a step; a bad or borderline
  // sequence at any offset in them must be judged as the byte-by-byte repair judges it.
  const std::string pieces[] = {"\xE0\x80\x80", "\xE0\xA0\x80", "\xED\xA0\x80",     "\xED\x9F\xBF", "\xEF\xBF\xBD",
                                "\xE4\xB8",     "\x80",         "\xF5\x80\x80\x80", "\xC3\xA9",     "\xF0\x9F\x98\x80"};
  for (size_t at = 0; at <= 40; ++at) {
    for (const std::string& piece : pieces) {
      for (const std::string& run : {std::string("中文字表"), std::string("abcdefgh")}) {
        std::string text;
        for (int i = 0; i < 8; ++i) text += run;
        // Each Chinese character in the run is three bytes, so the offset is rounded down to a
        // multiple of three and the piece lands between characters: 40 becomes 39. In the ASCII
        // run any offset will do. Without the rounding, the insert would split a character and
        // even a valid piece would make the text invalid.
        text.insert(at - at % (run == "abcdefgh" ? 1 : 3), piece);
        size_t replaced = 0;
        RepairUtf8(text, &replaced, nullptr);
        // The count of replacements is the reference, as the text may rightly contain the
        // replacement character itself.
        EXPECT_EQ(IsValidUtf8(text), replaced == 0) << at << " " << run;
      }
    }
  }
}

TEST(TableText, ALineOfTooManyCellsIsSkippedAndReported) {
  TableReport report("Config/T");
  // kMaxCells commas make one cell more than the cap. The short row after it shows that only the
  // wide line is lost.
  std::string wide = "h\r\n" + std::string(RowCells::kMaxCells, ',') + "\r\n1,a";
  EXPECT_EQ(RowsOf(wide, &report), (std::vector<Cells>{{"1", "a"}}));
  ASSERT_EQ(report.total(), 1u);
  EXPECT_EQ(report.issues()[0].line, 2);
}

// A record with a column of every kind, and optional tail columns.
struct KindsVo {
  // The starting values differ from what the tests expect to read, so a field that no column wrote
  // can be told from one that was read.
  int32_t i32 = -1;
  int64_t i64 = -1;
  float f = -1;
  double d = -1;
  std::string text = "unset";
  std::string nullText = "unset";
  bool one = false;
  bool upper = false;
  bool intOne = false;
  std::vector<int32_t> ids;
  std::vector<std::string> names;
  int32_t tail = 77;
  int32_t marked = 88;
  // Built on the first call and then shared, so the returned reference stays good. NoValue and
  // WhenMoreThan each qualify the column named just before them: marked keeps 88 when its cell is
  // empty or "null", and tail is read only from rows of more than 13 cells.
  static const TableLayout<KindsVo>& Layout() {
    static const TableLayout<KindsVo> layout = TableLayout<KindsVo>()
                                                   .Int32(0, &KindsVo::i32)
                                                   .Int64(1, &KindsVo::i64)
                                                   .Float(2, &KindsVo::f)
                                                   .Double(3, &KindsVo::d)
                                                   .Text(4, &KindsVo::text)
                                                   .TextNullEmpty(5, &KindsVo::nullText)
                                                   .FlagOne(6, &KindsVo::one)
                                                   .FlagTrue(7, &KindsVo::upper)
                                                   .FlagInt(8, &KindsVo::intOne)
                                                   .List(9, &KindsVo::ids, '|', true)
                                                   .List(10, &KindsVo::names, '#', false)
                                                   .NotRead(11)
                                                   .Int32(12, &KindsVo::marked)
                                                   .NoValue(kEmptyCell | kNullCell)
                                                   .Int32(13, &KindsVo::tail)
                                                   .WhenMoreThan(13);
    return layout;
  }
};

// The class passes itself to ListPool, and its reader's slot takes its name, KindsPool.AddData.
class KindsPool final : public ListPool<KindsVo, KindsPool> {};

// The result points into a pool that the next call deletes, so it must be used before ReadOne is
// called again. It is null when the row was rejected.
const KindsVo* ReadOne(const std::string& row, TableReport* report) {
  static KindsPool* pool = nullptr;
  delete pool;
  pool = new KindsPool();
  // A header line is put in front because the first line is never read as data.
  pool->AddData(StaticDataPool::LoadData("header\r\n" + row, report));
  return pool->datapool.empty() ? nullptr : &pool->datapool[0];
}

TEST(TableLayout, ReadsEveryKind) {
  TableReport report("Config/Kinds");
  // Spaces and a plus sign around a number are accepted. Column 9 drops the blank between its bars
  // while column 10 keeps it as an empty name, "junk" lies in the column that is not read, and
  // "null" leaves marked at 88.
  const KindsVo* vo = ReadOne(" +12 ,5000000000,0.1,0.1,a b,null,1,TRUE, 1 ,1||2,x##y,junk,null,9", &report);
  ASSERT_NE(vo, nullptr) << (report.empty() ? "" : report.Describe(report.issues()[0]));
  EXPECT_EQ(vo->i32, 12);
  EXPECT_EQ(vo->i64, 5'000'000'000);
  // Exact equality is meant: the float must be the one nearest to 0.1, just as the double below
  // must be.
  EXPECT_EQ(vo->f, 0.1f);
  EXPECT_EQ(vo->d, 0.1);
  EXPECT_EQ(vo->text, "a b");
  EXPECT_EQ(vo->nullText, "");
  EXPECT_TRUE(vo->one && vo->upper && vo->intOne);
  EXPECT_EQ(vo->ids, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(vo->names, (std::vector<std::string>{"x", "", "y"}));
  EXPECT_EQ(vo->marked, 88);
  EXPECT_EQ(vo->tail, 9);
  EXPECT_TRUE(report.empty());
}

TEST(TableLayout, FlagsAndOptionalColumns) {
  struct Case {
    std::string row;
    bool one, upper, intOne;
    int32_t tail;
  };
  // FlagOne and FlagTrue compare the cell's exact text, so " 1" and "true" give false. FlagInt
  // reads a number and tests it for 1, so "01" is true and "2" is false. The first two rows have
  // 13 cells and leave tail at 77; the third has a fourteenth.
  const Case cases[] = {
      {"1,1,1,1,t,t,1,TRUE,1,,,,", true, true, true, 77},
      {"1,1,1,1,t,t, 1,true,01,,,,", false, false, true, 77},
      {"1,1,1,1,t,t,0,TRUE,2,,,,,5", false, true, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TableReport report("Config/Kinds");
    const KindsVo* vo = ReadOne(c.row, &report);
    ASSERT_NE(vo, nullptr) << (report.empty() ? "" : report.Describe(report.issues()[0]));
    EXPECT_EQ(vo->one, c.one);
    EXPECT_EQ(vo->upper, c.upper);
    EXPECT_EQ(vo->intOne, c.intOne);
    EXPECT_EQ(vo->tail, c.tail);
  }
}

TEST(TableLayout, DataErrorsSkipTheRowNamingAssetLineAndColumn) {
  struct Case {
    std::string row;
    int32_t column;
    std::string reason;
  };
  // Thirteen cells, the fewest this layout takes: the optional tail is absent and column 12 is
  // there but empty.
  const std::string good = "1,1,1,1,t,t,1,1,1,,,,";
  // Columns count from 0. A row of 11 cells ends at column 10, yet the one reported is 12, since
  // column 11 is not read and so cannot be missing.
  const Case cases[] = {
      {",1,1,1,t,t,1,1,1,,,,", 0, "empty"},
      {"x1,1,1,1,t,t,1,1,1,,,,", 0, "not a whole number \"x1\""},
      {"2147483648,1,1,1,t,t,1,1,1,,,,", 0, "out of the 32-bit range"},
      {"1,9223372036854775808,1,1,t,t,1,1,1,,,,", 1, "out of the 64-bit range"},
      {"1,1,NaN,1,t,t,1,1,1,,,,", 2, "not a number \"NaN\""},
      {"1,1,1,inf,t,t,1,1,1,,,,", 3, "not a number"},
      {"1,1,1,1,t,t,1,1,yes,,,,", 8, "not a whole number"},
      {"1,1,1,1,t,t,1,1,1,1|b,,,", 9, "not a whole number \"b\""},
      {"1,1,1,1,t,t,1,1,1,,,,x", 12, "not a whole number"},
      {"1,1,1,1,t,t,1,1,1,,,,,x", 13, "not a whole number"},
      {"1,1,1,1,t,t,1,1,1,,", 11 + 1, "missing: the row has 11 cells"},
      {"1,1", 2, "missing: the row has 2 cells"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TableReport report("Config/Kinds");
    KindsPool pool;
    pool.AddData(StaticDataPool::LoadData("header\r\n" + good + "\r\n" + c.row + "\r\n" + good, &report));
    EXPECT_EQ(pool.datapool.size(), 2u);
    ASSERT_EQ(report.total(), 1u);
    const TableIssue& issue = report.issues()[0];
    EXPECT_EQ(issue.line, 3);
    EXPECT_EQ(issue.column, c.column);
    EXPECT_NE(issue.reason.find(c.reason), std::string::npos) << issue.reason;
    EXPECT_EQ(report.Describe(issue).rfind("Config/Kinds line 3 column " + std::to_string(c.column) + ": ", 0), 0u);
  }
}

TEST(TableLayout, AListPastItsCapIsADataError) {
  TableReport report("Config/Kinds");
  std::string ids;
  // The loop runs to kMaxListItems inclusive, one item over the cap. The bar at the end adds
  // nothing, because this column skips empty items.
  for (size_t i = 0; i <= kMaxListItems; ++i) ids += "1|";
  KindsPool pool;
  pool.AddData(StaticDataPool::LoadData("h\r\n1,1,1,1,t,t,1,1,1," + ids + ",,,", &report));
  EXPECT_TRUE(pool.datapool.empty());
  EXPECT_EQ(report.total(), 1u);
}

TEST(TableReport, KeepsTheFirstProblemsAndCountsTheRest) {
  TableReport report("Config/Many", 2);
  for (int i = 0; i < 5; ++i) report.Add(i + 2, 0, "bad");
  // The limit of 2 bounds the issues that are kept, while total still counts each one added.
  EXPECT_EQ(report.issues().size(), 2u);
  EXPECT_EQ(report.total(), 5u);
  Engine::LogRecorder log;
  report.Log();
  // Two kept problems and one line for the other three make three errors.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 3u);
  EXPECT_TRUE(log.Contains("Config/Many: 3 more problems not shown"));
}

TEST(CommonTables, LookupsGiveTheFirstRowInFileOrder) {
  StaticCommonPool common;
  // The last row ends in a comma so that its desc cell exists and is empty; without it the row
  // would be a cell short.
  common.AddData(StaticDataPool::LoadData("id,p1,p2,p3,p4,desc\r\n7,1,2,3,4,first\r\n7,5,6,7,8,second\r\n8,0,0,0,0,"));
  ASSERT_NE(common.GetStaticDataVo(7), nullptr);
  EXPECT_EQ(common.GetStaticDataVo(7)->desc, "first");
  EXPECT_EQ(common.GetStaticDataVo(8)->desc, "");
  EXPECT_EQ(common.GetStaticDataVo(9), nullptr);

  StaticAchievementPool achievements;
  // "1|50" fills param1 and targetNum from one cell. The first and third rows both end in 5, so
  // the title lookup has to choose between them and gives the first.
  achievements.AddData(StaticDataPool::LoadData(
      "h\r\n10001,3,36,1|50,3|0|100,n,d,i,5\r\n10290,3,36,2|60,0|0,n2,d2,i2,0\r\n10300,4,12,1|1,,n3,d3,i3,5"));
  const StaticAchievementVo* early = achievements.GetStaticDataVo(10001);
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->groupId, 3);
  EXPECT_EQ(early->type, 36);
  EXPECT_EQ(early->param1, 1);
  EXPECT_EQ(early->targetNum, 50);
  ASSERT_EQ(early->reward.size(), 1u);
  EXPECT_EQ(early->reward[0].itemNum, 100);
  const StaticAchievementVo* late = achievements.GetStaticDataVo(10290);
  // The file says group 3 and type 36 for this row, but the record holds 6 and 1003. The lookup by
  // type goes by the changed value, which is why type 36 finds one row below and not two.
  EXPECT_EQ(late->groupId, 6);
  EXPECT_EQ(late->type, 1003);
  EXPECT_EQ(achievements.GetStaticDataVoByTitle(5), early);
  EXPECT_EQ(achievements.GetStaticDataVoByType(36).size(), 1u);
  EXPECT_EQ(achievements.GetStaticDataVoByType(1003).size(), 1u);

  StaticGameLevelSaoDangPool sweeps;
  sweeps.AddData(StaticDataPool::LoadData("h\r\n1,5,10\r\n2,6,20"));
  EXPECT_EQ(sweeps.GetStaticDataVo(2)->rmb, 20);
}

// Each pool class has a reader slot of its own name: a script that replaces one table's reader
// leaves the others alone.
TEST(TablePool, EachPoolsReaderHasASlotOfItsOwnName) {
  auto& registry = HotFix::Registry::Instance();
  // The shared base templates have no slot under their own names; only the concrete pools do.
  EXPECT_TRUE(registry.Find("ListPool.AddData").empty());
  EXPECT_TRUE(registry.Find("GroupedPool.AddData").empty());
  for (const char* name : {"StaticCommonPool.AddData", "StaticGameLevelSaoDangPool.AddData", "StaticEquipPool.AddData",
                           "GroupedCommonPool.AddData", "KindsPool.AddData"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(registry.Find(name).size(), 1u);
  }
  // Once the slot is filled, the replacement runs instead of the pool's reader and adds no rows,
  // so the common pool below stays empty.
  ASSERT_TRUE(registry.Find("StaticCommonPool.AddData").front()->FillDynamic([](auto) {
    return std::optional<HotFix::DynamicValue>(HotFix::DynamicValue());
  }));
  // The destructor runs however the test leaves this scope, so the replacement does not reach
  // tests that run later in the same process.
  struct Clear {
    ~Clear() { HotFix::Registry::Instance().ClearAll(); }
  } clear;
  StaticCommonPool common;
  common.AddData(StaticDataPool::LoadData("h\r\n1,0,0,0,0,replaced"));
  EXPECT_TRUE(common.datapool.empty());
  StaticGameLevelSaoDangPool sweeps;
  sweeps.AddData(StaticDataPool::LoadData("h\r\n1,5,10"));
  EXPECT_EQ(sweeps.datapool.size(), 1u);
}

// A grouped pool of the common record, by param1.
class GroupedCommonPool final
    : public GroupedPool<StaticCommonVo, int32_t, &StaticCommonVo::param1, GroupedCommonPool> {};

TEST(TablePool, GroupsKeepFirstSeenKeyOrderAndFileOrderWithin) {
  GroupedCommonPool pool;
  // The keys arrive as 20, 10, 20: group 20 comes first because it was seen first, not by size,
  // and takes rows a and c.
  pool.AddData(StaticDataPool::LoadData("h\r\n1,20,0,0,0,a\r\n2,10,0,0,0,b\r\n3,20,0,0,0,c"));
  ASSERT_EQ(pool.datapool.size(), 2u);
  EXPECT_EQ(pool.datapool[0].key, 20);
  EXPECT_EQ(pool.datapool[1].key, 10);
  const auto* twenty = pool.GetGroup(20);
  ASSERT_NE(twenty, nullptr);
  ASSERT_EQ(twenty->size(), 2u);
  EXPECT_EQ((*twenty)[0].desc, "a");
  EXPECT_EQ((*twenty)[1].desc, "c");
  EXPECT_EQ(pool.GetGroup(30), nullptr);
  // RowCount counts rows across the groups, here 3, while datapool.size() counts the groups, here
  // 2.
  EXPECT_EQ(pool.RowCount(), 3u);
}

TEST(TablePool, AHeldRowKeepsAReplacedPoolAlive) {
  auto pool = std::make_shared<StaticCommonPool>();
  pool->AddData(StaticDataPool::LoadData("h\r\n1,0,0,0,0,kept"));
  // The held row shares ownership of the whole pool. After pool is pointed elsewhere, held alone
  // keeps the old one alive, and resetting it frees that pool.
  std::shared_ptr<const StaticCommonVo> held = pool->Hold(pool->GetStaticDataVo(1));
  std::weak_ptr<StaticCommonPool> watch = pool;
  pool = std::make_shared<StaticCommonPool>();
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(held->desc, "kept");
  held.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(pool->Hold(nullptr), nullptr);
}

TEST(WordList, SplitsAtTheIdeographicCommaLeavingOutBlankPieces) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  // Pieces that are empty or one or two spaces are left out, but the closing piece of three spaces
  // counts as a word. Line breaks inside a piece stay in it.
  const Case cases[] = {
      {"a、、b、 、c", {"a", "b", "c"}},
      {"a、  、b、   ", {"a", "b", "   "}},
      {"一\r\n二、三", {"一\r\n二", "三"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> words;
    StaticDataPool::SplitWords(c.text, words);
    EXPECT_EQ(words, c.words);
  }
}

}  // namespace
}  // namespace Veyrun::Tables
