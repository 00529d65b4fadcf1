/*
 * Presents a finished weekly-arena battle in two stages: a 3D show of the player's best fighter,
 * then the result screen. Create keeps the battle and enters CheckBest, which either requests the
 * scene or goes straight to ShowUI; the scene's callback also ends in ShowUI, which reveals the
 * result. ShowView then fills both sides from the battle model, the battle record and the arena
 * model, and CheckLianXu picks a countdown or a tap to close. OnDestroy releases the frame
 * listener and the scene and chooses the panel that follows.
 */
#include "features/competitive/weekly/XueZhanChallengeResultPanel.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/competitive/XueZhanModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/XueZhanZhuZhanCell.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {
namespace {

using P = XueZhanChallengeResultPanel;
using C = XueZhanChallengeResultCell;
using namespace WeeklyParts;

constexpr int32_t kSoundChannel = 1;

// Adding and removing the frame listener both build their action here, so the two calls name the
// same panel and method.
FrameAction Hook(P* panel) { return FrameAction::Make(panel, &P::OnCheckWuJinLianXu); }

// An absent battle gives an empty list, so the searches for a best fighter or an entry need no
// null check of their own.
std::vector<std::shared_ptr<BattleRoleInfo>> Infos(const std::shared_ptr<BattleModel>& model) {
  return model ? model->heroInfos() : std::vector<std::shared_ptr<BattleRoleInfo>>{};
}

// Returns 0 when there is no battle record. ShowView then plays no sound and shows neither the win
// nor the defeat mark, while CheckBest, which tests for 2, still goes looking for the best
// fighter.
int32_t WinCamp() {
  const BattleVideoModel* video = Video();
  return video ? video->winCamp : 0;
}

Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

// The field is a list because ShowSelf and ShowEnemy pair cells with fighters by index.
Prefab::Node CellNode(const std::string& name, float x, float y, std::vector<Engine::Ref<C>> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Script<C>(), field).Children(C::Parts()));
}

Prefab::Node AssistNode(const std::string& name, float x, float y,
                        std::vector<Engine::Ref<XueZhanZhuZhanCell>> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Script<XueZhanZhuZhanCell>(), field).Children(XueZhanZhuZhanCell::Parts()));
}

// Both sides share one layout; the flag picks the node names, the x offset and the panel fields.
// The label for gained points is built for the player's side alone.
Prefab::Node SideNode(bool me) {
  using namespace Prefab;
  const std::string side = me ? "Me" : "Enemy";
  const float x = me ? -180.0f : 180.0f;
  std::vector<Node> children;
  children.push_back(Text(me ? "txtNameMe" : "txtNameEnemy", 0, 240, me ? &P::txtNameMe : &P::txtNameEnemy));
  children.push_back(Text(me ? "txtJiFenMe" : "txtJiFenEnemy", 0, 200, me ? &P::txtJiFenMe : &P::txtJiFenEnemy));
  if (me) children.push_back(Text("txtJiFenAddMe", 120, 200, &P::txtJiFenAddMe, 100));
  children.push_back(Text(me ? "txtZhanLiMe" : "txtZhanLiEnemy", 0, 160, me ? &P::txtZhanLiMe : &P::txtZhanLiEnemy));
  // Two columns filled row by row: cell 5 has i % 2 = 1 and i / 2 = 2, so it lands at x = 60 and y
  // = 100 - 220 = -120.
  for (int i = 0; i < P::kCells; ++i)
    children.push_back(CellNode("buzhenCell" + side + std::to_string(i), static_cast<float>(i % 2) * 120.0f - 60.0f,
                                100.0f - static_cast<float>(i / 2) * 110.0f,
                                me ? &P::buzhenCellMe : &P::buzhenCellEnemy));
  // The slots stand 64 apart around the centre of the side, from x = -128 for slot 0 to x = 128
  // for slot 4.
  for (int i = 0; i < P::kAssists; ++i)
    children.push_back(AssistNode("zhuzhanCell" + side + std::to_string(i), static_cast<float>(i) * 64.0f - 128.0f,
                                  -480, me ? &P::zhuzhanCellMe : &P::zhuzhanCellEnemy));
  return std::move(Node("side" + side).At(x, 0).Children(std::move(children)));
}

// The collider takes the sprite's size, so the tap area matches the drawn area. The node is bound
// to the base panel's list of close buttons, which CheckLianXu switches off while a countdown
// runs.
Prefab::Node CloseNode(const char* name, float x, float y, int w, int h) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(w, h))
                       .Add(BoxCollider({static_cast<float>(w), static_cast<float>(h), 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XueZhanChallengeResultCell

std::vector<Prefab::Node> XueZhanChallengeResultCell::Parts() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultCell::Parts);
  using namespace Prefab;
  std::vector<Node> parts;
  parts.push_back(BattleResultParts::HeroIconNode<C>("heroIcon", &C::heroIcon, 90));
  parts.push_back(std::move(Node("imgHP").At(0, -56).Add(Sprite().Size(90, 12).Depth(4), &C::imgHP)));
  // Built inactive; ShowView turns it on for the side's best fighter.
  parts.push_back(std::move(Node("objMVP").At(36, 36).Inactive().Add(Sprite().Size(40, 24).Depth(5)).Bind(&C::objMVP)));
  return parts;
}

void XueZhanChallengeResultCell::Create(std::shared_ptr<HeroVo> hero, int64_t hp_, int64_t maxHP_, bool blMvp_) {
  VEYRUN_HOTFIX(&XueZhanChallengeResultCell::Create, this, hero, hp_, maxHP_, blMvp_);
  heroVo = std::move(hero);
  // Create and CreateEnemy each clear the other's record, so at most one of heroVo and enemyVo is
  // set and ShowView draws a single icon.
  enemyVo.reset();
  hp = hp_, maxHP = maxHP_, blMvp = blMvp_;
  ShowView();
}

// The enemy is copied into the cell, so the pointer has to be valid during the call alone.
// ShowEnemy depends on this when it passes the address of a value held by its lambda.
void XueZhanChallengeResultCell::CreateEnemy(const EnemyBuZhenVo* enemy, int64_t hp_, int64_t maxHP_, bool blMvp_) {
  VEYRUN_HOTFIX(&XueZhanChallengeResultCell::CreateEnemy, this, enemy, hp_, maxHP_, blMvp_);
  heroVo.reset();
  if (enemy)
    enemyVo = *enemy;
  else
    enemyVo.reset();
  hp = hp_, maxHP = maxHP_, blMvp = blMvp_;
  ShowView();
}

void XueZhanChallengeResultCell::ShowView() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultCell::ShowView, this);
  // An empty slot hides as a whole; the icon, bar and mark keep their old content, which cannot be
  // seen.
  if (!heroVo && !enemyVo) {
    gameObject()->SetActive(false);
    return;
  }
  // A cell can be filled again after it was emptied, so the object has to be switched back on
  // here.
  gameObject()->SetActive(true);
  if (HeroIcon* icon = heroIcon.Get()) {
    if (heroVo) icon->Create(heroVo.get());
    if (enemyVo) icon->CreateEnemy(&*enemyVo);
    // Grey marks a fighter who ended without health. The fallback in FillCell passes 0 health, so
    // a fighter without a battle entry turns grey as well.
    AITool::SetImgGrey(icon->gameObject(), hp == 0);
  }
  // No starting health: an empty bar rather than a division by zero.
  if (Ui::Sprite* bar = imgHP.Get())
    bar->fillAmount = maxHP > 0 ? static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHP)) : 0.0f;
  ShowObject(objMVP, blMvp);
}

// ---------------------------------------------------------------------------------------------
// XueZhanChallengeResultPanel

Prefab::Node XueZhanChallengeResultPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::Describe);
  using namespace Prefab;
  // The skip button is a sibling of objUI, not a child: objUI stays inactive while the 3D show
  // runs, and the button has to work during that time. ShowView hides it afterwards.
  return Node("XueZhanChallengeResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XueZhanChallengeResultPanel";
        panel.intPanelId = PANEL_ID::XueZhanChallengeResultPanel;
      }))
      .Children({
          Node("btnSkip")
              .At(0, -560)
              .Add(Sprite().Size(160, 60))
              .Add(BoxCollider({160, 60, 0}))
              .Add(Button())
              .Bind(&P::btnSkip),
          Node("objUI").Inactive().Bind(&P::objUI).Children({
              CloseNode("BtnCloseBg", 0, 0, 720, 1280),
              Node("objWin").At(0, 520).Inactive().Add(Sprite().Size(240, 80).Depth(3)).Bind(&P::objWin),
              Node("objFail").At(0, 520).Inactive().Add(Sprite().Size(240, 80).Depth(3)).Bind(&P::objFail),
              Text("txtLianSheng", 0, 440, &P::txtLianSheng),
              Node("btnInfo")
                  .At(280, 440)
                  .Add(Sprite().Size(80, 60).Depth(3))
                  .Add(BoxCollider({80, 60, 0}))
                  .Add(Button())
                  .Bind(&P::btnInfo),
              SideNode(true),
              SideNode(false),
              Text("txtLianXu", 0, -580, &P::txtLianXu, 300),
              Text("txtClose", 0, -620, &P::txtClose, 400),
          }),
      });
}

void XueZhanChallengeResultPanel::Create(std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::Create, this, batModel);
  battleModel = std::move(batModel);
  // The result stays hidden until ShowUI, including while the scene is loading.
  ShowObject(objUI, false);
  // Create can run again on the same panel; the flag keeps the click handlers from being attached
  // a second time.
  if (!bound_) {
    bound_ = true;
    // The handlers hold a tracked reference instead of the bare pointer, so a click that arrives
    // after the panel is gone finds null and does nothing.
    Engine::Ref<P> self(this);
    for (Engine::GameObject* button : {btnInfo.Get(), btnSkip.Get()})
      BindClick(button, [self](Engine::GameObject* clicked) {
        if (P* panel = self.Get()) panel->BtnClick(clicked);
      });
  }
  CheckBest();
}

void XueZhanChallengeResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The panel can go before the countdown has run out, so its frame listener is taken out here
  // too.
  Unhook();
  UIManager* ui = UIManager::Instance();
  if (ui) ui->DestroyInt(PANEL_ID::BattlePanel);
  const XueZhanModel* model = Model();
  // A running series moves on to the next challenge, so neither follow-up panel opens while its
  // flag is set.
  if (ui && model && !model->ifLianXu) {
    const StaticPVPVo* before = TierOf(model->lastJiFen);
    const StaticPVPVo* now = TierOf(model->jifen);
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticXueZhanZhuZhanOpenPool* slots = tables ? tables->staticXueZhanZhuZhanOpenPool.get() : nullptr;
    // Tier levels are compared, not points, so a gain within one level opens no tier show. The
    // tier show comes first; XueZhanDuanWeiChangePanel then repeats the slot check when it is
    // destroyed, so the slot notice follows it instead of opening beside it.
    if (before && now && before->sLevel != now->sLevel)
      ui->CreateAsync(PANEL_ID::XueZhanDuanWeiChangePanel);
    else if (slots && slots->GetStaticDataVoByBattleTime(model->totalBattleTime))
      ui->CreateAsync(PANEL_ID::XueZhanZhuZhanOpenPanel);
  }
  // The flag is raised when the scene is requested, so Destroy is called even if loading has not
  // finished. A scene that arrives after the panel is gone is removed by the callback in
  // CheckBest.
  if (sceneOpened_)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::BattleResultScene);
  sceneOpened_ = false;
}

// May be called repeatedly: RemoveListener runs only while the flag says a listener was added.
// Both the end of the countdown and OnDestroy come through here.
void XueZhanChallengeResultPanel::Unhook() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::Unhook, this);
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), Hook(this));
  hooked_ = false;
}

void XueZhanChallengeResultPanel::CheckBest() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::CheckBest, this);
  // Camp 2 is the opponent's, and a lost battle goes to the result without a show.
  if (WinCamp() == 2) {
    ShowUI();
    return;
  }
  const std::shared_ptr<BattleRoleInfo> mvp = FindMvp(Infos(battleModel), 1);
  if (!mvp) {
    // Without a hero to stage the result still shows, or a series would stop on a blank screen.
    Engine::Debug::LogError(
        "XueZhanChallengeResultPanel: no fighter of the player's side in the battle; the result "
        "shows without the MVP show");
    ShowUI();
    return;
  }
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    ShowUI();
    return;
  }
  // Set before the request, so OnDestroy knows of the scene even when the panel closes during
  // loading.
  sceneOpened_ = true;
  Engine::Ref<P> self(this);
  scenes->CreateAsync(Scenes::BattleResultScene, [self](Engine::GameObject* root) {
    if (P* panel = self.Get()) return panel->OnSceneLoaded(root);
    // The panel closed while the scene was loading, so its OnDestroy has already run and the scene
    // has to be taken down here.
    if (_3DSceneManager* manager = _3DSceneManager::Instance.Get()) manager->Destroy(Scenes::BattleResultScene);
  });
}

void XueZhanChallengeResultPanel::OnSceneLoaded(Engine::GameObject* root) {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::OnSceneLoaded, this, root);
  BattleResultScene* scene = root ? root->GetComponent<BattleResultScene>() : nullptr;
  // The fighter is looked up again from battleModel, which the panel holds through the load,
  // instead of being carried in the callback.
  const std::shared_ptr<BattleRoleInfo> mvp = FindMvp(Infos(battleModel), 1);
  const StaticDataPool* tables = StaticDataPool::instance;
  // The fighter, the tables and the hero pool can each be missing; any gap leaves hero null and
  // leads to the branch below.
  const StaticHeroVo* hero =
      mvp && tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(mvp->heroId) : nullptr;
  // Failure still has to end in ShowUI: the close button lies inside objUI, so without it the
  // player would have nothing to tap. The scene itself stays until OnDestroy.
  if (!scene || !hero) {
    Engine::Debug::LogError(
        "XueZhanChallengeResultPanel: the MVP show cannot play (no scene or no hero row); the "
        "result shows without it");
    ShowUI();
    return;
  }
  // BtnClick reaches the show through this reference; until it is set, a tap on the skip button
  // does nothing.
  battleResultScene = scene;
  Engine::Ref<P> self(this);
  const bool skip = SkipAnim();
  // The show can only be skipped once its configuration is there: the start of the show
  // skips it as well as the call right after the creation.
  Engine::Ref<BattleResultScene> shown(scene);
  std::function<void()> onStart;
  if (skip)
    onStart = [shown] {
      if (BattleResultScene* open = shown.Get()) open->SkipAnim();
    };
  // On this path the result becomes visible through the ShowUI callback alone, so it must be
  // passed whether or not the show is skipped.
  scene->Create(
      hero, true,
      [self] {
        if (P* panel = self.Get()) panel->ShowUI();
      },
      std::move(onStart), true);
  if (skip) scene->SkipAnim();
}

void XueZhanChallengeResultPanel::ShowUI() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::ShowUI, this);
  ShowObject(objUI, true);
  ShowView();
}

void XueZhanChallengeResultPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnInfo.Get()) {
    // The lambda holds its own shared pointer to the battle, so the log panel still receives it if
    // this panel is destroyed before the log has opened.
    BattleResultParts::Open(PANEL_ID::BattleLogPanel, [model = battleModel](Engine::GameObject& panel) {
      if (auto* log = panel.GetComponent<BattleModelResultPanelBase>()) log->Create(model);
    });
  } else if (clicked == btnSkip.Get()) {
    if (BattleResultScene* scene = battleResultScene.Get()) scene->SkipAnim();
  }
}

void XueZhanChallengeResultPanel::ShowView() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::ShowView, this);
  // By now the show has ended or never ran, so there is nothing left to skip.
  ShowObject(btnSkip, false);
  const XueZhanModel* model = Model();
  SetText(txtLianSheng, std::to_string(model ? model->linkWinTime : 0) + "连胜");
  const int32_t winCamp = WinCamp();
  if (AudioManager* audio = AudioManager::instance.Get()) {
    if (winCamp == 1) audio->PlayYinXiao("UI/175-xzsl", kSoundChannel);
    if (winCamp == 2) audio->PlayYinXiao("UI/176-xzsb", kSoundChannel);
  }
  ShowObject(objWin, winCamp == 1);
  ShowObject(objFail, winCamp == 2);
  ShowSelf();
  ShowEnemy();
  // Comes last, so the countdown's start time is taken after both sides have been filled.
  CheckLianXu();
}

// The caller supplies create and so decides whether a hero or an enemy is drawn; this method adds
// the health and the best-fighter mark. It calls create exactly once, before it returns.
void XueZhanChallengeResultPanel::FillCell(XueZhanChallengeResultCell& cell, int32_t heroId, int32_t camp,
                                           int32_t mvpHeroId,
                                           const std::function<void(int64_t, int64_t, bool)>& create) {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::FillCell, this, cell, heroId, camp, mvpHeroId, create);
  // The camp is part of the search because both sides can field the same hero.
  const std::shared_ptr<BattleRoleInfo> entry = EntryOf(Infos(battleModel), heroId, camp);
  if (!entry || entry->hero_initHp <= 0) {
    Engine::Debug::LogWarning("XueZhanChallengeResultPanel: hero " + std::to_string(heroId) + " of camp " +
                              std::to_string(camp) + (entry ? " started with no health" : " has no battle entry") +
                              "; an empty bar and no MVP mark");
    // The fighter still appears in the cell; just the battle figures are replaced by zeros.
    create(0, 0, false);
    return;
  }
  create(entry->hero_endHp, entry->hero_initHp, mvpHeroId == heroId);
}

void XueZhanChallengeResultPanel::ShowSelf() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::ShowSelf, this);
  const std::shared_ptr<BattleRoleInfo> mvp = FindMvp(Infos(battleModel), 1);
  const int32_t mvpId = mvp ? mvp->heroId : 0;
  const XueZhanModel* model = Model();
  const RoleVo* role = Role();
  UITool::SetPlayerText(txtNameMe.Get(), role ? role->roleName : "");
  const int32_t last = model ? model->lastJiFen : 0;
  const int32_t now = model ? model->jifen : 0;
  SetText(txtJiFenMe, std::to_string(last));
  // SendChallenge in the matching panel stored lastJiFen before the battle, so 1200 then and 1225
  // now shows "+25". Widening to 64 bits keeps the subtraction from overflowing.
  SetText(txtJiFenAddMe, "+" + std::to_string(static_cast<int64_t>(now) - last));
  const std::vector<HeroVo*> heroes = FormationHeroes();
  int64_t base = 0;
  for (size_t i = 0; i < buzhenCellMe.size(); ++i) {
    XueZhanChallengeResultCell* cell = buzhenCellMe[i].Get();
    if (!cell) continue;
    // A slot past the end of the formation and a gap inside it both become null, which empties the
    // cell.
    HeroVo* hero = i < heroes.size() ? heroes[i] : nullptr;
    if (!hero) {
      cell->Create(nullptr, 0, 0, false);
      continue;
    }
    // The cell keeps its own copy: the owned record may be replaced while the screen is open.
    auto copy = std::make_shared<HeroVo>(*hero);
    // FillCell runs this lambda before it returns, so the bare cell pointer needs no guard. The
    // cell shares ownership of the copy.
    FillCell(*cell, hero->templateId, 1, mvpId,
             [cell, copy](int64_t hp, int64_t maxHP, bool isMvp) { cell->Create(copy, hp, maxHP, isMvp); });
    base += hero->zhanli;
  }
  // ShowOwnAssists does two jobs: it fills the assist cells and returns the bonus that WithBonus
  // applies to the summed power. Leaving it out of the sum would also leave the cells unfilled.
  SetText(txtZhanLiMe, std::to_string(WithBonus(base, ShowOwnAssists(zhuzhanCellMe))));
}

void XueZhanChallengeResultPanel::ShowEnemy() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::ShowEnemy, this);
  const std::shared_ptr<BattleRoleInfo> mvp = FindMvp(Infos(battleModel), 2);
  const int32_t mvpId = mvp ? mvp->heroId : 0;
  const BattleVideoModel* video = Video();
  const BatVideoRoleVo* side = video ? video->roleVo_B.get() : nullptr;
  UITool::SetPlayerText(txtNameEnemy.Get(), side ? side->roleName : "");
  SetText(txtJiFenEnemy, std::to_string(side ? side->jifen : 0));
  // The opponent's power is read ready-made from the record, whereas ShowSelf adds up the player's
  // own.
  SetText(txtZhanLiEnemy, std::to_string(side ? side->zhanli : 0));
  const std::vector<OpponentHero> heroes = OpponentHeroes(side, "XueZhanChallengeResultPanel");
  for (size_t i = 0; i < buzhenCellEnemy.size(); ++i) {
    XueZhanChallengeResultCell* cell = buzhenCellEnemy[i].Get();
    if (!cell) continue;
    const OpponentHero* entry = i < heroes.size() ? &heroes[i] : nullptr;
    // An opponent's slot holds a hero record or an enemy row; if both were present the hero would
    // be drawn.
    if (entry && entry->hero) {
      // The list of heroes ends with this method. The cell therefore takes shared ownership of a
      // hero, and in the other branch a copy of the enemy row.
      auto hero = entry->hero;
      FillCell(*cell, entry->templateId, 2, mvpId,
               [cell, hero](int64_t hp, int64_t maxHP, bool isMvp) { cell->Create(hero, hp, maxHP, isMvp); });
    } else if (entry && entry->enemy) {
      const EnemyBuZhenVo unit = *entry->enemy;
      FillCell(*cell, entry->templateId, 2, mvpId,
               [cell, unit](int64_t hp, int64_t maxHP, bool isMvp) { cell->CreateEnemy(&unit, hp, maxHP, isMvp); });
    } else {
      cell->Create(nullptr, 0, 0, false);
    }
  }
  ShowOpponentAssists(zhuzhanCellEnemy, side);
}

void XueZhanChallengeResultPanel::CheckLianXu() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::CheckLianXu, this);
  const XueZhanModel* model = Model();
  const bool series = model && model->ifLianXu;
  if (series && model->battleTime > 0) {
    // Without its close buttons the panel cannot be tapped away in the middle of the countdown.
    for (const auto& button : btnCloseBgs) ShowObject(button, false);
    ShowWidget(txtLianXu.Get(), true);
    // Taken before the direct call to OnCheckWuJinLianXu below, which measures from it.
    lianXuStartTime = Engine::Time::time();
    // Coming through here again restarts the clock but adds no second listener.
    if (!hooked_)
      if (FrameCenterManager* frames = FrameCenterManager::instance) {
        frames->AddListener(gameObject(), Hook(this));
        hooked_ = true;
      }
    // Writes the label at once, so it reads 3 without waiting for the first frame.
    OnCheckWuJinLianXu();
    return;
  }
  // A series with no challenges left gets its own text and closes by a tap like a single battle.
  SetText(txtClose, series ? kSeriesEnded : kTapToClose);
  for (const auto& button : btnCloseBgs) ShowObject(button, true);
  ShowWidget(txtLianXu.Get(), false);
}

void XueZhanChallengeResultPanel::OnCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&XueZhanChallengeResultPanel::OnCheckWuJinLianXu, this);
  const float now = Engine::Time::time();
  // Rounding up keeps the last second visible: 0.4 s in, ceil(2.6) shows 3; 2.5 s in, ceil(0.5)
  // shows 1.
  const int64_t left = static_cast<int64_t>(std::ceil(lianXuStartDuration - (now - lianXuStartTime)));
  SetText(txtLianXu, std::to_string(left) + kNextIn);
  // At exactly three seconds the label reads 0 and the panel still waits; the first later frame
  // passes.
  if (now <= lianXuStartTime + lianXuStartDuration) return;
  // The listener goes first, so no further frame can ask for another challenge.
  Unhook();
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::XueZhanChallengeResultPanel);
  // Touches no member of the panel, whose destruction has already been requested.
  EventCenter::instance().CallEvent(GameEventTypeDefine::XueZhanLianXuChallenge, Payload());
}

}  // namespace Veyrun
