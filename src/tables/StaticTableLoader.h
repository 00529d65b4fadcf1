#pragma once
// The table steps of the loading screen, headless: CreateData, one request for every asset of
// the list (progress 0 to 25 percent), the parse on one worker while the main thread polls
// the parsed count once per frame (25 to 50 percent), the publication of the parsed pools,
// then the downloaded blocked words and the IP-region searcher. A store that has loaded before
// asks nothing and finishes at once.
//
// Destroying the loader stops and joins its workers; a parse cut short is dropped, so a later
// loader loads again. The asset handles are released when the loader goes.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/assets/YooAssetManager.h"
#include "platform/engine/objects/Component.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

class StaticTableLoader final : public Engine::Behaviour {
 public:
  enum class Step { Idle, LoadingAssets, Parsing, FetchingWords, Done };

  // Fetches the word-filter text; runs on a worker. None when the fetch failed.
  using WordFetch = std::function<std::optional<std::string>(const std::string& url)>;

  StaticTableLoader();
  ~StaticTableLoader() override;

  // Runs once, on the frame the steps end.
  std::function<void()> onFinish;
  // The default fetches over HTTP(S) with the configured certificate file and a size cap.
  WordFetch fetchWords;

  std::vector<std::string> dataUrl;
  std::vector<TableTarget> dataPool;

  // Starts the steps on the current store.
  void Begin();
  void Update() override;
  void OnDestroy() override;

  Step step() const { return step_; }
  // Parsed entries; the worker's count, read with acquire.
  int32_t loadIndex() const { return loadIndex_.load(std::memory_order_acquire); }
  // 0 to 50 percent.
  float progress() const { return progress_; }

  // The fetch over the configured transport, for `fetchWords`.
  static std::optional<std::string> HttpFetch(const std::string& url);

 private:
  void StartParse(const YooAssetManager::AssetMap& assets, const std::vector<YooAssetManager::HandlePtr>& handles);
  void AfterParse();
  void AfterWords(const std::optional<std::string>& text);
  void Finish();
  void StopWorkers();

  Step step_ = Step::Idle;
  float progress_ = 0;
  StaticDataPool* store_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<YooAssetManager::HandlePtr> handles_;
  std::vector<const std::string*> texts_;
  std::atomic<int32_t> loadIndex_{0};
  std::jthread parser_;
  std::jthread fetcher_;
  std::mutex wordsMutex_;
  bool wordsArrived_ = false;
  std::optional<std::string> words_;
};

}  // namespace Veyrun
