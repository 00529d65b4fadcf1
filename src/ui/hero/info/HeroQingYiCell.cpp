/*
 * Draws one bond and sends the request to activate it. Create stores the hero, the activation
 * record and a copy of the bond, then ShowView rebuilds the whole cell from them. The number of
 * owned partners, counted while the portraits are filled, decides between the button, the
 * activated mark and neither. BtnClick only sends a packet and plays a sound, so a new state
 * appears with the next Create.
 */
#include "ui/hero/info/HeroQingYiCell.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/HeroPackets.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/QingYiModel.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {
namespace {

using C = HeroQingYiCell;

constexpr int kIconSize = 90;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

Prefab::Node HeroQingYiCell::Describe(const char* name) {
  VEYRUN_HOTFIX(&HeroQingYiCell::Describe, name);
  using namespace Prefab;
  std::vector<Node> icons;
  // The portraits stand at x -300, -200, -100, 0 and 100, leaving 10 units between icons 90 wide.
  // ShowView pairs them with the partners by index.
  for (int32_t i = 0; i < kHeroIcons; ++i)
    icons.push_back(std::move(Node("heroIcon" + std::to_string(i))
                                  .At(-300 + i * 100.0f, 0)
                                  .Add(Prefab::Widget().Size(kIconSize, kIconSize), &HeroIcon::widget)
                                  .Add(Script<HeroIcon>(), &C::heroIcons)
                                  .Children(BattleResultParts::HeroIconChildren(kIconSize))));
  return std::move(Node(name)
                       .Add(Script<C>([](C& cell) {
                         // Sets both colours when the cell is built; ShowView only reads them.
                         cell.activeColor = {0.40f, 0.85f, 0.35f, 1};
                         cell.inactiveColor = {0.55f, 0.55f, 0.55f, 1};
                       }))
                       .Children({
                           Node("grayObj").Add(Sprite().Size(900, 140)).Bind(&C::grayObj),
                           Node("txtName").At(-300, 60).Add(Prefab::Label().Size(240, 30), &C::txtName),
                           Node("txtAtt").At(250, 30).Add(Prefab::Label().Size(240, 30), &C::txtAtt),
                           Node("heroIcons").Children(std::move(icons)),
                           Node("btnActive")
                               .At(320, -30)
                               .Add(Sprite().Size(140, 56))
                               .Add(BoxCollider({140, 56, 0}))
                               .Add(Prefab::Button())
                               .Bind(&C::btnActive),
                           Node("objYiJiHuo").At(320, -30).Add(Sprite().Size(120, 56)).Bind(&C::objYiJiHuo),
                       }));
}

void HeroQingYiCell::Start() {
  VEYRUN_HOTFIX(&HeroQingYiCell::Start, this);
  Engine::Ref<C> self(this);
  BindClick(btnActive.Get(), [self](Engine::GameObject* clicked) {
    if (C* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void HeroQingYiCell::Create(HeroVo* hero, std::shared_ptr<QingYiVo> activated, const StaticHeroQingYiChildVo* bond) {
  VEYRUN_HOTFIX(&HeroQingYiCell::Create, this, hero, activated, bond);
  heroVo = hero;
  qingYiVo = std::move(activated);
  // The bond is copied, so the caller's pointer need only be valid during this call. A null bond
  // clears the copy, and ShowView then returns without redrawing.
  if (bond)
    staticHeroQingYiChildVo = *bond;
  else
    staticHeroQingYiChildVo.reset();
  ShowView();
}

void HeroQingYiCell::ShowView() {
  VEYRUN_HOTFIX(&HeroQingYiCell::ShowView, this);
  if (!staticHeroQingYiChildVo) return;
  const StaticHeroQingYiChildVo& bond = *staticHeroQingYiChildVo;
  SetText(txtName, bond.name);
  // A bond whose bonus could not be read shows its name alone.
  SetText(txtAtt, bond.atts.empty() ? std::string()
                                    : AITool::GetAttribute(bond.atts[0].attLogic, bond.atts[0].attValue, "+"));

  // Every portrait is switched off first, so a bond of three partners does not keep portraits four
  // and five from an earlier bond.
  for (const Engine::Ref<HeroIcon>& icon : heroIcons)
    if (HeroIcon* i = icon.Get()) i->gameObject()->SetActive(false);
  notOwned_.clear();
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  size_t owned = 0;
  // With six partners and five portraits, shown is 5, so owned can reach 5 at most and never
  // equals the 6 compared below.
  const size_t shown = std::min(bond.heros.size(), heroIcons.size());
  for (size_t i = 0; i < shown; ++i) {
    HeroIcon* icon = heroIcons[i].Get();
    // A portrait that no longer exists is skipped without being counted, so its partner cannot
    // help complete the bond.
    if (!icon) continue;
    if (HeroVo* mine = heroes ? heroes->GetHeroVoByTemplateId(bond.heros[i]) : nullptr) {
      icon->Create(mine);
      icon->SetGray(false);
      ++owned;
    } else {
      auto partner = std::make_shared<HeroVo>();
      partner->templateId = bond.heros[i];
      // The icon is given a raw pointer, so the vector must hold the record before the local
      // shared pointer goes out of scope.
      notOwned_.push_back(partner);
      icon->Create(partner.get());
      icon->SetGray(true);
      if (Ui::Label* name = icon->txtName.Get()) name->color = inactiveColor;
    }
  }

  Ui::Label* att = txtAtt.Get();
  // Compares with the full partner list, not with shown. For three partners all owned, index 2
  // found in indexes {1, 2} shows the mark, and with {1} alone it shows the button.
  if (owned == bond.heros.size()) {
    // A null qingYiVo means that no bond of this hero is activated yet.
    const bool active =
        qingYiVo && std::find(qingYiVo->indexes.begin(), qingYiVo->indexes.end(), bond.index) != qingYiVo->indexes.end();
    ShowObject(btnActive, !active);
    ShowObject(objYiJiHuo, active);
    if (Engine::GameObject* gray = grayObj.Get()) AITool::SetImgGrey(gray, !active);
    if (att) att->color = active ? activeColor : inactiveColor;
  } else {
    // With a partner missing, both the button and the mark are hidden, whatever indexes holds.
    ShowObject(btnActive, false);
    ShowObject(objYiJiHuo, false);
    if (Engine::GameObject* gray = grayObj.Get()) AITool::SetImgGrey(gray, true);
    if (att) att->color = inactiveColor;
  }
}

void HeroQingYiCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroQingYiCell::BtnClick, this, btn);
  HeroVo* hero = heroVo.Get();
  // The null test on btn matters: if the button were gone, btnActive.Get() would be null too and a
  // null click would match it.
  if (!btn || btn != btnActive.Get() || !hero || !staticHeroQingYiChildVo) return;
  QingYiPacket pkt;
  // The request names the hero by template id and the bond by its index, the same index ShowView
  // looks for among the activated ones.
  pkt.id = hero->templateId;
  pkt.index = staticHeroQingYiChildVo->index;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  // The sound accompanies the click, not the server's answer, and it plays even if there was no
  // GameMain to send through.
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, 1);
}

}  // namespace Veyrun
