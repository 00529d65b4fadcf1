/*
 * Builds and fills one attribute line that has two faces: a centred name and value pair when open,
 * or one lock text when closed. Describe lays out both and collects the two labels of the open
 * face in fitList; Create switches between the faces and then fills the one that shows.
 */
#include "ui/hero/equip/EquipAttBar.h"

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/hero/EquipTables.h"

namespace Veyrun {

Prefab::Node EquipAttBar::Describe() {
  VEYRUN_HOTFIX(&EquipAttBar::Describe);
  using namespace Prefab;
  using B = EquipAttBar;
  return Node("EquipAttBar")
      .Add(Prefab::Widget().Size(300, 32), &B::widget)
      .Add(Script<B>())
      .Children({
          Node("fitWidget")
              .Add(Prefab::Widget().Size(300, 32), &B::fitWidget)
              .Children({
                  Node("txtAtt").Add(Prefab::Label().Size(120, 30), &B::txtAtt, &B::fitList),
                  Node("txtValue").Add(Prefab::Label().Size(120, 30), &B::txtValue, &B::fitList),
              }),
          Node("txtOpen").Add(Prefab::Label().Size(300, 30), &B::txtOpen),
      });
}

std::string EquipAttBar::ValueText(const AttributeVo& att) {
  VEYRUN_HOTFIX(&EquipAttBar::ValueText, att);
  // An attValue of 12.5 of a percentage kind reads "12.5%"; of another kind, "12.5".
  return NumberFormat::General(att.attValue) + (AITool::CheckAttributePercent(att.attLogic) ? "%" : "");
}

void EquipAttBar::Create(const AttributeVo& att, const StaticEquipVo* openWeiJie, bool open) {
  VEYRUN_HOTFIX(&EquipAttBar::Create, this, att, openWeiJie, open);
  Ui::Label* lock = txtOpen.Get();
  Ui::Widget* fit = fitWidget.Get();
  if (lock) lock->gameObject()->SetActive(!open);
  if (fit) fit->gameObject()->SetActive(open);
  if (!open) {
    // With no unlock row the lock label is still shown, but keeps the text it had.
    if (lock && openWeiJie)
      lock->text = "(" + AITool::GetWeiJie(openWeiJie->lLevel) + std::to_string(openWeiJie->sLevel) + "解锁更多)";
    return;
  }
  if (Ui::Label* name = txtAtt.Get()) name->text = AITool::GetAttributeDesc(att.attLogic) + ":";
  if (Ui::Label* value = txtValue.Get()) value->text = ValueText(att);
  // The row is centred after both texts are set, so that it is measured with the new name and
  // value. Labels that are gone are left out of the row.
  UITool::Widgets row;
  for (const Engine::Ref<Ui::Widget>& w : fitList)
    if (w) row.push_back(w.Get());
  if (fit) UITool::SetWidgetCenter(fit, row, true, 0);
}

}  // namespace Veyrun
