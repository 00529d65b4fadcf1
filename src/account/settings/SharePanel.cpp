/*
 * One table ties each share button to a native command and a text prefix; Start walks it to bind
 * the clicks and BtnClick walks it again to find the row. A click joins the prefix, the landing
 * page stored by Start, the image and the game name, and hands the text to the native layer. The
 * outcome comes back as an event: success may send a reward claim and closes the panel, failure
 * shows a tip and leaves it open. OnDestroy removes the two listeners that Start added.
 */
#include "account/settings/SharePanel.h"

#include <string_view>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/UrlTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/EconomyPackets.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/economy/PayModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellSources.h"

namespace Veyrun {
namespace {

constexpr std::string_view kGameName = "Ashkarn";
constexpr std::string_view kImage = "Orlen2/share/icon.jpg";

struct ShareRow {
  Engine::Ref<Engine::GameObject> SharePanel::*button;
  std::string_view command;
  std::string_view head;  // title and description with their separators
};

// Each head must end with a separator, because the page address is appended straight after it. A
// head with two separators and nothing between them sends an empty description.
constexpr ShareRow kShares[] = {
    {&SharePanel::btnQQ, "shareQQ", "Ashkarn||"},
    {&SharePanel::btnQzone, "shareQzone", "《Ashkarn》现可下载！Orlen经典续作！|大世界探索+放置休闲！速速来玩！|"},
    {&SharePanel::btnWeiXin, "shareMsg",
     "《Ashkarn》现可下载！Orlen经典续作！|大世界探索+放置休闲！轻松放置变强！速速来玩！|"},
    {&SharePanel::btnPengYouQuan, "shareTimeLine", "Ashkarn||"},
};

// Start and OnDestroy both build their listeners through these helpers, so a removal names the
// same panel and method as the subscription.
CallBackFunctionWithObject SuccessListener(SharePanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &SharePanel::OnShareSuccess);
}
CallBackFunctionWithObject FailListener(SharePanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &SharePanel::OnShareFail);
}

}  // namespace

// The tag must match exactly; any other tag, or no entry object, gives the default page. The path
// is appended without a separator, so a slash between the two has to come from the CDN address.
std::string SharePanel::LandingPage() {
  VEYRUN_HOTFIX(&SharePanel::LandingPage);
  const GameMain* main = GameMain::instance.Get();
  const bool alternative = main && main->adTag == "haoyoukuaibao";
  return UrlTool::GetCDNUrl() + (alternative ? "Orlen2/shareHaoYouKuaiBao/index.html" : "Orlen2/share/index.html");
}

void SharePanel::Create(const std::string& msg) { VEYRUN_HOTFIX(&SharePanel::Create, this, msg); }

void SharePanel::Start() {
  VEYRUN_HOTFIX(&SharePanel::Start, this);
  BasePanel::Start();
  Engine::Ref<SharePanel> self(this);
  for (const ShareRow& row : kShares)
    BindClick((this->*row.button).Get(), [self](Engine::GameObject* clicked) {
      // The handler goes through the Ref and checks it at click time, so a click that finds no
      // panel does nothing.
      if (SharePanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(GameEventTypeDefine::ShareSuccess, SuccessListener(this));
  bus.AddListener(GameEventTypeDefine::ShareFail, FailListener(this));
  // Read once here: a tag that changes while the panel is open does not alter the shared page.
  shareMsg = LandingPage();
}

void SharePanel::OnDestroy() {
  VEYRUN_HOTFIX(&SharePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  EventCenter& bus = EventCenter::instance();
  bus.RemoveListener(GameEventTypeDefine::ShareSuccess, SuccessListener(this));
  bus.RemoveListener(GameEventTypeDefine::ShareFail, FailListener(this));
}

void SharePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&SharePanel::BtnClick, this, btn);
  if (!btn) return;
  for (const ShareRow& row : kShares) {
    if ((this->*row.button).Get() != btn) continue;
    // Five fields result: title, description, page, image, game name. For btnQQ that is "Ashkarn",
    // an empty description, the CDN address plus the page path, the CDN address plus kImage, and
    // "Ashkarn" again.
    const std::string text = std::string(row.head) + shareMsg + "|" + UrlTool::GetCDNUrl() + std::string(kImage) + "|" +
                             std::string(kGameName);
    MobileMessageTool::SendMessage(row.command, text);
    return;
  }
}

void SharePanel::OnShareSuccess(const Payload& obj) {
  VEYRUN_HOTFIX(&SharePanel::OnShareSuccess, this, obj);
  UIManagerSeam::Get().CreateTipsPanel("分享成功");
  ModelSet* models = CellSources::Models();
  const PayModel* pay = models ? models->payModel.get() : nullptr;
  // Missing models or a missing pay model count as unclaimed, so the claim is still sent.
  if (!pay || !pay->share) {
    if (GameMain* main = GameMain::instance.Get()) {
      ShouChongPacket packet;
      packet.oprate = ShouChongPacket::SHARE;
      packet.offlineSave = true;
      main->Send(packet);
    } else {
      Engine::Debug::LogError("SharePanel: no entry object to claim the first-share reward with");
    }
  }
  // Closes whether or not a claim was sent, even after the error above.
  ClosePanel(this);
}

void SharePanel::OnShareFail(const Payload& obj) {
  VEYRUN_HOTFIX(&SharePanel::OnShareFail, this, obj);
  UIManagerSeam::Get().CreateTipsPanel("分享失败");
}

Prefab::Node SharePanel::Describe() {
  VEYRUN_HOTFIX(&SharePanel::Describe);
  using namespace Prefab;
  // Buttons are 120 wide and placed 160 apart, which leaves gaps of 40 and spans -300 to 300.
  auto button = [](const char* name, float x, Engine::Ref<Engine::GameObject> SharePanel::*field) {
    return Node(name).At(x, 0).Add(Sprite().Size(120, 120)).Add(Button()).Bind(field);
  };
  return Node("SharePanel")
      .Add(Panel(0))
      .Add(Script<SharePanel>([](SharePanel& panel) { panel.intPanelId = PANEL_ID::SharePanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(700, 300)),
          button("btnQQ", -240, &SharePanel::btnQQ),
          button("btnQzone", -80, &SharePanel::btnQzone),
          button("btnWeiXin", 80, &SharePanel::btnWeiXin),
          button("btnPengYouQuan", 240, &SharePanel::btnPengYouQuan),
      });
}

}  // namespace Veyrun
