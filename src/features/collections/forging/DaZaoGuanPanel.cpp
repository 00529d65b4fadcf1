/*
 * Runs the two forging halls, where the player pays stones or diamonds for a single draw or a
 * ten-draw and then sees the result. The functions in Forging price a draw, ask before spending
 * diamonds and send the request; the panel supplies the owned stones and the draw rows. Once a
 * request is sent, ifClick and the mask block further draws until a result screen opens, the draw
 * is refused, the connection drops or the wait runs out. The counter serial_ tells a current
 * time-out from an outdated one. Package cells below the hall show exhibits from the model and
 * open their details.
 */
#include "features/collections/forging/DaZaoGuanPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/exhibits/ChenLiePinPanel.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "features/collections/forging/DaZaoGuanFirstRewardPanel.h"
#include "features/collections/forging/DaZaoGuanRewardPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/economy/ChouJiangModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/economy/RecruitTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonResourceCell.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace Forging {

// The result has two shapes: byStones set means the owned stones pay for everything, otherwise
// price is the diamonds to ask for and stones is how many they buy. PayThen branches on byStones
// alone.
DrawCost CostOf(const StaticChouJiangVo& row, int64_t owned, bool single) {
  VEYRUN_HOTFIX_AS(&CostOf, "Forging.CostOf", row, owned, single);
  DrawCost cost;
  if (row.num <= 0) {
    // Stones cannot be counted against a draw that costs none: the whole draw is bought.
    static bool logged = false;
    // The flag is static, so only the first such row met during a run is logged, however often the
    // button is pressed.
    if (!logged) {
      logged = true;
      Engine::Debug::LogError("Forging: draw row " + std::to_string(row.id) +
                              " costs 0 stones per draw; the draw is offered for diamonds");
    }
    // With price 100 and times 10, a ten-draw costs 1000 diamonds here and a single draw 100.
    // Returning now also keeps a zero num away from the division below.
    const int64_t times = single ? 1 : row.times;
    cost.price = static_cast<int64_t>(row.price) * times;
    cost.stones = 0;
    return cost;
  }
  if (single) {
    if (owned >= row.num) {
      cost.byStones = true;
      return cost;
    }
    // A single draw gives no credit for a partial holding: with num 5 and 3 stones owned, the full
    // price is asked and 5 stones are named.
    cost.price = row.price;
    cost.stones = row.num;
    return cost;
  }
  if (owned >= static_cast<int64_t>(row.num) * row.times) {
    cost.byStones = true;
    return cost;
  }
  // Only whole draws are covered by stones.
  const int64_t covered = owned > 0 ? owned / row.num : 0;
  // Here owned is below num * times, so at least one draw is missing. With num 2, times 10 and 7
  // stones, 7 / 2 covers 3 draws and the odd stone counts for nothing; 7 draws are missing, so the
  // price is 7 times row.price and 14 stones are bought.
  const int64_t missing = row.times - covered;
  cost.price = static_cast<int64_t>(row.price) * missing;
  cost.stones = static_cast<int64_t>(row.num) * missing;
  return cost;
}

// The diamonds come first in the sentence and the stones second, both taken from CostOf. They are
// both int64_t, so swapped arguments would still compile.
std::string ShortfallText(int64_t price, int64_t stones) {
  VEYRUN_HOTFIX_AS(&ShortfallText, "Forging.ShortfallText", price, stones);
  return "陈列品原石不足，是否立即消耗" + std::to_string(price) + "钻石购买" + std::to_string(stones) +
         "颗陈列品原石并打造";
}

// Runs action at once when stones suffice, otherwise only after the player confirms the diamond
// price. The caller must not assume that action has run when this returns, and on a null row or
// without a UIManager it does not run.
void PayThen(const StaticChouJiangVo* row, int64_t owned, bool single, std::function<void()> action) {
  VEYRUN_HOTFIX_AS(&PayThen, "Forging.PayThen", row, owned, single, action);
  if (!row) {
    Engine::Debug::LogError("Forging: no draw row; nothing sent");
    return;
  }
  const DrawCost cost = CostOf(*row, owned, single);
  if (cost.byStones) {
    if (action) action();
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("Forging: no panel manager for the diamond question; nothing sent");
    return;
  }
  ConfirmRequest request;
  request.desc = ShortfallText(cost.price, cost.stones);
  request.exceptGuide = true;
  // The confirm callback runs later, so it keeps its own copy of the price and takes over the
  // action instead of referring to locals of this call.
  const int64_t price = cost.price;
  request.OK = CallBackFunctionWithObject::Named(nullptr, "Forging.BuyStones",
                                                 [price, action = std::move(action)](const Payload&) {
                                                   // The diamonds are read when the player confirms,
                                                   // not when the question opens, because the balance
                                                   // may change while the question is on screen. A
                                                   // balance equal to the price is enough.
                                                   RoleVo* role = ModelOf(&ModelSet::roleVo);
                                                   if (!role || role->zuanshi < price) {
                                                     ExhibitParts::Tip(kNoDiamondTip);
                                                     return;
                                                   }
                                                   if (action) action();
                                                 });
  ui->CreateConfirmPanel(std::move(request));
}

// True means the packet was handed to the entry object, not that the server accepted the draw;
// that answer arrives through OnSuccess. False tells the caller to leave the buttons unlocked.
bool SendDraw(int32_t id) {
  VEYRUN_HOTFIX_AS(&SendDraw, "Forging.SendDraw", id);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("Forging: no entry object; draw " + std::to_string(id) + " not sent");
    return false;
  }
  ChouJiangChenLiePinPacket packet;
  packet.id = id;
  main->Send(packet);
  return true;
}

// The row stays the property of the table pool, so callers hold a plain pointer and must not
// delete it. Null is a normal return for an unknown id or unloaded tables, and PayThen and
// ShowLabels both handle it.
const StaticChouJiangVo* DrawRow(int32_t id) {
  VEYRUN_HOTFIX_AS(&DrawRow, "Forging.DrawRow", id);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticZhaoMuPool* pool = tables ? tables->staticZhaoMuPool.get() : nullptr;
  const StaticChouJiangVo* row = pool ? pool->GetStaticDataVo(id) : nullptr;
  if (!row) Engine::Debug::LogError("Forging: no draw row " + std::to_string(id));
  return row;
}

// The callback captures the shared pointer by value, so the exhibit stays alive until the panel
// has been created. No destroy callback is passed, so nothing here is told when the show closes.
void OpenShow(std::shared_ptr<ChenLiePinVo> vo) {
  VEYRUN_HOTFIX_AS(&OpenShow, "Forging.OpenShow", vo);
  if (!vo) return;
  ExhibitParts::Open(PANEL_ID::DaZaoGuanFirstRewardPanel, [vo](Engine::GameObject& panel) {
    if (auto* show = panel.GetComponent<DaZaoGuanFirstRewardPanel>()) show->Create(vo, nullptr);
  });
}

}  // namespace Forging

namespace {

using P = DaZaoGuanPanel;
using C = DaZaoGuanPackageCell;

Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Widget().Size(200, 80)).Add(BoxCollider({200, 80, 0})).Add(Button()).Bind(field));
}

constexpr int32_t kSoundChannel = 1;

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundChannel);
}

// Colours 1 to 3 have a frame. For other values the cell leaves its sprite name as it is, so a new
// colour needs a case here before it shows its own frame.
std::string FrameOf(int32_t color) {
  switch (color) {
    case 1: return "TY_kuang_lan";
    case 2: return "TY_kuang_zi";
    case 3: return "TY_kuang_cheng";
    default: return "";
  }
}

}  // namespace

// Static, so both halls share one lock. It also outlives a closed panel, which is why Start resets
// it.
bool DaZaoGuanPanel::ifClick = false;

// The node has two faces, objActive and objInactive, and Create shows exactly one of them.
Prefab::Node DaZaoGuanPackageCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&DaZaoGuanPackageCell::Describe, name);
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(120, 150))
                       .Add(BoxCollider({120, 150, 0}))
                       .Add(Button())
                       .Bind(&C::btn)
                       .Children({
                           Node("objActive").Bind(&C::objActive).Children({
                               Node("imgBg").Add(Sprite().Size(120, 150), &C::imgBg),
                               Node("imgIcon").At(0, 10).Add(Texture().Size(100, 100).Depth(2), &C::imgIcon),
                               Node("txtName").At(0, -60).Add(Label().Size(120, 30).Depth(3), &C::txtName),
                               Node("objNew").At(45, 60).Add(Sprite().Size(30, 30).Depth(4)).Bind(&C::objNew),
                           }),
                           Node("objInactive").Add(Sprite().Size(120, 150)).Bind(&C::objInactive),
                       }));
}

void DaZaoGuanPackageCell::Start() {
  VEYRUN_HOTFIX(&DaZaoGuanPackageCell::Start, this);
  // The click handler holds a Ref instead of a raw this, so a click that arrives after the cell is
  // gone does nothing.
  Engine::Ref<C> self(this);
  BindClick(btn.Get(), [self](Engine::GameObject*) {
    if (C* cell = self.Get()) cell->OnClick();
  });
}

// Called again on the same cell at each package refresh, so it must set both faces every time. A
// null exhibit and an exhibit without a table row both give the inactive face.
void DaZaoGuanPackageCell::Create(std::shared_ptr<ChenLiePinVo> vo) {
  VEYRUN_HOTFIX(&DaZaoGuanPackageCell::Create, this, vo);
  chenLiePinVo = std::move(vo);
  // Placed before the early return so that it also runs when a filled cell turns empty, and before
  // LoadTexture so that the new icon belongs to the new show.
  assetHandles.NewShow();
  const StaticChenLiePinVo* row = chenLiePinVo ? chenLiePinVo->staticChenLiePinVo() : nullptr;
  ShowObject(objActive, row != nullptr);
  ShowObject(objInactive, row == nullptr);
  if (!row) return;
  ExhibitParts::SetText(txtName, row->name);
  assetHandles.LoadTexture(ResourcePathStartDefine::GetChenLiePin(row->icon), imgIcon);
  ShowObject(objNew, chenLiePinVo->newTip);
  const std::string frame = FrameOf(row->color);
  if (Ui::Sprite* bg = imgBg.Get(); bg && !frame.empty()) bg->spriteName = frame;
}

void DaZaoGuanPackageCell::OnClick() {
  VEYRUN_HOTFIX(&DaZaoGuanPackageCell::OnClick, this);
  if (!chenLiePinVo || !chenLiePinVo->staticChenLiePinVo()) return;
  // A refresh can give this cell another exhibit before the detail panel is ready. The local copy
  // makes the callback open the one that was tapped.
  std::shared_ptr<ChenLiePinVo> vo = chenLiePinVo;
  ExhibitParts::Open(PANEL_ID::ChenLiePinPanel, [vo](Engine::GameObject& panel) {
    if (auto* detail = panel.GetComponent<ChenLiePinPanel>()) detail->Create(vo);
  });
  // The mark is cleared on the shared exhibit as well as on screen; otherwise the next ShowPackage
  // would read newTip and bring the mark back.
  vo->newTip = false;
  ShowObject(objNew, false);
}

void DaZaoGuanPackageCell::OnDestroy() {
  VEYRUN_HOTFIX(&DaZaoGuanPackageCell::OnDestroy, this);
  assetHandles.NewShow();
}

// One description serves both halls. Each binds just one of btnActive and btnReturnActive, so the
// other reference stays empty and code using them must allow for null.
Prefab::Node DaZaoGuanPanel::Describe(int32_t panelId) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::Describe, panelId);
  using namespace Prefab;
  const bool second = panelId == PANEL_ID::DaZaoGuanPanel2;
  std::vector<Node> hallButtons;
  hallButtons.push_back(ButtonNode(second ? "btnReturnActive" : "btnActive", 540, 300,
                                   second ? &P::btnReturnActive : &P::btnActive));
  return std::move(
      Node(second ? "DaZaoGuanPanel2" : "DaZaoGuanPanel")
          .Add(Panel(0))
          .Add(Script<P>([panelId, second](P& panel) {
            panel.panelIdString = second ? "DaZaoGuanPanel2" : "DaZaoGuanPanel";
            panel.intPanelId = panelId;
            // The second hall draws with ids 5 and 6. Since BtnClick gives the free ten-draw only
            // when ZhaoMuId2 is 4, this hall always goes through PayThen.
            if (second) {
              panel.ZhaoMuId1 = 5;
              panel.ZhaoMuId2 = 6;
            }
          }))
          .Children({
              Node("BtnClose").At(-560, 560).Add(Widget().Size(80, 80)).Add(BoxCollider({80, 80, 0})).Add(Button())
                  .Bind(&BasePanel::btnCloseBgs),
              Node("skeleton").At(0, 200).Add(Widget().Size(500, 500)).Add(Script<Engine::SkeletonAnimation>(),
                                                                            &P::skeletonAnimation),
              Node("txtBaoDi").At(0, -120).Add(Label().Size(200, 30), &P::txtBaoDi),
              ButtonNode("btnOne", -200, -300, &P::btnOne),
              ButtonNode("btnTen", 200, -300, &P::btnTen),
              Node("txtOne").At(-200, -360).Add(Label().Size(120, 30), &P::txtOne),
              Node("txtTen").At(200, -360).Add(Label().Size(120, 30), &P::txtTen),
              ButtonNode("btnInfo", -540, 400, &P::btnInfo),
              ButtonNode("btnChenLiePin", -540, -500, &P::btnChenLiePin),
              ButtonNode("btnShop", 540, -500, &P::btnShop),
              Node("ptDaZao").At(260, -260).Add(Sprite().Size(24, 24)).Bind(&P::ptDaZao),
              Node("hallButtons").Children(std::move(hallButtons)),
              Node("danchouquanCell")
                  .At(400, 560)
                  .Add(Widget().Size(200, 40), &CommonResourceCell::widget)
                  .Add(Script<CommonResourceCell>([](CommonResourceCell& cell) {
                         // This cell is more than a display: Stones() reads its num as the owned
                         // amount, so its type and id decide what the draws are paid with.
                         cell.resourceType = ResourceType::DROP_COMMONITEM;
                         cell.resourceId = kStoneItem;
                       }),
                       &P::danchouquanCell)
                  .Children({
                      Node("Icon").At(-70, 0).Add(Texture().Size(40, 40), &CommonResourceCell::texIcon),
                      Node("Num").Add(Label().Size(100, 30), &CommonResourceCell::txtNum),
                  }),
              Node("packageCells").At(0, -450).Children({DaZaoGuanPackageCell::Describe("cell")
                                                             .Repeat(kPackageCells)
                                                             .Add(Script<DaZaoGuanPackageCell>(), &P::packageCells)}),
              // Over everything, taking every tap while a draw is under way.
              Node("objMask").Add(Widget().Size(1280, 1280).Depth(100)).Add(BoxCollider({1280, 1280, 0})).Bind(&P::objMask),
          }));
}

void DaZaoGuanPanel::Start() {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::Start, this);
  // OnDestroy does not touch this flag, so a hall closed in the middle of a draw would otherwise
  // leave the draw buttons dead in the next one.
  ifClick = false;
  BasePanel::Start();
  ShowObject(objMask, false);
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnOne.Get(), btnTen.Get(), btnInfo.Get(), btnChenLiePin.Get(), btnShop.Get(),
                                     btnActive.Get(), btnReturnActive.Get()})
    if (button)
      BindClick(button, [self](Engine::GameObject* clicked) {
        if (P* panel = self.Get()) panel->BtnClick(clicked);
      });
  const ChenLiePinModel* exhibits = ExhibitParts::Model();
  // The entry to the second hall appears only when the model exists and reports it open. In the
  // second hall btnActive is empty and this is skipped.
  if (btnActive) ShowObject(btnActive, exhibits && exhibits->newChenLiePinOpen);
  Listen(true);
  // The packet listeners double as plain refresh methods; they ignore their payload, so an empty
  // one is enough for the first fill.
  ShowPackage({});
  Play("dazaoguan_idle", true);
  ChouJiangModel* draws = ModelOf(&ModelSet::choujiangModel);
  chouJiangVo = draws ? draws->GetZhaoMuVo(ChouJiangId) : nullptr;
  // A missing record is replaced by a fresh one, so the guarantee label still gets a number.
  if (!chouJiangVo) chouJiangVo = std::make_shared<ChouJiangVo>();
  staticChouJiangVo1 = Forging::DrawRow(ZhaoMuId1);
  staticChouJiangVo10 = Forging::DrawRow(ZhaoMuId2);
  // Must follow the loading of the record and both rows, since all three labels are computed from
  // them.
  ShowLabels({});
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // Paired with the false sent in OnDestroy; both must stay, or the home city would be told to
  // hide and never told to return.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
}

void DaZaoGuanPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  // A result screen whose delay is still running is not opened.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
}

// Adding and removing walk the same table, so a listener added to it is also removed on closing
// without a second list to maintain.
void DaZaoGuanPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::Listen, this, on);
  // Makes repeated calls harmless: a second Listen(true) would otherwise register each handler
  // twice and handle one answer two times.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  const std::pair<int32_t, CallBackFunctionWithObject> rows[] = {
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnSuccess)},
      {Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject::Make(this, &P::ShowPackage)},
      {Opcodes::RESPONSE_CHOUJIANG, CallBackFunctionWithObject::Make(this, &P::ShowLabels)},
      {GameEventTypeDefine::NetConnectError, CallBackFunctionWithObject::Make(this, &P::OnNetDrop)},
  };
  for (const auto& [code, listener] : rows) {
    if (on)
      events.AddListener(code, listener);
    else
      events.RemoveListener(code, listener);
  }
}

void DaZaoGuanPanel::ShowLabels(const Payload& unused) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::ShowLabels, this, unused);
  // Not clamped: a counter past the guarantee reads 0 or below.
  if (chouJiangVo) ExhibitParts::SetText(txtBaoDi, std::to_string(Forging::kBaoDiTimes - chouJiangVo->baodiTime));
  // Shows the full stone cost of the draw, not the shortfall: num 1 and times 10 read 10, however
  // many stones are owned. The cast comes before the multiplication so that the product is
  // computed in 64 bits.
  const auto cost = [](const StaticChouJiangVo* row) {
    return row ? std::to_string(static_cast<int64_t>(row->num) * row->times) : std::string("0");
  };
  ExhibitParts::SetText(txtOne, cost(staticChouJiangVo1));
  ExhibitParts::SetText(txtTen, cost(staticChouJiangVo10));
}

// Fills the cells from the end of the model's list. With 6 exhibits, cell 0 takes index 5, cell 5
// takes index 0 and cell 6 gets null and turns inactive. The test k < n also protects the model
// pointer, because n is 0 without a model, and keeps n - 1 - k from wrapping below zero.
void DaZaoGuanPanel::ShowPackage(const Payload& unused) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::ShowPackage, this, unused);
  const ChenLiePinModel* model = ExhibitParts::Model();
  const size_t n = model ? model->chenliepin.size() : 0;
  for (size_t k = 0; k < packageCells.size(); ++k)
    if (DaZaoGuanPackageCell* cell = packageCells[k].Get()) cell->Create(k < n ? model->chenliepin[n - 1 - k] : nullptr);
  ShowObject(ptDaZao, RedPointManager::Instance().blDaZao);
}

int64_t DaZaoGuanPanel::Stones() const {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::Stones, this);
  const CommonResourceCell* cell = danchouquanCell.Get();
  // Without the cell the count is 0, so PayThen then asks for diamonds for the whole draw.
  return cell ? cell->num : 0;
}

// All animations share track 0, so each call replaces the one playing. The draw animations run
// once, and the idle loop has to be started again by OpenSingle or OpenTen.
void DaZaoGuanPanel::Play(const char* name, bool loop) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::Play, this, name, loop);
  if (Engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) skeleton->SetAnimation(0, name, loop);
}

void DaZaoGuanPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::BtnClick, this, btn);
  // Needed for the comparisons below as well: one hall button is always unbound, and a null btn
  // would match its empty reference.
  if (!btn) return;
  Engine::Ref<P> self(this);
  // Builds the action that PayThen may run much later, after the confirm question. It therefore
  // checks again that the hall still exists and that no draw has started meanwhile, and it locks
  // the buttons only if the packet really went out.
  auto draw = [self](int32_t id) {
    return [self, id] {
      P* panel = self.Get();
      if (!panel || ifClick) return;
      if (Forging::SendDraw(id)) panel->Sent();
    };
  };
  UIManager* ui = UIManager::Instance();
  if (btn == btnOne.Get()) {
    // Stops the press before a diamond question can open; the check inside the action comes too
    // late for that.
    if (ifClick) return;
    Forging::PayThen(staticChouJiangVo1, Stones(), true, draw(ZhaoMuId1));
  } else if (btn == btnTen.Get()) {
    if (ifClick) return;
    // The free ten-draw is the first hall's; the server checks it.
    if (chouJiangVo && chouJiangVo->shilianTime == 0 && ZhaoMuId2 == 4) {
      // Runs the action directly, without PayThen, so no stones are counted and no diamonds are
      // asked for.
      draw(ZhaoMuId2)();
      return;
    }
    Forging::PayThen(staticChouJiangVo10, Stones(), false, draw(ZhaoMuId2));
  } else if (btn == btnChenLiePin.Get()) {
    // Uses intPanelId so that the right hall closes whichever one this is. Destroying it may end
    // this object, so nothing after this line may use its members.
    if (ui) ui->Destroy(intPanelId);
    ExhibitParts::Open(PANEL_ID::ChenLiePinListPanel);
  } else if (btn == btnShop.Get()) {
    ExhibitParts::Open(PANEL_ID::ChongZhiChenLiePinPanel);
  } else if (btn == btnInfo.Get()) {
    ExhibitParts::Open(PANEL_ID::DaZaoInfoPanel);
  } else if (btn == btnActive.Get()) {
    // The halls replace each other: the current one is closed before the other opens. The shop and
    // info screens instead open while the hall stays.
    if (ui) ui->Destroy(PANEL_ID::DaZaoGuanPanel);
    ExhibitParts::Open(PANEL_ID::DaZaoGuanPanel2);
  } else if (btn == btnReturnActive.Get()) {
    if (ui) ui->Destroy(PANEL_ID::DaZaoGuanPanel2);
    ExhibitParts::Open(PANEL_ID::DaZaoGuanPanel);
  }
}

// Called only after the request was handed over. It locks the buttons first and then starts the
// wait that unlocks them if no answer comes.
void DaZaoGuanPanel::Sent() {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::Sent, this);
  ShowObject(objMask, true);
  ifClick = true;
  // The new number travels with the timer as its payload. If serial_ goes from 4 to 5 here and a
  // result raises it to 6, the timer still brings 5 and is ignored.
  ++serial_;
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnAnswerTimeout), kAnswerWait, Payload(serial_), gameObject());
}

// The common way out of a draw, whatever ended it. A null why marks the normal end and logs
// nothing; a reason is logged only if a draw was really under way.
void DaZaoGuanPanel::Release(const char* why) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::Release, this, why);
  if (why && ifClick) Engine::Debug::LogWarning(std::string("DaZaoGuanPanel: the draw buttons work again: ") + why);
  ifClick = false;
  ++serial_;  // a pending time-out no longer acts
  ShowObject(objMask, false);
}

// This answer type serves many requests, so the request id must be checked before the result is
// used.
void DaZaoGuanPanel::OnSuccess(const Payload& unused) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::OnSuccess, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  if (!tip) return;
  // A refusal may carry either of two request ids, while a result is accepted under
  // kResultRequestId alone. The test for refusal must come first, since both share that id.
  if (tip->successType != 1 && (tip->requestId == Forging::kResultRequestId ||
                                tip->requestId == Opcodes::REQUEST_DAZAOCHOUJIANG)) {
    // The server refused the draw: no result follows.
    if (ifClick) Release("the draw was refused");
    return;
  }
  if (tip->requestId != Forging::kResultRequestId) return;
  TimeLine* timeLine = TimeLine::GetInstance();
  // Values 3 and 5 take the single-draw path, 4 and 6 the ten-draw path. The last two of each, 5
  // and 6, are the ids the second hall sends.
  if (tip->param1 == 3 || tip->param1 == 5) {
    std::vector<DropVo> drops = DropVo::GetList(tip->param2);
    if (drops.empty()) {
      Engine::Debug::LogError("DaZaoGuanPanel: the single draw's result \"" + tip->param2 + "\" cannot be read");
      // Unlocks at once, because no result screen will open whose callback could do it.
      Release("no readable result");
      return;
    }
    Play("dazaoguan_yici", false);
    // The answer has arrived, so the waiting time-out is made stale. The buttons stay locked
    // through the animation until the result screen opens.
    ++serial_;
    if (timeLine)
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OpenSingle), danchouDelay, Payload::Of(drops.front()),
                             gameObject());
  } else if (tip->param1 == 4 || tip->param1 == 6) {
    std::vector<DropVo> drops = DropVo::GetList(tip->param2);
    PlaySound("UI/28-dzg");
    Play("dazaoguan_shici", false);
    ++serial_;
    if (timeLine)
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OpenTen), shilianDelay, Payload::Of(std::move(drops)),
                             gameObject());
  }
}

void DaZaoGuanPanel::OpenSingle(const Payload& drop) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::OpenSingle, this, drop);
  const DropVo* entry = drop.As<DropVo>();
  if (!entry) return;
  // The screen's callback may run after the payload is gone, so the drop is copied and captured by
  // value.
  const DropVo dropVo = *entry;
  Play("dazaoguan_idle", true);
  Engine::Ref<P> self(this);
  ExhibitParts::Open(PANEL_ID::DaZaoGuanRewardPanel, [self, dropVo](Engine::GameObject& go) {
    if (auto* result = go.GetComponent<DaZaoGuanRewardPanel>()) result->Create(dropVo);
    // A drawn exhibit gets its own show as well, opened from inside this callback so that it
    // follows the result screen. The exhibit must already be in the model; otherwise only the
    // result is shown.
    if (dropVo.itemType == ResourceType::DROP_CHENLIEPIN) {
      const ChenLiePinModel* model = ExhibitParts::Model();
      std::shared_ptr<ChenLiePinVo> vo = model ? model->GetChenLiePin(dropVo.itemId) : nullptr;
      if (vo)
        Forging::OpenShow(vo);
      else
        Engine::Debug::LogError("DaZaoGuanPanel: exhibit " + std::to_string(dropVo.itemId) + " is not owned; no show");
    }
    // Unlocking waits until the result screen exists, so no second draw can slip in before it. The
    // Ref covers a hall that was closed in the meantime.
    if (P* panel = self.Get()) panel->Release(nullptr);
  });
}

void DaZaoGuanPanel::OpenTen(const Payload& drops) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::OpenTen, this, drops);
  const auto* list = drops.As<std::vector<DropVo>>();
  // A payload of another type becomes an empty list; the screen still opens, and its callback
  // still unlocks the buttons.
  std::vector<DropVo> dropList = list ? *list : std::vector<DropVo>{};
  Play("dazaoguan_idle", true);
  Engine::Ref<P> self(this);
  // Copied out of the panel because the callback needs both ids even if the hall has been closed
  // by then.
  const int32_t id1 = ZhaoMuId1, id2 = ZhaoMuId2;
  ExhibitParts::Open(PANEL_ID::DaZaoGuanTenRewardPanel, [self, dropList, id1, id2](Engine::GameObject& go) {
    if (auto* result = go.GetComponent<DaZaoGuanTenRewardPanel>()) result->Create(dropList, id1, id2);
    if (P* panel = self.Get()) panel->Release(nullptr);
  });
}

void DaZaoGuanPanel::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::OnNetDrop, this, unused);
  // The answer may be lost with the connection, so the buttons are freed without waiting for the
  // time-out. With no draw under way there is nothing to undo.
  if (ifClick) Release("the connection was lost");
}

void DaZaoGuanPanel::OnAnswerTimeout(const Payload& serial) {
  VEYRUN_HOTFIX(&DaZaoGuanPanel::OnAnswerTimeout, this, serial);
  // Acts only if a draw is still under way and it is the same one that started this timer; an
  // older timer must not unlock a newer draw.
  if (!ifClick || serial.AsInt() != serial_) return;
  Release("no result within 10 s");
}

}  // namespace Veyrun
