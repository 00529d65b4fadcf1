#pragma once
// Asset paths the view builds from table cells and records are manifest keys: a path with a
// ".." segment, an absolute path or a NUL is refused (logged) before it reaches a loader.

#include <string>

namespace Veyrun::ViewAssetPaths {

bool Safe(const std::string& url);

}  // namespace Veyrun::ViewAssetPaths
