#include "FirstScreenTestSupport.h"
#include "tables/login/ServerTables.h"

namespace Veyrun::Testing {
namespace {

class CheckUpdatePanelTest : public FirstScreenTest {};

TEST_F(CheckUpdatePanelTest, TheButtonOpensThisBuildsUpdate) {
  struct Case {
    int32_t platId;
    std::string adTag;
    std::string url;  // of the row
    std::string opened;
    bool platformUpdate;
  };
  Settings::Current().Set("service.iosStoreUrl", "https://store.example.invalid/app");
  for (const Case& c : {Case{1, "", "https://example.invalid/new", "https://example.invalid/new", false},
                        Case{3, "", "http://example.invalid/apk", "http://example.invalid/apk", false},
                        Case{1, "", "file:///etc/passwd", "", false}, Case{1, "", "javascript:alert(1)", "", false},
                        Case{2, "", "https://example.invalid/ignored", "https://store.example.invalid/app", false},
                        Case{1, "taptap", "https://example.invalid/ignored", "", true}}) {
    SCOPED_TRACE("platform " + std::to_string(c.platId) + " url " + c.url);
    Account::FirstSdkCallsSeam::standIn() = {};
    // Serves as a marker: a case that opens nothing must still find about:blank here, not the
    // address left by the case before.
    Engine::Application::OpenURL("about:blank");
    log->Clear();
    main->platId = c.platId;
    main->adTag = c.adTag;
    auto row = std::make_shared<StaticUpdateUrlVo>();
    row->platId = c.platId;
    row->url = c.url;
    row->enable = true;
    UiObject prompt = Open(PANEL_ID::CheckUpdatePanel);
    prompt.get()->GetComponent<CheckUpdatePanel>()->Create(row);
    ASSERT_TRUE(prompt.Find("btnOK").Click());
    EXPECT_EQ(Engine::Application::lastOpenedURL(), c.opened.empty() ? "about:blank" : c.opened);
    // Compared both ways: the taptap row opens no address either, yet must not log a refusal.
    EXPECT_EQ(log->Contains("not an http(s) address, not opened"), c.opened.empty() && !c.platformUpdate);
    EXPECT_EQ(Account::FirstSdkCallsSeam::standIn().calls.size(), c.platformUpdate ? 1u : 0u);
    ui->ClearAllPanel();
    RunFrames(2);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
