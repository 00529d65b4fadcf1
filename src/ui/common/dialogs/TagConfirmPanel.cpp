/*
 * Asks a question with two answers and a check box that can silence it for the rest of the day.
 * `Create` stores the texts, callbacks and storage key, and `ShowView` copies the texts to the
 * labels; `Start` wires the buttons and the box. A tick goes straight to local storage through
 * `OnSelect`, whichever button is pressed later, while `BtnClick` closes the dialog and then runs
 * the chosen action. `AskedToday` reads a key back, and both sides build the tag with `GetDayTag`,
 * so they agree on the day.
 */
#include "ui/common/dialogs/TagConfirmPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {

void TagConfirmPanel::Start() {
  VEYRUN_HOTFIX(&TagConfirmPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<TagConfirmPanel> self(this);
  for (Engine::GameObject* button : {btnOK.Get(), btnCancel.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (TagConfirmPanel* p = self.Get()) p->BtnClick(clicked);
    });
  if (SelfCheckBox* box = checkTip.Get()) {
    // Cleared before the callback is attached, so this reset cannot reach `OnSelect` through it
    // and overwrite the stored tag with an empty one.
    box->SetSelected(false);
    box->callback = [self](SelfCheckBox* b) {
      if (TagConfirmPanel* p = self.Get()) p->OnSelect(b);
    };
  }
}

void TagConfirmPanel::Create(std::string desc_, std::function<void()> cb_, std::function<void()> cbCancel_,
                             std::string daytag_, std::string strLeft_, std::string strRight_) {
  VEYRUN_HOTFIX(&TagConfirmPanel::Create, this, desc_, cb_, cbCancel_, daytag_, strLeft_, strRight_);
  desc = std::move(desc_);
  cb = std::move(cb_);
  cbCancel = std::move(cbCancel_);
  daytag = std::move(daytag_);
  strLeft = std::move(strLeft_);
  strRight = std::move(strRight_);
  ShowView();
}

void TagConfirmPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&TagConfirmPanel::ShowView, this, obj);
  if (txtDesc) txtDesc->text = desc;
  if (txtLeft) txtLeft->text = strLeft;
  if (txtRight) txtRight->text = strRight;
}

void TagConfirmPanel::OnSelect(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&TagConfirmPanel::OnSelect, this, box);
  if (!box) return;
  localStorage::setItem(daytag, box->Selected() ? GetDayTag() : std::string());
}

void TagConfirmPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TagConfirmPanel::BtnClick, this, btn);
  // Holds its own copy of the callback, so it stays callable after the dialog that stored it is
  // gone.
  std::function<void()> action;
  // The null test matters: an unbound button also yields null and would otherwise match a null
  // `btn`.
  if (btn && btn == btnOK.Get())
    action = cb;
  else if (btn && btn == btnCancel.Get())
    action = cbCancel;
  else
    return;
  UIManager* manager = UIManager::Instance();
  // The manager closes the dialog only if it holds this very object under the id. Otherwise
  // closing by id could remove a different panel, so the object is destroyed directly.
  if (manager && manager->GetPanelByIntId(intPanelId) == gameObject())
    manager->Destroy(intPanelId);
  else
    Engine::Object::Destroy(gameObject());
  if (action) action();
}

std::string TagConfirmPanel::DayTagOf(int64_t serverMillis) {
  VEYRUN_HOTFIX(&TagConfirmPanel::DayTagOf, serverMillis);
  MyDateTime date(serverMillis / 1000, 8);
  // The underscores keep dates apart: 11 January ends in "1_11" and 1 November in "11_1", which
  // would both read "111" without them.
  return std::to_string(date.Year()) + "_" + std::to_string(date.Month()) + "_" + std::to_string(date.Day());
}

std::string TagConfirmPanel::GetDayTag() {
  VEYRUN_HOTFIX(&TagConfirmPanel::GetDayTag);
  if (!DataPool::instance) {
    Engine::Debug::LogError("TagConfirmPanel: no server clock; the day tag is empty");
    return "";
  }
  return DayTagOf(DataPool::instance->GetServerTime());
}

bool TagConfirmPanel::AskedToday(const std::string& key) {
  VEYRUN_HOTFIX(&TagConfirmPanel::AskedToday, key);
  const std::string today = GetDayTag();
  // An unticked box stores "" and a missing clock yields "", so without the emptiness test the two
  // would match and the question would be skipped.
  return !today.empty() && localStorage::getItem(key) == today;
}

Prefab::Node TagConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&TagConfirmPanel::Describe);
  using namespace Prefab;
  return Node("TagConfirmPanel")
      .Add(Panel(0))
      .Add(Script<TagConfirmPanel>([](TagConfirmPanel& dialog) {
        dialog.panelIdString = "TagConfirmPanel";
        dialog.intPanelId = PANEL_ID::TagConfirmPanel;
        dialog.useDestroyTween = false;
      }))
      .Children({
          // A tap beside the dialog, or the back key, closes it without either action.
          Node("mask").Add(Widget().Size(720, 1280)).Add(Button()).Bind(&TagConfirmPanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(560, 100)),
          Node("lbDesc").At(0, 60).Add(Label(), &TagConfirmPanel::txtDesc),
          Node("checkTip")
              .At(-60, -30)
              .Add(Sprite().Size(40, 40))
              .Add(Script<SelfCheckBox>(), &TagConfirmPanel::checkTip)
              .Children({
                  Node("select").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::select),
                  Node("noSelect").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::noSelect),
              }),
          Node("btnCancel")
              .At(-130, -120)
              .Add(Button())
              .Bind(&TagConfirmPanel::btnCancel)
              .Children({Node("Label").Add(Label(), &TagConfirmPanel::txtLeft)}),
          Node("btnOK")
              .At(130, -120)
              .Add(Button())
              .Bind(&TagConfirmPanel::btnOK)
              .Children({Node("Label").Add(Label(), &TagConfirmPanel::txtRight)}),
      });
}

}  // namespace Veyrun
