#pragma once
// A row of numbered page buttons centred on the current page, with left and right arrows.
// Each button shows page `offset` + `nowIndex`, hides outside minIndex … maxIndex and looks
// locked above `lockIndex`; a locked page (clicked, or reached by the right arrow) calls
// `callBackDisable` instead of being selected.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class SwitchBtn : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> groupEnable;
  Engine::Ref<Engine::GameObject> groupDisable;
  Engine::Ref<Ui::Label> txtIndex;
  int32_t offset = 0;
  int32_t nowIndex = 0;
  int32_t minIndex = 0;
  int32_t maxIndex = 0;
  int32_t lockIndex = 0;
  std::function<void(int32_t)> onClick;

  bool Enable() const { return enable_; }
  void SetEnable(bool enable);
  // The page this button shows.
  int32_t Page() const { return offset + nowIndex; }

  void Awake() override;
  void Init(int32_t nowIndex, int32_t minIndex, int32_t maxIndex, int32_t lockIndex);

 private:
  bool enable_ = true;
};

class SwitchGroup : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<SwitchBtn>> switchBtns;
  Engine::Ref<SwitchBtn> centerBtn;
  Engine::Ref<Engine::GameObject> btnLeft;
  Engine::Ref<Engine::GameObject> btnRight;
  int32_t minIndex = 0;
  int32_t maxIndex = 0;
  int32_t lockIndex = 0;
  int32_t nowIndex = 0;
  std::function<void(int32_t)> callBack;
  std::function<void(int32_t)> callBackDisable;

  void Awake() override;
  void Start() override;
  void Init(int32_t minIndex, int32_t maxIndex, int32_t lockIndex);
  void SetIndex(int32_t index);
  void ShowView();
  void OnCellClick(int32_t page);
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
