#pragma once
// The tables that steer the login flow: which server-list file a build fetches, the logic
// servers, the forced update and the fixed test ages. Only the age table is a store field;
// the first screen reads the other three from the update server (see ServerListLoader.h)
// into pools of its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/StaticServerListVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

struct StaticServerConfigUrlVo {
  std::string appid;
  std::string serverUrl;  // a file name in the server-list folder
  std::string adTag;      // "" when the row has two cells
  static const Tables::TableLayout<StaticServerConfigUrlVo>& Layout();
};

class StaticServerConfigUrlPool;
extern template class Tables::ListPool<StaticServerConfigUrlVo, StaticServerConfigUrlPool>;
class StaticServerConfigUrlPool final : public Tables::ListPool<StaticServerConfigUrlVo, StaticServerConfigUrlPool> {
 public:
  // The row for this identifier and GameMain.adTag, else the first row for the identifier.
  const StaticServerConfigUrlVo* GetStaticDataVo(std::string_view appid) const;
  // The same with the tag given.
  const StaticServerConfigUrlVo* GetStaticDataVoForTag(std::string_view appid, std::string_view adTag) const;
};

class StaticServerListPool;
extern template class Tables::ListPool<StaticServerListVo, StaticServerListPool>;
// Servers that are already open, in file order; rows whose opening time has not come yet are
// dropped while reading.
class StaticServerListPool final : public Tables::ListPool<StaticServerListVo, StaticServerListPool> {
 public:
  int32_t maxServerId = 1;
  // The rows of one platform, last row first; empty until GetStaticDataListVo.
  std::vector<const StaticServerListVo*> serverList;

  // Reads the server time once (DataPool, or the local clock before there is one).
  void AddData(const Tables::TableLines& lines) override;
  // Keeps the rows whose openTime is before `serverTimeMs`.
  void AddOpenRows(const Tables::TableLines& lines, int64_t serverTimeMs);

  void GetStaticDataListVo(int32_t platId);
  // Raises maxServerId to the largest id of that platform and returns it; never lowered.
  int32_t GetStaticDataMaxId(int32_t platId);
  const StaticServerListVo* GetStaticDataVo(int32_t platId, int32_t serverId) const;
  std::vector<const StaticServerListVo*> GetStaticDataByZhanQu(int32_t zhanquId) const;

  // Lines at every CR and every LF, empty ones removed: server-list files come with either
  // ending. The lines view `storage`, which must outlive them.
  static Tables::TableLines SplitLines(std::string_view text, std::string& storage, Tables::TableReport* report);
};

struct StaticUpdateUrlVo {
  int32_t platId = 0;
  std::string channelId;  // a channel id or an advertising channel tag
  std::string url;        // the new package's download page
  bool enable = false;
  static const Tables::TableLayout<StaticUpdateUrlVo>& Layout();
};

class StaticUpdateUrlPool;
extern template class Tables::ListPool<StaticUpdateUrlVo, StaticUpdateUrlPool>;
class StaticUpdateUrlPool final : public Tables::ListPool<StaticUpdateUrlVo, StaticUpdateUrlPool> {
 public:
  // The first row of GameMain.platId whose channel is GameMain.channelId or GameMain.adTag.
  const StaticUpdateUrlVo* GetStaticDataVo() const;
  // The same with the build's values given.
  const StaticUpdateUrlVo* GetStaticDataVoFor(int32_t platId, std::string_view channelId, std::string_view adTag) const;
};

struct StaticTestAgeVo {
  std::string roleName;  // a login name, compared exactly
  int32_t age = 0;
  static const Tables::TableLayout<StaticTestAgeVo>& Layout();
};

class StaticTestAgePool;
extern template class Tables::ListPool<StaticTestAgeVo, StaticTestAgePool>;
class StaticTestAgePool final : public Tables::ListPool<StaticTestAgeVo, StaticTestAgePool> {
 public:
  const StaticTestAgeVo* GetStaticDataVo(std::string_view roleName) const;

  // The age to hand to the minors' play-time and spending limits. The age table lets testers
  // pose as any age, so it only counts in builds with the developer tools; elsewhere the
  // reported age always stands. Reads the store's table; no store or no row: `reportedAge`.
  static int32_t AgeForLimits(int32_t reportedAge, std::string_view userName);
};

}  // namespace Veyrun
