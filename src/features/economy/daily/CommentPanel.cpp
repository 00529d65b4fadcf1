#include "features/economy/daily/CommentPanel.h"

#include <string_view>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/UrlTool.h"
#include "core/defines/PlatDefine.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/battle/result/IBattleResultNeighbours.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using Engine::Debug;

namespace {

using Action = CommentPanel::Action;
using Store = CommentPanel::Store;

constexpr Store kNoStore{};
constexpr Store kTapTap{"TapTap", Action::OpenPage, "store.tapTapUrl", true};

// Builds without a channel SDK on Android, by advertising tag.
struct TagRow {
  std::string_view adTag;
  Store store;
};
constexpr TagRow kByAdTag[] = {
    {"taptap", kTapTap},
    {"haoyoukuaibao", {"好游快爆", Action::OpenPage, "store.haoYouKuaiBaoUrl", true}},
};

// Android channel builds, by application identifier; the YingYongBao build's is a setting.
struct IdentifierRow {
  std::string_view identifier;  // "" for the YingYongBao build
  Store store;
};
constexpr IdentifierRow kByIdentifier[] = {
    {"com.orlw2.kqtb.nearme.gamecenter", {"OPPO", Action::None, nullptr, false}},
    {"com.orlw2.kqtb.vivo", {"vivo", Action::OpenPage, "store.vivoUrl", true}},
    {"com.orlw2.kqtb.huawei", {"华为", Action::OpenPage, "store.huaweiUrl", true}},
    {"", {"应用宝", Action::OpenPage, "store.yingYongBaoUrl", true}},
    {"com.orlw2.kqtb.aligames", {"九游", Action::OpenPage, "store.jiuYouUrl", true}},
    {"com.orlw2.kqtb.mi", {"小米", Action::OpenPage, "store.xiaoMiUrl", true}},
    {"com.orlw2.kqtb.yofun.mumu", {"MuMu", Action::OpenPage, "store.muMuUrl", true}},
    {"com.orlw2.kqtb.bilibili", {"bilibili", Action::OpenPage, "store.bilibiliUrl", true}},
    {"com.orlw2.kqtb.honor", {"荣耀", Action::None, nullptr, false}},
    {"com.orlw2.kqtb.m4399", {"4399", Action::OpenPage, "store.m4399Url", true}},
    {"com.orlw2.kqtb.ld", {"雷电", Action::OpenPage, "store.leiDianUrl", true}},
};

constexpr std::string_view kYingYongBaoSetting = "store.yingYongBaoId";
constexpr std::string_view kYingYongBaoPrefix = "com.tencent.tmgp.";

// The YingYongBao build's identifier: the setting when it carries the store's prefix and a name.
std::string YingYongBaoIdentifier() {
  std::string identifier = Settings::Current().Get(kYingYongBaoSetting);
  if (identifier.size() > kYingYongBaoPrefix.size() && identifier.starts_with(kYingYongBaoPrefix)) return identifier;
  Debug::LogError("CommentPanel: the setting " + std::string(kYingYongBaoSetting) + " (\"" + EscapeForLog(identifier) +
                  "\") is not \"" + std::string(kYingYongBaoPrefix) + "\" and a name; no build is taken for it");
  return {};
}

// "http://" or "https://", a host, and nothing that ends or splits the address.
bool IsWebPage(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

// The page of the build's store; "" (logged, never its value beyond the scheme) when the setting
// holds no http(s) address.
std::string PageOf(const Store& store) {
  if (!store.pageSetting) return {};
  std::string page = Settings::Current().Get(store.pageSetting);
  if (IsWebPage(page)) return page;
  Debug::LogError("CommentPanel: the setting " + std::string(store.pageSetting) +
                  (page.empty() ? std::string(" is empty") : std::string(" is not an http(s) address")) +
                  "; the store cannot be reached");
  return {};
}

}  // namespace

CommentPanel::Store CommentPanel::StoreOfBuild() {
  VEYRUN_HOTFIX(&CommentPanel::StoreOfBuild);
  const GameMain* main = GameMain::instance.Get();
  if (!main) return kNoStore;
  switch (main->platId) {
    case PlatDefine::Plat_Test: return kTapTap;
    case PlatDefine::Plat_Android_NONE:
      for (const TagRow& row : kByAdTag)
        if (row.adTag == main->adTag) return row.store;
      return kNoStore;
    case PlatDefine::Plat_IOS_NONE: return {"AppStore", Action::NativeRating, nullptr, true};
    case PlatDefine::Plat_Android: {
      const std::string& identifier = Engine::Application::identifier();
      for (const IdentifierRow& row : kByIdentifier) {
        if (!row.identifier.empty() ? row.identifier == identifier : identifier == YingYongBaoIdentifier())
          return row.store;
      }
      return kNoStore;
    }
    default: return kNoStore;
  }
}

bool CommentPanel::CanReachStore() {
  VEYRUN_HOTFIX(&CommentPanel::CanReachStore);
  const Store store = StoreOfBuild();
  if (!store.opens) return false;
  return store.action != Action::OpenPage || !PageOf(store).empty();
}

void CommentPanel::CheckOpenCommentByBattle(int32_t type, int32_t id) {
  VEYRUN_HOTFIX(&CommentPanel::CheckOpenCommentByBattle, type, id);
  if (type == battleType && id == battleId) OpenComment();
}

void CommentPanel::CheckOpenCommentByTask(int32_t id) {
  VEYRUN_HOTFIX(&CommentPanel::CheckOpenCommentByTask, id);
  if (id == taskId) OpenComment();
}

void CommentPanel::OpenComment() {
  VEYRUN_HOTFIX(&CommentPanel::OpenComment);
  if (!CanReachStore()) return;
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::CommentPanel);
}

void CommentPanel::Start() {
  VEYRUN_HOTFIX(&CommentPanel::Start, this);
  Engine::Ref<CommentPanel> self(this);
  BindClick(btnGo.Get(), [self](Engine::GameObject* clicked) {
    if (CommentPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  BasePanel::Start();
  ShowView();
}

void CommentPanel::ShowView() {
  VEYRUN_HOTFIX(&CommentPanel::ShowView, this);
  const Store store = StoreOfBuild();
  Ui::Label* plat = txtPlat.Get();
  if (plat && store.label) plat->text = store.label;
  if (Ui::Label* copy = txtPlat2.Get()) copy->text = plat ? plat->text : std::string();
}

void CommentPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&CommentPanel::BtnClick, this, btn);
  if (!btn || btn != btnGo.Get()) return;
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::CommentPanel);
  const Store store = StoreOfBuild();
  switch (store.action) {
    case Action::OpenPage:
      if (std::string page = PageOf(store); !page.empty()) UrlTool::OpenURL(page);
      break;
    case Action::NativeRating: MobileMessageTool::SendMessage(MobileMessageTool::Request_IOSComment, ""); break;
    case Action::None: break;
  }
}

// The rating prompt answers the victory panel after its trigger battle, in place of the stand-in;
// the result panels' other neighbours stay with whatever answered before.
class CommentTrigger final : public IBattleResultNeighbours {
 public:
  explicit CommentTrigger(IBattleResultNeighbours* previous) : previous_(previous) {}

  bool CheckMainBtnOpen(int32_t tab) override {
    VEYRUN_HOTFIX(&CommentTrigger::CheckMainBtnOpen, this, tab);
    return Previous().CheckMainBtnOpen(tab);
  }
  void CheckOpenCommentByBattle(int32_t battleType, int32_t battleId) override {
    VEYRUN_HOTFIX(&CommentTrigger::CheckOpenCommentByBattle, this, battleType, battleId);
    CommentPanel::CheckOpenCommentByBattle(battleType, battleId);
  }
  void PressTanSuoSpeedUp() override {
    VEYRUN_HOTFIX(&CommentTrigger::PressTanSuoSpeedUp, this);
    Previous().PressTanSuoSpeedUp();
  }

 private:
  IBattleResultNeighbours& Previous() {
    return previous_ ? *previous_ : static_cast<IBattleResultNeighbours&>(BattleResultNeighboursSeam::standIn());
  }
  IBattleResultNeighbours* previous_;
};

void CommentPanel::InstallTrigger(InstallScope& scope) {
  VEYRUN_HOTFIX(&CommentPanel::InstallTrigger, scope);
  scope.Wrap<BattleResultNeighboursSeam, CommentTrigger>();
}

Prefab::Node CommentPanel::Describe() {
  VEYRUN_HOTFIX(&CommentPanel::Describe);
  using namespace Prefab;
  using P = CommentPanel;
  return Node("CommentPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "CommentPanel";
        panel.intPanelId = PANEL_ID::CommentPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(600, 420)),
          Node("txtPlat").At(0, 90).Add(Label().Size(400, 40), &P::txtPlat),
          Node("btnClose").At(270, 180).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("btnGo")
              .At(0, -120)
              .Add(Sprite().Size(220, 70))
              .Add(BoxCollider({220, 70, 0}))
              .Add(Button())
              .Bind(&P::btnGo)
              .Children({Node("txtPlat2").Add(Label().Size(200, 40), &P::txtPlat2)}),
      });
}

}  // namespace Veyrun
