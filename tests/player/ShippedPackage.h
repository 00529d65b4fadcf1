#pragma once
// The player's own package as the shipped files alone (nothing is downloaded), and its tables
// read into a store as the loading screen reads them: every asset of the full load, one after
// the other.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "platform/assets/Package.h"

namespace Veyrun {
class Settings;
class StaticDataPool;
}  // namespace Veyrun

namespace Veyrun::Testing {

class ShippedPackage {
 public:
  // Opens the package at the shipped root and public key of `settings`.
  ::testing::AssertionResult Open(const Settings& settings);
  // The text of a shipped asset below the package's root; null when the package lacks it.
  std::shared_ptr<const std::string> Text(const std::string& location);
  // Every table of the loads into `store`, published.
  void LoadTables(StaticDataPool& store);

 private:
  TempFolder cache_{"veyrun-shipped-package"};
  Assets::Package package_{"DefaultPackage"};
};

}  // namespace Veyrun::Testing
