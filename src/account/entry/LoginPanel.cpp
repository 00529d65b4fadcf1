/*
 * Runs the account screen: it decides which login buttons the build offers, fills in the saved
 * account, and routes clicks to the login manager, the platform SDKs or another screen. Awake
 * settles visibility, layout and handlers; Start sets the agreement box. Password, visitor and
 * platform logins and registration need the box ticked, while password reset and the two documents
 * do not. In the test build a QQ or WeChat click skips the SDK and raises an event, which
 * NewLoginPanel turns into a login.
 */
#include "account/entry/LoginPanel.h"

#include <string_view>

#include "account/LoginManager.h"
#include "account/sdk/ITapTapSDKManager.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/UrlTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {

using Engine::Debug;

namespace {

constexpr std::string_view kAgreementKey = "checkAgreement";
constexpr const char* kAgreeToPlay = "请勾选并同意下方的用户协议，方可进入游戏。";
constexpr const char* kAgreeToRegister = "请勾选并同意下方的用户协议，方可注册。";

// Without the entry object the build counts as the test build, which shows the visitor and
// platform buttons and allows the long account name.
int32_t PlatId() {
  GameMain* main = GameMain::instance.Get();
  return main ? main->platId : PlatDefine::Plat_Test;
}

bool InReview() {
  GameMain* main = GameMain::instance.Get();
  return main && main->inReview;
}

std::string AdTag() {
  GameMain* main = GameMain::instance.Get();
  return main ? main->adTag : std::string();
}

// Null when the models are not installed or the pool holds another type of record; callers then go
// on without a saved account.
const ConfigVo* SavedRecord() {
  return DataPool::instance ? dynamic_cast<const ConfigVo*>(DataPool::instance->configVo.get()) : nullptr;
}

void ShowTip(const std::string& text) { UIManagerSeam::Get().CreateTipsPanel(text); }

void Open(int32_t panelId) {
  if (UIManager* manager = UIManager::Instance()) manager->CreateAsync(panelId);
}

// Build 1 with an ad tag starting "ad" remembers the agreement box between launches.
bool RemembersAgreement() { return PlatId() == PlatDefine::Plat_Android_NONE && AdTag().starts_with("ad"); }

}  // namespace

void LoginPanel::Awake() {
  VEYRUN_HOTFIX(&LoginPanel::Awake, this);
  BasePanel::Awake();
  openid = Settings::Current().Get("login.testOpenId");
  Init();
}

void LoginPanel::Start() {
  VEYRUN_HOTFIX(&LoginPanel::Start, this);
  BasePanel::Start();
  InitCheckBox();
}

void LoginPanel::OnDestroy() {
  VEYRUN_HOTFIX(&LoginPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

// Visibility is settled first because FitButton lays out just the buttons that are active at that
// moment. The handlers and the saved account follow.
void LoginPanel::Init() {
  VEYRUN_HOTFIX(&LoginPanel::Init, this);
  const int32_t platId = PlatId();
  const bool review = InReview();
  // Store review swaps the logins: the visitor button appears and the three platform buttons go,
  // whatever the build.
  ShowObject(btnYouKe, platId == PlatDefine::Plat_Test || review);
  ShowObject(btnQQLogin, !review);
  ShowObject(btnWeixinLogin, !review);
  // Outside review the test and iOS builds show this button, while Android build 1 needs the ad
  // tag to be exactly "taptap"; a tag such as "ad01" hides it.
  ShowObject(btnTapTapLogin, !review && (platId == PlatDefine::Plat_Test || platId == PlatDefine::Plat_IOS_NONE ||
                                         (platId == PlatDefine::Plat_Android_NONE && AdTag() == "taptap")));
  FitButton();
  Engine::Ref<LoginPanel> self(this);
  for (Engine::GameObject* button :
       {btnQQLogin.Get(), btnWeixinLogin.Get(), btnTapTapLogin.Get(), btnLogin.Get(), btnReg.Get(), btnForget.Get(),
        btnYouKe.Get(), btnAgreement.Get(), btnPrivateRule.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      // The handler holds a Ref and checks it, so a click that arrives after the screen is gone
      // does nothing.
      if (LoginPanel* screen = self.Get()) screen->BtnClick(clicked);
    });
  if (Ui::Input* name = roleName.Get()) name->characterLimit = platId == PlatDefine::Plat_Test ? 200 : 16;
  if (const ConfigVo* saved = SavedRecord()) {
    // A platform login saves its prefixed open id along with a name and password the player never
    // typed. Such a record, for example "qqopenid_42", leaves both inputs alone; an ordinary one
    // fills them.
    const std::string& openId = saved->openId;
    const bool platformAccount = openId.find("tapopenid_") != std::string::npos ||
                                 openId.find("weixinopenid_") != std::string::npos ||
                                 openId.find("qqopenid_") != std::string::npos;
    if (!platformAccount) {
      // Name and password are filled independently, so an empty half of the record does not wipe
      // what its input already holds.
      if (Ui::Input* name = roleName.Get(); name && !saved->userName.empty()) name->Set(saved->userName);
      if (Ui::Input* password = passWord.Get(); password && !saved->loginPassword.empty())
        password->Set(saved->loginPassword);
    }
  }
  ShowObject(btnLogin, true);
}

void LoginPanel::InitCheckBox() {
  VEYRUN_HOTFIX(&LoginPanel::InitCheckBox, this);
  SelfCheckBox* box = checkAgreement.Get();
  if (!box) return;
  // Other builds tick the box on opening and attach no callback, so unticking it lasts only as
  // long as this screen.
  if (!RemembersAgreement()) {
    box->SetSelected(true);
    return;
  }
  // Only the stored text "true" ticks the box; an empty or different text leaves it unticked. The
  // callback is attached after this, so restoring the choice does not pass through OnSelect.
  box->SetSelected(Store::PlayerPrefs::GetString(kAgreementKey) == "true");
  Engine::Ref<LoginPanel> self(this);
  box->callback = [self](SelfCheckBox* clicked) {
    if (LoginPanel* screen = self.Get()) screen->OnSelect(clicked);
  };
}

void LoginPanel::OnSelect(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&LoginPanel::OnSelect, this, box);
  if (!box) return;
  Store::PlayerPrefs::SetString(kAgreementKey, box->Selected() ? "true" : "false");
  // Saved at once, so the choice does not depend on a later save.
  Store::PlayerPrefs::Save();
}

void LoginPanel::FitButton() {
  VEYRUN_HOTFIX(&LoginPanel::FitButton, this);
  UITool::Widgets shown;
  // Pointers to the member Refs pair each button with its widget, the order here being the order
  // in the row. A hidden button or one without a widget is left out and so takes no space.
  const std::pair<const Engine::Ref<Engine::GameObject>*, const Engine::Ref<Ui::Widget>*> buttons[] = {
      {&btnQQLogin, &widgetQQLogin}, {&btnWeixinLogin, &widgetWeixinLogin}, {&btnTapTapLogin, &widgetTapTapLogin}};
  for (const auto& [button, widget] : buttons)
    if (button->Get() && (*button)->activeSelf() && widget->Get()) shown.push_back(widget->Get());
  // Three buttons 100 wide with two gaps of 20 fill the 340-wide container exactly; two of them
  // take 220 and are centred in it. During review the list is empty.
  if (Ui::Widget* container = widiget.Get()) UITool::SetWidgetCenter(container, shown, true, 20);
}

bool LoginPanel::Agreed(const char* tip) {
  VEYRUN_HOTFIX(&LoginPanel::Agreed, this, tip);
  // A missing box counts as not agreed, so the guarded actions stay blocked and the tip appears.
  if (SelfCheckBox* box = checkAgreement.Get(); box && box->Selected()) return true;
  ShowTip(tip);
  return false;
}

void LoginPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&LoginPanel::BtnClick, this, btn);
  // Null has to be turned away first: a button field that is not bound also yields null and would
  // match it below.
  if (!btn) return;
  const int32_t platId = PlatId();
  if (btn == btnLogin.Get()) {
    if (!Agreed(kAgreeToPlay)) return;
    LoginManager* manager = LoginManager::Instance();
    if (!manager) {
      Debug::LogError("LoginPanel: no login manager; not logging in");
      return;
    }
    // The server state is checked before the inputs are, so this runs even when the name or
    // password turns out to be empty.
    manager->CheckServerState();
    // A missing input reads as empty text and ends in the same tip as one left blank.
    const std::string name = roleName ? roleName->value() : std::string();
    const std::string password = passWord ? passWord->value() : std::string();
    if (name.empty() || password.empty()) {
      ShowTip("用户名密码输入有误。");
      return;
    }
    manager->SendLoginPkt(name, password, "login");
  } else if (btn == btnReg.Get()) {
    if (!Agreed(kAgreeToRegister)) return;
    // Registration replaces this screen. Password reset and the visitor screen open while it
    // stays, so that they can hand an account back through ChangeUserName.
    ClosePanel(this);
    Open(PANEL_ID::RegisterMobilePanel);
  } else if (btn == btnForget.Get()) {
    Open(PANEL_ID::PasswordResetPanel);
  } else if (btn == btnYouKe.Get()) {
    if (Agreed(kAgreeToPlay)) Open(PANEL_ID::VisitorConfirmPanel);
  } else if (btn == btnQQLogin.Get() || btn == btnWeixinLogin.Get()) {
    if (!Agreed(kAgreeToPlay)) return;
    const bool qq = btn == btnQQLogin.Get();
    if (platId != PlatDefine::Plat_Test) {
      // The two buttons differ only in the request id: QQ sends Request_SDKLogin and WeChat sends
      // Request_SDKReLogin. Swapping them would start the wrong login.
      MobileMessageTool::SendMessage(qq ? MobileMessageTool::Request_SDKLogin : MobileMessageTool::Request_SDKReLogin,
                                     "");
    } else if (openid.empty()) {
      Debug::LogError("LoginPanel: the setting login.testOpenId is empty; no test login");
    } else {
      // The configured id travels as the same event NewLoginPanel subscribes to. With "t1"
      // configured, the QQ button logs in as "qqopenid_t1" and the WeChat button as
      // "weixinopenid_t1".
      EventCenter::instance().CallEvent(qq ? GameEventTypeDefine::OnQQLogin : GameEventTypeDefine::OnWeixinLogin,
                                        Payload(openid));
    }
  } else if (btn == btnTapTapLogin.Get()) {
    if (Agreed(kAgreeToPlay)) Account::TapTapSDKManagerSeam::Get().Login();
  } else if (btn == btnAgreement.Get()) {
    UrlTool::OpenURL(UrlTool::GetAgreementRuleUrl());
  } else if (btn == btnPrivateRule.Get()) {
    UrlTool::OpenURL(UrlTool::GetPrivateRuleUrl());
  }
}

void LoginPanel::ChangeUserName(const std::string& name, const std::string& password) {
  VEYRUN_HOTFIX(&LoginPanel::ChangeUserName, this, name, password);
  if (Ui::Input* input = roleName.Get()) input->Set(name);
  if (Ui::Input* input = passWord.Get()) input->Set(password);
}

#if VEYRUN_DEV_TOOLS
void LoginPanel::DirectConnect() {
  VEYRUN_HOTFIX(&LoginPanel::DirectConnect, this);
  const std::string name = roleName ? roleName->value() : std::string();
  const std::string password = passWord ? passWord->value() : std::string();
  if (DataPool* pool = DataPool::instance) {
    if (auto* record = dynamic_cast<ConfigVo*>(pool->configVo.get())) {
      // The typed name doubles as the open id. Having no platform prefix, it makes Init fill the
      // inputs with this account the next time the screen opens.
      record->openId = name;
      record->userName = name;
      record->loginPassword = password;
      // Saved before the enter-game screen is requested, so the record already names this account
      // when that screen opens.
      record->SaveLoginConfig();
    }
    pool->roleName = name;
  }
  Open(PANEL_ID::LoginPanel2);
  ClosePanel(this);
}
#endif

namespace {

// The member pointers let the static description fill the fields of whichever screen is built from
// it. The sprite is also bound as the widget FitButton lays out, so x is only the position before
// the visible buttons are centred.
Prefab::Node PlatformButton(const std::string& name, float x, Engine::Ref<Engine::GameObject> LoginPanel::*button,
                            Engine::Ref<Ui::Widget> LoginPanel::*widget) {
  using namespace Prefab;
  return Node(name).At(x, 0).Add(Sprite().Size(100, 100), widget).Add(Button()).Bind(button);
}

Prefab::Node TextButton(const std::string& name, float x, float y, float width,
                        Engine::Ref<Engine::GameObject> LoginPanel::*button) {
  using namespace Prefab;
  return Node(name).At(x, y).Add(Sprite().Size(width, 70)).Add(Button()).Bind(button);
}

}  // namespace

Prefab::Node LoginPanel::Describe() {
  VEYRUN_HOTFIX(&LoginPanel::Describe);
  using namespace Prefab;
  return Node("LoginPanel")
      .Add(Panel(0))
      .Add(Script<LoginPanel>([](LoginPanel& screen) {
        screen.panelIdString = "LoginPanel";
        // NewLoginPanel opens and destroys the screen by this id, and EntryInstall registers the
        // description under the panel string of the same id.
        screen.intPanelId = PANEL_ID::LoginPanel;
        screen.useDestroyTween = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 760)),
          Node("roleName").At(0, 200).Add(Sprite().Size(420, 70)).Add(Input("", 16), &LoginPanel::roleName),
          Node("passWord").At(0, 110).Add(Sprite().Size(420, 70)).Add(Input(), &LoginPanel::passWord),
          TextButton("btnLogin", 0, 0, 300, &LoginPanel::btnLogin),
          TextButton("btnReg", -200, -90, 160, &LoginPanel::btnReg),
          TextButton("btnForget", 0, -90, 160, &LoginPanel::btnForget),
          TextButton("btnYouKe", 200, -90, 160, &LoginPanel::btnYouKe),
          Node("widiget")
              .At(0, -210)
              .Add(Widget().Size(340, 100), &LoginPanel::widiget)
              .Children({
                  PlatformButton("btnQQLogin", -120, &LoginPanel::btnQQLogin, &LoginPanel::widgetQQLogin),
                  PlatformButton("btnWeixinLogin", 0, &LoginPanel::btnWeixinLogin, &LoginPanel::widgetWeixinLogin),
                  PlatformButton("btnTapTapLogin", 120, &LoginPanel::btnTapTapLogin, &LoginPanel::widgetTapTapLogin),
              }),
          Node("checkAgreement")
              .At(-250, -320)
              .Add(Sprite().Size(40, 40))
              .Add(Script<SelfCheckBox>(), &LoginPanel::checkAgreement)
              .Children({
                  Node("select").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::select),
                  Node("noSelect").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::noSelect),
              }),
          TextButton("btnAgreement", -60, -320, 150, &LoginPanel::btnAgreement),
          TextButton("btnPrivateRule", 120, -320, 150, &LoginPanel::btnPrivateRule),
      });
}

}  // namespace Veyrun
