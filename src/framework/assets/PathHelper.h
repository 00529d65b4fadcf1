#pragma once
// Folder and file names of the legacy bundle layout.

#include <string_view>

namespace Veyrun {

class PathHelper {
 public:
  PathHelper() = delete;

  // Source folder of the bundle build; never read at run time.
  static constexpr std::string_view ABSOURCEPATH = "BuildBundle";
  // Folder under the streaming assets folder.
  static constexpr std::string_view STREAMINGASSETS_ABOUTPATH = "AssetBundle";
  // Folder under the persistent data folder.
  static constexpr std::string_view PERSISTENT_ABPATH = "AssetBundle";
  // The file list of the legacy version updater.
  static constexpr std::string_view FILELISTNAME = "AssetBundle_FileList.json";
};

}  // namespace Veyrun
