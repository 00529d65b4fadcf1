/*
 * Checks the platform name, package folder and channel-SDK lookups against one table of ids. Ids 5
 * and -7 have no name of their own: the number itself becomes the name and the folder falls back
 * to the Android one, while channelSdk stays false.
 */
#include "core/defines/PlatDefine.h"

#include <gtest/gtest.h>

namespace Veyrun {
namespace {

TEST(PlatDefine, NamesAndFoldersOfEveryPlatform) {
  struct Case {
    int32_t platId;
    std::string_view name;
    std::string_view folder;
    bool channelSdk;
  };
  const Case cases[] = {
      {0, "Plat_Test", "Orlen2/Test/", false},
      {1, "Plat_Android_NONE", "Orlen2/Android_NONE/", false},
      {2, "Plat_IOS_NONE", "Orlen2/IOS_NONE/", false},
      {3, "Plat_Android", "Orlen2/Android/", true},
      {4, "Plat_WeiXinXiaoYouXi", "Orlen2/WeiXinXiaoYouXi/", false},
      {5, "5", "Orlen2/Android/", false},
      {6, "Plat_IOS", "Orlen2/IOS/", true},
      {-7, "-7", "Orlen2/Android/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platId);
    EXPECT_EQ(PlatDefine::GetPlatName(c.platId), c.name);
    EXPECT_EQ(PlatDefine::GetPackageFolder(c.platId), c.folder);
    EXPECT_EQ(PlatDefine::IsChannelSdk(c.platId), c.channelSdk);
  }
}

}  // namespace
}  // namespace Veyrun
