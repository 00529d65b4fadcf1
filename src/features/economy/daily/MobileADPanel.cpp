/*
 * Registers a phone number through the login server and then claims a reward through the game
 * connection. BtnClick checks the input and starts a routine: GetCode sends two requests in a row,
 * the second built from the first's reply, and Register sends one. A successful registration
 * stores the number in DataPool, and ShowView picks the input group or the claim group from that
 * alone. The claim has no reply handler of its own here; OnRoleInfo closes the screen when the
 * role record shows the reward taken.
 */
#include "features/economy/daily/MobileADPanel.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "account/LoginService.h"
#include "account/LoginUrl.h"
#include "account/phone/PhoneCode.h"
#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/AccountMarks.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {

using Engine::Debug;
using PhoneCode::ValueOf;

namespace {

constexpr const char* kWho = "MobileADPanel";
constexpr const char* kCodeReplyName = "GuangGaoPhoneYanZheng";
constexpr const char* kWrongPhone = "请输入正确的手机号。";

// Without the entry object the name is empty, and the request addresses are still built with it.
std::string UserName() {
  const GameMain* main = GameMain::instance.Get();
  return main ? main->userName : std::string();
}

// `text` with every `value` in it replaced by "<hidden>".
void HideValue(std::string& text, const std::string& value) {
  // An empty value is found at every position, so the loop below would insert the placeholder
  // without end. OnCodeUseReply does pass an empty code.
  if (value.empty()) return;
  // The search goes on behind the inserted placeholder. Starting again at the same place would
  // never finish for a typed value that is itself part of the placeholder, such as "hidden".
  for (size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + kHiddenText.size()))
    text.replace(at, value.size(), kHiddenText);
}

// One log line of a reply: the phone number and code typed hidden wherever they appear, and the
// values of the secret keys (phone, code, sign, the code's data) hidden.
void LogReply(const LoginRequest& request, const Json& reply, const std::string& phone, const std::string& code) {
  // The replace handler puts a substitute character in place of invalid UTF-8; the default handler
  // would throw, and a log line could then break off the handling of the reply.
  std::string text = reply.dump(-1, ' ', false, Json::error_handler_t::replace);
  HideValue(text, phone);
  HideValue(text, code);
  Debug::Log(std::string(kWho) + ": reply to " + LoginUrl::ForLog(request) + ": " + SafeLogText(text));
}

// Whether the reply's "state" is "success"; a missing or mistyped state is logged and is not.
bool Succeeded(const Json& reply) {
  std::optional<std::string> state = PhoneCode::Text(reply, "state", kWho);
  return state && *state == "success";
}

}  // namespace

void MobileADPanel::Start() {
  VEYRUN_HOTFIX(&MobileADPanel::Start, this);
  // The mark is stored before the event goes out, so a listener that reads it while handling the
  // event already finds 1.
  Store::PlayerPrefs::SetInt(AccountMarks::Key(kRedPointSuffix), 1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnMobileADRedpoint);
  BasePanel::Start();
  // The cell receives the address of this member, not of a local, so the data lives as long as the
  // panel does.
  dropVo = DropVo(ResourceType::DROP_ZUANSHI, 0, kRewardDiamonds);
  if (DropItem* cell = dropItem.Get()) cell->Create(&dropVo);
  Engine::Ref<MobileADPanel> self(this);
  // The three buttons share one handler; BtnClick tells them apart by comparing the clicked
  // object.
  for (Engine::GameObject* button : {btnCode.Get(), btnReg.Get(), btnLingQu.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (MobileADPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  // One flag covers both the role listener and the frame listener, so OnDestroy takes them off
  // together and does nothing more than the base step if they were never added.
  if (!listening_) {
    EventCenter::instance().AddListener(Opcodes::RESPONSE_ROLE_INFO,
                                        CallBackFunctionWithObject::Make(this, &MobileADPanel::OnRoleInfo));
    if (FrameCenterManager::instance)
      FrameCenterManager::instance->AddListener(this, FrameAction::Make(this, &MobileADPanel::OnFrame));
    listening_ = true;
  }
  ShowView();
}

void MobileADPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MobileADPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (!listening_) return;
  listening_ = false;
  if (FrameCenterManager::instance)
    FrameCenterManager::instance->RemoveListener(this, FrameAction::Make(this, &MobileADPanel::OnFrame));
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ROLE_INFO,
                                         CallBackFunctionWithObject::Make(this, &MobileADPanel::OnRoleInfo));
}

// An empty adPhone, or no DataPool at all, shows the input group. The two groups are never visible
// together.
void MobileADPanel::ShowView() {
  VEYRUN_HOTFIX(&MobileADPanel::ShowView, this);
  const bool registered = DataPool::instance && !DataPool::instance->adPhone.empty();
  ShowObject(objYiFaSong, registered);
  ShowObject(objWeiFaSong, !registered);
}

void MobileADPanel::OnFrame() {
  VEYRUN_HOTFIX(&MobileADPanel::OnFrame, this);
  Ui::Label* label = txtCountDown.Get();
  if (!label) return;
  // The caption comes from the shared lock and not from a timer of this panel, so a reopened
  // screen continues the count. With 37 seconds left the label reads "37"; at 0 the caption
  // returns.
  const int32_t left = PhoneCode::SecondsLeft();
  label->text = left < 1 ? std::string(kCodeCaption) : std::to_string(left);
}

void MobileADPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&MobileADPanel::BtnClick, this, btn);
  if (!btn) return;
  // The claim is handled before the inputs are read, since it needs neither number nor code.
  // Nothing on the screen changes until the role record arrives.
  if (btn == btnLingQu.Get()) {
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Debug::LogError("MobileADPanel: no entry object; the phone reward's claim is not sent");
      return;
    }
    ShouChongPacket packet;
    packet.oprate = ShouChongPacket::PHONE_REWARD;
    packet.id = 0;
    main->Send(packet);
    return;
  }
  // Read once per tap and handed on by value, so editing the field during a request does not
  // change the number that gets registered.
  const std::string phone = ValueOf(inputPhone);
  if (btn == btnCode.Get()) {
    // The order decides what the player sees: a request under way ends the tap silently, a running
    // lock shows its tip even if the number is wrong too, and only then is the number checked.
    if (codeRequested_) return;
    if (std::optional<std::string> tip = PhoneCode::LockTip()) {
      PhoneCode::ShowTip(*tip);
      return;
    }
    if (!PhoneCode::IsPhoneNumber(phone)) {
      PhoneCode::ShowTip(kWrongPhone);
      return;
    }
    std::string url = LoginService::Instance().Url(LoginRequests::kAdPhoneCodeAsk, {UserName(), phone, "getcodedata"});
    if (url.empty()) return;
    StartCoroutine(GetCode(std::move(url), phone));
    return;
  }
  // Drops taps from other objects as well as a second tap while a registration is running.
  if (btn != btnReg.Get() || registering_) return;
  if (!PhoneCode::IsPhoneNumber(phone)) {
    PhoneCode::ShowTip(kWrongPhone);
    return;
  }
  const std::string code = ValueOf(inputCode);
  if (code.empty()) {
    PhoneCode::ShowTip("验证码不可为空。");
    return;
  }
  std::string url = LoginService::Instance().Url(LoginRequests::kAdPhoneCheck, {UserName(), phone, code});
  if (url.empty()) return;
  StartCoroutine(Register(std::move(url), phone, code));
}

// The strings are taken by value because the routine outlives the BtnClick call that starts it;
// references to that call's locals would dangle after the first wait.
Engine::Routine MobileADPanel::GetCode(std::string url, std::string phone) {
  // A local of the routine, so it spans both requests and ends at whichever co_return is reached.
  PhoneCode::CodeRequest inFlight(btnCode.Get(), &codeRequested_);
  std::optional<Json> reply;
  co_await PhoneCode::Send(std::move(url), &LoginRequests::kAdPhoneCodeAsk, &reply);
  if (!reply) co_return;
  std::string next = OnCodeReply(*reply, phone);
  if (next.empty()) co_return;
  std::optional<Json> used;
  co_await PhoneCode::Send(std::move(next), &LoginRequests::kAdPhoneCodeUse, &used);
  if (used) OnCodeUseReply(*used, phone);
}

// An unexpected code, a missing codedata or an address that can't be built all come back as "", on
// which GetCode stops without a second request. The codedata is passed on unchanged.
std::string MobileADPanel::OnCodeReply(const Json& reply, const std::string& phone) {
  VEYRUN_HOTFIX(&MobileADPanel::OnCodeReply, this, reply, phone);
  if (LoginService::TextOf(reply, "code") != kCodeReplyName) {
    Debug::LogError("MobileADPanel: the code request's reply has an unexpected code; ignored");
    return {};
  }
  std::optional<std::string> codedata = PhoneCode::Text(reply, "codedata", kWho);
  if (!codedata) return {};
  return LoginService::Instance().Url(LoginRequests::kAdPhoneCodeUse, {UserName(), phone, "usecodedata", *codedata});
}

// The lock starts only after a "success" state, so a failed request leaves the player free to ask
// again at once. The typed code plays no part in this step, hence the empty one for the log.
void MobileADPanel::OnCodeUseReply(const Json& reply, const std::string& phone) {
  VEYRUN_HOTFIX(&MobileADPanel::OnCodeUseReply, this, reply, phone);
  LogReply(LoginRequests::kAdPhoneCodeUse, reply, phone, {});
  if (!Succeeded(reply)) return;
  PhoneCode::ShowTip("验证码已发送，请等待短信。");
  PhoneCode::MarkSent();
}

// The registration button stays off while its request is on its way, as the code button does.
Engine::Routine MobileADPanel::Register(std::string url, std::string phone, std::string code) {
  PhoneCode::CodeRequest inFlight(btnReg.Get(), &registering_);
  std::optional<Json> reply;
  co_await PhoneCode::Send(std::move(url), &LoginRequests::kAdPhoneCheck, &reply);
  if (reply) OnCheckReply(*reply, phone, code);
}

// The phone is the one the request was sent with. It has to be stored before ShowView, which reads
// it to switch to the claim group; a failed check leaves the inputs as they are.
void MobileADPanel::OnCheckReply(const Json& reply, const std::string& phone, const std::string& code) {
  VEYRUN_HOTFIX(&MobileADPanel::OnCheckReply, this, reply, phone, code);
  LogReply(LoginRequests::kAdPhoneCheck, reply, phone, code);
  if (!Succeeded(reply)) return;
  if (DataPool::instance) DataPool::instance->adPhone = phone;
  ShowView();
}

// The payload is not used: the role is read from the current models. Role answers that come while
// the reward is still open leave the screen as it is.
void MobileADPanel::OnRoleInfo(const Payload& payload) {
  VEYRUN_HOTFIX(&MobileADPanel::OnRoleInfo, this, payload);
  const ModelSet* models = ModelSet::Current();
  const RoleVo* role = models ? models->roleVo.get() : nullptr;
  if (role && role->mobilePhoneReward > 0) ClosePanel(this);
}

Prefab::Node MobileADPanel::Describe() {
  VEYRUN_HOTFIX(&MobileADPanel::Describe);
  using namespace Prefab;
  using P = MobileADPanel;
  auto input = [](const std::string& name, float y, Engine::Ref<Ui::Input> P::*field) {
    return Node(name).At(-60, y).Add(Sprite().Size(360, 64)).Add(BoxCollider({360, 64, 0})).Add(Input(), field);
  };
  // The collider repeats the sprite's size, so the tap area matches the picture; change both
  // together.
  auto button = [](const std::string& name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(
        Node(name).At(x, y).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Add(Button()).Bind(field));
  };
  // The node's name must match the path in the BindAt call below, or Start finds no cell to fill.
  Node cell = DropItem::Describe("dropItem");
  cell.At(0, 150);
  // The registration and claim buttons share the position 0, -180, which works because ShowView
  // shows one group at a time. The countdown label is the code button's own caption, so OnFrame
  // writes the seconds onto that button.
  return Node("MobileADPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "MobileADPanel";
        panel.intPanelId = PANEL_ID::MobileADPanel;
        panel.useDestroyTween = false;
      }))
      .BindAt("dropItem", &P::dropItem)
      .Children({
          Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(640, 600)),
          std::move(cell),
          Node("objWeiFaSong")
              .Bind(&P::objWeiFaSong)
              .Children({
                  input("inputPhone", 20, &P::inputPhone),
                  input("inputCode", -60, &P::inputCode),
                  std::move(button("btnCode", 200, -60, &P::btnCode)
                                .Children({Node("txtCountDown").Add(Label(kCodeCaption), &P::txtCountDown)})),
                  button("btnReg", 0, -180, &P::btnReg),
              }),
          Node("objYiFaSong").Bind(&P::objYiFaSong).Children({button("btnLingQu", 0, -180, &P::btnLingQu)}),
      });
}

}  // namespace Veyrun
