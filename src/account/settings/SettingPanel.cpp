/*
 * Runs the main settings screen: it shows the role, region, versions and toggles, and turns clicks
 * into sub-screens, stored options, packets or web pages. Start binds the buttons to BtnClick,
 * subscribes to the role responses and the left-hand event, then paints each part once; later
 * events repaint through ShowView and OnChangeLeftHand. Options live outside the panel, in the
 * preferences, the local storage and ConfigVo, and the marks are redrawn from there. Account
 * cancellation is a chain of its own: two questions, each followed by a delay, then a web request
 * run as a coroutine.
 */
#include "account/settings/SettingPanel.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/LoginService.h"
#include "account/LoginUrl.h"
#include "account/notice/SystemGongGaoPanel.h"
#include "account/sdk/IQuickSDKLogin.h"
#include "framework/tools/text/RoleNameRule.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/OutsideJson.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/UrlTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/PlatDefine.h"
#include "core/packets/AccountPackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/role/ConfigVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/net/WebRequest.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "tables/login/IpRegionSearcher.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Store::PlayerPrefs;

// Compared with role->level in BtnClick: level 10 may use a code, level 9 gets the tip instead.
constexpr int32_t kGiftCodeLevel = 10;
// 65536 bytes, the limit StartZhuXiao sets on the body of the cancellation reply.
constexpr std::size_t kMaxReplyBytes = 64 * 1024;
// Measured with RoleNameRule::Length, not in bytes: a length of 8 is shown as it is, while 9 makes
// ShowView put a fixed name in its place and hide the edit button.
constexpr int32_t kMaxShownNameLength = 8;

RoleVo* Role() {
  ModelSet* models = CellSources::Models();
  return models ? models->roleVo.get() : nullptr;
}

// Null when there is no data pool, or when its configVo is not a ConfigVo. The display methods
// then show their option as on, and the toggles in BtnClick do nothing.
ConfigVo* Config() {
  DataPool* pool = DataPool::instance;
  return pool ? dynamic_cast<ConfigVo*>(pool->configVo.get()) : nullptr;
}

void Tip(const std::string& text) { UIManagerSeam::Get().CreateTipsPanel(text); }

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Each listener by its operation, so the destroy step removes exactly what the start added.
CallBackFunctionWithObject ShowViewListener(SettingPanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &SettingPanel::ShowView);
}
CallBackFunctionWithObject LeftHandListener(SettingPanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &SettingPanel::OnChangeLeftHand);
}

// The key begins with the account-server key, so the joystick choice is stored separately for each
// value of that key. JoystickState and the toggle in BtnClick must both build it here, or one
// would read what the other never wrote.
std::string JoystickKey() { return GameMain::AccountServerKey() + SettingPanel::kJoystickSuffix; }

// A sub-screen opened with no completion step.
void Open(int32_t panelId) { UIManagerSeam::Get().CreateAsync(panelId); }

// The confirm dialog of the screen's questions: "确认" runs `ok`, "取消" only closes it.
void Ask(std::string desc, CallBackFunctionWithObject ok) {
  ConfirmRequest request;
  request.desc = std::move(desc);
  request.OK = std::move(ok);
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

// The text the cancellation reply asks for; none (logged without the query) for a reply that
// says nothing usable.
std::optional<std::string> CancellationVerdict(const std::string& body, const std::string& path) {
  std::string refusal;
  Json reply = ParseOutsideJson(body, &refusal);
  // Both tests are needed: a discarded value is text that did not parse, while a list or a bare
  // number parses well but has no members to look up.
  if (reply.is_discarded() || !reply.is_object()) {
    Debug::LogError("SettingPanel: the reply to " + path + " is " + RefusalOr(refusal, "not a JSON object"));
    return std::nullopt;
  }
  // get_ref throws when the value is not a string, so is_string has to be tested before it. Any
  // state other than "success" returns without a log line, as it is an ordinary refusal and not a
  // malformed reply.
  auto state = reply.find("state");
  if (state == reply.end() || !state->is_string() || state->get_ref<const std::string&>() != "success")
    return std::nullopt;
  // Read as a time in milliseconds. A quoted number or a fraction such as 1.5 is not an integer to
  // the JSON library and is refused, so get<int64_t> below works on a whole number.
  auto zx = reply.find("zx");
  if (zx == reply.end() || !zx->is_number_integer()) {
    Debug::LogError("SettingPanel: the reply to " + path + " has no whole-number \"zx\"");
    return std::nullopt;
  }
  MyDateTime date = MyDateTime::ShownDateOfMs(zx->get<int64_t>());
  return "您已于" + std::to_string(date._year) + "年" + std::to_string(date._month) + "月" + std::to_string(date._day) +
         "日申请注销本账号，该账号将于15至21日内正式注销成功。";
}

}  // namespace

void SettingPanel::Start() {
  VEYRUN_HOTFIX(&SettingPanel::Start, this);
  BasePanel::Start();
  // The handlers hold this reference instead of a bare this and test it on each call, so a click
  // or a slide that comes after the panel is gone has no effect.
  Engine::Ref<SettingPanel> self(this);
  auto click = [self](Engine::GameObject* clicked) {
    if (SettingPanel* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (Engine::GameObject* button :
       {btnEditName.Get(), btnShare.Get(), btnQQ.Get(), btnLogout.Get(), btnJiHuo.Get(), btnGongGao.Get(),
        btnKeFu.Get(), btnAudioSetting.Get(), btnZhuXiao.Get(), btnAgreement.Get(), btnPrivateRule.Get(),
        btnQuality.Get(), btnJoyStickState.Get(), btnLeftHand.Get(), btnDamageNumber.Get()})
    BindClick(button, click);
  // The portrait is a texture and not a button object, so the click is bound to the object that
  // carries it. BtnClick compares against that same object.
  if (Ui::Texture* head = headIcon.Get()) BindClick(head->gameObject(), click);
  // Describe adds this button only when withBind is true, so the field may be null here.
  if (btnBangDing) BindClick(btnBangDing.Get(), click);
  // The slider reports in two stages: OnChanging sends the new height out as a preview while the
  // knob moves, and OnChanged also stores it.
  if (SelfSlideBar* bar = slideNotich.Get()) {
    bar->OnChanged = [self](SelfSlideBar* changed) {
      if (SettingPanel* panel = self.Get()) panel->OnSlideChangeEnd(changed);
    };
    bar->OnChanging = [self](SelfSlideBar* changing) {
      if (SettingPanel* panel = self.Get()) panel->OnSlideChange(changing);
    };
  }
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(Opcodes::RESPONSE_ROLE_INFO, ShowViewListener(this));
  // Both responses lead to the same repaint. ShowView takes name and portrait from the role record
  // and ignores the payload, so it shows whatever the record holds when the event arrives.
  bus.AddListener(Opcodes::RESPONSE_CREATE_ROLE, ShowViewListener(this));
  bus.AddListener(GameEventTypeDefine::ChangeLeftHand, LeftHandListener(this));
  // The listeners run only when something changes later, so the first state is painted by direct
  // calls. ShowView also sets the joystick marks and the binding button.
  ShowView({});
  ShowIP();
  ShowVersion();
  ShowSlideBar();
  OnChangeLeftHand({});
  CheckDamageNumber();
}

void SettingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&SettingPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // One removal for each AddListener in Start, made with the same helpers so that panel and method
  // match. A listener added there needs its counterpart here, or the event centre would keep an
  // entry for a destroyed panel.
  EventCenter& bus = EventCenter::instance();
  bus.RemoveListener(Opcodes::RESPONSE_ROLE_INFO, ShowViewListener(this));
  bus.RemoveListener(Opcodes::RESPONSE_CREATE_ROLE, ShowViewListener(this));
  bus.RemoveListener(GameEventTypeDefine::ChangeLeftHand, LeftHandListener(this));
}

int32_t SettingPanel::JoystickState() {
  VEYRUN_HOTFIX(&SettingPanel::JoystickState);
  // The default of 1 makes the joystick count as on until the player first toggles it.
  return PlayerPrefs::GetInt(JoystickKey(), 1);
}

// Only the upper end is limited. A stored height above kMaxNotch comes back as kMaxNotch, which
// keeps the slider fraction in ShowSlideBar from passing 1.
int32_t SettingPanel::NotchHeight() {
  VEYRUN_HOTFIX(&SettingPanel::NotchHeight);
  // The notch widgets decide what a stored height is worth; the slider shows it within its range.
  return std::min(NotichFit::GetHeight(), kMaxNotch);
}

// Picks the most specific known part of a region written as fields between bars, where "0" marks
// an unknown one. "A|B|C|D" gives C, "A|B|0|D" gives B, "A|0|0|D" gives A and "0|0|0|D" gives the
// text for unknown. Fields after the third are split off but not used.
std::string SettingPanel::RegionName(const std::string& region) {
  VEYRUN_HOTFIX(&SettingPanel::RegionName, region);
  // The views point into region and copy nothing, so they may not outlive it. The chosen field is
  // turned into a string of its own before it is returned.
  std::vector<std::string_view> fields;
  std::string_view rest = region;
  for (size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
    fields.push_back(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
  }
  // The loop stores what stands before each bar, so the last field is still in rest. "A|B|C"
  // leaves C here and makes three fields; an empty region makes a single empty one and fails the
  // count below.
  fields.push_back(rest);
  if (fields.size() < 3) {
    Debug::LogError("SettingPanel: the region \"" + EscapeForLog(region) + "\" has fewer than three fields");
    return "未知";
  }
  // The order of the indexes is the order of preference: third field, then second, then first.
  for (size_t index : {2u, 1u, 0u})
    if (fields[index] != "0") return std::string(fields[index]);
  return "未知";
}

void SettingPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&SettingPanel::ShowView, this, obj);
  const RoleVo* role = Role();
  const std::string name = role ? role->roleName : std::string();
  // A missing role gives an empty name, which is not long, so the label is emptied and the edit
  // button stays visible.
  const bool longName = RoleNameRule::Length(name) > kMaxShownNameLength;
  UITool::SetPlayerText(txtName.Get(), longName ? "Dravik" : name);
  ShowObject(btnEditName, !longName);
  const StaticDataPool* tables = CellSources::LoadedTables();
  // The portrait needs the role, the loaded tables and an entry for its templateId. When one of
  // them is absent, hero is null and the current portrait stays.
  const StaticHeroVo* hero =
      role && tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(role->templateId) : nullptr;
  if (hero) {
    // The load may finish after the screen has closed, so the callback owns a copy of the path and
    // tests the reference before using it. The texture is set by path; the asset pointer serves
    // only to tell whether the load succeeded.
    Engine::Ref<Ui::Texture> head = headIcon;
    const std::string path = ResourcePathStartDefine::GetHeroIcon(hero->icon);
    LoadForPanel(this, path, Assets::AssetKind::Texture, [head, path](const Assets::Asset* asset) {
      if (Ui::Texture* texture = head.Get(); texture && asset) texture->mainTexture = path;
    });
  }
  ShowJoystick();
  if (btnBangDing) {
    const GameMain* main = GameMain::instance.Get();
    // The binding button is offered only to a visitor's user name, so it stays hidden when no
    // GameMain exists to ask for one.
    ShowObject(btnBangDing, main && RoleNameRule::IsVisitorName(main->userName));
  }
}

void SettingPanel::ShowJoystick() {
  // Only a stored 1 is on. The two marks get opposite values, so exactly one of them is meant to
  // be visible.
  const bool on = JoystickState() == 1;
  ShowObject(objJoyStickStateOn, on);
  ShowObject(objJoyStickStateOff, !on);
}

void SettingPanel::ShowIP() {
  VEYRUN_HOTFIX(&SettingPanel::ShowIP, this);
  const RoleVo* role = Role();
  const StaticDataPool* tables = CellSources::LoadedTables();
  // The searcher belongs to the loaded tables and is absent until they are there, so it is tested
  // before Search and the label gets the unknown text.
  if (!tables || !tables->ipSearcher) {
    Debug::LogWarning("SettingPanel: no IP-region database; the region is unknown");
    SetText(txtRegion, "未知");
    return;
  }
  SetText(txtRegion, RegionName(tables->ipSearcher->Search(role ? role->ip : std::string())));
}

void SettingPanel::ShowVersion() {
  VEYRUN_HOTFIX(&SettingPanel::ShowVersion, this);
  const GameMain* main = GameMain::instance.Get();
  // A clientVer of "1.4" and a packageVersion of 27 give "1.4.27". Without a GameMain the label
  // keeps its text, whereas the resource label below is emptied when there is no package.
  if (main) SetText(txtPackageVersion, main->clientVer + "." + std::to_string(main->packageVersion));
  const YooAssetManager* assets = YooAssetManager::Instance.Get();
  const Assets::Package* package = assets ? assets->resourcePackage : nullptr;
  SetText(txtResourceVersion, package ? package->GetPackageVersion() : std::string());
}

void SettingPanel::ShowSlideBar() {
  VEYRUN_HOTFIX(&SettingPanel::ShowSlideBar, this);
  // Both numbers are cast because integer division would give 0 for a height below kMaxNotch. A
  // height of half the maximum sets the bar to 0.5, and the two slide handlers multiply by
  // kMaxNotch to get back.
  if (SelfSlideBar* bar = slideNotich.Get())
    bar->SetNowValue(static_cast<float>(NotchHeight()) / static_cast<float>(kMaxNotch));
}

void SettingPanel::OnChangeLeftHand(const Payload& obj) {
  VEYRUN_HOTFIX(&SettingPanel::OnChangeLeftHand, this, obj);
  const ConfigVo* config = Config();
  // Without a configuration the option is shown as on.
  const bool on = !config || config->leftHand;
  ShowObject(objLeftHandOn, on);
  ShowObject(objLeftHandOff, !on);
}

// No event is subscribed for this option, so BtnClick has to call this itself after changing the
// value.
void SettingPanel::CheckDamageNumber() {
  VEYRUN_HOTFIX(&SettingPanel::CheckDamageNumber, this);
  const ConfigVo* config = Config();
  const bool on = !config || config->damageNumber;
  ShowObject(objDamageNumberOn, on);
  ShowObject(objDamageNumberOff, !on);
}

void SettingPanel::OnSlideChange(SelfSlideBar* bar) {
  VEYRUN_HOTFIX(&SettingPanel::OnSlideChange, this, bar);
  if (!bar) return;
  // The cast drops the fraction: if kMaxNotch were 100, a nowValue of 0.537 would give 53. Nothing
  // is stored at this stage, so the moving knob causes no writes.
  const int32_t height = static_cast<int32_t>(bar->nowValue * static_cast<float>(kMaxNotch));
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnNotichChange, Payload(height));
}

void SettingPanel::OnSlideChangeEnd(SelfSlideBar* bar) {
  VEYRUN_HOTFIX(&SettingPanel::OnSlideChangeEnd, this, bar);
  if (!bar) return;
  const int32_t height = static_cast<int32_t>(bar->nowValue * static_cast<float>(kMaxNotch));
  // Stored before the event is sent, so a listener that reads the saved height instead of the
  // payload finds the new one. The conversion must stay the same as in OnSlideChange, or the notch
  // would jump when the knob is released.
  localStorage::setItem(kNotchKey, std::to_string(height));
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnNotichChange, Payload(height));
}

void SettingPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&SettingPanel::BtnClick, this, btn);
  // Must come before the chain: an unbound field also yields null, and a null button would match
  // the first such field.
  if (!btn) return;
  GameMain* main = GameMain::instance.Get();
  ConfigVo* config = Config();
  Ui::Texture* head = headIcon.Get();
  if (btn == btnZhuXiao.Get()) {
    ZhuXiao();
  } else if (btn == btnJoyStickState.Get()) {
    // A stored 1 becomes 0, and 0 or another value becomes 1. The write comes first because
    // ShowJoystick reads the preference back, and so may listeners of the event.
    PlayerPrefs::SetInt(JoystickKey(), JoystickState() == 1 ? 0 : 1);
    ShowJoystick();
    EventCenter::instance().CallEvent(GameEventTypeDefine::CheckJoyStickState);
  } else if (btn == btnAgreement.Get()) {
    UrlTool::OpenURL(UrlTool::GetAgreementRuleUrl());
  } else if (btn == btnPrivateRule.Get()) {
    UrlTool::OpenURL(UrlTool::GetPrivateRuleUrl());
  } else if (btn == btnKeFu.Get()) {
    // With no GameMain the platform counts as Plat_Android_NONE. The address is opened on the
    // three platforms named below; on others this button does nothing.
    const int32_t plat = main ? main->platId : PlatDefine::Plat_Android_NONE;
    if (plat == PlatDefine::Plat_Test || plat == PlatDefine::Plat_Android_NONE || plat == PlatDefine::Plat_IOS_NONE) {
      const std::string url = Settings::Current().Get(kChatUrlSetting);
      if (url.empty())
        Debug::LogError("SettingPanel: no customer-service address is set (" + std::string(kChatUrlSetting) + ")");
      else
        UrlTool::OpenURL(url);
    }
  } else if (btn == btnGongGao.Get()) {
    // The notice screen is created asynchronously, so Create(false) can be called only from the
    // completion step, which gets a null object when the screen did not open.
    UIManagerSeam::Get().CreateAsync(PANEL_ID::SystemGongGaoPanel, [](Engine::GameObject* go) {
      if (!go)
        Debug::LogError("SettingPanel: the announcement screen did not open");
      else if (SystemGongGaoPanel* notice = go->GetComponent<SystemGongGaoPanel>())
        notice->Create(false);
    });
  } else if (head && btn == head->gameObject()) {
    Open(PANEL_ID::HeadSelectPanel);
  } else if (btn == btnEditName.Get()) {
    Open(PANEL_ID::RenamePanel);
  } else if (btn == btnShare.Get()) {
    Open(PANEL_ID::SharePanel);
  } else if (btn == btnQQ.Get()) {
    MobileMessageTool::AddQQGroupKey(this);
  } else if (btn == btnLogout.Get()) {
    Ask("是否注销登录？", CallBackFunctionWithObject::Make(this, &SettingPanel::OnConfirm));
  } else if (btn == btnJiHuo.Get()) {
    const RoleVo* role = Role();
    if (!role || role->level < kGiftCodeLevel) {
      Tip("主角青铜10阶后可使用激活码");
      return;
    }
    // An empty code, or no GameMain to send with, ends the click without a message. The code goes
    // out as typed, and its answer is not handled in this method.
    const std::string code = txtJiHuoMa ? txtJiHuoMa->value() : std::string();
    if (code.empty() || !main) return;
    JiHuoMaPacket packet;
    packet.code = code;
    main->Send(packet);
  } else if (btn == btnQuality.Get()) {
    Open(PANEL_ID::QualitySettingPanel);
  } else if (btn == btnAudioSetting.Get()) {
    Open(PANEL_ID::AudioSettingPanel);
  } else if (btnBangDing && btn == btnBangDing.Get()) {
    // The binding form keeps the user name it binds when it opens (its own screen's step).
    Open(PANEL_ID::RegisterMobilePanelYouKe);
  } else if (btn == btnLeftHand.Get()) {
    // No repaint here: the marks follow the ChangeLeftHand event, which Start connects to
    // OnChangeLeftHand.
    if (config) config->SetLeftHand(!config->leftHand);
  } else if (btn == btnDamageNumber.Get()) {
    if (config) config->SetDamageNumber(!config->damageNumber);
    CheckDamageNumber();
  }
}

void SettingPanel::OnConfirm(const Payload& obj) {
  VEYRUN_HOTFIX(&SettingPanel::OnConfirm, this, obj);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("SettingPanel: no entry object to log out with");
    return;
  }
  // The platform is read before Quit, so the choice to log out of the channel SDK does not depend
  // on what Quit leaves of main.
  const bool channel = PlatDefine::IsChannelSdk(main->platId);
  main->Quit({});
  if (channel) Account::QuickSDKLoginSeam::Get().Logout();
}

// The first of two questions. Its OK leads to ZhuXiaoStep1, which asks the second, and only that
// one's OK leads to the request; cancelling either ends the chain with nothing sent.
void SettingPanel::ZhuXiao() {
  VEYRUN_HOTFIX(&SettingPanel::ZhuXiao, this);
  Ask("您正在进行注销账号操作，注销账号后本账号中的所有信息（包括游戏内的角色信息及所有充值相关记录）将被删除，并无法通"
      "过"
      "任何手段找回，是否确认注销。",
      CallBackFunctionWithObject::Make(this, &SettingPanel::ZhuXiaoStep1));
}

void SettingPanel::ZhuXiaoStep1(const Payload& obj) {
  VEYRUN_HOTFIX(&SettingPanel::ZhuXiaoStep1, this, obj);
  TimeLine* timeline = TimeLine::GetInstance();
  if (!timeline) return;
  // The second question opens kStepDelay after the first was confirmed, not inside the first
  // dialog's OK handler. The event is registered under this panel's object.
  timeline->AddTimeEvent(
      TimeLineCall::Named(this, "SettingPanel.ZhuXiaoStep1.Later",
                          [this](const Payload&) {
                            Ask("您即将发送对本账号的注销申请，发送申请后账号将进入冻结状态并进行注销"
                                "审核，冻结审核一般需要15至21天，冻结期间上线将视为取消注销，是否确认"
                                "并发送申请。",
                                CallBackFunctionWithObject::Make(this, &SettingPanel::ZhuXiaoStep2));
                          }),
      kStepDelay, {}, gameObject());
}

void SettingPanel::ZhuXiaoStep2(const Payload& obj) {
  VEYRUN_HOTFIX(&SettingPanel::ZhuXiaoStep2, this, obj);
  TimeLine* timeline = TimeLine::GetInstance();
  // Without a timeline the chain stops here and no request is sent.
  if (!timeline) return;
  timeline->AddTimeEvent(TimeLineCall::Named(this, "SettingPanel.ZhuXiaoStep2.Later",
                                             [this](const Payload&) {
                                               // The user name and the configuration are read when
                                               // the delay has run out, so the request uses the
                                               // values of that moment. An absent object
                                               // contributes an empty string.
                                               const GameMain* main = GameMain::instance.Get();
                                               const ConfigVo* config = Config();
                                               std::string url = LoginService::Instance().Url(
                                                   LoginRequests::kCancellation,
                                                   {main ? main->userName : std::string(),
                                                    config ? config->loginPassword : std::string(), "1"});
                                               // An empty address means there is nothing to call,
                                               // so the coroutine is not started.
                                               if (!url.empty()) StartCoroutine(StartZhuXiao(std::move(url)));
                                             }),
                         kStepDelay, {}, gameObject());
}

// url is taken by value because a coroutine keeps its parameters in its own frame; a reference
// could dangle once the caller has returned and the routine is still waiting.
Engine::Routine SettingPanel::StartZhuXiao(std::string url) {
  // Log messages carry this text and not url, which is built from the user name and the login
  // password.
  const std::string path = LoginUrl::ForLog(LoginRequests::kCancellation);
  Net::WebRequest::Options options;
  options.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(LoginService::Timeout());
  options.caFile = Settings::Current().Get("net.caFile");
  options.maxBytes = kMaxReplyBytes;
  std::unique_ptr<Net::WebRequest> request = Net::WebRequest::Get(std::move(url), options);
  // The predicate gets a plain pointer because a unique_ptr cannot be copied into it. request
  // stays in the coroutine frame until the routine ends, so the pointer is valid for the whole
  // wait.
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  // Tested before the body is read, since a failed request has no reply to judge. This case is
  // only logged; the tip below is for a reply that came but did not grant the cancellation.
  if (!pending->error().empty()) {
    Debug::LogError("SettingPanel: request " + path + " failed: " + pending->error());
    co_return;
  }
  std::optional<std::string> granted = CancellationVerdict(pending->bytes(), path);
  if (!granted) {
    Tip("注销失败");
    co_return;
  }
  ConfirmRequest dialog;
  dialog.desc = std::move(*granted);
  // Bound to no object, because the action calls a static method and needs nothing from the panel.
  // After a granted cancellation, OK leaves the game.
  dialog.OK =
      CallBackFunctionWithObject::Named(nullptr, "SettingPanel.ExitGame", [](const Payload&) { GameMain::ExitGame(); });
  IUIManager& ui = UIManagerSeam::Get();
  ui.CreateConfirmPanel(std::move(dialog));
  // Takes no dialog as argument, so it has to follow CreateConfirmPanel directly, before another
  // dialog is requested.
  ui.SetConfirmOneButton();
}

void SettingPanel::CreateRole(const Payload& obj) {
  VEYRUN_HOTFIX(&SettingPanel::CreateRole, this, obj);
  const Json* reply = obj.AsJson();
  const Json* ok = reply && reply->is_object() && reply->contains("ok") ? &(*reply)["ok"] : nullptr;
  if (!ok || !ok->is_boolean()) {
    Debug::LogError("SettingPanel: response 1002 without a boolean \"ok\"; ignored");
    return;
  }
  Tip(ok->get<bool>() ? "修改成功。" : "该名字已被使用。");
  const RoleVo* role = Role();
  UITool::SetPlayerText(txtName.Get(), role ? role->roleName : "");
}

// Builds the layout under the given name, with or without the binding button, so one description
// serves both variants of the screen.
Prefab::Node SettingPanel::Describe(const char* name, bool withBind) {
  VEYRUN_HOTFIX(&SettingPanel::Describe, name, withBind);
  using namespace Prefab;
  using Field = Engine::Ref<Engine::GameObject> SettingPanel::*;
  // The field is a pointer to member, so the node's name and the field it fills are separate
  // arguments. A wrong pair still compiles and would connect a button to another button's action.
  auto button = [](const char* id, float x, float y, Field field) {
    return Node(id).At(x, y).Add(Sprite().Size(160, 60)).Add(Button()).Bind(field);
  };
  auto label = [](const char* id, float x, float y, Engine::Ref<Ui::Label> SettingPanel::*field) {
    return Node(id).At(x, y).Add(Label(), field);
  };
  // The bound object is an empty parent with the sprite below it, so showing or hiding the parent
  // takes the sprite along. The on and off marks of an option share one position, as both joystick
  // marks do at (-220, 80), and must not be visible together.
  auto mark = [](const char* id, float x, float y, Field field) {
    return Node(id).At(x, y).Bind(field).Children({Node("sp").Add(Sprite().Size(40, 40))});
  };
  // The portrait and the slider knob are given box colliders of their own, as neither goes through
  // the button helper. The knob's collider has the size of its widget, 30 by 30, and the two
  // should change together.
  std::vector<Node> children = {
      Node("bg").Add(Sprite().Size(1000, 1200)),
      Node("headIcon")
          .At(-380, 480)
          .Add(Texture().Size(120, 120), &SettingPanel::headIcon)
          .Add(BoxCollider({120, 120, 0})),
      label("txtName", -200, 500, &SettingPanel::txtName),
      label("txtRegion", -200, 450, &SettingPanel::txtRegion),
      label("txtPackageVersion", 300, -540, &SettingPanel::txtPackageVersion),
      label("txtResourceVersion", 300, -580, &SettingPanel::txtResourceVersion),
      button("btnEditName", 0, 500, &SettingPanel::btnEditName),
      button("btnShare", -300, 300, &SettingPanel::btnShare),
      button("btnQQ", -100, 300, &SettingPanel::btnQQ),
      button("btnGongGao", 100, 300, &SettingPanel::btnGongGao),
      button("btnKeFu", 300, 300, &SettingPanel::btnKeFu),
      button("btnAudioSetting", -300, 200, &SettingPanel::btnAudioSetting),
      button("btnQuality", -100, 200, &SettingPanel::btnQuality),
      button("btnAgreement", 100, 200, &SettingPanel::btnAgreement),
      button("btnPrivateRule", 300, 200, &SettingPanel::btnPrivateRule),
      button("btnJoyStickState", -300, 80, &SettingPanel::btnJoyStickState),
      mark("objJoyStickStateOn", -220, 80, &SettingPanel::objJoyStickStateOn),
      mark("objJoyStickStateOff", -220, 80, &SettingPanel::objJoyStickStateOff),
      button("btnLeftHand", 0, 80, &SettingPanel::btnLeftHand),
      mark("objLeftHandOn", 80, 80, &SettingPanel::objLeftHandOn),
      mark("objLeftHandOff", 80, 80, &SettingPanel::objLeftHandOff),
      button("btnDamageNumber", 300, 80, &SettingPanel::btnDamageNumber),
      mark("objDamageNumberOn", 380, 80, &SettingPanel::objDamageNumberOn),
      mark("objDamageNumberOff", 380, 80, &SettingPanel::objDamageNumberOff),
      Node("slideNotich")
          .At(-150, -40)
          .Add(Script<SelfSlideBar>(), &SettingPanel::slideNotich)
          .Children({
              Node("track").Add(Widget().Size(300, 20), &SelfSlideBar::uiWidget),
              Node("fill").Add(Sprite(), &SelfSlideBar::imgDi),
              Node("knob").Add(Widget().Size(30, 30)).Add(BoxCollider({30, 30, 0})).Bind(&SelfSlideBar::btn),
          }),
      Node("txtJiHuoMa").At(-100, -160).Add(Sprite().Size(400, 60)).Add(Input(), &SettingPanel::txtJiHuoMa),
      button("btnJiHuo", 250, -160, &SettingPanel::btnJiHuo),
      button("btnLogout", -200, -300, &SettingPanel::btnLogout),
      button("btnZhuXiao", 200, -300, &SettingPanel::btnZhuXiao),
  };
  // Without this node btnBangDing stays null, which is why Start, ShowView and BtnClick test the
  // field before using it.
  if (withBind) children.push_back(button("btnBangDing", 0, -400, &SettingPanel::btnBangDing));
  return Node(name)
      .Add(Panel(0))
      .Add(Script<SettingPanel>([](SettingPanel& panel) { panel.intPanelId = PANEL_ID::SettingPanel; }))
      .Children(std::move(children));
}

}  // namespace Veyrun
