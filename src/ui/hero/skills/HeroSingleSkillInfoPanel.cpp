/*
 * Draws one skill row in a floating bubble. Create and CreateEnemy store the skill with its hero
 * or enemy and call ShowView, which compares the skill's id with the owner's five ids to choose
 * the badge and kind sprites. With no owner, the kind comes from the skill's effect type instead.
 * Name, description, icon, cost and level are then filled the same way in both cases. Start and
 * OnDestroy pair the PnClose subscription, and WhenPanelClose takes the panel down through
 * UIManager.
 */
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"

#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/SkillDefine.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using P = HeroSingleSkillInfoPanel;

constexpr EventSubscription<P> kEvents[] = {
    {GameEventTypeDefine::PnClose, &P::WhenPanelClose},
};

// The badge and kind sprite of each role a skill can have for its owner, in the order compared.
struct Role {
  const char* badge;
  const char* kind;
};
constexpr Role kZhuDong{"BUZHEN_XQTC2", "JINENG_5"};
constexpr Role kBeiDong{"BUZHEN_XQTC5", "JINENG_6"};
constexpr Role kShenQi{"BUZHEN_XQTC7", "JINENG_13"};
// Shares its badge with kZhuDong, so only the kind sprite tells the two apart.
constexpr Role kPuGong{"BUZHEN_XQTC2", "JINENG_33"};

// A ref that yields no label is skipped, so one unbound label does not stop the rest of the draw.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const char* name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = name;
}
// Takes label and sprite refs alike, and switches the whole game object rather than the widget
// alone.
void Show(const auto& ref, bool shown) {
  if (auto* w = ref.Get()) w->gameObject()->SetActive(shown);
}

}  // namespace

// The binds here fill the fields that ShowView draws into. The two Main nodes start inactive
// because they belong to the ownerless form of the bubble.
Prefab::Node HeroSingleSkillInfoPanel::Describe() {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::Describe);
  using namespace Prefab;
  return Node("HeroSingleSkillInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroSingleSkillInfoPanel";
        panel.intPanelId = PANEL_ID::HeroSingleSkillInfoPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          // Moved as one beside what opened it (SetPosition).
          Node("content").Bind(&P::setPosObj).Children({
              Node("bg").Add(Sprite().Size(520, 260)),
              Node("imgIcon").At(-200, 80).Add(Prefab::Texture().Size(80, 80), &P::imgIcon),
              Node("imgType1").At(-160, 110).Add(Sprite().Size(40, 40), &P::imgType1),
              Node("txtName").At(0, 90).Add(Prefab::Label(), &P::txtName),
              Node("imgSkillType").At(120, 90).Add(Sprite().Size(40, 40), &P::imgSkillType),
              Node("txtSkillTypeMain").At(120, 60).Add(Prefab::Label().Size(100, 30), &P::txtSkillTypeMain).Inactive(),
              Node("imgSkillTypeMain").At(180, 90).Add(Sprite().Size(40, 40), &P::imgSkillTypeMain).Inactive(),
              Node("txtLevel").At(0, 50).Add(Prefab::Label().Size(160, 30), &P::txtLevel),
              Node("txtNuQi").At(180, 50).Add(Prefab::Label().Size(120, 30), &P::txtNuQi),
              Node("txtDesc").At(0, -10).Add(Prefab::Label().Size(480, 160), &P::txtDesc),
          }),
      });
}

void HeroSingleSkillInfoPanel::Start() {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::Start, this);
  // Not the base start step: the screen is never marked as started.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  // The flag keeps a repeated Start from subscribing twice, and lets OnDestroy unsubscribe only
  // what was subscribed.
  subscribed_ = true;
}

void HeroSingleSkillInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void HeroSingleSkillInfoPanel::Create(const StaticSkillVo* skill, const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::Create, this, skill, hero);
  staticSkillVo = skill;
  staticHeroVo = hero;
  staticEnemyShuXingVo = nullptr;
  ShowView();
}

// The hero must be cleared here: ShowView tests staticHeroVo first, so a hero left from an earlier
// Create would win over the enemy.
void HeroSingleSkillInfoPanel::CreateEnemy(const StaticSkillVo* skill, const StaticEnemyShuXingVo* enemy) {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::CreateEnemy, this, skill, enemy);
  staticSkillVo = skill;
  staticHeroVo = nullptr;
  staticEnemyShuXingVo = enemy;
  ShowView();
}

void HeroSingleSkillInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::ShowView, this);
  const StaticSkillVo* row = staticSkillVo;
  // Everything below reads the row, so a null skill ends here, with the sprites and the icon left
  // as they were.
  if (!row) {
    for (const Engine::Ref<Ui::Label>* label : {&txtName, &txtDesc, &txtNuQi, &txtLevel}) SetText(*label, "");
    return;
  }
  // The owner's ids as normal attack, active, passive 1, passive 2, artifact.
  bool owned = true;
  int32_t ids[5] = {};
  if (const StaticHeroVo* hero = staticHeroVo) {
    ids[0] = hero->skillIdPuGong, ids[1] = hero->skillIdZhuDong, ids[2] = hero->skillIdBeiDong1;
    ids[3] = hero->skillIdBeiDong2, ids[4] = hero->skillIdShenQi;
  } else if (const StaticEnemyShuXingVo* enemy = staticEnemyShuXingVo) {
    ids[0] = enemy->pugongSkillId, ids[1] = enemy->dazhaoSkillId, ids[2] = enemy->xiaozhaoSkillId1;
    ids[3] = enemy->xiaozhaoSkillId2, ids[4] = enemy->shenqiSkillId;
  } else {
    owned = false;
  }
  if (owned) {
    // The first match wins and the normal attack is compared last. If an owner had id 101 as both
    // active skill and normal attack, the ids[1] entry would match first and the kind sprite would
    // be JINENG_5, not JINENG_33.
    const std::pair<int32_t, const Role*> order[] = {
        {ids[1], &kZhuDong}, {ids[2], &kBeiDong}, {ids[3], &kBeiDong}, {ids[4], &kShenQi}, {ids[0], &kPuGong}};
    for (const auto& [id, role] : order) {
      if (id != row->id) continue;
      SetSprite(imgType1, role->badge);
      SetSprite(imgSkillType, role->kind);
      break;
    }
    // Undoes what an earlier ownerless draw of the same panel may have switched on.
    Show(txtSkillTypeMain, false);
    Show(imgSkillTypeMain, false);
    Show(imgSkillType, true);
  } else {
    // Without an owner there are no ids to compare, so the badge is fixed and effectType supplies
    // the kind.
    SetSprite(imgType1, "BUZHEN_XQTC2");
    SetText(txtSkillTypeMain, SkillDefine::GetSkillTypeName(row->effectType));
    if (Ui::Sprite* main = imgSkillTypeMain.Get()) main->spriteName = SkillDefine::GetSkillTypeIcon(row->effectType);
    Show(imgSkillType, false);
    Show(imgSkillTypeMain, true);
  }
  SetText(txtName, row->name);
  SetText(txtDesc, SkillDefine::GetSkillDesc(*row, false, UITool::ColorHex(color1), UITool::ColorHex(color2)));
  icon_.NewShow();
  icon_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(row->icon), imgIcon);
  // A cost below 1 empties the label instead of showing a zero; a cost of 50 reads 消耗:50.
  SetText(txtNuQi, row->skillNuQi >= 1 ? "消耗:" + std::to_string(row->skillNuQi) : std::string());
  const StaticDataPool* tables = StaticDataPool::instance;
  // A missing table pool, a missing cost pool and a skill without a cost row for its id and level
  // all end in a null cost, which selects the plain level text below.
  const StaticMainSkillCostVo* cost = tables && tables->staticMainSkillCostPool
                                          ? tables->staticMainSkillCostPool->GetStaticDataVoByLevel(row->id, row->level)
                                          : nullptr;
  // With a cost row whose sLevel is 3, the text is GetWeiJie's result for lLevel followed by 级+3.
  // Without one, a row at level 7 reads Lv.7.
  SetText(txtLevel, cost ? AITool::GetWeiJie(cost->lLevel) + "级+" + std::to_string(cost->sLevel)
                         : "Lv." + std::to_string(row->level));
}

// The payload is not read, so it makes no difference which panel closed.
void HeroSingleSkillInfoPanel::WhenPanelClose(const Payload& closed) {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::WhenPanelClose, this, closed);
  if (UIManager* ui = UIManager::Instance()) ui->DestroyInt(PANEL_ID::HeroSingleSkillInfoPanel);
}

}  // namespace Veyrun
