/*
 * Checks the form encoder by itself, then sends its output through the blocking client and the
 * engine's request to a local server. The handlers store what they saw in local variables, which
 * the test reads only after the request in question is done.
 */
#include "platform/net/FormBody.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/net/WebRequest.h"

namespace Veyrun::Net {
namespace {

using namespace std::chrono_literals;

TEST(FormBodyTest, EncodesFieldsInOrder) {
  struct Case {
    FormFields fields;
    std::string body;
  };
  // Fields keep the order given, so z stays before a, and an empty value still gets its equals
  // sign. A space becomes %20, not a plus.
  const Case cases[] = {
      {{}, ""},
      {{{"token", "a.b-c_d~e"}, {"uid", "42"}}, "token=a.b-c_d~e&uid=42"},
      // Separators, spaces, plus signs and non-ASCII bytes never reach the body as they stand.
      {{{"a&b", "x=y z+w"}, {"name", "新"}}, "a%26b=x%3Dy%20z%2Bw&name=%E6%96%B0"},
      {{{"empty", ""}, {"z", "1"}, {"a", "2"}}, "empty=&z=1&a=2"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeForm(c.fields), c.body);
}

// A local server reads the form back with its own decoder, in order; the engine's request and
// a GET with an extra header go the same road.
TEST(FormBodyTest, PostsAFormAndGetsWithHeaders) {
  httplib::Server server;
  std::string seenType, seenAuthorization;
  std::vector<std::pair<std::string, std::string>> seenFields;
  server.Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
    seenType = req.get_header_value("Content-Type");
    seenFields.clear();
    for (const auto& [name, value] : req.params) seenFields.emplace_back(name, value);
    res.set_content(req.body, "text/plain");
  });
  server.Get("/signed", [&](const httplib::Request& req, httplib::Response& res) {
    seenAuthorization = req.get_header_value("Authorization");
    res.set_content("ok", "text/plain");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  // Must stay ahead of the thread: a fatal assert returns from the test, and destroying a
  // std::thread that was not joined ends the process.
  ASSERT_GT(port, 0);
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  const FormFields fields = {{"token", "t&k=1"}, {"uid", "u 1"}, {"product_code", "p"}, {"channel_code", "9"}};
  HttpResponse response = HttpPostForm(base + "/form", fields);
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(seenType, kFormContentType);
  // The ampersand inside the token must arrive escaped. Sent raw, token=t&k=1 would split in two
  // and the server would count five fields.
  EXPECT_EQ(seenFields.size(), 4u);
  EXPECT_EQ(response.body, "token=t%26k%3D1&uid=u%201&product_code=p&channel_code=9");

  std::unique_ptr<WebRequest> post =
      WebRequest::Post(base + "/form", std::string(kFormContentType), EncodeForm({{"a", "1"}}));
  std::unique_ptr<WebRequest> get = WebRequest::Get(base + "/signed", {{"Authorization", "MAC id=x"}}, {});
  while (!post->isDone() || !get->isDone()) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(post->error(), "");
  EXPECT_EQ(post->bytes(), "a=1");
  EXPECT_EQ(get->error(), "");
  EXPECT_EQ(seenAuthorization, "MAC id=x");

  // Stopping first makes listen_after_bind return; without it the join would wait forever.
  server.stop();
  thread.join();
}

}  // namespace
}  // namespace Veyrun::Net
