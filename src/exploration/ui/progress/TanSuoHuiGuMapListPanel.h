#pragma once
// The review's map picker (125): every difficulty-0 map by name and picture; a tap gives the
// map's id to the opener's callback and closes the picker.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
struct StaticTanSuoMapVo;

class TanSuoHuiGuMapListPanel : public BasePanel {
 public:
  std::function<void(int32_t mapId)> callBack;
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& obj = {});
  void CallBack(int32_t id);
};

struct TanSuoHuiGuMapListBarData {
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  std::function<void(int32_t mapId)> callback;
};

class TanSuoHuiGuMapListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPath = "UI/TanSuoPanel/TanSuoTaskListPanel/TanSuoHuiGuMapListBar";

  Engine::Ref<Ui::Label> txtMapName;
  Engine::Ref<Ui::Sprite> imgMap;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  std::function<void(int32_t mapId)> callback;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(const Payload& data) override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked) override;
};

}  // namespace Veyrun
