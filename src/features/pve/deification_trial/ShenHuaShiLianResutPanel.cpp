#include "features/pve/deification_trial/ShenHuaShiLianResutPanel.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleModel.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/deification_trial/ShenHuaShiLianReport.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShenHuaShiLianResutPanel;

void PlayForward(const Engine::Ref<TweenController>& tween) {
  if (TweenController* t = tween.Get()) t->PlayForward();
}

}  // namespace

Prefab::Node ShenHuaShiLianResutPanel::Describe() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::Describe);
  using namespace Prefab;
  auto button = [](const char* name, const char* text, float x, float y) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(120, 60)).Add(Button()).Children({
        Node("Label").Add(Label(text)),
    }));
  };
  return Node("ShenHuaShiLianResutPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenHuaShiLianResutPanel";
        panel.intPanelId = PANEL_ID::ShenHuaShiLianResutPanel;
        panel.bl3dPanel = true;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("btnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          button("btnSkip", "跳过", 560, 300).Bind(&P::btnSkip),
          Node("objWait").At(0, 0).Add(Sprite().Size(80, 80)).Bind(&P::objWait),
          Node("objUI")
              .Bind(&P::objUI)
              .Children({
                  BattleResultParts::HeroIconNode("heroIconMVP", &P::heroIconMVP).At(-420, 160),
                  button("btnShowSetting", "设置", -420, 40).Bind(&P::btnShowSetting),
                  button("btnLog", "统计", 420, 160).Bind(&P::btnLog),
                  Node("groupDamage")
                      .At(0, 160)
                      .Bind(&P::groupDamage)
                      .Add(Script<TweenController>(), &P::tweenDamage)
                      .Add(TweenScale({0.5f, 0.5f, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
                      .Children({
                          Node("title").At(0, 40).Add(Label("造成伤害")),
                          Node("txtDamage").Add(Label().Size(400, 50).FontSize(40), &P::txtDamage),
                      }),
                  Node("groupItem")
                      .At(0, -40)
                      .Bind(&P::groupItem)
                      .Add(Script<TweenController>(), &P::tweenItem)
                      .Add(TweenScale({0.8f, 0.8f, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
                      .Children({
                          Node("title").At(0, 120).Add(Label("获得奖励")),
                          Node("widgetItem").Add(Widget().Size(600, 110), &P::widgetItem),
                          Node("groupEmpty").Add(Label("本次未获得奖励")).Bind(&P::groupEmpty),
                      }),
              }),
      });
}

void ShenHuaShiLianResutPanel::Awake() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::Awake, this);
  BasePanel::Awake();
  for (const auto* object : {&groupItem, &groupDamage, &objWait, &objUI}) ShowObject(*object, false);
  for (const auto& bg : btnCloseBgs) ShowObject(bg, false);
}

void ShenHuaShiLianResutPanel::Start() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnSkip.Get(), btnLog.Get(), btnShowSetting.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // No closing by a tap outside during the first two seconds.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowCloseBgs), kCloseBgDelay, {}, gameObject());
  else
    ShowCloseBgs({});
}

void ShenHuaShiLianResutPanel::ShowCloseBgs(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::ShowCloseBgs, this, unused);
  for (const auto& bg : btnCloseBgs) ShowObject(bg, true);
}

void ShenHuaShiLianResutPanel::Create(int32_t type, int64_t dmg, std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::Create, this, type, dmg, batModel);
  battleModel = std::move(batModel);
  damage = dmg;
  ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel);
  shenHuaShiLianVo = model ? model->GetShenGeShiLianVo(type) : nullptr;
  // The best damage as the model holds it now, before the server's answer to this fight.
  targetDamage = shenHuaShiLianVo ? shenHuaShiLianVo->maxDamage : -1;
  nowDamage = model ? model->lastDamage : 0;
  configured_ = shenHuaShiLianVo != nullptr;
  if (battleModel) ShenHuaShiLianReport::ResultShown(battleModel->batOnlyIndex);
  ShowObject(objUI, false);
  CheckBest();
}

void ShenHuaShiLianResutPanel::CreateShuangMianBoss(int64_t dmg, std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::CreateShuangMianBoss, this, dmg, batModel);
  battleModel = std::move(batModel);
  nowDamage = 0;
  targetDamage = damage = dmg;
  configured_ = true;
  ShowObject(objUI, false);
  CheckBest();
}

bool ShenHuaShiLianResutPanel::CheckBest() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::CheckBest, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const int32_t mvp = battleModel ? battleModel->battleMvpHeroId : 0;
  const StaticHeroVo* hero = tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(mvp) : nullptr;
  if (!hero) Debug::LogWarning("ShenHuaShiLianResutPanel: no hero row for the MVP " + std::to_string(mvp));
  if (HeroIcon* icon = heroIconMVP.Get()) icon->CreateStatic(hero);
  if (!bl3dPanel) return false;
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Debug::LogError("ShenHuaShiLianResutPanel: no 3D scene manager; the result shows without the MVP show");
    OnShowUpEnded();
    return true;
  }
  Engine::Ref<P> self(this);
  scenes->CreateAsync(Scenes::BattleResultScene, [self, hero](Engine::GameObject* root) {
    P* panel = self.Get();
    if (!panel) {
      if (_3DSceneManager* manager = _3DSceneManager::Instance.Get(); manager && root)
        manager->Destroy(Scenes::BattleResultScene);
      return;
    }
    BattleResultScene* scene = root ? root->GetComponent<BattleResultScene>() : nullptr;
    if (!scene) {
      Debug::LogError("ShenHuaShiLianResutPanel: the result scene did not load; the result shows without the MVP show");
      panel->OnShowUpEnded();
      return;
    }
    panel->battleResultScene = scene;
    scene->Create(
        hero, true,
        [self] {
          if (P* p = self.Get()) p->OnShowUpEnded();
        },
        nullptr, true);
  });
  return true;
}

void ShenHuaShiLianResutPanel::OnShowUpEnded() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::OnShowUpEnded, this);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kShowSound, 1);
  ShowObject(btnSkip, false);
  playEnd = true;
  ShowObject(objWait, true);
}

void ShenHuaShiLianResutPanel::Update() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::Update, this);
  if (battleFinish || !playEnd) return;
  const BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel);
  if (!video || video->winCamp == 0) return;
  battleFinish = true;
  ShowUI();
}

void ShenHuaShiLianResutPanel::ShowUI() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::ShowUI, this);
  if (!playEnd || !battleFinish) return;
  ShowObject(objWait, false);
  ShowObject(objUI, true);
  ShowView();
  ShowDamage({});
}

void ShenHuaShiLianResutPanel::ShowView() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::ShowView, this);
  ShowObject(groupItem, true);
  PlayForward(tweenItem);
  const BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel);
  dropVos = DropVo::CombineDropVos(video ? DropVo::GetList(video->A_dropData) : std::vector<DropVo>{});
  ShowObject(groupEmpty, dropVos.empty());
  Engine::Ref<P> self(this);
  LoadForPanel(this, kDropItemPath, Assets::AssetKind::Prefab, [self](const Assets::Asset* asset) {
    if (P* panel = self.Get()) panel->PlaceCells(asset);
  });
}

void ShenHuaShiLianResutPanel::PlaceCells(const Assets::Asset* cellTemplate) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::PlaceCells, this, cellTemplate);
  Ui::Widget* row = widgetItem.Get();
  if (!row) return;
  if (!cellTemplate) {
    Debug::LogError(std::string("ShenHuaShiLianResutPanel: no reward cell template ") + kDropItemPath +
                    "; no rewards shown");
    return;
  }
  UITool::Widgets widgets;
  for (const DropVo& vo : dropVos) {
    Engine::GameObject* go =
        Tools::CreateGameObjectByObject(cellTemplate, row->transform(), {0, 55, 0}, Engine::Vector3::one());
    DropItem* cell = go ? go->GetComponent<DropItem>() : nullptr;
    if (!cell) {
      Debug::LogError(std::string("ShenHuaShiLianResutPanel: ") + kDropItemPath + " has no DropItem");
      if (go) Engine::Object::Destroy(go);
      return;
    }
    cell->Create(&vo);
    dropItems.emplace_back(cell);
    if (Ui::Widget* widget = cell->widget()) widgets.push_back(widget);
  }
  if (widgets.size() < kLeftAlignedFrom)
    UITool::SetWidgetCenter(row, widgets, true, 0);
  else
    UITool::SetWidgetLeft(row, widgets, 0);
}

void ShenHuaShiLianResutPanel::ShowDamage(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::ShowDamage, this, unused);
  PlayDamageTween();
}

void ShenHuaShiLianResutPanel::PlayDamageTween() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::PlayDamageTween, this);
  Engine::GameObject* content = objUI.Get();
  // Only an unconfigured panel has nothing to show: a negative damage a record or the battle
  // sent is shown as sent.
  if (!content || !content->activeInHierarchy() || (targetDamage < 0 && !configured_)) return;
  if (Ui::Label* label = txtDamage.Get()) label->text = std::to_string(nowDamage);
  ShowObject(groupDamage, true);
  PlayForward(tweenDamage);
  if (nowDamage >= targetDamage) return;
  stopTargetTime = Engine::Time::realtimeSinceStartup() + stopTime;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(gameObject(), FrameAction::Make(this, &P::OnFrameDamage));
}

int64_t ShenHuaShiLianResutPanel::CountUpFigure(int64_t from, int64_t to, float f) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::CountUpFigure, from, to, f);
  if (f < 0) f = 0;
  if (f > 1) f = 1;
  // Each end converted alone: their difference in 64 bits could overflow.
  const float a = static_cast<float>(from);
  const float figure = a + (static_cast<float>(to) - a) * f;
  constexpr float kTop = 9.2233720e18f;  // 2^63, the first float past the range
  if (std::isnan(figure)) return from;
  if (figure >= kTop) return std::numeric_limits<int64_t>::max();
  if (figure <= -kTop) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(figure);
}

void ShenHuaShiLianResutPanel::OnFrameDamage() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::OnFrameDamage, this);
  const float now = Engine::Time::realtimeSinceStartup();
  int64_t shown = targetDamage;
  if (now < stopTargetTime) shown = CountUpFigure(nowDamage, targetDamage, 1 - (stopTargetTime - now) / stopTime);
  if (Ui::Label* label = txtDamage.Get()) label->text = std::to_string(shown);
}

void ShenHuaShiLianResutPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::BtnClick, this, button);
  if (!button) return;
  if (button == btnLog.Get()) {
    BattleResultParts::OpenBattleLog(battleModel ? battleModel->battleType : 0, battleModel);
  } else if (button == btnSkip.Get()) {
    if (BattleResultScene* scene = battleResultScene.Get()) scene->SkipAnim();
  } else if (button == btnShowSetting.Get()) {
    BattleResultParts::Open(PANEL_ID::BattleMVPSettingPanel);
  }
}

void ShenHuaShiLianResutPanel::RemovePanel() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cell->ShowFlyEft({50, -50, 0}, false);
}

void ShenHuaShiLianResutPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenHuaShiLianResutPanel::OnDestroy, this);
  if (bl3dPanel)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::BattleResultScene);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &P::OnFrameDamage));
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
