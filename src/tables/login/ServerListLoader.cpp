/*
 * Loads the server list in steps, then checks whether the package must be updated, and finally
 * calls the finish callback. With server loading on, it fetches an address table, then the list
 * that table names; if that is off or the list fetch fails, it reads a bundled asset. Each fetch
 * runs on a worker that hands back only a result and a flag under a mutex. Update must be called
 * repeatedly, since it collects that result and starts the next step.
 */
#include "tables/login/ServerListLoader.h"

#include "tables/login/UpdateFileFetch.h"

#include <algorithm>
#include <chrono>

#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/UrlTool.h"
#include "core/defines/PlatDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/engine/Debug.h"
#include "platform/net/HttpClient.h"
#include "tables/StaticDataPool.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {

using Engine::Debug;

namespace {

// The file a fetched address names, for log lines: the query may carry values of the account.
std::string FileOf(const std::string& url) {
  // The query is cut off before the last slash is sought, so a slash inside the query cannot be
  // taken for a path separator. With no slash at all, rfind gives npos, npos + 1 is 0, and the
  // whole text is returned.
  std::string path = url.substr(0, url.find_first_of("?#"));
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

ServerListLoader::ServerListLoader() : fetch(&ServerListLoader::HttpFetch) {}

// The worker captures `this`, so it has to be joined before the members it writes to are
// destroyed.
ServerListLoader::~ServerListLoader() { StopWorker(); }

std::optional<std::string> ServerListLoader::HttpFetch(const std::string& url, std::shared_ptr<Net::HttpStop> stop) {
  return Tables::FetchUpdateFile(url, "tables.maxServerFileBytes", "ServerListLoader", FileOf(url), std::move(stop));
}

// The name comes from a fetched table and becomes part of a URL, so characters that would change
// the path, query or host are refused: "list_a.csv" passes, "../a" and "a?b" do not. An empty name
// passes as well. Reading bytes as unsigned keeps UTF-8 bytes above 0x7f from counting as control
// characters.
bool ServerListLoader::IsUsableListName(std::string_view name) {
  VEYRUN_HOTFIX(&ServerListLoader::IsUsableListName, name);
  if (name.find("..") != std::string_view::npos) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == '?' || c == '#' || c == '@') return false;
  return true;
}

void ServerListLoader::Begin() {
  VEYRUN_HOTFIX(&ServerListLoader::Begin, this);
  if (step_ != Step::Idle) return;
  // The build values are copied once, so all later steps work from the same set even if the entry
  // object changes or goes away.
  if (GameMain* main = GameMain::instance.Get()) {
    build_.fromServer = main->loadServerFromServer;
    build_.platId = main->platId;
    build_.serverType = main->serverType;
    build_.packageVersion = main->packageVersion;
    build_.applicationId = main->applicationId;
    build_.channelId = main->channelId;
    build_.adTag = main->adTag;
  } else {
    Debug::LogError("ServerListLoader: no entry object; reading the default platform's server-list asset");
  }
  if (build_.fromServer) {
    StartFetch(Step::FetchingAddresses, UrlTool::GetServerUrlConfigURL());
  } else {
    LoadAsset();
  }
}

void ServerListLoader::StartFetch(Step step, std::string url) {
  VEYRUN_HOTFIX(&ServerListLoader::StartFetch, this, step, url);
  // The old worker has to be gone before the flag and result are reset below, because that reset
  // takes no lock.
  StopWorker();
  step_ = step;
  arrived_ = false;
  result_.reset();
  // The worker gets its own copy of the function and never reads the `fetch` member from its
  // thread.
  Fetch fetchText = fetch;
  stop_ = std::make_shared<Net::HttpStop>();
  worker_ = std::jthread([this, fetchText, stop = stop_, url = std::move(url)] {
    // The fetch runs before the lock is taken, so Update never waits on the network. An empty
    // function counts as a failed fetch.
    std::optional<std::string> text = fetchText ? fetchText(url, stop) : std::nullopt;
    std::lock_guard<std::mutex> lock(resultMutex_);
    result_ = std::move(text);
    // A separate flag is needed because a failed fetch also leaves result_ empty.
    arrived_ = true;
  });
}

void ServerListLoader::Update() {
  VEYRUN_HOTFIX(&ServerListLoader::Update, this);
  if (step_ != Step::FetchingAddresses && step_ != Step::FetchingList && step_ != Step::FetchingUpdate) return;
  std::optional<std::string> text;
  {
    std::lock_guard<std::mutex> lock(resultMutex_);
    if (!arrived_) return;
    text = std::move(result_);
    arrived_ = false;
  }
  // Setting the flag is the worker's last work, so this join is brief. It happens before the
  // handler, which may start another worker.
  worker_.join();
  switch (step_) {
    case Step::FetchingAddresses: AfterAddresses(text); break;
    case Step::FetchingList: AfterList(text); break;
    default: AfterUpdate(text); break;
  }
}

// No failure here stops the sequence: a missing table, no matching row or an unusable name all
// leave `name` empty, and the list is then requested under the default name.
void ServerListLoader::AfterAddresses(const std::optional<std::string>& text) {
  VEYRUN_HOTFIX(&ServerListLoader::AfterAddresses, this, text);
  std::string name;
  if (text) {
    auto pool = std::make_shared<StaticServerConfigUrlPool>();
    Tables::TableReport report("ServerUrlConfig.csv");
    pool->AddData(StaticDataPool::LoadData(*text, &report));
    report.Log();
    if (const StaticServerConfigUrlVo* row = pool->GetStaticDataVoForTag(build_.applicationId, build_.adTag)) {
      if (IsUsableListName(row->serverUrl)) {
        name = row->serverUrl;
      } else {
        Debug::LogError("ServerListLoader: the server-list name for \"" + build_.applicationId +
                        "\" is not a file name; using the platform's default list");
      }
    }
  }
  std::string url = UrlTool::GetServerUrl(name);
  // The source is kept without its query because it appears in log lines and names the table
  // report.
  serverListSource_ = url.substr(0, url.find('?'));
  Debug::Log("ServerListLoader: server list " + serverListSource_);
  StartFetch(Step::FetchingList, std::move(url));
}

void ServerListLoader::AfterList(const std::optional<std::string>& text) {
  VEYRUN_HOTFIX(&ServerListLoader::AfterList, this, text);
  // Only a failed fetch falls back to the asset; an empty answer goes on to FillList and gives an
  // empty list.
  if (!text) {
    LoadAsset();
    return;
  }
  FillList(*text);
}

void ServerListLoader::LoadAsset() {
  VEYRUN_HOTFIX(&ServerListLoader::LoadAsset, this);
  const std::string path = "ServerLists/ServerList_" + PlatDefine::GetPlatName(build_.platId);
  serverListSource_ = path;
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Debug::LogError("ServerListLoader: no asset loader for " + path + "; the server list stays empty");
    FillList({});
    return;
  }
  // Set before the load starts, so a callback that runs during the call still passes its step
  // check.
  step_ = Step::LoadingAsset;
  std::weak_ptr<bool> alive = alive_;
  loader->LoadTextAsync(path, [this, alive, path](std::optional<std::string> text) {
    // The token is tested first, because step_ must not be read once the loader is destroyed.
    if (alive.expired() || step_ != Step::LoadingAsset) return;
    if (!text) Debug::LogError("ServerListLoader: no server-list asset " + path + "; the server list stays empty");
    FillList(text ? *text : std::string());
  });
}

void ServerListLoader::FillList(const std::string& text) {
  VEYRUN_HOTFIX(&ServerListLoader::FillList, this, text);
  auto pool = std::make_shared<StaticServerListPool>();
  if (!text.empty()) {
    Tables::TableReport report(serverListSource_);
    std::string lines;
    pool->AddData(StaticServerListPool::SplitLines(text, lines, &report));
    report.Log();
    pool->GetStaticDataListVo(build_.serverType);
  }
  // Published only after filling, and also for empty text, so the member then holds a pool with no
  // rows instead of null.
  serverListPool_ = std::move(pool);
  CheckUpdate();
}

void ServerListLoader::CheckUpdate() {
  VEYRUN_HOTFIX(&ServerListLoader::CheckUpdate, this);
  // A package at or above the expected version skips the fetch and finishes at once.
  if (build_.packageVersion < expectedPackageVersion) {
    StartFetch(Step::FetchingUpdate, UrlTool::GetUpdateUrl() + "ForceUpdate.csv");
  } else {
    Finish();
  }
}

void ServerListLoader::AfterUpdate(const std::optional<std::string>& text) {
  VEYRUN_HOTFIX(&ServerListLoader::AfterUpdate, this, text);
  if (text) {
    auto pool = std::make_shared<StaticUpdateUrlPool>();
    Tables::TableReport report("ForceUpdate.csv");
    pool->AddData(StaticDataPool::LoadData(*text, &report));
    report.Log();
    const StaticUpdateUrlVo* row = pool->GetStaticDataVoFor(build_.platId, build_.channelId, build_.adTag);
    // The pool is local to this block, so the row is kept through Hold and not as a bare pointer.
    // A missing or disabled row leaves forceUpdate_ as it was.
    if (row && row->enable) forceUpdate_ = pool->Hold(row);
  }
  Finish();
}

void ServerListLoader::Finish() {
  VEYRUN_HOTFIX(&ServerListLoader::Finish, this);
  step_ = Step::Done;
  if (onFinish) {
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // assign a new onFinish without replacing the function being executed.
    auto done = std::move(onFinish);
    onFinish = nullptr;
    done();
  }
}

void ServerListLoader::StopWorker() {
  // Stop is signalled before the join; the other way round, the join would wait for the fetch to
  // end by itself.
  if (stop_) stop_->Stop();
  if (worker_.joinable()) worker_.join();
  stop_.reset();
}

void ServerListLoader::OnDestroy() {
  VEYRUN_HOTFIX(&ServerListLoader::OnDestroy, this);
  // Dropping the token turns an asset callback still on its way into a no-op.
  alive_.reset();
  StopWorker();
  step_ = Step::Idle;
}

}  // namespace Veyrun
