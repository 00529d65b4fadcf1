/*
 * Builds the four type tabs and drives them through pointers to the screen's own fields. Show
 * stores each type's target time, which ShowCountdowns later turns into label text, and
 * TipCountdown repeats that text as a tip. Show must therefore run before ShowCountdowns, and
 * ShowCountdowns before a tip has a current text.
 */
#include "features/pve/TrialTypeTabs.h"

#include "base/HotFix.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::TrialTypeTabs {

// BindFields finds the marks and labels by the names tab1 to tab4, objOpen and txtTime, so
// renaming a node here breaks those paths.
std::vector<Prefab::Node> TabNodes() {
  VEYRUN_HOTFIX(&TabNodes);
  using namespace Prefab;
  std::vector<Node> tabs;
  // The x positions come to −270, −90, 90 and 270, a row centred on 0. Each button's index is its
  // type, not its place in the list.
  for (int32_t type = 1; type <= kTypes; ++type)
    tabs.push_back(
        std::move(Node("tab" + std::to_string(type))
                      .At(-450 + 180 * static_cast<float>(type), 0)
                      .Add(Sprite().Size(160, 70))
                      .Add(BoxCollider({160, 70, 0}))
                      .Add(Button())
                      .Add(Script<SelectBtn>([type](SelectBtn& b) { b.index = type; }), &SelectGroup::selects)
                      .Children({
                          Node("objOpen").At(0, 40).Add(Sprite().Size(40, 20).Depth(3)),
                          Node("txtTime").At(0, -50).Add(Label().Size(200, 24).FontSize(18).Depth(3)),
                      })));
  return tabs;
}

void HookGroup(SelectGroup* group, std::function<void(int32_t)> onSelect, std::function<void(int32_t)> onDisabled) {
  VEYRUN_HOTFIX(&HookGroup, group, onSelect, onDisabled);
  if (!group) return;
  // Replaces the callbacks the group had before.
  group->callBack = std::move(onSelect);
  group->callBackDisable = std::move(onDisabled);
}

void SelectOpen(SelectGroup* group, int32_t type) {
  VEYRUN_HOTFIX(&SelectOpen, group, type);
  if (group) group->SetIndex(type);
}

void Show(const Fields& fields, const std::function<bool(int32_t type)>& isOpen,
          const std::function<int32_t(int32_t type)>& targetTime) {
  VEYRUN_HOTFIX(&Show, fields, isOpen, targetTime);
  for (int32_t n = 1; n <= kTypes; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    const bool open = isOpen(n);
    // The group may be null or hold fewer tabs than there are types; the mark and target time are
    // still set.
    if (fields.group && i < fields.group->selects.size())
      if (SelectBtn* tab = fields.group->selects[i].Get()) tab->SetEnable(open);
    ShowObject(*fields.opens[i], open);
    *fields.targets[i] = targetTime(n);
  }
}

void ShowCountdowns(const Fields& fields, const std::function<std::string(int32_t targetTime)>& text) {
  VEYRUN_HOTFIX(&ShowCountdowns, fields, text);
  // Reads the times through the field pointers on each call, so a later Show is picked up.
  for (size_t i = 0; i < kTypes; ++i)
    if (Ui::Label* label = fields.times[i]->Get()) label->text = text(*fields.targets[i]);
}

void TipCountdown(const Fields& fields, int32_t type) {
  VEYRUN_HOTFIX(&TipCountdown, fields, type);
  // Keeps type − 1 inside the array of four: type 0 would wrap to a huge index.
  if (type < 1 || type > kTypes) return;
  Ui::Label* label = fields.times[static_cast<size_t>(type - 1)]->Get();
  // A missing label gives an empty tip.
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(label ? label->text : "");
}

}  // namespace Veyrun::TrialTypeTabs
