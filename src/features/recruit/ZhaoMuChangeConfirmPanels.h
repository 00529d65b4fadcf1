#pragma once
// The two questions of hero replacement: the swap confirm showing the drawn and the chosen hero
// (126), and the warning that the chosen hero's fragments already cover every remaining star
// (105) with its not-again-today box. Each OK closes the question and hands the chosen id on;
// closing it otherwise does nothing.

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroIcon;
class SelfCheckBox;
struct StaticHeroVo;

class ZhaoMuChangeHeroConfirmPanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<HeroIcon> heroIcon1, heroIcon2;
  Engine::Ref<Engine::GameObject> btnOK;

  int32_t originId = 0;
  std::shared_ptr<const StaticHeroVo> changeVo;
  std::function<void(int32_t)> cb;

  static Prefab::Node Describe();
  void Start() override;
  void Create(int32_t originId, const StaticHeroVo* changeVo, std::function<void(int32_t)> cb);
  void BtnClick(Engine::GameObject* btn);
};

class ZhaoMuChangeMaxStarConfirmPanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<Engine::GameObject> btnOK;
  Engine::Ref<SelfCheckBox> checkTip;

  int32_t id = 0;
  std::function<void(int32_t)> cb;

  static Prefab::Node Describe();
  void Start() override;
  void Create(int32_t id, std::function<void(int32_t)> cb);
  void OnSelect(SelfCheckBox* box);
  void BtnClick(Engine::GameObject* btn);
};

}  // namespace Veyrun
