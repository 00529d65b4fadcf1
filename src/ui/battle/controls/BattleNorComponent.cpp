#include "ui/battle/controls/BattleNorComponent.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "base/TimeLine.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/space/BatTool.h"
#include "battle/view/BattleFxCenter.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BattlePlayModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/controls/SkillCell.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using Type = BattleTypeDefine;

bool PauseShownFor(int32_t type) {
  constexpr int32_t kTypes[] = {Type::FUBEN, Type::EVERYDAY_FUBEN, Type::WUJIN, Type::TESHUFUBEN, Type::SHENGE_SHILIAN};
  return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

void SetLabelShown(const Engine::Ref<Ui::Label>& label, bool shown) {
  if (Ui::Label* l = label.Get()) l->gameObject()->SetActive(shown);
}

}  // namespace

Prefab::Node BattleNorComponent::Describe() {
  VEYRUN_HOTFIX(&BattleNorComponent::Describe);
  using namespace Prefab;
  using B = BattleNorComponent;
  auto button = [](const char* name, float x, float y) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(90, 90)).Add(Button()));
  };
  Node cells = Node("cells1").At(-150, -560).Add(Grid(120, 120, 3)).Children({SkillCell::Describe().Repeat(3)});
  for (int i = 0; i < 3; ++i) cells.BindAt("SkillCell" + std::to_string(i), &B::cells1);
  return Node("tongyongZuJian")
      .Add(Widget().Size(720, 1280))
      .Add(Script<BattleNorComponent>())
      .Children({
          Node("ObjNuQi")
              .At(-300, -480)
              .Bind(&B::ObjNuQi)
              .Children({
                  Node("txtOwnNuQi").At(-20, 0).Add(Label("0"), &B::txtOwnNuQi),
                  Node("txtMaxNuQi").At(20, 0).Add(Label("/0"), &B::txtMaxNuQi),
              }),
          std::move(cells),
          button("btnJumpBattle", 100, 560).Inactive().Bind(&B::btnJumpBattle),
          Node("tpJiaSu")
              .At(300, -300)
              .Add(TweenPosition({420, -300, 0}, {300, -300, 0}).Duration(0.3f).Paused(), &B::tpJiaSu)
              .Children({
                  button("btnZhanDouJiaSu", 0, 0)
                      .Bind(&B::btnZhanDouJiaSu)
                      .Children({Node("txtZhanDouBeiShu").Add(Label("×1"), &B::txtZhanDouBeiShu)}),
              }),
          Node("tpZiDong")
              .At(300, -400)
              .Add(TweenPosition({420, -400, 0}, {300, -400, 0}).Duration(0.3f).Paused(), &B::tpZiDong)
              .Children({
                  button("btnZiDong", 0, 0).Bind(&B::btnZiDong),
                  button("btnTingZhiZiDong", 0, 0).Bind(&B::btnTingZhiZiDong),
              }),
          Node("objWhenOpenJiaSu").At(300, -350).Inactive().Bind(&B::objWhenOpenJiaSu),
          button("btnZanTing", 300, 560).Bind(&B::btnZanTing),
          // The contest's count sits on the stop button and goes with it.
          button("btnTingZhiLianXu", 300, -200)
              .Bind(&B::btnTingZhiLianXu)
              .Children({Node("txtWMZLianXuTiaoZhan").At(0, 60).Add(Label(), &B::txtWMZLianXuTiaoZhan)}),
          button("btnJumpDongHua", 200, 560).Inactive().Bind(&B::btnJumpDongHua),
      });
}

void BattleNorComponent::Awake() {
  VEYRUN_HOTFIX(&BattleNorComponent::Awake, this);
  for (Engine::GameObject* button : {btnJumpBattle.Get(), btnZhanDouJiaSu.Get(), btnZiDong.Get(),
                                     btnTingZhiZiDong.Get(), btnZanTing.Get(), btnTingZhiLianXu.Get(),
                                     btnJumpDongHua.Get()})
    BindClick(button, [this](Engine::GameObject* clicked) { BtnClick(clicked); });
  EventCenter::instance().CallEvent(GameEventTypeDefine::GuideEvent);
}

void BattleNorComponent::OnDestroy() {
  VEYRUN_HOTFIX(&BattleNorComponent::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &BattleNorComponent::TimeLineTiShi));
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &BattleNorComponent::PlayZiDong));
  }
  CloseNolBattleUI();
  Assets::ReleaseAll(assetHandles);
}

void BattleNorComponent::Create(BattleControl* controller) {
  VEYRUN_HOTFIX(&BattleNorComponent::Create, this, controller);
  battleControl = controller;
  noModelLogged_ = false;
  CloseNolBattleUI();
  EventCenter& events = EventCenter::instance();
  events.AddListener(GameEventTypeDefine::BattleCreateBattleUI,
                     CallBackFunctionWithObject::Make(this, &BattleNorComponent::CreateBattleUI));
  events.AddListener(GameEventTypeDefine::BattleUpdateBattleUI,
                     CallBackFunctionWithObject::Make(this, &BattleNorComponent::UpdateSkiView));
  ShowBtnUI();
}

void BattleNorComponent::CloseNolBattleUI() {
  VEYRUN_HOTFIX(&BattleNorComponent::CloseNolBattleUI, this);
  EventCenter& events = EventCenter::instance();
  events.RemoveListener(GameEventTypeDefine::BattleCreateBattleUI,
                        CallBackFunctionWithObject::Make(this, &BattleNorComponent::CreateBattleUI));
  events.RemoveListener(GameEventTypeDefine::BattleUpdateBattleUI,
                        CallBackFunctionWithObject::Make(this, &BattleNorComponent::UpdateSkiView));
}

BattleModel* BattleNorComponent::Model() const {
  VEYRUN_HOTFIX(&BattleNorComponent::Model, this);
  BattleControl* control = battleControl.Get();
  return control ? control->battleModel.get() : nullptr;
}

void BattleNorComponent::SetSpeedText(float speed) {
  VEYRUN_HOTFIX(&BattleNorComponent::SetSpeedText, this, speed);
  if (Ui::Label* label = txtZhanDouBeiShu.Get()) label->text = "×" + NumberFormat::General(speed);
}

void BattleNorComponent::SetPveDoubleSpeed(BattleModel& m, BattlePlayModel& play, bool ziDong) {
  VEYRUN_HOTFIX(&BattleNorComponent::SetPveDoubleSpeed, this, m, play, ziDong);
  m.ziDongZhanDou = ziDong;
  play.ifPVEZiDong = ziDong;
  m.jiaSuBeiShu = BatTool::BeiSuTwo;
  play.battleSpeedPVE = BatTool::BeiSuTwo;
  SetSpeedText(m.jiaSuBeiShu);
}

void BattleNorComponent::ShowBtnUI() {
  VEYRUN_HOTFIX(&BattleNorComponent::ShowBtnUI, this);
  BattleModel* m = Model();
  BattlePlayModel* play = ModelOf(&ModelSet::battlePlayModel);
  if (!m || !play) {
    // Once per binding: a refresh follows every press.
    if (!noModelLogged_)
      Engine::Debug::LogError("BattleNorComponent.ShowBtnUI: no running battle or no battle play model; the bar stays as it is");
    noModelLogged_ = true;
    return;
  }
  const int32_t type = m->battleType;
  SetSpeedText(m->jiaSuBeiShu);
  ShowObject(btnJumpBattle, false);
  ShowObject(btnJumpDongHua, false);
  if (m->ifPVP) {
    ShowObject(btnTingZhiZiDong, false);
    ShowObject(btnZiDong, false);
    ShowObject(btnZanTing, false);
    ShowLianXu(type, true);
    ShowObject(btnJumpDongHua, ifOpenCanJump && type == Type::CAICAIKANZHANDOU);
  } else {
    const GuideCommonManagerBase::StepState step = GuideSeam::Get().NowGuideStep();
    if (!BattlePlayModel::SettingsTaskFinished()) {
      // Before the settings apply, every battle runs by hand at double speed; nothing is stored.
      SetPveDoubleSpeed(*m, *play, false);
      ShowObject(btnTingZhiZiDong, false);
      ShowObject(btnZiDong, false);
      ShowObject(btnZhanDouJiaSu, true);
      ShowObject(btnZanTing, false);
    } else if (step.guideOpenId == kZiDongGuideOpenId && step.nowStep == 0) {
      // The automatic-battle tutorial: the battle waits, with auto and ×2 on, for the highlight.
      SetPveDoubleSpeed(*m, *play, true);
      ShowObject(btnTingZhiZiDong, false);
      ShowObject(btnZiDong, false);
      ShowObject(btnZanTing, false);
      ShowObject(btnZhanDouJiaSu, true);
      ShowObject(objWhenOpenJiaSu, true);
      GuideSeam::Get().GoNextGuide();
      PlayZiDong({});
      battleControl->MakeBattlePause();
      if (TimeLine* timeLine = TimeLine::GetInstance()) {
        // One resume: a tutorial that has not moved on restarts the wait instead of adding one.
        const TimeLineCall tiShi = TimeLineCall::Make(this, &BattleNorComponent::TimeLineTiShi);
        timeLine->RemoveTimeEvent(tiShi);
        timeLine->AddTimeEvent(tiShi, kTiShiDelay, {}, gameObject());
      }
      play->SaveItemSting();
    } else if (m->ifVideo) {
      ShowObject(btnTingZhiZiDong, false);
      ShowObject(btnZiDong, false);
      ShowObject(btnZanTing, false);
    } else {
      ShowObject(btnTingZhiZiDong, m->ziDongZhanDou);
      ShowObject(btnZiDong, !m->ziDongZhanDou);
      ShowObject(btnZanTing, PauseShownFor(type));
    }
    if (Ui::Label* label = txtZhanDouBeiShu.Get()) label->text = play->battleSpeedPVE < BatTool::BeiSuTwo ? "×1" : "×2";
    ShowLianXu(type, false);
  }
  if (type == Type::JINJIESHILIAN) ShowObject(btnZanTing, true);
}

void BattleNorComponent::ShowLianXu(int32_t type, bool pvp) {
  VEYRUN_HOTFIX(&BattleNorComponent::ShowLianXu, this, type, pvp);
  auto on = [](auto* model, auto field) { return model && model->*field; };
  bool running = type == Type::XUEZHAN && on(ModelOf(&ModelSet::xueZhanModel), &XueZhanModel::ifLianXu);
  if (!pvp) {
    running = running || (type == Type::WUJIN && on(ModelOf(&ModelSet::wujinModel), &WuJinModel::lianXu)) ||
              (type == Type::JINJIESHILIAN && on(ModelOf(&ModelSet::wujinModel2), &WuJinModel2::lianXu)) ||
              (type == Type::SHENGE_SHILIAN && on(ModelOf(&ModelSet::shenGeShiLianModel), &ShenGeShiLianModel::lianXu));
  }
  if (running) {
    SetLabelShown(txtWMZLianXuTiaoZhan, false);
    ShowObject(btnTingZhiLianXu, true);
    return;
  }
  WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  if (type == Type::WEIMIANZHANYUXUAN && contest && contest->lianXuNum >= 1) {
    if (Ui::Label* label = txtWMZLianXuTiaoZhan.Get()) label->text = "连续挑战 " + std::to_string(contest->lianXuNum);
    SetLabelShown(txtWMZLianXuTiaoZhan, true);
    ShowObject(btnTingZhiLianXu, true);
    return;
  }
  ShowObject(btnTingZhiLianXu, false);
}

void BattleNorComponent::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&BattleNorComponent::BtnClick, this, button);
  if (!button) return;
  BattleModel* m = Model();
  BattlePlayModel* play = ModelOf(&ModelSet::battlePlayModel);
  if (button == btnJumpBattle.Get()) {
    Engine::Debug::Log("等服务器有了战斗才能直接拿到结果跳过");
  } else if (button == btnZhanDouJiaSu.Get()) {
    if (m && play) {
      // Paused (0) counts as not 1.
      m->jiaSuBeiShu = m->jiaSuBeiShu != 1 ? 1 : BatTool::BeiSuTwo;
      (m->ifPVP ? play->battleSpeedPVP : play->battleSpeedPVE) = m->jiaSuBeiShu;
      battleControl->WhenAniAndFxSpeedChange();
      play->SaveItemSting();
    }
  } else if (button == btnZiDong.Get() || button == btnTingZhiZiDong.Get()) {
    if (m && play) {
      const bool on = button == btnZiDong.Get();
      play->ifPVEZiDong = on;
      m->ziDongZhanDou = on;
      play->SaveItemSting();
    }
  } else if (button == btnZanTing.Get()) {
    if (BattlePanel* panel = BattlePanel::instance.Get()) panel->OnBattlePabnelPause();
  } else if (button == btnTingZhiLianXu.Get()) {
    if (XueZhanModel* xueZhan = ModelOf(&ModelSet::xueZhanModel)) xueZhan->ifLianXu = false;
    if (WuJinModel* wuJin = ModelOf(&ModelSet::wujinModel)) {
      wuJin->lianXu = false;
      wuJin->lianXuLevel = 0;
    }
    if (ShenGeShiLianModel* shenGe = ModelOf(&ModelSet::shenGeShiLianModel)) {
      shenGe->lianXu = false;
      shenGe->lianXuLevel = 0;
    }
    if (WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2)) {
      wuJin2->lianXu = false;
      wuJin2->lianXuLevel = 0;
    }
    if (WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel)) contest->lianXuNum = -1;
    ShowObject(btnTingZhiLianXu, false);
  } else if (button == btnJumpDongHua.Get()) {
    BattleFxCenter* fx = BattleFxCenter::instance;
    if (ifOpenCanJump && m && m->battleType == Type::CAICAIKANZHANDOU && fx && fx->ifUseModel) {
      if (BattlePanel* panel = BattlePanel::instance.Get()) panel->WhenBattleJumpBattleFx();
      battleControl->StartJumpBattleFx();
    }
  }
  ShowBtnUI();
}

void BattleNorComponent::CreateBattleUI(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleNorComponent::CreateBattleUI, this, payload);
  maxNq1 = 0;
  BattleControl* control = battleControl.Get();
  BattleModel* m = Model();
  if (!control || !control->battleCenter || !m) return;
  std::shared_ptr<BattleRoleVo> main = control->battleCenter->GetZhuJueRoleVoByCamp(1);
  if (!main) return;
  maxNq1 = main->nuqiMax;
  ShowObject(ObjNuQi, maxNq1 > 0);
  SkillCell::CreateRow(cells1, control, main->battleSkillVos, 1, maxNq1, !m->ifPVP && !m->ifVideo);
  ShowNuQi(main->nuqi);
}

void BattleNorComponent::UpdateSkiView(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleNorComponent::UpdateSkiView, this, payload);
  BattleControl* control = battleControl.Get();
  BattleFxCenter* fx = BattleFxCenter::instance;
  if (!control || !fx || !fx->ifUseModel || maxNq1 < 1 || !control->battleCenter) return;
  std::shared_ptr<BattleRoleVo> main = control->battleCenter->GetZhuJueRoleVoByCamp(1);
  if (!main) return;
  ShowNuQi(main->nuqi);
  SkillCell::UpdateRow(cells1, main->battleSkillVos, main->nuqi);
}

void BattleNorComponent::ShowNuQi(int32_t nuqi) {
  VEYRUN_HOTFIX(&BattleNorComponent::ShowNuQi, this, nuqi);
  if (Ui::Label* label = txtOwnNuQi.Get()) label->text = std::to_string(nuqi);
  if (Ui::Label* label = txtMaxNuQi.Get()) label->text = "/" + std::to_string(maxNq1);
}

void BattleNorComponent::PlayZiDong(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleNorComponent::PlayZiDong, this, payload);
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &BattleNorComponent::PlayZiDong));
  PlayHighlight(tpZiDong.Get(), btnZiDong.Get());
}

void BattleNorComponent::PlayJiaSu(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleNorComponent::PlayJiaSu, this, payload);
  TimeLine* timeLine = TimeLine::GetInstance();
  const TimeLineCall ziDong = TimeLineCall::Make(this, &BattleNorComponent::PlayZiDong);
  if (timeLine) timeLine->RemoveTimeEvent(ziDong);
  PlayHighlight(tpJiaSu.Get(), btnZhanDouJiaSu.Get());
  if (timeLine) timeLine->AddTimeEvent(ziDong, kZiDongAfterJiaSu, {}, gameObject());
}

void BattleNorComponent::PlayHighlight(Ui::TweenPosition* tween, Engine::GameObject* button) {
  VEYRUN_HOTFIX(&BattleNorComponent::PlayHighlight, this, tween, button);
  if (!tween) return;
  LoadHighlight(kSkillOpen1Path, tween->transform());
  Engine::Ref<BattleNorComponent> self(this);
  Engine::Ref<Engine::GameObject> target(button);
  // One follow-up per play: a replay replaces the earlier one.
  tween->onFinished.clear();
  tween->onFinished.emplace_back([self, target] {
    BattleNorComponent* bar = self.Get();
    Engine::GameObject* go = target.Get();
    if (bar && go) bar->LoadHighlight(kSkillOpen2Path, go->transform());
  });
  tween->ResetToBeginning();
  tween->PlayForward();
}

void BattleNorComponent::LoadHighlight(const char* path, Engine::Transform* parent) {
  VEYRUN_HOTFIX(&BattleNorComponent::LoadHighlight, this, path, parent);
  Engine::Ref<BattleNorComponent> self(this);
  Tools::CreateGameObjectAsync2(path, parent, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  BattleNorComponent* bar = self.Get();
                                  if (!handle) return;
                                  if (bar)
                                    bar->assetHandles.push_back(std::move(handle));
                                  else
                                    handle->Release();
                                });
}

void BattleNorComponent::TimeLineTiShi(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleNorComponent::TimeLineTiShi, this, payload);
  BattleModel* m = Model();
  BattlePlayModel* play = ModelOf(&ModelSet::battlePlayModel);
  if (m && play) SetPveDoubleSpeed(*m, *play, true);
  ShowObject(btnTingZhiZiDong, true);
  ShowObject(btnZiDong, false);
  ShowObject(btnZhanDouJiaSu, true);
  ShowObject(btnZanTing, true);
  ShowObject(objWhenOpenJiaSu, false);
  if (BattleControl* control = battleControl.Get(); control && m) control->MakeBattleResume();
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &BattleNorComponent::TimeLineTiShi));
}

}  // namespace Veyrun
