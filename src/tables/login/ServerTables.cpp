/*
 * Gives the login tables their column layouts and lookups. A layout maps cell numbers to row
 * fields; the pool readers fill datapool through it in file order, and the single-row lookups scan
 * from the first row, so the earlier of two equal matches wins. The server list has a reader of
 * its own, which filters rows by opening time. Its text goes through SplitLines, then AddData, and
 * GetStaticDataListVo comes last because its list points into datapool. Lookups that depend on the
 * running build take its values from GameMain and hand them to a variant with explicit arguments.
 */
#include "tables/login/ServerTables.h"

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/engine/time/WallClock.h"
#include "tables/StaticDataPool.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;
using Tables::TableLines;

namespace {

// A logic endpoint the client can actually connect to.
bool CheckPort(StaticServerListVo& vo, const RowCells& cells) {
  // Both ends are valid: 1 and 65535 pass, 0 and 65536 do not. Column 4 is the port's place in
  // StaticServerListVo::Layout, so the two must change together.
  if (vo.port < 1 || vo.port > 65535) {
    cells.Error(4, "port " + std::to_string(vo.port) + " out of 1 to 65535");
    return false;
  }
  return true;
}

}  // namespace

// Built on the first call and shared by later ones; C++ runs the initialisation of a local static
// once, even with several threads calling.
const TableLayout<StaticServerConfigUrlVo>& StaticServerConfigUrlVo::Layout() {
  static const TableLayout<StaticServerConfigUrlVo> layout = TableLayout<StaticServerConfigUrlVo>()
                                                                 .Text(0, &StaticServerConfigUrlVo::appid)
                                                                 .Text(1, &StaticServerConfigUrlVo::serverUrl)
                                                                 .Text(2, &StaticServerConfigUrlVo::adTag)
                                                                 .WhenMoreThan(2);
  return layout;
}

// Without a GameMain the tag is empty, so a row with no tag is tried first and then the first row
// of the appid.
const StaticServerConfigUrlVo* StaticServerConfigUrlPool::GetStaticDataVo(std::string_view appid) const {
  VEYRUN_HOTFIX(&StaticServerConfigUrlPool::GetStaticDataVo, this, appid);
  GameMain* main = GameMain::instance.Get();
  return GetStaticDataVoForTag(appid, main ? std::string_view(main->adTag) : std::string_view());
}

// Two passes, so an exact tag wins wherever it stands in the file. With rows (a, t1) and (a, t2),
// tag t2 gives the second row, while an unlisted t3 falls back to the first one, whatever its tag.
// Null only when no row has the appid.
const StaticServerConfigUrlVo* StaticServerConfigUrlPool::GetStaticDataVoForTag(std::string_view appid,
                                                                                std::string_view adTag) const {
  VEYRUN_HOTFIX(&StaticServerConfigUrlPool::GetStaticDataVoForTag, this, appid, adTag);
  if (const StaticServerConfigUrlVo* tagged =
          First([&](const StaticServerConfigUrlVo& vo) { return vo.appid == appid && vo.adTag == adTag; }))
    return tagged;
  return First([&](const StaticServerConfigUrlVo& vo) { return vo.appid == appid; });
}

const TableLayout<StaticServerListVo>& StaticServerListVo::Layout() {
  static const TableLayout<StaticServerListVo> layout = TableLayout<StaticServerListVo>()
                                                            .Int32(0, &StaticServerListVo::platId)
                                                            .Int32(1, &StaticServerListVo::serverId)
                                                            .Text(2, &StaticServerListVo::serverName)
                                                            .Text(3, &StaticServerListVo::ip)
                                                            .Int32(4, &StaticServerListVo::port)
                                                            .Int32(5, &StaticServerListVo::payport)
                                                            .NotRead(6)
                                                            .Text(7, &StaticServerListVo::noteName)
                                                            .Int32(8, &StaticServerListVo::zhanquId)
                                                            .Int64(9, &StaticServerListVo::openTime)
                                                            .WhenMoreThan(9)
                                                            .With("port", CheckPort);
  return layout;
}

// Replaces the ListPool reader, which has no time filter. The time is fixed before the first row
// is read, so the whole file is judged at the same instant.
void StaticServerListPool::AddData(const TableLines& lines) {
  VEYRUN_HOTFIX(&StaticServerListPool::AddData, this, lines);
  DataPool* data = DataPool::instance;
  AddOpenRows(lines, data ? data->GetServerTime() : Engine::WallClock::NowUnixMs());
}

void StaticServerListPool::AddOpenRows(const TableLines& lines, int64_t serverTimeMs) {
  VEYRUN_HOTFIX(&StaticServerListPool::AddOpenRows, this, lines, serverTimeMs);
  // Appending may move the rows the list points at.
  serverList.clear();
  Tables::ReadRows<StaticServerListVo>(lines, [&](StaticServerListVo&& vo) {
    // The comparison is strict: at server time 5000 a row with openTime 4999 is kept and one with
    // 5000 is dropped. A dropped row comes back only by reading the table again.
    if (vo.openTime < serverTimeMs) datapool.push_back(std::move(vo));
  });
}

// Rebuilds the list, so it holds one platform at a time: ids 1, 2, 3 in the file come out as 3, 2,
// 1. The entries are addresses inside datapool, so call this after the rows are loaded, and again
// after a further load.
void StaticServerListPool::GetStaticDataListVo(int32_t platId) {
  VEYRUN_HOTFIX(&StaticServerListPool::GetStaticDataListVo, this, platId);
  serverList.clear();
  for (auto it = datapool.rbegin(); it != datapool.rend(); ++it)
    if (it->platId == platId) serverList.push_back(&*it);
}

// maxServerId carries over between calls, whichever platform they name. It starts at 1, so a
// platform without rows gives 1 on a fresh pool; after a call that found 40, a platform whose
// largest id is 12 still gives 40.
int32_t StaticServerListPool::GetStaticDataMaxId(int32_t platId) {
  VEYRUN_HOTFIX(&StaticServerListPool::GetStaticDataMaxId, this, platId);
  for (const StaticServerListVo& vo : datapool)
    if (vo.platId == platId && vo.serverId > maxServerId) maxServerId = vo.serverId;
  return maxServerId;
}

// Null also for a server that is in the file but was dropped as not yet open.
const StaticServerListVo* StaticServerListPool::GetStaticDataVo(int32_t platId, int32_t serverId) const {
  VEYRUN_HOTFIX(&StaticServerListPool::GetStaticDataVo, this, platId, serverId);
  return First([&](const StaticServerListVo& vo) { return vo.platId == platId && vo.serverId == serverId; });
}

// platId is not compared, so the result can mix platforms. No match gives an empty vector; the
// pointers lead into datapool, as in serverList.
std::vector<const StaticServerListVo*> StaticServerListPool::GetStaticDataByZhanQu(int32_t zhanquId) const {
  VEYRUN_HOTFIX(&StaticServerListPool::GetStaticDataByZhanQu, this, zhanquId);
  return All([&](const StaticServerListVo& vo) { return vo.zhanquId == zhanquId; });
}

// Works in two stages: "a\n\n\rb" first becomes "a\r\nb" in `storage`, then LoadData cuts that
// into lines. `text` must not view `storage`, which is cleared before `text` is read.
TableLines StaticServerListPool::SplitLines(std::string_view text, std::string& storage, Tables::TableReport* report) {
  VEYRUN_HOTFIX(&StaticServerListPool::SplitLines, text, storage, report);
  // Rejoined with CR LF, the one ending the table reader splits at.
  storage.clear();
  // Only a starting size: a lone CR or LF grows to two characters, so many short lines can outgrow
  // it and move the buffer. That is why the lines are made after the loop and not during it.
  storage.reserve(text.size() + 2);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    // A CR LF pair leaves an empty stretch between its two characters; skipping it makes the pair
    // count as one line end.
    if (end > start) {
      if (!storage.empty()) storage += "\r\n";
      storage.append(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return StaticDataPool::LoadData(storage, report);
}

const TableLayout<StaticUpdateUrlVo>& StaticUpdateUrlVo::Layout() {
  static const TableLayout<StaticUpdateUrlVo> layout = TableLayout<StaticUpdateUrlVo>()
                                                           .Int32(0, &StaticUpdateUrlVo::platId)
                                                           .NotRead(1)
                                                           .Text(2, &StaticUpdateUrlVo::channelId)
                                                           .Text(3, &StaticUpdateUrlVo::url)
                                                           .FlagOne(4, &StaticUpdateUrlVo::enable);
  return layout;
}

const StaticUpdateUrlVo* StaticUpdateUrlPool::GetStaticDataVo() const {
  VEYRUN_HOTFIX(&StaticUpdateUrlPool::GetStaticDataVo, this);
  GameMain* main = GameMain::instance.Get();
  // The same values as the defaults of platId, channelId and adTag in ServerListLoader::Build;
  // keep them in step.
  if (!main) return GetStaticDataVoFor(1, "0", "");
  return GetStaticDataVoFor(main->platId, main->channelId, main->adTag);
}

// One pass tests both names, so file order decides and not the kind of match: a row naming the tag
// wins over a later row naming the channel. `enable` is not looked at here, so the caller has to
// test it.
const StaticUpdateUrlVo* StaticUpdateUrlPool::GetStaticDataVoFor(int32_t platId, std::string_view channelId,
                                                                 std::string_view adTag) const {
  VEYRUN_HOTFIX(&StaticUpdateUrlPool::GetStaticDataVoFor, this, platId, channelId, adTag);
  return First([&](const StaticUpdateUrlVo& vo) {
    return vo.platId == platId && (vo.channelId == channelId || vo.channelId == adTag);
  });
}

const TableLayout<StaticTestAgeVo>& StaticTestAgeVo::Layout() {
  static const TableLayout<StaticTestAgeVo> layout =
      TableLayout<StaticTestAgeVo>().Text(0, &StaticTestAgeVo::roleName).Int32(1, &StaticTestAgeVo::age);
  return layout;
}

const StaticTestAgeVo* StaticTestAgePool::GetStaticDataVo(std::string_view roleName) const {
  VEYRUN_HOTFIX(&StaticTestAgePool::GetStaticDataVo, this, roleName);
  return First([&](const StaticTestAgeVo& vo) { return vo.roleName == roleName; });
}

int32_t StaticTestAgePool::AgeForLimits(int32_t reportedAge, std::string_view userName) {
  VEYRUN_HOTFIX(&StaticTestAgePool::AgeForLimits, reportedAge, userName);
#ifdef VEYRUN_DEV_TOOLS
  // The store and its age pool may both be absent, for example before the tables are loaded; the
  // reported age then stands. With a row of age 12 for this user, a reported 25 becomes 12.
  StaticDataPool* store = StaticDataPool::instance;
  if (store && store->staticTestAgePool)
    if (const StaticTestAgeVo* row = store->staticTestAgePool->GetStaticDataVo(userName)) return row->age;
#else
  (void)userName;
#endif
  return reportedAge;
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticServerConfigUrlVo, StaticServerConfigUrlPool>;
template class Tables::ListPool<StaticServerListVo, StaticServerListPool>;
template class Tables::ListPool<StaticUpdateUrlVo, StaticUpdateUrlPool>;
template class Tables::ListPool<StaticTestAgeVo, StaticTestAgePool>;
// Only the age pool needs a maker, since the store builds it; TablePoolBase.h merely declares the
// members, so the store links to this copy.
template struct Tables::PoolMaker<StaticTestAgePool>;

}  // namespace Veyrun
