/*
 * Talks to the local service over HTTP with requests built and encrypted as the game does it, and
 * checks its accounts, error replies, tables, seasons and leaderboards. Ask sends a payload
 * through Exchange, which waits for the reply, and gives back the decrypted data or the error
 * code. The clock is virtual, so a test moves through a season by advancing it. Restart brings up
 * a new service on the same folder, which shows what was kept on disk.
 */
#include "standins/service/local_service.h"

#include "app/application.h"
#include "app/service_wiring.h"
#include "engine/core/clocks.h"
#include "engine/core/files.h"
#include "engine/platform/json_model.h"
#include "events/protocol/activity_models.h"
#include "play/temporary_folder.h"
#include "services/service_settings.h"
#include "services/user/service_protocol.h"
#include "services/user/service_request.h"
#include "standins/service/rivals.h"
#include "standins/service/service_context.h"
#include "support/engine_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace kelvario {
namespace {

using testing::HasSubstr;

constexpr std::int64_t kSeasonSeconds = 3 * 86400;
constexpr int kPeriod = 7000;

class LocalServiceTest : public EngineTest {
protected:
    LocalServiceTest() {
        MountContent();
        // 7000 seasons of 259,200 seconds: the clock starts at the very first second of season
        // 7000, so a test has the full three days ahead of it.
        WallClock::MakeVirtual(kPeriod * kSeasonSeconds);
        Restart();
    }

    void Restart() {
        const ServiceOptions options = LocalServiceOptions(m_Folder.Path());
        // The old service must be gone before another opens the same folder. The origin is set
        // again below because it belongs to the new service.
        m_Service.reset();
        m_Service.emplace(options);
        ServiceSettings::SetOrigin(m_Service->Origin());
        ServiceSettings::SetPayloadKey(options.payloadKey);
    }

    // Turns the asynchronous call into a plain one: FinishPending waits for the transfer, and the
    // frame then delivers the callback. Both must happen before the return, as the callback writes
    // to a local variable.
    static HttpReply Exchange(const HttpRequest& request) {
        HttpReply answer;
        Http::Send({}, request, [&](const HttpReply& reply) { answer = reply; });
        Http::FinishPending();
        Engine::RunFrame(0);
        return answer;
    }

    static HttpRequest Post(const std::string& path, const std::string& payload) {
        return MakeServiceRequest(path, ServiceProtocol::Encrypt(payload, ServiceSettings::PayloadKey()));
    }

    // The reply's data, or its code when that is not success.
    static Json Ask(const std::string& path, const Json& payload = nullptr) {
        // A null payload sends a request without a body, so a POST with nothing to say needs
        // Json::object().
        const Json reply = Json::parse(
            Exchange(payload.is_null() ? MakeServiceRequest(path, std::nullopt) : Post(path, payload.dump())).body);
        return reply["code"] == 200 ? Json::parse(ServiceProtocol::Decrypt(reply["data"].get<std::string>(),
                                                                           ServiceSettings::PayloadKey()))
                                    : reply["code"];
    }

    static Json Upload(const std::string& userId, double score) {
        // The name leaves out the first three characters, so "kv_ann" becomes "Name of ann". An id
        // shorter than that would make substr throw.
        const UploadScoreModel row{"g", fmt::format("season-{}", kPeriod), kPeriod, score, userId,
                                   {},  {"Name of " + userId.substr(3)}};
        return Ask("/activity-api/leaderboard/update_scores", UpdateActivitiesScoreModel{userId, {row}});
    }

    static Json Leaderboard(const std::string& userId) {
        return Ask(fmt::format("/activity-api/leaderboard?group_id=g&activity_id=season-{0}&period={0}&user_id={1}",
                               kPeriod, userId));
    }

    // Declared before the service, so it is destroyed after it and the files outlast their user.
    TemporaryFolder m_Folder;
    std::optional<LocalService> m_Service;
};

TEST_F(LocalServiceTest, KeepsAccountsAcrossRestartsAndDamage) {
    const std::string id = Ask("/user-api/user/sign-in", {{"country_code", "NZ"}})["user"]["user_id"];
    EXPECT_NE(Ask("/user-api/user/sign-in", Json::object())["user"]["user_id"], id);
    // The quote in the name must be stored as plain text, and the user_id in the body must not
    // change whose record this is.
    Ask("/user-api/user/" + id, {{"user_name", "Robert'); DROP TABLE users;--"}, {"user_id", "kv_other"}});
    Restart();
    const Json user = Ask("/user-api/user/login/" + id, Json::object())["user"];
    EXPECT_EQ(user["user_id"], id);
    EXPECT_EQ(user["country_code"], "NZ");
    EXPECT_THAT(user["user_name"].get<std::string>(), HasSubstr("Robert"));
    EXPECT_EQ(Ask("/user-api/bonus-feed/fetch/" + id)["bonus_feed"], Json::array());

    // The service is stopped first, so that it cannot write to the file while it is being
    // replaced.
    m_Service.reset();
    m_Folder.Write("service.db", "this was a database once");
    Restart();
    EXPECT_EQ(Ask("/user-api/user/login/" + id, Json::object())["user"]["user_id"], id);
}

TEST_F(LocalServiceTest, AnswersBadRequestsWithAnErrorAndKeepsRunning) {
    HttpRequest wrongDigest = Post("/user-api/user/sign-in", "{}");
    // The headers keep the digest of the first payload, which no longer fits this body.
    wrongDigest.body = Post("/user-api/user/sign-in", R"({"a":1})").body;
    HttpRequest noEnvelope = wrongDigest;
    noEnvelope.body = "[[[";
    HttpRequest huge = wrongDigest;
    huge.body.assign(2'000'000, 'x');
    // The broken envelope and the huge body carry that wrong digest as well, yet give 400 and 413,
    // so size and envelope are judged before the digest. The text that was never encrypted has a
    // fitting digest and fails only when decrypted.
    const std::vector<std::pair<HttpRequest, int>> cases{
        {wrongDigest, 401},
        {{.url = m_Service->Origin() + "/game-api/time"}, 401},
        {noEnvelope, 400},
        {huge, 413},
        {MakeServiceRequest("/user-api/user/sign-in", "bm90IGVuY3J5cHRlZA=="), 400},
        {Post("/user-api/user/sign-in", "[]"), 400},
        {Post("/user-api/user/login/nobody", "{}"), 404},
        {Post("/activity-api/leaderboard/update_scores", R"({"user_id": "kv_a", "scores": 3})"), 400},
        {MakeServiceRequest("/nowhere", std::nullopt), 404},
        {{.url = m_Service->Origin() + "/KR/release/%2E%2E%2F%2E%2E%2FConfigs/LaunchSettings.txt"}, 404},
        {{.url = m_Service->Origin() + "/KR/release/" + std::string(8000, 'a')}, 404},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_EQ(Exchange(request).status, status) << request.url.substr(0, 100) << request.body.substr(0, 100);
    }
    // The service still answers after all these errors. The two clocks differ in form: one sends a
    // number, the other a string.
    EXPECT_EQ(Ask("/game-api/time")["server_timestamp"], WallClock::UnixMilliseconds());
    EXPECT_EQ(Ask("/user-api/time")["server_timestamp"], std::to_string(WallClock::UnixMilliseconds()));

    ServiceOptions samePort = LocalServiceOptions("");
    // The port is held by the fixture's service, so a second one must throw instead of starting.
    samePort.port = m_Service->Port();
    EXPECT_THROW(LocalService{samePort}, std::runtime_error);
}

TEST_F(LocalServiceTest, ServesThePackagedTablesUntilAnOperatorPublishesOthers) {
    const std::string store = ServiceSettings::TableStoreUrl();
    const Json release = Json::parse(Exchange({.url = store + "versions.json"}).body)["versions"][0];
    const std::string name = release["assets"][0]["name"];
    // Files::Read gives an optional, so a missing packaged table fails the comparison instead of
    // matching an empty reply.
    EXPECT_EQ(Exchange({.url = store + name}).body, Files::Read(ContentFolder() + "/DataTables/Bytes/" + name));
    // A file of the same name in the data folder takes precedence at once, without a restart.
    m_Folder.Write("tables/" + name, "newer");
    EXPECT_EQ(Exchange({.url = store + name}).body, "newer");
}

TEST_F(LocalServiceTest, SeasonsFollowEachOtherOnAlternatingMaps) {
    const GroupActivityModel first = Ask("/activity-api/group/g")["current_activity"];
    WallClock::Advance(kSeasonSeconds);
    // Naming the earlier season brings back both it and the current one; the new season starts in
    // the very second the old one ends.
    const GroupResultModel later = Ask("/activity-api/group/g?origin_activity_id=" + first.activity_id);
    EXPECT_THAT(first.activity_name, testing::StartsWith("10001_"));
    EXPECT_THAT(later.current_activity->activity_name, testing::StartsWith("10002_"));
    EXPECT_EQ(later.current_activity->start_timestamp, first.end_timestamp);
    EXPECT_EQ(later.origin_activity->end_timestamp, first.end_timestamp);
    EXPECT_EQ(Ask("/activity-api/group/g?origin_activity_id=unknown"), kActivityGoneCode);
}

TEST_F(LocalServiceTest, RivalsGainThroughTheSeasonAndFinishingTheMapWins) {
    // Built only to compute the score that finishes map 10001, the map of this season; no second
    // service is started.
    const ServiceContext context(LocalServiceOptions(""));
    EXPECT_EQ(Leaderboard("kv_ann"), kScoreMissingCode);
    Upload("kv_ann", Rivals(context, 10001).FinishingScore());
    // A lower score sent later must not replace the better one, or the first rank below would be
    // lost.
    Upload("kv_ann", 5);
    Upload("kv_bob", 1);

    double bestRival = 0;
    // Three steps of a day end exactly at the end of the season.
    for (int day = 1; day <= 3; ++day) {
        WallClock::Advance(86400);
        const ActivityPlayerInfoModel board = Leaderboard("kv_ann");
        // 49 rivals and the two players who uploaded a score.
        ASSERT_EQ(board.top_list.size(), 49 + 2);
        EXPECT_EQ(board.rank, 1);
        // The exchange hands back yesterday's best rival while storing today's, so the best rival
        // must gain every day, starting from 0.
        EXPECT_GT(board.top_list[1].score, std::exchange(bestRival, board.top_list[1].score));
    }

    WallClock::Advance(3600);
    // An hour after the end an upload is refused with a code, so this enormous score must not move
    // the player from rank 51.
    EXPECT_TRUE(Upload("kv_bob", 1e200).is_number());
    const Json final = Leaderboard("kv_bob");
    EXPECT_EQ(final["rank"], 51);
    // The rivals stand still once the season is over.
    EXPECT_EQ(final["top_list"][1]["score"], bestRival);
    EXPECT_EQ(final["top_list"][0]["user_info"]["user_name"], "Name of ann");
    EXPECT_THAT(final.dump(), testing::Not(HasSubstr("kv_ann"))) << "another player's id is a credential";
    // After the season a player without a score gets the board with rank 0, whereas the same
    // question during the season gave kScoreMissingCode.
    EXPECT_EQ(Leaderboard("kv_latecomer")["rank"], 0);
}

}  // namespace
}  // namespace kelvario
