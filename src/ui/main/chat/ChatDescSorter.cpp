/*
 * Turns a chat message into a block of text labels and emoji broken into lines, and can measure or
 * cut that block without creating any object. AddLabels fills displayText, and Split divides it
 * into the parallel lists result and vos, where a null row marks text. GetSize, CutToHeight and
 * Except work on those lists; Initialize makes the widgets from them, and Fit positions the
 * widgets once the last emoji load has answered. The entries of result are views into displayText,
 * so a change to that buffer must be followed by Split. Measuring and layout break lines by the
 * same rule, through ForEachPiece and Lines.
 */
#include "ui/main/chat/ChatDescSorter.h"

#include <algorithm>
#include <cmath>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "models/social/ChatVo.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Text.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/PresentationTables.h"
#include "ui/main/chat/TeamInvitation.h"

namespace Veyrun {
namespace {

// C0 controls, DEL and the C1 controls (U+0080…U+009F): shown as nothing.
size_t ControlLength(std::string_view text, size_t at) {
  // Where char is signed, a byte such as 0xC2 would be negative without the cast, pass the test
  // below 0x20 and be dropped, breaking multi-byte characters.
  const auto b = static_cast<unsigned char>(text[at]);
  if (b < 0x20 || b == 0x7f) return 1;
  // In UTF-8 the C1 controls are 0xC2 followed by 0x80 to 0x9F. A 0xC2 that ends the text is not a
  // control.
  if (b == 0xc2 && at + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (next >= 0x80 && next <= 0x9f) return 2;
  }
  return 0;
}

// Up to `limit` bytes in all in `out`.
void AppendWithoutControls(std::string& out, std::string_view text, size_t limit = std::string::npos) {
  // The limit is compared with what `out` holds, so dropped controls use none of it: "a", a tab
  // and "b" with a limit of 2 give "ab".
  for (size_t i = 0; i < text.size() && out.size() < limit;) {
    if (size_t n = ControlLength(text, i)) {
      i += n;
      continue;
    }
    out += text[i++];
  }
}

// The pieces of a text run: a new piece at every 14th character; markup symbols of an encoded
// label are kept whole and take no room. An empty run is one empty piece. `piece(text, width)`.
template <class OnPiece>
void ForEachPiece(std::string_view run, bool encoding, const Ui::Font* font, int fontSize, OnPiece&& piece) {
  size_t start = 0;
  size_t chars = 0;
  float width = 0;
  for (size_t i = 0; i < run.size();) {
    if (encoding) {
      if (size_t s = Ui::Label::SymbolLength(run, i)) {
        i += s;
        continue;
      }
    }
    // Tested when another character follows, so 14 characters make one piece and 30 make 14, 14
    // and 2, with no empty piece at the end. Markup right after the 14th character stays with that
    // piece.
    if (chars == ChatDescSorter::kPieceChars) {
      piece(run.substr(start, i - start), width);
      start = i;
      chars = 0;
      width = 0;
    }
    // An ill-formed sequence is one character and never takes the bytes after it.
    const Ui::Utf8Char c = Ui::DecodeUtf8(run, i);
    // Without a font a character counts as wide as the font size, so text still takes room and
    // wraps.
    width += font ? Ui::CharAdvance(font, c.code, fontSize) : static_cast<float>(fontSize);
    ++chars;
    i += c.length;
  }
  piece(run.substr(start), width);
}

// Null while there is no table pool or no emoji pool; Split then leaves bracketed codes as plain
// text.
const StaticBiaoQingPool* Emoji() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticBiaoQingPool.get() : nullptr;
}

// Each item of the sorter's entries in message order as (its text, width, height): an emoji at
// its table size, a text piece as wide as its characters and `fontSize` high.
template <class OnItem>
void ForEachItem(const ChatDescSorter& sorter, const Ui::Font* font, int fontSize, OnItem&& item) {
  const float f = static_cast<float>(fontSize);
  for (size_t i = 0; i < sorter.result.size(); ++i) {
    const StaticBiaoQingVo* row = i < sorter.vos.size() ? sorter.vos[i] : nullptr;
    if (row) {
      item(sorter.result[i], static_cast<float>(row->width), static_cast<float>(row->height));
      continue;
    }
    ForEachPiece(sorter.result[i], sorter.supportEncoding, font, fontSize,
                 [&](std::string_view piece, float w) { item(piece, w, f); });
  }
}

// The line breaking shared by measuring and laying out: an item that does not fit the rest of
// the line starts a new one; one wider than the line on its own is skipped.
struct Lines {
  float lineWidth;
  float x = 0;
  // The tallest item of the current line so far. It is already part of total, so total is the
  // block's height at each step.
  float lineHeight = 0;
  float total = 0;
  float widest = 0;
  int lines = 0;  // begun after the first

  // False when the item is skipped; `newLine` tells whether it began a line.
  bool Place(float w, float s, bool& newLine) {
    newLine = false;
    if (x + w > lineWidth) {
      newLine = true;
      ++lines;
      x = 0;
      lineHeight = 0;
    }
    // Too wide even for an empty line. The break above stands, so `lines` has grown, but the item
    // adds neither height nor width.
    if (x + w > lineWidth) return false;
    if (s > lineHeight) {
      total += s - lineHeight;
      lineHeight = s;
    }
    widest = std::max(widest, x + w);
    return true;
  }
};

}  // namespace

Prefab::Node ChatDescSorter::Describe() {
  VEYRUN_HOTFIX(&ChatDescSorter::Describe);
  using namespace Prefab;
  return Node("ChatDesc")
      .Add(Script<ChatDescSorter>())
      .Children({
          Node("containerOutside").Add(Widget().Size(kLineWidth, kFontSize).Pivot(Ui::Pivot::Top),
                                       &ChatDescSorter::containerOutside),
          Node("containerInside")
              .Add(Widget().Size(kLineWidth, kFontSize).Pivot(Ui::Pivot::TopLeft), &ChatDescSorter::containerInside),
          Node("tempLabel")
              .Inactive()
              .Add(Label().FontSize(kFontSize).Pivot(Ui::Pivot::Left).Size(kFontSize, kFontSize),
                   &ChatDescSorter::tempLabel),
      });
}

int ChatDescSorter::LineWidth() const {
  VEYRUN_HOTFIX(&ChatDescSorter::LineWidth, this);
  Ui::Widget* inside = containerInside.Get();
  return inside ? inside->width : kLineWidth;
}

const Ui::Font* ChatDescSorter::LabelFont() const {
  VEYRUN_HOTFIX(&ChatDescSorter::LabelFont, this);
  Ui::Label* label = tempLabel.Get();
  return label ? label->activeFont() : nullptr;
}

int ChatDescSorter::FontSize() const {
  VEYRUN_HOTFIX(&ChatDescSorter::FontSize, this);
  Ui::Label* label = tempLabel.Get();
  return label ? label->fontSize : kFontSize;
}

// Also sets supportEncoding to suit this message, while displayText and the entries stay as they
// were.
std::string ChatDescSorter::GetString(const ChatVo& chatVo) {
  VEYRUN_HOTFIX(&ChatDescSorter::GetString, this, chatVo);
  std::string text;
  DisplayInto(chatVo, text);
  return text;
}

// Into a kept buffer, so measuring line after line allocates nothing once it is large enough; a
// line the chat screen cut stops where it cut it.
void ChatDescSorter::DisplayInto(const ChatVo& chatVo, std::string& text) {
  VEYRUN_HOTFIX(&ChatDescSorter::DisplayInto, this, chatVo, text);
  const std::string& msg = chatVo.msg;
  // A negative shownBytes means no cut. Otherwise it counts bytes of the displayed text, without
  // controls and, for an invitation, with wording and markup included; it is not an offset into
  // msg.
  const size_t shown = chatVo.shownBytes < 0 ? std::string::npos : static_cast<size_t>(chatVo.shownBytes);
  text.clear();
  if (TeamInvitation::Is(msg)) {
    supportEncoding = true;
    const auto parts = TeamInvitation::Split(msg);
    if (!parts) {
      Engine::Debug::LogWarning("ChatDescSorter: a team invitation that is not three parts; shown as empty text");
      return;
    }
    // The team name is the inviter's own text: its brackets show as typed.
    std::string name;
    AppendWithoutControls(name, parts->name);
    text = "诚邀加入[u]" + EscapePlayerText(name) + "[/u](点击申请)小队";
    if (text.size() > shown) text.resize(shown);
    return;
  }
  // An ordinary message is not parsed as markup, so a typed "[u]" shows as it stands.
  supportEncoding = false;
  AppendWithoutControls(text, msg, shown);
}

std::string ChatDescSorter::EscapePlayerText(std::string_view text) {
  VEYRUN_HOTFIX(&ChatDescSorter::EscapePlayerText, text);
  std::vector<std::string> codes;
  // Collects the codes of the shape Split looks up: at least two bytes, "[" first and "]" last.
  if (const StaticBiaoQingPool* emoji = Emoji())
    for (const StaticBiaoQingVo& row : emoji->datapool)
      if (row.chatString.size() >= 2 && row.chatString.front() == '[' && row.chatString.back() == ']')
        codes.push_back(row.chatString);
  return UITool::EscapeMarkup(text, codes);
}

void ChatDescSorter::Clear() {
  VEYRUN_HOTFIX(&ChatDescSorter::Clear, this);
  result.clear();
  vos.clear();
  pieces_.clear();
}

// Split has to follow DisplayInto directly, because refilling displayText leaves the old entries
// viewing replaced text.
void ChatDescSorter::AddLabels(const ChatVo& chatVo) {
  VEYRUN_HOTFIX(&ChatDescSorter::AddLabels, this, chatVo);
  if (Ui::Label* label = tempLabel.Get()) label->gameObject()->SetActive(false);
  msgType = chatVo.msgType;
  DisplayInto(chatVo, displayText);
  Split();
}

// Pieces are consecutive stretches of the text (runs and bracketed tags), so entries are views.
void ChatDescSorter::Split() {
  VEYRUN_HOTFIX(&ChatDescSorter::Split, this);
  Clear();
  const std::string_view text = displayText;
  // First pass: byte ranges. k is the range being filled, and an empty range is a slot waiting for
  // its first bytes. "hi[a]yo" gives 0-2, 2-5 and 5-7, ends exclusive.
  pieces_.emplace_back(0, 0);
  size_t k = 0;
  size_t tag = std::string_view::npos;  // where the pending tag began
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (tag == std::string_view::npos) {
      if (c != '[') {
        auto& piece = pieces_[k];
        if (piece.first == piece.second) piece.first = i;
        piece.second = i + 1;
      } else {
        tag = i;
      }
      continue;
    }
    if (c != ']' && c != '[') continue;
    auto& piece = pieces_[k];
    // A tag at the start or right after another tag takes the empty slot. After text it gets its
    // own range, and k moves past both to the slot added below.
    if (piece.first == piece.second) {
      piece = {tag, i + 1};
      k += 1;
    } else {
      pieces_.emplace_back(tag, i + 1);
      k += 2;
    }
    if (i + 1 != text.size()) pieces_.emplace_back(i + 1, i + 1);
    tag = std::string_view::npos;
  }
  // A bracket that is never closed is text and joins the run before it: "hi[a" is the single range
  // 0-4.
  if (tag != std::string_view::npos) {
    if (k == pieces_.size()) pieces_.emplace_back(tag, tag);
    auto& piece = pieces_[k];
    if (piece.first == piece.second) piece.first = tag;
    piece.second = text.size();
  }

  const StaticBiaoQingPool* emoji = Emoji();
  // Second pass: entries. j is the entry being filled. With [a] in the table, "hi[a]yo" becomes
  // "hi", "[a]", "yo" with the rows null, [a]'s and null; without it, one entry with one null row.
  result.emplace_back(text.substr(0, 0));
  size_t j = 0;
  for (size_t n = 0; n < pieces_.size(); ++n) {
    const std::string_view p = text.substr(pieces_[n].first, pieces_[n].second - pieces_[n].first);
    const StaticBiaoQingVo* row = nullptr;
    if (emoji && p.size() >= 2 && p.front() == '[' && p.back() == ']') {
      key_.assign(p);
      row = emoji->GetStaticDataVoByChatString(key_);
    }
    if (row) {
      if (result[j].empty()) {
        result[j] = p;
        j += 1;
      } else {
        result.push_back(p);
        j += 2;
      }
      vos.push_back(row);
      // This placeholder gets its row when the next piece fills it, so result and vos end up
      // equally long.
      if (n + 1 != pieces_.size()) result.emplace_back(text.substr(pieces_[n].second, 0));
      continue;
    }
    // An empty message comes through here too and leaves one empty entry with a null row.
    if (result[j].empty()) {
      vos.push_back(nullptr);
      result[j] = p;
    } else {
      // The run and this piece are next to each other in the text.
      result[j] = std::string_view(result[j].data(), result[j].size() + p.size());
    }
  }
}

// Drops the emoji that are neither free nor in `unlocked`. displayText keeps the full text, so the
// lists no longer cover all of it until the next Split.
std::string ChatDescSorter::Except(const std::vector<int32_t>& unlocked) {
  VEYRUN_HOTFIX(&ChatDescSorter::Except, this, unlocked);
  // Backwards, so that an erase does not shift the indexes still to be visited.
  for (size_t i = std::min(result.size(), vos.size()); i-- > 0;) {
    const StaticBiaoQingVo* row = vos[i];
    if (!row || row->free || std::find(unlocked.begin(), unlocked.end(), row->id) != unlocked.end()) continue;
    result.erase(result.begin() + static_cast<std::ptrdiff_t>(i));
    vos.erase(vos.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::string joined;
  for (std::string_view entry : result) joined += entry;
  return joined;
}

// With rows 20 high and a limit of 50, total runs 20, 40, 60, so the text ends with the second
// row. Returns false and changes nothing when the whole block fits.
bool ChatDescSorter::CutToHeight(float maxHeight) {
  VEYRUN_HOTFIX(&ChatDescSorter::CutToHeight, this, maxHeight);
  Lines lines{static_cast<float>(LineWidth())};
  bool newLine = false;
  bool over = false;
  size_t kept = 0;  // where the last item that keeps the block low enough ends
  ForEachItem(*this, LabelFont(), FontSize(), [&](std::string_view item, float w, float s) {
    if (over) return;
    if (lines.Place(w, s, newLine)) lines.x += w;
    if (lines.total > maxHeight) {
      over = true;
      return;
    }
    // Items view displayText, so this is a byte offset, and it falls after a whole piece or emoji
    // code. It stays 0, emptying the text, when the first item alone is too high.
    kept = static_cast<size_t>(item.data() + item.size() - displayText.data());
  });
  if (!over) return false;
  displayText.resize(kept);
  Split();
  return true;
}

// An emoji counts at its table size here, since no object is loaded for measuring.
Engine::Vector2 ChatDescSorter::GetSize() {
  VEYRUN_HOTFIX(&ChatDescSorter::GetSize, this);
  Lines lines{static_cast<float>(LineWidth())};
  bool newLine = false;
  ForEachItem(*this, LabelFont(), FontSize(), [&](std::string_view, float w, float s) {
    if (lines.Place(w, s, newLine)) lines.x += w;
  });
  size = {lines.widest, lines.total};
  return size;
}

void ChatDescSorter::Initialize() {
  VEYRUN_HOTFIX(&ChatDescSorter::Initialize, this);
  Ui::Label* temp = tempLabel.Get();
  Ui::Widget* inside = containerInside.Get();
  if (!temp || !inside) {
    Engine::Debug::LogError("ChatDescSorter: no template label or container; nothing is laid out");
    return;
  }
  // Set on the template first, because the labels made below copy it from there.
  temp->supportEncoding = supportEncoding;
  // A layout laid out again lets the emoji of its last message go with their objects.
  for (const auto& widget : created)
    if (Ui::Widget* w = widget.Get()) Engine::Object::Destroy(w->gameObject());
  created.clear();
  Assets::ReleaseAll(assetHandles);
  // Loads still running for an earlier layout carry the old number, which tells their callbacks
  // that their slots are gone.
  const uint64_t generation = ++generation_;
  pending_ = 0;
  Engine::Ref<ChatDescSorter> self(this);
  for (size_t i = 0; i < result.size(); ++i) {
    const StaticBiaoQingVo* row = i < vos.size() ? vos[i] : nullptr;
    if (row) {
      // A slot in message order that the emoji fills when it arrives.
      created.emplace_back();
      const size_t slot = created.size() - 1;
      ++pending_;
      Tools::CreateGameObjectAsync2(
          kEmojiPath + row->icon, inside->transform(), {0, 0, 0}, {1, 1, 1},
          [self, generation, slot, icon = row->icon](Engine::GameObject* copy,
                                                      std::shared_ptr<Assets::AssetHandle> handle) {
            ChatDescSorter* sorter = self.Get();
            // Nobody else will take a late result, so the callback gives back the handle and
            // destroys the copy itself.
            if (!sorter || generation != sorter->generation_) {
              if (handle) handle->Release();
              if (copy) Engine::Object::Destroy(copy);
              return;
            }
            if (handle) sorter->assetHandles.push_back(std::move(handle));
            if (copy) {
              sorter->created[slot] = copy->GetComponentInChildren<Ui::Widget>(true);
            } else {
              Engine::Debug::LogError("ChatDescSorter: the emoji \"" + icon + "\" did not load; left out");
            }
            // Counted down for a failed load too; otherwise one missing emoji would keep Fit from
            // running. Fit passes over the empty slot.
            if (--sorter->pending_ == 0) sorter->Fit();
          });
      continue;
    }
    ForEachPiece(result[i], supportEncoding, temp->activeFont(), temp->fontSize,
                 [&](std::string_view piece, float w) {
                   Engine::GameObject* go = Engine::GameObject::Create("label", inside->transform());
                   go->SetLayer(temp->gameObject()->layer());
                   auto* label = go->AddComponent<Ui::Label>();
                   label->text = std::string(piece);
                   label->fontSize = temp->fontSize;
                   label->supportEncoding = temp->supportEncoding;
                   label->trueTypeFont = temp->trueTypeFont;
                   label->overflowMethod = Ui::Label::Overflow::ResizeFreely;
                   label->pivot = temp->pivot;
                   label->color = temp->color;
                   label->depth = temp->depth;
                   label->width = static_cast<int>(w);
                   label->height = temp->fontSize;
                   created.emplace_back(label);
                 });
  }
  // With text alone no callback will come to finish the layout.
  if (pending_ == 0) Fit();
}

void ChatDescSorter::Fit() {
  VEYRUN_HOTFIX(&ChatDescSorter::Fit, this);
  Ui::Widget* inside = containerInside.Get();
  Ui::Label* temp = tempLabel.Get();
  if (!inside || !temp) return;
  const Ui::Font* font = temp->activeFont();
  const float f = static_cast<float>(temp->fontSize);
  Lines lines{static_cast<float>(inside->width)};
  std::vector<Ui::Widget*> placed;
  placed.reserve(created.size());
  for (const auto& ref : created)
    if (Ui::Widget* w = ref.Get()) placed.push_back(w);
  size_t lineStart = 0;
  size_t firstLineEnd = 0;  // widgets of the first line: [0, firstLineEnd)
  auto setRowY = [&](size_t from, size_t to, float y) {
    for (size_t k = from; k < to; ++k) {
      Engine::Transform* t = placed[k]->transform();
      Engine::Vector3 p = t->localPosition();
      t->SetLocalPosition({p.x, y, p.z});
    }
  };
  for (size_t i = 0; i < placed.size(); ++i) {
    Ui::Widget* w = placed[i];
    float width = static_cast<float>(w->width);
    float height = static_cast<float>(w->height);
    if (auto* label = dynamic_cast<Ui::Label*>(w)) {
      // Measured again from the text, as GetSize does: the widget's width is a whole number, so a
      // piece 33.6 wide would count as 33 and lines could break elsewhere.
      width = 0;
      ForEachPiece(label->text, label->supportEncoding, font, temp->fontSize,
                   [&](std::string_view, float pw) { width += pw; });
      height = f;
    }
    // Place may add the new line's height at once, so the bottom of the finished line is read
    // before the call.
    const float before = lines.total;
    bool newLine = false;
    const bool fits = lines.Place(width, height, newLine);
    if (newLine) {
      setRowY(lineStart, i, -before);
      lineStart = i;
    }
    if (!fits) continue;
    const bool centred = w->pivot == Ui::Pivot::Center || w->pivot == Ui::Pivot::Bottom;
    // These pivots put the position at the widget's middle: at x 40 a width of 30 gives 55.
    const float x = centred ? lines.x + width / 2 : lines.x;
    w->transform()->SetLocalPosition({x, 0, 0});
    if (lines.lines == 0) firstLineEnd = i + 1;
    lines.x += width;
  }
  // The last line has no following item to close it.
  setRowY(lineStart, placed.size(), -lines.total);
  const int total = static_cast<int>(lines.total);
  inside->height = total;
  if (Ui::Widget* outside = containerOutside.Get()) outside->height = total;
  if (pivot == Ui::Pivot::Right) {
    const bool manyLines = lines.lines > 0;
    // The whole block moves by one amount, so its lines keep a common left edge and the widest
    // touches the right: width 300 and widest 280 move it by 20.
    const float shift = static_cast<float>(inside->width) - (manyLines ? lines.widest : lines.x);
    for (size_t k = 0; k < (manyLines ? placed.size() : firstLineEnd); ++k) {
      Engine::Transform* t = placed[k]->transform();
      Engine::Vector3 p = t->localPosition();
      t->SetLocalPosition({p.x + shift, p.y, p.z});
    }
  }
  Engine::Transform* t = inside->transform();
  // The container hangs from its top left corner, so half its height centres the block on the
  // parent's origin: height 60 gives y 30.
  t->SetLocalPosition({t->localPosition().x, static_cast<float>(inside->height) * 0.5f, 0});
  size = {lines.widest, lines.total};
  // Called last, so a listener finds size and positions already set.
  if (onLaidOut) onLaidOut();
}

void ChatDescSorter::OnDestroy() {
  VEYRUN_HOTFIX(&ChatDescSorter::OnDestroy, this);
  // Makes loads that answer later stale, so they add no handle after the release below.
  ++generation_;
  Assets::ReleaseAll(assetHandles);
}

}  // namespace Veyrun
