/*
 * Runs the game's own HTTP client and the publisher's user service against a scripted service, and
 * compares the exact requests they send and the callbacks they give. The fixture fixes the clock,
 * the origin and the payload key, so that timestamps, digests and encrypted bodies can be
 * repeated. A test sets replies by path, starts requests, lets frames run until they have ended,
 * and then looks at the recorded requests and outcomes. The activity requests, the server clock
 * and the version blocks of a configuration are checked as well.
 */
#include "app/application.h"
#include "engine/core/clocks.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/product.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "events/protocol/activity_util.h"
#include "events/service_time_controller.h"
#include "play/temporary_folder.h"
#include "services/publisher/quillon_sdk.h"
#include "services/publisher/quillon_user_service.h"
#include "services/service_settings.h"
#include "services/user/client_http.h"
#include "services/user/install_version.h"
#include "services/user/service_protocol.h"
#include "services/user/user_client_controller.h"
#include "support/engine_test.h"
#include "support/scripted_service.h"

#include <gmock/gmock.h>

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Service = ScriptedService;

// Sixteen characters make the 16-byte key that AES-128 needs; the nine characters of "too short"
// further down make encryption fail.
constexpr const char* kKey = "e94b0d27c5f1a38d";
// From `openssl enc -aes-128-ecb`, and `openssl md5` with `openssl base64`, for version 1.0.0 at the fixture's time.
constexpr const char* kPayload = "Ajc0KOeeYlRJCVMmAxjQ64PNOZ10OI4PkaxpFGoXVlI=";
// Both digests cover platform, bundle, version, timestamp and payload, in that order; the second
// is for the empty payload of a GET request.
constexpr const char* kPostDigest = "Zjc0ZGM1MTMzOWRmYWVmYzA3MzQyOTgzOTk5MzkwZjc=";
constexpr const char* kGetDigest = "YmM3ZWYzOTgyODE2ZmE4OTVhMzBjM2ExZmQyNDJkZmM=";

class ServiceClientsTest : public EngineTest {
protected:
    ServiceClientsTest() {
        MountContent();
        // Given in seconds, while the requests carry it in milliseconds, as 1798286400000.
        WallClock::MakeVirtual(1'798'286'400);
        ServiceSettings::SetOrigin("https://service.example/");
        ServiceSettings::SetPayloadKey(kKey);
    }

    // Lets the requests end, and gives what the callbacks were told since the last call.
    std::vector<std::string> Outcomes() {
        RunFrames(4);
        return std::exchange(m_Outcomes, {});
    }

    void Post(const Json& body) {
        ClientHttp::HttpPost(
            {}, "/path", body, [this](const std::string& data) { m_Outcomes.push_back("ok " + data); },
            [this](int code) { m_Outcomes.push_back(fmt::format("failed {}", code)); });
    }

    // A success drops its code, and a failure keeps code and message, so -1 with "no network" is
    // noted as "-1 no network".
    QuillonCallbacks Recording() {
        return {[this](const std::string& result, int) { m_Outcomes.push_back("ok " + result); },
                [this](int code, const std::string& message) {
                    m_Outcomes.push_back(fmt::format("{} {}", code, message));
                }};
    }

    static HttpReply UserReply(const std::string& id) { return Service::Data({{"user", {{"user_id", id}}}}); }

    ScriptedService m_Service;
    std::vector<std::string> m_Outcomes;
};

TEST_F(ServiceClientsTest, RequestBytesMatchVectorsMadeWithOpenSsl) {
    // The version is spelled out because the expected values were made for 1.0.0. The header
    // checks below use Product::kVersion and compute their digest, so they follow a change of
    // version.
    EXPECT_EQ(ServiceProtocol::RequestId({"android", "com.quillon.kelvario", "1.0.0", "1798286400000", kPayload}),
              kPostDigest);
    EXPECT_EQ(ServiceProtocol::RequestId({"android", "com.quillon.kelvario", "1.0.0", "1798286400000", ""}),
              kGetDigest);

    // The body is 26 bytes of UTF-8, as ë takes two. Padded to two AES blocks it is 32 bytes,
    // which gives the 44 Base64 characters of kPayload.
    Post({{"user_name", "Zoë"}, {"n", 1}});
    QuillonUserService::Instance().SyncTime({});
    RunFrames();
    const auto headersFor = [](const char* payload) {
        const std::string digest = ServiceProtocol::RequestId(
            {"android", "com.quillon.kelvario", Product::kVersion, "1798286400000", payload});
        return HttpHeaders{{"Platform", "android"},
                           {"Bundle-Id", "com.quillon.kelvario"},
                           {"Client-Version", Product::kVersion},
                           {"Timestamp", "1798286400000"},
                           {"App-Name", "Kelvario"},
                           {"Request-Id", digest},
                           {"Content-Type", "application/json"}};
    };
    const HttpRequest& post = m_Service.requests.at(0);
    EXPECT_EQ(post.url, "https://service.example/path");
    EXPECT_EQ(post.body, fmt::format(R"({{"data":"{}"}})", kPayload));
    EXPECT_EQ(post.headers, headersFor(kPayload));

    const HttpRequest& get = m_Service.requests.at(1);
    HttpHeaders withSdkVersion = headersFor("");
    // Position 5 lies between App-Name and Request-Id. The headers are compared as a sequence, so
    // the place matters.
    withSdkVersion.insert(withSdkVersion.begin() + 5, {"Sdk-Version", "4.3"});
    EXPECT_EQ(get.headers, withSdkVersion);
    EXPECT_EQ(get.method + get.body, "GET");
}

TEST_F(ServiceClientsTest, EveryReplyEndsInExactlyOneCallbackOfEitherClient) {
    struct Case {
        HttpReply reply;
        std::string ofGameClient;
        std::string ofPublisherClient;
    };
    // The game client accepts "200" as a string and takes null or empty data as an empty success,
    // where the publisher's client reports -2. For an HTTP status of 500 the game client gives 0,
    // while the publisher's client still passes on the code and message in the body. The data
    // "YWJj" is valid Base64, but four characters hold at most three bytes, less than one AES
    // block.
    const std::vector<Case> cases{
        {Service::Data({{"a", 1}}), R"(ok {"a":1})", R"(ok {"a":1})"},
        {Service::Raw(R"({"code": "200", "data": null})"), "ok ", "-2 unreadable reply"},
        {Service::Raw(R"({"code": 200, "data": ""})"), "ok ", "-2 unreadable reply"},
        {Service::Code(404), "failed 404", "404 no"},
        {Service::Raw(R"({"code": 5001, "message": "x"})", 500), "failed 0", "5001 x"},
        {Service::Raw("<html>", 502), "failed 0", "-2 unreadable reply"},
        {HttpReply(), "failed 0", "-1 no network"},
        {Service::Raw(R"({"code": 200, "da)"), "failed 0", "-2 unreadable reply"},
        {Service::Raw(R"({"code": 200, "data": "not Base64!"})"), "failed 0", "-2 unreadable reply"},
        {Service::Raw(R"({"code": 200, "data": "YWJj"})"), "failed 0", "-2 unreadable reply"},
        {Service::Raw(R"({"code": 200, "data": [1]})"), "failed 0", "-2 unreadable reply"},
    };
    for (const Case& each : cases) {
        // The key "/" matches the paths of both requests, so one reply serves both clients.
        m_Service.replies["/"] = each.reply;
        Post(Json::object());
        QuillonUserService::Instance().FetchBonus(Recording());
        // The list must hold two entries, the game client's first, so a callback that is missing
        // or fires twice fails the case.
        EXPECT_THAT(Outcomes(), ElementsAre(each.ofGameClient, each.ofPublisherClient)) << each.reply.body;
    }
}

TEST_F(ServiceClientsTest, NothingIsSentWhenEncryptionFailsOrThereIsNoUser) {
    // There is no user and no callback here: the call must pass without an outcome, while the next
    // one reports the missing user through its callback.
    QuillonUserService::Instance().UpdateUserName("Zoë", {});
    QuillonUserService::Instance().UpdateEmail("z@b.example", Recording());
    ServiceSettings::SetPayloadKey("too short");
    Post(Json::object());
    EXPECT_THAT(Outcomes(), ElementsAre("-5202 Local user not found, please login first.", "failed 0"));
    EXPECT_TRUE(m_Service.requests.empty());
}

TEST_F(ServiceClientsTest, TheUserIdIsStoredOnceEscapedAndNeverLost) {
    QuillonUserService& users = QuillonUserService::Instance();
    // The first login has no id, signs in and stores "a/b?c". The empty id in the second reply
    // must not erase it, nor may SetUserId replace it, so the third request logs in with the
    // stored id, escaped as a%2Fb%3Fc.
    for (const char* idInReply : {"a/b?c", "", "a/b?c"}) {
        m_Service.replies["/user/"] = UserReply(idInReply);
        users.Login({});
        Outcomes();
        users.SetUserId("someone_else");
    }
    ASSERT_EQ(m_Service.requests.size(), 3);
    EXPECT_EQ(m_Service.requests[0].url, "https://service.example/user-api/user/sign-in");
    EXPECT_EQ(m_Service.requests[2].url, "https://service.example/user-api/user/login/a%2Fb%3Fc");
    EXPECT_EQ(Preferences::GetString("Quillon.UserId"), "a/b?c");
}

TEST_F(ServiceClientsTest, TheLogHoldsNeitherTheKeyNorTheUserId) {
    const TemporaryFolder folder;
    Log::OpenFile(folder.Path() + "/log");
    QuillonSdk::Instance().SetVerboseLogging(true);
    m_Service.replies["/user/"] = UserReply("kv_secret");
    // The first start has no user id yet; the second begins with the one just received.
    for (int login = 0; login < 2; ++login) {
        UserClientController::Instance().Start();
        Outcomes();
    }
    ActivityUtil::FetchGroupConfig({}, "group", "kv_secret", 0, "", {}, {});
    Outcomes();
    const std::string log = Files::Read(folder.Path() + "/log").value();
    // Shows that requests do reach the log; without it, the next check would also pass on an empty
    // file.
    EXPECT_THAT(log, HasSubstr("/activity-api/group/group"));
    EXPECT_THAT(log, Not(testing::AnyOf(HasSubstr("kv_secret"), HasSubstr(kKey))));
}

TEST_F(ServiceClientsTest, ActivityRequestsHaveTheirPathsAndBodies) {
    ActivityUtil::FetchGroupConfig({}, "a b", "u&1", -3, "", {}, {});
    // The last text is the origin activity: left empty, as in the call above, its parameter is
    // missing from the URL, and here it is sent with its slash escaped.
    ActivityUtil::FetchGroupConfig({}, "g", "u", 9, "old/1", {}, {});
    ActivityUtil::FetchGroupActivityRankInfo({}, "g", "a", 7, "u", {}, {});
    ActivityUtil::UploadActivitiesScores(
        {}, {"u", {{.group_id = "g", .activity_id = "a", .period = 7, .score = 1.5, .user_id = "u"}}}, {}, {});
    Outcomes();
    const std::string base = "https://service.example/activity-api/";
    ASSERT_EQ(m_Service.requests.size(), 4);
    EXPECT_EQ(m_Service.requests[0].url, base + "group/a%20b?user_id=u%261&time_zone=-3");
    EXPECT_EQ(m_Service.requests[1].url, base + "group/g?user_id=u&time_zone=9&origin_activity_id=old%2F1");
    EXPECT_EQ(m_Service.requests[2].url, base + "leaderboard?group_id=g&activity_id=a&period=7&user_id=u");
    // Compared as text, so the order of the fields counts too. Fields the caller left out are
    // still sent with their defaults, such as a null team and the picture "1".
    EXPECT_EQ(Service::PayloadOf(m_Service.requests[3]).dump(),
              R"({"user_id":"u","scores":[{"group_id":"g","activity_id":"a","period":7,"score":1.5,"user_id":"u",)"
              R"("team_id":null,"user_info":{"user_name":"","user_level":0,"picture_url":"1"}}]})");
}

TEST_F(ServiceClientsTest, TheServerClockAsksOnceAtATimeUntilItGetsATimestamp) {
    ServiceTimeController& clock = ServiceTimeController::Instance();
    std::vector<std::int64_t> times;
    clock.OnFetchedNewTime.Connect({}, [&](std::int64_t time) { times.push_back(time); });

    m_Service.replies["/game-api/time"] = Service::Data(Json::object());
    clock.SyncTime();
    // A sync is already under way, so this call must not send a second request.
    clock.SyncTime();
    // A reply without a timestamp does not finish the sync, and no retry has gone out after 4.9
    // seconds.
    RunSeconds(4.9);
    EXPECT_EQ(m_Service.requests.size(), 1);
    EXPECT_FALSE(clock.IsFinishedSync());

    m_Service.replies["/game-api/time"] = Service::Data({{"server_timestamp", 1234}});
    // The single retry falls within these 20 seconds; once it brings a timestamp, the requests
    // stop at two.
    RunSeconds(20);
    EXPECT_EQ(m_Service.requests.size(), 2);
    EXPECT_THAT(times, ElementsAre(1234));
    EXPECT_TRUE(clock.IsFinishedSync());
}

TEST(VersionBlocksTest, ApplyInsideTheirRangeAndFailAsAWhole) {
    struct Case {
        const char* version;
        const char* range;
        std::optional<std::string> result;
    };
    // When the range fits, the block's fields replace those around it: a goes from 1 to 2, and the
    // nested block adds b. Otherwise the block vanishes and a stays 1.
    const std::string applied = R"({"o":{"a":2,"b":3}})";
    const std::string dropped = R"({"o":{"a":1}})";
    // Square brackets include a bound and round ones leave it out. Parts are compared as numbers,
    // so 1.10 lies above 1.9, and a missing part ranks below zero, so 1.3 lies below 1.3.0. A
    // range that cannot be read, or a version of a single number, gives no document at all.
    const std::vector<Case> cases{
        {"1.3.0", "[1.2.0,1.3.0]", applied}, {"1.3.0", "[1.2.0,1.3.0)", dropped}, {"1.3.0", "(1.3.0,2.0]", dropped},
        {"1.3", "[1.3.0,2.0]", dropped},     {"1.10", "(1.9,2.0)", applied},      {"1.3.0", "[abc,2.0]", std::nullopt},
        {"1.3.0", "[1.0]", std::nullopt},    {"1.3.0", "", std::nullopt},         {"1", "[1.0,2.0]", std::nullopt},
    };
    for (const Case& each : cases) {
        const Json block{{"a", 2}, {"__install_version__[0.0,9.0]", {{"b", 3}}}};
        const Json document{{"o", {{"a", 1}, {std::string("__install_version__") + each.range, block}}}};
        EXPECT_EQ(ResolveVersionBlocks(document.dump(), each.version), each.result) << each.version << each.range;
    }
}

}  // namespace
}  // namespace kelvario
