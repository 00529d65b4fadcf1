/*
 * Supplies the arena helpers and the unfolding behaviour of a team row. Background and Detail
 * build the row's nodes with their tweens stopped; Start hides the detail, OnUnFoldStart plays the
 * three tweens forward or in reverse, and ResetUnfolding puts a row straight into its folded or
 * unfolded state without animation. The Show methods fill the row from a player's data and log a
 * lookup that finds nothing once per key, so a redraw does not repeat the message.
 */
#include "features/competitive/arena/ArenaParts.h"

#include <set>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/LogOnce.h"
#include "core/GameMain.h"
#include "core/packets/CompetitivePackets.h"
#include "core/services/IUIManager.h"
#include "exploration/ui/progress/TanSuoHuiGuTweens.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {

namespace ArenaParts {

const StaticPVPVo* TierOf(int64_t score) {
  VEYRUN_HOTFIX(&TierOf, score);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticPVPPool* pool = tables ? tables->staticPVPPool.get() : nullptr;
  if (!pool) {
    LogOnce("Config/Jjc", "Arena: no Config/Jjc table; no tier shown");
    return nullptr;
  }
  // Limits the score before narrowing it: 3,000,000,000 becomes 2,147,483,647, where a bare cast
  // would turn it into a negative score and pick the wrong tier.
  const int64_t clamped = score > INT32_MAX ? INT32_MAX : score < INT32_MIN ? INT32_MIN : score;
  return pool->GetStaticDataVo(static_cast<int32_t>(clamped));
}

// Without a model the arena counts as open, since there is nothing to report it closed. When it is
// closed the result is false even if no UI manager exists to show the dialog, so callers can stop
// on the result alone.
bool CheckOpen(bool fullStop) {
  VEYRUN_HOTFIX(&CheckOpen, fullStop);
  const PVPModel* model = ModelOf(&ModelSet::pvpModel);
  if (!model || model->CheckTime()) return true;
  UIManager* ui = UIManager::Instance();
  if (!ui) return false;
  // The arena panel is destroyed here, so a caller inside that panel should return at once on
  // false instead of going on with its widgets.
  ui->Destroy(PANEL_ID::PVPPanel);
  ConfirmRequest request;
  request.desc = std::string(kClosed) + (fullStop ? "。" : "");
  request.exceptGuide = true;
  ui->CreateConfirmPanel(std::move(request));
  return false;
}

// Sends a packet in which operate is the one field set here. Without the entry object the request
// is logged and dropped; it is not queued for later.
void Send(int32_t operate) {
  VEYRUN_HOTFIX(&Send, operate);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("Arena: no entry object; operate " + std::to_string(operate) + " is not sent");
    return;
  }
  PVPPacket packet;
  packet.operate = operate;
  main->Send(packet);
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const std::string& name, bool natural) {
  Ui::Sprite* s = sprite.Get();
  if (!s) return;
  s->spriteName = name;
  // The resize follows the name change, so the natural size is that of the new sprite. With
  // natural false the size from the layout is kept.
  if (natural) Ui::Atlases::MakePixelPerfect(*s);
}

void ShowWidget(Ui::Widget* widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

void LogOnce(const std::string& key, const std::string& what) {
  // The qualified name is needed because inside this namespace LogOnce means this function. The
  // "arena " prefix keeps these keys apart from those of other users of the shared log.
  if (::Veyrun::LogOnce::First("arena " + key)) Engine::Debug::LogError(what);
}

}  // namespace ArenaParts

namespace {
// Shared by the slide, the fade and the growth, so that the three run for the same time and end
// together.
constexpr float kUnfoldTime = 0.3f;
}

// The sprite starts at the folded height and the height tween starts disabled, so the row stays
// folded until OnUnFoldStart plays it or JumpTweens sets the height.
Prefab::Node TeamBar::Background(int width, int folded, int unfolded) {
  VEYRUN_HOTFIX(&TeamBar::Background, width, folded, unfolded);
  using namespace Prefab;
  return std::move(Node("bg")
                       .Add(Sprite().Size(width, folded), &TeamBar::widgetTween2)
                       .Add(Script<TanSuoTweenHeight>([folded, unfolded](TanSuoTweenHeight& tween) {
                              tween.from = folded;
                              tween.to = unfolded;
                              tween.duration = kUnfoldTime;
                              tween.SetEnabled(false);
                            }),
                            &TeamBar::th));
}

Prefab::Node TeamBar::Detail(int width, int folded, int unfolded, int heroes, int skills) {
  VEYRUN_HOTFIX(&TeamBar::Detail, width, folded, unfolded, heroes, skills);
  using namespace Prefab;
  // Half of each height below the row's centre. With folded 160 and unfolded 400 the detail slides
  // from y -80 to y -200, and its own height is the difference, 240.
  const Engine::Vector3 from{0, -static_cast<float>(folded) / 2, 0};
  const Engine::Vector3 to{0, -static_cast<float>(unfolded) / 2, 0};
  std::vector<Node> parts;
  // Slots start 60 inside the left edge and step by 90: for a width of 660 they stand at x -270,
  // -180 and -90.
  for (int i = 0; i < skills; ++i)
    parts.push_back(std::move(Node("skillIcon" + std::to_string(i))
                                  .At(-static_cast<float>(width) / 2 + 60 + 90 * static_cast<float>(i), 40)
                                  .Add(Texture().Size(80, 80).Depth(6), &TeamBar::skillIcon)));
  Node heroRow = std::move(Node("widgetHero").At(0, -40).Add(Widget().Size(width - 40, 110)));
  std::vector<Node> icons;
  // Icons step by 100 from x -250, so six of them end at x 250, symmetric about the row's centre.
  for (int i = 0; i < heroes; ++i)
    icons.push_back(std::move(Node("heroIcon" + std::to_string(i))
                                  .At(-250 + 100 * static_cast<float>(i), 0)
                                  .Add(Widget().Size(90, 90), &HeroIcon::widget)
                                  .Add(Script<HeroIcon>(), &TeamBar::heroIcon)
                                  .Children(BattleResultParts::HeroIconChildren(90))));
  heroRow.Children(std::move(icons));
  parts.push_back(std::move(heroRow));
  // The detail starts inactive, transparent and at its folded position, which agrees with the
  // start values of the tweens on it.
  return std::move(Node("objDetail")
                       .At(from)
                       .Add(TweenPosition(from, to).Duration(kUnfoldTime).Paused(), &TeamBar::tp)
                       .Add(Widget().Size(width, unfolded - folded).Alpha(0), &TeamBar::widgetTween)
                       .Add(Script<TanSuoTweenAlpha>([](TanSuoTweenAlpha& tween) {
                              tween.from = 0;
                              tween.to = 1;
                              tween.duration = kUnfoldTime;
                              tween.SetEnabled(false);
                            }),
                            &TeamBar::ta)
                       .Inactive()
                       .Children(std::move(parts)));
}

void TeamBar::Start() {
  VEYRUN_HOTFIX(&TeamBar::Start, this);
  EndlessScrollBar::Start();
  if (TanSuoTweenAlpha* fade = ta.Get()) fade->gameObject()->SetActive(false);
  // The callback holds a tracked reference and looks the row up when the tween ends, so a row
  // destroyed in the meantime is skipped instead of being reached through a dangling pointer.
  Engine::Ref<TeamBar> self(this);
  if (Ui::TweenPosition* move = tp.Get())
    move->onFinished.push_back([self] {
      TeamBar* bar = self.Get();
      Ui::TweenPosition* tween = bar ? bar->tp.Get() : nullptr;
      TanSuoTweenAlpha* fade = bar ? bar->ta.Get() : nullptr;
      // Folding: the detail goes once it has slid back.
      if (tween && fade && !tween->forward()) fade->gameObject()->SetActive(false);
    });
}

// Unfolding activates the detail before its tweens play. Folding leaves it active so the slide and
// fade can be seen; the onFinished callback added in Start deactivates it afterwards.
void TeamBar::OnUnFoldStart(int origin_, int target_, bool open_) {
  VEYRUN_HOTFIX(&TeamBar::OnUnFoldStart, this, origin_, target_, open_);
  EndlessScrollBar::OnUnFoldStart(origin_, target_, open_);
  Ui::Tweener* tweens[] = {tp.Get(), ta.Get(), th.Get()};
  if (open_) {
    if (TanSuoTweenAlpha* fade = ta.Get()) fade->gameObject()->SetActive(true);
    for (Ui::Tweener* tween : tweens)
      if (tween) tween->PlayForward();
  } else {
    for (Ui::Tweener* tween : tweens)
      if (tween) tween->PlayReverse();
  }
  // The marks switch as the movement begins, not when it ends.
  ShowObject(objOpen, !open_);
  ShowObject(objClose, open_);
}

// Writes the end or start values of the tweens directly to the position, alpha and height. Each
// tween is disabled first, because one still running would overwrite the value set here on its
// next update.
void TeamBar::JumpTweens(bool toEnd) {
  VEYRUN_HOTFIX(&TeamBar::JumpTweens, this, toEnd);
  if (Ui::TweenPosition* move = tp.Get()) {
    move->SetEnabled(false);
    move->transform()->SetLocalPosition(toEnd ? move->to : move->from);
  }
  if (TanSuoTweenAlpha* fade = ta.Get()) {
    fade->SetEnabled(false);
    if (Ui::Widget* w = widgetTween.Get()) w->color.a = toEnd ? fade->to : fade->from;
  }
  if (TanSuoTweenHeight* grow = th.Get()) {
    grow->SetEnabled(false);
    if (Ui::Widget* w = widgetTween2.Get()) w->height = toEnd ? grow->to : grow->from;
  }
}

void TeamBar::SetLooks(bool open_) {
  VEYRUN_HOTFIX(&TeamBar::SetLooks, this, open_);
  ShowObject(objOpen, !open_);
  ShowObject(objClose, open_);
  if (TanSuoTweenAlpha* fade = ta.Get()) fade->gameObject()->SetActive(open_);
}

// Chooses among three cases after the base has reset. A record that took part in unfolding and is
// open gets the full unfolded state. A closed one, or a row whose own initUnfold is set, jumps
// back to folded. Otherwise the tweens are left alone and just the marks and the detail are set to
// folded.
void TeamBar::ResetUnfolding() {
  VEYRUN_HOTFIX(&TeamBar::ResetUnfolding, this);
  EndlessScrollBar::ResetUnfolding();
  const bool recordTookPart = vo && vo->initUnfold;
  if (recordTookPart && vo->open) {
    JumpTweens(true);
    SetLooks(true);
  } else if (recordTookPart || initUnfold) {
    JumpTweens(false);
    SetLooks(false);
  } else {
    SetLooks(false);
  }
}

void TeamBar::ShowPortrait(int32_t templateId, const char* who) {
  VEYRUN_HOTFIX(&TeamBar::ShowPortrait, this, templateId, who);
  // On a failed load the key joins the caller's name and the hero id, so each screen reports a
  // given hero once.
  if (!assetHandles.LoadHeroPortrait(templateId, iconHead))
    ArenaParts::LogOnce(
        std::string(who) + ".hero." + std::to_string(templateId),
        std::string(who) + ": portrait hero " + std::to_string(templateId) + " has no Config/Hero row; no portrait");
}

// Works through the slots, not the skills: slots beyond the last skill hide, and skills beyond the
// last slot are ignored. With three slots and two skills the third slot hides, whatever
// hideMissing says.
void TeamBar::ShowSkills(const std::vector<Engine::Ref<Ui::Texture>>& slots,
                         const std::vector<SkillMainLevelVo>& skills, bool hideMissing, const char* who) {
  VEYRUN_HOTFIX(&TeamBar::ShowSkills, this, slots, skills, hideMissing, who);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticMainSkillPool* pool = tables ? tables->staticMainSkillPool.get() : nullptr;
  for (size_t i = 0; i < slots.size(); ++i) {
    Ui::Texture* slot = slots[i].Get();
    if (!slot) continue;
    if (i >= skills.size()) {
      slot->gameObject()->SetActive(false);
      continue;
    }
    // The second argument is fixed at 1, so the icon depends on the skill's template and not on
    // anything else in its record. Without the table each skill counts as having no row.
    const StaticSkillVo* row = pool ? pool->GetStaticDataVo(skills[i].templateId, 1) : nullptr;
    if (!row) {
      ArenaParts::LogOnce(std::string(who) + ".skill." + std::to_string(skills[i].templateId),
                          std::string(who) + ": main skill " + std::to_string(skills[i].templateId) +
                              " has no Config/MainSkill row; its slot " + (hideMissing ? "hides" : "stays"));
      if (hideMissing) slot->gameObject()->SetActive(false);
      continue;
    }
    // Reactivates a slot that an earlier filling of the same row may have hidden.
    slot->gameObject()->SetActive(true);
    assetHandles.LoadTexture(ResourcePathStartDefine::GetSkillIcon(row->icon), slots[i]);
  }
}

std::vector<Ui::Widget*> TeamBar::ShowHeroes(const std::vector<Engine::Ref<HeroIcon>>& icons,
                                             const std::vector<int32_t>& poses,
                                             const std::vector<std::shared_ptr<HeroVo>>& heros, const char* who) {
  VEYRUN_HOTFIX(&TeamBar::ShowHeroes, icons, poses, heros, who);
  // Heroes are gathered first and given to icons afterwards, so empty or unmatched cells leave no
  // gap. With poses {0, 7, 0, 3} and heroes of index 7 and 3, icon 0 shows hero 7 and icon 1 shows
  // hero 3. The pointers are borrowed from heros.
  std::vector<HeroVo*> placed;
  for (int32_t cell : poses) {
    // 0 marks an empty cell and is passed over without a log.
    if (cell == 0) continue;
    HeroVo* found = nullptr;
    for (const auto& hero : heros)
      if (hero && hero->index == cell) {
        found = hero.get();
        break;
      }
    if (!found) {
      ArenaParts::LogOnce(std::string(who) + ".cell." + std::to_string(cell),
                          std::string(who) + ": formation cell names hero " + std::to_string(cell) +
                              " that the team does not hold; not shown");
      continue;
    }
    placed.push_back(found);
  }
  // Lists the widgets in icon order, so a caller can centre the visible icons without counting the
  // hidden ones.
  std::vector<Ui::Widget*> shown;
  for (size_t i = 0; i < icons.size(); ++i) {
    HeroIcon* icon = icons[i].Get();
    if (!icon) continue;
    if (i < placed.size()) {
      icon->gameObject()->SetActive(true);
      icon->Create(placed[i]);
      shown.push_back(icon->widget.Get());
    } else {
      icon->gameObject()->SetActive(false);
    }
  }
  return shown;
}

}  // namespace Veyrun
