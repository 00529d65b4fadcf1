/*
 * Draws a hero cell from one of three kinds of record. Create, CreateStatic and CreateEnemy each
 * store their record and run the matching Show method, which looks up the table rows and ends in
 * the shared ShowLook. The records lie side by side and setting one does not clear the others, so
 * the Show method called last decides what is seen. The tint is separate: the Show methods do not
 * touch it, so a reused cell keeps it until SetGray is called.
 */
#include "ui/common/items/HeroIcon.h"

#include <string>

#include "base/HotFix.h"
#include "framework/tools/text/AITool.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/items/CellSources.h"

namespace Veyrun {
namespace {

using namespace CellSources;

// Indexed by grade minus one; the range test in ShowLook has to match the number of entries.
constexpr const char* kFrames[] = {"TY_kuang_lan", "TY_kuang_zi", "TY_kuang_cheng", "TY_kuang_hong"};

void SetShown(Ui::Widget* w, bool shown) {
  if (w) w->gameObject()->SetActive(shown);
}

}  // namespace

void HeroIcon::OnEnable() {
  VEYRUN_HOTFIX(&HeroIcon::OnEnable, this);
  // Enabling can happen many times, since the Show methods switch the object off and on. Binding
  // once keeps a later enable from overwriting a click handler that other code has set in the
  // meantime.
  if (clickBound_) return;
  clickBound_ = true;
  Engine::Ref<HeroIcon> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (HeroIcon* icon = self.Get()) icon->BtnClick(clicked);
  };
}

void HeroIcon::BtnClick(Engine::GameObject* btn) { VEYRUN_HOTFIX(&HeroIcon::BtnClick, this, btn); }

void HeroIcon::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroIcon::Create, this, hero);
  heroVo = hero;
  ShowView();
}

void HeroIcon::CreateStatic(const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&HeroIcon::CreateStatic, this, hero);
  // The row is copied, so the caller's pointer has to live only for this call. Null clears the
  // copy, and ShowStatic then hides the cell.
  if (hero)
    staticHeroVo = *hero;
  else
    staticHeroVo.reset();
  ShowStatic();
}

void HeroIcon::CreateEnemy(const EnemyBuZhenVo* enemy) {
  VEYRUN_HOTFIX(&HeroIcon::CreateEnemy, this, enemy);
  if (enemy)
    enemyBuZhenVo = *enemy;
  else
    enemyBuZhenVo.reset();
  ShowEnemy();
}

void HeroIcon::ShowLook(const std::string& icon, const std::string& shotName, int32_t color) {
  // Comes before the test for an empty icon, so that a portrait still loading for the previous
  // entry is dropped even when the new entry has none.
  assetHandles.NewShow();
  if (!icon.empty()) assetHandles.LoadTexture(kHeroIconRoot + icon + "_tx", imgIcon);
  if (Ui::Label* name = txtName.Get()) {
    // A template can switch the name off; its colour still follows the grade.
    if (name->gameObject()->activeSelf()) name->text = shotName;
    name->color = lightColor ? AITool::GetRareColorLight(color) : AITool::GetRareColor(color);
  }
  // Grade 3 takes kFrames[2], "TY_kuang_cheng". A grade outside 1 to 4, such as the 0 ShowView
  // passes for a hero without a row, leaves the frame alone and keeps the index inside the table.
  if (Ui::Sprite* frame = imgColorBg.Get(); frame && color >= 1 && color <= 4) frame->spriteName = kFrames[color - 1];
}

void HeroIcon::ShowRank(int32_t level) {
  const StaticDataPool* t = LoadedTables();
  const StaticHeroWeiJieVo* rank =
      t && t->staticHeroWeiJiePool ? t->staticHeroWeiJiePool->GetStaticDataVo(level) : nullptr;
  // A level without a rank row hides the badge, and the method ends before it reads the row.
  SetShown(imgWeiJie.Get(), rank != nullptr);
  if (!rank) return;
  if (Ui::Sprite* badge = imgWeiJie.Get()) {
    badge->spriteName = AITool::GetWeiJieIcon(rank->lLevel);
    // Must follow the sprite change, because the badge is sized to the sprite it has at that
    // moment.
    Ui::Atlases::MakePixelPerfect(*badge);
  }
  if (Ui::Label* small = txtWeiJie.Get()) small->text = std::to_string(rank->sLevel);
}

void HeroIcon::ShowView() {
  VEYRUN_HOTFIX(&HeroIcon::ShowView, this);
  // The owned hero is only tracked, so it can be gone by a later call; the cell is then hidden.
  HeroVo* hero = heroVo.Get();
  if (!hero) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  const StaticHeroVo* row = hero->staticHeroVo();
  // A missing row is logged but does not end the drawing: stars and rank come from the hero
  // itself, and the name stays empty.
  if (!row) Engine::Debug::LogError("HeroIcon: hero " + std::to_string(hero->templateId) + " has no hero row");
  const StaticDataPool* t = LoadedTables();
  const StaticHeroShengXingVo* star =
      t && t->staticHeroShengXingPool ? t->staticHeroShengXingPool->GetStaticDataVo(hero->xing) : nullptr;
  SetShown(txtStar.Get(), star != nullptr);
  if (Ui::Label* stars = txtStar.Get(); stars && star) stars->text = std::to_string(star->lLevel);
  ShowRank(hero->level);
  ShowLook(row ? row->icon : std::string(), row ? row->shotName : std::string(), row ? row->color : 0);
}

void HeroIcon::ShowStatic() {
  VEYRUN_HOTFIX(&HeroIcon::ShowStatic, this);
  if (!staticHeroVo) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // A bare template carries neither stars nor a rank, so whatever an owned hero left there is
  // switched off.
  SetShown(txtStar.Get(), false);
  SetShown(imgWeiJie.Get(), false);
  ShowLook(staticHeroVo->icon, staticHeroVo->shotName, staticHeroVo->color);
}

void HeroIcon::ShowEnemy() {
  VEYRUN_HOTFIX(&HeroIcon::ShowEnemy, this);
  if (!enemyBuZhenVo) {
    gameObject()->SetActive(false);
    return;
  }
  const StaticDataPool* t = LoadedTables();
  const StaticEnemyShuXingVo* row =
      t && t->staticEnemyShuXingPool ? t->staticEnemyShuXingPool->GetStaticDataVo(enemyBuZhenVo->enemyHeroId) : nullptr;
  if (!row) return;
  gameObject()->SetActive(true);
  if (Ui::Label* stars = txtStar.Get()) stars->text = "0";
  ShowRank(enemyBuZhenVo->weijie);
  ShowLook(row->icon2, row->shotName, row->color);
}

void HeroIcon::SetGray(bool gray) {
  VEYRUN_HOTFIX(&HeroIcon::SetGray, this, gray);
  // Alpha stays 1 in both cases, so a greyed cell turns into a solid silhouette and does not
  // become see-through.
  const Engine::Color tint = gray ? Engine::Color{0, 0, 0, 1} : Engine::Color{1, 1, 1, 1};
  if (Ui::Texture* portrait = imgIcon.Get()) portrait->color = tint;
  if (Ui::Sprite* frame = imgColorBg.Get()) frame->color = tint;
}

}  // namespace Veyrun
