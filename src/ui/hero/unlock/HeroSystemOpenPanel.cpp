/*
 * Builds the popup's layout and steps through a queue of unlocked rows. Create copies the rows and
 * shows the first; ShowNext takes the front row, picks its card by id, hides the other cards and
 * hands the chosen one a callback. That callback leads back to BtnClick, which shows the next row
 * or destroys the panel once the queue is empty. The cards never touch the queue themselves.
 */
#include "ui/hero/unlock/HeroSystemOpenPanel.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/hero/unlock/HeroSystemOpenCards.h"

namespace Veyrun {
namespace {

using P = HeroSystemOpenPanel;
using Card = HeroSystemOpenCard;

// The parts every card has: OK, name and description.
std::vector<Prefab::Node> CardParts() {
  using namespace Prefab;
  // Built afresh on each call, because every card moves its own list into its node. The bindings
  // name fields of the base card class, so the same parts fit all four subclasses.
  std::vector<Node> parts;
  parts.push_back(Node("bg").Add(Sprite().Size(560, 640)));
  parts.push_back(Node("txtOpen").At(0, 260).Add(Prefab::Label().Size(400, 40), &Card::txtOpen));
  parts.push_back(Node("txtDesc").At(0, -150).Add(Prefab::Label().Size(480, 100), &Card::txtDesc));
  // The collider has the same 200 by 64 size as the widget, so the clickable area matches the
  // button's bounds.
  parts.push_back(
      Node("btnOK").At(0, -260).Add(Prefab::Widget().Size(200, 64)).Add(BoxCollider({200, 64, 0})).Add(Button()).Bind(&Card::btnOK));
  return parts;
}

// Wraps the shared skill view in a holder called `name`. The BindAt paths in Describe, such as
// "skillInfo1/HeroSingleSkillInfoPanel", go through that holder, so a name changed here must
// change there too.
Prefab::Node SkillView(const std::string& name, float x) {
  return std::move(Prefab::Node(name).At(x, 40).Children({HeroSingleSkillInfoPanel::Describe()}));
}

}  // namespace

// All four cards start inactive; ShowNext switches on the one it needs. Each card's script is
// bound to a panel field, which is how CardFor and ShowNext reach it.
Prefab::Node HeroSystemOpenPanel::Describe() {
  VEYRUN_HOTFIX(&HeroSystemOpenPanel::Describe);
  using namespace Prefab;
  std::vector<Node> general = CardParts();
  general.push_back(Node("imgSystem").At(0, 60).Add(Sprite().Size(160, 160), &HeroSystemOpenComponent::imgSystem));
  std::vector<Node> equip = CardParts();
  equip.push_back(Node("imgEquip").At(0, 60).Add(Prefab::Texture().Size(160, 160), &HeroSystemOpenEquipComponent::imgEquip));
  std::vector<Node> open = CardParts();
  open.push_back(SkillView("skillInfo", 0));
  std::vector<Node> upgrade = CardParts();
  // The earlier level sits 150 left of centre and the current one 150 right, matching how the
  // upgrade card fills skillInfo1 and skillInfo2.
  upgrade.push_back(SkillView("skillInfo1", -150));
  upgrade.push_back(SkillView("skillInfo2", 150));
  return Node("HeroSystemOpenPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroSystemOpenPanel";
        panel.intPanelId = PANEL_ID::HeroSystemOpenPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("heroSystemOpenComponent")
              .Add(Script<HeroSystemOpenComponent>(), &P::heroSystemOpenComponent)
              .Inactive()
              .Children(std::move(general)),
          Node("heroSystemOpenEquipComponent")
              .Add(Script<HeroSystemOpenEquipComponent>(), &P::heroSystemOpenEquipComponent)
              .Inactive()
              .Children(std::move(equip)),
          Node("heroSystemOpenSkillOpenComponent")
              .Add(Script<HeroSystemOpenSkillOpenComponent>(), &P::heroSystemOpenSkillOpenComponent)
              .BindAt("skillInfo/HeroSingleSkillInfoPanel", &HeroSystemOpenSkillOpenComponent::skillInfo)
              .Inactive()
              .Children(std::move(open)),
          Node("heroSystemOpenSkillUpgradeComponent")
              .Add(Script<HeroSystemOpenSkillUpgradeComponent>(), &P::heroSystemOpenSkillUpgradeComponent)
              .BindAt("skillInfo1/HeroSingleSkillInfoPanel", &HeroSystemOpenSkillUpgradeComponent::skillInfo1)
              .BindAt("skillInfo2/HeroSingleSkillInfoPanel", &HeroSystemOpenSkillUpgradeComponent::skillInfo2)
              .Inactive()
              .Children(std::move(upgrade)),
      });
}

// The ids here must agree with the SkillIdOf functions of the skill cards: an id sent to a skill
// card that its SkillIdOf does not handle yields skill 0 and a hidden view. The result is null if
// the chosen card's reference is empty.
HeroSystemOpenCard* HeroSystemOpenPanel::CardFor(int32_t id) const {
  VEYRUN_HOTFIX(&HeroSystemOpenPanel::CardFor, this, id);
  switch (id) {
    case 1:
    case 3:
    case 5:
      return heroSystemOpenSkillUpgradeComponent.Get();
    case 2:
    case 4:
    case 6:
      return heroSystemOpenSkillOpenComponent.Get();
    case 7:
    case 8:
    case 9:
      return heroSystemOpenEquipComponent.Get();
    default:
      return heroSystemOpenComponent.Get();
  }
}

void HeroSystemOpenPanel::Create(HeroVo* hero, const std::vector<const StaticHeroSystemOpenVo*>& rows) {
  VEYRUN_HOTFIX(&HeroSystemOpenPanel::Create, this, hero, rows);
  heroVo = hero;
  // The vector is copied, so the caller's may go away, but the rows it points to must outlive the
  // popup. Assigning also drops rows left from an earlier call.
  list = rows;
  // ShowNext dereferences the front row without a test, so nulls have to go before the emptiness
  // check.
  std::erase(list, nullptr);
  if (list.empty()) {
    Engine::Debug::LogError("HeroSystemOpenPanel: opened without a row to show; closed");
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
    return;
  }
  ShowNext();
}

// Runs when a card's OK is clicked. With three rows, Create shows the first and leaves two; the
// first two clicks show those, and the third finds the list empty and closes the panel.
void HeroSystemOpenPanel::BtnClick() {
  VEYRUN_HOTFIX(&HeroSystemOpenPanel::BtnClick, this);
  if (list.empty()) {
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
    return;
  }
  ShowNext();
}

void HeroSystemOpenPanel::ShowNext() {
  VEYRUN_HOTFIX(&HeroSystemOpenPanel::ShowNext, this);
  // Needs a non-empty list, which both callers check first.
  staticHeroSystemOpenVo = list.front();
  // Removed before the card is shown, so the list holds only the rows after the current one and
  // BtnClick can read "empty" as "that was the last".
  list.erase(list.begin());
  HeroSystemOpenCard* shown = CardFor(staticHeroSystemOpenVo->id);
  const HeroSystemOpenCard* cards[] = {heroSystemOpenComponent.Get(), heroSystemOpenEquipComponent.Get(),
                                       heroSystemOpenSkillOpenComponent.Get(),
                                       heroSystemOpenSkillUpgradeComponent.Get()};
  // The shown card is skipped, so two rows in a row that use the same card refill it without
  // switching it off in between.
  for (const HeroSystemOpenCard* card : cards)
    if (card && card != shown) card->gameObject()->SetActive(false);
  if (!shown) return;
  shown->gameObject()->SetActive(true);
  // The card keeps this callback, so it captures a tracked reference: a click after the panel is
  // gone finds null and does nothing.
  Engine::Ref<P> self(this);
  shown->Create(heroVo, staticHeroSystemOpenVo, [self] {
    if (P* panel = self.Get()) panel->BtnClick();
  });
}

}  // namespace Veyrun
