/*
 * Shows the standings of past seasons and lets the player choose one. Init finds the zone for the
 * player's server and level and asks for its seasons; the answer reaches OnLogTime, which selects
 * the last one. OnSelect records the season in nowJie, then draws its log if the model holds it or
 * asks for it, in which case the answer's event runs ShowView. The picker is a separate panel
 * whose rows carry a callback back into OnSelect. Answers arrive through listeners added in Start
 * and removed in OnDestroy.
 */
#include "features/competitive/contest/bracket/WeiMianZhanMingRenTangPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/StaticServerListVo.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/collections/hymns/ZanGeRows.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/contest/bracket/PeakParts.h"
#include "features/economy/shop/SingleShopRows.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanLogModel.h"
#include "models/contest/WeiMianZhanLogTimeModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/NotichFit.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanMingRenTangPanel;
using B = WeiMianZhanMingRenTangBar;
using S = WeiMianZhanMingRenTangSelectPanel;
using SB = WeiMianZhanMingRenTangSelectBar;
using Standing = std::shared_ptr<WeiMianZhanBiWuLogRoleVo>;

// The number of fixed bars, and so also the index at which the scroll list starts. It has to match
// the rank1 to rank3 array in ShowView.
constexpr int kPodium = 3;

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// This and Seasons can give null, which the callers check before reading logs.
WeiMianZhanLogModel* Logs() { return ModelOf(&ModelSet::weiMianZhanLogModel); }
WeiMianZhanLogTimeModel* Seasons() { return ModelOf(&ModelSet::weiMianZhanLogTimeModel); }

// Both requests share one packet: the season list goes out with index 0, a season's standings with
// its jie as index. Without the entry object the request is dropped, not kept for later.
void SendLog(int32_t operate, int32_t index, int32_t wmzId) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanMingRenTangPanel: no entry object; log operate " + std::to_string(operate) +
                            " is not sent");
    return;
  }
  WeiMianZhanMingRenTangPacket packet;
  packet.operate = operate;
  packet.index = index;
  packet.wmzId = wmzId;
  main->Send(packet);
}

// Numbers are not padded: month 3 reads "3", not "03".
std::string DateText(int32_t year, int32_t month, int32_t day) {
  return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WeiMianZhanMingRenTangBar

Prefab::Node WeiMianZhanMingRenTangBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangBar::Describe, name);
  using namespace Prefab;
  return std::move(
      Node(name)
          .Add(Widget().Size(660, 110), &EndlessScrollBar::widget)
          .Add(Script<B>())
          .Children({
              Node("bg").Add(Sprite().Size(660, 110)),
              Node("txtRank").At(-260, 0).Add(Label().Size(100, 30).Depth(3), &B::txtRank),
              Node("objDianJun").At(-260, 0).Inactive().Add(Sprite().Size(80, 60).Depth(3)).Bind(&B::objDianJun),
              Node("imgIcon").At(-150, 0).Add(Texture().Size(80, 80).Depth(3), &B::imgIcon),
              Node("txtName").At(40, 0).Add(Label().Size(240, 30).Depth(3), &B::txtName),
          }));
}

// Places below fourth show their exact number, so 5 gives "5". Fourth gives an empty text because
// the badge takes the label's place.
std::string WeiMianZhanMingRenTangBar::RankText(int32_t rank) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangBar::RankText, rank);
  switch (rank) {
    case 1: return "冠军";
    case 2: return "亚军";
    case 3: return "季军";
    case 4: return "";
    default: return std::to_string(rank);
  }
}

// Serves the podium bars and the list rows alike. Data of the wrong type leaves the row alone,
// while a null standing blanks it.
void WeiMianZhanMingRenTangBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // This points at the shared pointer inside the payload: null here means wrong data, a null one
  // inside means an empty place.
  const auto* standing = data.As<Standing>();
  if (!standing) {
    Engine::Debug::LogError("WeiMianZhanMingRenTangBar: row data that is no standing; the row is left as it was");
    return;
  }
  roleVo = *standing;
  // A reused row shows no portrait of the player it showed before.
  assetHandles.NewShow();
  if (Ui::Texture* icon = imgIcon.Get()) icon->mainTexture.clear();
  // The label is switched back on as well as emptied, since a row that last showed fourth place
  // has it hidden.
  if (!roleVo) {
    SetText(txtName, "");
    if (Ui::Label* label = txtRank.Get()) {
      label->gameObject()->SetActive(true);
      label->text.clear();
    }
    ShowObject(objDianJun, false);
    return;
  }
  UITool::SetPlayerText(txtName.Get(), roleVo->roleName);
  PeakParts::Portrait(assetHandles, roleVo->templateId, imgIcon);
  // The rank comes from the player's record, not from the position in the list.
  const bool badge = roleVo->rank == 4;
  ShowObject(objDianJun, badge);
  if (Ui::Label* label = txtRank.Get()) {
    // Runs for both outcomes, so a reused row gets its label back when it leaves fourth place.
    label->gameObject()->SetActive(!badge);
    label->text = RankText(roleVo->rank);
  }
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanMingRenTangSelectBar

Prefab::Node WeiMianZhanMingRenTangSelectBar::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangSelectBar::Describe);
  using namespace Prefab;
  // The collider has the size of the row, so the whole 360 by 70 area takes the tap.
  return Node("WeiMianZhanMingRenTangSelectBar")
      .Add(Widget().Size(360, 70), &EndlessScrollBar::widget)
      .Add(BoxCollider({360, 70, 0}))
      .Add(Script<SB>())
      .Children({
          Node("bg").Add(Sprite().Size(360, 70)),
          Node("txtTime").Add(Label().Size(320, 30).Depth(3), &SB::txtTime),
      });
}

// Season and callback arrive together in the row data; BtnClick needs both. A null season shows a
// blank line.
void WeiMianZhanMingRenTangSelectBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangSelectBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const Row* row = data.As<Row>();
  if (!row) {
    Engine::Debug::LogError("WeiMianZhanMingRenTangSelectBar: row data that is no season; the row is left as it was");
    return;
  }
  timeVo = row->season;
  cb = row->cb;
  SetText(txtTime, timeVo ? P::SeasonText(timeVo->startTime) : std::string());
}

void WeiMianZhanMingRenTangSelectBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangSelectBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // Copies: the callback may close the picker and this row with it.
  const WeiMianZhanSeasonPick pick = cb;
  const WeiMianZhanSeason season = timeVo;
  // With no callback or no season nothing is selected, but the picker still closes.
  if (pick && season) pick(season);
  // Closes by panel id and touches no member, since the row may be gone after the callback.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::WeiMianZhanMingRenTangSelectPanel);
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanMingRenTangSelectPanel

Prefab::Node WeiMianZhanMingRenTangSelectPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangSelectPanel::Describe);
  using namespace Prefab;
  // The close node covers the full 720 by 1280 area and is bound as the base panel's close
  // background; the list sits in its own container, which Create moves.
  return Bracket::ScreenRoot<S>("WeiMianZhanMingRenTangSelectPanel", PANEL_ID::WeiMianZhanMingRenTangSelectPanel)
      .BindAt("tsContainer/scrollView", &S::scrollView)
      .Children({
          Node("BtnClose")
              .Add(Widget().Size(720, 1280))
              .Add(BoxCollider({720, 1280, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("tsContainer")
              .At(160, 0)
              .Bind(&S::tsContainer)
              .Children({
                  Node("bg").Add(Sprite().Size(380, 420).Depth(1)),
                  std::move(EndlessListNode("scrollView", 360, 400, 2).At(0, -200)),
              }),
      });
}

// Called by the panel that opens the picker, with the function to run on a choice and the position
// of the button that was tapped.
void WeiMianZhanMingRenTangSelectPanel::Create(WeiMianZhanSeasonPick callback, Engine::Vector3 localPosition) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangSelectPanel::Create, this, callback, localPosition);
  // The argument is used up by the move, so the rows below are given cb.
  cb = std::move(callback);
  // Keeps the frame's x and follows the button's height: a button at 560 puts the frame at 578.
  // The button's y is used unconverted, so both parents need the same origin.
  if (Engine::Transform* frame = tsContainer.Get())
    frame->SetLocalPosition({frame->localPosition().x, localPosition.y + 18, 0});
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // Clears rows of an earlier call, which would carry the old callback.
  list->Remove();
  // Rows follow the order of the model's list. A null season still gets a row, blank, and tapping
  // it just closes the picker.
  if (const WeiMianZhanLogTimeModel* seasons = Seasons())
    for (const WeiMianZhanSeason& season : seasons->logs)
      list->AddChild(SB::kPrefabPath, Payload::Of(SB::Row{season, cb}));
  list->Init();
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanMingRenTangPanel

Prefab::Node WeiMianZhanMingRenTangPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangPanel::Describe);
  using namespace Prefab;
  // Podium and list sit under groupList, hence the longer binding paths, so hiding that one node
  // hides the standings together. The two markers and the empty notice stay outside it.
  return Bracket::ScreenRoot<P>("WeiMianZhanMingRenTangPanel", PANEL_ID::WeiMianZhanMingRenTangPanel)
      .BindAt("groupList/scrollView", &P::scrollView)
      .BindAt("groupList/rank1", &P::rank1)
      .BindAt("groupList/rank2", &P::rank2)
      .BindAt("groupList/rank3", &P::rank3)
      .Children({
          Bracket::PopupClose(300, 600),
          Node("txtZhanQu").At(-200, 560).Add(Label().Size(240, 30).Depth(3), &P::txtZhanQu),
          Node("btnTime")
              .At(160, 560)
              .Add(Sprite().Size(300, 60).Depth(3))
              .Add(BoxCollider({300, 60, 0}))
              .Add(Button())
              .Bind(&P::btnTime)
              .Children({Node("txtTime").Add(Label().Size(280, 30).Depth(4), &P::txtTime)}),
          Node("topPoint").At(0, 160).Bind(&P::topPoint),
          Node("bottomPoint").At(0, -600).Bind(&P::bottomPoint),
          Node("objEmpty").Inactive().Add(Label().Size(300, 30).Depth(3)).Bind(&P::objEmpty),
          Node("groupList")
              .Bind(&P::groupList)
              .Children({
                  B::Describe("rank1").At(0, 440),
                  B::Describe("rank2").At(-220, 300),
                  B::Describe("rank3").At(220, 300),
                  EndlessListNode("scrollView", 680, 700),
              }),
      });
}

// A start on day 5 of month 3 gives a text running from 3/5 to 3/28, with the same year in both
// halves. The picker's rows use it too, so both screens show a season alike.
std::string WeiMianZhanMingRenTangPanel::SeasonText(int64_t startTimeMs) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangPanel::SeasonText, startTimeMs);
  const MyDateTime start = MyDateTime::ShownDateOfMs(startTimeMs);
  // A season ends on the 28th of the month it starts in.
  return DateText(start.Year(), start.Month(), start.Day()) + "至" + DateText(start.Year(), start.Month(), 28);
}

void WeiMianZhanMingRenTangPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangPanel::Start, this);
  BasePanel::Start();
  ShopGoodLook::FitList(scrollView.Get(), topPoint.Get(), bottomPoint.Get(),
                        static_cast<float>(NotichFit::GetHeight()));
  // Notice and standings stay hidden until an answer tells which of them applies.
  ShowObject(objEmpty, false);
  ShowObject(groupList, false);
  // The handler holds a Ref, not a bare pointer, so a click handled after the panel is gone finds
  // nothing and does nothing.
  Engine::Ref<P> self(this);
  BindClick(btnTime.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // Both listeners are in place before Init sends its request; otherwise the answer could find
  // nobody listening.
  EventCenter::instance().AddListener(Opcodes::RESPONSE_WEIMIANZHAN_LOG,
                                      CallBackFunctionWithObject::Make(this, &P::ShowView));
  EventCenter::instance().AddListener(Opcodes::RESPONSE_WEIMIANZHAN_LOG_TIME,
                                      CallBackFunctionWithObject::Make(this, &P::OnLogTime));
  listening_ = true;
  Init();
}

void WeiMianZhanMingRenTangPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // A panel destroyed before Start has added no listeners, and the flag also keeps a second call
  // from removing them again.
  if (!listening_) return;
  listening_ = false;
  // Removal goes by object and method, so these two pairs must stay the same as the ones added in
  // Start.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_WEIMIANZHAN_LOG,
                                         CallBackFunctionWithObject::Make(this, &P::ShowView));
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_WEIMIANZHAN_LOG_TIME,
                                         CallBackFunctionWithObject::Make(this, &P::OnLogTime));
}

void WeiMianZhanMingRenTangPanel::Init() {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangPanel::Init, this);
  // The zone of the player's own server and level, not the contest model's zone id.
  const GameMain* main = GameMain::instance.Get();
  // A missing server or role counts as 0 and still goes through the lookup; a lookup without a
  // result ends in the warning below.
  const int32_t serverId = main && main->serverVo ? main->serverVo->serverId : 0;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  const int32_t level = role ? role->level : 0;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticWeiMianZhanServerPool* zones = tables ? tables->staticWeiMianZhanServerPool.get() : nullptr;
  const StaticWeiMianZhanServerVo* zone = zones ? zones->GetStaticDataVoById(serverId, level) : nullptr;
  if (!zone) {
    // Dropping the old zone keeps OnSelect from sending a request for it.
    staticWeiMianZhanServerVo.reset();
    SetText(txtZhanQu, "");
    Engine::Debug::LogWarning("WeiMianZhanMingRenTangPanel: no zone row for server " + std::to_string(serverId) +
                              " at level " + std::to_string(level) + "; no season is asked for");
    return;
  }
  // A copy of the table row, kept because OnSelect needs the zone id again for later requests.
  staticWeiMianZhanServerVo = *zone;
  SetText(txtZhanQu, zone->desc);
  SendLog(WeiMianZhanMingRenTangPacket::LOG_TIME, 0, zone->zhanquID);
}

// Reads the season list from the model and ignores the payload, so the model has to be filled
// before the event is raised.
void WeiMianZhanMingRenTangPanel::OnLogTime(const Payload& payload) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangPanel::OnLogTime, this, payload);
  const WeiMianZhanLogTimeModel* seasons = Seasons();
  // A null last entry counts as no seasons, even if earlier ones exist.
  if (!seasons || seasons->logs.empty() || !seasons->logs.back()) {
    ShowObject(objEmpty, true);
    return;
  }
  ShowObject(objEmpty, false);
  OnSelect(seasons->logs.back());
}

// Reached from OnLogTime for the default season and from the picker's callback. A null season
// keeps what is on show.
void WeiMianZhanMingRenTangPanel::OnSelect(const WeiMianZhanSeason& season) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangPanel::OnSelect, this, season);
  if (!season) return;
  // Set before anything is drawn or sent, because ShowView finds its log by this field.
  nowJie = season->jie;
  ShowTime(season);
  // Hides the previous season's standings at once, so they do not stand under the new date while
  // an answer is awaited.
  ShowObject(groupList, false);
  const WeiMianZhanLogModel* logs = Logs();
  // A log already held is drawn without a request, so going back to an earlier season sends
  // nothing. ShowView ignores its payload, hence the empty one.
  if (logs && logs->GetLog(nowJie)) {
    ShowView({});
    return;
  }
  if (!staticWeiMianZhanServerVo) {
    Engine::Debug::LogWarning("WeiMianZhanMingRenTangPanel: no zone; season " + std::to_string(nowJie) +
                              " is not asked for");
    return;
  }
  SendLog(WeiMianZhanMingRenTangPacket::GET_DATA, nowJie, staticWeiMianZhanServerVo->zhanquID);
}

void WeiMianZhanMingRenTangPanel::ShowTime(const WeiMianZhanSeason& season) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangPanel::ShowTime, this, season);
  if (season) SetText(txtTime, SeasonText(season->startTime));
}

void WeiMianZhanMingRenTangPanel::ShowView(const Payload& payload) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangPanel::ShowView, this, payload);
  // Whichever season the message carried, the one shown is drawn, once its log is held.
  const WeiMianZhanLogModel* logs = Logs();
  const std::shared_ptr<WeiMianZhanLogVo> log = logs ? logs->GetLog(nowJie) : nullptr;
  // If the player picks season 3 and then 5, the answer for 3 finds no log for 5 and returns with
  // the standings still hidden; the answer for 5 then draws them.
  if (!log) return;
  const std::vector<Standing>& standings = log->rankList;
  // A season of fewer than three players leaves podium places empty.
  const auto at = [&](size_t i) { return i < standings.size() ? standings[i] : nullptr; };
  // The order matters: position i takes standing i.
  const Engine::Ref<B>* podium[kPodium] = {&rank1, &rank2, &rank3};
  // A place without a player gets a payload holding a null standing, which the bar accepts and
  // blanks; skipping the call would leave the last season's player there.
  for (size_t i = 0; i < kPodium; ++i)
    if (B* place = podium[i]->Get()) place->Create(Payload::Of(at(i)));
  std::vector<Payload> rows;
  // Null entries are skipped here, unlike on the podium. The other rows keep their numbers because
  // those come from the player's record.
  for (size_t i = kPodium; i < standings.size(); ++i)
    if (standings[i]) rows.push_back(Payload::Of(standings[i]));
  ZanGeRows::Refill(scrollView.Get(), B::kPrefabPath, std::move(rows));
  // Shown last, once podium and list are both filled.
  ShowObject(groupList, true);
}

void WeiMianZhanMingRenTangPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanMingRenTangPanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnTime.Get()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  Engine::Ref<P> self(this);
  // Read now, not in the callback, because the button may be gone by the time the picker exists.
  const Engine::Vector3 at = clicked->transform()->localPosition();
  ui->CreateAsync(PANEL_ID::WeiMianZhanMingRenTangSelectPanel, [self, at](Engine::GameObject* go) {
    S* picker = go ? go->GetComponent<S>() : nullptr;
    // The picker may fail to appear, or this panel may close while it is being created; in both
    // cases there is nothing to fill.
    if (!picker || !self.Get()) return;
    // The picker's callback looks the panel up again through the Ref, since it can also close
    // while the picker is open.
    picker->Create(
        [self](const WeiMianZhanSeason& season) {
          if (P* hall = self.Get()) hall->OnSelect(season);
        },
        at);
  });
}

}  // namespace Veyrun
