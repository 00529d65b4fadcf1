/*
 * Connects the models of VEYRUN_MODELS to the state root: the list is expanded here into field
 * accessors, a response table and the creation of a login's set. Install registers one Factory and
 * the service singletons in their seams. CreateModels fills the pool with a new set, and the two
 * start-packet hooks then run start-up checks on it, so they need CreateModels to have run before.
 * The response table is built once and works on whichever pool it is handed, so it outlives any
 * single set.
 */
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
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/bosses/ShouLingZhanEmailModel.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "models/bosses/WuXianBossModel.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/bosses/ZuDuiModel.h"
#include "models/collections/ChenLiePinJueXingModel.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/ChengHaoModel.h"
#include "models/collections/ChengJiuModel.h"
#include "models/collections/DaZaoModel.h"
#include "models/collections/QunXingZanGeModel.h"
#include "models/collections/TuJianModel.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/competitive/PVPModel.h"
#include "models/competitive/RankModel.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/competitive/XueZhanEmailModel.h"
#include "models/competitive/XueZhanModel.h"
#include "models/competitive/XueZhanZhanJiModel.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/contest/WeiMianZhanEmailModel.h"
#include "models/contest/WeiMianZhanLogModel.h"
#include "models/contest/WeiMianZhanLogTimeModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/contest/WeiMianZhanOtherDataModel.h"
#include "models/contest/WeiMianZhanZhanJiModel.h"
#include "models/economy/BuyGoldModel.h"
#include "models/economy/ChouJiangModel.h"
#include "models/economy/PayModel.h"
#include "models/economy/ShopModel.h"
#include "models/events/Active15Model.h"
#include "models/events/Active30Model.h"
#include "models/events/DaTieModel.h"
#include "models/events/EverydayTaskModel.h"
#include "models/events/MuBiaoTaskModel.h"
#include "models/events/MuShenModel.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/events/XianShiDaZaoModel.h"
#include "models/events/ZhanLingModel.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/exploration/WuJinTaskModel.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/formation/BattlePlayModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/BaoShiModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/JiTanModel.h"
#include "models/hero/QingYiModel.h"
#include "models/hero/ShenHuaModel.h"
#include "models/hero/ShenQiModel.h"
#include "models/hero/SkillMainModel.h"
#include "models/records/BattleVideoModel.h"
#include "models/records/BestDataModel.h"
#include "models/role/ConfigVo.h"
#include "models/role/OpenSystemModel.h"
#include "models/role/PackageModel.h"
#include "models/role/QianDaoModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "models/services/IBattleModels.h"
#include "models/services/MusicTables.h"
#include "models/services/PlayerFactsAnswers.h"
#include "models/services/RoleHoldings.h"
#include "models/services/UnlockServices.h"
#include "models/social/BiaoQingModel.h"
#include "models/social/ChatModel.h"
#include "models/social/EmailModel.h"
#include "models/social/FriendModel.h"

namespace Veyrun::Models {

// Picks a field of the set by its name at compile time. The list expands to a chain of if
// constexpr branches ending in the static_assert, so a name that matches no row fails to compile,
// and so does an M that is not the type of the named field. The name is needed beside the type
// because a type may have two fields, as with xianDingZhaoMuModel and xianDingZhaoMu2Model.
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

// The body of Field is in this source file, so each pair of type and name is instantiated
// explicitly for other sources to link against. A new row in the list gets its instantiation from
// this expansion.
#define VEYRUN_FIELD_OF(Type, field, ...) template std::shared_ptr<Type>& Field<Type, #field>(ModelSet&);
VEYRUN_MODELS(VEYRUN_FIELD_OF)
#undef VEYRUN_FIELD_OF

namespace {

// 1004: the notice record is the state root's; the model layer adds the exploration check.
const ResponseStep kSuccessTip{"ResponseSuccessData.Update", [](DataPool& p, const JsonMessage& m) {
                                 // The record is looked up in the pool on each call, not captured,
                                 // because CreateModels replaces it. With no record yet, the step
                                 // logs and reports failure instead of dereferencing null.
                                 if (p.tipData) return p.tipData->Update(m.View());
                                 LogNoModel("tipData");
                                 return false;
                               }};
const std::vector<ResponseTable::Row> kNoticeRows{
    {1004, {kSuccessTip, REFRESH(tanSuoModel, TanSuoModel, CheckTaskFinish)}},  // RESPONSE_SUCCESS_PACKAGE
};

// Satisfied by a type whose static responseRows converts to a span of table rows. A listed model
// without one is no error; it simply contributes nothing to the table.
template <class M>
concept AnswersResponses = requires {
  std::span<const ResponseTable::Row>(M::responseRows);
};

// Every listed type's rows, once per type (two fields may share one), then the notice's.
ResponseTable AssembleModelResponses() {
  std::vector<RowContribution> contributions;
  auto take = [&contributions]<class M>(std::string_view owner) {
    if constexpr (AnswersResponses<M>) {
      // Two fields of one type name the same static rows, so equal data pointers mean the rows are
      // already taken. For example, the second XianDingZhaoMuModel row of the list finds the first
      // one's pointer and returns, which keeps its codes from being contributed twice.
      for (const RowContribution& taken : contributions)
        if (taken.rows.data() == M::responseRows.data()) return;
      contributions.push_back({owner, M::responseRows});
    }
  };
// The lambda's type parameter cannot be deduced from its one argument, the owner name, so the call
// operator is named with its type explicitly.
#define VEYRUN_TAKE_ROWS(Type, field, ...) take.template operator()<Type>(#Type);
  VEYRUN_MODELS(VEYRUN_TAKE_ROWS)
#undef VEYRUN_TAKE_ROWS
  contributions.push_back({"ResponseSuccessData", kNoticeRows});
  return AssembleResponses(ResponseTable::StateRoot(), contributions);
}

class Factory final : public IModelFactory {
 public:
  std::unique_ptr<ConfigVoBase> CreateConfigVo() override { return std::make_unique<ConfigVo>(); }

  // Replaces the notice record and the whole set, so no model state of an earlier set carries
  // over; a pointer kept from the old set goes on showing the old models. The set is published in
  // the pool only after the list's models and the battle seam's part are done, so a constructor
  // that looked at pool.models would not find the set being built.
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
    // Built on the first call and shared by all later ones. Its row contributions are views of
    // static arrays and of kNoticeRows, not of anything a set owns.
    static const ResponseTable table = AssembleModelResponses();
    return table;
  }

  void BeforeStartPackets(DataPool& pool) override {
    VEYRUN_HOTFIX(&Factory::BeforeStartPackets, this, pool);
    // Dereferenced without a null check, so CreateModels must have filled the pool first; the same
    // holds for AfterStartPackets.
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
    // Only the second of the two XianDingZhaoMuModel fields, the one constructed with 2, is
    // initialised for review here.
    pool.models->xianDingZhaoMu2Model->InitReview();
    pool.models->payModel->CheckReportPay();
  }
};

}  // namespace

InstallScope Install() {
  InstallScope scope = InstallScope::Claim("Models::Install", "models");
  // A refused claim is handed back before any seam is set, so the caller can test the returned
  // scope and nothing has been installed.
  if (scope.Refused()) return scope;
  // The seam is given this object's address, so it has static storage; a local factory would leave
  // the pointer dangling once Install returned.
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
