/*
 * Runs the screen after a lost battle: the MVP's portrait, a 3D show, then an interface with
 * shortcuts to ways of getting stronger. Awake prepares the panel and keeps it from being closed;
 * Create stores the battle and starts ShowMvp. With the 3D show on, control passes through the
 * scene load, OnSceneLoaded and the show's callback to ShowUI, and a missing manager or scene
 * leads straight there. ShowUI schedules the coaching check and the close backgrounds. OnDestroy
 * takes down the result scene and the battle screen and cancels the timed calls.
 */
#include "ui/battle/result/BattleFailPanel.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleModel.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/IBattleCoachSetUp.h"
#include "framework/tools/jump/IJumpGate.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/WuJinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/battle/result/IBattleResultNeighbours.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {
namespace {

using P = BattleFailPanel;
using Type = BattleTypeDefine;

// The ways of getting stronger: a main-screen tab, behind the tab's own gate (gate 0) or behind
// the unlock of `gate`, then the screen `open` when there is one.
struct Way {
  // A pointer to member, so that one constant table serves each panel instance; BtnClick resolves
  // it on its own panel.
  Engine::Ref<Engine::GameObject> P::*button;
  int32_t tab;
  int32_t gate;
  int32_t open;
};
// Rows with 0 as the last value only switch the tab. In the btnTuJian row gate and screen differ:
// the unlock of ZhaoMuPanel decides whether HuoBanTuJianListPanel opens.
constexpr Way kWays[] = {
    {&P::btnHeroList, 3, 0, 0},
    {&P::btnBuZhen, 4, 0, 0},
    {&P::btnChenLiePin, 1, PANEL_ID::ChenLiePinListPanel, PANEL_ID::ChenLiePinListPanel},
    {&P::btnMainSkill, 0, PANEL_ID::MainSkillPanel2, PANEL_ID::MainSkillPanel2},
    {&P::btnZhaoMu, 1, PANEL_ID::ZhaoMuPanel, PANEL_ID::ZhaoMuPanel},
    {&P::btnTuJian, 1, PANEL_ID::ZhaoMuPanel, PANEL_ID::HuoBanTuJianListPanel},
};

}  // namespace

Prefab::Node BattleFailPanel::Describe() {
  VEYRUN_HOTFIX(&BattleFailPanel::Describe);
  using namespace Prefab;
  auto button = [](const char* name, const char* text, float x, float y) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(150, 150)).Add(Button()).Children({
        Node("Label").At(0, -60).Add(Label(text)),
    }));
  };
  // The close background lies outside objUI, so hiding the interface during the show does not
  // touch it; ShowCloseBgs switches it separately.
  return Node("BattleFailPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BattleFailPanel";
        panel.intPanelId = PANEL_ID::BattleFailPanel;
        // Makes ShowMvp take the path through the 3D scene. When it is false the interface is not
        // hidden and the panel can be closed at once.
        panel.bl3dPanel = true;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("objUI").Bind(&P::objUI).Children({
              Node("title").At(0, 420).Add(Label("战斗失败").Size(300, 60)),
              BattleResultParts::HeroIconNode("heroIconMVP", &P::heroIconMVP).At(-250, 300),
              Node("tip").At(0, 180).Add(Label("可通过以下方式提升实力").Size(500, 40)),
              button("btnHeroList", "伙伴", -240, 40).Bind(&P::btnHeroList),
              button("btnBuZhen", "布阵", -80, 40).Bind(&P::btnBuZhen),
              button("btnChenLiePin", "陈列品", 80, 40).Bind(&P::btnChenLiePin),
              button("btnMainSkill", "主角技能", 240, 40).Bind(&P::btnMainSkill),
              button("btnZhaoMu", "招募", -240, -160).Bind(&P::btnZhaoMu),
              button("btnTuJian", "图鉴", -80, -160).Bind(&P::btnTuJian),
              button("btnMainLevel", "主角等级", 80, -160).Bind(&P::btnMainLevel),
              Node("btnShowSetting").At(-120, 300).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&P::btnShowSetting),
              Node("btnLog").At(250, 300).Add(Sprite().Size(100, 60)).Add(Button()).Bind(&P::btnLog).Children({
                  Node("Label").Add(Label("统计")),
              }),
          }),
      });
}

bool BattleFailPanel::OpensCoaching(int32_t type) {
  VEYRUN_HOTFIX(&BattleFailPanel::OpensCoaching, type);
  // Lists the battle types whose defeat brings up the coaching panel; any other value, unknown
  // ones included, brings up none.
  switch (type) {
    case Type::FUBEN:
    case Type::EVERYDAY_FUBEN:
    case Type::WUJIN:
    case Type::SHENYUAN:
    case Type::SHENGE_SHILIAN: return true;
    default: return false;
  }
}

void BattleFailPanel::Awake() {
  VEYRUN_HOTFIX(&BattleFailPanel::Awake, this);
  BasePanel::Awake();
  // Done at creation rather than on the first frame: the battle screen sets the panel up (and
  // may show its close backgrounds) before that frame.
  // A defeat ends the continuous runs of the tower and the race trial; the advance trial's run
  // ends only through its own screen.
  if (WuJinModel* wuJin = ModelOf(&ModelSet::wujinModel)) {
    wuJin->lianXu = false;
    wuJin->lianXuLevel = 0;
  }
  if (ShenGeShiLianModel* trial = ModelOf(&ModelSet::shenGeShiLianModel)) {
    trial->lianXu = false;
    trial->lianXuLevel = 0;
  }
  // This flag and the backgrounds stay off together until ShowCloseBgs turns both on, so the show
  // is not cut short by a tap.
  closeable = false;
  for (const Engine::Ref<Engine::GameObject>& bg : btnCloseBgs) ShowObject(bg, false);
  // The click handler holds a tracked reference and does nothing once the panel has gone. All the
  // buttons share it, and BtnClick tells them apart by object.
  Engine::Ref<BattleFailPanel> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (BattleFailPanel* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (Engine::GameObject* button : {btnHeroList.Get(), btnChenLiePin.Get(), btnMainSkill.Get(), btnBuZhen.Get(),
                                     btnZhaoMu.Get(), btnTuJian.Get(), btnMainLevel.Get(), btnShowSetting.Get(),
                                     btnLog.Get()})
    BindClick(button, onClick);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattleSuspendPanel);
}

void BattleFailPanel::Start() {
  VEYRUN_HOTFIX(&BattleFailPanel::Start, this);
  BasePanel::Start();
  // Create normally comes before the first frame. Without it no show runs and nothing else here
  // would bring up the close backgrounds, so the panel could not be left.
  if (created_) return;
  Engine::Debug::LogWarning("BattleFailPanel: opened without a lost battle; it shows no show and may be closed");
  ShowCloseBgs({});
}

void BattleFailPanel::Create(const std::string&, int32_t type, int32_t id, std::shared_ptr<BattleModel> batModel) {
  // The first argument is not used, so the hook is given an empty string for it.
  VEYRUN_HOTFIX(&BattleFailPanel::Create, this, std::string(), type, id, batModel);
  created_ = true;
  battleType = type;
  battleId = id;
  battleModel = std::move(batModel);
  // Must come last: ShowMvp reads the model at once and, without the 3D show, reaches
  // CheckCoaching, which reads the type.
  ShowMvp();
}

void BattleFailPanel::ShowMvp() {
  VEYRUN_HOTFIX(&BattleFailPanel::ShowMvp, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const int32_t mvp = battleModel ? battleModel->battleMvpHeroId : 0;
  // Without a battle model the lookup uses id 0. A missing row only hides the portrait; the show
  // still goes on with a null hero.
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(mvp) : nullptr;
  if (!hero)
    Engine::Debug::LogWarning("BattleFailPanel: MVP template " + std::to_string(mvp) +
                              " has no hero row; no portrait and an empty show");
  if (HeroIcon* icon = heroIconMVP.Get()) {
    icon->gameObject()->SetActive(hero != nullptr);
    if (hero) icon->CreateStatic(hero);
  }
  if (!bl3dPanel) {
    CheckCoaching({});
    ShowCloseBgs({});
    return;
  }
  // From here on the interface is hidden, so each further path has to end in ShowUI or the player
  // is left without buttons.
  ShowObject(objUI, false);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Engine::Debug::LogWarning("BattleFailPanel: no 3D scene manager; the interface shows without the show");
    return ShowUI();
  }
  // Set when the scene is requested, not when it arrives, so OnDestroy also takes down a scene
  // that is still loading.
  sceneOpened_ = true;
  Engine::Ref<BattleFailPanel> self(this);
  scenes->CreateAsync(Scenes::BattleResultScene, [self](Engine::GameObject* root) {
    if (BattleFailPanel* panel = self.Get()) return panel->OnSceneLoaded(root);
    // The panel went while the scene loaded: the scene goes too.
    if (_3DSceneManager* manager = _3DSceneManager::Instance.Get()) manager->Destroy(Scenes::BattleResultScene);
  });
}

void BattleFailPanel::OnSceneLoaded(Engine::GameObject* root) {
  VEYRUN_HOTFIX(&BattleFailPanel::OnSceneLoaded, this, root);
  // A null root and a root without the scene component are treated alike: the show is skipped and
  // the interface appears.
  BattleResultScene* scene = root ? root->GetComponent<BattleResultScene>() : nullptr;
  if (!scene) {
    Engine::Debug::LogError("BattleFailPanel: the result scene did not load; the interface shows without the show");
    return ShowUI();
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero = tables && tables->staticHeroPool && battleModel
                                 ? tables->staticHeroPool->GetStaticDataVo(battleModel->battleMvpHeroId)
                                 : nullptr;
  Engine::Ref<BattleFailPanel> self(this);
  // ShowUI is handed over as a callback, so the interface waits until the scene reports back. A
  // panel closed during the show is caught by the reference check.
  scene->Create(hero, false, [self] {
    if (BattleFailPanel* panel = self.Get()) panel->ShowUI();
  }, nullptr, true);
}

void BattleFailPanel::ShowUI() {
  VEYRUN_HOTFIX(&BattleFailPanel::ShowUI, this);
  ShowObject(objUI, true);
  TimeLine* timeLine = TimeLine::GetInstance();
  // Without a timeline the delayed calls could not run, so both steps are taken at once and the
  // panel can still be closed.
  if (!timeLine) {
    CheckCoaching({});
    return ShowCloseBgs({});
  }
  // The two delays run independently of each other. Both events are tied to this game object,
  // which lets OnDestroy remove them in one call.
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &BattleFailPanel::CheckCoaching), kCoachDelay, {}, gameObject());
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &BattleFailPanel::ShowCloseBgs), showCloseTime, {}, gameObject());
}

void BattleFailPanel::CheckCoaching(const Payload&) {
  VEYRUN_HOTFIX(&BattleFailPanel::CheckCoaching, this, Payload());
  if (!OpensCoaching(battleType)) return;
  // Copied to a local so that the callback needs nothing from this panel, which may be gone when
  // the coaching panel opens.
  const int32_t type = battleType;
  BattleResultParts::Open(PANEL_ID::GuideBattleFailPanel, [type](Engine::GameObject& coach) {
    BattleCoachSetUpSeam::Get().SetBattleType(&coach, type);
  });
}

void BattleFailPanel::ShowCloseBgs(const Payload&) {
  VEYRUN_HOTFIX(&BattleFailPanel::ShowCloseBgs, this, Payload());
  // Reached from several paths; running it again only sets the same values.
  closeShown = true;
  closeable = true;
  for (const Engine::Ref<Engine::GameObject>& bg : btnCloseBgs) ShowObject(bg, true);
}

void BattleFailPanel::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&BattleFailPanel::BtnClick, this, goObj);
  // With null ruled out, a button reference that is empty cannot match the clicked object in the
  // comparisons below.
  if (!goObj) return;
  for (const Way& way : kWays) {
    if (goObj != (this->*way.button).Get()) continue;
    // For btnHeroList the gate is 0, so tab 3 itself is asked and then only the tab changes. For
    // btnChenLiePin the gate is that screen's unlock; when it is open, tab 1 is selected and the
    // screen opens after it.
    const bool open = way.gate == 0 ? BattleResultNeighboursSeam::Get().CheckMainBtnOpen(way.tab)
                                    : JumpGateSeam::Get().CheckOpen(way.gate);
    // A locked way ends the click here: no tab change is sent and no screen opens.
    if (!open) return;
    EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMainPanel, Payload(way.tab));
    if (way.open != 0) BattleResultParts::Open(way.open);
    return;
  }
  if (goObj == btnMainLevel.Get()) return MainLevel();
  if (goObj == btnShowSetting.Get()) return BattleResultParts::Open(PANEL_ID::BattleMVPSettingPanel);
  if (goObj == btnLog.Get()) BattleResultParts::OpenBattleLog(battleType, battleModel);
}

void BattleFailPanel::MainLevel() {
  VEYRUN_HOTFIX(&BattleFailPanel::MainLevel, this);
  ClosePanel(this);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // CheckCoaching may have opened this panel for the battle type, so it is removed to make room
  // for one set up with kMainLevelCoach. If the manager still reports it afterwards, no second one
  // is requested.
  ui->Destroy(PANEL_ID::GuideBattleFailPanel);
  if (ui->HadOpenPanel(PANEL_ID::GuideBattleFailPanel)) return;
  // Captures nothing, because this panel has already been told to close. The coach gets a fixed
  // subject through Init here, where CheckCoaching passes it the battle type.
  BattleResultParts::Open(PANEL_ID::GuideBattleFailPanel, [](Engine::GameObject& coach) {
    BattleCoachSetUpSeam::Get().Init(&coach, kMainLevelCoach);
  });
}

void BattleFailPanel::OnDestroy() {
  VEYRUN_HOTFIX(&BattleFailPanel::OnDestroy, this);
  // Only a scene that this panel asked for is destroyed; the paths without a show never set the
  // flag.
  if (sceneOpened_)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::BattleResultScene);
  // The battle screen is kept until the result panel goes and is taken down with it.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
  // Removing by object covers both calls from ShowUI, whether or not either has run yet.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
