// The message layout: text runs and emoji tags, measuring with a fixed glyph width F from a font
// record, and the labels and emoji laid out in lines of the container's width.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "models/social/ChatVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/PresentationTables.h"
#include "ui/main/MainScreens.h"
#include "ui/main/chat/ChatDescSorter.h"

namespace Veyrun::Testing {
namespace {

constexpr int F = ChatDescSorter::kFontSize;  // 24
constexpr int W = ChatDescSorter::kLineWidth;  // 360 = 15 F

class ChatDescSorterTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    tables = std::make_unique<StaticDataPool>();
    auto emoji = std::make_shared<StaticBiaoQingPool>();
    emoji->datapool.push_back({.id = 1, .chatString = "[x]", .type = 1, .free = true, .icon = "x", .width = 30, .height = 40});
    emoji->datapool.push_back({.id = 2, .chatString = "[y]", .type = 1, .free = false, .icon = "y", .width = 24, .height = 24});
    tables->staticBiaoQingPool = emoji;
    for (const char* icon : {"x", "y"}) {
      AddPrefab(std::string(ChatDescSorter::kEmojiPath) + icon, [icon](Engine::Transform* parent) {
        Engine::GameObject* go = Engine::GameObject::Create(std::string("emoji_") + icon, parent);
        auto* widget = go->AddComponent<Ui::Widget>();
        widget->width = icon == std::string("x") ? 30 : 24;
        widget->height = icon == std::string("x") ? 40 : 24;
        widget->pivot = Ui::Pivot::Left;
        return go;
      });
    }
    MainScreens::InstallChatDesc(screens);
    UsePrefab(ChatDescSorter::kPrefabPath);
    StartAssets();
    CreateManager();
    RunFrames(1);
    font = Ui::Font::Parse("veyrun-font 1\nsize 24\nadvance 24\n", "fixed");
    ASSERT_NE(font, nullptr);
  }

  ChatDescSorter* Make(Ui::Pivot pivot = Ui::Pivot::Left) {
    Engine::GameObject* go = Prefab::Build::Tree("ChatDesc", ChatDescSorter::Describe(), ui->center.Get());
    RunFrames(1);
    auto* sorter = go ? go->GetComponent<ChatDescSorter>() : nullptr;
    if (sorter) {
      sorter->tempLabel->trueTypeFont = font;
      sorter->pivot = pivot;
    }
    return sorter;
  }
  static ChatVo Message(std::string msg, int32_t msgType = 0) {
    ChatVo vo;
    vo.chanel = 1;
    vo.msg = std::move(msg);
    vo.msgType = msgType;
    return vo;
  }
  // The runs and, beside each, the emoji tag of its row ("-" for a text run).
  static std::vector<std::string> Entries(const ChatDescSorter& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.result.size(); ++i)
      out.push_back(std::string(s.result[i]) + "|" + (i < s.vos.size() && s.vos[i] ? s.vos[i]->chatString : "-"));
    return out;
  }
  static std::vector<Ui::Widget*> Created(const ChatDescSorter& s) {
    std::vector<Ui::Widget*> out;
    for (const auto& ref : s.created) out.push_back(ref.Get());
    return out;
  }
  static float X(Ui::Widget* w) { return w->transform()->localPosition().x; }
  static float Y(Ui::Widget* w) { return w->transform()->localPosition().y; }

  InstallScope screens;
  std::unique_ptr<StaticDataPool> tables;
  std::shared_ptr<const Ui::Font> font;
};

TEST_F(ChatDescSorterTest, TextSplitsIntoRunsAndTheTagsOfEmojiRows) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  struct Case {
    std::string text;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"ab[x]cd", {"ab|-", "[x]|[x]", "cd|-"}},
      {"[x]", {"[x]|[x]"}},
      {"[x][y]", {"[x]|[x]", "[y]|[y]"}},
      {"ab[zz]cd", {"ab[zz]cd|-"}},  // names no row
      {"[a[b]", {"[a[b]|-"}},        // "[a[" closed by the second "[", then "b]" as text
      {"", {"|-"}},
      {"ab[x", {"ab[x|-"}},                          // a tag left open stays text
      {"[x]]ab[", {"[x]|[x]", "]ab[|-"}},            // "]" outside a tag is text
      {"a[zz][x][X]", {"a[zz]|-", "[x]|[x]", "[X]|-"}},  // exact code only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    s->AddLabels(Message(c.text));
    EXPECT_EQ(Entries(*s), c.entries);
    EXPECT_FALSE(s->supportEncoding);  // players' brackets show as typed
  }
}

TEST_F(ChatDescSorterTest, MeasuresPiecesOfFourteenCharactersAndEmojiSizes) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  const std::string twenty(20, 'a');
  struct Case {
    std::string text;
    Engine::Vector2 size;
  };
  // By hand, F = 24, W = 360.
  const Case cases[] = {
      {std::string(14, 'a'), {14 * F, F}},  // one piece
      {std::string(15, 'a'), {15 * F, F}},  // 14 + 1, both on one line of 15 F
      {"", {0, F}},
      {"中文字", {3 * F, F}},  // every character is F wide with this font
      {"[x]", {30, 40}},
      // (14F, F) fills 336; (6F, F) starts line 2 (144), the emoji (30, 40) makes it 40 high,
      // then (3F, F) ends it at 246: 24 + 40 high, 336 wide.
      {twenty + "[x]abc", {14 * F, F + 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    s->AddLabels(Message(c.text));
    EXPECT_EQ(s->GetSize(), c.size);
    EXPECT_EQ(s->size, c.size);
  }
  // Nothing was created by measuring.
  EXPECT_TRUE(s->created.empty());
  EXPECT_EQ(s->containerInside->transform()->childCount(), 0);
  // Laid out, 15 characters are labels of 14 and 1 side by side.
  s->AddLabels(Message(std::string(15, 'a')));
  s->Initialize();
  const std::vector<Ui::Widget*> w = Created(*s);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(dynamic_cast<Ui::Label*>(w[0])->text, std::string(14, 'a'));
  EXPECT_EQ(dynamic_cast<Ui::Label*>(w[1])->text, "a");
  EXPECT_EQ(X(w[1]), 14 * F);
  EXPECT_EQ(Y(w[1]), -F);
}

TEST_F(ChatDescSorterTest, MixedRunLaysOutItsFourItemsInOrder) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  s->AddLabels(Message(std::string(20, 'a') + "[x]bcd"));
  s->Initialize();
  ASSERT_TRUE(RunUntil([&] { return s->created.size() == 4 && s->created[2].Get(); }));
  const std::vector<Ui::Widget*> w = Created(*s);
  ASSERT_EQ(w.size(), 4u);
  auto* first = dynamic_cast<Ui::Label*>(w[0]);
  auto* second = dynamic_cast<Ui::Label*>(w[1]);
  auto* last = dynamic_cast<Ui::Label*>(w[3]);
  ASSERT_TRUE(first && second && last);
  EXPECT_EQ(first->text, std::string(14, 'a'));
  EXPECT_EQ(second->text, std::string(6, 'a'));
  EXPECT_EQ(w[2]->gameObject()->name(), "emoji_x");
  EXPECT_EQ(last->text, "bcd");
  // Line 1 at y 0, line 2 (a, emoji, bcd) at −(24 + 40); x from the left edge.
  EXPECT_EQ(X(w[0]), 0);
  EXPECT_EQ(Y(w[0]), -F);
  EXPECT_EQ(X(w[1]), 0);
  EXPECT_EQ(X(w[2]), 6 * F);
  EXPECT_EQ(X(w[3]), 6 * F + 30);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(Y(w[i]), -(F + 40)) << i;
  EXPECT_EQ(s->containerInside->height, F + 40);
  EXPECT_EQ(s->containerOutside->height, F + 40);
  EXPECT_EQ(s->containerInside->transform()->localPosition().y, (F + 40) * 0.5f);
  EXPECT_EQ(s->size, (Engine::Vector2{14 * F, F + 40}));
}

TEST_F(ChatDescSorterTest, TextWiderThanTheLineIsSkipped) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  s->containerInside->width = 10 * F;
  s->AddLabels(Message(std::string(14, 'a')));
  EXPECT_EQ(s->GetSize(), (Engine::Vector2{0, 0}));
  // Laid out, the skipped label keeps its place out of every line.
  s->Initialize();
  EXPECT_EQ(s->containerInside->height, 0);
}

TEST_F(ChatDescSorterTest, OwnOneLineMessageEndsFlushRight) {
  ChatDescSorter* s = Make(Ui::Pivot::Right);
  ASSERT_NE(s, nullptr);
  s->AddLabels(Message("ab[x]"));
  s->Initialize();
  ASSERT_TRUE(RunUntil([&] { return s->created.size() == 2 && s->created[1].Get(); }));
  const std::vector<Ui::Widget*> w = Created(*s);
  // Left pivots: the emoji's right edge is the container's.
  EXPECT_EQ(X(w[1]) + 30, W);
  EXPECT_EQ(X(w[0]), W - 30 - 2 * F);
  // Two lines: everything moves by W − widest.
  ChatDescSorter* two = Make(Ui::Pivot::Right);
  two->AddLabels(Message(std::string(20, 'a')));
  two->Initialize();
  const std::vector<Ui::Widget*> t = Created(*two);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(X(t[0]), W - 14 * F);
  EXPECT_EQ(X(t[1]), W - 14 * F);
}

TEST_F(ChatDescSorterTest, ExceptDropsLockedEmojiAndJoinsTheRest) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  s->AddLabels(Message("a[y]b[x]c[y]"));
  EXPECT_EQ(s->Except({}), "ab[x]c");  // [y] is locked, [x] free
  EXPECT_EQ(Entries(*s), (std::vector<std::string>{"a|-", "b|-", "[x]|[x]", "c|-"}));
  EXPECT_EQ(s->GetSize(), (Engine::Vector2{3 * F + 30, 40}));
  s->AddLabels(Message("a[y]b"));
  EXPECT_EQ(s->Except({2}), "a[y]b");  // unlocked
  s->AddLabels(Message("[y]"));
  EXPECT_EQ(s->Except({}), "");
}

TEST_F(ChatDescSorterTest, TeamInvitationShowsItsLinkWithTheNameAsTyped) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  s->AddLabels(Message("groupyaoqing#勇者#1001"));
  EXPECT_TRUE(s->supportEncoding);
  EXPECT_EQ(s->displayText, "诚邀加入[u]勇者[/u](点击申请)小队");
  s->AddLabels(Message("groupyaoqing#[ff0000]队#1001"));
  EXPECT_EQ(Ui::Label::StripColorTags(s->displayText), "诚邀加入[u][ff0000]队[/u](点击申请)小队");
  // Measured as the label shows it: the escape takes no room.
  const std::string shown = "诚邀加入[u][ff0000]队[/u](点击申请)小队";
  s->AddLabels(Message("groupyaoqing#[ff0000]队#1001"));
  const Engine::Vector2 escaped = s->GetSize();
  s->AddLabels(Message(shown));
  EXPECT_EQ(escaped, s->GetSize());
  for (const char* bad : {"groupyaoqing#a#b#c", "groupyaoqing#only"}) {
    SCOPED_TRACE(bad);
    s->AddLabels(Message(bad));
    EXPECT_EQ(s->displayText, "");
    EXPECT_EQ(s->GetSize(), (Engine::Vector2{0, F}));
  }
  // Without a "#" it is an ordinary message.
  s->AddLabels(Message("groupyaoqing"));
  EXPECT_EQ(s->displayText, "groupyaoqing");
  EXPECT_FALSE(s->supportEncoding);
}

// Stored text can carry bytes that are no UTF-8. A broken sequence before a "[" is one character,
// so the escape that follows is never cut: no label ends inside "[ffffff]" or starts with an
// unmatched "[-]".
TEST_F(ChatDescSorterTest, ABrokenSequenceNeverCutsThroughTheEscapeOfATeamName) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  // The run's 14th character falls just after the escape of the name's "[".
  s->AddLabels(Message("groupyaoqing#\xE4[ff0000]队#1001"));
  s->Initialize();
  const std::vector<Ui::Widget*> w = Created(*s);
  ASSERT_EQ(w.size(), 3u);
  std::string printed;
  for (Ui::Widget* widget : w) {
    auto* label = dynamic_cast<Ui::Label*>(widget);
    ASSERT_NE(label, nullptr);
    int open = 0;
    for (size_t i = 0; i < label->text.size(); ++i) {
      const size_t n = Ui::Label::SymbolLength(label->text, i);
      if (n == 8) ++open;
      if (n == 3) {
        EXPECT_GT(open--, 0) << label->text;  // every "[-]" closes a colour of its own label
      }
    }
    EXPECT_EQ(open, 0) << label->text;
    printed += label->printedText();
  }
  EXPECT_EQ(printed, "诚邀加入[u]\uFFFD[ff0000]队[/u](点击申请)小队");
  // 29 characters, the broken byte one of them: pieces of 14, 14 and 1.
  EXPECT_EQ(w[0]->width, 14 * F);
  EXPECT_EQ(w[1]->width, 14 * F);
  EXPECT_EQ(w[2]->width, F);
}

TEST_F(ChatDescSorterTest, HugeTextsAndControlCharactersStayWithinTheLine) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  s->AddLabels(Message("a\x01" "b\tc\x7f" "d\xc2\x85"));
  EXPECT_EQ(s->displayText, "abcd");
  EXPECT_EQ(s->GetSize(), (Engine::Vector2{4 * F, F}));

  std::string huge;
  for (int i = 0; i < 10'000; ++i) huge += (i % 7 == 0) ? '\x02' : (i % 11 == 0 ? '[' : 'z');
  s->AddLabels(Message(huge));
  const Engine::Vector2 size = s->GetSize();
  EXPECT_LE(size.x, W);
  EXPECT_GT(size.y, 0);
  s->Initialize();
  for (Ui::Widget* w : Created(*s)) {
    ASSERT_NE(w, nullptr);
    EXPECT_GE(X(w), 0);
    EXPECT_LE(X(w) + w->width, W);
    EXPECT_EQ(dynamic_cast<Ui::Label*>(w)->text.find('\x02'), std::string::npos);
  }
  EXPECT_EQ(s->containerInside->height, static_cast<int>(size.y));
}

TEST_F(ChatDescSorterTest, DestroyedBeforeTheEmojiArrivesChangesNothing) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  s->AddLabels(Message("[x]"));
  s->Initialize();
  Engine::GameObject* holder = s->gameObject();
  Engine::Object::Destroy(holder);
  RunFrames(30);  // the load completes after its owner is gone
  EXPECT_EQ(ui->center->childCount(), 0);
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(ChatDescSorterTest, LaidOutIsToldOnceEveryEmojiArrived) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  int told = 0;
  s->onLaidOut = [&] { ++told; };
  s->AddLabels(Message("abc"));
  s->Initialize();
  EXPECT_EQ(told, 1);  // nothing to load: within Initialize
  s->AddLabels(Message("a[x]b[x]"));
  s->Initialize();
  EXPECT_EQ(told, 1);
  ASSERT_TRUE(RunUntil([&] { return told == 2; }));
  RunFrames(5);
  EXPECT_EQ(told, 2);
  // The labels of the earlier layout are gone; the emoji came in message order.
  const std::vector<Ui::Widget*> w = Created(*s);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(X(w[1]), F);
  EXPECT_EQ(X(w[3]), 2 * F + 30);
  EXPECT_EQ(s->containerInside->transform()->childCount(), 4);
}

TEST_F(ChatDescSorterTest, PlayerTextKeepsOnlyTheTableEmojiCodes) {
  EXPECT_EQ(ChatDescSorter::EscapePlayerText("a[x]b"), "a[x]b");
  const std::string escaped = ChatDescSorter::EscapePlayerText("[ff0000][x][zz]");
  EXPECT_EQ(Ui::Label::StripColorTags(escaped), "[ff0000][x][zz]");
  EXPECT_NE(escaped.find("[x]"), std::string::npos);
  EXPECT_EQ(escaped.find("[zz]"), std::string::npos);  // no row: escaped
}

// A line higher than the limit is cut before the first item that takes it above, so what is
// left lays out at most that high. Worked by hand: a 14-character piece is 14 F = 336 wide, so a
// line of 360 holds one and one character more; six lines of F are 144 high, seven 168.
TEST_F(ChatDescSorterTest, ALineIsCutBeforeTheItemThatTakesItAboveTheLimit) {
  ChatDescSorter* s = Make();
  ASSERT_NE(s, nullptr);
  struct Case {
    std::string text;
    float limit;
    bool cut;
    size_t kept;  // bytes of the display text left
    float height;
  };
  const std::string a84(84, 'a');
  const std::string cjk14 = "一二三四五六七八九十一二三四";
  const Case cases[] = {
      {a84, 160, false, 84, 144},
      {a84 + "a", 160, false, 85, 144},  // its last piece of one character ends the sixth line
      {a84 + "aa", 160, true, 84, 144},  // a piece of two does not: cut before it
      {std::string(1 << 20, 'a'), 160, true, 84, 144},
      // The emoji [x] is 40 high: after 84 characters it would make a seventh line of 40.
      {a84 + "[x]" + "bb", 160, true, 84, 144},
      {"ab[x]" + a84, 160, true, 5 + 14 * 5, 40 + 5 * F},  // "ab" and [x] share the first line
      {cjk14 + cjk14 + "五", 24, true, 14 * 3, 24},
      {cjk14 + "五", 24, false, 15 * 3, 24},  // the fifteenth character ends the first line
      {"", 160, false, 0, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20) + "… of " + std::to_string(c.text.size()));
    s->AddLabels(Message(c.text));
    EXPECT_EQ(s->CutToHeight(c.limit), c.cut);
    EXPECT_EQ(s->displayText.size(), c.kept);
    EXPECT_FLOAT_EQ(s->GetSize().y, c.height);
  }
  // A record carrying its cut shows only that much, whatever its text.
  ChatVo record = Message(std::string(1 << 20, 'a'));
  record.shownBytes = 84;
  s->AddLabels(record);
  EXPECT_EQ(s->displayText, a84);
  s->Initialize();
  EXPECT_EQ(s->created.size(), 6u) << "one label per piece of 14";
}

}  // namespace
}  // namespace Veyrun::Testing
