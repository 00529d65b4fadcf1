/*
 * Shows one equipment part of a hero and lets the player raise it by holding a button or by a
 * one-key raise. Create picks the hero's equipment table and level, configures the hold control
 * and calls Show, which draws the locked or open face, the attribute bars and the cost. Presses go
 * to control_, which works through the callbacks built in MakeHost and comes back to Send for the
 * packet. Replies return through the subscribed events. Asynchronous callbacks hold a Ref to the
 * item and check it first, because the item may be destroyed while they wait.
 */
#include "ui/hero/equip/EquipInfoItem.h"

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/HeroPackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/equip/EquipAttBar.h"
#include "ui/hero/equip/EquipPrefabs.h"
#include "ui/hero/equip/HeroEquipBodyCell.h"
#include "ui/hero/equip/HeroEquipJinJieConfirmPanel.h"
#include "ui/hero/rank/HeroJinJieResultPanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using I = EquipInfoItem;

// Role and package replies can change what the player can afford, so they refresh the cost; the
// hero reply goes to the hold control's check. Start and OnDestroy pass this same table, which
// keeps subscribing and unsubscribing matched.
constexpr EventSubscription<I> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_INFO, &I::UpdateCost},
    {Opcodes::RESPONSE_PACKAGE, &I::UpdateCost},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &I::CheckShengJie},
};

constexpr Engine::Color kLockedTint{0, 0, 0, 1};
constexpr Engine::Color kOpenTint{1, 1, 1, 1};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void DestroyChildren(Engine::Transform* parent) {
  if (!parent) return;
  // Runs from the last child to the first, so the indexes still to be visited stay valid even if a
  // child leaves the parent at once.
  for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

int32_t RoleLevel() {
  const DataPool* pool = DataPool::instance;
  const ModelSet* models = pool ? pool->models.get() : nullptr;
  return models && models->roleVo ? models->roleVo->level : 0;
}

Prefab::Node Face(const char* name, Engine::Ref<Engine::GameObject> I::*field) {
  using namespace Prefab;
  return std::move(Node(name).Add(Prefab::Sprite().Size(180, 64)).Bind(field).Children({
      Node("Label").Add(Prefab::Label().Size(120, 30)),
  }));
}

}  // namespace

// Shared by all items: the equipment id of the part pressed last. CheckShengJie compares it with
// its own id to tell whether a reply concerns this part.
int32_t EquipInfoItem::nowPressId = 1;

std::string EquipInfoItem::GetWeiJieIcon(int32_t lLevel) {
  VEYRUN_HOTFIX(&EquipInfoItem::GetWeiJieIcon, lLevel);
  return HeroEquipBodyCell::GetWeiJieIcon(lLevel);
}

std::string EquipInfoItem::PartName(int32_t part) {
  VEYRUN_HOTFIX(&EquipInfoItem::PartName, part);
  switch (part) {
    case 2:
      return "铠甲";
    case 3:
      return "鞋子";
    default:
      return "武器";
  }
}

// Finds the part number by comparing the id with the hero template's three equipment ids: weapon
// 1, clothes 2, accessory 3. An id that matches none, or a hero without a template, is logged and
// gives 0.
int32_t EquipInfoItem::EquipType(const HeroVo* hero, int32_t equipId) {
  VEYRUN_HOTFIX(&EquipInfoItem::EquipType, hero, equipId);
  const StaticHeroVo* templ = hero ? hero->staticHeroVo() : nullptr;
  if (templ) {
    if (equipId == templ->wuqiId) return 1;
    if (equipId == templ->yifuId) return 2;
    if (equipId == templ->shipinId) return 3;
  }
  Debug::LogError("EquipInfoItem: equipment " + std::to_string(equipId) + " is none of hero " +
                  std::to_string(hero ? hero->templateId : 0) + "'s parts");
  return 0;
}

Prefab::Node EquipInfoItem::Describe(const std::string& name, int32_t part) {
  VEYRUN_HOTFIX(&EquipInfoItem::Describe, name, part);
  using namespace Prefab;
  return std::move(
      Node(name)
          .Add(Prefab::Widget().Size(220, 640), &I::widget)
          .Add(Script<I>([part](I& item) { item.part = part; }))
          .Children({
              Node("imgIcon").At(0, 240).Add(Prefab::Texture().Size(120, 120), &I::imgIcon),
              Node("objOpen").Bind(&I::objOpen).Children({
                  Node("imgWeiJie").At(-80, 300).Add(Prefab::Sprite().Size(48, 48), &I::imgWeiJie),
                  Node("txtWeiJie").At(0, 160).Add(Prefab::Label().Size(180, 30), &I::txtWeiJie),
                  Node("txtJie").At(80, 300).Add(Prefab::Label().Size(40, 30), &I::txtJie),
                  Node("tsEft").At(0, 240).Bind(&I::tsEft),
                  Node("tsEft2").At(0, 240).Bind(&I::tsEft2),
                  Node("tsShuXing").At(0, 120).Bind(&I::tsShuXing),
                  EquipPrefabs::NeedResource("needResource", 0, -160, &I::needResource),
                  Node("btnShengJi")
                      .At(0, -230)
                      .Add(Prefab::Widget().Size(180, 64))
                      .Add(BoxCollider({180, 64, 0}))
                      .Bind(&I::btnShengJi)
                      .Children({
                          Face("btnTiSheng", &I::btnTiSheng),
                          Face("btnTuPo", &I::btnTuPo),
                          Node("redpoint").At(80, 25).Add(Prefab::Sprite().Size(24, 24)).Bind(&I::redpoint).Inactive(),
                      }),
                  Node("btnYiJianMax")
                      .At(0, -300)
                      .Add(Prefab::Sprite().Size(180, 56))
                      .Add(BoxCollider({180, 56, 0}))
                      .Add(Button())
                      .Bind(&I::btnYiJianMax),
              }),
              Node("objClose").Bind(&I::objClose).Inactive().Children({
                  Node("txtOpen").At(0, 100).Add(Prefab::Label().Size(200, 30), &I::txtOpen),
              }),
          }));
}

void EquipInfoItem::Awake() {
  VEYRUN_HOTFIX(&EquipInfoItem::Awake, this);
  // Gives the control a host before the first Update calls Watch. The id may not be known yet, so
  // Create configures it again.
  control_.Configure(MakeHost());
}

void EquipInfoItem::Start() {
  VEYRUN_HOTFIX(&EquipInfoItem::Start, this);
  Engine::Ref<I> self(this);
  if (Engine::GameObject* button = btnShengJi.Get())
    Ui::EventListener::Get(button)->onPress = [self](Engine::GameObject* pressed, bool on) {
      if (I* item = self.Get()) item->BtnPress(pressed, on);
    };
  BindClick(btnYiJianMax.Get(), [self](Engine::GameObject* clicked) {
    if (I* item = self.Get()) item->BtnClick(clicked);
  });
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void EquipInfoItem::Update() {
  VEYRUN_HOTFIX(&EquipInfoItem::Update, this);
  control_.Watch(btnShengJi.Get());
}

void EquipInfoItem::OnDestroy() {
  VEYRUN_HOTFIX(&EquipInfoItem::OnDestroy, this);
  // An item destroyed before its Start has no subscriptions to remove, which the flag records.
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  control_.Stop();
}

// Builds the callbacks through which the shared hold control reads and acts on this part. They
// look up CurrentRow at each call, so they follow the hero's level as it changes, but id and the
// one-key tag are copied here. The host must therefore be rebuilt when either changes.
HoldToUpgrade::Host EquipInfoItem::MakeHost() {
  VEYRUN_HOTFIX(&EquipInfoItem::MakeHost, this);
  HoldToUpgrade::Host h;
  h.owner = gameObject();
  h.attempt = TimeLineCall::Make(this, &I::SendWeiJiePkt);
  h.replyCheck = CallBackFunctionWithObject::Make(this, &I::CheckShengJie);
  h.reArmCode = Opcodes::RESPONSE_ROLE_HERO_INFO;
  // A missing current row counts as the top too, so an item without data does not try to rise.
  h.atTop = [this] {
    const StaticEquipVo* row = CurrentRow();
    return !row || !RowOf(IntMath::WrappingAdd(row->level, 1));
  };
  // The hero's rank must reach the current row's openLevel: rank 5 fails an openLevel of 6, rank 6
  // passes.
  h.gateMet = [this] {
    const StaticEquipVo* row = CurrentRow();
    return row && RankLevel() >= row->openLevel;
  };
  h.gateTip = [this] {
    const StaticEquipVo* row = CurrentRow();
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticHeroWeiJiePool* ranks = tables ? tables->staticHeroWeiJiePool.get() : nullptr;
    const StaticHeroWeiJieVo* rank = row && ranks ? ranks->GetStaticDataVo(row->openLevel) : nullptr;
    // A missing rank row is logged, but the tip still appears, with the rank left blank.
    if (!rank) Debug::LogError("EquipInfoItem: no rank row for level " + std::to_string(row ? row->openLevel : 0));
    const std::string text = "伙伴位阶达到" + (rank ? AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) : "") +
                             "阶才可以继续提升。";
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
  };
  h.cost = [this] {
    const StaticEquipVo* row = CurrentRow();
    // A copy of the current row's cost, empty when there is no row. The row holds the price of
    // leaving its level, not of reaching it.
    std::vector<DropVo> costs = row ? row->needResources : std::vector<DropVo>{};
    // The control shows no where-to-get panel during a forced guide; equipment shows it there too.
    if (HoldToUpgrade::InForcedGuide()) ResourceType::GetResourceEnough(costs, true, 1);
    return costs;
  };
  h.needsConfirm = [this] {
    const StaticEquipVo* row = CurrentRow();
    const StaticEquipVo* next = row ? RowOf(IntMath::WrappingAdd(row->level, 1)) : nullptr;
    // Only a step into a higher grade asks: lLevel 2 to 3 does, while a step within lLevel 2 does
    // not.
    const bool need = next && next->lLevel > row->lLevel;
    // The control leaves a confirmation out during a forced guide; equipment asks there too.
    if (need && HoldToUpgrade::InForcedGuide()) {
      // The press is released before the screen opens, so the hold does not go on behind it.
      control_.BtnPress(false);
      OpenConfirm();
      HoldToUpgrade::RaiseFailGuide();
    }
    return need;
  };
  h.openConfirm = [this] { OpenConfirm(); };
  h.send = [this](int32_t upTime) { Send(upTime); };
  h.level = [this] {
    const StaticEquipVo* row = CurrentRow();
    return row ? row->level : 0;
  };
  h.stopTest = [this] {
    const StaticEquipVo* row = CurrentRow();
    // True at step 1 of grade 2 or above: lLevel 3 with sLevel 1 matches, lLevel 1 with sLevel 1
    // does not.
    return row && row->lLevel >= 2 && row->sLevel == 1;
  };
  h.sound = kSound;
  h.oneKeyKey = OneKeyKey();
  h.oneKeyQuestion = [this] {
    const StaticHeroVo* templ = heroVo ? heroVo->staticHeroVo() : nullptr;
    return "是否将" + (templ ? templ->name : std::string()) + "的" + PartName(part) + "升至当前可提升的最大值";
  };
  // Offers the cost of each step from the current level upward until the visitor returns false.
  // With rows 1 to 5 and the part at 3, it offers rows 3 and 4; row 5 ends the walk because
  // nothing lies above it. Rows whose openLevel is above the hero's rank are passed over.
  h.walkRows = [this](const HoldToUpgrade::StepVisitor& step) {
    const StaticEquipVo* now = CurrentRow();
    if (!now || !staticEquipVoList || staticEquipVoList->empty()) return;
    const StaticEquipVo* top = &staticEquipVoList->back();
    for (const StaticEquipVo& row : *staticEquipVoList) {
      if (row.level < now->level) continue;
      // Compares addresses, which works because both the loop variable and top refer to elements
      // of the same list.
      if (&row == top) return;  // no step beyond the last level
      if (RankLevel() < row.openLevel) continue;
      if (!step(row.needResources)) return;
    }
  };
  h.pressedHost = &nowPressId;
  h.hostId = id;
  return h;
}

std::string EquipInfoItem::OneKeyKey() const {
  VEYRUN_HOTFIX(&EquipInfoItem::OneKeyKey, this);
  return GameMain::AccountServerKey() + kOneKeyTagStart + std::to_string(part) + kOneKeyTagEnd;
}

int32_t EquipInfoItem::RankLevel() const { return heroVo ? heroVo->level : 0; }

bool EquipInfoItem::Locked() const {
  VEYRUN_HOTFIX(&EquipInfoItem::Locked, this);
  // CheckOpen returns the text of the unmet condition, so an empty string means the part is open.
  return !HeroEquipBodyCell::CheckOpen(part, RankLevel()).empty();
}

const StaticEquipVo* EquipInfoItem::RowOf(int32_t rowLevel) const {
  VEYRUN_HOTFIX(&EquipInfoItem::RowOf, this, rowLevel);
  if (!staticEquipVoList) return nullptr;
  for (const StaticEquipVo& row : *staticEquipVoList)
    if (row.level == rowLevel) return &row;
  return nullptr;
}

const StaticEquipVo* EquipInfoItem::CurrentRow() const {
  VEYRUN_HOTFIX(&EquipInfoItem::CurrentRow, this);
  if (!heroVo) return nullptr;
  // Reads the level from the hero rather than from the member `level`, which is only as fresh as
  // the last Create. A locked part uses row 0, as in Show.
  return RowOf(Locked() ? 0 : HeroEquipBodyCell::PartLevel(*heroVo, part));
}

void EquipInfoItem::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&EquipInfoItem::Create, this, hero);
  heroVo = hero;
  level = hero ? HeroEquipBodyCell::PartLevel(*hero, part) : 0;
  const int32_t newId = hero ? HeroEquipBodyCell::PartEquipId(hero->staticHeroVo(), part) : 0;
  // -1 marks an item that has not been filled yet. Its first level becomes the starting point for
  // the control, so that opening the page does not count as a rise.
  if (lastShengJiLevel == -1) {
    lastShengJiLevel = level;
    control_.lastLevel = level;
  }
  // Also runs when the list is still null, so tables that were unread at an earlier Create are
  // picked up later. The list points into the pool, and the two are replaced together.
  if (!staticEquipVoList || newId != id) {
    const StaticDataPool* tables = StaticDataPool::instance;
    pool_ = tables ? tables->staticEquipPool : nullptr;
    staticEquipVoList = pool_ ? &pool_->GetStaticDataVoList(newId) : nullptr;
  }
  id = newId;
  // Must follow the assignment of id, because the host copies it.
  control_.Configure(MakeHost());
  Show();
}

void EquipInfoItem::Show() {
  VEYRUN_HOTFIX(&EquipInfoItem::Show, this);
  loads_.NewShow();
  // Cleared first, so that on the early returns below UpdateCost and PlaceBars find no row and
  // leave the part alone.
  staticEquipVo = nullptr;
  nextEquipVo = nullptr;
  if (!staticEquipVoList || staticEquipVoList->empty() || !heroVo) {
    gameObject()->SetActive(false);
    return;
  }
  const std::string lock = HeroEquipBodyCell::CheckOpen(part, RankLevel());
  locked_ = !lock.empty();
  const StaticEquipVo* row = RowOf(locked_ ? 0 : level);
  if (!row) {
    Debug::LogError("EquipInfoItem: no equipment row for " + std::to_string(id) + " level " +
                    std::to_string(locked_ ? 0 : level) + " (hero " + std::to_string(heroVo->index) + ", part " +
                    std::to_string(part) + "); the part is hidden");
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  staticEquipVo = row;
  const std::string iconPath = ResourcePathStartDefine::GetEquipIcon(row->icon);
  if (locked_) {
    loads_.LoadSizedTexture(iconPath, {imgIcon});
    if (Ui::Texture* icon = imgIcon.Get()) icon->color = kLockedTint;
    ShowObject(objOpen, false);
    ShowObject(objClose, true);
    SetText(txtOpen, "(伙伴" + lock + "解锁)");
    return;
  }
  // Called after staticEquipVo is set, because the result screen's callback reads that row to
  // record the grade.
  ShowGradeResult(row->lLevel);
  loads_.LoadSizedTexture(iconPath, {imgIcon});
  if (Ui::Texture* icon = imgIcon.Get()) icon->color = kOpenTint;
  ShowObject(objOpen, true);
  ShowObject(objClose, false);
  if (Engine::Transform* aura = tsEft2.Get()) {
    DestroyChildren(aura);
    loads_.Instantiate(kAuraEffect + std::to_string(row->lLevel), aura, {});
  }
  SetText(txtWeiJie, AITool::GetWeiJie(row->lLevel) + "级+" + std::to_string(row->sLevel));
  if (Ui::Sprite* badge = imgWeiJie.Get()) badge->spriteName = GetWeiJieIcon(row->lLevel);
  SetText(txtJie, std::to_string(row->sLevel));
  ShowBars();
  // Set before UpdateCost, which takes a null next row to mean that the part is at its top level.
  nextEquipVo = RowOf(IntMath::WrappingAdd(row->level, 1));
  UpdateCost({});
}

// Opens the result screen when the grade has risen since it was last recorded. With lastLevel 2 a
// grade of 3 opens it; a lastLevel of 0 means nothing was recorded yet, so the first display only
// stores the grade and the hero's attributes. A rise while blYiJianMax is set is stored in the
// same way.
void EquipInfoItem::ShowGradeResult(int32_t grade) {
  VEYRUN_HOTFIX(&EquipInfoItem::ShowGradeResult, this, grade);
  UIManager* ui = UIManager::Instance();
  const bool rose = lastLevel != 0 && lastLevel < grade && !blYiJianMax;
  if (!rose || !ui) {
    if (heroVo) lastAtt = heroVo->atts;
    lastLevel = grade;
    return;
  }
  // One request at a time: a redraw while the screen is still loading must not open a second one.
  // lastAtt and lastLevel stay untouched until then, so the screen can compare with the attributes
  // from before the rise.
  if (resultPending_) return;
  resultPending_ = true;
  Engine::Ref<I> self(this);
  const int32_t equipId = id, equipLevel = level;
  ui->CreateAsync(PANEL_ID::HeroJinJieResultPanel, [self, equipId, equipLevel](Engine::GameObject* panel) {
    I* item = self.Get();
    if (!item) return;
    item->resultPending_ = false;
    if (HeroJinJieResultPanel* result = panel ? panel->GetComponent<HeroJinJieResultPanel>() : nullptr)
      result->CreateEquip(item->heroVo, item->lastAtt, equipId, equipLevel);
    // Also when the manager gave no screen: the rise is not shown again at the next display.
    if (item->heroVo) item->lastAtt = item->heroVo->atts;
    // Takes the grade on display now, not the one that started the request, so a further rise
    // during loading is covered as well.
    if (const StaticEquipVo* now = item->staticEquipVo) item->lastLevel = now->lLevel;
  });
}

void EquipInfoItem::ShowBars() {
  VEYRUN_HOTFIX(&EquipInfoItem::ShowBars, this);
  // The last row's attOpenLevels lists all the attributes the equipment can reach. The list must
  // not be empty here; Show has checked that.
  const StaticEquipVo& last = staticEquipVoList->back();
  if (last.attOpenLevels.empty()) return;
  DestroyChildren(tsShuXing.Get());
  Engine::Ref<I> self(this);
  loads_.LoadTemplate(EquipAttBar::kPrefabPath, [self](const CellAssets::Copier& copy) {
    if (I* item = self.Get()) item->PlaceBars(copy);
  });
}

// Runs when the bar template arrives, so the row, parent and list are checked again. Entry i of
// attOpenLevels is the row level that unlocks attribute i. The open bars are shown plus the first
// locked one: with unlock levels 1, 5, 10 and 15 and the part at 6, bars 1 and 5 are open, 10
// shows its lock text and 15 is left out.
void EquipInfoItem::PlaceBars(const CellAssets::Copier& copy) {
  VEYRUN_HOTFIX(&EquipInfoItem::PlaceBars, this, copy);
  const StaticEquipVo* now = staticEquipVo;
  Engine::Transform* parent = tsShuXing.Get();
  if (!now || !parent || !staticEquipVoList || staticEquipVoList->empty()) return;
  const StaticEquipVo& last = staticEquipVoList->back();
  float height = 0;
  bool previousOpen = true;
  for (size_t i = 0; i < last.attOpenLevels.size(); ++i) {
    const StaticEquipVo* unlock = RowOf(last.attOpenLevels[i]);
    const bool open = unlock && now->level >= unlock->level;
    const AttributeVo* att = nullptr;
    // An open attribute shows its present value; otherwise the value comes from the last row.
    if (open && i < now->atts.size())
      att = &now->atts[i];
    else if (i < last.atts.size())
      att = &last.atts[i];
    if (!unlock || !att) {
      Debug::LogError("EquipInfoItem: equipment " + std::to_string(id) + " attribute " + std::to_string(i) +
                      " has no unlock row or value; it is left out");
      continue;
    }
    if (previousOpen) {
      Engine::GameObject* made = copy(parent);
      EquipAttBar* bar = made ? made->GetComponent<EquipAttBar>() : nullptr;
      if (bar) {
        bar->Create(*att, unlock, open);
        // Each bar hangs below the ones before it: with bars 32 high they sit at 0, -32 and -64.
        made->transform()->SetLocalPosition({0, -height, 0});
        if (Ui::Widget* w = bar->widget.Get()) height += static_cast<float>(w->height);
      }
    }
    // Entries skipped above do not reach this line, so a missing unlock row does not hide the bars
    // after it.
    previousOpen = open;
  }
}

void EquipInfoItem::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&EquipInfoItem::UpdateCost, this, unused);
  const StaticEquipVo* row = staticEquipVo;
  // A locked or hidden part keeps what it shows.
  if (!row || locked_) return;
  CommonNeedResource* cost = needResource.Get();
  if (const StaticEquipVo* next = nextEquipVo) {
    ShowObject(btnYiJianMax, RoleLevel() >= HeroModel::yijianMaxOpenLevel);
    // The button has two faces: btnTiSheng for a step within the grade, btnTuPo for the step into
    // the next one.
    const bool sameGrade = row->lLevel == next->lLevel;
    ShowObject(btnTiSheng, sameGrade);
    ShowObject(btnTuPo, !sameGrade);
    if (cost) {
      cost->gameObject()->SetActive(true);
      cost->Create(row->needResources, false);
    }
    // Both the cost and the hero's rank must be met; otherwise the faces turn grey and the red
    // point hides.
    const bool ready = ResourceType::GetResourceEnough(row->needResources, false, 1) && RankLevel() >= row->openLevel;
    for (const Engine::Ref<Engine::GameObject>* face : {&btnTiSheng, &btnTuPo})
      if (Engine::GameObject* go = face->Get()) AITool::SetImgGrey(go, !ready);
    ShowObject(redpoint, ready);
    return;
  }
  for (const Engine::Ref<Engine::GameObject>* hidden : {&btnYiJianMax, &btnTiSheng, &btnTuPo, &redpoint})
    ShowObject(*hidden, false);
  if (cost) cost->gameObject()->SetActive(false);
  // Send sets checkMax, so the guide is told once, when the top level is reached after an attempt,
  // and not each time a finished part is displayed.
  if (checkMax) {
    checkMax = false;
    HoldToUpgrade::RaiseFailGuide();
  }
}

void EquipInfoItem::BtnPress(Engine::GameObject* btn, bool blPress) {
  VEYRUN_HOTFIX(&EquipInfoItem::BtnPress, this, btn, blPress);
  // Copied at every press, so a changed delay takes effect with the next hold.
  control_.shengJieDelay = shengJieDelay;
  control_.BtnPress(blPress);
  nowPressId = id;
}

bool EquipInfoItem::ShengJie() {
  VEYRUN_HOTFIX(&EquipInfoItem::ShengJie, this);
  return control_.ShengJie();
}

void EquipInfoItem::SendWeiJiePkt(const Payload& unused) {
  VEYRUN_HOTFIX(&EquipInfoItem::SendWeiJiePkt, this, unused);
  control_.SendWeiJiePkt();
}

void EquipInfoItem::CheckShengJie(const Payload& unused) {
  VEYRUN_HOTFIX(&EquipInfoItem::CheckShengJie, this, unused);
  control_.CheckShengJie();
  // The control's level is taken over only by the part pressed last; the other parts receive the
  // same reply and keep theirs.
  if (nowPressId == id) lastShengJiLevel = control_.lastLevel;
}

void EquipInfoItem::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&EquipInfoItem::BtnClick, this, btn);
  if (!btn || btn != btnYiJianMax.Get()) return;
  control_.Configure(MakeHost());  // the day tag of the account signed in now
  Engine::Ref<I> self(this);
  control_.YiJianMax([self] {
    if (I* item = self.Get()) item->LevelUpMax();
  });
}

bool EquipInfoItem::CheckConfirm() {
  VEYRUN_HOTFIX(&EquipInfoItem::CheckConfirm, this);
  return control_.CheckConfirm();
}

void EquipInfoItem::LevelUpMax() {
  VEYRUN_HOTFIX(&EquipInfoItem::LevelUpMax, this);
  // The flag covers just the sends made while control_.LevelUpMax runs. Send reads it to tell a
  // one-key raise from a single step.
  oneKeySending_ = true;
  control_.LevelUpMax();
  oneKeySending_ = false;
}

void EquipInfoItem::Send(int32_t upTime) {
  VEYRUN_HOTFIX(&EquipInfoItem::Send, this, upTime);
  HeroEquipPacket pkt;
  pkt.index = heroVo ? heroVo->index : 0;
  pkt.equipType = EquipType(heroVo, id);
  pkt.upTime = upTime;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  checkMax = true;
  // A one-key raise sets blYiJianMax, which keeps ShowGradeResult from opening its screen, and
  // plays no step effect.
  if (oneKeySending_) {
    blYiJianMax = true;
    return;
  }
  if (Engine::Transform* effect = tsEft.Get()) stepLoads_.Instantiate(kStepEffect, effect, {});
}

void EquipInfoItem::OpenConfirm() {
  VEYRUN_HOTFIX(&EquipInfoItem::OpenConfirm, this);
  UIManager* ui = UIManager::Instance();
  const StaticEquipVo* row = CurrentRow();
  if (!ui || !row) return;
  Engine::Ref<I> self(this);
  ui->CreateAsync(PANEL_ID::HeroEquipJinJieConfirmPanel, [self, row](Engine::GameObject* panel) {
    I* item = self.Get();
    if (!item || !panel) return;  // a refused screen is not shown; the next press tries again
    if (auto* confirm = panel->GetComponent<HeroEquipJinJieConfirmPanel>()) confirm->Create(item->heroVo, row);
  });
}

}  // namespace Veyrun
