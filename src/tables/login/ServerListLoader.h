#pragma once
// The first screen's server-list steps, headless: with GameMain.loadServerFromServer set, the
// server-address file names the server-list file to fetch (the platform's default file when
// the fetch fails, no row fits the build or the row's name is unusable); the server list
// comes from that file, or from the platform's server-list asset when the flag is clear or
// the fetch fails; then, when the installed package version is below the expected one, the
// forced-update file gives this build's row, kept when its `enable` is set.
//
// One fetch at a time runs on a worker; the behaviour polls it every frame, so the pools are
// filled on the main thread. Destroying the loader stops the fetch, joins the worker and calls
// nothing more.
// Downloaded files are capped at the setting "tables.maxServerFileBytes".

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/objects/Component.h"
#include "tables/login/ServerTables.h"

namespace Veyrun {

namespace Net {
class HttpStop;
}  // namespace Net

class ServerListLoader final : public Engine::Behaviour {
 public:
  enum class Step { Idle, FetchingAddresses, FetchingList, LoadingAsset, FetchingUpdate, Done };

  // Fetches one update-server file; runs on a worker. None when the fetch failed. The stop is
  // set when the loader goes away: the fetch should end soon after.
  using Fetch = std::function<std::optional<std::string>(const std::string& url, std::shared_ptr<Net::HttpStop> stop)>;

  ServerListLoader();
  ~ServerListLoader() override;

  // The package version the first screen expects; a lower GameMain.packageVersion checks the
  // forced update.
  int32_t expectedPackageVersion = 0;
  // Runs once, on the frame the steps end.
  std::function<void()> onFinish;
  // The default fetches over HTTP(S) with the configured certificate file and the size cap.
  Fetch fetch;

  // Starts the steps; reads the build's values from GameMain once, here.
  void Begin();
  void Update() override;
  void OnDestroy() override;

  Step step() const { return step_; }
  // Set when the steps end: the servers (no rows when nothing could be read), with
  // serverList built for GameMain.serverType. For LoginManager.staticServerListPool.
  const std::shared_ptr<StaticServerListPool>& serverListPool() const { return serverListPool_; }
  // This build's forced-update row when its `enable` is set; null for no forced update.
  const std::shared_ptr<const StaticUpdateUrlVo>& forceUpdate() const { return forceUpdate_; }
  // Where the server list came from: the address fetched, or the asset's name.
  const std::string& serverListSource() const { return serverListSource_; }

  // Whether a server-list name from the server-address file may go into an address: no
  // folders, no way up, nothing that ends the path or names a user, no control characters.
  static bool IsUsableListName(std::string_view name);
  // The fetch over the configured transport, for `fetch`.
  static std::optional<std::string> HttpFetch(const std::string& url, std::shared_ptr<Net::HttpStop> stop);

 private:
  struct Build {
    bool fromServer = false;
    int32_t platId = 1;
    int32_t serverType = 0;
    int32_t packageVersion = 1;
    std::string applicationId;
    std::string channelId = "0";
    std::string adTag;
  };

  void StartFetch(Step step, std::string url);
  void AfterAddresses(const std::optional<std::string>& text);
  void AfterList(const std::optional<std::string>& text);
  void LoadAsset();
  void FillList(const std::string& text);
  void CheckUpdate();
  void AfterUpdate(const std::optional<std::string>& text);
  void Finish();
  void StopWorker();

  Step step_ = Step::Idle;
  Build build_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<StaticServerListPool> serverListPool_;
  std::shared_ptr<const StaticUpdateUrlVo> forceUpdate_;
  std::string serverListSource_;
  std::jthread worker_;
  std::shared_ptr<Net::HttpStop> stop_;  // of the fetch on worker_
  std::mutex resultMutex_;
  bool arrived_ = false;
  std::optional<std::string> result_;
};

}  // namespace Veyrun
