#pragma once
// The artifact skill info screen (1010): the artifact's icon, skill name and story over one row
// per skill level, each unlocked or locked with its unlock condition. While the hero detail
// screen is open it offers the way to the artifact page. It shows the hero as given and listens
// to nothing.
//
// A level above 1 counts as locked while the hero's artifact level is below the level the row's
// unlock text names (its openLevel); level 1 while the artifact is not open.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/formation/HeroInfoPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroVo;
struct StaticShenQiVo;
struct StaticSkillVo;

class HeroShenQiSkillInfoBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/HeroSkillPanel/HeroShenQiSkillInfoBar";
  static constexpr const char* kFirstLevelLock = "(伙伴5星史诗1阶开启)";

  HeroVo* heroVo = nullptr;
  const StaticSkillVo* staticSkillVo = nullptr;
  Engine::Ref<Ui::Label> txtLevel, txtTitle, txtDesc, txtUnlock;
  Engine::Ref<Ui::Widget> uiWidget;
  int32_t baseHeight = 40;
  Engine::Color zhudongColor{1, 0.8f, 0.4f, 1};
  Engine::Color colorGreen{0.2f, 0.8f, 0.2f, 1};
  Engine::Color colorGrey{0.5f, 0.5f, 0.5f, 1};

  static Prefab::Node Describe();
  // Whether the row's level is still locked for the hero.
  static bool Locked(const HeroVo* heroVo, const StaticSkillVo& row);

  void Create(HeroVo* heroVo, const StaticSkillVo* staticSkillVo);
  void ShowView();
};

// The formation's hero card configures it through its base.
class HeroShenQiSkillInfoPanel : public HeroShenQiSkillInfoPanelBase {
 public:
  static constexpr const char* kOpenTip = "需要伙伴5星史诗1开启";

  HeroVo* heroVo = nullptr;
  const StaticShenQiVo* staticShenQiVo = nullptr;
  const StaticSkillVo* staticSkillVo = nullptr;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtDesc1, txtDesc2;
  Engine::Ref<Ui::Widget> widgetDesc;
  int32_t descBaseHeight = 50;
  Engine::Ref<Engine::Transform> tsEft;
  Engine::Ref<Ui::Widget> tsSkillEffect;
  std::vector<Engine::Ref<HeroShenQiSkillInfoBar>> bars;
  Engine::Ref<Engine::GameObject> btnOpen, btnGo;

  static Prefab::Node Describe();

  void Start() override;
  void Create(HeroVo* heroVo) override;
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* button);

 private:
  void OnRowsLoaded(uint64_t show, const Assets::Asset* asset);
  void GoToPage();

  uint64_t show_ = 0;
  float height_ = 0;  // the running height of the layout
};

}  // namespace Veyrun
