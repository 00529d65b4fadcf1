/*
 * Lets task screen tests lay down static rows and live tasks in memory, open the exploration
 * screen and read back the rows it drew. AddRow fills the static pool while SetTasks or
 * RespondTasks fills the model, and the two meet by task id. OpenList stores the side list in a
 * member that TaskRows and RowOf read through, so it has to succeed before either is used.
 * RecordOpens swaps panel creation for a hook that points back at the fixture, which is why
 * TearDown takes it out first.
 */
#pragma once
// The exploration main screen with the task screens installed, a small task table, map 1 and a
// recorder of the panels the task screens ask for.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "exploration/TanSuoScreenFixture.h"
#include "exploration/ui/tasks/TanSuoProgressTrackingBar.h"
#include "exploration/ui/tasks/TanSuoSmallTaskBar.h"
#include "exploration/ui/tasks/TanSuoSmallTaskComponent.h"
#include "exploration/ui/tasks/TanSuoTaskListBar.h"
#include "exploration/ui/tasks/TanSuoTaskListPanel.h"
#include "exploration/ui/tasks/TanSuoTaskTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/exploration/WuJinModel.h"
#include "core/DataPool.h"
#include "models/role/ConfigVo.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {

// One static task row in short form. Tests fill it with designated initializers, which must follow
// declaration order, so moving a field can stop existing tests from compiling.
struct TaskRowSpec {
  int32_t id = 0;
  const char* conditions = "";
  int32_t taskType = 1;
  int32_t taskState = 1;
  // 0 stands for a chain of its own: AddRow then uses the row's id as the chain id.
  int32_t chain = 0;
  std::vector<std::string> desc = {"任务", "说明"};
  int32_t finishType = 0;
  bool showInList = true;
  const char* drops = "";
};

class TaskListTest : public TanSuoScreenTest {
 protected:
  // The logged marks and nowTaskVo are static state that outlives a test, so both are cleared here
  // before the test body runs. The model's current map must match the one row that AddAssets puts
  // in the map pool, id 1.
  void SetUp() override {
    asyncLoads = false;
    TanSuoScreenTest::SetUp();
    TanSuoTaskTool::ForgetLogged();
    TanSuoTaskListPanel::nowTaskVo = nullptr;
    if (!Models().roleVo) Models().roleVo = std::make_shared<RoleVo>();
    Models().roleVo->level = 10;
    TanSuoModel& model = Exploration();
    model.nowMapId = 1;
    model.nowMap = std::make_shared<TanSuoMapVo>();
    model.nowMap->mapId = 1;
  }
  // The recorder goes first because its lambda captures this fixture, and the static selection is
  // dropped so that no task object leaks into the next test.
  void TearDown() override {
    StopRecording();
    TanSuoTaskListPanel::nowTaskVo = nullptr;
    TanSuoScreenTest::TearDown();
  }
  void AddAssets() override {
    ExplorationScreens::InstallTanSuoTasks(screens);
    for (const char* path : {TanSuoSmallTaskComponent::kBarPath, TanSuoSmallTaskComponent::kBarPath2,
                             TanSuoSmallTaskComponent::kBarPath3, TanSuoSmallTaskComponent::kProgressBarPath,
                             TanSuoTaskListBar::kPrefabPath})
      UsePrefab(path);
    UsePrefab(PathOf(PANEL_ID::TanSuoTaskListPanel));
    // The task, item and progress pools are also kept in members so that tests can append rows
    // after the tables are in place.
    taskPool = std::make_shared<StaticTanSuoTaskPool>();
    tables->staticTanSuoTaskPool = taskPool;
    auto maps = std::make_shared<StaticTanSuoMapPool>();
    StaticTanSuoMapVo one;
    one.id = 1;
    one.mapName = "青石镇";
    maps->datapool.push_back(one);
    tables->staticTanSuoMapPool = maps;
    itemPool = std::make_shared<StaticItemPool>();
    tables->staticItemPool = itemPool;
    progressPool = std::make_shared<StaticTanSuoProgressPool>();
    tables->staticTanSuoProgressPool = progressPool;
  }

  TanSuoModel& Exploration() { return *Models().tanSuoModel; }
  // The player's settings with the layout switch; the pool's own are the bare ones.
  ConfigVo* Config() {
    // Replaces the pool's config once. Later calls find a ConfigVo and return the same object, so
    // settings made earlier in the test stay.
    if (!dynamic_cast<ConfigVo*>(DataPool::instance->configVo.get()))
      DataPool::instance->configVo = std::make_unique<ConfigVo>();
    return static_cast<ConfigVo*>(DataPool::instance->configVo.get());
  }

  void AddRow(const TaskRowSpec& spec) {
    StaticTanSuoTaskVo row;
    row.id = spec.id;
    row.condition = StaticTanSuoTaskCondition::GetList(spec.conditions);
    row.taskType = spec.taskType;
    row.taskState = spec.taskState;
    // A spec with id 9 and chain 0 gets chain id 9; with chain 4 it gets 4.
    row.taskChainId = spec.chain ? spec.chain : spec.id;
    row.desc = spec.desc;
    row.finishType = spec.finishType;
    row.showInList = spec.showInList;
    row.drops = DropVo::GetList(spec.drops);
    taskPool->datapool.push_back(row);
  }

  // The model's active tasks, each (id, progress), without a server round.
  void SetTasks(const std::vector<std::pair<int32_t, int32_t>>& tasks) {
    // Builds new objects on each call, so a pointer taken from Task(id) earlier no longer equals
    // the one in the model. No event is raised here; use RespondTasks when an open screen has to
    // hear of the change.
    Exploration().tasks.clear();
    for (auto [id, progress] : tasks) {
      auto task = std::make_shared<TanSuoTaskVo>();
      task->id = id;
      task->progress = progress;
      Exploration().tasks.push_back(task);
    }
  }
  // Appends a new record even if the id is already there; it does not raise the count of an
  // existing one.
  void GiveItem(int32_t id, int32_t num) {
    if (!Models().packageModel) Models().packageModel = std::make_shared<PackageModel>();
    auto item = std::make_shared<PackageVo>();
    item->recordId = id;
    item->num = num;
    Models().packageModel->items.push_back(item);
  }
  std::shared_ptr<TanSuoTaskVo> Task(int32_t id) {
    for (const auto& task : Exploration().tasks)
      if (task && task->id == id) return task;
    return nullptr;
  }

  // Response 1202 with these tasks, dispatched.
  void RespondTasks(const std::vector<std::pair<int32_t, int32_t>>& active, const std::vector<int32_t>& finished = {}) {
    // Starting from Json::array() keeps an empty list as [] instead of null. For active {{1, 2}}
    // and finished {3} the message carries a = [{a: 1, b: 2}] and b = [3].
    Json list = Json::array();
    for (auto [id, progress] : active) list.push_back({{"a", id}, {"b", progress}});
    Respond(Json({{"pd", 1202}, {"a", list}, {"b", finished}}).dump());
    RunFrames(1);
  }

  // Returns nullptr if the screen or its list is not there; the expectation does not stop the
  // test, so callers check the result.
  TanSuoSmallTaskComponent* OpenList() {
    TanSuoPanel2* panel = OpenExploration();
    if (!panel) return nullptr;
    list = panel->tanSuoSmallTaskComponent.Get();
    EXPECT_NE(list, nullptr);
    RunFrames(1);
    return list;
  }

  // The rows of the side list in order; rows of the goal come out as nullptr.
  std::vector<TanSuoSmallTaskBar*> TaskRows() const {
    std::vector<TanSuoSmallTaskBar*> rows;
    // Bars of another type fail the cast and are skipped, as are rows that are inactive themselves
    // or sit under an inactive parent.
    for (const auto& bar : list->taskScrollView->bars)
      if (auto* row = dynamic_cast<TanSuoSmallTaskBar*>(bar.Get()); row && row->gameObject()->activeInHierarchy())
        rows.push_back(row);
    return rows;
  }
  TanSuoSmallTaskBar* RowOf(int32_t id) const {
    for (TanSuoSmallTaskBar* row : TaskRows())
      if (row->tanSuoTaskVo && row->tanSuoTaskVo->id == id) return row;
    return nullptr;
  }

  // The panels asked for from now on; each asked panel in `deliver` gets an object with its
  // component, made by that function, handed to the opener's completion.
  void RecordOpens() {
    // The completion runs inside the call itself, and the object goes to Destroy right after, so
    // look at it in the deliver function or the completion. An id without a deliver entry is
    // recorded but its completion is not called.
    VEYRUN_HOTFIX_FILL(&UIManager::CreateAsync, [this](UIManager*, int32_t id, PanelFinish done, bool, int32_t) {
      opened.push_back(id);
      if (auto it = deliver.find(id); it != deliver.end() && done) {
        Engine::GameObject* go = Engine::GameObject::Create("Delivered" + std::to_string(id));
        it->second(go);
        done(go);
        Engine::Object::Destroy(go);
      }
    });
  }
  void StopRecording() { VEYRUN_HOTFIX_FILL(&UIManager::CreateAsync, nullptr); }

  std::shared_ptr<StaticTanSuoTaskPool> taskPool;
  std::shared_ptr<StaticItemPool> itemPool;
  std::shared_ptr<StaticTanSuoProgressPool> progressPool;
  // Null until OpenList has run; the row readers do not check it.
  TanSuoSmallTaskComponent* list = nullptr;
  std::vector<int32_t> opened;
  std::map<int32_t, std::function<void(Engine::GameObject*)>> deliver;
};

}  // namespace Veyrun::Testing
