#pragma once
// The root of the main scene's screens: the bottom tab bar with its five tabs and their dots,
// the role info bar, the pay mask and the reactions to the server and client events that change
// which tab is shown. It is a component of the main scene, never opened by panel id.
//
// Tabs 1 (home city) and 2 (exploration) are hub tabs that show the bar; tabs 0, 3 and 4 are
// full-screen tabs whose screens hide this panel while open, and closing one returns to the hub
// tab shown last (`lastPage`).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "framework/ui/PublicPanels.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Assets {
class AssetHandle;
}

namespace Veyrun {

class RoleInfoBar;
class SelectBtn;
class SelectGroup;
class StartTip;
class FangChenMiPoll;
class MuBiaoTaskComponent;

class MainPanel : public MainPanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/MainPanel/MainPanel";
  // Shared with the role info bar above it.
  static constexpr const char* kAtlas = "MainPanelAtlas";
  static constexpr int32_t kTabCount = 5;
  // The unlock tasks of tabs 0 and 1, of tab 3 and of tab 4 (and the whole bar).
  static constexpr int32_t kTaskZhuJue = 11000010;
  static constexpr int32_t kTaskHuoBan = 11000011;
  static constexpr int32_t kTaskBuZhen = 11000009;
  // The exploration task after which the newcomer packs are asked for.
  static constexpr int32_t kTaskXinShou = 1002;

  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<Engine::Transform> roleInfoBarTrans;
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<Engine::GameObject> zhuJuePoint;
  Engine::Ref<Engine::GameObject> zhuChengPoint;
  Engine::Ref<Engine::GameObject> tanSuoPoint;
  Engine::Ref<Engine::GameObject> huoBanPoint;
  Engine::Ref<Engine::GameObject> buZhenPoint;
  // The goal-task widget; the tutorial points at its claim button.
  Engine::Ref<MuBiaoTaskComponent> muBiaoTaskComponent;

  // State.
  Engine::Ref<RoleInfoBar> roleInfoBar;
  int32_t nowPage = 2;
  int32_t lastPage = 2;
  Engine::Ref<Engine::GameObject> objTanSuoPanel;
  std::unique_ptr<StartTip> startTip;
  bool init = false;
  bool blockPnClose = false;
  // The play-window poll; it lives on the main scene's root, so it also runs while this panel
  // is hidden by a full-screen tab or the battle screen.
  Engine::Ref<FangChenMiPoll> kickOutPoll;
  // Run once the panel's first frame is done (the host's "the main screen is up").
  std::function<void(MainPanel&)> onStarted;

  MainPanel();
  ~MainPanel() override;

  // The first frame is done: listeners subscribed, the start-up tab shown.
  bool started() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The tab's unlock task is finished (tabs 0, 1, 3, 4); else the locked-tab tip and false.
  // Every other index, tab 2 included, is false without a tip.
  static bool CheckMainBtnOpen(int32_t index);
  // 0 → 61, 1 → -96, 2 → -94, 3 → 63, 4 → 62; anything else the home city (-96).
  static int32_t GetPanelIdByIndex(int32_t index);
  // Creates the login-time prompt queue once and starts it with this panel.
  void CheckStartTip();
  void OpenTanSuoPanel(const Payload& obj);
  void CheckShouChongLiBao();
  void CheckJumpLingYuanGou();
  void CheckFangChenMiTip();
  // Refreshes the dots of tabs 0, 3, 4, 1 and 2.
  void UpdateRedPoint();

  // Tab bar callbacks.
  void OnSelect(int32_t index);
  void OnSelectDisable(int32_t index);
  void OnSelectReclick(int32_t index);

  // Handlers.
  void ChangeMainPanel(const Payload& obj);
  void OnPnOpen(const Payload& obj);
  void OnPnClose(const Payload& obj);
  void PaySuccess(const Payload& obj);
  void PayFail(const Payload& obj);
  void TanSuoLockView(const Payload& obj);
  void OnTanSuoChuanSong(const Payload& obj);
  void OnMainTaskSystemOpen(const Payload& obj);

  void UpdateZhuJuePoint();
  void UpdateZhuChengPoint();
  void UpdateTanSuoPoint();
  void UpdateHuoBanPoint();
  void UpdateBuZhenPoint();

  // The dot handlers of the listener table (MainPanelListeners.cpp).
  void OnTanSuoMap(const Payload& obj);
  void OnMainTask(const Payload& obj);
  void OnRoleInfo(const Payload& obj);
  void OnPackage(const Payload& obj);
  void OnRoleHero(const Payload& obj);
  void OnBuZhen(const Payload& obj);
  void OnFriend(const Payload& obj);
  void OnRoleSkill(const Payload& obj);
  void OnChengHaoTip(const Payload& obj);
  void OnEmail(const Payload& obj);
  void OnQingYi(const Payload& obj);
  void OnBaoShi(const Payload& obj);
  void OnWuJin(const Payload& obj);
  void OnPVPData(const Payload& obj);
  void OnJiTan(const Payload& obj);
  void OnShop(const Payload& obj);
  void OnChongZhi(const Payload& obj);
  void OnHeroTuJian(const Payload& obj);
  void OnActive15(const Payload& obj);
  void OnChengJiu(const Payload& obj);
  void OnXueZhan(const Payload& obj);
  void OnXueZhanBiWu(const Payload& obj);
  void OnXueZhanEmail(const Payload& obj);
  void OnShuangMianBoss(const Payload& obj);
  void OnWeiMianZhanEmail(const Payload& obj);
  void OnWeiMianZhanBiWu(const Payload& obj);
  void OnWeiMianZhanData(const Payload& obj);
  void OnActive30(const Payload& obj);
  void OnCaiCai(const Payload& obj);
  void OnBossRaidData(const Payload& obj);
  void OnBossRaidMeData(const Payload& obj);
  void OnBossRaidEmail(const Payload& obj);
  void OnChenLiePin(const Payload& obj);
  void OnShenYuan(const Payload& obj);
  void OnQunXingZanGe(const Payload& obj);
  void OnShenGeShiLian(const Payload& obj);
  void OnFuBen(const Payload& obj);
  void OnEverydayTask(const Payload& obj);
  void OnXianDingZhaoMu(const Payload& obj);
  void OnShenHuaShiLian(const Payload& obj);
  void OnWuJinTask(const Payload& obj);
  void OnZhanLing(const Payload& obj);
  void OnWuJinJinJie(const Payload& obj);
  void OnMobileADRedpoint(const Payload& obj);
  void OnShouLingZhanTip(const Payload& obj);

  // One row of what the panel subscribes when it starts: a code and its handler.
  struct Listener {
    int32_t code;
    void (MainPanel::*handler)(const Payload&);
  };
  static std::span<const Listener> Listeners();

 private:
  void AddListeners();
  void RemoveListeners();
  void CheckStartPanel();
  void SelectOnBar(int32_t index);
  void ShowSelf(bool show);
  // The tab's bar button; null when no button carries the index.
  SelectBtn* TabButton(int32_t index) const;

  std::shared_ptr<Assets::AssetHandle> roleInfoBarHandle_;
  // The panel id shown before the bar arrived; handed to it when it does.
  int32_t shownPanel_ = 0;
  bool started_ = false;
  CallBackFunctionWithObject quitListener_;
};

}  // namespace Veyrun
