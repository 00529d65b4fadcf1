/*
 * Fills and slides the side panel that shows one unit of the formation, either a hero or an enemy
 * slot. The two Create overloads each clear the other side's data, look up the table row and draw
 * through ShowHero or ShowEnemy, which share ShowRank, ShowSkill and CenterSkills. PlayTween moves
 * the panel separately from the drawing, and CheckOpen tells a caller whether the panel still has
 * to open for a unit. Clicks read what was drawn last: heroVo decides between the hero screens and
 * the enemy's, and the showedSkill lists tell which skill an icon stands for.
 */
#include "ui/battle/formation/BuZhenHeroInfo.h"

#include <cmath>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

const StaticDataPool* LoadedTables() { return StaticDataPool::instance; }

const StaticSkillVo* SkillRow(int32_t id, int32_t level) {
  const StaticDataPool* t = LoadedTables();
  return t && t->staticSkillPool ? t->staticSkillPool->GetStaticDataVo(id, level) : nullptr;
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Switched off and on: a group lays itself out again.
void Refresh(const Engine::Ref<Engine::GameObject>& object) {
  ShowObject(object, false);
  ShowObject(object, true);
}

// The shown decimal of a whole number of hundredths.
std::string Hundredths(int64_t hundredths) { return NumberFormat::General(static_cast<double>(hundredths) / 100.0); }

// Drops the fraction towards zero: 12.9 gives 12 and -12.9 gives -12. NaN and infinity fail the
// range test and give 0, which matters for ShowHero's interval when its divisor is zero.
int64_t Cut(double value) {
  // Attributes are far inside this range; the guard only keeps the cast defined.
  if (!(value > -9.2e18 && value < 9.2e18)) return 0;
  return static_cast<int64_t>(std::trunc(value));
}

// Opens a screen and hands its Panel component to configure once the object exists. configure may
// run after the caller has returned, so it should capture copies or Refs, not references to locals
// or to this panel's lists. It is not called when the object is null or lacks the component.
template <class Panel, class Configure>
void OpenPanel(int32_t panelId, Configure configure) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("BuZhenHeroInfo: no screen manager to open screen " + std::to_string(panelId));
    return;
  }
  ui->CreateAsync(panelId, [configure = std::move(configure)](Engine::GameObject* go) {
    if (Panel* panel = go ? go->GetComponent<Panel>() : nullptr) configure(*panel);
  });
}

}  // namespace

Prefab::Node BuZhenHeroInfo::Describe() {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::Describe);
  using namespace Prefab;
  using B = BuZhenHeroInfo;
  const char* atlas = BattlePanel::kAtlas;
  auto row = [](const char* name, float y, Engine::Ref<Ui::Label> B::*field) {
    return std::move(Node(name).At(40, y).Add(Label("0").Size(160, 30), field));
  };
  Node stars = Node("stars").At(60, 170);
  // Stars are bound in loop order, so imgStars[i] is the i-th from the left: i = 0 sits at x =
  // -80, i = 2 at 0. ShowHero colours them by that index.
  for (int i = 0; i < kStars; ++i)
    stars.Children({Node("imgStar" + std::to_string(i))
                        .At(-80.0f + 40.0f * static_cast<float>(i), 0)
                        .Add(Sprite(atlas, kStarGrey).Size(36, 36), &B::imgStars)});
  Node skills = Node("skillWidget").At(0, -230).Add(Widget().Size(500, 80), &B::skillWidget);
  for (int i = 0; i < kSkills; ++i)
    skills.Children({Node("imgSkill" + std::to_string(i)).Add(Texture().Size(80, 80), &B::imgSkill).Add(Button())});
  return Node("BuZhenHeroInfo")
      .At(-560, 0)
      .Add(Widget().Size(400, 720))
      .Add(TweenPosition({-560, 0, 0}, {-160, 0, 0}).Duration(0.25f).Paused(), &B::tp)
      .Add(Script<B>())
      .BindAt("HeroStaticInfoComponent", &B::heroStaticInfoComponent)
      .Children({
          Node("bg").Add(Sprite(atlas, "TY_di").Size(400, 720)),
          Node("imgColorBg").At(-110, 280).Add(Sprite(atlas).Size(120, 120), &B::imgColorBg),
          Node("imgIcon").At(-110, 280).Add(Texture().Size(110, 110), &B::imgIcon),
          HeroStaticInfoComponent::Describe().At(60, 300),
          Node("objWeiJie")
              .At(60, 250)
              .Bind(&B::objWeiJie)
              .Children({
                  Node("txtWeiJie").At(-50, 0).Add(Label().Size(100, 30), &B::txtWeiJie),
                  Node("imgWeiJie").At(20, 0).Add(Sprite(atlas).Size(40, 40), &B::imgWeiJie),
                  Node("txtWeiJieLevel").At(60, 0).Add(Label().Size(40, 30), &B::txtWeiJieLevel),
              }),
          Node("txtZhanLi").At(60, 210).Add(Label("0").Size(160, 30), &B::txtZhanLi),
          std::move(stars),
          row("txtShengMing", 120, &B::txtShengMing),
          row("txtNuQi", 80, &B::txtNuQi),
          row("txtGongJi", 40, &B::txtGongJi),
          row("txtWuFang", 0, &B::txtWuFang),
          row("txtFaFang", -40, &B::txtFaFang),
          row("txtGongSu", -80, &B::txtGongSu),
          Node("groupBaoJi").At(0, -120).Bind(&B::groupBaoJi).Children({row("txtBaoJi", 0, &B::txtBaoJi)}),
          Node("groupKangBao").At(0, -160).Bind(&B::groupKangBao).Children({row("txtKangBao", 0, &B::txtKangBao)}),
          Node("btnShuXing").At(150, 120).Add(Sprite(atlas, "TY_btn_shuxing").Size(60, 60)).Add(Button()).Bind(&B::btnShuXing),
          std::move(skills),
          Node("btnXiaZhen")
              .At(0, -320)
              .Inactive()
              .Add(Sprite(atlas, "TY_btn_xiazhen").Size(160, 60))
              .Add(Button())
              .Bind(&B::btnXiaZhen),
      });
}

void BuZhenHeroInfo::Awake() {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::Awake, this);
  for (Engine::GameObject* button : {btnShuXing.Get(), btnXiaZhen.Get()})
    BindClick(button, [this](Engine::GameObject* clicked) { BtnClick(clicked); });
  for (const Engine::Ref<Ui::Texture>& icon : imgSkill)
    if (Ui::Texture* t = icon.Get())
      BindClick(t->gameObject(), [this](Engine::GameObject* clicked) { SkillClick(clicked); });
  gameObject()->SetActive(true);
  if (Ui::TweenPosition* tween = tp.Get()) tween->ResetToBeginning();
}

// The record can arrive in three forms, and each is asked for by its own type. The returned
// pointer owns nothing: use it only while the payload's owner keeps the record alive. Null means
// that none of the forms matched or that the pointer inside was empty.
const EnemyBuZhenVo* BuZhenHeroInfo::EnemyOf(const Payload& payload) {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::EnemyOf, payload);
  if (const auto* shared = payload.As<std::shared_ptr<const EnemyBuZhenVo>>()) return shared->get();
  if (const auto* mutableShared = payload.As<std::shared_ptr<EnemyBuZhenVo>>()) return mutableShared->get();
  if (const auto* raw = payload.As<const EnemyBuZhenVo*>()) return *raw;
  return nullptr;
}

// Clearing shownEnemy_ makes a return to the same enemy count as new, so ShowEnemy runs again
// instead of leaving the hero's numbers on the panel. A null or already shown hero draws nothing,
// and a hero without a row leaves heroVo as it was.
void BuZhenHeroInfo::Create(HeroVo* hero, int32_t type) {
  VEYRUN_HOTFIX_AS(static_cast<void (BuZhenHeroInfo::*)(HeroVo*, int32_t)>(&BuZhenHeroInfo::Create),
                   "BuZhenHeroInfo.Create", this, hero, type);
  battleType = type;
  enemyBuZhenVo.reset();
  staticEnemyShuXingVo.reset();
  shownEnemy_ = nullptr;
  if (!hero || hero == heroVo.Get()) return;
  std::shared_ptr<const StaticHeroVo> row = hero->HoldStaticHeroVo();
  if (!row) {
    Engine::Debug::LogError("BuZhenHeroInfo: hero " + std::to_string(hero->templateId) + " has no hero row; not shown");
    return;
  }
  heroVo = hero;
  staticHeroVo = std::move(row);
  ShowHero();
}

void BuZhenHeroInfo::Create(const EnemyBuZhenVo* enemy) {
  VEYRUN_HOTFIX_AS(static_cast<void (BuZhenHeroInfo::*)(const EnemyBuZhenVo*)>(&BuZhenHeroInfo::Create),
                   "BuZhenHeroInfo.Create", this, enemy);
  // Cleared before anything else because ShowSkill, SkillClick, BtnClick and PlayTween take a set
  // heroVo to mean that a hero is shown.
  heroVo = nullptr;
  staticHeroVo.reset();
  if (!enemy || enemy == shownEnemy_) return;
  const StaticDataPool* t = LoadedTables();
  const StaticEnemyShuXingVo* row =
      t && t->staticEnemyShuXingPool ? t->staticEnemyShuXingPool->GetStaticDataVo(enemy->enemyHeroId) : nullptr;
  if (!row) {
    Engine::Debug::LogError("BuZhenHeroInfo: enemy " + std::to_string(enemy->enemyHeroId) + " has no enemy row; not shown");
    return;
  }
  // shownEnemy_ serves only to compare addresses. What is drawn and clicked later comes from the
  // two copies below, so the caller's record need not outlive this call.
  shownEnemy_ = enemy;
  enemyBuZhenVo = *enemy;
  staticEnemyShuXingVo = *row;
  ShowEnemy();
}

// False only when the panel is open on this very object. The test is by address, so an equal
// record at another place counts as different.
bool BuZhenHeroInfo::CheckOpen(const HeroVo* hero) const {
  VEYRUN_HOTFIX_AS(static_cast<bool (BuZhenHeroInfo::*)(const HeroVo*) const>(&BuZhenHeroInfo::CheckOpen),
                   "BuZhenHeroInfo.CheckOpen", this, hero);
  return !blOpen || !hero || hero != heroVo.Get();
}

bool BuZhenHeroInfo::CheckOpen(const EnemyBuZhenVo* enemy) const {
  VEYRUN_HOTFIX_AS(static_cast<bool (BuZhenHeroInfo::*)(const EnemyBuZhenVo*) const>(&BuZhenHeroInfo::CheckOpen),
                   "BuZhenHeroInfo.CheckOpen", this, enemy);
  return !blOpen || !enemy || enemy != shownEnemy_;
}

void BuZhenHeroInfo::PlayTween(bool open) {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::PlayTween, this, open);
  if (open == blOpen) return;
  if (Ui::TweenPosition* tween = tp.Get()) tween->Play(open);
  blOpen = open;
  // Only an own hero can be taken off: reopening on an enemy or an assist keeps the button away.
  const HeroVo* hero = heroVo.Get();
  ShowObject(btnXiaZhen, open && hero && hero->camp == 0);
}

// The level, hero->level or an enemy slot's weijie, is only a key: the row supplies the name,
// lLevel picks the icon and sLevel is the number beside it. A missing row hides the whole group,
// and the Refresh at the end of a later good call shows it again.
void BuZhenHeroInfo::ShowRank(int32_t level) {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::ShowRank, this, level);
  const StaticDataPool* t = LoadedTables();
  const StaticHeroWeiJieVo* rank = t && t->staticHeroWeiJiePool ? t->staticHeroWeiJiePool->GetStaticDataVo(level) : nullptr;
  if (!rank) {
    Engine::Debug::LogError("BuZhenHeroInfo: no rank row " + std::to_string(level) + "; the rank is hidden");
    ShowObject(objWeiJie, false);
    return;
  }
  SetText(txtWeiJie, "(" + rank->name + ")");
  if (Ui::Sprite* icon = imgWeiJie.Get()) {
    icon->spriteName = AITool::GetWeiJieIcon(rank->lLevel);
    Ui::Atlases::MakePixelPerfect(*icon);
  }
  SetText(txtWeiJieLevel, std::to_string(rank->sLevel));
  Refresh(objWeiJie);
}

void BuZhenHeroInfo::ShowHero() {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::ShowHero, this);
  HeroVo* hero = heroVo.Get();
  const StaticHeroVo* row = staticHeroVo.get();
  if (!hero || !row) return;
  // When heroes change on an open panel, PlayTween(true) returns early, so the button must be set
  // here. On a closed panel it stays hidden until PlayTween opens it.
  ShowObject(btnXiaZhen, blOpen && hero->camp == 0);
  if (HeroStaticInfoComponent* header = heroStaticInfoComponent.Get()) header->Create(row);
  assetHandles.NewShow();
  assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(row->icon), imgIcon);
  if (Ui::Sprite* frame = imgColorBg.Get()) frame->spriteName = AITool::GetRareIcon(row->color);
  ShowRank(hero->level);
  SetText(txtZhanLi, std::to_string(hero->zhanli));
  if (!hero->atts.empty()) {
    // The multiplier depends on the battle type and applies to four values; kNuQi is only cut to a
    // whole number and zhanli is shown as stored.
    const float m = ChenLiePinAttTool::GetBattleAttUpPercent(battleType);
    auto scaled = [&](int32_t code) {
      return std::to_string(ChenLiePinAttTool::Scale(hero->GetAttributeByAtbType(code), m));
    };
    SetText(txtShengMing, scaled(kHp));
    SetText(txtGongJi, scaled(kGongJi));
    SetText(txtWuFang, scaled(kWuFang));
    SetText(txtFaFang, scaled(kFaFang));
    SetText(txtNuQi, std::to_string(Cut(hero->GetAttributeByAtbType(kNuQi))));
    Refresh(btnShuXing);
  }
  // ShowEnemy hides both groups, so they are switched back on for a hero.
  ShowObject(groupBaoJi, true);
  ShowObject(groupKangBao, true);
  SetText(txtBaoJi, NumberFormat::General(static_cast<float>(hero->GetAttributeByAtbType(kBaoJi))) + "%");
  SetText(txtKangBao, NumberFormat::General(static_cast<float>(hero->GetAttributeByAtbType(kKangBao))) + "%");

  const StaticSkillVo* puGong = SkillRow(row->skillIdPuGong, 1);
  if (!puGong) {
    Engine::Debug::LogError("BuZhenHeroInfo: hero " + std::to_string(row->id) + " has no normal attack row " +
                            std::to_string(row->skillIdPuGong) + "; stars and skills stay as they were");
    return;
  }
  // The interval is the normal attack's frames divided by a rate of 30 plus three tenths of the
  // speed, kept in hundredths. With 10 + 20 frames and speed 0, 3000 / 30 = 100 shows 1; at speed
  // 100 the rate is 60, and 3000 / 60 = 50 shows 0.5. A speed of -100 makes the rate zero, and Cut
  // then gives 0.
  const double s = hero->GetAttributeByAtbType(kGongSu);
  const double frames = static_cast<double>(puGong->qianYaoTime + puGong->houYaoFrame) * 100.0;
  SetText(txtGongSu, Hundredths(Cut(frames / (s * 3.0 / 10.0 + 30.0))));

  const StaticDataPool* t = LoadedTables();
  const StaticHeroShengXingVo* star =
      t && t->staticHeroShengXingPool ? t->staticHeroShengXingPool->GetStaticDataVo(hero->xing) : nullptr;
  const int32_t stars = star ? star->lLevel : 0;
  for (size_t i = 0; i < imgStars.size(); ++i) {
    Ui::Sprite* sprite = imgStars[i].Get();
    if (!sprite) continue;
    const auto at = static_cast<int32_t>(i);
    sprite->gameObject()->SetActive(true);
    // The count left from this position on picks the colour. With 7 stars, positions 0 and 1 have
    // 7 and 6 left and turn red, while 2 to 4 have 5 to 3 left and are gold. With 3 stars, 0 to 2
    // are gold and the rest grey.
    sprite->spriteName = at >= stars ? kStarGrey : stars - at < 6 ? kStarGold : kStarRed;
  }

  // These three lists share one index and hold only the skills that are shown; ShowSkill appends
  // to all of them, so they are emptied together before a drawing.
  showedSkillVo.clear();
  showedSkillLevelVo.clear();
  showedSkillIcon.clear();
  SkillLevelVo normal;
  normal.templateId = row->skillIdPuGong;
  normal.level = 1;
  normal.open = true;
  ShowSkill(0, &normal);
  // Entry i - 1 belongs to icon i, as icon 0 is the normal attack. The loop runs to kSkills, so
  // with these four ids kSkills must not exceed 5.
  const int32_t own[] = {row->skillIdZhuDong, row->skillIdBeiDong1, row->skillIdBeiDong2, row->skillIdShenQi};
  for (int i = 1; i < kSkills; ++i) {
    const SkillLevelVo* record = nullptr;
    // An id of 0 means the hero has no such skill; skipping the search keeps it from matching a
    // record whose templateId is 0.
    if (own[i - 1] != 0)
      for (const SkillLevelVo& r : hero->skills)
        if (r.templateId == own[i - 1]) {
          record = &r;
          break;
        }
    ShowSkill(i, record);
  }
  CenterSkills();
}

void BuZhenHeroInfo::ShowEnemy() {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::ShowEnemy, this);
  if (!enemyBuZhenVo || !staticEnemyShuXingVo) return;
  const EnemyBuZhenVo& slot = *enemyBuZhenVo;
  const StaticEnemyShuXingVo& row = *staticEnemyShuXingVo;
  ShowObject(btnXiaZhen, false);
  if (HeroStaticInfoComponent* header = heroStaticInfoComponent.Get()) header->Create(&row);
  assetHandles.NewShow();
  ShowRank(slot.weijie);
  SetText(txtZhanLi, std::to_string(slot.zhanli));
  const float f = slot.QiangHuaXiShu;
  // Computed in double because a float holds every whole number only up to 16,777,216, and a
  // larger initHp could lose its last digits. With f = 1.5, an initHp of 1001 gives 1501.5 and
  // shows 1501.
  SetText(txtShengMing, std::to_string(Cut(static_cast<double>(row.initHp) * f)));
  // Single precision, as the battle scales them.
  SetText(txtGongJi, std::to_string(Cut(f * static_cast<float>(row.gongJi))));
  SetText(txtWuFang, std::to_string(Cut(f * static_cast<float>(row.wuFang))));
  SetText(txtFaFang, std::to_string(Cut(f * static_cast<float>(row.faFang))));
  SetText(txtNuQi, std::to_string(row.ChuShiNuQi));
  ShowObject(groupBaoJi, false);
  ShowObject(groupKangBao, false);
  const StaticSkillVo* first = row.skillIds.empty() ? nullptr : SkillRow(row.skillIds[0], 1);
  if (first) {
    // With a CD below 1 the first skill's frames are used instead. c * 10 / 3 is the hero formula
    // at speed 0, c * 100 / 30, in whole numbers: c = 45 gives 150 and shows 1.5, c = 50 gives 166
    // and shows 1.66.
    const int64_t c = first->CD < 1 ? int64_t{first->qianYaoTime} + first->houYaoFrame : int64_t{first->CD};
    SetText(txtGongSu, Hundredths(c * 10 / 3));
  } else {
    Engine::Debug::LogError("BuZhenHeroInfo: enemy " + std::to_string(row.id) + " has no first skill row; no attack interval");
  }
  for (const Engine::Ref<Ui::Sprite>& star : imgStars)
    if (Ui::Sprite* sprite = star.Get()) sprite->gameObject()->SetActive(false);

  showedSkillVo.clear();
  showedSkillLevelVo.clear();
  showedSkillIcon.clear();
  for (int i = 0; i < kSkills; ++i) {
    const int32_t id = static_cast<size_t>(i) < row.skillIds.size() ? row.skillIds[static_cast<size_t>(i)] : 0;
    if (id == 0) {
      ShowSkill(i, nullptr);
      continue;
    }
    SkillLevelVo record;
    record.templateId = id;
    // Apart from the normal attack, the levels come from the slot and not from the enemy row. A
    // shenQiLv of 0 keeps that skill visible but closed, so ShowSkill draws it dark from its level
    // 1 row.
    if (id == row.pugongSkillId) {
      record.level = 1;
      record.open = true;
    } else if (id == row.shenqiSkillId) {
      record.level = slot.shenQiLv;
      record.open = slot.shenQiLv != 0;
    } else {
      record.level = slot.jiNengLv;
      record.open = true;
    }
    ShowSkill(i, &record);
  }
  CenterSkills();
}

// Hides the icon when there is no record or no row. Hidden icons add nothing to the lists, so list
// index and icon place can differ: with only icon 2 hidden, icon 3 is entry 2.
void BuZhenHeroInfo::ShowSkill(int i, const SkillLevelVo* record) {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::ShowSkill, this, i, record);
  if (i < 0 || static_cast<size_t>(i) >= imgSkill.size()) return;
  Ui::Texture* icon = imgSkill[static_cast<size_t>(i)].Get();
  if (!icon) return;
  const StaticSkillVo* row = record ? SkillRow(record->templateId, record->open ? record->level : 1) : nullptr;
  if (record && !row)
    Engine::Debug::LogError("BuZhenHeroInfo: no skill row " + std::to_string(record->templateId) + "; its icon is hidden");
  icon->gameObject()->SetActive(row != nullptr);
  if (!row) return;
  showedSkillIcon.emplace_back(icon);
  showedSkillLevelVo.push_back(*record);
  bool dark = !record->open;
  // For a hero an open record is not enough: xing, or shenqi at the kShenQiIcon place, must also
  // reach openLevel. With xing 2 and openLevel 3 the icon is dark. heroVo is null for an enemy,
  // which then depends on open alone.
  if (const HeroVo* hero = heroVo.Get()) dark = dark || (i == kShenQiIcon ? hero->shenqi : hero->xing) < row->openLevel;
  icon->color = dark ? Engine::Color{0, 0, 0, 1} : Engine::Color{1, 1, 1, 1};
  assetHandles.LoadTexture(ResourcePathStartDefine::GetSkillIcon(row->icon), Engine::Ref<Ui::Texture>(icon));
  showedSkillVo.push_back(*row);
}

// Only shown icons are handed over, so a hidden skill leaves no gap in the row.
void BuZhenHeroInfo::CenterSkills() {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::CenterSkills, this);
  Ui::Widget* container = skillWidget.Get();
  if (!container) return;
  UITool::Widgets shown;
  for (const Engine::Ref<Ui::Texture>& icon : showedSkillIcon)
    if (Ui::Texture* t = icon.Get()) shown.push_back(t);
  UITool::SetWidgetCenter(container, shown, true, kSkillSpace);
}

void BuZhenHeroInfo::SkillClick(Engine::GameObject* icon) {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::SkillClick, this, icon);
  // Starts past the end, so an object that is no shown icon fails the check below.
  size_t index = showedSkillIcon.size();
  for (size_t k = 0; k < showedSkillIcon.size(); ++k)
    if (Ui::Texture* t = showedSkillIcon[k].Get(); t && t->gameObject() == icon) index = k;
  if (!icon || index >= showedSkillIcon.size() || index >= showedSkillVo.size()) return;
  // Copied, as the screen may open later, when the list has been refilled for another unit.
  const StaticSkillVo row = showedSkillVo[index];
  if (HeroVo* hero = heroVo.Get()) {
    // The icon's own place picks the screen: with a skill missing, the artifact skill still
    // opens the artifact detail.
    int slot = 0;
    for (size_t k = 0; k < imgSkill.size(); ++k)
      if (Ui::Texture* t = imgSkill[k].Get(); t && t->gameObject() == icon) slot = static_cast<int>(k);
    Engine::Ref<HeroVo> shown(hero);
    if (slot < kShenQiIcon) {
      const SkillLevelVo record = showedSkillLevelVo[index];
      const int32_t skillType = kSkillTypes[slot];
      OpenPanel<HeroSkillInfoPanelBase>(PANEL_ID::HeroSkillInfoPanel, [shown, record, row, skillType](auto& panel) {
        panel.Create(shown.Get(), record, row, skillType);
      });
    } else {
      OpenPanel<HeroShenQiSkillInfoPanelBase>(PANEL_ID::HeroShenQiSkillInfoPanel,
                                              [shown](auto& panel) { panel.Create(shown.Get()); });
    }
    return;
  }
  if (!staticEnemyShuXingVo) return;
  const StaticEnemyShuXingVo enemy = *staticEnemyShuXingVo;
  // Read at the click, before the screen exists. Only y and z are used, so the detail follows the
  // icon's height while x stays 0.
  const Engine::Vector3 at = icon->transform()->position();
  OpenPanel<HeroSingleSkillInfoPanel>(PANEL_ID::HeroSingleSkillInfoPanel, [row, enemy, at](auto& panel) {
    panel.CreateEnemy(&row, &enemy);
    panel.SetPosition({0, at.y, at.z});
  });
}

void BuZhenHeroInfo::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&BuZhenHeroInfo::BtnClick, this, button);
  HeroVo* hero = heroVo.Get();
  // heroVo is null while an enemy is shown, so neither button does anything then.
  if (!button || !hero) return;
  Engine::Ref<HeroVo> shown(hero);
  if (button == btnShuXing.Get()) {
    OpenPanel<HeroShuXingPanelBase>(PANEL_ID::HeroShuXingPanel, [shown](auto& panel) { panel.Create(shown.Get(), 0); });
  } else if (button == btnXiaZhen.Get()) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenHeroCellClick, Payload::Of(shown));
    // Closing leaves heroVo set, yet CheckOpen answers true for the same hero because blOpen is
    // now false.
    PlayTween(false);
  }
}

}  // namespace Veyrun
