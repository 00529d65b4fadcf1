/*
 * Turns clicks into one selected index and redraws the looks to match it. Start and ExtraStart
 * both go through Bind, which hooks a handler onto the clickable objects; a click then reaches
 * BtnClick, which finds the button, settles the reclick and disabled cases, and switches at once
 * or asks first. A switch by click writes nowSelect, then runs ChangeSelect, then reports through
 * callBack, so the callback sees looks that already agree with the index.
 */
#include "framework/widgets/SelectGroup.h"

#include "base/HotFix.h"
#include "core/services/IUIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"

namespace Veyrun {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& look, bool shown) {
  if (Engine::GameObject* go = look.Get()) go->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// SelectBtn

void SelectBtn::SetEnable(bool value) {
  VEYRUN_HOTFIX(&SelectBtn::SetEnable, this, value);
  _enable = value;
  // A button authored without a disabled look simply has none to show.
  if (value) {
    Show(disable, false);
    Show(selected, ifSel);
    Show(unselected, !ifSel);
  } else {
    Show(unselected, false);
    Show(selected, false);
    Show(disable, true);
  }
}

void SelectBtn::SelectChange(bool sel) {
  VEYRUN_HOTFIX(&SelectBtn::SelectChange, this, sel);
  // Stored even while the button is disabled, because SetEnable(true) later picks the look from
  // it. A disabled button that has no disable look keeps the look it is showing.
  ifSel = sel;
  if (_enable) {
    Show(disable, false);
    Show(selected, sel);
    Show(unselected, !sel);
  } else if (disable) {
    Show(disable, true);
    Show(selected, false);
    Show(unselected, false);
  }
}

void SelectBtn::Reset() {
  VEYRUN_HOTFIX(&SelectBtn::Reset, this);
  auto child = [this](const char* name) -> Engine::GameObject* {
    Engine::Transform* t = transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  };
  unselected = child("ns");
  selected = child("s");
  disable = child("disable");
}

// ---------------------------------------------------------------------------------------------
// SelectGroup

void SelectGroup::Bind(bool replace) {
  VEYRUN_HOTFIX(&SelectGroup::Bind, this, replace);
  // The handler holds a Ref instead of the bare pointer, so a click that comes after the group is
  // gone finds null and does nothing.
  Engine::Ref<SelectGroup> self(this);
  auto handler = [self](Engine::GameObject* clicked) {
    if (SelectGroup* group = self.Get()) group->BtnClick(clicked);
  };
  auto bind = [&](Engine::GameObject* go) {
    if (!go) return;
    auto* button = go->GetComponent<Ui::Button>();
    if (!button) button = go->AddComponent<Ui::Button>();
    if (replace)
      button->SetOnClick(handler);
    else
      button->AddOnClick(handler);
  };
  for (const auto& ref : selects) {
    SelectBtn* btn = ref.Get();
    if (!btn) continue;
    if (btn->childClick) {
      bind(btn->selected.Get());
      bind(btn->unselected.Get());
      bind(btn->disable.Get());
    } else {
      bind(btn->gameObject());
    }
  }
}

void SelectGroup::Start() {
  VEYRUN_HOTFIX(&SelectGroup::Start, this);
  Bind(false);
}

void SelectGroup::ExtraStart(const std::vector<SelectBtn*>& sels) {
  VEYRUN_HOTFIX(&SelectGroup::ExtraStart, this, sels);
  selects.assign(sels.begin(), sels.end());
  // Replacing matters when Start has already bound the same objects: a second added handler would
  // run BtnClick twice for one click.
  Bind(true);
}

void SelectGroup::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&SelectGroup::BtnClick, this, goObj);
  SelectBtn* btn = nullptr;
  // Climbs from the clicked object to the nearest SelectBtn, because with childClick the click
  // lands on a look below the button.
  for (Engine::GameObject* at = goObj; at && !btn; at = at->parent()) btn = at->GetComponent<SelectBtn>();
  if (!btn) {
    Engine::Debug::LogError("SelectGroup: a click on " + (goObj ? goObj->name() : std::string("nothing")) +
                            " has no SelectBtn on it or above it; ignored");
    return;
  }
  if (!btn->enabled()) return;
  // Tested before Enable(), so a click on the current button counts as a repeated click even while
  // that button is disabled.
  if (btn->index == nowSelect) {
    if (callBackReclick) callBackReclick(nowSelect);
    return;
  }
  if (!btn->Enable()) {
    if (callBackDisable) callBackDisable(btn->index);
    return;
  }
  const int32_t index = btn->index;
  if (btn->SelectConfirmString.empty()) {
    nowSelect = index;
    ChangeSelect();
    if (callBack) callBack(nowSelect);
    return;
  }
  ConfirmRequest request;
  request.desc = btn->SelectConfirmString;
  // Until OK runs, nowSelect and the looks stay as they were. The index is captured by value
  // because this call may have returned before the answer comes.
  request.OK = CallBackFunctionWithObject::Named(this, "SelectGroup.Confirm", [this, index](const Payload&) {
    nowSelect = index;
    ChangeSelect();
    if (callBack) callBack(nowSelect);
  });
  request.Cancel = CallBackFunctionWithObject::Named(this, "SelectGroup.Cancel", [](const Payload&) {});
  request.strTitle = "提示";
  request.strOK = "确认";
  request.strCancel = "取消";
  request.exceptGuide = true;
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

void SelectGroup::ChangeSelect() {
  VEYRUN_HOTFIX(&SelectGroup::ChangeSelect, this);
  // With nowSelect 2, the buttons with index 2 get true and the others false; an index that no
  // button has deselects them all.
  for (const auto& ref : selects)
    if (SelectBtn* btn = ref.Get()) btn->SelectChange(btn->index == nowSelect);
}

void SelectGroup::SetIndex(int32_t index) {
  VEYRUN_HOTFIX(&SelectGroup::SetIndex, this, index);
  nowSelect = index;
  ChangeSelect();
}

}  // namespace Veyrun
