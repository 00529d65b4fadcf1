#pragma once
// The legacy bundle updater, ready for a caller (nothing in the client starts it): copies the
// bundles shipped inside the application to the writable storage on a first start, reads the
// update server's version table, fetches the bundles that every newer version file names (each
// once) into the storage's "AssetBundle" folder, then loads the legacy manifest and runs the
// legacy hot-fix list's scripts, which come from the verified packages only.
//
// Each step is a routine that polls its web request once per frame. UPDATE_PROGRESS (100002)
// reports "phase#index#count" (0: version files, 1: bundles) and UPDATE_FINISH (100003) the end.
// "maxVersion" is stored only once every bundle of the run is in: a failed version file still
// finishes (logged) without advancing it, and a failed bundle stops the run with a dialog asking
// the player to restart. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {

class UpdateBundleTool : public Engine::Behaviour {
 public:
  static constexpr std::string_view kShippedVersion = "version1558669527754";
  static constexpr std::string_view kHotFixList = "luaHotFix/luatable.ab";

  // Clears both stored versions before they are compared, so everything is copied and fetched
  // again; nothing in the client sets it.
  static inline bool forceUpdate = false;

  std::vector<std::string> needLoad;
  int32_t loadIndex = 0;
  std::string ConfigUrl;
  std::string BundleLoadUrl;
  std::vector<std::string> ResUrl;
  int32_t urlIndex = 0;
  std::string maxVersion;
  std::vector<std::string> loadedUrl;

  // Takes the update address (UrlTool.GetUpdateUrl).
  void Awake() override;

  void StartUpdate();
  void StartUpdateServer();
  void CheckUpdate();
  void StartLoad();
  void LoadUpdateConfig2();
  void LoadOne2(const std::string& path, const std::string& saveUrl);
  void UpdateFinish();

  // The version of a version-table line: its text before the first "."; none for a line without
  // "." or beginning with one.
  static std::optional<std::string> VersionOf(std::string_view line);
  // The script names of the legacy hot-fix list: lines of one character or less are skipped,
  // and so is a line without "#" (logged); a name is the text before the first "#".
  static std::vector<std::string> HotFixScriptNames(std::string_view text);

 private:
  Engine::Routine CheckUpdateRoutine();
  Engine::Routine LoadUpdateConfigRoutine();
  Engine::Routine LoadOneRoutine(std::string path, std::string saveUrl);
  Engine::Routine NextFrameStartLoad();
  void Failed(const std::string& what);
};

}  // namespace Veyrun
