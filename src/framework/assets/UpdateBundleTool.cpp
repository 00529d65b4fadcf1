/*
 * Brings the legacy bundles up to date at start: first the shipped copy, then the server's version
 * table, then the bundle lists of newer versions, then the bundles themselves. StartLoad is the
 * hub: each finished step calls it again, and urlIndex and loadIndex tell it what comes next. The
 * new version is stored only after the last bundle is written, so an interrupted run is repeated
 * from the old version. UpdateFinish closes the run by loading the manifest, starting the hot-fix
 * scripts and sending the finish event; a failed bundle download ends in a dialog instead.
 */
#include "framework/assets/UpdateBundleTool.h"

#include <algorithm>
#include <memory>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/UrlTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IUIManager.h"
#include "framework/assets/BundleResManager.h"
#include "framework/assets/ConfinedFile.h"
#include "framework/assets/ILegacyScripts.h"
#include "framework/assets/LegacyUpdateFiles.h"
#include "framework/assets/PathHelper.h"
#include "framework/assets/StreamingAssetsCopyToPersistentData.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/net/WebRequest.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

using Engine::Debug;

namespace {

// The address without its query, for log lines.
std::string Shown(const std::string& url) { return EscapeForLog(url.substr(0, url.find('?'))); }

// The event carries one text, "phase#index#count": phase 0 counts version lists and phase 1
// bundles, so "0#1#3" is the second of three lists.
void Progress(int32_t phase, std::size_t index, std::size_t count) {
  EventCenter::instance().CallEvent(GameEventTypeDefine::UPDATE_PROGRESS,
                                    std::to_string(phase) + "#" + std::to_string(index) + "#" + std::to_string(count));
}

// Every script answered (text or none) before the first one runs, in list order.
struct ScriptRun {
  // Names, texts and answered share the list position as index, and all three must have their full
  // size before the first Answer.
  std::vector<std::string> names;
  std::vector<std::optional<std::string>> texts;
  std::vector<bool> answered;
  std::size_t answers = 0;

  void Answer(std::size_t index, const std::optional<std::string>& text) {
    // A repeated answer for one script must not count twice, or the run would start while another
    // text is still awaited.
    if (answered[index]) return;
    answered[index] = true;
    texts[index] = text;
    // With three scripts answering in the order 2, 0, 1, nothing runs until the third answer; then
    // 0, 1 and 2 run in turn.
    if (++answers < names.size()) return;
    ILegacyScripts& scripts = LegacyScriptsSeam::Get();
    for (std::size_t i = 0; i < names.size(); ++i) {
      // A script without text is passed over and does not hold back those after it.
      if (!texts[i]) continue;
      if (!scripts.DoScript(names[i], *texts[i]))
        Debug::LogWarning("legacy hot-fix script \"" + EscapeForLog(names[i]) + "\" failed; the next one runs");
    }
  }
};

}  // namespace

void UpdateBundleTool::Awake() {
  VEYRUN_HOTFIX(&UpdateBundleTool::Awake, this);
  // File names are appended directly to both addresses with no slash put between, so each must
  // already end as a prefix. They have to be set before CheckUpdate runs.
  ConfigUrl = UrlTool::GetUpdateUrl();
  BundleLoadUrl = UrlTool::GetBundleUrl();
}

// Takes the text before the first dot: "102.txt" gives "102". A line without a dot, or starting
// with one, has no version and is ignored by the callers.
std::optional<std::string> UpdateBundleTool::VersionOf(std::string_view line) {
  VEYRUN_HOTFIX(&UpdateBundleTool::VersionOf, line);
  std::size_t dot = line.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return std::string(line.substr(0, dot));
}

// Keeps what stands before the first "#", so "init#3" gives "init"; the order of the lines becomes
// the order in which the scripts run.
std::vector<std::string> UpdateBundleTool::HotFixScriptNames(std::string_view text) {
  VEYRUN_HOTFIX(&UpdateBundleTool::HotFixScriptNames, text);
  std::vector<std::string> names;
  int32_t number = 0;
  for (const std::string& line : SplitLines(text)) {
    // Counted before any line is skipped, so the number in the log matches the line's place in the
    // list.
    ++number;
    if (line.size() <= 1) continue;
    std::size_t hash = line.find('#');
    if (hash == std::string::npos) {
      Debug::LogError(std::string(kHotFixList) + " line " + std::to_string(number) + ": no \"#\" in \"" +
                      EscapeForLog(line) + "\"; the line is skipped");
      continue;
    }
    names.push_back(line.substr(0, hash));
  }
  return names;
}

void UpdateBundleTool::StartUpdate() {
  VEYRUN_HOTFIX(&UpdateBundleTool::StartUpdate, this);
  auto* copier = gameObject()->AddComponent<StreamingAssetsCopyToPersistentData>();
  Engine::Ref<UpdateBundleTool> self(this);
  // Exactly one of two ways leads on: when a copy starts, the callback calls StartUpdateServer at
  // its end; when none is needed, the callback is dropped and the line below calls it.
  bool ready = copier->StartCopy(std::string(PathHelper::STREAMINGASSETS_ABOUTPATH),
                                 std::string(PathHelper::PERSISTENT_ABPATH), std::string(kShippedVersion), [self] {
                                   if (self) self->StartUpdateServer();
                                 });
  if (ready) StartUpdateServer();
}

void UpdateBundleTool::StartUpdateServer() {
  VEYRUN_HOTFIX(&UpdateBundleTool::StartUpdateServer, this);
  GameMain* main = GameMain::instance.Get();
  // Ends the update without asking the server; the manifest and scripts are still loaded. Without
  // a GameMain the check goes ahead.
  if (main && main->inReview) return UpdateFinish();
  // With an empty stored version, every table line that has a version counts as newer.
  if (forceUpdate) Store::PlayerPrefs::SetString(kMaxVersionKey, "");
  CheckUpdate();
}

void UpdateBundleTool::CheckUpdate() {
  VEYRUN_HOTFIX(&UpdateBundleTool::CheckUpdate, this);
  StartCoroutine(CheckUpdateRoutine());
}

Engine::Routine UpdateBundleTool::CheckUpdateRoutine() {
  // Lists and indexes start afresh, so a second check does not resume in the middle of an earlier
  // one.
  needLoad.clear();
  loadedUrl.clear();
  ResUrl.clear();
  urlIndex = 0;
  loadIndex = 0;
  // The random number varies the address from one request to the next, so a cache that goes by
  // address is unlikely to answer with an old table.
  std::unique_ptr<Net::WebRequest> request = Net::WebRequest::Get(
      ConfigUrl + "versiontable.txt?a=" + std::to_string(Engine::Random::Range(0, 99999999)), LegacyRequestOptions());
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  std::vector<std::string> lines;
  // A failed request leaves `lines` empty: no version is queued, and StartLoad goes straight to
  // its end with the stored version unchanged.
  if (!request->error().empty()) {
    Debug::LogError("CheckUpdate error：" + EscapeForLog(request->error()));
  } else {
    Debug::Log("txt:" + EscapeForLog(request->bytes()));
    lines = SplitLines(request->bytes());
  }
  maxVersion = Store::PlayerPrefs::GetString(kMaxVersionKey);
  for (const std::string& line : lines) {
    std::optional<std::string> version = VersionOf(line);
    // Compared as text, and always with the stored version, as maxVersion does not change in this
    // loop. With "101" stored, "101.txt" is dropped while "102.txt" and "103.txt" are kept.
    if (version && maxVersion < *version) ResUrl.push_back(line);
  }
  StartLoad();
}

// Works through the version lists before the first bundle, since each list may add to needLoad.
// Every call starts one request at most and returns; the finished request calls it again.
void UpdateBundleTool::StartLoad() {
  VEYRUN_HOTFIX(&UpdateBundleTool::StartLoad, this);
  if (urlIndex < static_cast<int32_t>(ResUrl.size())) {
    std::optional<std::string> version = VersionOf(ResUrl[static_cast<std::size_t>(urlIndex)]);
    // Takes the highest version whatever the order of the table: "103" followed by "102" leaves
    // "103". It is only held in memory until the bundles are done.
    if (version && maxVersion < *version) maxVersion = *version;
    Progress(0, static_cast<std::size_t>(urlIndex), ResUrl.size());
    LoadUpdateConfig2();
    return;
  }
  // Also sent when nothing is left to load, so listeners see index equal to count: two bundles
  // report 0, 1 and 2 of 2.
  Progress(1, static_cast<std::size_t>(loadIndex), needLoad.size());
  if (loadIndex < static_cast<int32_t>(needLoad.size())) {
    std::string path = needLoad[static_cast<std::size_t>(loadIndex)];
    // Moved on before the request starts, so the next StartLoad takes the following bundle.
    ++loadIndex;
    LoadOne2(BundleLoadUrl + path, path);
    return;
  }
  if (GameMain* main = GameMain::instance.Get()) main->resourceVersion = maxVersion;
  // Reached only when all lists and bundles are done; storing it earlier would make the next start
  // skip bundles that never arrived.
  Store::PlayerPrefs::SetString(kMaxVersionKey, maxVersion);
  Debug::Log("maxVersion:" + maxVersion + "   load complate");
  UpdateFinish();
}

void UpdateBundleTool::LoadUpdateConfig2() {
  VEYRUN_HOTFIX(&UpdateBundleTool::LoadUpdateConfig2, this);
  StartCoroutine(LoadUpdateConfigRoutine());
}

Engine::Routine UpdateBundleTool::LoadUpdateConfigRoutine() {
  co_await Engine::NextFrame{};
  std::string url = ConfigUrl + ResUrl[static_cast<std::size_t>(urlIndex)];
  Debug::Log("start LoadUpdateConfig:" + Shown(url));
  // Advanced after the address is built and before the wait, so the StartLoad at the end of this
  // routine takes the next list.
  ++urlIndex;
  std::unique_ptr<Net::WebRequest> request = Net::WebRequest::Get(url, LegacyRequestOptions());
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (!request->error().empty()) {
    // The bundles of this version are missing: the stored version stays where it was, and the
    // run still ends with the manifest and the hot-fix scripts.
    Debug::LogError("LoadUpdateConfig error: " + Shown(url) + ": " + EscapeForLog(request->error()));
    UpdateFinish();
    co_return;
  }
  loadIndex = 0;
  for (const std::string& line : SplitLines(request->bytes())) {
    if (line.size() <= 1) continue;
    // The line becomes both part of the download address and the file name in the storage, so it
    // must be a confined path.
    if (!Assets::IsSafeLocation(line)) {
      Debug::LogError("LoadUpdateConfig: " + Shown(url) + " names \"" + EscapeForLog(line) +
                      "\", which is no bundle path; skipped");
      continue;
    }
    // A bundle named by several versions is fetched once, at the place where it was first named.
    if (std::find(needLoad.begin(), needLoad.end(), line) == needLoad.end()) needLoad.push_back(line);
  }
  StartLoad();
}

void UpdateBundleTool::LoadOne2(const std::string& path, const std::string& saveUrl) {
  VEYRUN_HOTFIX(&UpdateBundleTool::LoadOne2, this, path, saveUrl);
  if (std::find(loadedUrl.begin(), loadedUrl.end(), path) != loadedUrl.end()) {
    Debug::Log("had been loaded:" + Shown(path));
    StartCoroutine(NextFrameStartLoad());
    return;
  }
  StartCoroutine(LoadOneRoutine(path, saveUrl));
}

// The wait lets the StartLoad that led here return before the next one begins, so skipped bundles
// do not pile up nested calls.
Engine::Routine UpdateBundleTool::NextFrameStartLoad() {
  co_await Engine::NextFrame{};
  StartLoad();
}

// Both texts are taken by value: the routine outlives the call that started it, and references to
// the caller's strings would dangle after the first wait.
Engine::Routine UpdateBundleTool::LoadOneRoutine(std::string path, std::string saveUrl) {
  Debug::Log("start LoadOne:" + Shown(path));
  std::unique_ptr<Net::WebRequest> request = Net::WebRequest::Get(path, LegacyRequestOptions());
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  std::string error = request->error();
  if (error.empty()) {
    const std::string& bytes = request->bytes();
    ConfinedFile::WriteWhole(StorageRoot(), saveUrl, bytes, &error);
  }
  if (!error.empty()) {
    Failed("LoadOne error: " + Shown(path) + ": " + EscapeForLog(error));
    // Stops the chain: neither StartLoad nor UpdateFinish follows, the stored version stays as it
    // was, and the next start asks for this version's bundles again.
    co_return;
  }
  // Recorded only after the file is written, so a failed download never counts as loaded.
  loadedUrl.push_back(path);
  StartLoad();
}

void UpdateBundleTool::Failed(const std::string& what) {
  VEYRUN_HOTFIX(&UpdateBundleTool::Failed, this, what);
  Debug::LogError(what);
  ConfirmRequest request;
  request.desc = "下载失败，请退出游戏，重新进入游戏";
  request.exceptGuide = true;
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

void UpdateBundleTool::UpdateFinish() {
  VEYRUN_HOTFIX(&UpdateBundleTool::UpdateFinish, this);
  // Loaded after the downloads, so a manifest among the new files is the one read.
  BundleResManager::LoadManifest();
  ILegacyScripts& scripts = LegacyScriptsSeam::Get();
  scripts.AddLoader();
  scripts.GetText(kHotFixList, [](const std::optional<std::string>& list) {
    if (!list) return;
    // Shared by the callbacks below, which keep it alive until the last of them is released. An
    // empty list starts no fetch, and so no script.
    auto run = std::make_shared<ScriptRun>();
    run->names = HotFixScriptNames(*list);
    run->texts.resize(run->names.size());
    run->answered.resize(run->names.size(), false);
    // Every name is known before the first fetch starts, so one answering at once cannot end
    // the run early.
    const std::vector<std::string> names = run->names;
    for (std::size_t i = 0; i < names.size(); ++i)
      LegacyScriptsSeam::Get().GetText(names[i],
                                       [run, i](const std::optional<std::string>& text) { run->Answer(i, text); });
  });
  // Sent without waiting for the script texts: when these answer later, the scripts run after this
  // event, so listeners cannot count on them.
  EventCenter::instance().CallEvent(GameEventTypeDefine::UPDATE_FINISH);
}

}  // namespace Veyrun
