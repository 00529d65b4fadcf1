/*
 * Checks how FolderServer turns a request path into a file, first through Resolve alone and then
 * over HTTP on the loopback, and how ContentFolderOf reads an address. The fixture builds a
 * temporary tree with a served `content` folder, a file beside it and two links inside it, one
 * leading out and one staying in. A path counts by where it really ends, so the two links get
 * opposite answers.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/net/HttpClient.h"
#include "player/FolderServer.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::PlayerHost {
namespace {

namespace fs = std::filesystem;

class FolderServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "veyrun-folder-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs the string's own mutable
    // buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // The temporary directory may itself be reached through a link; the canonical form lets the
    // expected paths equal resolved ones.
    dir = fs::canonical(pattern);
    fs::create_directories(dir / "content" / "Orlen2");
    std::ofstream(dir / "content" / "Orlen2" / "packageVersion.txt") << "3";
    std::ofstream(dir / "secret.txt") << "outside";
    fs::create_symlink(dir / "secret.txt", dir / "content" / "out.txt");
    fs::create_symlink(dir / "content" / "Orlen2" / "packageVersion.txt", dir / "content" / "in.txt");
  }
  void TearDown() override {
    // With an error code, a failed removal doesn't throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  fs::path dir;
};

TEST_F(FolderServerTest, ResolvesOnlyFilesReallyUnderTheFolder) {
  struct Case {
    std::string_view path;
    std::optional<std::string> file;  // relative to the folder; none when refused
  };
  const fs::path root = dir / "content";
  for (const Case& c : {
           // A doubled slash is accepted, but a "." segment is refused even though it stays inside
           // the folder. The NUL case gives its length, 26 characters plus the NUL, since a view
           // made from the literal alone would end before it.
           Case{"/Orlen2/packageVersion.txt", "Orlen2/packageVersion.txt"},
           Case{"/Orlen2//packageVersion.txt", "Orlen2/packageVersion.txt"},
           Case{"/in.txt", "Orlen2/packageVersion.txt"},
           Case{"/out.txt", std::nullopt},
           Case{"/../secret.txt", std::nullopt},
           Case{"/Orlen2/../../secret.txt", std::nullopt},
           Case{"/Orlen2/./packageVersion.txt", std::nullopt},
           Case{"/Orlen2\\packageVersion.txt", std::nullopt},
           Case{std::string_view("/Orlen2/packageVersion.txt\0", 27), std::nullopt},
           Case{"/Orlen2", std::nullopt},
           Case{"/", std::nullopt},
           Case{"", std::nullopt},
           Case{"/missing.txt", std::nullopt},
       }) {
    std::optional<fs::path> got = FolderServer::Resolve(root, c.path);
    if (c.file) {
      // For `/in.txt` this expects the link's target, not the link's own name.
      EXPECT_EQ(got, std::optional<fs::path>(root / *c.file)) << c.path;
    } else {
      EXPECT_EQ(got, std::nullopt) << c.path;
    }
  }
}

TEST_F(FolderServerTest, ServesTheFolderOnTheLoopback) {
  std::string error;
  std::unique_ptr<FolderServer> server = FolderServer::Start(dir / "content", &error);
  ASSERT_TRUE(server) << error;
  EXPECT_EQ(server->url(), "http://127.0.0.1:" + std::to_string(server->port()) + "/");
  // The query must not take part in the file lookup.
  Net::HttpResponse file = Net::HttpGet(server->url() + "Orlen2/packageVersion.txt?a=17");
  EXPECT_EQ(file.status, 200) << file.error;
  EXPECT_EQ(file.body, "3");
  EXPECT_EQ(Net::HttpGet(server->url() + "out.txt").status, 404);
  EXPECT_EQ(Net::HttpGet(server->url() + "Orlen2/").status, 404);

  // A regular file as the root gives no server, and the reason goes to `error`.
  EXPECT_FALSE(FolderServer::Start(dir / "secret.txt", &error));
  EXPECT_EQ(error, (dir / "secret.txt").string() + " is not a folder");
}

TEST(ContentFolderTest, OnlyAFileAddressNamesAFolder) {
  // The trailing slash counts: fs::path compares "/srv/content/" and "/srv/content" as different.
  EXPECT_EQ(ContentFolderOf("file:///srv/content/"), std::optional<fs::path>("/srv/content/"));
  EXPECT_EQ(ContentFolderOf("http://127.0.0.1:8080/"), std::nullopt);
  EXPECT_EQ(ContentFolderOf(""), std::nullopt);
}

}  // namespace
}  // namespace Veyrun::PlayerHost

#endif
