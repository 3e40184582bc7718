/*
 * Creates, checks and stores user ids and their records. Ids are a prefix and a shortened digest,
 * and the records are JSON texts in the table "users". Update is the one method here that writes:
 * it reads the stored record or starts a default one, merges the permitted members and puts the
 * whole record back.
 */
#include "standins/service/user_accounts.h"

#include "engine/platform/codecs.h"
#include "engine/platform/json.h"
#include "standins/service/service_context.h"
#include "standins/service/service_router.h"

#include <fmt/core.h>

namespace kelvario {
namespace {

constexpr std::size_t kIdDigits = 16;
constexpr std::size_t kLongestId = 64;

// Keeps 16 of the 32 hex digits, so "kv" gives an id of 19 characters, well within kLongestId.
std::string DerivedId(std::string_view prefix, std::string_view source) {
    return fmt::format("{}_{}", prefix, Digest::Md5Hex(source).substr(0, kIdDigits));
}

}  // namespace

void UserAccounts::CheckId(std::string_view userId) {
    // An id of 64 characters passes and one of 65 does not. Comparing the id with its escaped form
    // refuses any id that escaping would change.
    if (userId.size() > kLongestId || userId.find('_') == std::string_view::npos || Url::Escape(userId) != userId) {
        throw ServiceError::NotFound("There is no such user.");
    }
}

std::string UserAccounts::PublicId(std::string_view userId) {
    return DerivedId("player", userId);
}

// Reserves nothing: the id depends on the number of rows, so a second call gives the same id until
// Update has stored the first.
std::string UserAccounts::NewId() const {
    const std::int64_t count = m_Context.Data().Run("SELECT count(*) FROM users").at(0).Long(0);
    return DerivedId("kv", fmt::format("{}/{}", m_Context.Options().idSecret, count));
}

Json UserAccounts::Update(const std::string& userId, const Json& changes,
                          std::initializer_list<const char*> members) const {
    CheckId(userId);
    const std::string now = std::to_string(m_Context.Now());
    Json record{{"user_id", userId}, {"user_name", ""}, {"created_time", now}, {"ut", "good_user"}};
    for (const SqlRow& row : m_Context.Data().Run("SELECT record FROM users WHERE user_id = ?", {userId})) {
        // A stored text that is no JSON object falls back to the default record.
        record = JsonUtility::ParseObject(row.Text(0)).value_or(record);
    }

    // Members outside the list are ignored, and a listed one without a usable value keeps what the
    // record had.
    for (const char* member : members) {
        // Kept as text whatever came, so that no request can leave a record that the game cannot read.
        if (const auto text = JsonUtility::AsString(JsonUtility::Member(changes, member))) {
            record[member] = *text;
        }
    }
    record["updated_time"] = now;
    // Serves new and known users alike, as long as user_id is a unique key. The creation time of a
    // known user survives because it was read back above.
    m_Context.Data().Run("INSERT OR REPLACE INTO users VALUES (?, ?)", {userId, JsonUtility::Write(record)});
    return record;
}

}  // namespace kelvario
