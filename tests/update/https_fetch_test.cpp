// SPDX-License-Identifier: GPL-3.0-or-later
// What is fetched over HTTPS comes whole from the server that it was asked of, or an error says why not.
#include "update/https_fetch.h"

#include "transfer_test.h"

namespace tallywick::test {
namespace {

using namespace std::chrono_literals;

class Web : public testing::Test {
 protected:
  Web() {
    settings.times = patientTimes;
    settings.largest = 1'000'000;
    settings.certificates = file("authority");
    makeCertificate(settings.certificates);
    serve(thisComputer, settings.certificates);
  }

  std::string file(const std::string& name) const { return (tree.root() / name).string(); }
  void serve(const std::string& owner, const std::string& authority) {
    makeCertificate(file("certificate"), owner, authority);
    server = std::make_unique<ServerProcess>("web_server.py",
                                             std::vector<std::string>{file("certificate"), file("log")});
  }
  FetchedDocument fetch(const std::string& path, const Validators& known = {}) {
    return fetchDocument(join(scheme, "://", server->address(), "/", path), known, settings, &watch);
  }
  /// With "ADDRESS" in the place of the server's.
  template <typename Action>
  std::string errorOf(Action action) {
    try {
      action();
    } catch (const RuntimeError& error) {
      std::string text = error.description();
      const std::size_t at = text.find(server->address());
      if (at != std::string::npos) text.replace(at, server->address().size(), "ADDRESS");
      return text;
    }
    return "";
  }

  ScratchFolder tree;
  FetchSettings settings;
  CountingWatch watch;
  std::string scheme = "https";
  std::unique_ptr<ServerProcess> server;
};

TEST_F(Web, GivesADocumentAndSaysWhereItIsUnchanged) {
  const FetchedDocument first = fetch("draws");
  EXPECT_EQ(first.contents.size(), 27'000U);
  EXPECT_EQ(first.validators, (Validators{"\"version 1\"", "Sat, 21 Nov 2026 10:35:00 GMT"}));
  EXPECT_FALSE(first.isUnchanged);
  const FetchedDocument again = fetch("draws", first.validators);
  EXPECT_TRUE(again.isUnchanged && again.contents.empty());
  EXPECT_EQ(again.validators, first.validators);
  EXPECT_EQ(fetch("bare").validators, Validators{});
  EXPECT_EQ(fetch("hops/5").contents, first.contents);
  EXPECT_EQ(fetch("draws", {"\"version 0\r\nX: y\"", ""}).contents, first.contents);
  EXPECT_EQ(textOf(file("log")).find("X: y"), std::string::npos) << "a line of somebody's own in the request";
}

TEST_F(Web, IsAskedInPlainTextOnThisComputerAlone) {
  scheme = "http";
  EXPECT_EQ(fetch("bare").contents.size(), 27'000U);
  EXPECT_EQ(fetch("to/https/").contents.size(), 27'000U);
  for (const char* address : {"http://example.org/x", "http://127.example.org/x", "http://128.0.0.1/x"}) {
    EXPECT_EQ(errorOf([&] { fetchDocument(address, {}); }),
              join("The transfer failed: \"", address, "\" is an address without encryption"));
  }
  for (const char* address : {"", "ftp://127.0.0.1/x", "https://me:word@127.0.0.1/x", "https://a b/"}) {
    EXPECT_EQ(errorOf([&] { fetchDocument(address, {}); }),
              join("The transfer failed: \"", address, "\" is not a web address"));
  }
}

TEST_F(Web, IsNotBelievedWithoutItsOwnCertificate) {
  const std::string error = "The transfer failed: the server's certificate is not trusted";
  serve("DNS:other.test", settings.certificates);
  EXPECT_EQ(errorOf([&] { fetch("bare"); }), error) << "it is another server's";
  serve(thisComputer, "");
  EXPECT_EQ(errorOf([&] { fetch("bare"); }), error) << "nobody vouches for it";
  EXPECT_EQ(textOf(file("log")), "");
}

TEST_F(Web, ThatIsNotThereIsNamed) {
  EXPECT_EQ(errorOf([&] { fetchDocument("https://127.0.0.1:1/x", {}, settings); }),
            "The transfer failed: connection refused by the server of \"https://127.0.0.1:1/x\"");
  // A name that nobody is asked about.
  EXPECT_EQ(errorOf([&] { fetchDocument("https://no..body/x", {}, settings); }),
            "The transfer failed: not connected to the internet, or no such server: \"https://no..body/x\"");
}

TEST_F(Web, IsLeftByWhoeverCancels) {
  watch.cancelAt = 3;
  EXPECT_THROW(fetch("silent"), TransferCancelled);
}

TEST_F(Web, SaysOfEachMisansweredRequestWhatIsWrong) {
  for (const auto& [path, error] : std::initializer_list<std::pair<const char*, std::string>>{
           {"403", "the server refuses access to \"https://ADDRESS/403\" (403)"},
           {"404", "the server does not have \"https://ADDRESS/404\" (404)"},
           {"429", "too many requests, try again later: the server deferred \"https://ADDRESS/429\" (429)"},
           {"503",
            "the server is overloaded or being repaired, try again later for \"https://ADDRESS/503\" (503)"},
           {"500", "the server gives no usable answer for \"https://ADDRESS/500\" (500)"},
           {"304", "the server gives no usable answer for \"https://ADDRESS/304\" (304)"},
           {"short",
            cutOff("interrupted in the middle of \"https://ADDRESS/short\"", "https://ADDRESS/short")},
           {"shortpieces", cutOff("interrupted in the middle of \"https://ADDRESS/shortpieces\"",
                                  "https://ADDRESS/shortpieces")},
           {"damaged", "damaged on its way: \"https://ADDRESS/damaged\""},
           {"bomb", "too large: \"https://ADDRESS/bomb\""},
           {"silent", "timed out while waiting for an answer to \"https://ADDRESS/silent\""},
           {"drip", "timed out, too slow: \"https://ADDRESS/drip\""},
           {"hops/6", "\"https://ADDRESS/hops/6\" redirects more than five times"},
           {"to/http/", "\"https://ADDRESS/to/http/\" leads to an address without encryption"},
           {"to/http/example.org", "\"http://example.org/draws\" is an address without encryption"}}) {
    settings.times = timesFor(error);
    EXPECT_EQ(errorOf([&, path = path] { fetch(path); }), join("The transfer failed: ", error));
  }
}

}  // namespace
}  // namespace tallywick::test
