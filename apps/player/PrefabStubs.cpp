// veyrun-prefab-stubs: the prefab entries of the player's default package, taken from the code.
// Object templates are code: each is packed as a stub naming the path its owner registers, at the
// asset path the game loads it from, so every template the player's layers register is in the
// package and a new screen needs no hand-written file.
//   veyrun-prefab-stubs <folder>     writes <folder>/<default root><path>.prefab for each path
// The folder is emptied first, so a template no longer registered leaves the package.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "base/InstallScope.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/PathRules.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "player/PlayerSetup.h"

namespace fs = std::filesystem;
using namespace Veyrun;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: veyrun-prefab-stubs <folder>\n";
    return 2;
  }
  // What the installs report goes with the build's output.
  Engine::Debug::AddSink([](Engine::LogType type, std::string_view text) {
    if (type != Engine::LogType::Log) std::cerr << "veyrun-prefab-stubs: " << text << "\n";
  });
  const fs::path folder = argv[1];
  std::error_code ec;
  fs::remove_all(folder, ec);
  const fs::path root = folder / YooAssetManager::kDefaultRoot;
  fs::create_directories(root, ec);
  InstallScope layers = PlayerHost::InstallLayers();
  int written = 0;
  for (const std::string& path : Assets::PrefabRegistry::Paths()) {
    auto file = Assets::ResolveUnder(root, path + ".prefab");
    if (!file) {
      std::cerr << "veyrun-prefab-stubs: refused the registered path \"" << path << "\"\n";
      return 1;
    }
    fs::create_directories(file->parent_path(), ec);
    std::ofstream out(*file, std::ios::binary);
    out << path;
    if (!out.flush()) {
      std::cerr << "veyrun-prefab-stubs: cannot write " << file->string() << "\n";
      return 1;
    }
    ++written;
  }
  layers.End();
  std::cout << "wrote " << written << " prefab stubs to " << folder.string() << "\n";
  return 0;
}
