/*
 * Builds the breakthrough success screen and fills it once, when Create stores the hero and its
 * attribute row and calls ShowView. ShowView reads the tier name from the hero's current guardian
 * level and uses HeroShouHuXingTool::Result only to decide which attributes to list; the numbers
 * shown come from the hero's own totals. The hero must therefore already hold its new level and
 * attributes when Create is called.
 */
#include "ui/hero/guardian/HeroShouHuXingTuPoSuccessPanel.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/guardian/HeroShouHuXingTool.h"

namespace Veyrun {
namespace {

using P = HeroShouHuXingTuPoSuccessPanel;
using Tool = HeroShouHuXingTool;

}  // namespace

Prefab::Node HeroShouHuXingTuPoSuccessPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShouHuXingTuPoSuccessPanel::Describe);
  using namespace Prefab;
  // One described cell is repeated kCellCount times, and each copy is added to `shuxingCells`,
  // which ShowView fills by index.
  Node cell =
      std::move(Node("shuxingCell")
                    .Repeat(kCellCount)
                    .Add(Prefab::Widget().Size(300, 36), &CommonShuXingCell::widget)
                    .Add(Script<CommonShuXingCell>(), &P::shuxingCells)
                    .Children({
                        Node("imgIcon").At(-130, 0).Add(Prefab::Sprite().Size(30, 30), &CommonShuXingCell::imgIcon),
                        Node("txtAtt").At(-50, 0).Add(Prefab::Label().Size(120, 30), &CommonShuXingCell::txtAtt),
                        Node("txtValue").At(80, 0).Add(Prefab::Label().Size(120, 30), &CommonShuXingCell::txtValue),
                    }));
  return std::move(
      Node("HeroShouHuXingTuPoSuccessPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "HeroShouHuXingTuPoSuccessPanel";
            panel.intPanelId = PANEL_ID::HeroShouHuXingTuPoSuccessPanel;
          }))
          .Children({
              Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
              Node("txtWeiJie").At(0, 200).Add(Prefab::Label().Size(300, 40), &P::txtWeiJie),
              Node("shuxing").At(0, 80).Children({std::move(cell)}),
          }));
}

void HeroShouHuXingTuPoSuccessPanel::Create(HeroVo* hero, const StaticHeroShouHuXingVo* row) {
  VEYRUN_HOTFIX(&HeroShouHuXingTuPoSuccessPanel::Create, this, hero, row);
  heroVo = hero;
  staticHeroShengXingVo = row;
  ShowView({});
}

void HeroShouHuXingTuPoSuccessPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShouHuXingTuPoSuccessPanel::ShowView, this, unused);
  if (!heroVo) return;
  nowLevelVo = Tool::NowRow(*heroVo, "HeroShouHuXingTuPoSuccessPanel");
  // Without a level row the title keeps its text, while the attributes below are still listed.
  if (Ui::Label* label = txtWeiJie.Get(); label && nowLevelVo)
    label->text = "突破" + Tool::TierName(nowLevelVo->lLevel) + "神格";
  std::vector<AttributeVo> shown;
  // Keeps the order of the gains but takes the hero's total for each. If the star adds 50 to an
  // attribute whose total is 800, the cell gets 800. A gain with no matching total is left out.
  for (const AttributeVo& gain : Tool::Result(*heroVo, staticHeroShengXingVo, heroVo->shouhuxing))
    for (const AttributeVo& total : heroVo->atts)
      if (total.attLogic == gain.attLogic) {
        shown.push_back(total);
        // The first total with the same attLogic is taken, so one gain fills at most one cell.
        break;
      }
  // Walks the cells, not the attributes: with four attributes, cells 4 and 5 are given null, and
  // with eight the last two are not shown.
  for (size_t i = 0; i < shuxingCells.size(); ++i)
    if (CommonShuXingCell* cell = shuxingCells[i].Get()) {
      if (i < shown.size())
        cell->Create(&shown[i], ":");
      else
        cell->Create(nullptr, "+");
    }
}

}  // namespace Veyrun
