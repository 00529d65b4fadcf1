#pragma once
// The support mailbox of a knockout bracket, whichever tournament's: rows of mail text with a
// claim button, the support totals, and the list refilled in order from the mailbox model (one
// class for every tournament). Layouts are templated over the screen's own bar and panel.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/competitive/bracket/BracketScreen.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun {

class EmailVo;
class EndlessScrollView;
class WeiMianZhanEmailModel;

namespace Bracket {

template <class Owner>
Prefab::Node MailText(const char* name, float x, float y, Engine::Ref<Ui::Label> Owner::*field, int width = 160) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

// A mail row under `name`: its text and a claim button, hidden until the mail is claimable.
template <class Bar>
Prefab::Node MailBarLayout(const char* name) {
  using namespace Prefab;
  using B = Bar;
  return Node(name)
      .Add(Widget().Size(660, 120), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 120)),
          MailText<B>("txtDesc", -90, 0, &B::txtDesc, 440),
          Node("btnLingQu")
              .At(240, 0)
              .Inactive()
              .Add(Sprite().Size(140, 60).Depth(3))
              .Add(BoxCollider({140, 60, 0}))
              .Add(Button())
              .Bind(&B::btnLingQu),
      });
}

// The mailbox screen `name` with its panel id; `claimAllHidden` makes claim-all start inactive.
template <class Panel>
Prefab::Node MailboxLayout(const char* name, int32_t panelId, bool claimAllHidden) {
  using namespace Prefab;
  using P = Panel;
  Node claimAll = std::move(Node("btnYiJian").At(0, -500));
  if (claimAllHidden) claimAll.Inactive();
  return ScreenRoot<P>(name, panelId)
      .BindAt("scroller", &P::scroller)
      .Children({
          PopupClose(300, 560),
          MailText<P>("txtZhiChi", -200, 480, &P::txtZhiChi),
          MailText<P>("txtSuccess", 0, 480, &P::txtSuccess),
          MailText<P>("txtAllReward", 200, 480, &P::txtAllReward),
          EndlessListNode("scroller", 680, 800),
          std::move(claimAll.Add(Sprite().Size(200, 70).Depth(3))
                        .Add(BoxCollider({200, 70, 0}))
                        .Add(Button())
                        .Bind(&P::btnYiJian)),
      });
}

// The mailbox's totals into the three labels.
void ShowMailTotals(const WeiMianZhanEmailModel& model, const Engine::Ref<Ui::Label>& supports,
                    const Engine::Ref<Ui::Label>& successes, const Engine::Ref<Ui::Label>& diamonds);

// The list refilled with the model's mails, put in order in the model by `sort` first, at the
// scroll offset it had; true when any mail is claimable.
bool FillMails(EndlessScrollView& list, WeiMianZhanEmailModel& model, const std::string& barPath,
               const std::function<void(std::vector<std::shared_ptr<EmailVo>>&)>& sort,
               const std::function<bool(const EmailVo&)>& claimable);

// A claim sent for every claimable mail of the model, in its order.
void ClaimAll(const WeiMianZhanEmailModel* model, const std::function<bool(const EmailVo&)>& claimable,
              const std::function<void(int32_t id)>& claim);

}  // namespace Bracket
}  // namespace Veyrun
