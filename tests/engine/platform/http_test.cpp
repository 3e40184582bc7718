/*
 * Sends requests to a small server on this machine and checks the replies that frames hand back.
 * The server runs on its own thread, and its handlers cover echoing, counting, stalling, refusing
 * and breaking off. Replies are collected in one list, which needs no lock because they are
 * delivered while the test runs its frames.
 */
#include "engine/platform/http.h"

#include "engine/core/files.h"
#include "play/temporary_folder.h"
#include "support/engine_test.h"

#include <httplib.h>

#include <future>
#include <thread>

namespace kelvario {
namespace {

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        using httplib::Request;
        using httplib::Response;
        // One request per connection, so that no server thread is kept waiting by an idle
        // connection.
        m_Server.set_keep_alive_max_count(1);
        m_Server.Post("/echo",
                      [](const Request& in, Response& out) { out.body = in.get_header_value("Tag") + in.body; });
        m_Server.Get("/count", [this](const Request&, Response& out) { out.body = std::to_string(++m_Count); });
        m_Server.Get("/large", [](const Request&, Response& out) { out.body.assign(100'000, 'x'); });
        // Holds the request until the fixture is torn down, so the client's own timeout has to end
        // it.
        m_Server.Get("/stall", [this](const Request&, Response&) { m_Ended.wait(); });
        m_Server.Get("/refuse", [](const Request&, Response& out) {
            out.status = 500;
            out.body = "why";
        });
        m_Server.Get("/cut", [](const Request&, Response& out) {
            // Announces 100 bytes, sends 4 and gives up, which breaks the connection in the middle
            // of the body.
            out.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // Binding comes before the thread starts, so the port is known and the address complete
        // before any request is sent.
        m_Origin = "http://127.0.0.1:" + std::to_string(m_Server.bind_to_any_port("127.0.0.1"));
        m_Listener = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~HttpTest() override {
        // Stalled handlers must be released first; otherwise the server could not finish them and
        // the join would wait forever.
        m_End.set_value();
        m_Server.stop();
        m_Listener.join();
    }

    HttpRequestId Send(const HttpRequest& request, const Owner& owner = {}) {
        return Http::Send(owner, request, [this](const HttpReply& reply) { m_Replies.push_back(reply); });
    }

    static void Finish() {
        Http::FinishPending();
        RunFrames(3);
    }

    std::string m_Origin;
    std::vector<HttpReply> m_Replies;

private:
    httplib::Server m_Server;
    std::thread m_Listener;
    std::atomic<int> m_Count = 0;
    std::promise<void> m_End;
    // Shared, because several stalled requests may wait for the same end. It is made from m_End,
    // which therefore has to be declared before it.
    std::shared_future<void> m_Ended = m_End.get_future();
};

TEST_F(HttpTest, FramesAloneCarryARequestToItsReply) {
    Send({.url = m_Origin + "/echo", .method = "POST", .headers = {{"Tag", "a"}}, .body = std::string("b\0c", 3)});
    EXPECT_TRUE(m_Replies.empty());
    while (m_Replies.empty()) {
        RunFrames();
    }
    EXPECT_TRUE(m_Replies[0].IsSuccess());
    EXPECT_EQ(m_Replies[0].body, std::string("ab\0c", 4));
}

TEST_F(HttpTest, FinishedRequestsKeepTheirOrderAndSkipThoseThatNobodyWaitsFor) {
    Lifetime closedScreen;
    // The replies below count from 1, so this cancelled request must not even reach the server's
    // counter.
    Http::Cancel(Send({.url = m_Origin + "/count"}));
    Send({.url = m_Origin + "/large"}, closedScreen);
    for (int i = 0; i < 10; ++i) {
        Send({.url = m_Origin + "/count"});
    }
    closedScreen.Renew();
    Finish();
    ASSERT_EQ(m_Replies.size(), 10);
    for (std::size_t i = 0; i < m_Replies.size(); ++i) {
        EXPECT_EQ(m_Replies[i].body, std::to_string(i + 1));
    }
}

TEST_F(HttpTest, EveryFailureEndsInOneReplyAndLeavesNoDownloadBehind) {
    const TemporaryFolder folder;
    const std::string file = folder.Write("table", "old");
    const std::vector<std::pair<HttpRequest, HttpResult>> cases{
        {{.url = "http://127.0.0.1:1/"}, HttpResult::ConnectionError},
        {{.url = "file:///etc/passwd"}, HttpResult::ConnectionError},
        {{.url = m_Origin + "/cut"}, HttpResult::ConnectionError},
        {{.url = m_Origin + "/refuse"}, HttpResult::ProtocolError},
        {{.url = m_Origin + "/large", .maxReplyBytes = 1000}, HttpResult::DataProcessingError},
        {{.url = m_Origin + "/stall", .timeoutSeconds = 0.05}, HttpResult::ConnectionError},
    };
    // Taken by copy, since the request is sent twice: once with the reply in memory, once as a
    // download over an existing file.
    for (auto [request, result] : cases) {
        SCOPED_TRACE(request.url);
        m_Replies.clear();
        Send(request);
        request.downloadPath = file;
        Send(request);
        Finish();
        ASSERT_EQ(m_Replies.size(), 2);
        EXPECT_EQ(m_Replies[0].result, result);
        EXPECT_EQ(m_Replies[1].result, result);
    }
    EXPECT_EQ(m_Replies[0].error, "Timeout");
    // The folder still holds just the old table: a failed download neither replaces the file nor
    // leaves a partial one.
    EXPECT_EQ(Files::List(folder.Path()).size(), 1);
    EXPECT_EQ(Files::Read(file), "old");

    Send({.url = m_Origin + "/large", .downloadPath = file});
    Finish();
    EXPECT_EQ(Files::Read(file), std::string(100'000, 'x'));
}

}  // namespace
}  // namespace kelvario
