/*
 * Builds two loaded handles that share a release counter and checks what ReleaseAll does to a list
 * of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/assets/AssetHandle.h"

namespace Veyrun::Assets {
namespace {

TEST(AssetHandleTest, ReleaseAllReleasesEachHandleOnceAndEmptiesTheList) {
  int released = 0;
  auto loaded = [&released] {
    auto handle = std::make_shared<AssetHandle>("Tex/bg");
    handle->Succeed(nullptr, [&released] { ++released; });
    return handle;
  };
  const AssetHandlePtr kept = loaded();
  // The null entry adds nothing: three entries give a count of two.
  std::vector<AssetHandlePtr> handles{kept, nullptr, loaded()};
  ReleaseAll(handles);
  EXPECT_EQ(released, 2);
  EXPECT_TRUE(handles.empty());
  kept->Release();  // already given up: counts nothing
  EXPECT_EQ(released, 2);
}

}  // namespace
}  // namespace Veyrun::Assets
