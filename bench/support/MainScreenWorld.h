#pragma once
// The main-screen layer's screens without the entry object, loading through the real asset
// manager: this login's models, the frame hooks and timelines the entry object publishes, run as
// it runs them (the inbound messages dispatched in its frame), the layer's prefabs in a package,
// and tables the benchmark fills. Frame() is one rendered frame of 1/60 s.

#include <memory>
#include <string>
#include <vector>

#include "base/FrameCenterManager.h"
#include "base/InstallScope.h"
#include "base/TimeLine.h"
#include "platform/assets/Bundle.h"

namespace Veyrun {
class DataPool;
class StaticDataPool;
class YooAssetManager;
}  // namespace Veyrun

namespace Veyrun::Bench {

// The faces the social rows show: heroes 100, 101, … with the portraits "h0", "h1", … (their
// files for the package) and the main character's rank rows 1 to 150.
void FillFaceTables(StaticDataPool& tables, int heroes);
std::vector<Assets::BundleEntry> PortraitFiles(int heroes);

class MainScreenWorld {
 public:
  // The prefabs at `prefabs` (registered by the layer's install or before) and `extra` files in
  // the default package; `async` loads complete on a later frame, as on a phone.
  MainScreenWorld(const std::string& name, const std::vector<std::string>& prefabs,
                  std::vector<Assets::BundleEntry> extra = {}, bool async = true);
  ~MainScreenWorld();
  MainScreenWorld(const MainScreenWorld&) = delete;
  MainScreenWorld& operator=(const MainScreenWorld&) = delete;

  // Empty when the world stands; else why it does not.
  const std::string& error() const { return error_; }
  void Frame();

  InstallScope modelLayer;
  InstallScope mainLayer;
  std::unique_ptr<DataPool> pool;
  std::unique_ptr<StaticDataPool> tables;
  YooAssetManager* assets = nullptr;

 private:
  FrameCenterManager frames_, fixed_, late_;
  TimeLine frameLine_, fixedLine_;
  std::string error_;
};

}  // namespace Veyrun::Bench
