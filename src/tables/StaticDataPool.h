#pragma once
// The process-wide store of the static tables: one pool per table asset, the blocked words of
// the naming screens and chat, and the IP-region searcher of the settings screen.
//
// Loading has two phases. Before login the first screen calls InitFirtTable: three tables the
// login flow reads, each parsed on the main thread into a fresh pool that replaces the field
// once its asset has been read (a failed asset keeps what the field held). The loading screen
// then calls CreateData once per process and drives the full load (StaticTableLoader): every
// asset of the list is parsed, one after the other on one worker, into fresh pools that no
// reader sees until the main thread publishes them all at once with PublishLoad.
//
// Pool fields are shared: a replaced pool lives on while someone holds one of its rows. After
// the full load the pools are read-only. Main thread only, except LoadedAsset (the worker).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/IEntryObjects.h"
#include "tables/StaticPoolFields.h"
#include "tables/reader/TableReport.h"
#include "tables/reader/TableText.h"

namespace Veyrun {

#define VEYRUN_DECLARE_POOL_CLASS(Class, field) class Class;
VEYRUN_STATIC_POOL_FIELDS(VEYRUN_DECLARE_POOL_CLASS)
#undef VEYRUN_DECLARE_POOL_CLASS

namespace Tables {
class IpRegionSearcher;
class TableLoadBatch;
struct FirstTablesRound;
}  // namespace Tables

// A target of the full load as CreateData lists it (the word list or a pool), known by identity.
using TableTarget = const void*;

class StaticDataPool final : public ServiceObject {
 public:
  static constexpr size_t kEntryCount = 162;
  static constexpr const char* kWordSeparator = "\xE3\x80\x81";  // "、"

  StaticDataPool();
  ~StaticDataPool() override;
  StaticDataPool(const StaticDataPool&) = delete;
  StaticDataPool& operator=(const StaticDataPool&) = delete;

  // The one store; set by the constructor, cleared when that store goes.
  static StaticDataPool* instance;

  std::unique_ptr<Tables::IpRegionSearcher> ipSearcher;
  std::vector<std::string> pbzList;
#define VEYRUN_DECLARE_POOL_FIELD(Class, field) std::shared_ptr<Class> field;
  VEYRUN_STATIC_POOL_FIELDS(VEYRUN_DECLARE_POOL_FIELD)
#undef VEYRUN_DECLARE_POOL_FIELD
  bool hadLoad = false;
  // Whether every table of the latest InitFirtTable has been read.
  bool firstTablesReady = false;

  // `onDone(allRead)` runs once all three requests have answered (none when the store is gone).
  void InitFirtTable(std::function<void(bool allRead)> onDone = nullptr);
  // Fills the parallel lists with the asset list, once per process; later calls leave them empty.
  void CreateData(std::vector<std::string>& dataUrl, std::vector<TableTarget>& dataPool);
  // One asset's whole text into its target. Any thread, one call at a time, before PublishLoad.
  void LoadedAsset(const std::string& binAsset, TableTarget loadPool);
  // The lines of a table text (split at CR LF); problems go to `report`, or to the log.
  // The entry's asset did not arrive: its pool stays empty, and the report says so.
  void AssetMissing(TableTarget loadPool);
  static Tables::TableLines LoadData(std::string_view binAsset, Tables::TableReport* report = nullptr);
  void AddPbz(const std::string& str);
  // A malformed database leaves no searcher and a log line.
  void InitIPSearcher(std::string_view bytes);

  // Main thread, once every entry is parsed: the new pools and words replace the store's, and
  // the problems found are logged (capped per table).
  void PublishLoad();
  // Drops an unfinished load, so that a later CreateData loads again.
  void AbandonLoad();
  bool HasPendingLoad() const { return pending_ != nullptr; }
  // The problems of the last published load: one report per entry that had any, in list order.
  const std::vector<Tables::TableReport>& loadReports() const { return loadReports_; }

  // The whole text split at "、", leaving out empty pieces, and with `skipBlank` (the word-list
  // asset's rule) the pieces " " and "  " too.
  static void SplitWords(std::string_view text, std::vector<std::string>& words, bool skipBlank = true);

 private:
  template <class Pool>
  void LoadFirstTable(const char* asset, std::shared_ptr<Pool> StaticDataPool::*field,
                      std::shared_ptr<Tables::FirstTablesRound> round);

  std::unique_ptr<Tables::TableLoadBatch> pending_;
  std::vector<Tables::TableReport> loadReports_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  uint64_t firstRound_ = 0;
};

}  // namespace Veyrun
