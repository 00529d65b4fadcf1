/*
 * Carries messages between the client and the native layer. SendMessage goes out, showing a
 * payment mask first where needed; CallFunc comes in, looks the code up in kCallbacks and runs
 * that row's handler. Handlers raise an event, set an install flag, store a value in GameMain or
 * start something through a seam. Once Install has set it, Bridge offers both directions to code
 * that knows just IMobileMessageTool. Separately, AddQQGroupKey runs the GetText coroutine, which
 * fetches a small file and ends in SendMessage.
 */
#include "framework/native/MobileMessageTool.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/NumberParse.h"
#include "base/SeamStandIn.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/UrlTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IMobileMessageTool.h"
#include "core/services/IUIManager.h"
#include "framework/native/INativeCallbackTargets.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PublicPanels.h"
#include "framework/ui/SceneManagers.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/native/NativeLayer.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Panel.h"

namespace Veyrun {

// Both flags assume an installed app until the native layer reports otherwise; an unreadable
// report leaves them as they are.
bool MobileMessageTool::ifQQinstalled = true;
bool MobileMessageTool::ifWeiXinInstalled = true;

namespace {

using Engine::Debug;
using GE = GameEventTypeDefine;

constexpr int kPayMaskDepth = 30000;
constexpr size_t kMaxQQGroupLine = 1024;
constexpr std::string_view kIAPErrorText =
    "尚有未完成的订单正在进行中，请尝试重新启动游戏。之前的订单充值到账之后方可继续充值，如果多次重试未到账请联系客服QQ"
    ":";

// The result is a view into `s`, so it lives no longer than the caller's text; all-blank input
// gives an empty view.
std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The cast matters: std::tolower is undefined for negative values other than EOF, and a plain
  // char above 0x7F can be one.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// "true" or "false" in any letter case, blanks around allowed; anything else keeps the field.
void ReadBool(std::string_view code, std::string_view param, bool& field) {
  // " TRUE\n" sets the field to true; "1" or an empty text is logged and changes nothing.
  std::string_view t = Trim(param);
  if (EqualsNoCase(t, "true")) {
    field = true;
  } else if (EqualsNoCase(t, "false")) {
    field = false;
  } else {
    Debug::LogError("MobileMessageTool: " + std::string(code) + " carries no boolean; the value is kept");
  }
}

// Callers act on `out` after a true result, so text that does not parse leaves their stored value
// alone.
bool ReadInt(std::string_view code, std::string_view param, int32_t& out) {
  std::string reason;
  if (NumberParse::Int32(param, out, &reason)) return true;
  Debug::LogError("MobileMessageTool: " + std::string(code) + " carries no 32-bit whole number (" + reason +
                  "); the value is kept");
  return false;
}

void Raise(int32_t event, std::string_view param) { EventCenter::instance().CallEvent(event, Payload(param)); }

// Device identifiers stay out of the log: only the prefix is written.
void LogHidden(std::string_view prefix) { Debug::Log(std::string(prefix) + std::string(kHiddenText)); }

using Handler = void (*)(GameMain* main, std::string_view code, std::string_view param);

// A handler can receive a null `main`, since CallFunc passes the current instance unchecked; one
// that stores into it has to test it.
struct Callback {
  std::string_view name;
  Handler handler;
};

void OpenIAPErrorDialog() {
  ConfirmRequest request;
  request.desc = std::string(kIAPErrorText) + Settings::Current().Get("service.contact");
  request.exceptGuide = true;
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

using MMT = MobileMessageTool;

// A null handler names a callback that is recognised and does nothing.
const std::array<Callback, 25> kCallbacks{{
    {MMT::Response_OnPaySuccess, [](GameMain*, std::string_view, std::string_view p) { Raise(GE::PaySuccess, p); }},
    {MMT::Response_OnPayFail, [](GameMain*, std::string_view, std::string_view p) { Raise(GE::PayFail, p); }},
    {MMT::Response_OnIAPError,
     [](GameMain*, std::string_view, std::string_view p) {
       Raise(GE::PayFail, p);
       OpenIAPErrorDialog();
     }},
    {MMT::Response_OnCheckPaymentQueue,
     [](GameMain*, std::string_view, std::string_view p) { Raise(GE::CheckPaymentQueue, p); }},
    {MMT::Response_OnShareSuccess, [](GameMain*, std::string_view, std::string_view p) { Raise(GE::ShareSuccess, p); }},
    {MMT::Response_OnShareFail, [](GameMain*, std::string_view, std::string_view p) { Raise(GE::ShareFail, p); }},
    {MMT::Response_OnQQLogin, [](GameMain*, std::string_view, std::string_view p) { Raise(GE::OnQQLogin, p); }},
    {MMT::Response_OnWeiXinLogin, [](GameMain*, std::string_view, std::string_view p) { Raise(GE::OnWeixinLogin, p); }},
    {MMT::Response_OnQQInstalled,
     [](GameMain*, std::string_view c, std::string_view p) { ReadBool(c, p, MMT::ifQQinstalled); }},
    {MMT::Response_OnWeiXinInstalled,
     [](GameMain*, std::string_view c, std::string_view p) { ReadBool(c, p, MMT::ifWeiXinInstalled); }},
    {MMT::Response_OnDeviceID,
     [](GameMain* m, std::string_view, std::string_view p) {
       LogHidden("IDFA:");
       if (m) m->imei = std::string(p);
     }},
    {MMT::Response_OnGetCAID,
     [](GameMain* m, std::string_view, std::string_view p) {
       LogHidden("CAID:");
       if (m) m->caid = std::string(p);
     }},
    {MMT::Response_OnAndroidID,
     [](GameMain* m, std::string_view, std::string_view p) {
       LogHidden("androidID:");
       if (m) m->androidID = std::string(p);
     }},
    {MMT::Response_OnChannelID,
     [](GameMain* m, std::string_view, std::string_view p) {
       if (m) m->channelId = std::string(p);
     }},
    {MMT::Response_OnClientVer,
     [](GameMain* m, std::string_view, std::string_view p) {
       if (m) m->clientVer = std::string(p);
     }},
    {MMT::Response_OnGetOAID,
     [](GameMain* m, std::string_view, std::string_view p) {
       LogHidden("OAID:");
       if (m) m->oaid = std::string(p);
       // Comes after the id is stored, so the value is in place when the managers start; they are
       // started even without a GameMain.
       NativeCallbackTargetsSeam::Get().InitAdManagers();
     }},
    {MMT::Response_OnADTag,
     [](GameMain* m, std::string_view, std::string_view p) {
       Debug::Log("ADTag:" + SafeLogText(p));
       if (m) m->adTag = std::string(p);
     }},
    {MMT::Response_OnPlat,
     [](GameMain* m, std::string_view c, std::string_view p) {
       Debug::Log("OnPlat:" + SafeLogText(p));
       int32_t value = 0;
       // An empty parameter is ignored without an error. ReadInt comes before the test of `m`, so
       // a malformed number is logged even when there is nowhere to store it.
       if (!p.empty() && ReadInt(c, p, value) && m) m->platId = value;
     }},
    {MMT::Response_OnSetIosSmallVersion,
     [](GameMain* m, std::string_view c, std::string_view p) {
       Debug::Log("iosSmallVersion:" + SafeLogText(p));
       int32_t value = 0;
       if (ReadInt(c, p, value) && m) m->iosSmallVersion = value;
     }},
    {MMT::Response_OnCheckHuaWei,
     [](GameMain* m, std::string_view, std::string_view p) {
       Debug::Log("isHuawei:" + SafeLogText(p));
       // An exact comparison, unlike ReadBool: "True" or " true" stores false.
       if (m) m->isHuawei = p == "true";
     }},
    {MMT::Response_OnNotch,
     [](GameMain*, std::string_view c, std::string_view p) {
       int32_t height = 0;
       // A height that does not parse starts nothing, so the notch fit is not given the initial 0
       // by mistake.
       if (ReadInt(c, p, height)) NativeCallbackTargetsSeam::Get().ForceSetNotch(height);
     }},
    {MMT::Response_ADRegister, nullptr},
    {MMT::Response_ADCreateRole, nullptr},
    {MMT::Response_ADLogin, nullptr},
    {MMT::Response_ADPay, nullptr},
}};

bool IsPayment(std::string_view type) {
  return type == MMT::Request_IAP || type == MMT::Request_Alipay || type == MMT::Request_WeChatPay;
}

// Each link from scene to panel to mask may be null; then a warning is logged and SendMessage
// still sends the payment.
void ShowPayMask() {
  MainSceneManager* scene = MainSceneManager::mainSceneInstance.Get();
  MainPanelBase* panel = scene ? scene->mainPanel.Get() : nullptr;
  Ui::Panel* mask = panel ? panel->payRect.Get() : nullptr;
  if (!mask) {
    Debug::LogWarning("MobileMessageTool: no main screen payment mask to show");
    return;
  }
  mask->gameObject()->SetActive(true);
  mask->depth = kPayMaskDepth;
}

// Accepts up to 1024 bytes without ASCII control characters; an empty line passes.
bool PrintableLine(std::string_view line) {
  if (line.size() > kMaxQQGroupLine) return false;
  // Unsigned, because as negative chars the UTF-8 bytes from 0x80 up would fall below 0x20 and be
  // refused.
  for (unsigned char c : line)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

// Holds no state: the flags it returns are the static ones, so both ways of asking agree.
class Bridge final : public IMobileMessageTool {
 public:
  void SendMessage(std::string_view type, std::string_view msg) override { MobileMessageTool::SendMessage(type, msg); }
  void CallFunc(std::string_view code, std::string_view param) override { MobileMessageTool::CallFunc(code, param); }
  bool QQInstalled() override { return MobileMessageTool::ifQQinstalled; }
  bool WeiXinInstalled() override { return MobileMessageTool::ifWeiXinInstalled; }
};

Bridge& TheBridge() {
  static Bridge bridge;
  return bridge;
}

}  // namespace

void MobileMessageTool::SendMessage(std::string_view type, std::string_view msg) {
  VEYRUN_HOTFIX(&MobileMessageTool::SendMessage, type, msg);
  const GameMain* main = GameMain::instance.Get();
  // The mask goes up before the command leaves, and just for a payment type on this one platform
  // id.
  if (IsPayment(type) && main && main->platId == PlatDefine::Plat_IOS_NONE) ShowPayMask();
  Native::NativeLayer::SendCommand(type, msg);
}

void MobileMessageTool::CallFunc(std::string_view code, std::string_view param) {
  VEYRUN_HOTFIX(&MobileMessageTool::CallFunc, code, param);
  // Names are compared exactly and the first match ends the search; an unknown code falls out of
  // the loop without a log entry.
  for (const Callback& row : kCallbacks) {
    if (row.name != code) continue;
    if (row.handler) row.handler(GameMain::instance.Get(), code, param);
    return;
  }
}

void MobileMessageTool::AddQQGroupKey(Engine::Behaviour* obj) {
  VEYRUN_HOTFIX(&MobileMessageTool::AddQQGroupKey, obj);
  if (!obj) return;
  obj->StartCoroutine(GetText());
}

Engine::Routine MobileMessageTool::GetText() {
  std::string url = UrlTool::GetPackageUrl() + "qqgroup.txt?a=" + std::to_string(AITool::GetLocalTimeStamp(0));
  std::unique_ptr<Net::WebRequest> request = Net::WebRequest::Get(url);
  // The request is owned by the coroutine frame, so this pointer stays valid while the routine is
  // suspended.
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (!pending->error().empty()) {
    Debug::LogError("MobileMessageTool: the QQ-group file could not be fetched: " + pending->error());
    co_return;
  }
  // Views, not copies: `request` has to live until the last SendMessage below.
  std::vector<std::string_view> lines;
  std::string_view text = pending->bytes();
  for (size_t start = 0;;) {
    // Splits at "\r\n" alone: "a\r\nb\r\nc" gives three lines, a closing "\r\n" adds an empty
    // fourth that is ignored, and a file with bare "\n" counts as one line and is turned down.
    size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 2;
  }
  if (lines.size() < 3) {
    Debug::LogError("MobileMessageTool: the QQ-group file holds " + std::to_string(lines.size()) +
                    " lines, not three; nothing sent");
    co_return;
  }
  // All three are checked before anything is sent, including those the current platform does not
  // use.
  for (size_t i = 0; i < 3; ++i) {
    if (!PrintableLine(lines[i])) {
      Debug::LogError("MobileMessageTool: line " + std::to_string(i + 1) +
                      " of the QQ-group file is too long or holds control characters; nothing sent");
      co_return;
    }
  }
  // For lines K1, K2 and K3, Android sends "K1", iPhone sends "K2|K3" and other platforms send
  // nothing.
  switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::Android: SendMessage(Request_AddQQGroup, lines[0]); break;
    case Engine::RuntimePlatform::IPhone:
      SendMessage(Request_AddQQGroup, std::string(lines[1]) + "|" + std::string(lines[2]));
      break;
    default: break;
  }
}

void MobileMessageTool::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&MobileMessageTool::Install, scope);
  scope.Set<MobileMessageSeam>(&TheBridge());
}

// Puts back the starting values of the two flags; the installed seam and GameMain are not touched.
void MobileMessageTool::Reset() {
  ifQQinstalled = true;
  ifWeiXinInstalled = true;
}

// Provides the instantiation that INativeCallbackTargets.h declares extern, which code using the
// seam links against.
template class Seam<INativeCallbackTargets, StandIns::NativeCallbackTargets>;

}  // namespace Veyrun
