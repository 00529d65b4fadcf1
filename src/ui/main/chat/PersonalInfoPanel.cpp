/*
 * Asks the server for another player's card and fills the panel when the answer comes. Create only
 * sends the request, Start hides the body and begins listening, and the response event leads to
 * ShowView. That method takes the card from the friend model into roleVo and runs the section
 * methods, which read roleVo without testing it and so must not be called before it is set. An
 * answer can arrive more than once, so the sections also hide or clear what an earlier card left
 * behind.
 */
#include "ui/main/chat/PersonalInfoPanel.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleSimpleInfo.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/main/chat/ChatBar.h"
#include "ui/main/friends/BaseFriendBar.h"

namespace Veyrun {
namespace {

using namespace CellSources;

// Used for the cell's widget and for the icon's children, so that both keep the same size. The
// grid step of 120 leaves 20 between cells.
constexpr float kHeroSize = 100;

// Adding and removing the listener both build their callback here, so that the removal names the
// same object and method as the registration.
CallBackFunctionWithObject CardListener(PersonalInfoPanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &PersonalInfoPanel::ShowView);
}

// Switches the whole game object, so anything nested under the widget goes with it. An unbound
// widget is skipped.
void SetShown(Ui::Widget* widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

// Level 3 gives "SHENYUAN_wj03", while 0 and 7 give an empty name. The "0" is part of the fixed
// text, which works because the range stays within one digit.
std::string PersonalInfoPanel::GetShenYuanLevelIcon(int32_t level) {
  VEYRUN_HOTFIX(&PersonalInfoPanel::GetShenYuanLevelIcon, level);
  return level >= 1 && level <= 6 ? "SHENYUAN_wj0" + std::to_string(level) : std::string();
}

// Built like the level name, with a shorter range: 2 gives "SHENYUAN_nd02" and 5 gives an empty
// name.
std::string PersonalInfoPanel::GetShenYuanNanDuIcon(int32_t nandu) {
  VEYRUN_HOTFIX(&PersonalInfoPanel::GetShenYuanNanDuIcon, nandu);
  return nandu >= 1 && nandu <= 4 ? "SHENYUAN_nd0" + std::to_string(nandu) : std::string();
}

// Nothing is shown from here, as the answer arrives through the listener. If there is no entry
// object, no request is sent and the body stays hidden.
void PersonalInfoPanel::Create(const std::string& roleName) {
  VEYRUN_HOTFIX(&PersonalInfoPanel::Create, this, roleName);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("PersonalInfoPanel: no entry object to ask for the card with");
    return;
  }
  OtherRoleInfoPacket packet;
  packet.roleName = roleName;
  main->Send(packet);
}

void PersonalInfoPanel::Start() {
  VEYRUN_HOTFIX(&PersonalInfoPanel::Start, this);
  BasePanel::Start();
  // Hidden until the card arrives; one that never does leaves it hidden.
  ShowObject(objInfo, false);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_OTHER_ROLE_INFO, CardListener(this));
  // Remembered for OnDestroy, which may run on a card that never started and so has no listener to
  // remove.
  listening_ = true;
}

void PersonalInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&PersonalInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) EventCenter::instance().RemoveListener(Opcodes::RESPONSE_OTHER_ROLE_INFO, CardListener(this));
  listening_ = false;
}

// The payload is not read for the card: the event only signals that the friend model holds one.
// The model must therefore be updated before this listener runs.
void PersonalInfoPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&PersonalInfoPanel::ShowView, this, obj);
  ShowObject(objInfo, true);
  const FriendModel* friends = ModelOf(&ModelSet::friendModel);
  roleVo = friends ? friends->otherRoleInfo : nullptr;
  if (!roleVo) return;
  // Has to come before the title and portrait loads below. It separates them from those of an
  // earlier card, whose late results must not land on this one.
  cardAssets.NewShow();
  UITool::SetPlayerText(txtName.Get(), roleVo->roleName);
  ShowChengHao();
  cardAssets.LoadHeroPortrait(roleVo->templateId, icon);
  BaseFriendBar::ShowRank(roleVo->level, imgWeiJie.Get(), txtWeiJieLevel.Get(), txtLevel.Get());
  // An empty guild name means no guild. The label and the "no guild" sprite sit at the same place
  // in the layout, so one is shown exactly when the other is hidden.
  const bool guild = !roleVo->gonghuiName.empty();
  if (Ui::Label* label = txtGongHui.Get()) {
    UITool::SetPlayerText(label, roleVo->gonghuiName);
    SetShown(label, guild);
  }
  ShowObject(objWuGongHui, !guild);
  ShowJingJiChang();
  ShowShenYuan();
  ShowHeros();
}

// Puts the title badge under its holder. The old badge is removed before the early returns, so a
// player without a title, or with one the table lacks, does not keep the badge of the card before.
void PersonalInfoPanel::ShowChengHao() {
  VEYRUN_HOTFIX(&PersonalInfoPanel::ShowChengHao, this);
  Engine::Transform* holder = tsChengHao.Get();
  if (!holder) return;
  Tools::ClearTransFormChild(holder);
  // A missing title object and a title id of 0 are treated alike: no badge and no warning.
  const int32_t titleId = roleVo->chengHao ? roleVo->chengHao->id : 0;
  if (titleId == 0) return;
  const StaticDataPool* tables = LoadedTables();
  const StaticChengHaoVo* title =
      tables && tables->staticChengHaoPool ? tables->staticChengHaoPool->GetStaticDataVo(titleId) : nullptr;
  if (!title) {
    Engine::Debug::LogWarning("PersonalInfoPanel: title " + std::to_string(titleId) +
                              " is not in the title table; no badge");
    return;
  }
  const int32_t level = roleVo->chengHao->level;
  // The callback captures the id and level as plain numbers, because roleVo may point to another
  // card by the time the badge has loaded.
  cardAssets.Instantiate(kTitleRoot + title->icon, holder, [titleId, level](Engine::GameObject* badge) {
    if (!badge) return;
    // Looked up again: the tables may have been reloaded while the badge loaded.
    const StaticDataPool* now = LoadedTables();
    const StaticChengHaoVo* row =
        now && now->staticChengHaoPool ? now->staticChengHaoPool->GetStaticDataVo(titleId) : nullptr;
    ITitleBadgeTarget* target = badge->GetComponentInChildren<ITitleBadgeTarget>(true);
    if (row && target)
      target->Create(row, Ui::Pivot::Center, level, kChengHaoDepth);
    else
      Engine::Debug::LogError("PersonalInfoPanel: title badge " + std::to_string(titleId) + " has no badge to show");
  });
}

// Turns the arena points into the name of their band. When the table is not loaded the label is
// emptied, which also removes an earlier card's tier.
void PersonalInfoPanel::ShowJingJiChang() {
  VEYRUN_HOTFIX(&PersonalInfoPanel::ShowJingJiChang, this);
  const StaticDataPool* tables = LoadedTables();
  // The pool gives the last band for points in none.
  const StaticPVPVo* band =
      tables && tables->staticPVPPool ? tables->staticPVPPool->GetStaticDataVo(roleVo->jjcJiFen) : nullptr;
  if (Ui::Label* label = txtDuanWeiJingJiChang.Get()) label->text = band ? band->duanwei : std::string();
}

void PersonalInfoPanel::ShowShenYuan() {
  VEYRUN_HOTFIX(&PersonalInfoPanel::ShowShenYuan, this);
  const StaticDataPool* tables = LoadedTables();
  // An id of 0 means no abyss record and skips the lookup. An id without a row ends the same way:
  // both sprites hidden and the "none" sprite shown.
  const StaticShenYuanVo* row = roleVo->shenyuanId != 0 && tables && tables->staticShenYuanPool
                                    ? tables->staticShenYuanPool->GetStaticDataVo(roleVo->shenyuanId)
                                    : nullptr;
  if (row) {
    if (Ui::Sprite* level = imgLevel.Get()) level->spriteName = GetShenYuanLevelIcon(row->level);
    if (Ui::Sprite* nandu = imgNanDu.Get()) nandu->spriteName = GetShenYuanNanDuIcon(row->nandu);
  }
  SetShown(imgLevel.Get(), row != nullptr);
  SetShown(imgNanDu.Get(), row != nullptr);
  ShowObject(objWuShenYuan, row == nullptr);
}

// Cells and heroes are matched by index. With six cells and four heroes, cells 0 to 3 are filled
// and 4 and 5 hidden. A null hero hides its own cell, and an unbound cell is passed over without
// moving its hero to the next.
void PersonalInfoPanel::ShowHeros() {
  VEYRUN_HOTFIX(&PersonalInfoPanel::ShowHeros, this);
  for (size_t i = 0; i < heros.size(); ++i) {
    HeroIcon* cell = heros[i].Get();
    if (!cell) continue;
    HeroVo* hero = i < roleVo->maxZhanliHeros.size() ? roleVo->maxZhanliHeros[i].get() : nullptr;
    cell->gameObject()->SetActive(hero != nullptr);
    if (hero) cell->Create(hero);
  }
}

// Builds the card's node tree and binds its parts to the fields. The level and difficulty sprites
// stand at x 150 and 230, and the "none" sprite at 190, midway between them, since it replaces the
// pair. The sprite names given here are starting values that a shown card overwrites. The hero
// node is repeated kHeroCells times, and ShowHeros walks the resulting list.
Prefab::Node PersonalInfoPanel::Describe() {
  VEYRUN_HOTFIX(&PersonalInfoPanel::Describe);
  using namespace Prefab;
  using P = PersonalInfoPanel;
  const char* atlas = ChatBar::kAtlas;
  return Node("PersonalInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "PersonalInfoPanel";
        panel.intPanelId = PANEL_ID::PersonalInfoPanel;
      }))
      .Children({
          Node("bg").Add(Widget().Size(2000, 2000)).Add(BoxCollider({2000, 2000, 0})).Bind(&BasePanel::btnCloseBgs),
          Node("objInfo")
              .Add(Sprite(atlas, "cardBg").Size(760, 560))
              .Bind(&P::objInfo)
              .Children({
                  Node("icon").At(-280, 180).Add(Texture().Size(110, 110), &P::icon),
                  Node("txtName").At(-100, 210).Add(Label().FontSize(26).Size(260, 34), &P::txtName),
                  Node("imgWeiJie").At(-190, 160).Add(Sprite(atlas, "WEIJIE_01").Size(40, 40), &P::imgWeiJie),
                  Node("txtWeiJieLevel").At(-190, 160).Add(Label().Size(30, 30), &P::txtWeiJieLevel),
                  Node("txtLevel").At(-100, 160).Add(Label().Size(160, 30), &P::txtLevel),
                  Node("tsChengHao").At(180, 210).Bind(&P::tsChengHao),
                  Node("txtGongHui").At(-100, 100).Add(Label().Size(260, 30), &P::txtGongHui),
                  Node("objWuGongHui")
                      .At(-100, 100)
                      .Add(Sprite(atlas, "wuGongHui").Size(120, 30))
                      .Bind(&P::objWuGongHui),
                  Node("txtDuanWeiJingJiChang").At(-100, 50).Add(Label().Size(260, 30), &P::txtDuanWeiJingJiChang),
                  Node("imgLevel").At(150, 50).Add(Sprite(atlas, "SHENYUAN_wj01").Size(60, 60), &P::imgLevel),
                  Node("imgNanDu").At(230, 50).Add(Sprite(atlas, "SHENYUAN_nd01").Size(60, 40), &P::imgNanDu),
                  Node("objWuShenYuan")
                      .At(190, 50)
                      .Add(Sprite(atlas, "wuShenYuan").Size(120, 30))
                      .Bind(&P::objWuShenYuan),
                  Node("heros")
                      .At(-300, -120)
                      .Add(Grid(120, 120))
                      .Children({
                          Node("hero")
                              .Add(Widget().Size(static_cast<int>(kHeroSize), static_cast<int>(kHeroSize)),
                                   &HeroIcon::widget)
                              .Add(Script<HeroIcon>(), &P::heros)
                              .Children(BattleResultParts::HeroIconChildren(kHeroSize))
                              .Repeat(kHeroCells),
                      }),
              }),
      });
}

}  // namespace Veyrun
