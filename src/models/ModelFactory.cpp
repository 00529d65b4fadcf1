#include "models/ModelFactory.h"

#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/ResponseTable.h"
#include "core/services/IModelFactory.h"
#include "core/services/IResourceHoldings.h"
#include "framework/lua/XluaCallCsTool.h"
#include "models/Active15Model.h"
#include "models/Active30Model.h"
#include "models/BaoShiModel.h"
#include "models/BattleCeShiModel.h"
#include "models/BattlePlayModel.h"
#include "models/BattleVideoModel.h"
#include "models/BestDataModel.h"
#include "models/BiaoQingModel.h"
#include "models/BuZhenModel.h"
#include "models/BuyGoldModel.h"
#include "models/ChatModel.h"
#include "models/ChenLiePinJueXingModel.h"
#include "models/ChenLiePinModel.h"
#include "models/ChengHaoModel.h"
#include "models/ChengJiuModel.h"
#include "models/ChouJiangModel.h"
#include "models/ConfigVo.h"
#include "models/DaTieModel.h"
#include "models/DaZaoModel.h"
#include "models/DravikCCCModel.h"
#include "models/EmailModel.h"
#include "models/EverydayFuBenModel.h"
#include "models/EverydayTaskModel.h"
#include "models/FriendModel.h"
#include "models/HeroModel.h"
#include "models/JiTanModel.h"
#include "models/ModelSet.h"
#include "models/MuBiaoTaskModel.h"
#include "models/MuShenModel.h"
#include "models/OpenSystemModel.h"
#include "models/PVPModel.h"
#include "models/PackageModel.h"
#include "models/PayModel.h"
#include "models/QianDaoModel.h"
#include "models/QingYiModel.h"
#include "models/QunXingZanGeModel.h"
#include "models/RankModel.h"
#include "models/ResponseRows.h"
#include "models/RoleVo.h"
#include "models/ShenGeShiLianModel.h"
#include "models/ShenHuaModel.h"
#include "models/ShenHuaShiLianModel.h"
#include "models/ShenQiModel.h"
#include "models/ShenYuanModel.h"
#include "models/ShopModel.h"
#include "models/ShouLingZhanEmailModel.h"
#include "models/ShouLingZhanModel.h"
#include "models/ShuangMianBossModel.h"
#include "models/SkillMainModel.h"
#include "models/SystemOpenModel.h"
#include "models/TanSuoModel.h"
#include "models/TuJianModel.h"
#include "models/WeiMianZhanBattleModel.h"
#include "models/WeiMianZhanBiWuModel.h"
#include "models/WeiMianZhanEmailModel.h"
#include "models/WeiMianZhanLogModel.h"
#include "models/WeiMianZhanLogTimeModel.h"
#include "models/WeiMianZhanModel.h"
#include "models/WeiMianZhanOtherDataModel.h"
#include "models/WeiMianZhanZhanJiModel.h"
#include "models/WuJinModel.h"
#include "models/WuJinModel2.h"
#include "models/WuJinTaskModel.h"
#include "models/WuXianBossModel.h"
#include "models/XianDingZhaoMuModel.h"
#include "models/XianShiDaZaoModel.h"
#include "models/XueZhanBiWuModel.h"
#include "models/XueZhanEmailModel.h"
#include "models/XueZhanModel.h"
#include "models/XueZhanZhanJiModel.h"
#include "models/ZJWXBossModel.h"
#include "models/ZhanLingModel.h"
#include "models/ZuDuiModel.h"
#include "models/services/IBattleModels.h"
#include "models/services/MusicTables.h"
#include "models/services/PlayerFactsAnswers.h"
#include "models/services/RoleHoldings.h"
#include "models/services/UnlockServices.h"

namespace Veyrun::Models {

template <class M, FieldName Name>
std::shared_ptr<M>& Field(ModelSet& set) {
#define VEYRUN_FIELD_NAMED(Type, field, ...) \
  if constexpr (Name.view() == #field)       \
    return set.field;                        \
  else
  VEYRUN_MODELS(VEYRUN_FIELD_NAMED)
#undef VEYRUN_FIELD_NAMED
  static_assert(Name.view().empty(), "not a field of the model list");
}

#define VEYRUN_FIELD_OF(Type, field, ...) template std::shared_ptr<Type>& Field<Type, #field>(ModelSet&);
VEYRUN_MODELS(VEYRUN_FIELD_OF)
#undef VEYRUN_FIELD_OF

namespace {

// 1004: the notice record is the state root's; the model layer adds the exploration check.
const ResponseStep kSuccessTip{"ResponseSuccessData.Update", [](DataPool& p, const Json& m) {
                                 if (p.tipData) return p.tipData->Update(m);
                                 LogNoModel("tipData");
                                 return false;
                               }};
const std::vector<ResponseTable::Row> kNoticeRows{
    {1004, {kSuccessTip, REFRESH(tanSuoModel, TanSuoModel, CheckTaskFinish)}},  // RESPONSE_SUCCESS_PACKAGE
};

template <class M>
concept AnswersResponses = requires {
  std::span<const ResponseTable::Row>(M::responseRows);
};

// Every listed type's rows, once per type (two fields may share one), then the notice's.
ResponseTable AssembleModelResponses() {
  std::vector<RowContribution> contributions;
  auto take = [&contributions]<class M>(std::string_view owner) {
    if constexpr (AnswersResponses<M>) {
      for (const RowContribution& taken : contributions)
        if (taken.rows.data() == M::responseRows.data()) return;
      contributions.push_back({owner, M::responseRows});
    }
  };
#define VEYRUN_TAKE_ROWS(Type, field, ...) take.template operator()<Type>(#Type);
  VEYRUN_MODELS(VEYRUN_TAKE_ROWS)
#undef VEYRUN_TAKE_ROWS
  contributions.push_back({"ResponseSuccessData", kNoticeRows});
  return AssembleResponses(ResponseTable::StateRoot(), contributions);
}

class Factory final : public IModelFactory {
 public:
  std::unique_ptr<ConfigVoBase> CreateConfigVo() override { return std::make_unique<ConfigVo>(); }

  void CreateModels(DataPool& pool) override {
    VEYRUN_HOTFIX(&Factory::CreateModels, this, pool);
    pool.tipData = std::make_shared<ResponseSuccessData>();
    auto set = std::make_shared<ModelSet>();
#define VEYRUN_CREATE_MODEL(Type, field, ...) set->field = std::make_shared<Type>(__VA_ARGS__);
    VEYRUN_MODELS(VEYRUN_CREATE_MODEL)
#undef VEYRUN_CREATE_MODEL
    ModelServices::BattleModelsSeam::Get().CreateModels(*set);
    pool.models = std::move(set);
  }

  const ResponseTable& Responses() override {
    static const ResponseTable table = AssembleModelResponses();
    return table;
  }

  void BeforeStartPackets(DataPool& pool) override {
    VEYRUN_HOTFIX(&Factory::BeforeStartPackets, this, pool);
    ModelSet& models = *pool.models;
    models.buZhenModel->GetDefaultMainIndex();
    models.tanSuoModel->CheckTaskFinish();
    models.shenYuanModel->CheckOpen();
    models.weiMianZhanModel->SetTargetTime();
    models.shenGeShiLianModel->InitClickTip();
    models.zhanLingModel->CheckClickTip();
  }

  void AfterStartPackets(DataPool& pool) override {
    VEYRUN_HOTFIX(&Factory::AfterStartPackets, this, pool);
    pool.models->xianDingZhaoMu2Model->InitReview();
    pool.models->payModel->CheckReportPay();
  }
};

}  // namespace

InstallScope Install() {
  InstallScope scope = InstallScope::Claim("Models::Install", "models");
  if (scope.Refused()) return scope;
  static Factory factory;
  // The factory's table carries every model's response rows.
  scope.Set<ModelFactorySeam>(&factory);
  scope.Set<HoldingsSeam>(&RoleHoldings::instance());
  scope.Set<PlayerProgressSeam>(&ModelPlayerProgress::instance());
  scope.Set<PanelGatesSeam>(&ModelPanelGates::instance());
  scope.Set<PlayerFactsSeam>(&ModelPlayerFacts::instance());
  scope.Set<JumpGateSeam>(&ModelJumpGate::instance());
  scope.Set<MusicTablesSeam>(&MusicTables::instance());
  AddScriptClasses(scope, &ZuDuiModel::RegisterScripts);
  return scope;
}

}  // namespace Veyrun::Models
