/*
 * Shows how far the running daily-dungeon level has come and handles its three buttons. Create
 * stores the type, then ShowStatic loads the record, the level's box rows, the reward icon and the
 * name, and ShowView fills in the counts and the reward total. Later server answers run ShowView
 * without ShowStatic, so it counts against the box rows already in resourceVos. Callbacks for the
 * panels opened here carry copies of the type and level and do not depend on this component.
 */
#include "features/pve/daily_dungeon/map/EverydayFuBenLevelUI.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/daily_dungeon/map/DailyDungeonMapScreens.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/DailyTables.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using U = EverydayFuBenLevelUI;

// The same opcode is listed twice, so one answer both clears quiting and refreshes the view.
// ShowView does not read quiting, so the two may run in either order.
constexpr EventSubscription<U> kListeners[] = {
    {Opcodes::RESPONSE_FUBEN_EVERYDAY, &U::OnEverydayFuBen},
    {Opcodes::RESPONSE_FUBEN_EVERYDAY, &U::ShowView},
    {GameEventTypeDefine::ChangeLeftHand, &U::OnChangeLeftHand},
};

bool Holds(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The colour depends on done < total alone: 2 of 5 gives "(2/5)" in colorUnFinish, 5 of 5 turns to
// colorFinish, and so does 0 of 0.
void Counter(Ui::Label* label, const std::string& what, size_t done, size_t total, const U& ui) {
  if (!label) return;
  label->text = what + " (" + std::to_string(done) + "/" + std::to_string(total) + ")";
  label->color = done < total ? ui.colorUnFinish : ui.colorFinish;
}

}  // namespace

void EverydayFuBenLevelUI::Start() {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUI::Start, this);
  for (const Engine::Ref<Engine::GameObject>& button : {btnGiveup, btnClose, btnAutoTracking})
    if (Engine::GameObject* go = button.Get())
      Ui::EventListener::Get(go)->onClick = [self = Engine::Ref<U>(this)](Engine::GameObject* b) {
        if (U* u = self.Get()) u->BtnClick(b);
      };
  SubscribeAll(this, kListeners, true);
  listening_ = true;
  // The event tells only of later changes, so the present setting is applied once here.
  OnChangeLeftHand();
}

void EverydayFuBenLevelUI::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUI::OnDestroy, this);
  if (listening_) SubscribeAll(this, kListeners, false);
  listening_ = false;
}

void EverydayFuBenLevelUI::OnChangeLeftHand(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUI::OnChangeLeftHand, this, obj);
  const DataPool* pool = DataPool::instance;
  const ConfigVo* config = pool ? dynamic_cast<const ConfigVo*>(pool->configVo.get()) : nullptr;
  // Left, as the setting starts, when nothing is loaded.
  const bool left = !config || config->leftHand;
  Engine::Transform* anchor = left ? trasnLeft.Get() : trasnRight.Get();
  if (Engine::Transform* task = transTask.Get(); task && anchor) task->SetPosition(anchor->position());
}

void EverydayFuBenLevelUI::Create(int32_t type_) {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUI::Create, this, type_);
  // Set first, as both calls below read it; ShowView in turn needs the box rows that ShowStatic
  // loads.
  type = type_;
  ShowStatic();
  ShowView();
}

void EverydayFuBenLevelUI::ShowStatic() {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUI::ShowStatic, this);
  const EverydayFuBenModel* model = ModelOf(&ModelSet::everydayFuBenModel);
  everydayFuBenVo = model ? model->GetVo(type) : nullptr;
  // With no record in the model, a fresh one of this type takes its place, so the code below and
  // ShowView can read nowId without a null check.
  if (!everydayFuBenVo) {
    everydayFuBenVo = std::make_shared<EverydayFuBenVo>();
    everydayFuBenVo->type = type;
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticEverydayFuBenResourcePool* boxes = tables ? tables->staticEverydayFuBenResourcePool.get() : nullptr;
  resourceVos.clear();
  if (const auto* rows = boxes ? boxes->GetStaticDataVoById(everydayFuBenVo->nowId) : nullptr)
    for (const StaticEverydayFuBenResourceVo& row : *rows) resourceVos.push_back(boxes->Hold(&row));
  // A level without boxes, or a first box without reward, shows no reward icon.
  const bool icon = !resourceVos.empty() && !resourceVos.front()->reward.empty();
  if (DropItem* item = dropItem.Get()) {
    item->gameObject()->SetActive(icon);
    if (icon) item->Create(&resourceVos.front()->reward.front());
  }
  const StaticEverydayFuBenPool* levels = tables ? tables->staticEverydayFuBenPool.get() : nullptr;
  const auto* typeRows = levels ? levels->GetStaticDataVoByType(type) : nullptr;
  // The name comes from the type's first row, whichever level is running; without rows only the
  // suffix is shown.
  if (Ui::Label* name = txtMapName.Get())
    name->text = (typeRows && !typeRows->empty() ? typeRows->front().levelName : std::string()) + "副本";
}

void EverydayFuBenLevelUI::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUI::ShowView, this, obj);
  const EverydayFuBenModel* model = ModelOf(&ModelSet::everydayFuBenModel);
  // If the model has no record, the last one held stays in use and the view is not blanked.
  if (model)
    if (std::shared_ptr<EverydayFuBenVo> fresh = model->GetVo(type)) everydayFuBenVo = fresh;
  if (!everydayFuBenVo) return;
  const EverydayFuBenVo& record = *everydayFuBenVo;
  int64_t sum = 0;
  size_t opened = 0;
  // Counts over the table rows, not over the record's ids, so repeated or unknown ids add nothing:
  // rows 1, 2, 3 against opened ids 1, 1, 9 give 1 of 3. Only a box's first reward enters the sum,
  // so two opened boxes with first rewards of 100 and 250 make 350.
  for (const auto& box : resourceVos) {
    if (!Holds(record.nowOpenBoxIds, box->id)) continue;
    ++opened;
    // A box without reward adds nothing.
    if (!box->reward.empty()) sum += box->reward.front().itemNum;
  }
  if (Ui::Label* num = txtNum.Get()) num->text = AITool::ZipNumber(sum);
  if (opened == resourceVos.size()) {
    // Copied so that the callback needs nothing of this component, which may be gone when the
    // panel is ready. A panel of another type is logged and gets no level.
    const int32_t t = type;
    const int32_t nowId = record.nowId;
    TrialMapSteps::OpenScreen(PANEL_ID::EverydayFuBenResultPanel, [t, nowId](BasePanel* panel) {
      if (auto* screen = dynamic_cast<IEverydayFuBenResultPanel*>(panel))
        screen->Create(t, nowId);
      else
        Debug::LogError("EverydayFuBenLevelUI: the result panel takes no level");
    });
  }
  Counter(txtItem.Get(), "拾取资源", opened, resourceVos.size(), *this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticEverydayFuBenEnemyPool* enemies = tables ? tables->staticEverydayFuBenEnemyPool.get() : nullptr;
  const auto* rows = enemies ? enemies->GetStaticDataVoByFuBenId(record.nowId) : nullptr;
  size_t killed = 0;
  // Kills are counted over the table rows in the same way; with no rows the counter reads (0/0).
  if (rows)
    for (const StaticEverydayFuBenEnemyVo& e : *rows)
      if (Holds(record.nowKillEnemys, e.id)) ++killed;
  Counter(txtEnemy.Get(), "击败怪物", killed, rows ? rows->size() : 0, *this);
}

void EverydayFuBenLevelUI::OnEverydayFuBen(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUI::OnEverydayFuBen, this, obj);
  quiting = false;
}

// Giving up first asks for confirmation and sends nothing yet, while close only removes the two
// panels and sends no quit message. Both need the UI manager; auto-tracking is just an event and
// works without it.
void EverydayFuBenLevelUI::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUI::BtnClick, this, button);
  UIManager* ui = UIManager::Instance();
  if (button == btnGiveup.Get()) {
    if (!ui) return;
    ConfirmRequest request;
    request.desc = kGiveUpQuestion;
    request.OK = CallBackFunctionWithObject::Make(this, &U::GiveUp);
    ui->CreateConfirmPanel(request);
  } else if (button == btnClose.Get()) {
    if (!ui) return;
    ui->Destroy(PANEL_ID::EverydayFuBenEnterPanel);
    ui->Destroy(PANEL_ID::EverydayFuBenPanel);
  } else if (button == btnAutoTracking.Get()) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::NormalAutoTracking, Payload());
  }
}

// Runs once the question is confirmed. The quit message goes out first, with id 0 if no record is
// held. The panels then change without waiting for the answer, and they do so even when there is
// no GameMain to send through.
void EverydayFuBenLevelUI::GiveUp(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenLevelUI::GiveUp, this, obj);
  if (GameMain* main = GameMain::instance.Get()) {
    EverydayFuBenPacket packet;
    packet.operate = EverydayFuBenPacket::Quit;
    packet.id = everydayFuBenVo ? everydayFuBenVo->nowId : 0;
    main->Send(packet);
  }
  const int32_t t = type;
  if (UIManager* ui = UIManager::Instance()) {
    ui->Destroy(PANEL_ID::EverydayFuBenPanel);
    ui->Destroy(PANEL_ID::BuZhenPanel);
  }
  TrialMapSteps::OpenScreen(PANEL_ID::EverydayFuBenEnterPanel, [t](BasePanel* panel) {
    if (auto* screen = dynamic_cast<IEverydayFuBenEnterPanel*>(panel)) screen->Create(t);
  });
  quiting = true;
}

}  // namespace Veyrun
