/*
 * Builds the node tree of a two-player match view, asks the server for the match and fills the
 * view from the answer. Create keeps the record it is given and sends the request; the response
 * event runs Init, which reveals the view and goes through OnSelect to ShowView. Drawing reads
 * that kept record and never the event's payload, so the record has to be stored before anything
 * can appear. nowTeam is the state shared by the tabs and the drawing: a tab tap changes it and
 * redraws, and a later answer redraws the same team. Hero taps are bound separately, by a delayed
 * call from Start.
 */
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuInfoPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/info/HeroChaKanPanel.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanYaZhuInfoPanel;

// A label reference that is unset or no longer resolves is skipped, so callers need no check of
// their own.
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Switches the whole game object on or off, not just the component, so anything on the same object
// or below it goes with it.
void ShowComponent(Engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// Builds one player's column. The side, 1 or 2, picks both the half of the screen and the set of
// fields the parts are bound to; any value other than 1 is laid out as the second player.
Prefab::Node PlayerNode(int side) {
  using namespace Prefab;
  const bool first = side == 1;
  const float x = first ? -180.0f : 180.0f;
  std::vector<Node> parts;
  parts.push_back(std::move(Node("txtName" + std::to_string(side))
                                .At(0, 420)
                                .Add(Label().Size(200, 36), first ? &P::txtName1 : &P::txtName2)));
  parts.push_back(std::move(Node("imgIcon" + std::to_string(side))
                                .At(0, 330)
                                .Add(Texture().Size(100, 100), first ? &P::imgIcon1 : &P::imgIcon2)));
  parts.push_back(std::move(Node("txtZhanLi" + std::to_string(side))
                                .At(0, 260)
                                .Add(Label().Size(200, 32), first ? &P::txtZhanLi1 : &P::txtZhanLi2)));
  // Cells run left to right in rows of five, so the 20 of them make four rows. Cell 7 has column 2
  // and row 1, which puts it at x = 2 * 64 - 128 = 0 and y = 160 - 70 = 90. ShowView pairs icon i
  // with entry i of the formation list, so this order has to stay in step with the list.
  for (int i = 0; i < P::kCells; ++i)
    parts.push_back(std::move(Node("heroIcon" + std::to_string(i))
                                  .At(static_cast<float>(i % 5) * 64.0f - 128.0f, 160.0f - static_cast<float>(i / 5) * 70.0f)
                                  .Add(Widget().Size(60, 60), &HeroIcon::widget)
                                  .Add(BoxCollider({60, 60, 0}))
                                  .Add(Script<HeroIcon>(), first ? &P::heroIconBuZhen1 : &P::heroIconBuZhen2)
                                  .Children(BattleResultParts::HeroIconChildren(60))));
  // Three slots, 80 apart and centred: x is -80, 0 and 80.
  for (int i = 0; i < P::kSkills; ++i)
    parts.push_back(std::move(Node("imgSkill" + std::to_string(i))
                                  .At(static_cast<float>(i) * 80.0f - 80.0f, -180)
                                  .Add(Texture().Size(70, 70), first ? &P::imgSkills1 : &P::imgSkills2)));
  return std::move(Node("player" + std::to_string(side)).At(x, 0).Children(std::move(parts)));
}

// The team number serves twice: it places the tab, with 1, 2 and 3 at x = -160, 0 and 160, and it
// becomes the button's index, which uses the same 1 to 3 numbering as nowTeam.
Prefab::Node TabNode(int32_t team) {
  using namespace Prefab;
  return std::move(Node("tab" + std::to_string(team))
                       .At(static_cast<float>(team - 2) * 160.0f, 520)
                       .Add(Script<SelectBtn>([team](SelectBtn& btn) { btn.index = team; }), &SelectGroup::selects)
                       .Add(BoxCollider({150, 60, 0}))
                       .Children({
                           Node("ns").Add(Sprite().Size(150, 60)).Bind(&SelectBtn::unselected),
                           Node("s").Add(Sprite().Size(150, 60)).Bind(&SelectBtn::selected),
                       }));
}

}  // namespace

Prefab::Node WeiMianZhanYaZhuInfoPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuInfoPanel::Describe);
  using namespace Prefab;
  return Bracket::ScreenRoot<P>("WeiMianZhanYaZhuInfoPanel", PANEL_ID::WeiMianZhanYaZhuInfoPanel)
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Bracket::ScreenClose(),
          Node("selectGroup")
              .Add(Script<SelectGroup>(), &P::selectGroup)
              .Children({TabNode(1), TabNode(2), TabNode(3)}),
          Node("objView").Bind(&P::objView).Inactive().Children({PlayerNode(1), PlayerNode(2)}),
      });
}

// Stores the match first and then asks for its details by index and rank, since Init does nothing
// while no match is stored.
void WeiMianZhanYaZhuInfoPanel::Create(std::shared_ptr<WeiMianZhanBiWuVo> vo) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuInfoPanel::Create, this, vo);
  weiMianZhanBiWuVo = std::move(vo);
  // Hidden until an answer arrives, so a reused screen does not show the previous match under the
  // new one.
  ShowObject(objView, false);
  if (!weiMianZhanBiWuVo) {
    Engine::Debug::LogError("WeiMianZhanYaZhuInfoPanel: opened without a match; nothing is shown");
    return;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanYaZhuInfoPanel: no entry object; the match is not asked for");
    return;
  }
  WeiMianZhanBiWuPacket packet;
  packet.operate = WeiMianZhanBiWuPacket::GETONEDATA;
  packet.index = weiMianZhanBiWuVo->index;
  packet.rank = weiMianZhanBiWuVo->rank;
  main->Send(packet);
}

void WeiMianZhanYaZhuInfoPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuInfoPanel::Start, this);
  BasePanel::Start();
  // The callbacks hold a Ref and resolve it on each call instead of keeping a bare this, because
  // the tabs could call back after the panel is gone.
  Engine::Ref<P> self(this);
  if (SelectGroup* tabs = selectGroup.Get()) {
    tabs->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
    tabs->SetIndex(nowTeam);
  }
  Listen(true);
  // The icon taps are bound after kTapDelay (0.2) rather than at once. The event is registered
  // under this game object, which is the key OnDestroy uses to cancel it if the panel goes away
  // first.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::BindIcons), kTapDelay, {}, gameObject());
  else
    Engine::Debug::LogError("WeiMianZhanYaZhuInfoPanel: no frame timeline; the hero icons take no taps");
}

void WeiMianZhanYaZhuInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

// The flag makes repeated calls with the same value do nothing, so the panel is registered at most
// once and a removal without a registration is skipped.
void WeiMianZhanYaZhuInfoPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuInfoPanel::Listen, this, on);
  if (listening_ == on) return;
  listening_ = on;
  // Built anew on each call from the same object and method, so adding and removing must keep
  // naming the same pair.
  const auto hook = CallBackFunctionWithObject::Make(this, &P::Init);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_WEIMIANZHAN_BIWU, hook);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_WEIMIANZHAN_BIWU, hook);
}

void WeiMianZhanYaZhuInfoPanel::BindIcons(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuInfoPanel::BindIcons, this, unused);
  Engine::Ref<P> self(this);
  for (const auto* icons : {&heroIconBuZhen1, &heroIconBuZhen2})
    for (const Engine::Ref<HeroIcon>& icon : *icons)
      if (HeroIcon* i = icon.Get())
        BindClick(i->gameObject(), [self](Engine::GameObject* clicked) {
          if (P* panel = self.Get()) panel->BtnClick(clicked);
        });
}

// Runs on the match response. The tab callback is set again and the current tab reselected, so an
// answer that comes while team 2 is open keeps team 2.
void WeiMianZhanYaZhuInfoPanel::Init(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuInfoPanel::Init, this, unused);
  if (!weiMianZhanBiWuVo) return;
  ShowObject(objView, true);
  Engine::Ref<P> self(this);
  if (SelectGroup* tabs = selectGroup.Get()) {
    tabs->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
    tabs->SetIndex(nowTeam);
  }
  // Called directly so that the drawing does not depend on SetIndex reporting a selection that has
  // not changed.
  OnSelect(nowTeam);
}

void WeiMianZhanYaZhuInfoPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuInfoPanel::OnSelect, this, index);
  nowTeam = index;
  ShowView();
}

// Redraws both players for the team in nowTeam. It can run many times for one match, so each icon
// and skill slot is either refilled or emptied on each pass.
void WeiMianZhanYaZhuInfoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuInfoPanel::ShowView, this, unused);
  if (!weiMianZhanBiWuVo) return;
  assetHandles.NewShow();
  // With the tables absent, names, power and heroes are still drawn; portraits are not loaded and
  // the skill slots are hidden.
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticMainSkillPool* skillPool = tables ? tables->staticMainSkillPool.get() : nullptr;
  // Pairs one player's card with that player's widgets so a single loop body draws both sides. The
  // pointers refer to the panel's own members and to the stored match, and are used only within
  // this call.
  struct Side {
    const WeiMianZhanBiWuRoleVo* card;
    const Engine::Ref<Ui::Label>* name;
    const Engine::Ref<Ui::Texture>* icon;
    const Engine::Ref<Ui::Label>* power;
    const std::vector<Engine::Ref<HeroIcon>>* cells;
    const std::vector<Engine::Ref<Ui::Texture>>* skills;
  };
  const Side sides[] = {
      {weiMianZhanBiWuVo->roleVo1.get(), &txtName1, &imgIcon1, &txtZhanLi1, &heroIconBuZhen1, &imgSkills1},
      {weiMianZhanBiWuVo->roleVo2.get(), &txtName2, &imgIcon2, &txtZhanLi2, &heroIconBuZhen2, &imgSkills2},
  };
  for (const Side& side : sides) {
    // A side without a card keeps whatever it showed before.
    if (!side.card) continue;
    const WeiMianZhanBiWuRoleVo& card = *side.card;
    UITool::SetPlayerText(side.name->Get(), card.roleName);
    const StaticHeroVo* portrait =
        tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(card.templateId) : nullptr;
    if (portrait) assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(portrait->icon), *side.icon);
    // Teams 1 and 2 are tested by number and any other value falls to team 3. Power, cells and
    // skills must use the same rule, or one tab would mix two teams.
    const int32_t power = nowTeam == 1 ? card.zhanli1 : nowTeam == 2 ? card.zhanli2 : card.zhanli3;
    const std::vector<int32_t>& cells = nowTeam == 1 ? card.pos1 : nowTeam == 2 ? card.pos2 : card.pos3;
    const std::vector<SkillMainLevelVo>& skills = nowTeam == 1 ? card.skill1 : nowTeam == 2 ? card.skill2 : card.skill3;
    SetText(*side.power, std::to_string(power));
    // Walks the icons and not the list, so surplus list entries are ignored. With cells {0, 4},
    // icon 0 is empty, icon 1 gets the hero whose index is 4, and the other 18 are empty.
    for (size_t i = 0; i < side.cells->size(); ++i) {
      HeroIcon* icon = (*side.cells)[i].Get();
      if (!icon) continue;
      HeroVo* found = nullptr;
      // A list shorter than the icons leaves the remaining cells empty.
      if (i < cells.size() && cells[i] != 0)
        for (const auto& hero : card.heros)
          if (hero && hero->index == cells[i]) {
            found = hero.get();
            break;
          }
      // Called for empty cells too, with null; skipping them would leave the previous team's hero
      // in the icon.
      icon->Create(found);
    }
    for (size_t i = 0; i < side.skills->size(); ++i) {
      Ui::Texture* slot = (*side.skills)[i].Get();
      if (!slot) continue;
      // Stays null when the team has fewer skills than slots, the pool is absent or the table has
      // no such skill and level. With two skills the third slot is therefore hidden.
      const StaticSkillVo* row =
          i < skills.size() && skillPool ? skillPool->GetStaticDataVo(skills[i].templateId, skills[i].level) : nullptr;
      ShowComponent(slot, row != nullptr);
      // Each load writes into the slot it was started for.
      if (row) assetHandles.LoadTexture(ResourcePathStartDefine::GetSkillIcon(row->icon), (*side.skills)[i]);
    }
  }
}

// The icon gives only a plain pointer to its hero, so the owning shared_ptr is looked up by
// address in both cards. A hero that is no longer in either card opens nothing.
void WeiMianZhanYaZhuInfoPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhuInfoPanel::BtnClick, this, clicked);
  HeroIcon* icon = clicked ? clicked->GetComponent<HeroIcon>() : nullptr;
  HeroVo* shown = icon ? icon->heroVo.Get() : nullptr;
  if (!shown || !weiMianZhanBiWuVo) return;
  std::shared_ptr<HeroVo> hero;
  // The conditional yields a temporary list, a copy of the card's heroes or an empty one for a
  // missing card, and it lives until the inner loop ends.
  for (const auto* card : {weiMianZhanBiWuVo->roleVo1.get(), weiMianZhanBiWuVo->roleVo2.get()})
    for (const auto& h : card ? card->heros : std::vector<std::shared_ptr<HeroVo>>{})
      if (h.get() == shown) hero = h;
  UIManager* ui = UIManager::Instance();
  if (!hero || !ui) return;
  // The record stays alive while the hero view is being placed.
  ui->CreateAsync(PANEL_ID::HeroChaKanPanel, [hero](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<HeroChaKanPanel>() : nullptr) panel->Create(hero.get());
  });
}

}  // namespace Veyrun
