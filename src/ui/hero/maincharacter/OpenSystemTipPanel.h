#pragma once
// The unlock tips (2025) the rank-up result opens at the end of its sequence: one page per new
// main skill, then per system opened, then the formation slot; the close button turns the page
// (taps within `clickableTime` of the last accepted one are ignored) and closes after the last.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class MainSkillBar;
struct StaticSystemOpenVo;
struct StaticZhuJueWeiJieVo;

class OpenSystemTipPanel : public BasePanel {
 public:
  static constexpr const char* kPageSound = "UI/8-xtkq";

  float clickableTime = 2;
  float lastClickTime = 0;
  Engine::Ref<Engine::GameObject> btnClose;
  Engine::Ref<Engine::GameObject> objSystem, objSkill, objBuZhen;
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> txtName, txtDesc;
  Engine::Ref<MainSkillBar> mainSkillBar;
  Engine::Ref<Ui::Label> txtBuZhenName, txtBuZhenDesc;
  std::deque<std::shared_ptr<const StaticSystemOpenVo>> staticSystemOpenVos;
  std::shared_ptr<const StaticSystemOpenVo> nowVo;
  std::deque<SkillMainLevelVo> staticSkillVos;
  SkillMainLevelVo nowSkillVo;
  std::shared_ptr<const StaticZhuJueWeiJieVo> nowBuZhenWeiJie, nextBuZhenWeiJie;
  bool buzhenOpen = false;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  void InitSkill(const std::vector<SkillMainLevelVo>& skills);
  void InitSystem(const std::vector<std::shared_ptr<const StaticSystemOpenVo>>& systems);
  void InitBuZhen(std::shared_ptr<const StaticZhuJueWeiJieVo> now, std::shared_ptr<const StaticZhuJueWeiJieVo> next);
  void Show();
  void BtnClick(Engine::GameObject* btn);

 private:
  void ShowSkillPage();
  void ShowSystemPage();
  void ShowBuZhenPage();
  void ShowOnly(const Engine::Ref<Engine::GameObject>& page);
};

}  // namespace Veyrun
