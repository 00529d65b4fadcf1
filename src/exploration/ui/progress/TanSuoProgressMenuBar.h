#pragma once
// A goal group row of the progress panel's folding view. Nothing builds these rows today: the
// panel lists its goals flat, as its list has always done.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "models/exploration/TanSuoMapVo.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct TanSuoProgressMenuBarData {
  std::vector<TanSuoProgressVo> tanSuoProgressVos;
  std::shared_ptr<TanSuoMapVo> tanSuoMapVo;
  std::function<void(int32_t groupId)> callback;
};

class TanSuoProgressMenuBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPath = "UI/TanSuoPanel/TanSuoProgressPanel/TanSuoProgressMenuBar";

  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Engine::GameObject> objFinish;
  std::vector<TanSuoProgressVo> tanSuoProgressVos;
  std::shared_ptr<TanSuoMapVo> tanSuoMapVo;
  std::function<void(int32_t groupId)> callback;

  static Prefab::Node Describe();

  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView();
};

}  // namespace Veyrun
