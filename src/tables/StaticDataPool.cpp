/*
 * Fills the store of static tables in two ways. A first-table round loads three assets and puts
 * each parsed pool into its field as it arrives. The full load works on a TableLoadBatch:
 * CreateData makes fresh pools and hands out their addresses as targets, LoadedAsset or
 * AssetMissing answers for a target, and PublishLoad moves the results into the fields. Parsing
 * writes to the batch alone, so readers keep the old pools until PublishLoad, and AbandonLoad can
 * drop the batch without touching a pool field.
 */
#include "tables/StaticDataPool.h"

#include <unordered_map>

#include "base/HotFix.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/engine/Debug.h"
#include "tables/StaticAssetList.h"
#include "tables/login/IpRegionSearcher.h"
#include "tables/pools/TablePoolBase.h"

namespace Veyrun {

namespace Tables {

// The full load between CreateData and PublishLoad: fresh pools nobody reads yet, their
// words, and what went wrong in each entry.
class TableLoadBatch {
 public:
  struct Entry {
    std::string asset;
    std::shared_ptr<TablePoolBase> pool;  // null for the word list
    TableReport report;
  };

  std::vector<Entry> entries;
  std::vector<std::string> words;
  // These two pools have no entry and so no target: no asset text reaches them, and PublishLoad
  // sets their fields separately.
  std::shared_ptr<StaticCommonPool> common = Fresh<StaticCommonPool>();
  std::shared_ptr<StaticFuBenPool> fuBen = Fresh<StaticFuBenPool>();

  // The pools are made by their own table files: no pool's code compiles here.
  template <class Pool>
  void Prepare(const char* asset, const std::shared_ptr<Pool>&) {
    Add(asset, PoolMaker<Pool>::Make());
  }
  void Prepare(const char* asset, const std::vector<std::string>&) { Add(asset, nullptr); }
  // The word list has no pool and is known by the address of `words`, so the batch must stay at
  // one address while targets are in use. Moving the unique_ptr that owns it keeps that address.
  TableTarget TargetOf(const Entry& entry) const {
    return entry.pool ? static_cast<TableTarget>(entry.pool.get()) : static_cast<TableTarget>(&words);
  }
  Entry* Find(TableTarget target) {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &entries[it->second];
  }

  template <class Pool>
  void Place(std::shared_ptr<Pool>& field, size_t number) {
    // List numbers start at 1 and must follow the order in which Prepare ran: number 3 takes
    // entries[2].
    field = PoolMaker<Pool>::Typed(entries[number - 1].pool);
  }
  void Place(std::vector<std::string>& field, size_t) { field = std::move(words); }

 private:
  template <class Pool>
  static std::shared_ptr<Pool> Fresh() {
    return PoolMaker<Pool>::Typed(PoolMaker<Pool>::Make());
  }
  void Add(const char* asset, std::shared_ptr<TablePoolBase> pool);

  std::unordered_map<TableTarget, size_t> byTarget_;
};

// Out of line: one call per entry instead of a copy of it in every Prepare.
void TableLoadBatch::Add(const char* asset, std::shared_ptr<TablePoolBase> pool) {
  entries.push_back({asset, std::move(pool), TableReport(asset)});
  // The map keeps an index, not a pointer, because a growing vector moves its entries.
  byTarget_.emplace(TargetOf(entries.back()), entries.size() - 1);
}

// Shared by the requests of one InitFirtTable call. `remaining` must equal the number of
// LoadFirstTable calls made there, or onDone runs too early or not at all.
struct FirstTablesRound {
  uint64_t round = 0;
  int remaining = 3;
  bool allRead = true;
  std::function<void(bool)> onDone;
};

}  // namespace Tables

using Tables::TableLoadBatch;

StaticDataPool* StaticDataPool::instance = nullptr;

StaticDataPool::StaticDataPool() { instance = this; }

// Defined here, where the batch and the searcher are complete types, as their unique_ptr members
// need. The pointer is cleared only if no later store has taken it over.
StaticDataPool::~StaticDataPool() {
  if (instance == this) instance = nullptr;
}

Tables::TableLines StaticDataPool::LoadData(std::string_view binAsset, Tables::TableReport* report) {
  VEYRUN_HOTFIX(&StaticDataPool::LoadData, binAsset, report);
  return Tables::SplitTableText(binAsset, report);
}

// Appends to `words` without clearing it. The last piece has no separator after it and is handled
// before the return. "a、、b" gives "a" and "b"; "a、 、b" gives the same with `skipBlank`, but "a", "
// " and "b" without it.
void StaticDataPool::SplitWords(std::string_view text, std::vector<std::string>& words, bool skipBlank) {
  const std::string_view sep = kWordSeparator;
  while (true) {
    size_t at = text.find(sep);
    std::string_view word = text.substr(0, at);
    if (!word.empty() && !(skipBlank && (word == " " || word == "  "))) words.emplace_back(word);
    if (at == std::string_view::npos) return;
    text.remove_prefix(at + sep.size());
  }
}

// --- First tables

template <class Pool>
void StaticDataPool::LoadFirstTable(const char* asset, std::shared_ptr<Pool> StaticDataPool::*field,
                                    std::shared_ptr<Tables::FirstTablesRound> round) {
  std::weak_ptr<bool> alive = alive_;
  auto answer = [this, alive, asset, field, round](const Assets::Asset* loaded) {
    // The asset may arrive after the store is gone; the expired weak pointer then keeps the
    // callback away from `this`.
    if (alive.expired()) return;
    const Assets::TextAsset* text = loaded ? loaded->As<Assets::TextAsset>() : nullptr;
    if (text) {
      std::shared_ptr<Tables::TablePoolBase> pool = Tables::PoolMaker<Pool>::Make();
      Tables::TableReport report(asset);
      pool->AddData(LoadData(text->text, &report));
      report.Log();
      this->*field = Tables::PoolMaker<Pool>::Typed(std::move(pool));
    } else {
      round->allRead = false;
    }
    // Failed tables count down as well, so the round still ends. A round overtaken by a newer
    // InitFirtTable may still fill its fields, but leaves firstTablesReady alone and does not call
    // its onDone.
    if (--round->remaining > 0 || round->round != firstRound_) return;
    firstTablesReady = round->allRead;
    if (round->onDone) round->onDone(round->allRead);
  };
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Engine::Debug::LogError(std::string("StaticDataPool.InitFirtTable: no asset loader for ") + asset);
    // Answers at once: with no loader the count goes 3, 2, 1, 0 and onDone(false) runs before
    // InitFirtTable returns.
    answer(nullptr);
    return;
  }
  // The handle goes with the completion: the text has been parsed by then.
  loader->LoadAsync(asset, Assets::AssetKind::Text,
                    YooAssetManager::OnAssetHandle(
                        [answer](const Assets::Asset* loaded, YooAssetManager::HandlePtr) { answer(loaded); }));
}

void StaticDataPool::InitFirtTable(std::function<void(bool allRead)> onDone) {
  VEYRUN_HOTFIX(&StaticDataPool::InitFirtTable, this, onDone);
  auto round = std::make_shared<Tables::FirstTablesRound>();
  round->round = ++firstRound_;
  round->onDone = std::move(onDone);
  // Cleared before the requests go out, since an answer can come during the calls below.
  firstTablesReady = false;
  LoadFirstTable("Config/ZhuJueWeiJieUp", &StaticDataPool::staticZhuJueWeiJiePool, round);
  LoadFirstTable("Config/Hero", &StaticDataPool::staticHeroPool, round);
  LoadFirstTable("Config/TestAge", &StaticDataPool::staticTestAgePool, round);
}

// --- Full load

void StaticDataPool::CreateData(std::vector<std::string>& dataUrl, std::vector<TableTarget>& dataPool) {
  VEYRUN_HOTFIX(&StaticDataPool::CreateData, this, dataUrl, dataPool);
  if (hadLoad) return;
  auto batch = std::make_unique<TableLoadBatch>();
// The field is passed for its type alone, which picks the pool or the word-list overload of
// Prepare; its value is not read.
#define VEYRUN_PREPARE_ENTRY(number, asset, field) batch->Prepare(asset, field);
  VEYRUN_STATIC_ASSETS(VEYRUN_PREPARE_ENTRY)
#undef VEYRUN_PREPARE_ENTRY
  for (const TableLoadBatch::Entry& entry : batch->entries) {
    dataUrl.push_back(entry.asset);
    dataPool.push_back(batch->TargetOf(entry));
  }
  pending_ = std::move(batch);
  // Set when the load is prepared, not when it is published, so a second CreateData cannot start
  // another batch in between.
  hadLoad = true;
}

void StaticDataPool::LoadedAsset(const std::string& binAsset, TableTarget loadPool) {
  VEYRUN_HOTFIX(&StaticDataPool::LoadedAsset, this, binAsset, loadPool);
  if (!pending_) return;
  TableLoadBatch::Entry* entry = pending_->Find(loadPool);
  if (!entry) return;
  // An entry without a pool is the word list; it is split into words, not table lines.
  if (!entry->pool) {
    SplitWords(binAsset, pending_->words);
    return;
  }
  entry->pool->AddData(LoadData(binAsset, &entry->report));
}

void StaticDataPool::AssetMissing(TableTarget loadPool) {
  VEYRUN_HOTFIX(&StaticDataPool::AssetMissing, this, loadPool);
  if (!pending_) return;
  if (TableLoadBatch::Entry* entry = pending_->Find(loadPool))
    entry->report.Add(0, -1, "asset missing: the pool stays empty");
}

void StaticDataPool::PublishLoad() {
  VEYRUN_HOTFIX(&StaticDataPool::PublishLoad, this);
  if (!pending_) return;
  // Taken out of pending_ first, so the load no longer counts as pending and targets handed out
  // earlier are ignored from here on.
  std::unique_ptr<TableLoadBatch> batch = std::move(pending_);
#define VEYRUN_PLACE_ENTRY(number, asset, field) batch->Place(field, number);
  VEYRUN_STATIC_ASSETS(VEYRUN_PLACE_ENTRY)
#undef VEYRUN_PLACE_ENTRY
  staticCommon = batch->common;
  staticFuBenPool = batch->fuBen;
  loadReports_.clear();
  for (TableLoadBatch::Entry& entry : batch->entries) {
    if (entry.report.empty()) continue;
    entry.report.Log();
    loadReports_.push_back(std::move(entry.report));
  }
}

// The batch is freed here, so the thread that parses into it must have stopped before this call.
void StaticDataPool::AbandonLoad() {
  VEYRUN_HOTFIX(&StaticDataPool::AbandonLoad, this);
  if (!pending_) return;
  pending_.reset();
  hadLoad = false;
}

void StaticDataPool::AddPbz(const std::string& str) {
  VEYRUN_HOTFIX(&StaticDataPool::AddPbz, this, str);
  pbzList.push_back(str);
}

void StaticDataPool::InitIPSearcher(std::string_view bytes) {
  VEYRUN_HOTFIX(&StaticDataPool::InitIPSearcher, this, bytes);
  // A malformed database is logged by the searcher itself, with its line.
  ipSearcher = Tables::IpRegionSearcher::Create(bytes);
}

}  // namespace Veyrun
