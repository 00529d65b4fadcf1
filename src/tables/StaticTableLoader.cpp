/*
 * Drives the full table load as a state machine that Update polls. Begin gets the asset list from
 * the store and requests the assets; StartParse hands their texts to a worker thread, which parses
 * them into the store's pending batch. Once Update sees the last entry counted, AfterParse
 * publishes the batch and a second thread fetches the blocked words. AfterWords adds these and the
 * IP-region database, and Finish calls onFinish. Progress runs to 25 for loading and to 50 for
 * parsing.
 */
#include "tables/StaticTableLoader.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/LogText.h"
#include "core/UrlTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/OffThread.h"
#include "tables/login/UpdateFileFetch.h"

namespace Veyrun {

using Engine::Debug;

StaticTableLoader::StaticTableLoader() : fetchWords(&StaticTableLoader::HttpFetch) {}

StaticTableLoader::~StaticTableLoader() { StopWorkers(); }

std::optional<std::string> StaticTableLoader::HttpFetch(const std::string& url) {
  return Tables::FetchUpdateFile(url, "tables.maxWordListBytes", "StaticTableLoader", "blocked words");
}

void StaticTableLoader::Begin() {
  VEYRUN_HOTFIX(&StaticTableLoader::Begin, this);
  // Begin works only from Idle, so a call during a load or after Done does nothing.
  if (step_ != Step::Idle) return;
  store_ = StaticDataPool::instance;
  if (!store_) {
    Debug::LogError("StaticTableLoader: no table store");
    Finish();
    return;
  }
  store_->CreateData(dataUrl, dataPool);
  loadIndex_.store(0, std::memory_order_relaxed);
  if (dataUrl.empty()) {
    // Loaded earlier in this process: the tables stay as they are.
    Finish();
    return;
  }
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Debug::LogError("StaticTableLoader: no asset loader; the tables stay empty");
    store_->AbandonLoad();
    Finish();
    return;
  }
  step_ = Step::LoadingAssets;
  std::weak_ptr<bool> alive = alive_;
  loader->LoadAsync(
      dataUrl, Assets::AssetKind::Text,
      [this, alive](const YooAssetManager::AssetMap& assets, const std::vector<YooAssetManager::HandlePtr>& handles) {
        if (!alive.expired()) StartParse(assets, handles);
      },
      [this, alive](float fraction) {
        // Loading takes the first 25 points: a fraction of 0.4 shows as 10.
        if (!alive.expired()) progress_ = fraction * 25;
      });
}

void StaticTableLoader::StartParse(const YooAssetManager::AssetMap& assets,
                                   const std::vector<YooAssetManager::HandlePtr>& handles) {
  VEYRUN_HOTFIX(&StaticTableLoader::StartParse, this, assets, handles);
  if (step_ != Step::LoadingAssets) return;
  // The worker reads the texts through raw pointers, so the handles are kept until OnDestroy has
  // joined it.
  handles_ = handles;
  texts_.clear();
  for (const std::string& url : dataUrl) {
    auto it = assets.find(url);
    const Assets::TextAsset* text = it != assets.end() && it->second ? it->second->As<Assets::TextAsset>() : nullptr;
    // A missing asset still takes a slot, which keeps texts_ parallel to dataPool.
    texts_.push_back(text ? &text->text : nullptr);
  }
  step_ = Step::Parsing;
  progress_ = 25;
  StaticDataPool* store = store_;
  Engine::OffThread::Began();
  parser_ = std::jthread([this, store](std::stop_token stop) {
    // The destructor pairs Ended with the Began above on each way out, an early stop included.
    const struct Done {
      ~Done() { Engine::OffThread::Ended(); }
    } done;
    for (size_t i = 0; i < dataPool.size(); ++i) {
      // A stop is noticed between tables only; a table already being parsed is finished first.
      if (stop.stop_requested()) return;
      if (texts_[i]) {
        store->LoadedAsset(*texts_[i], dataPool[i]);
      } else {
        store->AssetMissing(dataPool[i]);
      }
      // Counted after the entry is done, so a full count means the worker has no more to do in the
      // store.
      loadIndex_.fetch_add(1, std::memory_order_release);
    }
  });
}

void StaticTableLoader::Update() {
  VEYRUN_HOTFIX(&StaticTableLoader::Update, this);
  if (step_ == Step::Parsing) {
    const int32_t done = loadIndex();
    const auto total = static_cast<int32_t>(dataPool.size());
    // With 81 of 162 entries done this gives 37.5. The total is not zero here, since Begin ends
    // early on an empty list.
    progress_ = 25 + static_cast<float>(done) * 25 / static_cast<float>(total);
    if (done == total) {
      parser_.join();
      AfterParse();
    }
  } else if (step_ == Step::FetchingWords) {
    std::optional<std::string> text;
    {
      std::lock_guard<std::mutex> lock(wordsMutex_);
      // The flag is the fetcher's last write, so the join below hardly waits.
      if (!wordsArrived_) return;
      text = std::move(words_);
    }
    fetcher_.join();
    AfterWords(text);
  }
}

void StaticTableLoader::AfterParse() {
  VEYRUN_HOTFIX(&StaticTableLoader::AfterParse, this);
  // Only the pointers are compared, because a store that is gone must not be dereferenced.
  if (StaticDataPool::instance != store_) {
    Debug::LogError("StaticTableLoader: the table store went during the load");
    Finish();
    return;
  }
  store_->PublishLoad();
  step_ = Step::FetchingWords;
  // The thread gets its own copies of the function and the address, so later changes to the member
  // do not reach it.
  WordFetch fetch = fetchWords;
  const std::string url = UrlTool::GetPbzURL();
  fetcher_ = std::jthread([this, fetch, url] {
    std::optional<std::string> text = fetch ? fetch(url) : std::nullopt;
    std::lock_guard<std::mutex> lock(wordsMutex_);
    words_ = std::move(text);
    wordsArrived_ = true;
  });
}

void StaticTableLoader::AfterWords(const std::optional<std::string>& text) {
  VEYRUN_HOTFIX(&StaticTableLoader::AfterWords, this, text);
  if (StaticDataPool::instance == store_ && store_) {
    // A failed fetch adds no words and does not hold up the rest. With skipBlank off, a piece of
    // one or two spaces counts as a word here.
    if (text) {
      std::vector<std::string> words;
      StaticDataPool::SplitWords(*text, words, false);
      for (const std::string& word : words) store_->AddPbz(word);
    }
    const std::string path = Settings::Current().Get("tables.ipDatabase");
    std::ifstream file(path, std::ios::binary);
    if (file) {
      std::ostringstream bytes;
      bytes << file.rdbuf();
      store_->InitIPSearcher(bytes.str());
    } else {
      // Optional: without it the settings screen names no region.
      Debug::LogWarning("StaticTableLoader: no IP-region database at \"" + SafeLogText(path) + "\"");
    }
  }
  Finish();
}

void StaticTableLoader::Finish() {
  VEYRUN_HOTFIX(&StaticTableLoader::Finish, this);
  // Failures end here too, so onFinish says that the load is over, not that the tables are filled.
  step_ = Step::Done;
  progress_ = 50;
  if (onFinish) {
    // Moved out before the call, so it runs once and may itself set a new onFinish.
    auto done = std::move(onFinish);
    onFinish = nullptr;
    done();
  }
}

// The joins come before AbandonLoad, which frees the batch the parser writes into. The fetcher is
// not asked to stop, so this waits until its fetch returns.
void StaticTableLoader::StopWorkers() {
  if (parser_.joinable()) {
    parser_.request_stop();
    parser_.join();
  }
  if (fetcher_.joinable()) fetcher_.join();
  // A parse that did not reach its end is never published.
  if (step_ == Step::Parsing || step_ == Step::LoadingAssets) {
    if (store_ && StaticDataPool::instance == store_) store_->AbandonLoad();
    step_ = Step::Idle;
  }
}

void StaticTableLoader::OnDestroy() {
  VEYRUN_HOTFIX(&StaticTableLoader::OnDestroy, this);
  // Dropped first, so that an asset answer arriving later finds it expired and does nothing.
  alive_.reset();
  StopWorkers();
  handles_.clear();
}

}  // namespace Veyrun
