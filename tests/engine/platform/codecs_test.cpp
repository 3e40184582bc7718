/*
 * Checks the encoders, parsers and small file and launcher helpers with known results, round trips
 * and input they must turn down. Damaged encoded data ends in a CodecError, whereas an unfit JSON
 * value gives the caller's default. The launcher is replaced by a function that records its
 * arguments, so no program starts.
 */
#include "engine/platform/codecs.h"

#include "engine/core/files.h"
#include "engine/platform/json_model.h"
#include "engine/platform/line_file.h"
#include "engine/platform/opener.h"
#include "play/temporary_folder.h"
#include "support/engine_test.h"

namespace kelvario {
namespace {

using PlatformTest = EngineTest;

// The expected texts come from the openssl and gzip commands.
TEST_F(PlatformTest, CodecsAgreeWithOtherTools) {
    // The 15 characters are padded to 16 bytes, two DES blocks, which Base64 writes as 24
    // characters.
    EXPECT_EQ(Base64::Encode(Cipher::EncryptDes("a longer secret", "12345678", "abcdefgh")),
              "NVdZLPmWdpxsuS3w6ookrg==");
    EXPECT_EQ(Cipher::DecryptDes(Base64::Decode("NVdZLPmWdpxsuS3w6ookrg=="), "12345678", "abcdefgh"),
              "a longer secret");
    EXPECT_EQ(Gzip::Decompress(Base64::Decode("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==")), "hello");
    // Lengths 0, 1 and 2 cover the ways a Base64 text can end: no padding, two signs and one sign.
    for (const std::string& bytes : {std::string(), std::string("a"), std::string("ab"), std::string(100'000, '\0')}) {
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
        EXPECT_EQ(Gzip::Decompress(Gzip::Compress(bytes)), bytes);
    }
    EXPECT_EQ(Url::Escape("a/b c?é_1.2"), "a%2Fb%20c%3F%C3%A9_1.2");
    // A dot inside a name is kept, as in 1.2 above, but a text that is only two dots would mean
    // the parent folder in a path.
    EXPECT_EQ(Url::Escape(".."), "%2E%2E");
}

TEST_F(PlatformTest, CodecsRefuseDamagedInput) {
    // In turn: a length that is no multiple of four, a foreign character, padding in the middle,
    // nothing but padding, a lone sign, and data after the padding.
    for (const char* text : {"abc", "ab!d", "a=bc", "====", "=", "YQ==YQ=="}) {
        EXPECT_THROW(Base64::Decode(text), CodecError) << text;
    }
    const std::string packed = Gzip::Compress(std::string(100'000, 'x'));
    EXPECT_THROW(Gzip::Decompress(packed.substr(0, packed.size() - 1)), CodecError);
    // The second argument bounds the unpacked size; the text is one byte longer than allowed.
    EXPECT_THROW(Gzip::Decompress(packed, 99'999), CodecError);
    EXPECT_THROW(Cipher::EncryptAes("text", "short key"), CodecError);
    // The text has 17 bytes, one more than an AES block, while the key has a valid 16.
    EXPECT_THROW(Cipher::DecryptAes("not whole blocks!", "0123456789abcdef"), CodecError);
}

TEST_F(PlatformTest, JsonIsReadTolerantlyAndToABoundedDepth) {
    const Json json =
        *JsonUtility::Parse(R"({"text": "200", "huge": 1e300, "big": 4294967296, "list": 3, "q": "\"[["})");
    EXPECT_EQ(JsonUtility::GetInt(json, "text"), 200);
    // Numbers that don't fit the wanted type give the default instead of being cut: 1e300 is
    // beyond a long, and 4294967296, which is 2^32, is beyond an int.
    EXPECT_EQ(JsonUtility::GetLong(json, "huge", -1), -1);
    EXPECT_EQ(JsonUtility::GetInt(json, "big", -1), -1);
    EXPECT_TRUE(JsonUtility::GetArray(json, "list").empty());
    EXPECT_EQ(JsonUtility::GetString(Json::array(), "text", "none"), "none");

    // Brackets inside a string don't count towards the depth, while real nesting of 100,000 levels
    // is refused.
    EXPECT_TRUE(JsonUtility::Parse('"' + std::string(1000, '[') + '"'));
    EXPECT_FALSE(JsonUtility::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_EQ(JsonUtility::Write("\xff"), "\"\uFFFD\"");
}

TEST_F(PlatformTest, ALineFileRotatesAndKeepsItsNewestLines) {
    const TemporaryFolder folder;
    // Any two neighbouring lines exceed the limit of 10, such as 6 + 7 bytes for the first two, so
    // each line starts a new file. Higher numbers are older: lines.2.txt is two lines behind the
    // newest.
    LineFile file(folder.Path() + "/lines.txt", 10);
    for (const char* line : {"first", "second", "third", "fourth"}) {
        file.Append(line);
    }
    EXPECT_EQ(Files::List(folder.Path()).size(), 1 + LineFile::kOlderFiles);
    EXPECT_EQ(Files::Read(folder.Path() + "/lines.txt"), "fourth\n");
    EXPECT_EQ(Files::Read(folder.Path() + "/lines.2.txt"), "second\n");
}

TEST_F(PlatformTest, TheOpenerPassesALinkAsOneArgumentAndNothingElse) {
    std::vector<std::vector<std::string>> started;
    Opener::SetLauncher([&](const std::vector<std::string>& arguments) { return started.push_back(arguments), true; });
    EXPECT_TRUE(Opener::OpenUrl("mailto:a@b.example?body=x; rm -r y"));
    EXPECT_FALSE(Opener::OpenUrl("--version"));
    EXPECT_FALSE(Opener::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(Opener::OpenFolder("/no/such/folder"));
    // The semicolon and spaces stay within one argument, and the three refused calls never reached
    // the launcher.
    EXPECT_EQ(started, decltype(started)({{"xdg-open", "mailto:a@b.example?body=x; rm -r y"}}));
}

}  // namespace
}  // namespace kelvario
