#pragma once
// The strip along the top of the main screen (asset "UI/MainPanel/RoleInfoBar"): avatar, name,
// rank and its experience, gold, diamonds, total power, the chat button and the button groups of
// the two hub tabs with their expand/collapse control. The main button group sits inside it.

#include <cstdint>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun {

class MainBtnGroup;

class RoleInfoBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/MainPanel/RoleInfoBar";
  // The sprites of the main screen's own widgets.
  static constexpr const char* kAtlas = "MainPanelAtlas";
  // Where the button groups sit while the expand control is not there yet.
  static constexpr float kGroupXWithoutControl = 68;
  // Shown for a role that still carries its id as its name.
  static constexpr const char* kUnnamed = "Dravik";

  static Prefab::Node Describe();

  // The main panel names the screen shown after each tab switch (a PANEL_ID member).
  void SetNowPanel(int32_t panelId);
  void OnRoleInfo(const Payload& obj);
  void OnRoleHeroInfo(const Payload& obj);
  void CheckButtonOpen(const Payload& obj);
  void BtnClick(Engine::GameObject* btn);
  // The rank-up result screen, for trying it out.
  void TestResult();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Authored.
  Engine::Ref<Ui::Texture> imgHead;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Sprite> imgExp;
  Engine::Ref<Ui::Label> txtWeiJieLevel;
  Engine::Ref<Ui::Label> txtWeiJie;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtJinBi;
  Engine::Ref<Ui::Label> txtZuanShi;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<MainBtnGroup> mainBtnGroup;
  Engine::Ref<Engine::GameObject> btnHead;
  Engine::Ref<Engine::GameObject> btnChat;
  Engine::Ref<Engine::GameObject> btnChat2;
  Engine::Ref<Engine::GameObject> btnZhanLi;
  Engine::Ref<Engine::GameObject> btnZhanLiInfo;
  Engine::Ref<Engine::GameObject> btnOpen;
  Engine::Ref<Engine::GameObject> btnClose;
  Engine::Ref<Ui::TweenPosition> tpButton;
  Engine::Ref<Engine::GameObject> groupButtons;
  Engine::Ref<Engine::GameObject> groupButtonsController;
  Engine::Ref<Engine::GameObject> groupMainButtons;
  Engine::Ref<Engine::GameObject> groupTanSuoButtons;
  Engine::Ref<Engine::GameObject> groupHead;

  // The hero template whose icon the avatar last asked for.
  int32_t lastHeadId = 0;
  // Every avatar load's handle, released with the bar.
  CellAssets assetHandles;

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
