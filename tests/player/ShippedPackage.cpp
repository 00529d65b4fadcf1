/*
 * Opens an asset package from its shipped files with every fetch refused, then reads text assets
 * and whole tables out of it. Open comes first, because it initialises the package that Text loads
 * from. LoadTables asks the store which locations it wants, reads each through Text and hands back
 * either the text or a miss.
 */
#include "ShippedPackage.h"

#include <chrono>
#include <vector>

#include "base/Settings.h"
#include "tables/StaticDataPool.h"

namespace Veyrun::Testing {

namespace {
constexpr const char* kRoot = "Assets/PackageResources/";
}  // namespace

::testing::AssertionResult ShippedPackage::Open(const Settings& settings) {
  Assets::InitializeParameters parameters;
  parameters.shippedRoot = settings.Get("assets.shippedRoot");
  parameters.cacheRoot = cache_.path();
  parameters.publicKeyHex = settings.Get("assets.publicKey");
  // Each fetch fails at once with "offline", so whatever loads came from local files.
  parameters.fetch = [](const std::string&, std::chrono::milliseconds, Assets::FetchStop*) {
    return Assets::FetchResult{false, 0, {}, "offline"};
  };
  std::shared_ptr<Assets::Operation> opened = package_.Initialize(parameters);
  // The status is read straight after Initialize, with no waiting: anything but Succeed at this
  // point counts as failure.
  if (opened->Status() == Assets::OperationStatus::Succeed) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << opened->Error();
}

std::shared_ptr<const std::string> ShippedPackage::Text(const std::string& location) {
  Assets::AssetHandlePtr handle = package_.LoadAssetSync(kRoot + location);
  const Assets::TextAsset* text = handle ? handle->Get<Assets::TextAsset>() : nullptr;
  // Copied into a string of its own, so the result does not depend on the handle, which ends with
  // this call.
  return text ? std::make_shared<const std::string>(text->text) : nullptr;
}

void ShippedPackage::LoadTables(StaticDataPool& store) {
  std::vector<std::string> urls;
  std::vector<TableTarget> targets;
  store.CreateData(urls, targets);
  // `urls` and `targets` run in parallel: index i names both the location and the table its text
  // belongs to.
  for (size_t i = 0; i < urls.size(); ++i) {
    if (std::shared_ptr<const std::string> text = Text(urls[i]))
      store.LoadedAsset(*text, targets[i]);
    else
      store.AssetMissing(targets[i]);
  }
  // Published once, after each target has had its text or its miss.
  store.PublishLoad();
}

}  // namespace Veyrun::Testing
