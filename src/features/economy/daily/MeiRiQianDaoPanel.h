#pragma once
// The thirty-day sign-in (457): thirty day cells over the server's day counter (response 1038),
// the sign-in request, and once today's reward is taken the countdown to the next 00:00 at
// UTC+8. The server hands out the reward; the screen only shows the state and asks.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
struct StaticQianDaoVo;

class MeiRiQianDaoCell : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/MeiRiQianDaoPanel/MeiRiQianDaoCell";
  static Prefab::Node Describe(const char* name);

  int32_t day = 0;
  Engine::Ref<Ui::Label> txtDay;
  Engine::Ref<DropItem> dropItem;
  std::shared_ptr<const StaticQianDaoVo> staticQianDaoVo;
  Engine::Ref<Engine::GameObject> objYiLingQu;
  Engine::Ref<Engine::GameObject> objWeiLingQu;
  Engine::Ref<Engine::GameObject> objWeiKaiFang;

  // Sets the day, follows 1038 and shows the header and the state.
  void Create(int32_t day);
  void ShowStatic();
  // Claimed before the current day, or on it once today's reward is taken; a day of 0 or below
  // changes nothing.
  void ShowView(const Payload& unused = {});
  void OnDestroy() override;

 private:
  bool listening_ = false;
};

class MeiRiQianDaoPanel : public BasePanel {
 public:
  static constexpr int32_t kDays = 30;
  static Prefab::Node Describe();

  Engine::Ref<Engine::GameObject> btnQianDao;
  Engine::Ref<Engine::GameObject> btnGuanBi;
  Engine::Ref<Engine::GameObject> objCountDown;
  Engine::Ref<Ui::Label> txtCountDown;
  std::vector<Engine::Ref<MeiRiQianDaoCell>> qiandaoList;
  int64_t targetTime = 0;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* btn);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
