#pragma once
// The account and settings screen: the role's name, avatar, IP region and versions; the
// joystick, left-hand, damage-number and notch settings; the sub-screens, web pages, gift codes,
// the QQ group, logout and the two-step account cancellation. The cancellation goes to the
// login server through LoginService (the login scene's manager is gone by now), every value
// encoded, and is never logged with its query.
//
// Three layouts, one per build; the bind button may be missing from a layout, so every use of
// it checks for it.

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/time/Routine.h"
#include "ui/common/widgets/NotichFit.h"

namespace Veyrun::Ui {
class Input;
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SelfSlideBar;

class SettingPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/SettingPanel";
  static constexpr const char* kReviewPrefabPath = "UI/SettingPanel/SettingPanelIOSInReview";
  static constexpr const char* kChannelPrefabPath = "UI/SettingPanel/SettingPanelQuDao";
  static constexpr const char* kNotchKey = NotichFit::kHeightKey;
  static constexpr const char* kJoystickSuffix = "_JoystickState";
  static constexpr const char* kChatUrlSetting = "service.chatUrl";
  static constexpr int32_t kMaxNotch = 150;
  static constexpr float kStepDelay = 0.31f;

  // Authored.
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Texture> headIcon;
  Engine::Ref<Ui::Label> txtRegion;
  Engine::Ref<Ui::Label> txtPackageVersion;
  Engine::Ref<Ui::Label> txtResourceVersion;
  Engine::Ref<Engine::GameObject> btnEditName;
  Engine::Ref<Engine::GameObject> btnShare;
  Engine::Ref<Engine::GameObject> btnQQ;
  Engine::Ref<Engine::GameObject> btnLogout;
  Engine::Ref<Engine::GameObject> btnJiHuo;
  Engine::Ref<Engine::GameObject> btnGongGao;
  Engine::Ref<Engine::GameObject> btnKeFu;
  Engine::Ref<Engine::GameObject> btnAudioSetting;
  Engine::Ref<Engine::GameObject> btnZhuXiao;
  Engine::Ref<Engine::GameObject> btnAgreement;
  Engine::Ref<Engine::GameObject> btnPrivateRule;
  Engine::Ref<Engine::GameObject> btnQuality;
  Engine::Ref<Engine::GameObject> btnJoyStickState;
  Engine::Ref<Engine::GameObject> btnLeftHand;
  Engine::Ref<Engine::GameObject> btnDamageNumber;
  Engine::Ref<Engine::GameObject> btnBangDing;  // may be absent
  Engine::Ref<Ui::Input> txtJiHuoMa;
  Engine::Ref<Engine::GameObject> objJoyStickStateOn;
  Engine::Ref<Engine::GameObject> objJoyStickStateOff;
  Engine::Ref<Engine::GameObject> objLeftHandOn;
  Engine::Ref<Engine::GameObject> objLeftHandOff;
  Engine::Ref<Engine::GameObject> objDamageNumberOn;
  Engine::Ref<Engine::GameObject> objDamageNumberOff;
  Engine::Ref<SelfSlideBar> slideNotich;

  void Start() override;
  void OnDestroy() override;

  // Listener of responses 1001 and 1002; the payload is ignored.
  void ShowView(const Payload& obj);
  void ShowIP();
  void ShowVersion();
  void ShowSlideBar();
  void OnChangeLeftHand(const Payload& obj);
  void CheckDamageNumber();
  void OnSlideChange(SelfSlideBar* bar);
  void OnSlideChangeEnd(SelfSlideBar* bar);
  void BtnClick(Engine::GameObject* btn);
  // The logout.
  void OnConfirm(const Payload& obj);
  void ZhuXiao();
  void ZhuXiaoStep1(const Payload& obj);
  void ZhuXiaoStep2(const Payload& obj);
  // Shows the server's verdict of a rename; nothing subscribes it.
  void CreateRole(const Payload& obj);

  // The stored joystick switch: 1 on (also when nothing is stored), 0 off.
  static int32_t JoystickState();
  // The notch height the notch widgets use (NotichFit::GetHeight), at most 150.
  static int32_t NotchHeight();
  // What the region label shows for a region text "country|area|province|city|carrier".
  static std::string RegionName(const std::string& region);

  // A layout; `withBind` false leaves out the bind button.
  static Prefab::Node Describe(const char* name, bool withBind);

 private:
  Engine::Routine StartZhuXiao(std::string url);
  void ShowJoystick();
};

}  // namespace Veyrun
