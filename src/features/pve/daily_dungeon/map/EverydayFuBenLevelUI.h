#pragma once
// The in-level overlay of the daily-dungeon screen: the dungeon's name, the pick-up and kill
// counters (the finished colour exactly at the row count), the boxes' reward total, give up,
// close and auto-tracking; the result panel (417) once every box of the level is opened.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
class EverydayFuBenVo;
struct StaticEverydayFuBenResourceVo;

class EverydayFuBenLevelUI : public Engine::Behaviour {
 public:
  static constexpr const char* kGiveUpQuestion = "离开副本将失去副本内获得所有资源，是否立即离开。";

  Engine::Ref<Engine::Transform> transTask;
  Engine::Ref<Engine::Transform> trasnLeft;
  Engine::Ref<Engine::Transform> trasnRight;
  Engine::Ref<Engine::GameObject> btnGiveup;
  Engine::Ref<Engine::GameObject> btnClose;
  Engine::Ref<Engine::GameObject> btnAutoTracking;
  Engine::Ref<Ui::Label> txtMapName;
  Engine::Ref<Ui::Label> txtItem;
  Engine::Ref<Ui::Label> txtEnemy;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<DropItem> dropItem;
  Engine::Color colorFinish{1, 0.85f, 0.2f, 1};
  Engine::Color colorUnFinish{1, 1, 1, 1};
  int32_t type = 0;
  std::shared_ptr<EverydayFuBenVo> everydayFuBenVo;
  std::vector<std::shared_ptr<const StaticEverydayFuBenResourceVo>> resourceVos;
  bool quiting = false;

  void Start() override;
  void OnDestroy() override;

  void Create(int32_t type);
  void ShowStatic();
  void ShowView(const Payload& obj = {});
  void BtnClick(Engine::GameObject* button);
  void OnChangeLeftHand(const Payload& obj = {});
  void OnEverydayFuBen(const Payload& obj = {});
  void GiveUp(const Payload& obj = {});

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
