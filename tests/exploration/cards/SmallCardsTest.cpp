// The box card (24), the building card (21) and the event choice (32) as the exploration layer
// registers them: what they show, the box's report, and the choice handing the asking event's
// cells to the follow-up it loads.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardsFixture.h"

#include "base/HotFix.h"
#include "exploration/ui/cards/TanSuoBoxEventPanel.h"
#include "exploration/ui/cards/TanSuoBuildingEventPanel.h"
#include "exploration/ui/cards/TanSuoMapEventChoosePanel.h"
#include "exploration/world/ITanSuoBuildingEventPanel.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {
namespace {

// The box and building cases fill a card from a row, click its button and compare what was sent.
// The choice cases build an asking event by hand, open the choice over it and click an answer,
// which loads a follow-up controller. That controller's own methods are replaced, so Create and
// AddCell only record what they are given: event, scene, end callback and cells. Those records,
// the panel's state and the log are what the cases check.
constexpr int32_t kBox = PANEL_ID::TanSuoBoxEventPanel;
constexpr int32_t kBuilding = PANEL_ID::TanSuoBuildingEventPanel;
constexpr int32_t kChoose = PANEL_ID::TanSuoMapEventChoosePanel;
constexpr int32_t kAsking = 900;
constexpr int32_t kHelp = 901;
constexpr int32_t kLeave = 902;

class BoxCardTest : public CardsTest {
 public:
  void SetUp() override {
    CardsTest::SetUp();
    StartWorld();
    // The box's report is read back as a received request, so the connection has to stand before a
    // card is clicked.
    Connect();
  }
};

TEST_F(BoxCardTest, TheOpenButtonReportsTheBoxOnceAndClosesTheCard) {
  UiObject card = Open(kBox);
  ASSERT_TRUE(card);
  auto row = std::make_shared<StaticTanSuoResourceVo>();
  row->id = 4001;
  row->name = "古老宝箱";
  row->desc = "箱子上落满了灰";
  card.get()->GetComponent<TanSuoBoxEventPanel>()->Create(row);
  EXPECT_EQ(card.Find("txtName").Text(), "古老宝箱");
  EXPECT_EQ(card.Find("txtDesc").Text(), "箱子上落满了灰");
  ASSERT_TRUE(card.Find("btnOpen").Click());
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(kBox); }));
  // The whole list of requests is compared, so a second report of the same box would fail as well.
  // The 4001 is the row's id.
  EXPECT_EQ(RequestsSoFar(), (std::vector<WorldRequest>{{5, 4001}}));
}

TEST_F(BoxCardTest, TheBuildingCardShowsItsRowToTheBuildingCellsInterface) {
  UiObject card = Open(kBuilding);
  ASSERT_TRUE(card);
  // The building cell reaches the card as its panel's interface.
  auto* face = dynamic_cast<ITanSuoBuildingEventPanel*>(card.get()->GetComponent<BasePanel>());
  // The cast starts from the panel's base class, so it succeeds only if the card's class really
  // implements the interface.
  ASSERT_NE(face, nullptr);
  auto row = std::make_shared<StaticTanSuoBuildingVo>();
  row->name = "铁匠铺";
  row->desc = "叮叮当当的声音";
  face->Create(row);
  EXPECT_EQ(card.Find("txtName").Text(), "铁匠铺");
  EXPECT_EQ(card.Find("txtDesc").Text(), "叮叮当当的声音");
  ASSERT_TRUE(card.Find("btnOpen").Click());
  RunFrames(3);
  EXPECT_TRUE(ui->HadOpenPanel(kBuilding)) << "its open button does nothing";
  EXPECT_TRUE(RequestsSoFar().empty());
}

// The choice over an asking event whose controller does not run by itself: its cells, its end
// callback, and the follow-up timelines recorded as they are set up.
class ChoiceTest : public CardsTest {
 public:
  // What one follow-up was given: the row's id, or -1 without a row, whether the map was the open
  // scene, and the cells in the order they came.
  struct FollowUp {
    int32_t eventId = 0;
    bool inTheScene = false;
    // True when calling the received end callback raised the asking event's counter by exactly
    // one.
    bool asksEnd = false;
    std::vector<TanSuo3DBaseCell*> cells;
  };

  void SetUp() override {
    CardsTest::SetUp();
    events = std::make_shared<StaticTanSuoMapEventPool>();
    // The asking event has to stay first, because Asking changes the row at index 0.
    events->datapool = {Event(kAsking, "ask"), Event(kHelp, "choice/help"), Event(kLeave, "choice/leave")};
    tables->staticTanSuoMapEventPool = events;
    // The paths are the two follow-up rows' animPath behind a fixed folder. The asking event needs
    // no prefab, since Asking builds its object directly.
    for (const char* path : {"PlayableAssets/TanSuo2/choice/help", "PlayableAssets/TanSuo2/choice/leave"})
      AddPrefab(path, Prefab::Node("followUp").Add(Prefab::Script<TanSuo3DCellAnim>()));
    // The controllers stay still: what the choice hands over is what is looked at.
    HotFix::MethodSlot<&TanSuo3DCellAnim::Awake>{}.Fill([](TanSuo3DCellAnim*) {});
    HotFix::MethodSlot<&TanSuo3DCellAnim::Start>{}.Fill([](TanSuo3DCellAnim*) {});
    HotFix::MethodSlot<&TanSuo3DCellAnim::Update>{}.Fill([](TanSuo3DCellAnim*) {});
    HotFix::MethodSlot<&TanSuo3DCellAnim::OnDestroy>{}.Fill([](TanSuo3DCellAnim*) {});
    HotFix::MethodSlot<&TanSuo3DCellAnim::Create>{}.Fill(
        [this](TanSuo3DCellAnim* anim, std::shared_ptr<const StaticTanSuoMapEventVo> vo, TanSuo3DScene* map,
               std::function<void()> end) {
          FollowUp f;
          f.eventId = vo ? vo->id : -1;
          f.inTheScene = map && map == scene.Get();
          if (end) {
            const int before = ends;
            // The callback is run on the spot and not stored. Comparing the counter before and
            // after tells the asking event's own callback from any other function.
            end();
            f.asksEnd = ends == before + 1;
          }
          // Both lists grow together, so index i means the same follow-up in each; AddCell relies
          // on that.
          followUps.push_back(f);
          owners.emplace_back(anim);
        });
    // A cell is filed under the controller that received it. One handed over before Create finds
    // no owner and is dropped, so the cell comparison also proves that Create comes first.
    HotFix::MethodSlot<&TanSuo3DCellAnim::AddCell>{}.Fill([this](TanSuo3DCellAnim* anim, TanSuo3DBaseCell* cell) {
      for (size_t i = 0; i < owners.size(); ++i)
        if (owners[i].Get() == anim) followUps[i].cells.push_back(cell);
    });
    StartWorld();
    OpenScene();
  }

  static StaticTanSuoMapEventVo Event(int32_t id, std::string animPath) {
    StaticTanSuoMapEventVo row;
    row.id = id;
    row.animPath = std::move(animPath);
    row.finishType = 1;
    return row;
  }

  // The asking event with its finishParam and two cells, under a holder object.
  TanSuo3DCellAnim* Asking(const std::string& finishParam) {
    // The text is put into the row before the controller gets it, so the choice reads this
    // question and these answers.
    events->datapool[0].finishParam = finishParam;
    Engine::GameObject* holder = Engine::GameObject::Create("events");
    Engine::GameObject* ask = Engine::GameObject::Create("ask");
    // The asking event needs a parent of its own, because the follow-up is expected under the same
    // one; the name "events" identifies it later.
    ask->transform()->SetParent(holder->transform());
    TanSuo3DCellAnim* anim = ask->AddComponent<TanSuo3DCellAnim>();
    anim->staticTanSuoMapEventVo = events->Hold(&events->datapool[0]);
    anim->endCallback = [this] { ++ends; };
    // Two cells on separate objects, kept in the fixture in the same order as in the controller,
    // so a lost, swapped or doubled cell shows.
    for (const char* name : {"a", "b"}) {
      Engine::GameObject* go = Engine::GameObject::Create(name);
      cells.push_back(go->AddComponent<TanSuo3DBaseCell>());
      anim->cells.emplace_back(cells.back());
    }
    return anim;
  }

  // The choice opened over `finishParam`, as the asking event opens it.
  UiObject Choose(const std::string& finishParam) {
    UiObject screen = Open(kChoose);
    if (!screen) return screen;
    auto* panel = screen.get()->GetComponent<TanSuoMapEventChoosePanel>();
    // The call goes through the interface that the asking controller declares, so the case uses
    // the same entry as that controller.
    static_cast<TanSuo3DCellAnim::IChoosePanel*>(panel)->Create(Asking(finishParam), scene.Get());
    return screen;
  }
  TanSuoMapEventChoosePanel* Panel() const { return ui->GetPanelComponentById<TanSuoMapEventChoosePanel>(kChoose); }

  std::shared_ptr<StaticTanSuoMapEventPool> events;
  std::vector<TanSuo3DBaseCell*> cells;
  std::vector<FollowUp> followUps;
  std::vector<Engine::Ref<TanSuo3DCellAnim>> owners;
  int ends = 0;
};

TEST_F(ChoiceTest, TwoAnswersShowTwoButtonsCentredAndTheThirdStaysHidden) {
  // The question stands before the first "#"; each part after it is one answer, with event id and
  // text split by "|".
  UiObject choice = Choose("你要帮助他吗？#901|帮忙#902|离开");
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice.Find("txtDesc").Text(), "你要帮助他吗？");
  EXPECT_EQ(Panel()->eventId, (std::vector<int32_t>{kHelp, kLeave}));
  EXPECT_TRUE(choice.Find("container/btnChoose0").Active());
  EXPECT_TRUE(choice.Find("container/btnChoose1").Active());
  EXPECT_FALSE(choice.Find("container/btnChoose2").Active());
  EXPECT_EQ(choice.Find("container/btnChoose0/txtChoose").Text(), "帮忙");
  EXPECT_EQ(choice.Find("container/btnChoose1/txtChoose").Text(), "离开");
  // Two answers 80 high stacked without space about the container's centre.
  TanSuoMapEventChoosePanel* panel = Panel();
  // Two answers of 80 make 160. The top edge is then at 80 and the first centre 40 below it, at
  // 40; the second is 80 lower, at -40.
  EXPECT_EQ(panel->container->height, 160);
  EXPECT_EQ(panel->widgetChoose[0]->transform()->localPosition().y, 40);
  EXPECT_EQ(panel->widgetChoose[1]->transform()->localPosition().y, -40);
}

TEST_F(ChoiceTest, UnreadableAnswersAndAnswersBeyondTheButtonsAreLeftOut) {
  // Of six answers, the first has an id that is no number and the second has no text, so neither
  // takes up a button. The next three fill the buttons, with 901 allowed twice, and the sixth
  // finds none left. The log counts answers from 1 over the full list, left-out ones included,
  // which is why the last is answer 6.
  UiObject choice = Choose("去哪里？#x|坏的#903#901|森林#902|河边#901|山洞#902|太多了");
  ASSERT_TRUE(choice);
  EXPECT_EQ(Panel()->eventId, (std::vector<int32_t>{kHelp, kLeave, kHelp}));
  EXPECT_EQ(choice.Find("container/btnChoose0/txtChoose").Text(), "森林");
  EXPECT_EQ(choice.Find("container/btnChoose1/txtChoose").Text(), "河边");
  EXPECT_EQ(choice.Find("container/btnChoose2/txtChoose").Text(), "山洞");
  for (const char* line : {"answer 1 \"x|坏的\" is not \"event id|text\"", "answer 2 \"903\" is not",
                           "answer 6 has no button (the layout has 3)"})
    EXPECT_TRUE(log->Contains(line)) << line;
}

TEST_F(ChoiceTest, AnAnswerClosesTheChoiceOnlyOnceItsFollowUpHasLoadedAndTakenTheCells) {
  UiObject choice = Choose("你要帮助他吗？#901|帮忙#902|离开");
  ASSERT_TRUE(choice);
  ASSERT_TRUE(choice.Find("container/btnChoose1").Click());
  // Right after the click the choice is still open, because the asking event's cells have not been
  // handed over yet.
  EXPECT_TRUE(ui->HadOpenPanel(kChoose));
  EXPECT_TRUE(followUps.empty()) << "the follow-up loads first";
  // The click itself lands, so it returns true, but the choice has already been made. The single
  // record with kLeave below shows that the first answer won over kHelp.
  ASSERT_TRUE(choice.Find("container/btnChoose0").Click()) << "a second answer is ignored";
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(kChoose); }));
  ASSERT_EQ(followUps.size(), 1u);
  EXPECT_EQ(followUps[0].eventId, kLeave);
  EXPECT_TRUE(followUps[0].inTheScene);
  EXPECT_TRUE(followUps[0].asksEnd) << "the follow-up ends with the asking event's callback";
  // Pointers are compared, so these must be the asking event's own two cells, in order, and not
  // copies.
  EXPECT_EQ(followUps[0].cells, cells);
  // The follow-up has to outlive the choice that loaded it, so it is looked at after the panel has
  // closed.
  ASSERT_TRUE(owners[0]);
  EXPECT_EQ(owners[0]->transform()->parent()->gameObject()->name(), "events") << "beside the asking event";
}

TEST_F(ChoiceTest, AnAnswerWhoseEventHasNoRowPlaysNothing) {
  // The answer is well formed, so it gets its button; the missing row shows only when the button
  // is clicked.
  UiObject choice = Choose("你要帮助他吗？#901|帮忙#950|离开");
  ASSERT_TRUE(choice);
  ASSERT_TRUE(choice.Find("container/btnChoose1").Click());
  RunFrames(5);
  EXPECT_TRUE(followUps.empty());
  EXPECT_TRUE(log->Contains("map event 950 has no row"));
}

}  // namespace
}  // namespace Veyrun::Testing
