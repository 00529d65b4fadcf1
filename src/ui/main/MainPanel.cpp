/*
 * Drives the main scene's tab bar and the screens behind it. A click on the bar or a
 * ChangeMainPanel event ends in OnSelect, which records the tab in nowPage, clears the open panels
 * and opens the tab's screen; the panel open and close events then hide or show this object and
 * lead back to lastPage. Awake wires the bar, Start subscribes the listener table and opens the
 * first tab, and OnDestroy undoes both. Loads finish later, so their callbacks hold an Engine::Ref
 * and test it before touching the panel. Whether a tab is unlocked is decided by the finished
 * exploration tasks.
 */
#include "ui/main/MainPanel.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "account/settings/RealTimeQualityTest.h"
#include "account/settings/dev/QualityToolsInstall.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/EconomyPackets.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IUIManager.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/events/DaTieModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/RoleVo.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Panel.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "ui/main/FangChenMiPoll.h"
#include "ui/main/MainTabScreens.h"
#include "ui/main/roleinfo/RoleInfoBar.h"
#include "ui/main/prompts/StartTip.h"
#include "ui/main/guide/MuBiaoTaskComponent.h"

namespace Veyrun {

namespace {

// The five tabs: screen, unlock task (0: never locked) and the locked-tab tip's ending.
struct Tab {
  int32_t panelId;
  int32_t task;
  const char* lockedEnding;
};
// The row number is the tab index, and the buttons built in Describe carry the same numbers, so
// the rows here and the tab() calls there must keep one order. Row 2 has task 0, so its empty
// ending is not shown.
constexpr Tab kTabs[MainPanel::kTabCount] = {
    {PANEL_ID::MainCharactorPanel, MainPanel::kTaskZhuJue, "后开启主角系统。"},
    {PANEL_ID::HomeCityPanel, MainPanel::kTaskZhuJue, "后开启主城。"},
    {PANEL_ID::TanSuoPanel, 0, ""},
    {PANEL_ID::HeroListPanel, MainPanel::kTaskHuoBan, "后开启伙伴系统。"},
    {PANEL_ID::BuZhenPanel, MainPanel::kTaskBuZhen, "后开启布阵系统。"},
};
constexpr int32_t kHomeCityTab = 1;
constexpr int32_t kTanSuoTab = 2;
constexpr const char* kFangChenMiTip =
    "您目前为未成年人账号，已被纳入防沉迷系统。根据国家新闻出版署《关于进一步严格管理 "
    "切实防止未成年人沉迷网络游戏的通知》，每周五、周六、周日和法定节假日每日20时至21时向未成年人提供1小时网络游戏服务。";

// Guards the reads of kTabs, whose index can come from outside through the public methods.
bool ValidTab(int32_t index) { return index >= 0 && index < MainPanel::kTabCount; }
bool HubTab(int32_t index) { return index == kHomeCityTab || index == kTanSuoTab; }

// A missing exploration model counts as "not finished", so the tabs that need a task stay locked
// until the model exists.
bool TaskFinished(int32_t task) {
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  if (!model) return false;
  return std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(), task) !=
         model->finishedTaskIds.end();
}

// "完成任务：" + the unlock task's first description without "。" + the tab's ending.
void ShowLockedTip(int32_t index) {
  // Tab 2 and indices out of range leave here without a tip, so the table lookup below has a real
  // task id.
  if (!ValidTab(index) || kTabs[index].task == 0) return;
  std::string desc;
  const StaticDataPool* tables = StaticDataPool::instance;
  // A missing table set, pool or row, or a row without descriptions, ends in the same error branch
  // below.
  const StaticTanSuoTaskVo* row =
      tables && tables->staticTanSuoTaskPool ? tables->staticTanSuoTaskPool->GetStaticDataVo(kTabs[index].task) : nullptr;
  if (row && !row->desc.empty()) {
    desc = row->desc.front();
    // "。" takes three bytes in UTF-8, hence the erase of 3. The search goes on from the same
    // position because the rest of the text has moved there, so two marks in a row are both
    // removed.
    for (size_t at = desc.find("。"); at != std::string::npos; at = desc.find("。", at)) desc.erase(at, 3);
  } else {
    // The tip is still shown, with the task text left out: tab 3 then reads "完成任务：后开启伙伴系统。".
    Engine::Debug::LogError("MainPanel: exploration task " + std::to_string(kTabs[index].task) +
                            " has no row with a description; the locked-tab tip names none");
  }
  UIManagerSeam::Get().CreateTipsPanel("完成任务：" + desc + kTabs[index].lockedEnding);
}

// Gives null both for a payload that holds no panel reference and for a reference that is empty,
// so the open and close handlers need a single check.
const BasePanel* PanelOf(const Payload& obj) {
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  return ref ? ref->Get() : nullptr;
}

// Whether the panel is, exactly, the screen of the full-screen tab `nowPage` (a subclass does
// not count).
bool IsTabScreen(const BasePanel& panel, int32_t nowPage) { return MainTabScreens::IsScreenOf(nowPage, panel); }

// The comparison is exact: an object of a class derived from BattlePanel does not count.
bool IsBattlePanel(const BasePanel& panel) { return typeid(panel) == typeid(BattlePanel); }

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares StartTip,
// and the unique_ptr member needs the complete type to delete it.
MainPanel::MainPanel() = default;
MainPanel::~MainPanel() = default;

// Builds the node tree and binds its parts to the fields through member pointers. payRect is a
// sibling of groupUI, so hiding groupUI in TanSuoLockView leaves the pay mask alone.
Prefab::Node MainPanel::Describe() {
  VEYRUN_HOTFIX(&MainPanel::Describe);
  using namespace Prefab;
  // Builds one bar button. The index is stored in the SelectBtn, where TabButton looks for it, and
  // also selects the sprites: index 3 uses "tab3_ns", "tab3_s" and "tab3_disable". The five
  // buttons are 144 wide and 144 apart, so they run from -360 to 360 and fill the 720 width
  // without gaps.
  auto tab = [](const char* name, int32_t index, float x, Engine::Ref<Engine::GameObject> MainPanel::*dot) {
    const std::string icon = std::string("tab") + std::to_string(index);
    return Node(name)
        .At(x, 0)
        .Add(Script<SelectBtn>([index](SelectBtn& btn) { btn.index = index; }), &SelectGroup::selects)
        .Add(BoxCollider({144, 120, 0}))
        .Children({
            Node("ns").Add(Sprite(kAtlas, icon + "_ns").Size(144, 120)).Bind(&SelectBtn::unselected),
            Node("s").Add(Sprite(kAtlas, icon + "_s").Size(144, 120)).Bind(&SelectBtn::selected),
            Node("disable").Inactive().Add(Sprite(kAtlas, icon + "_disable").Size(144, 120)).Bind(&SelectBtn::disable),
            Node("point").At(50, 45).Inactive().Add(Sprite(kAtlas, "hongdian").Size(30, 30).Depth(5)).Bind(dot),
        });
  };
  return Node("MainPanel")
      .Add(Script<MainPanel>())
      .Children({
          Node("roleInfoBarTrans").At(0, 560).Bind(&MainPanel::roleInfoBarTrans),
          Node("groupUI")
              .Bind(&MainPanelBase::groupUI)
              .BindAt("MuBiaoTaskComponent", &MainPanel::muBiaoTaskComponent)
              .Children({
                  Node("selectGroup")
                      .At(0, -600)
                      .Add(Script<SelectGroup>(), &MainPanel::selectGroup)
                      .Children({
                          tab("btnZhuJue", 0, -288, &MainPanel::zhuJuePoint),
                          tab("btnZhuCheng", 1, -144, &MainPanel::zhuChengPoint),
                          tab("btnTanSuo", 2, 0, &MainPanel::tanSuoPoint),
                          tab("btnHuoBan", 3, 144, &MainPanel::huoBanPoint),
                          tab("btnBuZhen", 4, 288, &MainPanel::buZhenPoint),
                      }),
                  MuBiaoTaskComponent::Describe(),
              }),
          // Raised over everything (depth 30000) by the native bridge while a store payment runs.
          Node("payRect")
              .Add(Panel(30000), &MainPanelBase::payRect)
              .Add(BoxCollider({720, 1280, 0}))
              .Children({Node("mask").Add(Sprite(kAtlas, "mask").Size(720, 1280))}),
      });
}

// ChangeMainPanel is subscribed here and is not a row of the listener table, so RemoveListeners
// does not drop it; OnDestroy removes it separately.
void MainPanel::Awake() {
  VEYRUN_HOTFIX(&MainPanel::Awake, this);
  EventCenter::instance().AddListener(GameEventTypeDefine::ChangeMainPanel,
                                      CallBackFunctionWithObject::Make(this, &MainPanel::ChangeMainPanel));
  if (SelectGroup* bar = selectGroup.Get()) {
    // The bar keeps these callbacks, so they capture a reference instead of a raw pointer and do
    // nothing once the panel is gone.
    Engine::Ref<MainPanel> self(this);
    bar->callBack = [self](int32_t index) {
      if (MainPanel* panel = self.Get()) panel->OnSelect(index);
    };
    bar->callBackDisable = [self](int32_t index) {
      if (MainPanel* panel = self.Get()) panel->OnSelectDisable(index);
    };
    bar->callBackReclick = [self](int32_t index) {
      if (MainPanel* panel = self.Get()) panel->OnSelectReclick(index);
    };
  }
  Engine::Ref<MainPanel> self(this);
  Tools::CreateGameObjectAsync2(
      RoleInfoBar::kPrefabPath, roleInfoBarTrans.Get(), Engine::Vector3::zero(), Engine::Vector3::one(),
      [self](Engine::GameObject* copy, std::shared_ptr<Assets::AssetHandle> handle) {
        MainPanel* panel = self.Get();
        if (!panel) return;
        // Stored before the null check on the copy, so the handle is held even when no object was
        // made; OnDestroy lets it go.
        panel->roleInfoBarHandle_ = std::move(handle);
        if (!copy) return;
        panel->roleInfoBar = copy->GetComponent<RoleInfoBar>();
        // A tab switch before the bar arrived: the bar learns the screen shown now.
        if (panel->roleInfoBar && panel->shownPanel_ != 0) panel->roleInfoBar->SetNowPanel(panel->shownPanel_);
      });
}

void MainPanel::Start() {
  VEYRUN_HOTFIX(&MainPanel::Start, this);
  // Describe leaves the mask active, so it has to be hidden here or it would cover the screen from
  // the first frame.
  if (Ui::Panel* mask = payRect.Get()) mask->gameObject()->SetActive(false);
  AddListeners();
  // Marks the start tab on the bar; its screen is opened further down, in CheckStartPanel.
  SelectOnBar(nowPage);
  UpdateRedPoint();
  CheckShouChongLiBao();
  // The poll sits on the scene's root object, above this panel, so hiding the panel keeps it.
  Engine::Transform* parent = transform()->parent();
  // Without a parent the panel's own object hosts the poll.
  Engine::GameObject* host = parent ? parent->gameObject() : gameObject();
  FangChenMiPoll* poll = host->GetComponent<FangChenMiPoll>();
  // A poll already present on the host is reused, so a second panel on the same root does not add
  // another.
  if (!poll) poll = host->AddComponent<FangChenMiPoll>();
  // Dated one interval back, so a full kInterval has already passed when the poll first looks at
  // the time.
  poll->checkKickOutTime = Engine::Time::time() - FangChenMiPoll::kInterval;
  kickOutPoll = poll;
  // Called directly, with an empty payload, to apply the tasks known now instead of waiting for
  // the next RESPONSE_MAINTASK.
  OnMainTaskSystemOpen({});
  if (AudioManager* audio = AudioManager::instance.Get()) audio->InitYinYue();
  CheckStartPanel();
#if VEYRUN_DEV_TOOLS
  // The testers' frame-rate meter, over every screen of the main scene (it hides itself off the
  // test platform).
  if (UIManager* ui = UIManager::Instance(); ui && ui->uiRoot.Get())
    Account::CreateFrameRateMeter(ui->uiRoot->transform());
#endif
  WuJinJinJieSkipCheckComponent::Init();
  // Set last, so a host called through onStarted finds the listeners in place and the first tab
  // selected. Screens requested asynchronously may still be loading then.
  started_ = true;
  if (onStarted) onStarted(*this);
}

// The removal passes a newly made callback, so it has to name the same object and method as the
// one in Awake; change the two together. startTip is null when CheckStartTip never ran.
void MainPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MainPanel::OnDestroy, this);
  if (startTip) startTip->OnDestroy();
  GuideSeam::Get().Destroy();
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ChangeMainPanel,
                                         CallBackFunctionWithObject::Make(this, &MainPanel::ChangeMainPanel));
  RemoveListeners();
  WuJinJinJieSkipCheckComponent::DestroyInstance();
  // The poll normally sits on the parent object and would outlive this panel, so it is destroyed
  // explicitly.
  if (FangChenMiPoll* poll = kickOutPoll.Get()) Engine::Object::Destroy(poll);
  roleInfoBarHandle_.reset();
}

bool MainPanel::started() const {
  VEYRUN_HOTFIX(&MainPanel::started, this);
  return started_;
}

// Answers from the finished tasks and not from the button's state, so it works without a panel. A
// locked tab raises the tip as a side effect, which makes this unsuitable for silent queries.
bool MainPanel::CheckMainBtnOpen(int32_t index) {
  VEYRUN_HOTFIX(&MainPanel::CheckMainBtnOpen, index);
  if (!ValidTab(index) || kTabs[index].task == 0) return false;
  if (TaskFinished(kTabs[index].task)) return true;
  ShowLockedTip(index);
  return false;
}

int32_t MainPanel::GetPanelIdByIndex(int32_t index) {
  VEYRUN_HOTFIX(&MainPanel::GetPanelIdByIndex, index);
  return ValidTab(index) ? kTabs[index].panelId : static_cast<int32_t>(PANEL_ID::HomeCityPanel);
}

// startTip is assigned before its Start runs, so a nested call from there returns at the first
// line instead of making a second queue.
void MainPanel::CheckStartTip() {
  VEYRUN_HOTFIX(&MainPanel::CheckStartTip, this);
  if (startTip) return;
  startTip = std::make_unique<StartTip>();
  startTip->Start(this);
}

// The loading screen is requested after OnSelect because OnSelect clears the open panels. Without
// a panel manager the method stops early and the quality test is not reached either.
void MainPanel::CheckStartPanel() {
  VEYRUN_HOTFIX(&MainPanel::CheckStartPanel, this);
  OnSelect(nowPage);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("MainPanel: no panel manager; the map-loading screen is not shown");
    return;
  }
  Engine::Ref<MainPanel> self(this);
  ui->CreateAsync(PANEL_ID::TanSuoMapLoadingPanel, [self](Engine::GameObject* go) {
    MainPanel* panel = self.Get();
    if (!panel || !go) return;
    // The map's music; the screen itself reads the current map when it starts.
    if (AudioManager* audio = AudioManager::instance.Get()) audio->CheckBGM();
    // Stays false if the loading screen could not be created. OnSelect consults the prompt queue
    // only once this is true.
    panel->init = true;
  });
  RealTimeQualityTest::CheckCreate();
}

// Switches to a tab whether or not it is unlocked; ChangeMainPanel checks the button before
// calling here. The bar's own selection is not moved, so callers that do not come from a click use
// SelectOnBar first.
void MainPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&MainPanel::OnSelect, this, index);
  if (!ValidTab(index)) {
    Engine::Debug::LogWarning("MainPanel: tab " + std::to_string(index) + " does not exist; the home city is shown");
    index = kHomeCityTab;
  }
  // Must run before nowPage changes. Going from 2 to 3 stores 2; going on from 3 to 4 leaves it at
  // 2, so closing tab 4's screen returns to exploration and not to tab 3.
  if (HubTab(nowPage)) lastPage = nowPage;
  nowPage = index;
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Clear();
  UIManager* ui = UIManager::Instance();
  if (ui) ui->ClearPanel(PANEL_ID::NONE);
  // Comes after the scenes and panels are cleared, so that assets only they were using can count
  // as unused.
  if (YooAssetManager* assets = YooAssetManager::Instance.Get()) assets->UnloadUnusedAssets();
  const int32_t panelId = GetPanelIdByIndex(index);
  if (panelId == PANEL_ID::TanSuoPanel) {
    OpenTanSuoPanel({});
  } else {
    // The exploration screen is hidden and kept for the next visit, while the other tabs' screens
    // are requested from the panel manager on each selection.
    if (Engine::GameObject* tanSuo = objTanSuoPanel.Get()) tanSuo->SetActive(false);
    if (ui) ui->CreateAsync(panelId);
  }
  // Recorded even when the role info bar is still loading; the callback in Awake passes it on.
  // Zero means no tab has been selected yet.
  shownPanel_ = panelId;
  if (RoleInfoBar* bar = roleInfoBar.Get()) bar->SetNowPanel(panelId);
  // Before the prompt queue exists (the map-loading screen is still up) the tutorial is asked.
  if (HubTab(index) && (!init || !startTip || !startTip->CheckMainPanel())) GuideSeam::Get().ForceStart();
}

// The payload is not read, so internal callers pass an empty one. Calls made while another tab is
// current do nothing. The first visit loads the screen and later ones only activate the kept
// object.
void MainPanel::OpenTanSuoPanel(const Payload& obj) {
  VEYRUN_HOTFIX(&MainPanel::OpenTanSuoPanel, this, obj);
  if (nowPage != kTanSuoTab) return;
  if (Engine::GameObject* tanSuo = objTanSuoPanel.Get()) {
    tanSuo->SetActive(true);
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  Engine::Ref<MainPanel> self(this);
  ui->CreateAsync(PANEL_ID::TanSuoPanel2, [self](Engine::GameObject* go) {
    MainPanel* panel = self.Get();
    if (!panel || !go) return;
    // Stored before the tab is checked, so a screen that arrives late is still reused instead of
    // being loaded again.
    panel->objTanSuoPanel = go;
    // The player left tab 2 while it loaded: it waits hidden for the next visit.
    if (panel->nowPage != kTanSuoTab) go->SetActive(false);
  });
}

// Shows the tip without testing the task again; the caller has already found the button disabled.
void MainPanel::OnSelectDisable(int32_t index) {
  VEYRUN_HOTFIX(&MainPanel::OnSelectDisable, this, index);
  ShowLockedTip(index);
}

// Leaves nowPage and lastPage unchanged and opens nothing. OnSelect passes NONE to ClearPanel,
// whereas this passes the tab's own panel id.
void MainPanel::OnSelectReclick(int32_t index) {
  VEYRUN_HOTFIX(&MainPanel::OnSelectReclick, this, index);
  if (UIManager* ui = UIManager::Instance()) ui->ClearPanel(GetPanelIdByIndex(index));
}

void MainPanel::ChangeMainPanel(const Payload& obj) {
  VEYRUN_HOTFIX(&MainPanel::ChangeMainPanel, this, obj);
  if (!obj.IsInt()) {
    Engine::Debug::LogError("MainPanel.ChangeMainPanel: the payload is not a boxed tab index; the tab stays " +
                            std::to_string(nowPage));
    return;
  }
  // The range is tested on the 64-bit value before narrowing: 4294967298 would wrap to 2 in 32
  // bits, but here it falls back to the home city.
  const int64_t asked = obj.AsInt();
  int32_t index = asked >= 0 && asked < kTabCount ? static_cast<int32_t>(asked) : kHomeCityTab;
  if (index != asked)
    Engine::Debug::LogWarning("MainPanel.ChangeMainPanel: tab " + std::to_string(asked) +
                              " does not exist; the home city is shown");
  // A PnClose raised while OnSelect clears the panels must not reach the return logic of
  // OnPnClose, which could jump to lastPage in the middle of the switch. Both ways out below reset
  // the flag.
  blockPnClose = true;
  // Only a button that exists and is disabled refuses the switch; a missing button lets it
  // through.
  if (SelectBtn* button = TabButton(index); button && !button->Enable()) {
    blockPnClose = false;
    OnSelectDisable(index);
    return;
  }
  // A full-screen tab or a battle may have hidden the panel. If the new tab is full-screen too,
  // OnPnOpen hides it again when that screen opens.
  ShowSelf(true);
  SelectOnBar(index);
  OnSelect(index);
  blockPnClose = false;
}

// A battle hides the panel on any tab, a tab's screen only while that full-screen tab is current.
// This relies on OnSelect setting nowPage before it requests the screen.
void MainPanel::OnPnOpen(const Payload& obj) {
  VEYRUN_HOTFIX(&MainPanel::OnPnOpen, this, obj);
  const BasePanel* panel = PanelOf(obj);
  if (!panel) return;
  if (IsBattlePanel(*panel) || (!HubTab(nowPage) && IsTabScreen(*panel, nowPage))) ShowSelf(false);
}

void MainPanel::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&MainPanel::OnPnClose, this, obj);
  if (blockPnClose) return;
  const BasePanel* panel = PanelOf(obj);
  if (!panel) return;
  // The end of a battle only brings the panel back; the selected tab does not change.
  if (IsBattlePanel(*panel)) {
    ShowSelf(true);
    return;
  }
  // Closing some other panel, or anything on a hub tab, needs no return. With nowPage 3 and
  // lastPage 2, closing the tab 3 screen shows the panel and selects tab 2.
  if (HubTab(nowPage) || !IsTabScreen(*panel, nowPage)) return;
  ShowSelf(true);
  SelectOnBar(lastPage);
  OnSelect(lastPage);
}

void MainPanel::PaySuccess(const Payload& obj) {
  VEYRUN_HOTFIX(&MainPanel::PaySuccess, this, obj);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::ChongZhiMethodPanel);
  if (Ui::Panel* mask = payRect.Get()) mask->gameObject()->SetActive(false);
}

// Only the mask is lifted; unlike PaySuccess, this does not close the payment method panel.
void MainPanel::PayFail(const Payload& obj) {
  VEYRUN_HOTFIX(&MainPanel::PayFail, this, obj);
  if (Ui::Panel* mask = payRect.Get()) mask->gameObject()->SetActive(false);
}

void MainPanel::TanSuoLockView(const Payload& obj) {
  VEYRUN_HOTFIX(&MainPanel::TanSuoLockView, this, obj);
  if (!obj.IsBool()) {
    Engine::Debug::LogError("MainPanel.TanSuoLockView: the payload is not a boxed bool; ignored");
    return;
  }
  // True means locked and hides the tab bar together with the goal-task widget. The role info bar
  // lies outside groupUI and stays visible.
  if (Engine::GameObject* group = groupUI.Get()) group->SetActive(!obj.AsBool());
}

void MainPanel::OnTanSuoChuanSong(const Payload& obj) {
  VEYRUN_HOTFIX(&MainPanel::OnTanSuoChuanSong, this, obj);
  TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  if (!model || !model->chuansong) return;
  OpenTanSuoPanel({});
  // Clearing the flag makes it a one-time request; otherwise each later RESPONSE_WORLD would call
  // for the screen again.
  model->chuansong = false;
}

void MainPanel::OnMainTaskSystemOpen(const Payload& obj) {
  VEYRUN_HOTFIX(&MainPanel::OnMainTaskSystemOpen, this, obj);
  const bool buZhen = TaskFinished(kTaskBuZhen);
  const bool zhuJue = TaskFinished(kTaskZhuJue);
  const bool huoBan = TaskFinished(kTaskHuoBan);
  // Ordered by tab index, with tabs 0 and 1 sharing one task. The entry for tab 2 only keeps the
  // positions aligned, since the loop skips it.
  const bool enabled[kTabCount] = {zhuJue, zhuJue, true, huoBan, buZhen};
  for (int32_t index = 0; index < kTabCount; ++index)
    if (index != kTanSuoTab)
      if (SelectBtn* button = TabButton(index)) button->SetEnable(enabled[index]);
  if (SelectGroup* bar = selectGroup.Get()) bar->gameObject()->SetActive(buZhen);
  // The dots come after SetEnable because they are shown only on enabled buttons.
  UpdateZhuJuePoint();
  UpdateZhuChengPoint();
  UpdateHuoBanPoint();
}

void MainPanel::CheckShouChongLiBao() {
  VEYRUN_HOTFIX(&MainPanel::CheckShouChongLiBao, this);
  if (!TaskFinished(kTaskXinShou)) return;
  PayModel* pay = ModelOf(&ModelSet::payModel);
  if (!pay) return;
  constexpr int32_t kFirstPack = 17;
  // Pack 17 is requested from the server only when its id is not yet in the list. Without a
  // GameMain that request is skipped, but packs 18 to 20 are still checked.
  if (std::find(pay->xinShouLiBaoIds.begin(), pay->xinShouLiBaoIds.end(), kFirstPack) == pay->xinShouLiBaoIds.end()) {
    if (GameMain* main = GameMain::instance.Get()) {
      ShouChongPacket packet;
      packet.oprate = ShouChongPacket::SHOUCHONGLIBAO;
      packet.id = kFirstPack;
      main->Send(packet);
    }
  }
  for (int32_t pack : {18, 19, 20}) pay->CheckShouFaLiBao(pack);
}

void MainPanel::CheckJumpLingYuanGou() {
  VEYRUN_HOTFIX(&MainPanel::CheckJumpLingYuanGou, this);
  const DaTieModel* daTie = ModelOf(&ModelSet::daTieModel);
  if (!daTie || daTie->gameTime != 1) return;
  const std::string key = GameMain::AccountServerKey() + "_showedLingYuanGou";
  if (Store::PlayerPrefs::GetInt(key, 0) != 0) return;
  // Marked as shown before the panel is requested, so it is offered at most once for each
  // AccountServerKey, even if the panel does not open.
  Store::PlayerPrefs::SetInt(key, 1);
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::LingYuanGouPanel);
}

void MainPanel::CheckFangChenMiTip() {
  VEYRUN_HOTFIX(&MainPanel::CheckFangChenMiTip, this);
  IFangChenMiHelper& helper = ModelServices::FangChenMiHelperSeam::Get();
  if (!helper.realNameEnable || helper.KickOut()) return;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // A value of 17 still gets the notice and 18 does not. Without a role there is nothing to judge
  // by and no notice.
  if (!role || role->year > 17) return;
  ConfirmRequest request;
  request.desc = kFangChenMiTip;
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

void MainPanel::SelectOnBar(int32_t index) {
  VEYRUN_HOTFIX(&MainPanel::SelectOnBar, this, index);
  if (SelectGroup* bar = selectGroup.Get()) bar->SetIndex(index);
}

// Switches the whole object, children included. The event subscriptions last until OnDestroy, and
// OnPnClose depends on that to show a hidden panel again.
void MainPanel::ShowSelf(bool show) {
  VEYRUN_HOTFIX(&MainPanel::ShowSelf, this, show);
  gameObject()->SetActive(show);
}

// Searches by the index stored in the button, not by its position in selects, so the order in
// which buttons were collected does not matter.
SelectBtn* MainPanel::TabButton(int32_t index) const {
  VEYRUN_HOTFIX(&MainPanel::TabButton, this, index);
  const SelectGroup* bar = selectGroup.Get();
  if (!bar) return nullptr;
  for (const Engine::Ref<SelectBtn>& button : bar->selects)
    if (button && button->index == index) return button.Get();
  return nullptr;
}

}  // namespace Veyrun
