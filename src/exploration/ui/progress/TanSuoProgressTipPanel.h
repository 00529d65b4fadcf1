#pragma once
// The progress tip (123): one goal whose count rose, with its count and, once complete, a claim
// button. It closes by itself after 2.5 s (4.8 s for a completed goal) or when claimed.

#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "models/exploration/TanSuoMapVo.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
struct StaticTanSuoMapVo;

class TanSuoProgressTipPanel : public BasePanel {
 public:
  static constexpr int32_t kRewardSlots = 3;

  float autoDestroyTime1 = 2.5f;
  float autoDestroyTime2 = 4.8f;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Engine::GameObject> objLingQu;
  Engine::Ref<Engine::GameObject> objRenWuZhong;
  Engine::Ref<Ui::Widget> widgetProgress;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Ui::Label> txtMapName;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Texture> imgIcon;
  TanSuoProgressVo tanSuoProgressVo;
  std::shared_ptr<TanSuoMapVo> tanSuoMapVo;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(const TanSuoProgressVo& vo, std::shared_ptr<TanSuoMapVo> map);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
  void AutoClose(const Payload& obj);
};

}  // namespace Veyrun
