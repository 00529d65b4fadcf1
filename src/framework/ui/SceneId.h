#pragma once
// Ids of the 3D scenes screens show behind or between their widgets. Ids below 100 go to the
// first scene layer, the others to the second; 0 and 100 only mark where each layer starts.
//
// X(name, id, folder): the asset is "3DScene/<folder>/<name>"; folder is "" for the markers.
// The list stays in value order (name lookup bisects). Ids 8 and 14 are not used.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#define VEYRUN_3D_SCENE_IDS(X)                                                                                      \
  X(Layer1, 0, "")                                                                                                  \
  X(HeroScene, 1, "HeroScene")                                                                                      \
  X(BattleScene, 2, "BattleScene") X(BuZhenScene, 3, "BuZhenScene") X(HeroShenHuaScene, 4, "HeroScene")             \
      X(BattleInfoScene, 5, "BattleInfoScene") X(TanSuo3DScene, 6, "TanSuo3DScene")                                 \
          X(MainCharactorScene, 7, "MainCharactorScene") X(ZhaoMuScene, 9, "ZhaoMuScene")                           \
              X(ShenGeShiLianScene, 10, "ShenGeShiLianScene") X(EverydayFuBenScene, 11, "EverydayFuBenScene")       \
                  X(BattleResultScene, 12, "BattleResultScene") X(ShenHuaShiLianScene, 13, "ShenHuaShiLianScene")   \
                      X(HeroShenQiScene, 15, "HeroScene") X(HeroShenQiGetScene, 16, "HeroScene")                    \
                          X(HomeCityScene, 17, "HomeCityScene") X(XueZhanYaZhuScene, 18, "XueZhanScene")            \
                              X(XianDingZhaoMuScene, 19, "XianDingZhaoMuScene")                                     \
                                  X(ShouChongScene, 20, "ShouChongScene")                                           \
                                      X(ShenHuaShiLianMenuScene, 21, "ShenHuaShiLianScene")                         \
                                          X(ShouChongLiBaoScene, 22, "ShouChongLiBaoScene")                         \
                                              X(ZJWXBossScene, 23, "ZJWXBossScene") X(DaTieScene, 24, "DaTieScene") \
                                                  X(WuJinScene, 25, "WuJinScene")                                   \
                                                      X(ShuangMianBossScene, 26, "ShuangMianBossScene")             \
                                                          X(WuJinJinJieScene, 27, "WuJinScene") X(Layer2, 100, "")  \
                                                              X(TanSuoDialogScene, 101, "TanSuo3DScene")            \
                                                                  X(ZhaoMuRewardScene, 102, "ZhaoMuScene")          \
                                                                      X(WeiJieTargetScene, 103, "WeiJieTargetScene")

namespace Veyrun {

// Enumerators live in their own namespace: the scene classes carry the names of their scenes.
namespace Scenes {
enum _3DSceneID : int32_t {
#define VEYRUN_3D_SCENE_ENUMERATOR(name, id, folder) name = id,
  VEYRUN_3D_SCENE_IDS(VEYRUN_3D_SCENE_ENUMERATOR)
#undef VEYRUN_3D_SCENE_ENUMERATOR
};
}  // namespace Scenes
using Scenes::_3DSceneID;

struct SceneEntry {
  int32_t code;
  std::string_view name;
  std::string_view folder;  // "" for the layer markers
};

class SceneIds {
 public:
  // The member of that exact name; none (and an error line) for a name no member has.
  static std::optional<int32_t> Parse(std::string_view memberName);
  // The member's name for logs; "" for a number no member has.
  static std::string_view Name(int32_t id);
  // The scene's asset path; "" for the markers and for ids without a scene.
  static std::string GetSceneString(int32_t sceneId);
  // Every member, markers included, in value order.
  static std::span<const SceneEntry> All();
};

}  // namespace Veyrun
