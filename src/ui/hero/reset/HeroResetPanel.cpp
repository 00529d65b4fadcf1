/*
 * Asks for confirmation of a hero's rank reset and sends the request. The price depends only on
 * the hero's level, and Cost is the single source for both the text shown and the check on OK.
 * Create stores the hero and the success action and fills in the text; Start wires the OK button.
 * The first OK tap settles the dialog: it sends the request or reports why not, and in either case
 * closes.
 */
#include "ui/hero/reset/HeroResetPanel.h"

#include <utility>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/packets/HeroPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = HeroResetPanel;

// Both limits are inclusive: level 70 is still free, 71 to 100 cost 30, and 101 upward costs 50.
constexpr int32_t kFreeUpTo = 70;
constexpr int32_t kLowUpTo = 100;
constexpr int32_t kLowCost = 30;
constexpr int32_t kHighCost = 50;

// Gives null when the data pool, its models or the role is not there, so callers must check.
const RoleVo* Role() {
  ModelSet* models = DataPool::instance ? DataPool::instance->models.get() : nullptr;
  return models ? models->roleVo.get() : nullptr;
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

}  // namespace

int32_t HeroResetPanel::Cost(int32_t level) {
  VEYRUN_HOTFIX(&HeroResetPanel::Cost, level);
  if (level <= kFreeUpTo) return 0;
  return level <= kLowUpTo ? kLowCost : kHighCost;
}

std::string HeroResetPanel::Desc(int32_t level) {
  VEYRUN_HOTFIX(&HeroResetPanel::Desc, level);
  const int32_t cost = Cost(level);
  // Chosen by the cost rather than the level, so the wording follows Cost if the bands change.
  // Level 85, for example, gets the text below with 30 in it.
  if (cost == 0) return "当前位阶重置不消耗钻石，返还全部资源（星阶资源不重置），是否重置？";
  return "重置需消耗" + std::to_string(cost) + "钻石，返还全部资源（星阶资源不重置），是否重置？";
}

Prefab::Node HeroResetPanel::Describe() {
  VEYRUN_HOTFIX(&HeroResetPanel::Describe);
  using namespace Prefab;
  return Node("HeroResetPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroResetPanel";
        panel.intPanelId = PANEL_ID::HeroResetPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(560, 320)),
          Node("txtDesc").At(0, 40).Add(Prefab::Label().Size(480, 120), &P::txtDesc),
          Node("btnOK").At(0, -100).Add(Prefab::Widget().Size(200, 64)).Add(BoxCollider({200, 64, 0})).Add(Button()).Bind(&P::btnOK),
      });
}

void HeroResetPanel::Start() {
  VEYRUN_HOTFIX(&HeroResetPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  // The handler holds a tracked reference, so a click that arrives after the panel is gone does
  // nothing.
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void HeroResetPanel::Create(HeroVo* hero, std::function<void()> onSuccess) {
  VEYRUN_HOTFIX(&HeroResetPanel::Create, this, hero, onSuccess);
  heroVo = hero;
  // Stored for later; it runs only on the path in BtnClick that sends the packet.
  onResetSuccess = std::move(onSuccess);
  ShowView({});
}

void HeroResetPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroResetPanel::ShowView, this, unused);
  // Without a hero the text is cleared, so no price is shown that belongs to nobody.
  if (Ui::Label* label = txtDesc.Get()) label->text = heroVo ? Desc(heroVo->level) : std::string();
}

void HeroResetPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroResetPanel::BtnClick, this, btn);
  if (!btn || btn != btnOK.Get()) return;
  // The dialog may still take a tap while it closes; a reset is asked for once.
  if (answered_) return;
  // Set before the outcome is known and not cleared afterwards, so a refused attempt also uses up
  // the dialog and needs a new one.
  answered_ = true;
  if (!heroVo) {
    Engine::Debug::LogError("HeroResetPanel: OK without a hero; nothing is sent");
  } else {
    const RoleVo* role = Role();
    // A missing role counts as zero diamonds. A free reset still passes, since 0 is not less than
    // 0, while a paid one is refused.
    const int64_t diamonds = role ? role->zuanshi : 0;
    if (diamonds < Cost(heroVo->level)) {
      Tip("钻石不足");
    } else {
      // Shown as the request goes out; neither this tip nor the success action waits for a reply.
      Tip("重置成功");
      HeroResetPacket pkt;
      pkt.targetIndex = heroVo->index;
      if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
      // Copied first: the action may close screens that hold this one.
      if (std::function<void()> done = onResetSuccess) done();
    }
  }
  // The shared exit for a missing hero, too few diamonds and a sent request.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

}  // namespace Veyrun
