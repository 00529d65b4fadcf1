/*
 * Drives the static table load from asset list to published pools, using generated tables whose
 * row counts tell which asset reached which field. The tests either call the store directly, in
 * the order `CreateData`, `LoadedAsset`, `PublishLoad`, or run a `StaticTableLoader` frame by
 * frame while its worker parses. Hooks placed on `LoadedAsset` hold that worker at a known point,
 * with atomics passing signals between the threads. The remaining tests cover missing inputs, a
 * second loader, destruction during the parse and the separate load of the first tables.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TableTestSupport.h"

#include "base/HotFix.h"
#include "base/Settings.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/assets/YooAssetTestSupport.h"
#include "tables/CommonTables.h"
#include "tables/StaticAssetList.h"
#include "tables/StaticDataPool.h"
#include "tables/StaticTableLoader.h"
#include "tables/TablesInstall.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/collections/CodexTables.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/collections/TitleTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/economy/EventTables.h"
#include "tables/economy/GoalTables.h"
#include "tables/economy/RecruitTables.h"
#include "tables/economy/ShopTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "tables/login/IpRegionSearcher.h"
#include "tables/login/ServerTables.h"
#include "tables/systems/GuideTables.h"
#include "tables/systems/PresentationTables.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun::Testing {
namespace {

namespace fs = std::filesystem;

// `number` counts from 1, so the entry's place in the lists that `CreateData` fills is `number -
// 1`.
struct AssetEntry {
  size_t number;
  std::string asset;
};

// Expands the same macro list that names the store's fields, so an entry added there is covered by
// these tests without a second list to maintain.
std::vector<AssetEntry> AssetList() {
  std::vector<AssetEntry> list;
#define VEYRUN_LIST_ENTRY(number, asset, field) list.push_back({number, asset});
  VEYRUN_STATIC_ASSETS(VEYRUN_LIST_ENTRY)
#undef VEYRUN_LIST_ENTRY
  return list;
}

// The rows each entry's fixture table holds, so that a pool shows which asset filled it.
size_t RowsOf(size_t number) { return number % 7 + 1; }

// Rows that no table's columns accept: a pool that reads its columns rejects each one (a
// reported problem per row), one that does not read them yet counts it. Either way each row
// of an asset shows up once, at the pool of that asset.
std::string TableText(size_t number) {
  // The header line comes first and is not counted as a row. Entry 9 gets 9 % 7 + 1 = 3 rows,
  // numbered 900 to 902.
  std::string text = "id,name\r\n";
  for (size_t r = 0; r < RowsOf(number); ++r) text += "行" + std::to_string(number * 100 + r) + "\r\n";
  return text;
}

// Overload for the word list, which is a plain vector rather than a pool, so that `FieldRows` can
// apply one macro to both kinds of field.
long Rows(const std::vector<std::string>& words) { return static_cast<long>(words.size()); }
template <class Pool>
long Rows(const std::shared_ptr<Pool>& pool) {
  return pool ? static_cast<long>(pool->RowCount()) : -1L;
}

// Each entry's rows seen at its field: the rows the pool holds plus the problems the load
// reported for its asset; -1 for an empty field.
std::vector<long> FieldRows(const StaticDataPool& store) {
  // One slot more than there are entries lets the 1-based number be the index; slot 0 keeps its
  // -2. A null pool stays at -1 whatever was reported for it. Issues without a positive line
  // number add nothing, so a missing asset does not look like a row.
  std::vector<long> rows(StaticDataPool::kEntryCount + 1, -2);
#define VEYRUN_FIELD_ROWS(number, asset, field) rows[number] = Rows(store.field);
  VEYRUN_STATIC_ASSETS(VEYRUN_FIELD_ROWS)
#undef VEYRUN_FIELD_ROWS
  for (const AssetEntry& e : AssetList())
    for (const Tables::TableReport& report : store.loadReports())
      if (report.asset() == e.asset && rows[e.number] >= 0)
        for (const Tables::TableIssue& issue : report.issues()) rows[e.number] += issue.line > 0 ? 1 : 0;
  return rows;
}

const Tables::TableReport* ReportOf(const StaticDataPool& store, const std::string& asset) {
  for (const Tables::TableReport& report : store.loadReports())
    if (report.asset() == asset) return &report;
  return nullptr;
}

class StaticTableLoadTest : public YooAssetTest {
 protected:
  // Holds an empty piece and a blank one between the words; both must be dropped, leaving three
  // words.
  static constexpr const char* kWords = "甲、、乙、 、丙";

  InstallScope InstallLayers() override { return Tables::Install(); }

  void SetUp() override {
    YooAssetTest::SetUp();
    // Read only after the base set-up, since the store has to exist by then. A failed assertion in
    // `SetUp` keeps the test body from running with a null store.
    store = StaticDataPool::instance;
    ASSERT_NE(store, nullptr);
  }

  // The default package with every table but those left out, read from the shipped folder.
  void StartAssets(const std::set<size_t>& missing = {}) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const AssetEntry& e : AssetList()) {
      if (missing.count(e.number)) continue;
      // Entry 1 is the word list, so it gets separated words instead of table rows.
      texts.emplace_back(std::string(kDefaultRoot) + e.asset + ".txt", e.number == 1 ? kWords : TableText(e.number));
    }
    Write(Source("DefaultPackage", "1", texts), ShippedDir("DefaultPackage"));
    Write(Source("HotfixPackage", "1", {}), ShippedDir("HotfixPackage"));
    CreateManager({EPlayMode::EditorSimulateMode, true, false});
    // A fatal assertion in a helper leaves only the helper; the calling test carries on after the
    // failure is recorded.
    ASSERT_EQ(InitAndWait(), std::optional<bool>(true));
  }

  StaticTableLoader* CreateLoader() {
    loaderObject = Engine::GameObject::Create("Loading");
    return loaderObject->AddComponent<StaticTableLoader>();
  }

  // Runs the steps; the progress seen at each frame.
  std::vector<float> RunToEnd(StaticTableLoader* loader) {
    std::vector<float> seen;
    bool finished = false;
    // Set before `Begin`, because a loader that finds the store already loaded finishes inside
    // that call.
    loader->onFinish = [&] { finished = true; };
    loader->Begin();
    PumpUntil([&] {
      seen.push_back(loader->progress());
      return finished;
    });
    EXPECT_TRUE(finished);
    return seen;
  }

  void ServeWords(const std::string& text) {
    // An output stream does not create directories, so the whole path has to exist before the file
    // is opened.
    fs::create_directories(temp / "cdn" / "Orlen2" / "Test");
    std::ofstream(temp / "cdn" / "Orlen2" / "Test" / "pbz.abc", std::ios::binary) << text;
  }

  std::string WriteIpDatabase() {
    fs::path path = temp / "IpRegions.txt";
    std::ofstream(path, std::ios::binary) << "VEYRUN-IPREGIONS 1\n10.0.0.0\t10.255.255.255\t局域网\n";
    return path.string();
  }

  // Not owned by the fixture: the entry object holds the store in `staticDataPool`.
  StaticDataPool* store = nullptr;
  Engine::GameObject* loaderObject = nullptr;
};

TEST_F(StaticTableLoadTest, TheEntryObjectCreatesTheOneStore) {
  EXPECT_EQ(dynamic_cast<StaticDataPool*>(main->staticDataPool.get()), store);
  EXPECT_FALSE(store->hadLoad);
  EXPECT_EQ(store->staticHeroPool, nullptr);
}

TEST_F(StaticTableLoadTest, CreateDataListsTheAssetsInOrderAndOnlyOnce) {
  std::vector<std::string> dataUrl;
  std::vector<TableTarget> dataPool;
  store->CreateData(dataUrl, dataPool);
  ASSERT_EQ(dataUrl.size(), StaticDataPool::kEntryCount);
  ASSERT_EQ(dataPool.size(), StaticDataPool::kEntryCount);
  for (const AssetEntry& e : AssetList()) EXPECT_EQ(dataUrl[e.number - 1], e.asset);
  EXPECT_EQ(dataUrl.front(), "Config/pbz");
  EXPECT_EQ(dataUrl.back(), "Config/PaTa2");
  // A set drops duplicates, so an equal size proves that no two assets share a target.
  EXPECT_EQ(std::set<TableTarget>(dataPool.begin(), dataPool.end()).size(), StaticDataPool::kEntryCount);
  EXPECT_TRUE(store->hadLoad);
  // Nothing is placed before the parse is published.
  EXPECT_EQ(store->staticWuJinPool2, nullptr);

  store->PublishLoad();
  // The targets handed out before publishing are the very pools that now sit in the fields, so
  // anything parsed into them arrives without a copy. Indexes are one below the entry numbers:
  // index 1 is entry 2, the hero table.
  EXPECT_EQ(dataPool.back(), static_cast<TableTarget>(store->staticWuJinPool2.get()));
  EXPECT_EQ(dataPool[1], static_cast<TableTarget>(store->staticHeroPool.get()));
  EXPECT_EQ(dataPool[101], static_cast<TableTarget>(store->staticQianDao30Pool.get()));
  ASSERT_NE(store->staticCommon, nullptr);
  ASSERT_NE(store->staticFuBenPool, nullptr);
  EXPECT_EQ(store->staticCommon->GetStaticDataVo(0), nullptr);
  // Publishing without parsing still gives usable pools: they exist, hold no rows, and a lookup
  // finds nothing.
  EXPECT_EQ(store->staticFuBenPool->RowCount(), 0u);

  auto hero = store->staticHeroPool;
  std::vector<std::string> again;
  std::vector<TableTarget> againPools;
  // With `hadLoad` already set, the second call adds nothing to either list and leaves the
  // published pools in place.
  store->CreateData(again, againPools);
  EXPECT_TRUE(again.empty());
  EXPECT_TRUE(againPools.empty());
  EXPECT_EQ(store->staticHeroPool, hero);
}

TEST_F(StaticTableLoadTest, LoadedAssetFillsOnlyItsOwnTarget) {
  std::vector<std::string> dataUrl;
  std::vector<TableTarget> dataPool;
  store->CreateData(dataUrl, dataPool);
  // Sign-in days, which the pool of the first sign-in table reads.
  store->LoadedAsset("day,drops\r\n1,3|1|50\r\n2,3|1|60\r\n3,3|1|70\r\n", dataPool[100]);
  // The first target is the word list, so its text is split into words rather than read as rows
  // under a header.
  store->LoadedAsset("a、b", dataPool[0]);
  int stranger = 0;
  // An address that `CreateData` never handed out. Text sent to it must not end up in a pool.
  store->LoadedAsset(TableText(5), &stranger);
  store->PublishLoad();
  EXPECT_EQ(store->staticQianDaoPool->RowCount(), 3u);
  // The neighbouring sign-in table stays empty, which shows that the three rows went only to the
  // pool whose target was passed.
  EXPECT_EQ(store->staticQianDao30Pool->RowCount(), 0u);
  EXPECT_EQ(store->pbzList, (std::vector<std::string>{"a", "b"}));
}

TEST_F(StaticTableLoadTest, TheFullLoadFillsEveryPoolFromItsOwnAsset) {
  // Leaves out entry 20, `Config/BattleWuJin`, to show that one missing asset is reported without
  // stopping the load.
  StartAssets({20});
  ServeWords("丁、、戊");
  Settings::Current().Set("tables.ipDatabase", WriteIpDatabase());
  // The worker holds its first table until the start of the parse has been seen, then parses
  // everything with the store's own reader.
  std::atomic<bool> parsing{false}, startSeen{false};
  VEYRUN_HOTFIX_FILL(&StaticDataPool::LoadedAsset,
                     [&](StaticDataPool* self, const std::string& text, TableTarget target) {
                       // Set on the worker's thread; the test's thread polls it to learn that the
                       // parse has begun.
                       parsing = true;
                       while (!startSeen) std::this_thread::yield();
                       // The hook removes itself before calling the method. Otherwise the call
                       // below would enter the hook again instead of the store's own reader, and
                       // so would the tables that follow.
                       VEYRUN_HOTFIX_FILL(&StaticDataPool::LoadedAsset, nullptr);
                       self->LoadedAsset(text, target);
                     });
  StaticTableLoader* loader = CreateLoader();
  bool finished = false;
  loader->onFinish = [&] { finished = true; };
  loader->Begin();
  std::vector<float> progress;
  // Records the progress at each poll, so that the whole run can be checked for order afterwards.
  auto sample = [&](const std::function<bool()>& until) {
    return PumpUntil([&] {
      progress.push_back(loader->progress());
      return until();
    });
  };
  ASSERT_TRUE(sample([&] { return parsing.load(); }));
  // The worker's signal can come after the loader's update for that frame, so one more frame lets
  // the loader show that it is parsing.
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_EQ(loader->progress(), 25.f);  // parsing, no table done yet
  // Lets the worker out of its spin; until then no table can be finished, which is what makes the
  // exact 25 above dependable.
  startSeen = true;
  ASSERT_TRUE(sample([&] { return finished; }));

  EXPECT_EQ(loader->loadIndex(), 162);
  EXPECT_EQ(loader->step(), StaticTableLoader::Step::Done);
  // Equal neighbours are allowed, since several frames may pass without a table being finished,
  // but progress must not fall back.
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1], progress[i]);
  EXPECT_EQ(progress.back(), 50.f);
  EXPECT_NE(std::find(progress.begin(), progress.end(), 25.f), progress.end());

  std::vector<long> rows = FieldRows(*store);
  for (const AssetEntry& e : AssetList()) {
    // The word list ends with three words from the asset and two downloaded ones, so the row
    // formula, which gives 2 for entry 1, does not apply.
    if (e.number == 1) continue;
    SCOPED_TRACE(e.asset);
    // The missing table must read 0, not -1: its pool is published but empty. With its asset
    // present it would show 20 % 7 + 1 = 7.
    EXPECT_EQ(rows[e.number], e.number == 20 ? 0 : static_cast<long>(RowsOf(e.number)));
  }
  // The asset's words, then the downloaded ones.
  EXPECT_EQ(store->pbzList, (std::vector<std::string>{"甲", "乙", "丙", "丁", "戊"}));
  ASSERT_NE(store->ipSearcher, nullptr);
  EXPECT_EQ(store->ipSearcher->Search("10.1.2.3"), "局域网");

  const Tables::TableReport* missing = ReportOf(*store, "Config/BattleWuJin");
  ASSERT_NE(missing, nullptr);
  ASSERT_EQ(missing->total(), 1u);
  EXPECT_NE(missing->issues()[0].reason.find("asset missing"), std::string::npos);
  EXPECT_TRUE(log->Contains("资源不存在："));
  EXPECT_TRUE(log->Contains("Config/BattleWuJin: asset missing"));
}

TEST_F(StaticTableLoadTest, AFailedWordFetchKeepsTheAssetsWordsAndABadDatabaseNoSearcher) {
  // No words are served here, so the download fails and only the asset's words are left.
  StartAssets();
  fs::path bad = temp / "bad-regions.txt";
  std::ofstream(bad) << "not a database\n";
  Settings::Current().Set("tables.ipDatabase", bad.string());
  RunToEnd(CreateLoader());
  EXPECT_EQ(store->pbzList, (std::vector<std::string>{"甲", "乙", "丙"}));
  EXPECT_EQ(store->ipSearcher, nullptr);
  EXPECT_TRUE(log->Contains("blocked words not fetched"));
  EXPECT_TRUE(log->Contains("IP region database rejected"));
}

TEST_F(StaticTableLoadTest, AnAbsentDatabaseIsOneWarningAndTheLoadFinishes) {
  StartAssets();
  // The path is set but the file is never written, unlike the rejected database, which exists with
  // a wrong first line.
  Settings::Current().Set("tables.ipDatabase", (temp / "absent.txt").string());
  RunToEnd(CreateLoader());
  EXPECT_EQ(store->ipSearcher, nullptr);
  std::vector<Engine::LogLine> lines;
  // Collecting the matching lines checks both that the warning appears and that it isn't repeated
  // or joined by an error about the same file.
  for (const auto& line : log->Lines())
    if (line.text.find("IP-region database") != std::string::npos) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, Engine::LogType::Warning) << lines[0].text;
  EXPECT_NE(lines[0].text.find("absent.txt"), std::string::npos) << lines[0].text;
}

TEST_F(StaticTableLoadTest, ALaterLoaderAsksNothingAndChangesNothing) {
  StartAssets();
  RunToEnd(CreateLoader());
  auto hero = store->staticHeroPool;
  auto words = store->pbzList;
  // With the asset manager gone, a second loader that still asked for tables would have nothing to
  // serve it. The destruction takes effect during the next frame, so the step must come before the
  // check.
  Engine::Object::Destroy(manager->gameObject());
  Engine::Player::Step(1.0 / 60.0);
  ASSERT_EQ(YooAssetManager::Instance.Get(), nullptr);
  // Cleared so that the error count at the end covers the second loader alone.
  log->Clear();

  StaticTableLoader* second = CreateLoader();
  bool finished = false;
  second->onFinish = [&] { finished = true; };
  second->Begin();
  // Checked without running a frame: the callback has to come from inside `Begin`.
  EXPECT_TRUE(finished);
  EXPECT_TRUE(second->dataUrl.empty());
  EXPECT_EQ(store->staticHeroPool, hero);
  EXPECT_EQ(store->pbzList, words);
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), 0u);
}

TEST_F(StaticTableLoadTest, DestroyingTheLoaderMidParseStopsTheWorkerAndDropsTheLoad) {
  StartAssets();
  std::atomic<int> calls{0};
  std::atomic<bool> entered{false};
  std::atomic<bool> release{false};
  // This hook never calls through to the store's reader, so no pool receives rows while it is in
  // place.
  VEYRUN_HOTFIX_FILL(&StaticDataPool::LoadedAsset, [&](StaticDataPool*, const std::string&, TableTarget) {
    const int call = ++calls;
    // Stopping at the third table puts the worker in the middle of the parse, with some tables
    // behind it and most still to come.
    if (call == 3) {
      entered = true;
      while (!release) std::this_thread::yield();
    }
    // The loader asks its worker to stop right after the release; tables that take a moment
    // keep the worker from reaching the end first.
    if (call > 3) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  });
  StaticTableLoader* loader = CreateLoader();
  loader->Begin();
  ASSERT_TRUE(PumpUntil([&] { return entered.load(); }));
  // Starts the destruction while the worker is still spinning and releases it from a child's
  // destroy callback, just before the loader's own.
  Tables::Testing::DestroyWhileBusy(loaderObject, release);

  // Fewer than 162 calls shows that the worker stopped early instead of running through the
  // remaining tables.
  EXPECT_LT(calls.load(), 162);
  EXPECT_FALSE(store->HasPendingLoad());
  // The abandoned load must clear this flag again, or `CreateData` would hand a later loader empty
  // lists.
  EXPECT_FALSE(store->hadLoad);
  EXPECT_EQ(store->staticHeroPool, nullptr);

  // A later loading screen loads again.
  HotFix::Registry::Instance().ClearAll();
  // The hooks had to be cleared first; with the replacement still installed this second load would
  // parse nothing, and entry 2 would not show its 3 rows.
  RunToEnd(CreateLoader());
  EXPECT_EQ(FieldRows(*store)[2], static_cast<long>(RowsOf(2)));
}

TEST_F(StaticTableLoadTest, FirstTablesArriveInFreshPoolsAndAFailedOneKeepsItsPool) {
  // Entry 87 is `Config/TestAge`, one of the three first tables, so exactly one of them fails.
  StartAssets({87});
  // Empty until the callback runs, which keeps "not finished yet" apart from "finished with a
  // failure".
  std::optional<bool> allRead;
  store->InitFirtTable([&](bool all) { allRead = all; });
  ASSERT_TRUE(PumpUntil([&] { return allRead.has_value(); }));
  EXPECT_FALSE(*allRead);
  EXPECT_FALSE(store->firstTablesReady);
  ASSERT_NE(store->staticHeroPool, nullptr);
  ASSERT_NE(store->staticZhuJueWeiJiePool, nullptr);
  EXPECT_EQ(store->staticTestAgePool, nullptr);

  // Again: each field gets a fresh pool, and the one whose asset fails keeps what it held.
  auto hero = store->staticHeroPool;
  store->staticTestAgePool = std::make_shared<StaticTestAgePool>();
  auto age = store->staticTestAgePool;
  // Without the reset the next wait would end at once on the first run's result.
  allRead.reset();
  store->InitFirtTable([&](bool all) { allRead = all; });
  ASSERT_TRUE(PumpUntil([&] { return allRead.has_value(); }));
  ASSERT_NE(store->staticHeroPool, nullptr);
  EXPECT_NE(store->staticHeroPool, hero);
  // The failed table keeps the pool placed by hand above, while the hero table, read again, gets a
  // new one.
  EXPECT_EQ(store->staticTestAgePool, age);
}

TEST_F(StaticTableLoadTest, AllThreeFirstTablesReadSetTheFlag) {
  StartAssets();
  std::optional<bool> allRead;
  store->InitFirtTable([&](bool all) { allRead = all; });
  ASSERT_TRUE(PumpUntil([&] { return allRead.has_value(); }));
  EXPECT_TRUE(*allRead);
  EXPECT_TRUE(store->firstTablesReady);
  // Having no rows does not count as a failed read: the asset was read, and its 87 % 7 + 1 = 4
  // rows were each rejected with a logged line.
  EXPECT_TRUE(store->staticTestAgePool->RowCount() == 0 && log->Count("Config/TestAge line ") == RowsOf(87));
}

}  // namespace
}  // namespace Veyrun::Testing
