/*
 * Builds the MuShen level-up popup as two label columns, the old level on the left and the new one
 * on the right. Describe lays out the nodes and ties every label to its member; Create later
 * stores the two level rows and writes both columns through one helper. Both methods list the four
 * attribute labels in the same order, so an index means the same attribute throughout.
 */
#include "features/collections/altars/MuShenResultPanel.h"

#include <iterator>
#include <utility>

#include "base/HotFix.h"
#include "features/collections/altars/AltarParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Widget.h"
#include "tables/economy/GoalTables.h"

namespace Veyrun {
namespace {

using P = MuShenResultPanel;

// Index i picks both the label and the entry of AltarParts::kAttributes, so the label array must
// keep that order. A row of level 3 reads "3阶"; a null row empties the level text, and null labels
// are skipped.
void ShowRow(const StaticMuShenVo* row, Ui::Label* level, Ui::Label* const (&atts)[4]) {
  static const std::vector<AttributeVo> kNone;
  if (level) level->text = row ? std::to_string(row->level) + "阶" : "";
  for (size_t i = 0; i < std::size(atts); ++i)
    if (atts[i]) atts[i]->text = AltarParts::PlusText(row ? row->atts : kNone, AltarParts::kAttributes[i]);
}

// The suffix is appended to every node name, so "1" gives txtLevel1 and txtGongJi1, while the
// member pointers decide where the labels are stored.
Prefab::Node Column(const char* suffix, float x, Engine::Ref<Ui::Label> P::*level,
                    Engine::Ref<Ui::Label> P::*const (&atts)[4]) {
  using namespace Prefab;
  const char* names[] = {"txtGongJi", "txtWuFang", "txtFaFang", "txtShengMing"};
  std::vector<Node> children;
  children.push_back(std::move(Node(std::string("txtLevel") + suffix).At(0, 120).Add(Label().Size(200, 32), level)));
  // Rows are 50 apart, from y = 60 for the first attribute down to -90 for the fourth.
  for (size_t i = 0; i < std::size(names); ++i)
    children.push_back(std::move(Node(std::string(names[i]) + suffix)
                                     .At(0, 60.0f - 50.0f * static_cast<float>(i))
                                     .Add(Label().Size(200, 30), atts[i])));
  return std::move(Node(std::string("group") + suffix).At(x, 0).Children(std::move(children)));
}

}  // namespace

Prefab::Node MuShenResultPanel::Describe() {
  VEYRUN_HOTFIX(&MuShenResultPanel::Describe);
  using namespace Prefab;
  // The order must match the names in Column, or a label would be bound to another attribute's
  // node.
  Engine::Ref<Ui::Label> P::*const before[4] = {&P::txtGongJi1, &P::txtWuFang1, &P::txtFaFang1, &P::txtShengMing1};
  Engine::Ref<Ui::Label> P::*const after[4] = {&P::txtGongJi2, &P::txtWuFang2, &P::txtFaFang2, &P::txtShengMing2};
  return Node("MuShenResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "MuShenResultPanel";
        panel.intPanelId = PANEL_ID::MuShenResultPanel;
      }))
      .Children({
          Node("bg")
              .Add(Sprite().Size(720, 480))
              .Add(BoxCollider({720, 480, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Column("1", -180, &P::txtLevel1, before),
          Column("2", 180, &P::txtLevel2, after),
      });
}

void MuShenResultPanel::Create(std::shared_ptr<const StaticMuShenVo> last, std::shared_ptr<const StaticMuShenVo> now) {
  VEYRUN_HOTFIX(&MuShenResultPanel::Create, this, last, now);
  // The popup keeps its own share of both rows, either of which may be null.
  lastJiTanVo = std::move(last);
  nowJiTanVo = std::move(now);
  Ui::Label* const before[4] = {txtGongJi1.Get(), txtWuFang1.Get(), txtFaFang1.Get(), txtShengMing1.Get()};
  Ui::Label* const after[4] = {txtGongJi2.Get(), txtWuFang2.Get(), txtFaFang2.Get(), txtShengMing2.Get()};
  ShowRow(lastJiTanVo.get(), txtLevel1.Get(), before);
  ShowRow(nowJiTanVo.get(), txtLevel2.Get(), after);
}

}  // namespace Veyrun
