#include <array>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "ui/main/MainScreens.h"
#include "ui/main/homecity/HomeCityScene.h"

namespace Veyrun {

namespace {

// The default town: each building carries the name of its hub button, so the hub's forwarded
// taps find it, and stands on a ring of rows before the camera (which looks down −z).
struct DefaultBuilding {
  const char* name;
  const char* panel;
};
constexpr std::array<DefaultBuilding, 19> kDefaultCity = {{
    {"btnChenLieGuan", "ChenLiePinListPanel"},
    {"btnDaZaoGuan", "DaZaoGuanPanel"},
    {"btnShenYuan", "ShenYuanPanel"},
    {"btnShop", "ShopPanel"},
    {"btnTuJianGuan", "HuoBanTuJianListPanel"},
    {"btnZhaoMu", "ZhaoMuPanel"},
    {"btnJiTan", "JiTanPanel"},
    {"btnMuShen", "MuShenPanel"},
    {"btnWeiMianZhan", "WeiMianZhanPanel"},
    {"btnShouLingZhan", "ShouLingZhanPanel"},
    {"btnWuJinJinJie", "WuJinJinJiePanel"},
    {"btnWuJin", "WuJinPanel"},
    {"btnPVP", "PVPPanel"},
    {"btnXueZhan", "XueZhanChallengePanel"},
    {"btnShenGeShiLian", "ShenGeShiLianListPanel"},
    {"btnQunXingZanGe", "ZanGeMenuPanel"},
    {"btnShenHuaShiLian", "ShenHuaShiLianListPanel"},
    {"btnFuBen", "EverydayFuBenListPanel"},
    {"btnXueZhanDianFeng", "XueZhanDianFengPanel"},
}};

Prefab::Node DefaultCity() {
  std::vector<Prefab::Node> buildings;
  constexpr int kPerRow = 5;
  for (size_t i = 0; i < kDefaultCity.size(); ++i) {
    const int row = static_cast<int>(i) / kPerRow;
    const int column = static_cast<int>(i) % kPerRow;
    HomeCityScene::BuildingSpec spec;
    spec.name = kDefaultCity[i].name;
    spec.panelIdString = kDefaultCity[i].panel;
    spec.position = {static_cast<float>(column - kPerRow / 2) * 12, 0, -static_cast<float>(row) * 12};
    buildings.push_back(HomeCityScene::Building(spec));
  }
  // A town some 60 wide: the zoom runs from close over the roofs to the whole town.
  return HomeCityScene::Describe(std::move(buildings), [](HomeCityScene& scene) {
    scene.near = 15;
    scene.far = 80;
    scene.lookAtTop = 4;
    scene.lookAtBottom = -2;
  });
}

}  // namespace

void MainScreens::InstallHomeCityScene(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallHomeCityScene, scope);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::HomeCityScene), DefaultCity);
}

}  // namespace Veyrun
