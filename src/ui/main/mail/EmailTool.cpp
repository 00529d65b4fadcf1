/*
 * Turns a mail into the texts its screens show, sends the requests about a mail and opens the
 * customer-service page. A screen hands its labels to ShowTexts, which takes the send time through
 * SendTimeText and the title, sender and body through Shown, the body after ContentText. The
 * functions keep no state of their own, so they can be called in any order.
 */
#include "ui/main/mail/EmailTool.h"

#include "account/settings/SettingPanel.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/UrlTool.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void EmailTool::Send(int32_t operate, int32_t id) {
  VEYRUN_HOTFIX(&EmailTool::Send, operate, id);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("EmailTool: no entry object to send mail request " + std::to_string(operate) + " with");
    return;
  }
  EmailPacket packet;
  packet.operate = operate;
  packet.id = id;
  main->Send(packet);
}

std::string EmailTool::Shown(const EmailVo& mail, const std::string& text) {
  VEYRUN_HOTFIX(&EmailTool::Shown, mail, text);
  // The sender name alone decides: one equal to kSystemSender lets markup through, any other gets
  // its text escaped.
  if (mail.sendName == EmailVo::kSystemSender) return text;
  return UITool::EscapeMarkup(text);
}

std::string EmailTool::SendTimeText(int64_t sendTimeMs) {
  VEYRUN_HOTFIX(&EmailTool::SendTimeText, sendTimeMs);
  // Milliseconds are cut to whole seconds and read eight hours ahead of UTC: 0 gives
  // 1970年1月1日8:0:0.
  MyDateTime date(sendTimeMs / 1000, 8);
  return std::to_string(date._year) + "年" + std::to_string(date._month) + "月" + std::to_string(date._day) + "日" +
         std::to_string(date._hour) + ":" + std::to_string(date._minute) + ":" + std::to_string(date._seconds);
}

std::string EmailTool::ContentText(const std::string& content) {
  VEYRUN_HOTFIX(&EmailTool::ContentText, content);
  std::string out;
  out.reserve(content.size());
  for (size_t i = 0; i < content.size(); ++i) {
    // The bound is tested before the next character is read, so a lone backslash at the end is
    // copied as it is. The extra step past the "n" keeps it out of the output.
    if (content[i] == '\\' && i + 1 < content.size() && content[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += content[i];
    }
  }
  return out;
}

void EmailTool::ShowTexts(const EmailVo& mail, Ui::Label* title, Ui::Label* sender, Ui::Label* time,
                          Ui::Label* content, Ui::Widget* area) {
  VEYRUN_HOTFIX(&EmailTool::ShowTexts, mail, title, sender, time, content, area);
  if (title) title->text = Shown(mail, mail.title);
  if (sender) sender->text = Shown(mail, mail.sendName);
  if (time) time->text = SendTimeText(mail.sendTime);
  // Without a body label there is no height to take over, so the area stays as it was.
  if (!content) return;
  content->text = Shown(mail, ContentText(mail.content));
  // The toolkit does not grow labels: the authored height is the one the area takes.
  if (area) area->height = content->height;
}

Prefab::Node EmailTool::Button(const char* name, float x, float y, int width, int height, const char* text) {
  VEYRUN_HOTFIX(&EmailTool::Button, name, x, y, width, height, text);
  using namespace Prefab;
  // The label is 30 narrower than its button: a width of 200 leaves 170 for the text.
  return std::move(Node(name).At(x, y).Add(Sprite(kAtlas, "btn").Size(width, height)).Add(Prefab::Button()).Children({
      Node("Label").Add(Label(text).Size(width - 30, 40)),
  }));
}

void EmailTool::OpenKeFu() {
  VEYRUN_HOTFIX(&EmailTool::OpenKeFu);
  const std::string url = Settings::Current().Get(SettingPanel::kChatUrlSetting);
  if (url.empty()) {
    Engine::Debug::LogError("EmailTool: no customer-service address is set (" +
                            std::string(SettingPanel::kChatUrlSetting) + "); nothing opened");
    return;
  }
  UrlTool::OpenURL(url);
}

}  // namespace Veyrun
