/*
 * Builds two confirm screens that advance a hymn hero or a hymn skill by one level, on top of a
 * shared base panel. Open creates the screen asynchronously and hands it an id and a hymn; Create
 * stores both and runs ShowView, which looks up the rows of the current and the next level and
 * passes levels, attributes and price to ShowCommon. ShowCommon then fills the labels, the
 * comparison bars and the cost. A click runs through the base BtnClick, which asks the subclass
 * for Price and Send and then locks the screen. From there it either closes on the hymn update or
 * is released by a notice, a lost connection or the timer.
 */
#include "features/collections/hymns/ZanGeJinJieConfirmPanel.h"

#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/hymns/ZanGeRows.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/collections/QunXingZanGeModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/CommonShuXingComponent.h"

namespace Veyrun {
namespace {

// Start and OnDestroy both pass this one table to SubscribeAll, with true and false, so an event
// added here is subscribed and unsubscribed together.
constexpr EventSubscription<ZanGeConfirmPanel> kConfirmEvents[] = {
    {Opcodes::RESPONSE_QunXingZanGe, &ZanGeConfirmPanel::OnQunXingZanGe},
    {Opcodes::RESPONSE_SUCCESS_PACKAGE, &ZanGeConfirmPanel::OnNotice},
    {GameEventTypeDefine::NetConnectError, &ZanGeConfirmPanel::OnNetError},
};

// Layout shared by both confirms. P is the concrete panel that becomes the script, while the
// labels, cost and button bind to members of the base C; only the two icon nodes differ, so the
// caller builds them and this function places them at x -160 and 160.
template <class P>
Prefab::Node Frame(const char* name, int32_t panelId, Prefab::Node before, Prefab::Node after) {
  using namespace Prefab;
  using C = ZanGeConfirmPanel;
  return std::move(Node(name)
                       .Add(Panel(0))
                       .Add(Script<P>([name = std::string(name), panelId](P& panel) {
                         // The name is captured as a std::string and not as the raw pointer, so
                         // the setup lambda owns its text whenever it runs. The base panel uses
                         // panelIdString as the prefix of its log messages.
                         panel.panelIdString = name;
                         panel.intPanelId = panelId;
                       }))
                       .Children({
                           Node("BtnCloseBg").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
                           std::move(before.At(-160, 220)),
                           std::move(after.At(160, 220)),
                           Node("txtLevel1").At(-160, 130).Add(Label().Size(120, 30).Depth(3), &C::txtLevel1),
                           Node("txtLevel2").At(160, 130).Add(Label().Size(120, 30).Depth(3), &C::txtLevel2),
                           Node("fitWidget")
                               .At(0, 0)
                               .Add(Widget().Size(520, 200), &C::fitWidget)
                               .Children({Node("cellContainer").Bind(&C::cellContainer)}),
                           Node("needResource")
                               .At(0, -160)
                               .Add(Widget().Size(300, 40), &CommonNeedResource::widget)
                               .Add(CommonNeedResource::WithStandardCells(), &C::needResource),
                           Node("btnTuPo")
                               .At(0, -240)
                               .Add(Sprite().Size(200, 64).Depth(2))
                               .Add(BoxCollider({200, 64, 0}))
                               .Add(Button())
                               .Bind(&C::btnTuPo),
                       }));
}

std::string Stage(int32_t level) { return std::to_string(level) + "阶"; }

// Creates the screen and delivers its data in the callback, since the panel does not exist until
// then. With no UIManager or a null hymn nothing opens. The callback holds the hymn by plain
// pointer and Create stores that same pointer, so the hymn has to outlive the screen.
template <class P>
void OpenConfirm(int32_t panelId, int32_t id, QunXingZanGeVo* hymn) {
  UIManager* ui = UIManager::Instance();
  if (!ui || !hymn) return;
  ui->CreateAsync(panelId, [panelId, id, hymn](Engine::GameObject* go) {
    // A null object and an object without the P script both end up as a null panel, so one check
    // covers the two cases.
    P* panel = go ? go->GetComponent<P>() : nullptr;
    if (!panel) {
      Engine::Debug::LogError("ZanGe: screen " + std::to_string(panelId) + " is no hymn confirm; nothing shown");
      return;
    }
    panel->Create(id, hymn);
  });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ZanGeJinJieConfirmBar

Prefab::Node ZanGeJinJieConfirmBar::Describe() {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmBar::Describe);
  using namespace Prefab;
  using B = ZanGeJinJieConfirmBar;
  return Node("ZanGeJinJieConfirmBar")
      .Add(Widget().Size(520, 40), &B::widget)
      .Add(Script<B>())
      .Children({
          Node("txtAttTypeNow").At(-200, 0).Add(Label().Size(140, 30).Depth(3), &B::txtAttTypeNow),
          Node("txtAttValueNow").At(-80, 0).Add(Label().Size(100, 30).Depth(3), &B::txtAttValueNow),
          Node("txtAttTypeNext").At(80, 0).Add(Label().Size(140, 30).Depth(3), &B::txtAttTypeNext),
          Node("txtAttValuetNext").At(200, 0).Add(Label().Size(100, 30).Depth(3), &B::txtAttValuetNext),
      });
}

// Stores copies of both sides before drawing, because ShowView reads only the members. That also
// lets the bar be redrawn later without the lists it came from.
void ZanGeJinJieConfirmBar::Create(const AttributeVo& now, const AttributeVo& next) {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmBar::Create, this, now, next);
  attributeVoNow = now;
  attributeVoNext = next;
  ShowView();
}

void ZanGeJinJieConfirmBar::ShowView() {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmBar::ShowView, this);
  // Each label is checked on its own, so a prefab without one of them still shows the rest. A code
  // that one side lacks arrives from Pair with value 0 and is drawn like any other value.
  if (Ui::Label* l = txtAttTypeNow.Get()) l->text = "全队" + AITool::GetAttributeDesc(attributeVoNow.attLogic);
  if (Ui::Label* l = txtAttTypeNext.Get()) l->text = "全队" + AITool::GetAttributeDesc(attributeVoNext.attLogic);
  if (Ui::Label* l = txtAttValueNow.Get()) l->text = "+" + ShuXingValueText(attributeVoNow.attValue);
  if (Ui::Label* l = txtAttValuetNext.Get()) l->text = "+" + ShuXingValueText(attributeVoNext.attValue);
}

// Matches the two lists in two passes. For now = {1:10, 2:5} and next = {2:8, 3:4}, the first pass
// gives (1:10, 1:0) and (2:5, 2:8); the second skips code 2 and adds (3:0, 3:4). Two empty lists
// give no pairs.
std::vector<std::pair<AttributeVo, AttributeVo>> ZanGeJinJieConfirmBar::Pair(const std::vector<AttributeVo>& now,
                                                                             const std::vector<AttributeVo>& next) {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmBar::Pair, now, next);
  const auto find = [](const std::vector<AttributeVo>& list, int32_t code) -> const AttributeVo* {
    for (const AttributeVo& a : list)
      if (a.attLogic == code) return &a;
    return nullptr;
  };
  std::vector<std::pair<AttributeVo, AttributeVo>> pairs;
  // Checking p.first is enough, because both halves of a pair carry the same code, even where one
  // side is a filled-in 0.
  const auto added = [&pairs](int32_t code) {
    for (const auto& p : pairs)
      if (p.first.attLogic == code) return true;
    return false;
  };
  for (const AttributeVo& a : now) {
    // A code repeated within a list is taken once, with the value of its first entry; later
    // entries are dropped, not summed. Callers whose lists may repeat a code have to merge them
    // first, as the hero confirm does.
    if (added(a.attLogic)) continue;
    const AttributeVo* b = find(next, a.attLogic);
    pairs.emplace_back(a, b ? *b : AttributeVo(a.attLogic, 0));
  }
  for (const AttributeVo& b : next) {
    if (added(b.attLogic)) continue;
    pairs.emplace_back(AttributeVo(b.attLogic, 0), b);
  }
  return pairs;
}

// ---------------------------------------------------------------------------------------------
// ZanGeConfirmPanel

void ZanGeConfirmPanel::Start() {
  VEYRUN_HOTFIX(&ZanGeConfirmPanel::Start, this);
  BasePanel::Start();
  // The click handler goes through a Ref and checks it, rather than capturing this, because the
  // button's callback is not tied to the panel's lifetime.
  Engine::Ref<ZanGeConfirmPanel> self(this);
  BindClick(btnTuPo.Get(), [self](Engine::GameObject* clicked) {
    if (ZanGeConfirmPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  // listening_ keeps a repeated Start from subscribing twice and tells OnDestroy whether there is
  // anything to unsubscribe.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kConfirmEvents, true);
  }
}

void ZanGeConfirmPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZanGeConfirmPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kConfirmEvents, false);
  }
  // The timer set in BtnClick may still be pending when the screen closes. It is removed with the
  // same object and method it was added with; this also runs when no request was ever sent.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &ZanGeConfirmPanel::OnSendTimeout));
}

// Common drawing step, called at the end of the hero's ShowView and in the middle of the skill's.
// Labels and price are set at once, while the bars appear when their template has loaded.
void ZanGeConfirmPanel::ShowCommon(int32_t levelNow, int32_t levelNext, const std::vector<AttributeVo>& now,
                                   const std::vector<AttributeVo>& next, const std::vector<DropVo>* price) {
  VEYRUN_HOTFIX(&ZanGeConfirmPanel::ShowCommon, this, levelNow, levelNext, now, next, price);
  if (Ui::Label* l = txtLevel1.Get()) l->text = Stage(levelNow);
  if (Ui::Label* l = txtLevel2.Get()) l->text = Stage(levelNext);
  // The pairs are worked out now and moved into the callback, so the lists passed by reference
  // need not survive until the template arrives.
  auto pairs = ZanGeJinJieConfirmBar::Pair(now, next);
  Engine::Ref<ZanGeConfirmPanel> self(this);
  // Starts a new show on loads_ before requesting anything. Subclasses that load more through
  // loads_ must do so after ShowCommon, so that their requests belong to this show.
  loads_.NewShow();
  loads_.LoadTemplate(ZanGeJinJieConfirmBar::kPrefabPath,
                      [self, pairs = std::move(pairs)](const CellAssets::Copier& copy) {
                        ZanGeConfirmPanel* panel = self.Get();
                        if (!panel) return;
                        std::vector<Ui::Widget*> widgets;
                        for (const auto& [a, b] : pairs) {
                          Engine::GameObject* go = copy(panel->cellContainer.Get());
                          ZanGeJinJieConfirmBar* bar = go ? go->GetComponent<ZanGeJinJieConfirmBar>() : nullptr;
                          // A copy without the bar script is skipped and its widget is left out,
                          // so the centring below works only with bars that were really filled.
                          if (!bar) continue;
                          widgets.push_back(bar->widget.Get());
                          bar->Create(a, b);
                        }
                        // Centring comes after the loop because it needs the complete list of bar
                        // widgets.
                        UITool::SetWidgetCenter(panel->fitWidget.Get(), widgets, false, 0);
                      });
  CommonNeedResource* cost = needResource.Get();
  if (!cost) return;
  // The cost is switched on again as well as off, so a show with a price after one without it is
  // visible.
  cost->gameObject()->SetActive(price != nullptr);
  if (price) cost->Create(*price, true);
}

// Runs the advance: checks the price, checks the stock, sends, then locks. The order matters,
// since a missing price or too few resources must leave the screen closable and the button usable.
void ZanGeConfirmPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZanGeConfirmPanel::BtnClick, this, clicked);
  // sent_ is never set back, so one screen calls Send at most once. After a release the player can
  // close the screen but has to open it anew to try again.
  if (!clicked || clicked != btnTuPo.Get() || sent_) return;
  // The price is asked for again here and comes from the same override that ShowView passed to
  // ShowCommon, so the amount checked matches the amount shown.
  const std::vector<DropVo>* price = Price();
  if (!price) {
    Engine::Debug::LogError(panelIdString + ": no level row with a price for " + std::to_string(id) + "; nothing sent");
    return;
  }
  if (!ResourceType::GetResourceEnough(*price, true, 1)) return;
  Send();
  sent_ = true;
  // Disabling the collider stops further clicks from reaching the button; sent_ is the guard in
  // the code itself.
  if (auto* area = clicked->GetComponent<Engine::BoxCollider>()) area->enabled = false;
  // closeable false together with sent_ true is what Waiting reports and what Release looks for.
  closeable = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // The wait is read from the settings at each send, with kDefaultTimeoutSeconds as the
    // fallback.
    const int64_t seconds = Settings::Current().GetInt(kTimeoutSetting, kDefaultTimeoutSeconds);
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &ZanGeConfirmPanel::OnSendTimeout), static_cast<float>(seconds), {},
                           gameObject());
  }
}

void ZanGeConfirmPanel::OnQunXingZanGe(const Payload& unused) {
  VEYRUN_HOTFIX(&ZanGeConfirmPanel::OnQunXingZanGe, this, unused);
  // Any hymn update closes the confirm: the screens underneath redraw from the model.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

// Common end of the three failure paths; why only goes into the log. It does nothing before a
// request is sent or once the screen is closable. So if a refusal arrives first, the timer that
// fires later finds closeable true and neither logs nor changes anything.
void ZanGeConfirmPanel::Release(const char* why) {
  VEYRUN_HOTFIX(&ZanGeConfirmPanel::Release, this, why);
  if (!sent_ || closeable) return;
  Engine::Debug::LogWarning(panelIdString + ": request unanswered (" + why + "); the screen can be closed again");
  closeable = true;
}

void ZanGeConfirmPanel::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&ZanGeConfirmPanel::OnNotice, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // tipData is shared by all requests, so the notice counts only if its requestId is the one this
  // subclass sends. A successType of 1 is ignored, because success closes the screen through the
  // hymn update instead.
  if (!tip || tip->successType == 1 || tip->requestId != RequestId()) return;
  Release("refused by the server");
}

void ZanGeConfirmPanel::OnNetError(const Payload& unused) {
  VEYRUN_HOTFIX(&ZanGeConfirmPanel::OnNetError, this, unused);
  Release("connection lost");
}

void ZanGeConfirmPanel::OnSendTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&ZanGeConfirmPanel::OnSendTimeout, this, unused);
  Release("time-out");
}

// ---------------------------------------------------------------------------------------------
// ZanGeJinJieConfirmPanel

ZanGeJinJieConfirmPanel::ZanGeJinJieConfirmPanel() = default;
// Defined here and not in the header because shown_ is a unique_ptr to HeroVo, which the header
// only forward-declares; deleting it needs the full type included above.
ZanGeJinJieConfirmPanel::~ZanGeJinJieConfirmPanel() = default;

Prefab::Node ZanGeJinJieConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmPanel::Describe);
  using P = ZanGeJinJieConfirmPanel;
  return Frame<P>("ZanGeJinJieConfirmPanel", PANEL_ID::ZanGeJinJieConfirmPanel,
                  BattleResultParts::HeroIconNode("imgIcon1", &P::imgIcon1),
                  BattleResultParts::HeroIconNode("imgIcon2", &P::imgIcon2));
}

void ZanGeJinJieConfirmPanel::Open(int32_t heroId, QunXingZanGeVo* hymn) {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmPanel::Open, heroId, hymn);
  OpenConfirm<ZanGeJinJieConfirmPanel>(PANEL_ID::ZanGeJinJieConfirmPanel, heroId, hymn);
}

// The id and the hymn must be stored before ShowView, which reads them from the members. Until it
// has found a row, Price returns null and a click sends nothing.
void ZanGeJinJieConfirmPanel::Create(int32_t id_, QunXingZanGeVo* hymn) {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmPanel::Create, this, id_, hymn);
  id = id_;
  qunXingZanGeVo = hymn;
  ShowView();
}

// Looks up the hero's level and its two rows, then compares base plus row attributes on both
// sides. With no hymn it returns and leaves the screen as it is.
void ZanGeJinJieConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmPanel::ShowView, this);
  if (!qunXingZanGeVo) return;
  qunXingZanGeHeroVo = qunXingZanGeVo->GetHero(id);
  // A hero without an entry in the hymn counts as level 0, so the comparison is then between rows
  // 0 and 1.
  const int32_t level = qunXingZanGeHeroVo ? qunXingZanGeHeroVo->level : 0;
  nowVo = ZanGeRows::HeroRow(id, level);
  nextVo = ZanGeRows::HeroRow(id, level + 1);
  // The message names the first row that is missing: at level 3 it says 3 if the current row is
  // absent, and 4 if only the next one is. Drawing goes on with what was found.
  if (!nowVo || !nextVo)
    Engine::Debug::LogError("ZanGeJinJieConfirmPanel: hymn hero " + std::to_string(id) + " lacks the row of level " +
                            std::to_string(nowVo ? level + 1 : level));
  // The icons need a HeroVo, so a bare one with just the template id is made. The panel owns it
  // through shown_ because both icons are given only a plain pointer.
  shown_ = std::make_unique<HeroVo>();
  shown_->templateId = id;
  if (HeroIcon* icon = imgIcon1.Get()) icon->Create(shown_.get());
  if (HeroIcon* icon = imgIcon2.Get()) icon->Create(shown_.get());
  // The base attributes go into both sides, so a bar shows the total before and after. Merge is
  // needed because a row may hold a code that the base list also has, and Pair would keep only the
  // first of the two.
  std::vector<AttributeVo> now = ZanGeRows::BaseAtts();
  if (nowVo) now.insert(now.end(), nowVo->atts.begin(), nowVo->atts.end());
  std::vector<AttributeVo> next = ZanGeRows::BaseAtts();
  if (nextVo) next.insert(next.end(), nextVo->atts.begin(), nextVo->atts.end());
  ShowCommon(nowVo ? nowVo->level : level, nextVo ? nextVo->level : level + 1, ZanGeRows::Merge(std::move(now)),
             ZanGeRows::Merge(std::move(next)), Price());
}

// The hero's price stands in the row of the current level: going from 3 to 4 costs what row 3
// lists. The skill confirm reads its price from the next row instead, so the two overrides are not
// interchangeable.
const std::vector<DropVo>* ZanGeJinJieConfirmPanel::Price() const {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmPanel::Price, this);
  return nowVo ? &nowVo->needResources : nullptr;
}

void ZanGeJinJieConfirmPanel::Send() {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmPanel::Send, this);
  GameMain* main = GameMain::instance.Get();
  if (!main) return;
  QunXingZanGeHeroPacket packet;
  packet.heroId = id;
  packet.operate = 0;
  main->Send(packet);
}

// Has to name the request that Send issues, as OnNotice uses it to recognise a refusal.
int32_t ZanGeJinJieConfirmPanel::RequestId() const {
  VEYRUN_HOTFIX(&ZanGeJinJieConfirmPanel::RequestId, this);
  return Opcodes::REQUEST_QunXingZanGeHero;
}

// ---------------------------------------------------------------------------------------------
// ZanGeSkillJinJieConfirmPanel

Prefab::Node ZanGeSkillJinJieConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&ZanGeSkillJinJieConfirmPanel::Describe);
  using namespace Prefab;
  using P = ZanGeSkillJinJieConfirmPanel;
  return Frame<P>("ZanGeSkillJinJieConfirmPanel", PANEL_ID::ZanGeSkillJinJieConfirmPanel,
                  std::move(Node("imgIcon1").Add(Texture().Size(100, 100).Depth(2), &P::imgIcon1)),
                  std::move(Node("imgIcon2").Add(Texture().Size(100, 100).Depth(2), &P::imgIcon2)));
}

void ZanGeSkillJinJieConfirmPanel::Open(int32_t skillId, QunXingZanGeVo* hymn) {
  VEYRUN_HOTFIX(&ZanGeSkillJinJieConfirmPanel::Open, skillId, hymn);
  OpenConfirm<ZanGeSkillJinJieConfirmPanel>(PANEL_ID::ZanGeSkillJinJieConfirmPanel, skillId, hymn);
}

// Same contract as the hero confirm: members first, then ShowView.
void ZanGeSkillJinJieConfirmPanel::Create(int32_t id_, QunXingZanGeVo* hymn) {
  VEYRUN_HOTFIX(&ZanGeSkillJinJieConfirmPanel::Create, this, id_, hymn);
  id = id_;
  qunXingZanGeVo = hymn;
  ShowView();
}

// Works like the hero version but compares the rows' own attributes, without the base list and
// without merging.
void ZanGeSkillJinJieConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&ZanGeSkillJinJieConfirmPanel::ShowView, this);
  if (!qunXingZanGeVo) return;
  qunXingZanGeSkillVo = qunXingZanGeVo->GetSkill(id);
  // A skill the hymn has no entry for is treated as level 0, and row 1 is then the target.
  const int32_t level = qunXingZanGeSkillVo ? qunXingZanGeSkillVo->level : 0;
  nowVo = ZanGeRows::SkillRow(id, level);
  nextVo = ZanGeRows::SkillRow(id, level + 1);
  if (!nowVo || !nextVo)
    Engine::Debug::LogError("ZanGeSkillJinJieConfirmPanel: hymn skill " + std::to_string(id) +
                            " lacks the row of level " + std::to_string(nowVo ? level + 1 : level));
  // Pictures load after the copy of the list below; a later show replaces both.
  std::vector<AttributeVo> now = nowVo ? nowVo->atts : std::vector<AttributeVo>{};
  std::vector<AttributeVo> next = nextVo ? nextVo->atts : std::vector<AttributeVo>{};
  ShowCommon(level, level + 1, now, next, Price());
  // Requested after ShowCommon, which starts the new show on the same loads_. A side without a row
  // requests no picture.
  if (nowVo) loads_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(nowVo->icon), imgIcon1);
  if (nextVo) loads_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(nextVo->icon), imgIcon2);
}

// The price is listed in the row being reached: going from 3 to 4 costs what row 4 lists. If
// either row is missing the result is null, which hides the cost and makes BtnClick log and send
// nothing.
const std::vector<DropVo>* ZanGeSkillJinJieConfirmPanel::Price() const {
  VEYRUN_HOTFIX(&ZanGeSkillJinJieConfirmPanel::Price, this);
  return nowVo && nextVo ? &nextVo->needResources : nullptr;
}

void ZanGeSkillJinJieConfirmPanel::Send() {
  VEYRUN_HOTFIX(&ZanGeSkillJinJieConfirmPanel::Send, this);
  GameMain* main = GameMain::instance.Get();
  if (!main) return;
  QunXingZanGeSkillPacket packet;
  packet.skillId = id;
  main->Send(packet);
}

int32_t ZanGeSkillJinJieConfirmPanel::RequestId() const {
  VEYRUN_HOTFIX(&ZanGeSkillJinJieConfirmPanel::RequestId, this);
  return Opcodes::REQUEST_QunXingZanGeSkill;
}

}  // namespace Veyrun
