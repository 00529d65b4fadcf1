#include "ui/common/UiCommon.h"

#include <string>

#include "base/HotFix.h"
#include "framework/ui/IRewardDisplay.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/common/CommonPanels.h"
#include "ui/common/GetRewardTips.h"

namespace Veyrun {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

GameObject* Child(GameObject* parent, const std::string& name, Vector3 position = {}) {
  GameObject* go = GameObject::Create(name, parent->transform());
  go->transform()->SetLocalPosition(position);
  return go;
}

Ui::Label* LabelChild(GameObject* parent, const std::string& name, Vector3 position = {}) {
  return Child(parent, name, position)->AddComponent<Ui::Label>();
}

// Each builder makes the tree inactive, sets the authored values, then activates it, so the
// components wake with the asset's values.
GameObject* BuildConfirmPanel(Transform* parent) {
  GameObject* root = GameObject::Create("ConfirmPanel", parent);
  root->SetActive(false);
  root->AddComponent<Ui::Panel>()->SetAuthoredDepth(0);
  auto* dialog = root->AddComponent<ConfirmPanel>();
  dialog->panelIdString = "ConfirmPanel";
  dialog->intPanelId = PANEL_ID::ConfirmPanel;
  Child(root, "bg")->AddComponent<Ui::Sprite>()->width = 560;
  dialog->lbTitle = LabelChild(root, "lbTitle", {0, 160, 0});
  dialog->lbDesc = LabelChild(root, "lbDesc", {0, 40, 0});
  GameObject* ok = Child(root, "btnOK", {-130, -120, 0});
  ok->AddComponent<Ui::Button>();
  dialog->lbOK = LabelChild(ok, "Label");
  GameObject* cancel = Child(root, "btnCancel", {130, -120, 0});
  cancel->AddComponent<Ui::Button>();
  dialog->lbCancel = LabelChild(cancel, "Label");
  dialog->btnOK = ok;
  dialog->btnCancel = cancel;
  // The back key presses cancel.
  dialog->btnCloseBgs.emplace_back(cancel);
  dialog->useDestroyTween = false;
  root->SetActive(true);
  return root;
}

GameObject* BuildTipsPanel(Transform* parent) {
  GameObject* root = GameObject::Create("TipsPanel", parent);
  root->SetActive(false);
  root->AddComponent<Ui::Panel>()->SetAuthoredDepth(0);
  auto* tip = root->AddComponent<TipsPanel>();
  Ui::Sprite* bg = Child(root, "bg")->AddComponent<Ui::Sprite>();
  bg->height = 50;
  tip->bg = bg;
  tip->lbDesc = LabelChild(root, "lbDesc");
  auto* tween = root->AddComponent<Ui::TweenPosition>();
  tween->duration = 1;
  tween->SetEnabled(false);
  tip->tp = tween;
  root->SetActive(true);
  return root;
}

GameObject* BuildPaoMaDengPanel(Transform* parent) {
  GameObject* root = GameObject::Create("PaoMaDengPanel", parent);
  root->SetActive(false);
  root->AddComponent<Ui::Panel>()->SetAuthoredDepth(0);
  auto* marquee = root->AddComponent<PaoMaDengPanel>();
  Child(root, "bg", {0, 400, 0})->AddComponent<Ui::Sprite>()->width = 720;
  marquee->lbDesc = LabelChild(root, "lbDesc", {marquee->startX, 400, 0});
  root->SetActive(true);
  return root;
}

Assets::PrefabRegistry::Builder RewardWindow(std::string name, int32_t panelId) {
  return [name, panelId](Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->SetActive(false);
    root->AddComponent<Ui::Panel>()->SetAuthoredDepth(0);
    auto* window = root->AddComponent<GetRewardPanel>();
    window->panelIdString = name;
    window->intPanelId = panelId;
    window->grid = Child(root, "grid")->transform();
    GameObject* close = Child(root, "btnClose", {0, -300, 0});
    close->AddComponent<Ui::Button>();
    window->btnCloseBgs.emplace_back(close);
    root->SetActive(true);
    return root;
  };
}

GetRewardTips& RewardTips() {
  static GetRewardTips tips;
  return tips;
}

}  // namespace

void UiCommon::Install() {
  VEYRUN_HOTFIX(&UiCommon::Install);
  Assets::PrefabRegistry::Register(kConfirmPanelPath, BuildConfirmPanel);
  Assets::PrefabRegistry::Register(kTipsPanelPath, BuildTipsPanel);
  Assets::PrefabRegistry::Register(kPaoMaDengPanelPath, BuildPaoMaDengPanel);
  Assets::PrefabRegistry::Register(kGetRewardPanelPath, RewardWindow("GetRewardPanel", GetRewardTips::kGetRewardPanel));
  Assets::PrefabRegistry::Register(kGetRewardLightPanelPath,
                                   RewardWindow("GetRewardLightPanel", GetRewardTips::kGetRewardLightPanel));
  RewardDisplaySeam::Set(&RewardTips());
}

void UiCommon::Uninstall() {
  VEYRUN_HOTFIX(&UiCommon::Uninstall);
  for (const char* path :
       {kConfirmPanelPath, kTipsPanelPath, kPaoMaDengPanelPath, kGetRewardPanelPath, kGetRewardLightPanelPath})
    Assets::PrefabRegistry::Unregister(path);
  RewardDisplaySeam::Set(nullptr);
}

}  // namespace Veyrun
