/*
 * Shows one recharge item with its remaining purchases and starts a crystal purchase on a tap.
 * Create stores a copy of the row and draws it; Show and BtnClick then both ask GetXianGouNum how
 * often the item was bought. That count is never stored, so the owner has to call Create or Show
 * again once the pay lists change. A tap within the limit is handed to CrystalSpend, and the bar
 * itself stays as it was drawn.
 */
#include "features/economy/pay/ChongZhiXianGouBar.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/HotFix.h"
#include "features/economy/pay/CrystalSpend.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using B = ChongZhiXianGouBar;

// Which pay list counts the purchases of an item, by the item's id; ids outside every range
// count none.
struct CounterRange {
  // Both ends belong to the range.
  int32_t first;
  int32_t last;
  // A pointer to member names the list without needing a PayModel, which keeps the table
  // constexpr; GetXianGouNum applies it to the live model.
  std::vector<int32_t> PayModel::*list;
};

// The ranges do not overlap, so the first match is the only one: id 110 falls in 108 to 114 and is
// counted in weekPayIds. An id outside them counts 0, so a limit on such an item is never reached
// here.
constexpr CounterRange kCounters[] = {
    {101, 107, &PayModel::xiandingzhaomuPayIds},
    {108, 114, &PayModel::weekPayIds},
    {115, 121, &PayModel::xiandingzhaomu2PayIds},
    {122, 127, &PayModel::xianShiDaZaoPayIds},
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

// objXianGou and objBuXianGou share one position, so Show must not leave both visible.
Prefab::Node ChongZhiXianGouBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ChongZhiXianGouBar::Describe, name);
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(520, 120))
                       .Add(BoxCollider({520, 120, 0}))
                       .Add(Button())
                       .Add(Script<B>())
                       .Children({
                           Node("bg").Add(Sprite().Size(520, 120)),
                           Node("txtName").At(-100, 20).Add(Label().Size(280, 30), &B::txtName),
                           Node("txtPrice").At(180, 0).Add(Label().Size(120, 30), &B::txtPrice),
                           Node("objXianGou")
                               .At(-100, -25)
                               .Bind(&B::objXianGou)
                               .Children({Node("txtXianGou").At(60, 0).Add(Label().Size(60, 24), &B::txtXianGou)}),
                           Node("objBuXianGou").At(-100, -25).Add(Sprite().Size(100, 24)).Bind(&B::objBuXianGou),
                           Node("objShouQing").At(180, 0).Add(Sprite().Size(120, 60)).Bind(&B::objShouQing).Inactive(),
                       }));
}

void ChongZhiXianGouBar::Start() {
  VEYRUN_HOTFIX(&ChongZhiXianGouBar::Start, this);
  if (started_) return;
  started_ = true;
  Engine::Ref<B> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void ChongZhiXianGouBar::Create(const StaticChongZhiVo& item) {
  VEYRUN_HOTFIX(&ChongZhiXianGouBar::Create, this, item);
  staticChongZhiVo = std::make_shared<const StaticChongZhiVo>(item);
  Show();
}

int32_t ChongZhiXianGouBar::GetXianGouNum() const {
  VEYRUN_HOTFIX(&ChongZhiXianGouBar::GetXianGouNum, this);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  if (!staticChongZhiVo || !pay) return 0;
  const int32_t id = staticChongZhiVo->id;
  // Purchases are repeated entries of the same id: a list of 109, 110, 110 gives 2 for item 110.
  for (const CounterRange& range : kCounters)
    if (id >= range.first && id <= range.last)
      return static_cast<int32_t>(std::count((pay->*range.list).begin(), (pay->*range.list).end(), id));
  return 0;
}

void ChongZhiXianGouBar::Show() {
  VEYRUN_HOTFIX(&ChongZhiXianGouBar::Show, this);
  if (!staticChongZhiVo) return;
  const StaticChongZhiVo& item = *staticChongZhiVo;
  SetText(txtPrice, std::to_string(item.rmb));
  SetText(txtName, item.desc);
  const int32_t count = GetXianGouNum();
  // A xiangou of 0 or less means no limit. With a limit of 3, a count of 1 shows 2 left, and a
  // count of 3 or more shows only the sold-out mark.
  const bool limited = item.xiangou > 0;
  const bool soldOut = limited && count >= item.xiangou;
  ShowObject(objBuXianGou, !limited);
  ShowObject(objShouQing, soldOut);
  ShowObject(objXianGou, limited && !soldOut);
  if (limited && !soldOut) SetText(txtXianGou, std::to_string(item.xiangou - count));
}

void ChongZhiXianGouBar::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ChongZhiXianGouBar::BtnClick, this, btn);
  if (!staticChongZhiVo) return;
  const StaticChongZhiVo& item = *staticChongZhiVo;
  // CrystalSpend knows nothing of limits, so the check has to happen before the call.
  if (item.xiangou > 0 && GetXianGouNum() >= item.xiangou) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kLimitReached);
    return;
  }
  // The question names the item as the label shows it and falls back to the row's text when the
  // label is gone.
  const Ui::Label* name = txtName.Get();
  CrystalSpend::Spend(item.id, item.rmb, CrystalSpend::BuyTail(name ? name->text : item.desc), kShortageLayer);
}

}  // namespace Veyrun
