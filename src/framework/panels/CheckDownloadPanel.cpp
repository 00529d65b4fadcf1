/*
 * Shows the state of the shared PackageDownloader and turns clicks into calls on it. Awake
 * prepares colours, fixed texts and the first speed baseline, Start connects the buttons and the
 * role-info listener, and Update then polls the downloader and switches between the finished and
 * unfinished branches. A reward claim goes to the server as a packet, and its result is read back
 * in OnLingQu when role info arrives. InitForce switches the same screen to forced mode through
 * blForce and onFinish, which OnLingQu and OnDestroy consult.
 */
#include "framework/panels/CheckDownloadPanel.h"

#include <cmath>
#include <cstdio>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "core/services/IUIManager.h"
#include "framework/assets/IPlayerFacts.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

constexpr int64_t kKB = 1024;
constexpr int64_t kMB = 1024 * 1024;
constexpr int32_t kShownRewardCount = 2000;  // a fixed display; the server grants the reward

// An empty reference is skipped, so a screen that lacks one of the optional objects still works.
void SetActive(const Engine::Ref<Engine::GameObject>& ref, bool active) {
  if (Engine::GameObject* go = ref.Get()) go->SetActive(active);
}

// Dereferences the instance unchecked: the downloader must exist before this screen is created.
PackageDownloader& Downloader() { return *PackageDownloader::Instance(); }

}  // namespace

std::string CheckDownloadPanel::ColorHex(const Engine::Color& color) { return UITool::ColorHex(color); }

// Integer division drops the remainder: 1023 gives "1023B", 1536 gives "1KB" and 1048575 gives
// "1023KB". MB is the largest unit, so 2147483648 gives "2048MB".
std::string CheckDownloadPanel::ZipByte(int64_t totalByte) {
  VEYRUN_HOTFIX(&CheckDownloadPanel::ZipByte, totalByte);
  if (totalByte < kKB) return std::to_string(totalByte) + "B";
  if (totalByte < kMB) return std::to_string(totalByte / kKB) + "KB";
  return std::to_string(totalByte / kMB) + "MB";
}

// InitForce flips the same three objects the other way, so it has to be called after Awake; in the
// opposite order Awake would undo its choice.
void CheckDownloadPanel::Awake() {
  VEYRUN_HOTFIX(&CheckDownloadPanel::Awake, this);
  BasePanel::Awake();
  colorHash1 = ColorHex(color1);
  colorHash2 = ColorHex(color2);
  SetActive(objForce, false);
  SetActive(objNewAccount, true);
  SetActive(objOldAccount, false);
  // The first speed sample measures from the screen's opening, not from the game's start.
  lastCalculateByte = Downloader().GetCurrentDownloadBytes();
  lastCalculateTime = Engine::Time::time();
  ShowView();
}

void CheckDownloadPanel::ShowView() {
  VEYRUN_HOTFIX(&CheckDownloadPanel::ShowView, this);
  if (Ui::Label* label = txtSize.Get())
    label->text =
        "有" + ZipByte(Downloader().GetTotalDownloadBytes()) + "资源需要下载，下载完成后即可畅玩所有游戏内容。";
  Engine::GameObject* go = dropItem.Get();
  if (IDropItem* item = go ? go->GetComponent<IDropItem>() : nullptr) {
    // The reward lives on the stack and is passed by address, so the pointer is good only until
    // this block ends.
    DropVo reward(ResourceType::DROP_ZUANSHI, 0, kShownRewardCount);
    item->Create(&reward);
  }
}

void CheckDownloadPanel::Start() {
  VEYRUN_HOTFIX(&CheckDownloadPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<CheckDownloadPanel> self(this);
  // One handler serves four buttons, and BtnClick tells them apart by object. It captures a Ref
  // and not `this`, so a click that arrives after the panel is gone finds null and does nothing.
  for (const auto* button : {&btnLingQu, &btnPause, &btnResume, &btnEnter}) {
    if (Engine::GameObject* go = button->Get()) {
      Ui::EventListener::Get(go)->onClick = [self](Engine::GameObject* clicked) {
        if (CheckDownloadPanel* p = self.Get()) p->BtnClick(clicked);
      };
    }
  }
  // The listener below reacts only to later role info, so the buttons get their first state from
  // this direct call. An empty payload is enough because OnLingQu never reads it.
  OnLingQu({});
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ROLE_INFO,
                                      CallBackFunctionWithObject::Make(this, &CheckDownloadPanel::OnLingQu));
  if (Ui::Toggle* box = checkBoxYiDong.Get()) {
    // The start value is set before this panel's handler is attached, so opening the screen cannot
    // reach OnCheckYiDong and resume a download. Clearing first keeps a change from running older
    // handlers as well.
    box->SetStartValue(Downloader().allowYiDongXiaZai);
    box->onChange.clear();
    box->onChange.push_back([self](bool on) {
      if (CheckDownloadPanel* p = self.Get()) p->OnCheckYiDong(on);
    });
  }
}

void CheckDownloadPanel::OnDestroy() {
  VEYRUN_HOTFIX(&CheckDownloadPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The callback is moved out and the member emptied before the call, so it runs at most once even
  // if it leads back here. The explicit nullptr matters because a moved-from std::function has an
  // unspecified value. It runs whenever the panel is destroyed, whatever the state of the
  // download.
  if (auto finish = std::move(onFinish)) {
    onFinish = nullptr;
    finish();
  }
  // Built from the same object and method as in Start; change the two together, or the listener is
  // no longer matched.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ROLE_INFO,
                                         CallBackFunctionWithObject::Make(this, &CheckDownloadPanel::OnLingQu));
}

void CheckDownloadPanel::OnLingQu(const Payload& obj) {
  VEYRUN_HOTFIX(&CheckDownloadPanel::OnLingQu, this, obj);
  // Forced mode offers no reward here: both reward objects are hidden, whatever the claim count,
  // and the enter button takes their place.
  if (blForce) {
    SetActive(btnEnter, true);
    SetActive(ObjYiLingQu, false);
    SetActive(btnLingQu, false);
    return;
  }
  // The two tests are exact opposites for an integer, so one of the pair is always chosen: 0 shows
  // the claim button, 1 shows the claimed mark.
  const int32_t claimed = PlayerFactsSeam::Get().DownloadReward();
  SetActive(ObjYiLingQu, claimed > 0);
  SetActive(btnLingQu, claimed < 1);
  SetActive(btnEnter, false);
}

void CheckDownloadPanel::Update() {
  VEYRUN_HOTFIX(&CheckDownloadPanel::Update, this);
  PackageDownloader& d = Downloader();
  if (d.downloadFinish) {
    SetActive(objFinish, true);
    SetActive(objUnFinish, false);
    return;
  }
  SetActive(objFinish, false);
  SetActive(objUnFinish, true);
  const float progress = d.GetProgress();
  if (Ui::Sprite* fill = imgProgress.Get()) fill->fillAmount = progress;
  // The speed is worked out before the text is built, so a new sample shows in the same frame.
  CalculateDownloadSpeed();
  ShowProgress(progress, showSpeed);
  SetActive(btnPause, !d.pausing);
  SetActive(btnResume, d.pausing);
}

// Samples the speed at intervals, which keeps the figure readable. With totalCalculateFrame at 60,
// the counter passes through 0 to 60 on 61 calls and the next call takes the sample. For example,
// 3145728 bytes in 1.5 seconds give 2097152, shown as "2MB/s".
void CheckDownloadPanel::CalculateDownloadSpeed() {
  VEYRUN_HOTFIX(&CheckDownloadPanel::CalculateDownloadSpeed, this);
  PackageDownloader& d = Downloader();
  if (d.pausing) {
    showSpeed = 0;
    return;
  }
  if (calculateFrame <= totalCalculateFrame) {
    calculateFrame += 1;
    return;
  }
  calculateFrame = 0;
  const int64_t bytes = d.GetCurrentDownloadBytes();
  const float now = Engine::Time::time();
  const float interval = now - lastCalculateTime;
  // A frame without game time between two samples keeps the last speed.
  if (interval > 0) showSpeed = static_cast<int64_t>(static_cast<double>(bytes - lastCalculateByte) / interval);
  // Bytes and time move forward together, so the next sample covers only what came after this one.
  lastCalculateByte = bytes;
  lastCalculateTime = now;
}

void CheckDownloadPanel::ShowProgress(float progress, int64_t speed) {
  VEYRUN_HOTFIX(&CheckDownloadPanel::ShowProgress, this, progress, speed);
  Ui::Label* label = txtProgress.Get();
  if (!label) return;
  PackageDownloader& d = Downloader();
  // A bracketed colour opens a coloured run and "[-]" closes it, so each opening tag needs its
  // closing one. The percentage is cut, not rounded: 5242880 of 10485760 bytes at progress 0.5
  // reads "5MB/10MB(50%)", and 0.999 reads 99%.
  label->text = "[" + colorHash1 + "]下载中[-][" + colorHash2 + "]" + ZipByte(d.GetCurrentDownloadBytes()) + "/" +
                ZipByte(d.GetTotalDownloadBytes()) + "(" + std::to_string(static_cast<int32_t>(progress * 100)) +
                "%)[-] [" + colorHash1 + "]下载速度：[-][" + colorHash2 + "]" + ZipByte(speed) + "/s[-]";
}

void CheckDownloadPanel::InitForce(std::function<void()> onDownloadFinish) {
  VEYRUN_HOTFIX(&CheckDownloadPanel::InitForce, this, onDownloadFinish);
  for (const auto& button : btnCloseBgs) SetActive(button, false);
  Engine::Ref<CheckDownloadPanel> self(this);
  // The downloader can outlive this screen, so its callback also holds a Ref and checks it.
  Downloader().SetDownloadFinished([self](bool ok) {
    if (CheckDownloadPanel* p = self.Get()) p->OnDownloadFinish(ok);
  });
  // Kept for OnDestroy and not called when the download completes, so the caller continues only
  // once the screen has gone.
  onFinish = std::move(onDownloadFinish);
  blForce = true;
  SetActive(objForce, true);
  SetActive(objNewAccount, false);
  SetActive(objOldAccount, true);
}

// Success gives back the close buttons that InitForce hid and refreshes the others through
// OnLingQu. On failure both answers of the dialog restart the download, because a forced screen
// has no close button to leave by.
void CheckDownloadPanel::OnDownloadFinish(bool isSuccess) {
  VEYRUN_HOTFIX(&CheckDownloadPanel::OnDownloadFinish, this, isSuccess);
  if (isSuccess) {
    for (const auto& button : btnCloseBgs) SetActive(button, true);
    OnLingQu({});
    return;
  }
  ConfirmRequest request;
  request.desc = "下载失败，请检查网络后重试";
  auto restart = CallBackFunctionWithObject::Named(this, "CheckDownloadPanel.StartDownload",
                                                   [](const Payload&) { Downloader().StartDownload(); });
  request.OK = restart;
  request.Cancel = restart;
  request.exceptGuide = true;
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

// Ticking the box while on mobile data also resumes the download at once. Unticking only passes
// the new setting on; no pause is requested here.
void CheckDownloadPanel::OnCheckYiDong(bool selected) {
  VEYRUN_HOTFIX(&CheckDownloadPanel::OnCheckYiDong, this, selected);
  PackageDownloader& d = Downloader();
  d.SetAllowAutPause(selected);
  if (selected && PackageDownloader::CheckYiDong()) d.ResumeDownload();
}

void CheckDownloadPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&CheckDownloadPanel::BtnClick, this, btn);
  // Needed before the comparisons: an unset button reference also yields null, so a null click
  // would match it.
  if (!btn) return;
  PackageDownloader& d = Downloader();
  // Only sends the request. The button changes when RESPONSE_ROLE_INFO brings OnLingQu back, and
  // without a GameMain nothing is sent.
  if (btn == btnLingQu.Get()) {
    ShouChongPacket packet;
    packet.oprate = ShouChongPacket::DOWNLOAD_REWARD;
    packet.id = 0;
    if (GameMain* main = GameMain::instance.Get()) main->Send(packet);
  } else if (btn == btnPause.Get()) {
    d.PauseDownload(false);
  } else if (btn == btnResume.Get()) {
    // Resumes directly when consent was given or the phone is not on mobile data. With
    // allowYiDongXiaZai false and CheckYiDong() true, the player is asked first.
    if (d.allowYiDongXiaZai || !PackageDownloader::CheckYiDong()) {
      d.ResumeDownload();
      return;
    }
    ConfirmRequest request;
    request.desc = "检测到您正在使用移动网络，恢复下载将会消耗流量，是否恢复下载？";
    Engine::Ref<CheckDownloadPanel> self(this);
    // The dialog may be answered after this panel is gone, hence the Ref. Consent is recorded
    // before the resume so that the downloader already has it, and the tick box is brought into
    // line. No Cancel action is set, so refusing resumes nothing.
    request.OK = CallBackFunctionWithObject::Named(this, "CheckDownloadPanel.ResumeOnCarrier", [self](const Payload&) {
      CheckDownloadPanel* p = self.Get();
      if (!p) return;
      if (Ui::Toggle* box = p->checkBoxYiDong.Get()) box->SetStartValue(true);
      PackageDownloader& downloader = Downloader();
      downloader.SetAllowAutPause(true);
      downloader.ResumeDownload();
    });
    request.exceptGuide = true;
    UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
  } else if (btn == btnEnter.Get()) {
    RemovePanel();
  }
}

Prefab::Node CheckDownloadPanel::Describe() {
  VEYRUN_HOTFIX(&CheckDownloadPanel::Describe);
  using namespace Prefab;
  using S = CheckDownloadPanel;
  // Each Bind or member pointer fills the field that the methods above read, so a node and its
  // field must be changed together. objUnFinish and objFinish are siblings because Update shows
  // one and hides the other with all its children; btnEnter stands outside both and is switched on
  // its own.
  return Node("CheckDownloadPanel")
      .Add(Panel(0))
      .Add(Script<S>([](S& s) {
        s.panelIdString = "CheckDownloadPanel";
        s.intPanelId = PANEL_ID::CheckDownloadPanel;
        // Awake converts both colours to text once, so a change made after that does not reach the
        // progress line.
        s.color1 = Engine::Color{1, 0, 0, 1};
        s.color2 = Engine::Color{0, 1, 0, 1};
      }))
      .Children({
          Node("btnClose").At(300, 500).Add(Button()).Bind(&S::btnCloseBgs),
          Node("txtSize").At(0, 300).Add(Label(), &S::txtSize),
          Node("dropItem").At(0, 150).Bind(&S::dropItem),
          Node("objForce").Bind(&S::objForce),
          Node("objNewAccount").Bind(&S::objNewAccount),
          Node("objOldAccount").Bind(&S::objOldAccount),
          Node("checkBoxYiDong").At(0, -250).Add(Toggle(), &S::checkBoxYiDong),
          Node("objUnFinish")
              .Bind(&S::objUnFinish)
              .Children({
                  Node("imgProgress").Add(Sprite().Fill(0), &S::imgProgress),
                  Node("txtProgress").At(0, -50).Add(Label(), &S::txtProgress),
                  Node("btnPause").At(-150, -150).Add(Button()).Bind(&S::btnPause),
                  Node("btnResume").At(150, -150).Add(Button()).Bind(&S::btnResume),
              }),
          Node("objFinish")
              .Bind(&S::objFinish)
              .Children({
                  Node("btnLingQu").At(0, -150).Add(Button()).Bind(&S::btnLingQu),
                  Node("ObjYiLingQu").At(0, -150).Bind(&S::ObjYiLingQu),
              }),
          Node("btnEnter").At(0, -400).Add(Button()).Bind(&S::btnEnter),
      });
}

void CheckDownloadPanel::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&CheckDownloadPanel::Install, scope);
  // Passes the function itself, not a finished tree.
  Prefab::Register(scope, kPrefabPath, Describe);
}

}  // namespace Veyrun
