#include "ui/common/CommonPanels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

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
  auto& guideBtns = Ui::EventListener::guideBtns;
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

// The prefabs' trees. Building makes each inactive, sets the authored values, then activates it,
// so the components wake with the asset's values.

Prefab::Node ConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&ConfirmPanel::Describe);
  using namespace Prefab;
  return Node("ConfirmPanel")
      .Add(Panel(0))
      .Add(Script<ConfirmPanel>([](ConfirmPanel& dialog) {
        dialog.panelIdString = "ConfirmPanel";
        dialog.intPanelId = PANEL_ID::ConfirmPanel;
        dialog.useDestroyTween = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(560, 100)),
          Node("lbTitle").At(0, 160).Add(Label(), &ConfirmPanel::lbTitle),
          Node("lbDesc").At(0, 40).Add(Label(), &ConfirmPanel::lbDesc),
          Node("btnOK")
              .At(-130, -120)
              .Add(Button())
              .Bind(&ConfirmPanel::btnOK)
              .Children({
                  Node("Label").Add(Label(), &ConfirmPanel::lbOK),
              }),
          // The back key presses cancel.
          Node("btnCancel")
              .At(130, -120)
              .Add(Button())
              .Bind(&ConfirmPanel::btnCancel)
              .Bind(&ConfirmPanel::btnCloseBgs)
              .Children({
                  Node("Label").Add(Label(), &ConfirmPanel::lbCancel),
              }),
      });
}

Prefab::Node TipsPanel::Describe() {
  VEYRUN_HOTFIX(&TipsPanel::Describe);
  using namespace Prefab;
  return Node("TipsPanel")
      .Add(Panel(0))
      .Add(Script<TipsPanel>())
      .Add(TweenPosition().Duration(1).Paused(), &TipsPanel::tp)
      .Children({
          Node("bg").Add(Sprite().Size(100, 50), &TipsPanel::bg),
          Node("lbDesc").Add(Label(), &TipsPanel::lbDesc),
      });
}

Prefab::Node PaoMaDengPanel::Describe() {
  VEYRUN_HOTFIX(&PaoMaDengPanel::Describe);
  using namespace Prefab;
  return Node("PaoMaDengPanel")
      .Add(Panel(0))
      .Add(Script<PaoMaDengPanel>())
      .Children({
          Node("bg").At(0, 400).Add(Sprite().Size(720, 100)),
          Node("lbDesc").At(kStartX, 400).Add(Label(), &PaoMaDengPanel::lbDesc),
      });
}

Prefab::Node GetRewardPanel::Describe(const std::string& name, int32_t panelId) {
  VEYRUN_HOTFIX(&GetRewardPanel::Describe, name, panelId);
  using namespace Prefab;
  return Node(name)
      .Add(Panel(0))
      .Add(Script<GetRewardPanel>([name, panelId](GetRewardPanel& window) {
        window.panelIdString = name;
        window.intPanelId = panelId;
      }))
      .Children({
          Node("grid").Bind(&GetRewardPanel::grid),
          Node("btnClose").At(0, -300).Add(Button()).Bind(&GetRewardPanel::btnCloseBgs),
      });
}

}  // namespace Veyrun
