/*
 * Checks the tables used around login: list file addresses, servers, forced updates and test ages.
 * Each test feeds hand-written text to a pool, with a TableReport to collect the rows that are
 * skipped, and then checks the rows kept and the lookups over them. Server rows go through
 * AddOpenRows, which also needs the current time and leaves out servers that are not open yet. The
 * age tests need a StaticDataPool of their own, because AgeForLimits takes no pool as an argument.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/StaticDataPool.h"
#include "tables/login/ServerTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;

template <class Pool>
void Fill(Pool& pool, const std::string& text, TableReport& report) {
  pool.AddData(StaticDataPool::LoadData(text, &report));
}

// Keeps the order of the rows, as several tests compare order as well as content.
std::vector<int32_t> IdsOf(const std::vector<const StaticServerListVo*>& rows) {
  std::vector<int32_t> ids;
  for (const StaticServerListVo* row : rows) ids.push_back(row->serverId);
  return ids;
}

std::vector<int32_t> IdsOf(const StaticServerListPool& pool) {
  std::vector<int32_t> ids;
  for (const StaticServerListVo& row : pool.datapool) ids.push_back(row.serverId);
  return ids;
}

TEST(StaticServerConfigUrlPool, PrefersTheBuildsTagThenAnyRowOfTheIdentifier) {
  StaticServerConfigUrlPool pool;
  TableReport report("ServerUrlConfig.csv");
  Fill(pool,
       "appid,serverUrl,adTag\r\n"
       "com.other,X.csv,taptap\r\n"
       "com.game,A.csv\r\n"
       "com.game,B.csv,taptap\r\n"
       "com.lone\r\n",
       report);
  ASSERT_EQ(report.issues().size(), 1u);
  EXPECT_EQ(report.issues()[0].line, 5);
  ASSERT_EQ(pool.datapool.size(), 3u);
  EXPECT_EQ(pool.datapool[1].adTag, "");

  struct Case {
    const char* appid;
    const char* tag;
    const char* file;  // null: no row
  };
  // No row of com.game has the tag huawei, so the search falls back to its first row, A.csv. The
  // identifier must match in any case: com.nobody gets nothing although other rows carry taptap.
  const Case cases[] = {
      {"com.game", "taptap", "B.csv"}, {"com.game", "", "A.csv"},         {"com.game", "huawei", "A.csv"},
      {"com.lone", "", nullptr},       {"com.nobody", "taptap", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.appid) + "/" + c.tag);
    const StaticServerConfigUrlVo* row = pool.GetStaticDataVoForTag(c.appid, c.tag);
    if (!c.file) {
      EXPECT_EQ(row, nullptr);
    } else {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->serverUrl, c.file);
    }
  }
}

// A fixed time, so that the results do not depend on the clock.
constexpr int64_t kNow = 1'700'000'000'000;

// The comparison is strict: a server opening at kNow is left out, one opening at kNow - 1 is kept.
TEST(StaticServerListPool, KeepsOnlyServersOpenedBeforeTheServerTime) {
  StaticServerListPool pool;
  TableReport report("ServerList");
  std::string text = "platId,serverId,name,ip,port,payport,game,note,zone,open\r\n";
  text += "1,1,一服,a.example,9001,9101,g,n1,1," + std::to_string(kNow) + "\r\n";      // opens now: dropped
  text += "1,2,二服,b.example,9002,9102,g,n2,1," + std::to_string(kNow - 1) + "\r\n";  // kept
  text += "1,3,三服,c.example,9003,9103,g,n3,2\r\n";                                   // nine cells: kept
  text += "1,4,四服,d.example,9004,9104,g,n4,2," + std::to_string(kNow + 60000) + "\r\n";
  pool.AddOpenRows(StaticDataPool::LoadData(text, &report), kNow);
  // A server that is not open yet is left out without a report, since its row is well formed.
  EXPECT_TRUE(report.empty());
  EXPECT_EQ(IdsOf(pool), (std::vector<int32_t>{2, 3}));
  const StaticServerListVo& nine = pool.datapool[1];
  // Without a tenth cell the opening time is 0, which lies before kNow, so the server counts as
  // open.
  EXPECT_EQ(nine.openTime, 0);
  EXPECT_EQ(nine.serverName, "三服");
  EXPECT_EQ(nine.ip, "c.example");
  EXPECT_EQ(nine.port, 9003);
  EXPECT_EQ(nine.payport, 9103);
  EXPECT_EQ(nine.noteName, "n3");
  EXPECT_EQ(nine.zhanquId, 2);
}

TEST(StaticServerListPool, MalformedRowsAreSkippedAndReported) {
  struct Case {
    const char* name;
    const char* row;
    int32_t column;
  };
  // Columns count from 0. Eight cells give column 8, the first one absent, and a port must lie
  // between 1 and 65535.
  const Case cases[] = {
      {"eight cells", "1,5,s,h,9000,9100,g,n", 8},
      {"port not a number", "1,5,s,h,90x0,9100,g,n,1", 4},
      {"port zero", "1,5,s,h,0,9100,g,n,1", 4},
      {"port past 65535", "1,5,s,h,65536,9100,g,n,1", 4},
      {"opening time not a number", "1,5,s,h,9000,9100,g,n,1,soon", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StaticServerListPool pool;
    TableReport report("ServerList");
    // The good row follows the bad one and has no line end, so this also shows that reading goes
    // on and that the last line is not lost.
    pool.AddOpenRows(StaticDataPool::LoadData(std::string("h\r\n") + c.row + "\r\n1,6,s,h,9000,9100,g,n,1", &report),
                     kNow);
    EXPECT_EQ(IdsOf(pool), (std::vector<int32_t>{6}));
    ASSERT_EQ(report.issues().size(), 1u);
    EXPECT_EQ(report.issues()[0].line, 2);
    EXPECT_EQ(report.issues()[0].column, c.column);
  }
}

TEST(StaticServerListPool, ListsAPlatformLastRowFirstAndZonesInFileOrder) {
  StaticServerListPool pool;
  TableReport report("ServerList");
  pool.AddOpenRows(StaticDataPool::LoadData("h\r\n"
                                            "1,3,a,h,9000,0,g,n,1\r\n"
                                            "3,3,b,h,9000,0,g,n,1\r\n"
                                            "1,7,c,h,9000,0,g,n,2\r\n",
                                            &report),
                   kNow);
  ASSERT_EQ(pool.datapool.size(), 3u);
  // Adding rows does not fill serverList; only GetStaticDataListVo does.
  EXPECT_TRUE(pool.serverList.empty());

  pool.GetStaticDataListVo(1);
  ASSERT_EQ(pool.serverList.size(), 2u);
  // Platform 1 has rows 0 and 2, and they are listed from last to first. The entries point into
  // datapool, so addresses can be compared.
  EXPECT_EQ(pool.serverList[0], &pool.datapool[2]);
  EXPECT_EQ(pool.serverList[1], &pool.datapool[0]);
  // A platform without rows empties the list of the previous call instead of leaving it in place.
  pool.GetStaticDataListVo(9);
  EXPECT_TRUE(pool.serverList.empty());

  // Row 0 also has server id 3, but on platform 1, so both values have to match.
  EXPECT_EQ(pool.GetStaticDataVo(3, 3), &pool.datapool[1]);
  EXPECT_EQ(pool.GetStaticDataVo(3, 7), nullptr);
  // Zone 1 spans platforms 1 and 3, each with a server 3. The ids look alike, hence the check by
  // address on the next line.
  EXPECT_EQ(IdsOf(pool.GetStaticDataByZhanQu(1)), (std::vector<int32_t>{3, 3}));
  EXPECT_EQ(pool.GetStaticDataByZhanQu(1)[1], &pool.datapool[1]);
  EXPECT_TRUE(pool.GetStaticDataByZhanQu(5).empty());
}

TEST(StaticServerListPool, TheLargestIdIsNeverLoweredNorBelowOne) {
  StaticServerListPool pool;
  EXPECT_EQ(pool.GetStaticDataMaxId(1), 1);
  TableReport report("ServerList");
  pool.AddOpenRows(StaticDataPool::LoadData("h\r\n1,3,a,h,9000,0,g,n,1\r\n1,7,b,h,9000,0,g,n,1\r\n"
                                            "3,9,c,h,9000,0,g,n,1\r\n1,-4,d,h,9000,0,g,n,1\r\n",
                                            &report),
                   kNow);
  // The order of these calls matters, because the pool remembers the largest id found so far.
  // Platform 1 gives 7, platform 2 has no rows and leaves it at 7, and platform 3 raises it to 9.
  // Asking for platform 1 again then gives 9, though its own largest id is 7.
  EXPECT_EQ(pool.GetStaticDataMaxId(1), 7);
  EXPECT_EQ(pool.GetStaticDataMaxId(2), 7);
  EXPECT_EQ(pool.GetStaticDataMaxId(3), 9);
  EXPECT_EQ(pool.GetStaticDataMaxId(1), 9);
}

TEST(StaticServerListPool, ReadsLfCrAndCrLfFilesWholeWhateverTheBlankLines) {
  const std::string rows[] = {"1,1,a,h,9000,0,g,n,1", "1,2,b,h,9000,0,g,n,1", "1,3,c,h,9000,0,g,n,1"};
  struct Case {
    const char* name;
    std::string text;
  };
  // LF, CR and CR LF each end a line, and blank lines are passed over, even before the header. The
  // first line with text is the header, so each case leaves the same three rows.
  const Case cases[] = {
      {"LF with blank lines", "\n\nheader\n" + rows[0] + "\n\n\n" + rows[1] + "\n" + rows[2] + "\n\n"},
      {"CR alone", "header\r" + rows[0] + "\r" + rows[1] + "\r\r" + rows[2]},
      {"CR LF with blank lines", "header\r\n\r\n" + rows[0] + "\r\n" + rows[1] + "\r\n\r\n" + rows[2] + "\r\n"},
      {"mixed", "header\n" + rows[0] + "\r\n" + rows[1] + "\r" + rows[2]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StaticServerListPool pool;
    TableReport report("ServerList");
    // Declared outside the call so that it is still there while AddOpenRows reads the split lines.
    std::string storage;
    pool.AddOpenRows(StaticServerListPool::SplitLines(c.text, storage, &report), kNow);
    EXPECT_TRUE(report.empty());
    EXPECT_EQ(IdsOf(pool), (std::vector<int32_t>{1, 2, 3}));
  }
}

TEST(StaticUpdateUrlPool, FindsThePlatformsRowForTheChannelOrTheTag) {
  StaticUpdateUrlPool pool;
  TableReport report("ForceUpdate.csv");
  Fill(pool,
       "platId,desc,channelId,url,enable\r\n"
       "3,note,huawei,https://a.example/,1\r\n"
       "1,note,taptap,https://b.example/,1\r\n"
       "1,note,7,https://c.example/,true\r\n"
       "1,note,7,https://d.example/,1\r\n"
       "1,note,x,y\r\n",
       report);
  ASSERT_EQ(report.issues().size(), 1u);
  EXPECT_EQ(report.issues()[0].line, 6);

  struct Case {
    const char* name;
    int32_t platId;
    const char* channel;
    const char* tag;
    const char* url;  // null: no row
    bool enable;
  };
  // The tag is compared with the channelId cell too: channel 0 matches no row, but taptap does.
  // For channel 7 the first row wins although its cell true does not read as enabled, and the
  // enabled row after it is not considered.
  const Case cases[] = {
      {"another channel on the platform", 3, "7", "", nullptr, false},
      {"by the advertising tag", 1, "0", "taptap", "https://b.example/", true},
      {"by the channel, first row wins", 1, "7", "", "https://c.example/", false},
      {"another platform", 6, "7", "taptap", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StaticUpdateUrlVo* row = pool.GetStaticDataVoFor(c.platId, c.channel, c.tag);
    if (!c.url) {
      EXPECT_EQ(row, nullptr);
    } else {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->url, c.url);
      EXPECT_EQ(row->enable, c.enable);
    }
  }
}

class StaticTestAgePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Noted before the store is created, so that TearDown can put it back.
    previous_ = StaticDataPool::instance;
    store_ = std::make_unique<StaticDataPool>();
    store_->staticTestAgePool = std::make_shared<StaticTestAgePool>();
    TableReport report("Config/TestAge");
    Fill(*store_->staticTestAgePool, "roleName,age\r\nTester,12\r\ntester,30\r\nbad,x\r\nlone\r\n", report);
    // The age x is no number and lone has no age cell, which leaves two usable rows.
    EXPECT_EQ(report.total(), 2u);
  }
  void TearDown() override {
    // The store is destroyed first and the saved pointer written last, so whatever the destructor
    // leaves in instance is overwritten.
    store_.reset();
    StaticDataPool::instance = previous_;
  }

  StaticDataPool* previous_ = nullptr;
  std::unique_ptr<StaticDataPool> store_;
};

TEST_F(StaticTestAgePoolTest, NamesMatchExactly) {
  const StaticTestAgePool& pool = *store_->staticTestAgePool;
  struct Case {
    const char* name;
    int32_t age;  // -1: no row
  };
  // Case and trailing spaces count, so Tester and tester are two different rows. The name bad
  // finds nothing, as its row was skipped on loading.
  const Case cases[] = {{"Tester", 12}, {"tester", 30}, {"TESTER", -1}, {"Tester ", -1}, {"bad", -1}, {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StaticTestAgeVo* row = pool.GetStaticDataVo(c.name);
    EXPECT_EQ(row ? row->age : -1, c.age);
  }
}

TEST_F(StaticTestAgePoolTest, TheTableOverridesTheReportedAgeOnlyInDeveloperBuilds) {
#ifdef VEYRUN_DEV_TOOLS
  EXPECT_EQ(StaticTestAgePool::AgeForLimits(25, "Tester"), 12);
#else
  EXPECT_EQ(StaticTestAgePool::AgeForLimits(25, "Tester"), 25);
#endif
  // A name without a row keeps the reported age in both kinds of build.
  EXPECT_EQ(StaticTestAgePool::AgeForLimits(25, "TESTER"), 25);
  // First the table is missing, then the whole store; the reported age must come back both times.
  // TearDown resets store_ again, which does nothing on an empty pointer.
  store_->staticTestAgePool.reset();
  EXPECT_EQ(StaticTestAgePool::AgeForLimits(16, "Tester"), 16);
  store_.reset();
  EXPECT_EQ(StaticTestAgePool::AgeForLimits(16, "Tester"), 16);
}

}  // namespace
}  // namespace Veyrun
