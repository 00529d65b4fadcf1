/*
 * Draws one diamond pack and turns a tap on it into a crystal purchase. Create stores a copy of
 * the table row and calls Show, which asks the pay model whether the pack was bought before and
 * picks the mark and the amount from that. The tap handler reads the same stored row, and takes
 * the pack's wording from the label Show has written.
 */
#include "features/economy/pay/ChongZhiBar.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "features/economy/pay/CrystalSpend.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node ChongZhiBar::Body(const std::string& name) {
  VEYRUN_HOTFIX(&ChongZhiBar::Body, name);
  using namespace Prefab;
  using B = ChongZhiBar;
  return std::move(Node(name)
                       .Add(Sprite().Size(200, 240).Depth(2))
                       .Add(BoxCollider({200, 240, 0}))
                       .Children({
                           Node("icon").At(0, 30).Add(Sprite().Size(120, 120).Depth(3)),
                           Node("objShuangBei").At(-60, 95).Add(Sprite().Size(70, 40).Depth(4)).Bind(&B::objShuangBei),
                           Node("objSiBei").At(-60, 95).Add(Sprite().Size(70, 40).Depth(4)).Bind(&B::objSiBei),
                           Node("txtName").At(0, -55).Add(Label().Size(180, 30).FontSize(22).Depth(4), &B::txtName),
                           Node("txtPrice").At(10, -95).Add(Label().Size(120, 30).FontSize(22).Depth(4), &B::txtPrice),
                       }));
}

void ChongZhiBar::Start() {
  VEYRUN_HOTFIX(&ChongZhiBar::Start, this);
  Engine::Ref<ChongZhiBar> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (ChongZhiBar* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void ChongZhiBar::Create(const StaticChongZhiVo& vo) {
  VEYRUN_HOTFIX(&ChongZhiBar::Create, this, vo);
  staticChongZhiVo = vo;
  Show();
}

void ChongZhiBar::Show() {
  VEYRUN_HOTFIX(&ChongZhiBar::Show, this);
  // An empty optional means Create has not run yet, so the authored look stays.
  if (!staticChongZhiVo) return;
  const StaticChongZhiVo& pack = *staticChongZhiVo;
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  // Without a pay model the pack counts as never bought. Example: a row with zuanshi 60 shows 120
  // and objSiBei while the count is 0, then 60 and objShuangBei once it is 1 or more.
  const bool boughtBefore = pay && pay->HadSamePay(pack.id) > 0;
  ShowObject(objShuangBei, boughtBefore);
  ShowObject(objSiBei, !boughtBefore);
  // 64-bit: twice a large table value stays exact.
  const int64_t diamonds = boughtBefore ? int64_t{pack.zuanshi} : int64_t{pack.zuanshi} * 2;
  // BtnClick passes this label text on to the purchase, so a change of wording here also changes
  // what is handed to CrystalSpend.
  if (Ui::Label* name = txtName.Get()) name->text = std::to_string(diamonds) + "钻石";
  if (Ui::Label* price = txtPrice.Get()) price->text = std::to_string(pack.rmb);
}

void ChongZhiBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChongZhiBar::BtnClick, this, clicked);
  if (!staticChongZhiVo) {
    Engine::Debug::LogWarning("ChongZhiBar: a tap on a bar that shows no pack; nothing bought");
    return;
  }
  const Ui::Label* name = txtName.Get();
  // Price and id come from the stored row, not from the labels; a missing name label just leaves
  // the wording empty.
  CrystalSpend::Spend(staticChongZhiVo->id, staticChongZhiVo->rmb, CrystalSpend::BuyTail(name ? name->text : ""));
}

}  // namespace Veyrun
