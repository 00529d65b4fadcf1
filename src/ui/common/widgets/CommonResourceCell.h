#pragma once
// The currency counter of the top bars: the icon and owned amount of one resource or bag item,
// kept current from the role (1001) and bag (1003) responses; the diamond counter opens the
// recharge screen.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "core/services/IUIManager.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class PackageVo;

class CommonResourceCell : public Engine::Behaviour {
 public:
  static constexpr int32_t kChongZhiPanel = 1033;

  // Settings.
  int32_t specialLayer = kLayerOfId;
  int32_t resourceType = 1;
  int32_t resourceId = 1;
  // Authored.
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Texture> texIcon;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Engine::GameObject> objAdd;

  std::shared_ptr<PackageVo> packageVo;
  int64_t num = 0;
  CellAssets assetHandles;

  void Init();
  void OnRoleInfo(const Payload& obj);
  void OnPackageInfo(const Payload& obj);
  void BtnClick(Engine::GameObject* btn);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool started_ = false;
  int32_t listening_ = 0;  // the response subscribed to, 0 for none
};

}  // namespace Veyrun
