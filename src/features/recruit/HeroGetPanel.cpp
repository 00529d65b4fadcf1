/*
 * Shows the hero held in staticHeroVo. Create sets it once, while a queue given to CreateItem
 * passes through ShowNext, which takes one entry from nextList, resolves it to a hero row and
 * updates the 3D show. Both paths meet in ShowView, which fills the labels, badges, pictures and
 * skill slots, or blanks them when there is no hero. queued_ decides whether a background click
 * advances the queue or goes to the base panel, and sceneRequested_ records that this screen asked
 * for the show and has to destroy it. Popups opened by BtnClick hold their own data, because they
 * open later.
 */
#include "features/recruit/HeroGetPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/recruit/ZhaoMuSceneBase.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/hero/HeroStaticInfoComponent.h"

namespace Veyrun {
namespace {

using P = HeroGetPanel;

constexpr int32_t kSoundChannel = 1;
// Slot 0 passes the active type to the skill popup and slots 1 and 2 the passive type; the
// artifact slot opens a different popup and uses neither.
constexpr int32_t kActiveSkillType = 0;
constexpr int32_t kPassiveSkillType = 1;

// Null until the tables exist; callers treat that like a missing row.
const StaticHeroPool* Heroes() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticHeroPool.get() : nullptr;
}

const StaticItemVo* ItemRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(id) : nullptr;
}

// Returns a copy of the row, so a popup callback can keep the skill after the panel has moved on
// or closed. Null when the table or the row is missing, which ShowView takes as an empty slot.
std::shared_ptr<const StaticSkillVo> SkillRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticSkillVo* row = tables && tables->staticSkillPool ? tables->staticSkillPool->GetStaticDataVo(id) : nullptr;
  return row ? std::make_shared<const StaticSkillVo>(*row) : nullptr;
}

// The player's own record for this template, or null when there is no hero model or no such hero.
HeroVo* Owned(int32_t templateId) {
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  return heroes ? heroes->GetHeroVoByTemplateId(templateId) : nullptr;
}

// The hero record an artifact popup is given for a hero the player does not own; it outlives
// the popup, which keeps the pointer.
std::shared_ptr<HeroVo>& UnownedHero() {
  static std::shared_ptr<HeroVo> hero;
  return hero;
}

// Accepts a null object, so an opening callback can pass on whatever it received and test only the
// result.
template <class T>
T* Find(Engine::GameObject* go) {
  return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}

// All four slots bind their widget to the same skillWidgets list. ShowView and BtnClick use the
// position in that list as the slot number, so Describe has to keep them in the order 0 to 3.
Prefab::Node SkillSlot(int index, Engine::Ref<Ui::Texture> P::*icon) {
  using namespace Prefab;
  return std::move(Node("skillWidget" + std::to_string(index))
                       .Add(Widget().Size(100, 100), &P::skillWidgets)
                       .Add(BoxCollider({100, 100, 0}))
                       .Add(Button())
                       .Children({Node("icon").Add(Texture().Size(90, 90), icon)}));
}

}  // namespace

// Grades 3 and 4 share one picture here, while GetColorIcon2 tells them apart. A grade outside 1
// to 4 gives an empty sprite name.
std::string HeroGetPanel::GetColorIcon(int32_t color) {
  VEYRUN_HOTFIX(&HeroGetPanel::GetColorIcon, color);
  switch (color) {
    case 1: return "VEYM_25";
    case 2: return "VEYM_26";
    case 3:
    case 4: return "VEYM_27";
    default: return "";
  }
}

std::string HeroGetPanel::GetColorIcon2(int32_t color) {
  VEYRUN_HOTFIX(&HeroGetPanel::GetColorIcon2, color);
  switch (color) {
    case 1: return "VEYM_25a";
    case 2: return "VEYM_26a";
    case 3: return "VEYM_27a";
    case 4: return "VEYM_74";
    default: return "";
  }
}

// Indexed from 0, and the last two names are not in numeric order: race 2 gives VEYM_12 and race 3
// gives VEYM_11. Other values give an empty name.
std::string HeroGetPanel::GetZhenYingIcon(int32_t zhongzu) {
  VEYRUN_HOTFIX(&HeroGetPanel::GetZhenYingIcon, zhongzu);
  static constexpr const char* kIcons[] = {"VEYM_09", "VEYM_10", "VEYM_12", "VEYM_11"};
  return zhongzu >= 0 && zhongzu < 4 ? kIcons[zhongzu] : "";
}

// Classes count from 1, so the index is one less: duty 4 reads kIcons[3], VEYM_13. Duty 0 or 8
// gives an empty name.
std::string HeroGetPanel::GetZhiYeIcon(int32_t duty) {
  VEYRUN_HOTFIX(&HeroGetPanel::GetZhiYeIcon, duty);
  static constexpr const char* kIcons[] = {"TY_TANKE",   "VEYM_14",  "VEYM_15",   "VEYM_13",
                                           "TY_SHESHOU", "TY_FUZHU", "TY_ZHILIAO"};
  return duty >= 1 && duty <= 7 ? kIcons[duty - 1] : "";
}

Prefab::Node HeroGetPanel::Describe() {
  VEYRUN_HOTFIX(&HeroGetPanel::Describe);
  using namespace Prefab;
  return Node("HeroGetPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroGetPanel";
        panel.intPanelId = PANEL_ID::HeroGetPanel;
      }))
      .Children({
          Node("BtnCloseBg")
              .Add(Widget().Size(720, 1280))
              .Add(BoxCollider({720, 1280, 0}))
              .Add(Button())
              .Bind(&P::btnCloseBgs),
          Node("imgName").At(-220, 420).Add(Texture().Size(120, 360), &P::imgName),
          Node("txtName").At(0, -250).Add(Label().Size(300, 40), &P::txtName),
          Node("txtCV").At(0, -290).Add(Label().Size(300, 30), &P::txtCV),
          Node("imgZhongZu").At(-150, -340).Add(Sprite().Size(50, 50), &P::imgZhongZu),
          Node("txtZhongZu").At(-90, -340).Add(Label().Size(80, 30), &P::txtZhongZu),
          Node("imgZhiYe").At(30, -340).Add(Sprite().Size(50, 50), &P::imgZhiYe),
          Node("txtZhiYe").At(90, -340).Add(Label().Size(80, 30), &P::txtZhiYe),
          Node("imgColor").At(0, 300).Add(Sprite().Size(200, 80), &P::imgColor),
          Node("imgColor2").At(0, 220).Add(Sprite().Size(160, 60), &P::imgColor2),
          Node("groupHuoDe").At(0, 500).Add(Sprite().Size(300, 80)).Bind(&P::groupHuoDe),
          Node("objSuiPian")
              .At(200, -250)
              .Bind(&P::objSuiPian)
              .Children({
                  Node("imgSuiPianIcon").Add(Texture().Size(80, 80), &P::imgSuiPianIcon),
                  Node("txtSuiPianNum").At(0, -50).Add(Label().Size(100, 30), &P::txtSuiPianNum),
              }),
          Node("btnXiangQing")
              .At(250, -340)
              .Add(Sprite().Size(100, 60))
              .Add(BoxCollider({100, 60, 0}))
              .Add(Button())
              .Bind(&P::btnXiangQing),
          Node("groupSkill")
              .At(0, -460)
              .Add(Widget().Size(600, 110), &P::groupSkill)
              .Children({
                  SkillSlot(0, &P::skill1),
                  SkillSlot(1, &P::skill2),
                  SkillSlot(2, &P::skill3),
                  SkillSlot(3, &P::skillShenQi),
              }),
      });
}

void HeroGetPanel::Start() {
  VEYRUN_HOTFIX(&HeroGetPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a tracked reference instead of this, so a click that arrives after the
  // panel is gone does nothing.
  Engine::Ref<P> self(this);
  auto click = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (const Engine::Ref<Ui::Widget>& widget : skillWidgets)
    if (Ui::Widget* w = widget.Get()) BindClick(w->gameObject(), click);
  BindClick(btnXiangQing.Get(), click);
}

// Destroys the 3D show only if this screen holds or requested one, which includes a request still
// loading. After a plain Create neither is true, so the caller's show is left alone.
void HeroGetPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroGetPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // A queue closed some other way (the back key) takes its show with it.
  if (zhaoMuRewardScene.Alive() || sceneRequested_)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ZhaoMuRewardScene);
  sceneRequested_ = false;
  // The callback is moved out and the member cleared before the call, so it runs at most once even
  // if it leads back into this panel. It runs before PnClose, so listeners to that event find its
  // work done.
  std::function<void()> done = std::move(destroyCallBack);
  destroyCallBack = nullptr;
  if (done) done();
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(this)));
}

// In queue use a background click means "next" and not "close". While closeable is false, as it is
// until the first entry shows, the click is dropped.
void HeroGetPanel::ClickCloseBg(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&HeroGetPanel::ClickCloseBg, this, goObj);
  if (queued_) {
    if (closeable) OnClickNext();
    return;
  }
  BasePanel::ClickCloseBg(goObj);
}

void HeroGetPanel::Create(const StaticHeroVo* hero, std::function<void()> destroyCallBack_, bool showHuoDe,
                          bool showSuiPian) {
  VEYRUN_HOTFIX(&HeroGetPanel::Create, this, hero, destroyCallBack_, showHuoDe, showSuiPian);
  // The row is copied, so the caller's pointer needs to be valid only during this call. Null is
  // accepted and leads ShowView to blank the screen.
  staticHeroVo = hero ? std::make_shared<const StaticHeroVo>(*hero) : nullptr;
  destroyCallBack = std::move(destroyCallBack_);
  ShowObject(objSuiPian, false);
  ShowView();
  ShowObject(groupHuoDe, showHuoDe);
  // Follows ShowView because that starts a new round of loads; the fragment icon requested here
  // belongs to the new round.
  if (showSuiPian && staticHeroVo) ShowSuiPian(staticHeroVo->suipianNum);
}

// Appends the entries and waits for the 3D show before the first one appears. If the show is
// already up, the next entry appears at once; if there is no scene manager, the entries run
// without a show.
void HeroGetPanel::CreateItem(std::vector<DropVo> dropHeros, std::function<void()> destroyCallBack_) {
  VEYRUN_HOTFIX(&HeroGetPanel::CreateItem, this, dropHeros, destroyCallBack_);
  destroyCallBack = std::move(destroyCallBack_);
  // Blocks clicks while the show loads; ShowNext lifts the block.
  closeable = false;
  queued_ = true;
  for (DropVo& entry : dropHeros) nextList.push_back(std::move(entry));
  if (zhaoMuRewardScene.Alive()) {
    ShowNext();
    return;
  }
  // A request is already under way, and its callback will call ShowNext on the longer list.
  if (sceneRequested_) return;
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Engine::Debug::LogError("HeroGetPanel: no 3D scene manager for the hero show; the entries show without it");
    ShowNext();
    return;
  }
  // Set before the request, so that closing the panel while the show is still loading also
  // destroys the show.
  sceneRequested_ = true;
  // Passes 1 when the panel is on the "UI" layer and 2 on any other.
  const int32_t layer = gameObject()->layer() == Engine::LayerMask::NameToLayer("UI") ? 1 : 2;
  Engine::Ref<P> self(this);
  scenes->CreateAsync(
      Scenes::ZhaoMuRewardScene,
      [self](Engine::GameObject* scene) {
        if (P* panel = self.Get()) panel->OnSceneLoaded(scene);
      },
      layer);
}

// A failed or unsuitable scene is only logged: the queue must still start, or the clicks blocked
// by CreateItem would stay blocked. sceneRequested_ stays true, so whatever was opened at that id
// is still destroyed at the end.
void HeroGetPanel::OnSceneLoaded(Engine::GameObject* scene) {
  VEYRUN_HOTFIX(&HeroGetPanel::OnSceneLoaded, this, scene);
  zhaoMuRewardScene = Find<ZhaoMuRewardSceneBase>(scene);
  if (scene && !zhaoMuRewardScene.Alive())
    Engine::Debug::LogError("HeroGetPanel: the object at scene 102 is no hero show; the entries show without it");
  if (!scene) Engine::Debug::LogError("HeroGetPanel: the hero show did not open; the entries show without it");
  ShowNext();
}

void HeroGetPanel::ShowNext() {
  VEYRUN_HOTFIX(&HeroGetPanel::ShowNext, this);
  // Set before the empty check, so a queue given no entries can still be closed by a click.
  closeable = true;
  if (nextList.empty()) return;
  // Copied, because the erase on the next line would leave a reference to the front entry
  // dangling.
  const DropVo entry = nextList.front();
  nextList.erase(nextList.begin());
  const StaticHeroPool* heroes = Heroes();
  const StaticHeroVo* row = nullptr;
  // For type 8 the item id is the hero's own id; for any other type it is a fragment id, and the
  // hero is the one that owns that fragment. So 8|101 looks up hero 101, while 3|101 looks up the
  // hero whose fragment is 101.
  if (entry.itemType == kHeroType) {
    row = heroes ? heroes->GetStaticDataVo(entry.itemId) : nullptr;
    ShowObject(objSuiPian, false);
  } else {
    row = heroes ? heroes->GetStaticDataVoBySuiPianId(entry.itemId) : nullptr;
  }
  if (!row)
    Engine::Debug::LogError("HeroGetPanel: entry " + std::to_string(entry.itemType) + "|" +
                            std::to_string(entry.itemId) + " names no hero; the entry shows empty");
  staticHeroVo = row ? std::make_shared<const StaticHeroVo>(*row) : nullptr;
  if (entry.itemType != kHeroType) ShowSuiPian(entry.itemNum);
  // The show is cleared even when the entry names no hero, so the previous hero does not stand
  // behind an empty entry.
  if (ZhaoMuRewardSceneBase* scene = zhaoMuRewardScene.Get()) {
    scene->Clear();
    if (staticHeroVo) scene->Create(*staticHeroVo);
  }
  ShowView();
}

void HeroGetPanel::ShowSuiPian(int64_t count) {
  VEYRUN_HOTFIX(&HeroGetPanel::ShowSuiPian, this, count);
  ShowObject(objSuiPian, true);
  // Without a hero there is no fragment id to look up; nothing is logged for that, since ShowNext
  // has already reported the entry. The count is written in each case, for example "x30".
  const StaticItemVo* item = staticHeroVo ? ItemRow(staticHeroVo->suipianId) : nullptr;
  if (item) {
    loads.LoadTexture(ResourcePathStartDefine::GetPublicIcon(item->icon), imgSuiPianIcon);
  } else if (staticHeroVo) {
    Engine::Debug::LogError("HeroGetPanel: hero " + std::to_string(staticHeroVo->id) + " has fragment item " +
                            std::to_string(staticHeroVo->suipianId) + ", not in the item table; no fragment icon");
  }
  SetText(txtSuiPianNum, "x" + std::to_string(count));
}

// With three entries, CreateItem leads to the first, two clicks bring the second and third, and
// the third click finds the list empty and closes the screen.
void HeroGetPanel::OnClickNext() {
  VEYRUN_HOTFIX(&HeroGetPanel::OnClickNext, this);
  if (!nextList.empty()) {
    ShowNext();
    return;
  }
  // Ownership is read first and then cleared, so OnDestroy finds no show to destroy and the show
  // is destroyed once, at the end of this method.
  const bool ownsShow = zhaoMuRewardScene.Alive() || sceneRequested_;
  sceneRequested_ = false;
  zhaoMuRewardScene.Reset();
  if (UIManager* ui = UIManager::Instance())
    ui->Destroy(PANEL_ID::HeroGetPanel);
  else
    Engine::Object::Destroy(gameObject());
  if (ownsShow)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ZhaoMuRewardScene);
}

void HeroGetPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroGetPanel::ShowView, this);
  // Has to come before the loads below, so that pictures still loading for an earlier hero cannot
  // land on this one.
  loads.NewShow();
  const StaticHeroVo* hero = staticHeroVo.get();
  if (!hero) {
    for (const auto* label : {&txtName, &txtCV, &txtZhongZu, &txtZhiYe}) SetText(*label, "");
    for (const auto* sprite : {&imgZhongZu, &imgZhiYe, &imgColor, &imgColor2}) SetSprite(*sprite, "");
    for (const Engine::Ref<Ui::Texture>* icon : {&imgName, &skill1, &skill2, &skill3, &skillShenQi})
      if (Ui::Texture* t = icon->Get()) t->mainTexture.clear();
    // Drops the skills too, so the slots hold nothing from the previous hero.
    staticSkillVos = {};
    return;
  }
  // Emptied first, so the old name art is not seen while the new one loads.
  if (Ui::Texture* name = imgName.Get()) name->mainTexture.clear();
  loads.LoadTexture(ResourcePathStartDefine::GetHeroName(hero->icon), imgName);
  SetText(txtName, hero->name);
  SetText(txtCV, "CV:" + hero->cv);
  SetText(txtZhongZu, ZhenYingDefine::GetZhongZuName(hero->zhongzu));
  SetText(txtZhiYe, HeroStaticInfoComponent::GetZhiYeName(hero->duty));
  SetSprite(imgZhongZu, GetZhenYingIcon(hero->zhongzu));
  SetSprite(imgZhiYe, GetZhiYeIcon(hero->duty));
  // Grade 2 plays kSound and grade 3 plays kHighSound.
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayYinXiao(hero->color > 2 ? kHighSound : kSound, kSoundChannel);
  SetSprite(imgColor, GetColorIcon(hero->color));
  SetSprite(imgColor2, GetColorIcon2(hero->color));

  const int32_t ids[4] = {hero->skillIdZhuDong, hero->skillIdBeiDong1, hero->skillIdBeiDong2, hero->skillIdShenQi};
  const Engine::Ref<Ui::Texture>* icons[4] = {&skill1, &skill2, &skill3, &skillShenQi};
  // Collects only the visible slot widgets for the layout call below. If only the active skill and
  // passive 2 have rows, it holds widgets 0 and 2.
  UITool::Widgets row;
  for (size_t i = 0; i < 4; ++i) {
    staticSkillVos[i] = SkillRow(ids[i]);
    Ui::Texture* icon = icons[i]->Get();
    // The list may hold fewer than four widgets; a missing one is skipped while its skill and icon
    // are still handled.
    Ui::Widget* widget = i < skillWidgets.size() ? skillWidgets[i].Get() : nullptr;
    if (icon) icon->mainTexture.clear();
    // The active skill always holds its place in the row.
    const bool shown = i == 0 || staticSkillVos[i] != nullptr;
    if (icon) icon->gameObject()->SetActive(shown);
    if (widget) widget->gameObject()->SetActive(shown);
    if (!shown) continue;
    if (widget) row.push_back(widget);
    // Only slot 0 can reach the error branch, since the other slots without a row were skipped
    // above. That is why the message speaks of the active skill.
    if (staticSkillVos[i])
      loads.LoadTexture(ResourcePathStartDefine::GetSkillIcon(staticSkillVos[i]->icon), *icons[i]);
    else
      Engine::Debug::LogError("HeroGetPanel: hero " + std::to_string(hero->id) + " names active skill " +
                              std::to_string(ids[i]) + ", not in the skill table; its icon stays empty");
  }
  if (Ui::Widget* group = groupSkill.Get()) UITool::SetWidgetCenter(group, row, true, 0);
}

// Handles the details button and the skill slots. The popups open asynchronously, so the callbacks
// capture ids and shared records and never this; they still work when the queue has advanced or
// the panel has closed.
void HeroGetPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroGetPanel::BtnClick, this, btn);
  UIManager* ui = UIManager::Instance();
  const StaticHeroVo* hero = staticHeroVo.get();
  if (!btn || !ui || !hero) return;
  std::shared_ptr<const StaticHeroVo> shown = staticHeroVo;
  if (btn == btnXiangQing.Get()) {
    ui->CreateAsync(
        PANEL_ID::HuoBanTuJianPanel,
        [shown](Engine::GameObject* panel) {
          if (auto* target = Find<IHeroAlbumTarget>(panel)) target->Create(shown.get(), nullptr, false);
        },
        false, nowLayer);
    return;
  }
  // Starts one past the last widget. With the four authored slots a button that matches none
  // leaves it at 4, which the check below rejects together with an empty slot.
  size_t slot = skillWidgets.size();
  for (size_t i = 0; i < skillWidgets.size(); ++i)
    if (Ui::Widget* w = skillWidgets[i].Get(); w && w->gameObject() == btn) slot = i;
  if (slot >= 4 || !staticSkillVos[slot]) return;
  const std::shared_ptr<const StaticSkillVo> skill = staticSkillVos[slot];
  const int32_t templateId = hero->id;
  if (slot == 3) {
    ui->CreateAsync(PANEL_ID::HeroShenQiSkillInfoPanel, [templateId](Engine::GameObject* panel) {
      auto* target = Find<HeroShenQiSkillInfoPanelBase>(panel);
      if (!target) return;
      // Ownership is looked up when the popup opens, not at the click.
      HeroVo* owned = Owned(templateId);
      if (!owned) {
        auto record = std::make_shared<HeroVo>();
        record->templateId = templateId;
        // The static holder keeps the record alive after this callback returns, since the popup
        // gets only a raw pointer.
        UnownedHero() = record;
        owned = record.get();
      }
      target->Create(owned);
    });
    return;
  }
  // A preview level made up for the popup: open, with level 1 for the active skill and 0 for a
  // passive one, whatever the player's own hero has reached.
  SkillLevelVo level;
  level.open = true;
  level.templateId = skill->id;
  level.level = slot == 0 ? 1 : 0;
  const int32_t skillType = slot == 0 ? kActiveSkillType : kPassiveSkillType;
  ui->CreateAsync(PANEL_ID::HeroSkillInfoPanel, [templateId, level, skill, skillType](Engine::GameObject* panel) {
    if (auto* target = Find<HeroSkillInfoPanelBase>(panel)) target->Create(Owned(templateId), level, *skill, skillType);
  });
}

}  // namespace Veyrun
