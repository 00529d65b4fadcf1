#include "ui/common/CommonPanels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IUIManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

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

}  // namespace

void ConfirmPanel::Awake() {
  VEYRUN_HOTFIX(&ConfirmPanel::Awake, this);
  BasePanel::Awake();
  for (Engine::GameObject* button : {btnOK.Get(), btnCancel.Get()}) {
    if (!button) continue;
    Ui::Button* b = button->GetComponent<Ui::Button>();
    if (!b) b = button->AddComponent<Ui::Button>();
    b->SetOnClick([this](Engine::GameObject* clicked) { BtnClick(clicked); });
  }
}

void ConfirmPanel::Start() {
  VEYRUN_HOTFIX(&ConfirmPanel::Start, this);
  BasePanel::Start();
  if (!exceptGuide) return;
  auto& guideBtns = GuideSeam::Get().guideBtns;
  // Buttons of dialogs that are gone are dropped, so the list does not grow with every dialog.
  std::erase_if(guideBtns, [](const Engine::Ref<Engine::GameObject>& b) { return !b; });
  if (btnOK) guideBtns.emplace_back(btnOK.Get());
  if (btnCancel) guideBtns.emplace_back(btnCancel.Get());
}

void ConfirmPanel::Create(const ConfirmRequest& request) {
  VEYRUN_HOTFIX(&ConfirmPanel::Create, this, request);
  if (lbDesc) lbDesc->text = request.desc;
  if (lbTitle) lbTitle->text = request.strTitle;
  if (lbOK) lbOK->text = request.strOK;
  if (lbCancel) lbCancel->text = request.strCancel;
  OK = request.OK;
  paramOK = request.paramOK;
  Cancel = request.Cancel;
  paramCancel = request.paramCancel;
  exceptGuide = request.exceptGuide;
}

void ConfirmPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ConfirmPanel::BtnClick, this, button);
  // The dialog is going: a second tap in the same frame must not run a callback again.
  if (clicked_) return;
  clicked_ = true;
  const bool ok = button && button == btnOK.Get();
  CallBackFunctionWithObject callback = ok ? OK : Cancel;
  Payload param = ok ? paramOK : paramCancel;
  UIManager* manager = UIManager::Instance();
  if (manager && manager->GetPanelByIntId(intPanelId) == gameObject()) {
    manager->DestroyInt(intPanelId);
  } else {
    Engine::Object::Destroy(gameObject());
  }
  callback(param);
}

void ConfirmPanel::SetOneButton() {
  VEYRUN_HOTFIX(&ConfirmPanel::SetOneButton, this);
  if (btnCancel) btnCancel->SetActive(false);
  if (btnOK) {
    Engine::Vector3 p = btnOK->transform()->localPosition();
    p.x = 0;
    btnOK->transform()->SetLocalPosition(p);
  }
}

int32_t TipsPanel::PrintedWidth(std::string_view text, int32_t charWidth) {
  VEYRUN_HOTFIX(&TipsPanel::PrintedWidth, text, charWidth);
  const std::string printed = Ui::Label::StripColorTags(text);
  // UTF-16 units: one per UTF-8 lead byte, two for a four-byte sequence.
  int32_t units = 0;
  for (unsigned char c : printed) {
    if ((c & 0xC0) == 0x80) continue;
    units += (c >= 0xF0) ? 2 : 1;
  }
  return units * charWidth;
}

void TipsPanel::Create(const std::string& desc) {
  VEYRUN_HOTFIX(&TipsPanel::Create, this, desc);
  if (lbDesc) lbDesc->text = desc;
  if (bg) bg->width = PrintedWidth(desc, charWidth) + padding;
}

void TipsPanel::Start() {
  VEYRUN_HOTFIX(&TipsPanel::Start, this);
  Ui::TweenPosition* tween = tp.Get();
  if (!tween) tp = tween = gameObject()->AddComponent<Ui::TweenPosition>();
  tween->from = transform()->localPosition();
  tween->to = tween->from + Engine::Vector3{0, moveHeight, 0};
  tween->ResetToBeginning();
  tween->PlayForward();
  Engine::Object::Destroy(gameObject(), waitTime);
}

void PaoMaDengPanel::Create(const std::string& desc, std::function<void()> cb) {
  VEYRUN_HOTFIX(&PaoMaDengPanel::Create, this, desc, cb);
  if (lbDesc) {
    lbDesc->text = desc;
    Engine::Vector3 p = lbDesc->transform()->localPosition();
    p.x = startX;
    lbDesc->transform()->SetLocalPosition(p);
  }
  cb_ = std::move(cb);
  elapsed_ = 0;
  running_ = true;
}

void PaoMaDengPanel::Update() {
  VEYRUN_HOTFIX(&PaoMaDengPanel::Update, this);
  if (!running_) return;
  elapsed_ += Engine::Time::deltaTime();
  const float t = runTime > 0 ? std::min(elapsed_ / runTime, 1.0f) : 1.0f;
  if (lbDesc) {
    // The text's right end reaches the left edge at the end.
    const float width = static_cast<float>(TipsPanel::PrintedWidth(lbDesc->text, charWidth));
    Engine::Vector3 p = lbDesc->transform()->localPosition();
    p.x = startX + (endX - width - startX) * t;
    lbDesc->transform()->SetLocalPosition(p);
  }
  if (t < 1.0f) return;
  running_ = false;
  std::function<void()> cb = std::move(cb_);
  if (UIManager* manager = UIManager::Instance()) {
    manager->RemovePaoMaDeng();
  } else {
    Engine::Debug::LogError("PaoMaDengPanel: no panel manager to drop the shown text from");
  }
  if (cb) cb();
  Engine::Object::Destroy(gameObject());
}

void GetRewardPanel::Create(const std::vector<DropVo>& list, bool combine) {
  VEYRUN_HOTFIX(&GetRewardPanel::Create, this, list, combine);
  dropVos = combine ? DropVo::CombineDropVos(list) : list;
  if (!grid) return;
  for (int i = grid->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(grid->GetChild(i)->gameObject());
  for (size_t i = 0; i < dropVos.size(); ++i) {
    Engine::GameObject* item = Engine::GameObject::Create("item" + std::to_string(i), grid.Get());
    item->AddComponent<Ui::Label>()->text = std::to_string(dropVos[i].itemNum);
  }
}

// Each prefab makes its tree inactive, sets the authored values, then activates it, so the
// components wake with the asset's values.

GameObject* ConfirmPanel::BuildPrefab(Transform* parent) {
  VEYRUN_HOTFIX(&ConfirmPanel::BuildPrefab, parent);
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

GameObject* TipsPanel::BuildPrefab(Transform* parent) {
  VEYRUN_HOTFIX(&TipsPanel::BuildPrefab, parent);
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

GameObject* PaoMaDengPanel::BuildPrefab(Transform* parent) {
  VEYRUN_HOTFIX(&PaoMaDengPanel::BuildPrefab, parent);
  GameObject* root = GameObject::Create("PaoMaDengPanel", parent);
  root->SetActive(false);
  root->AddComponent<Ui::Panel>()->SetAuthoredDepth(0);
  auto* marquee = root->AddComponent<PaoMaDengPanel>();
  Child(root, "bg", {0, 400, 0})->AddComponent<Ui::Sprite>()->width = 720;
  marquee->lbDesc = LabelChild(root, "lbDesc", {marquee->startX, 400, 0});
  root->SetActive(true);
  return root;
}

GameObject* GetRewardPanel::BuildPrefab(Transform* parent, const std::string& name, int32_t panelId) {
  VEYRUN_HOTFIX(&GetRewardPanel::BuildPrefab, parent, name, panelId);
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
}

}  // namespace Veyrun
