/*
 * Checks the table that links scene ids to asset paths and member names. The cases go from id to
 * path or name and from name to id, and include ids without a row, which give empty text.
 */
#include "framework/ui/SceneId.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

TEST(SceneIds, AssetPathIsFolderAndName) {
  struct Case {
    int32_t sceneId;
    const char* path;
  };
  const Case cases[] = {
      {_3DSceneID::HeroScene, "3DScene/HeroScene/HeroScene"},
      {4, "3DScene/HeroScene/HeroShenHuaScene"},
      {6, "3DScene/TanSuo3DScene/TanSuo3DScene"},
      {18, "3DScene/XueZhanScene/XueZhanYaZhuScene"},
      {21, "3DScene/ShenHuaShiLianScene/ShenHuaShiLianMenuScene"},
      {27, "3DScene/WuJinScene/WuJinJinJieScene"},
      {101, "3DScene/TanSuo3DScene/TanSuoDialogScene"},
      {103, "3DScene/WeiJieTargetScene/WeiJieTargetScene"},
      // markers and ids without a row
      {_3DSceneID::Layer1, ""},
      {_3DSceneID::Layer2, ""},
      {8, ""},
      {14, ""},
      {-1, ""},
      {104, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sceneId);
    EXPECT_EQ(SceneIds::GetSceneString(c.sceneId), c.path);
  }
}

TEST(SceneIds, ThirtyDistinctMembers) {
  const auto all = SceneIds::All();
  EXPECT_EQ(all.size(), 30u);
  // A set drops duplicates, so equal sizes prove the 30 names distinct. The last code is 103,
  // which makes 104 in the path cases an id just past the end.
  std::set<std::string_view> names;
  for (const SceneEntry& e : all) names.insert(e.name);
  EXPECT_EQ(names.size(), all.size());
  EXPECT_EQ(all.back().code, 103);
}

TEST(SceneIds, ParseAndNameByExactMemberName) {
  EXPECT_EQ(SceneIds::Parse("TanSuo3DScene"), 6);
  EXPECT_EQ(SceneIds::Parse("Layer2"), 100);
  EXPECT_EQ(SceneIds::Name(102), "ZhaoMuRewardScene");
  EXPECT_EQ(SceneIds::Name(8), "");

  // The recorder starts after the earlier lookups, so the single error counted comes from the
  // failed Parse.
  Engine::LogRecorder log;
  EXPECT_EQ(SceneIds::Parse("HeroScene2"), std::nullopt);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace Veyrun
