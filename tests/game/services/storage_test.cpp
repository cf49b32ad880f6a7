/*
 * Checks how text is encrypted, stored in prefs and read back, together with the codecs and
 * settings underneath. LocalStorageUtils passes text such as the user name through
 * MainUtils::Encrypt, whose key comes from ServiceSettings: the environment first, then
 * settings.json, then a built-in value. Cryptor instead takes its key from the caller. Cipher
 * texts are compared with fixed results, because a change in their form would make values already
 * stored unreadable. Stored values that can't be decrypted read as empty text.
 */
#include "services_fixture.h"

#include "Scripts/Utils/Cryptor.h"
#include "Scripts/Utils/LocalStorageUtils.h"
#include "Scripts/Utils/MainUtils.h"
#include "Scripts/Utils/TextCodec.h"

#include <cstdlib>

namespace prefs = engine::prefs;

// Expected cipher texts were made once with the command line, e.g.
//   printf 'player-42' | openssl enc -aes-128-ecb -K 7776cad9c0d420d600e6d6b03e61df86 -nosalt | base64
// (the key is the Base64-decoded built-in storage key; Cryptor's "abc" is 616263 + 13 zero bytes).
class StorageTest : public ServicesTest {};

TEST_F(StorageTest, CipherMatchesOpensslKnownAnswers) {
    // Nine bytes are padded to one AES block of 16, which Base64 writes as 24 characters.
    EXPECT_EQ(MainUtils::Encrypt("player-42"), "ywmWHrSGKst6M9ynkSwsOA==");
    EXPECT_EQ(MainUtils::Decrypt("ywmWHrSGKst6M9ynkSwsOA=="), "player-42");
    // The UTF-8 bytes are what gets encrypted: this text has 29 of them, padded to two blocks, so
    // 44 characters of Base64.
    EXPECT_EQ(MainUtils::Encrypt("Xin chào, bạn! 寿司 🍣"), "rY1ZkgywM6cC9Yge8ovreZTEArVn0kPqXYOEpWgP9Bw=");
    // "/" written as "_" by older builds still decrypts.
    EXPECT_EQ(MainUtils::Encrypt("device-5"), "aUSF/fXqhfMCPQ9bsYN+bg==");
    EXPECT_EQ(MainUtils::Decrypt("aUSF_fXqhfMCPQ9bsYN+bg=="), "device-5");

    EXPECT_EQ(Cryptor::Encrypt("tidyhands", "abc"), "EBvPLglwafgsLt9t+Hckpw==");
    EXPECT_EQ(Cryptor::Decrypt("EBvPLglwafgsLt9t+Hckpw==", "abc"), "tidyhands");
    // A key shorter than 16 bytes is filled up with zero bytes, so "abc" ends in 0 at index 15.
    auto key = Cryptor::RestoreKey("abc");
    ASSERT_EQ(key.size(), 16u);
    EXPECT_EQ(key[0], 'a');
    EXPECT_EQ(key[15], 0);
    // AES accepts keys of 16, 24 or 32 bytes. Twenty is past the length that gets filled up and is
    // not cut down either, so Encrypt throws, while 32 works.
    EXPECT_EQ(Cryptor::RestoreKey(std::string(20, 'k')).size(), 20u);   // used as is ...
    EXPECT_THROW(Cryptor::Encrypt("x", std::string(20, 'k')), CryptorError);   // ... and refused
    EXPECT_EQ(Cryptor::Decrypt(Cryptor::Encrypt("x", std::string(32, 'k')), std::string(32, 'k')), "x");
}

TEST_F(StorageTest, XorHelpers) {
    auto units = Cryptor::XORToString("Ab", 0x21);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0], char16_t('A' ^ 0x21));
    // XOR with the same value twice restores the text. The step between goes through UTF-8, so it
    // relies on the changed units still being valid characters, as they are here.
    EXPECT_EQ(Cryptor::XORToString(Utf8::FromUtf16(Cryptor::XORToString("bạn", 0x1234)), 0x1234), u"bạn");
    std::vector<uint8_t> bytes = {0x00, 0xFF, 0x10};
    // 0x1FF is cut to 0xFF, which flips all bits of a byte: 0x10 becomes 0xEF.
    EXPECT_EQ(Cryptor::XOR(bytes, 0x1FF), (std::vector<uint8_t>{0xFF, 0x00, 0xEF}));   // low 8 bits only
    EXPECT_EQ(Cryptor::XOR("A", 1), (std::vector<uint8_t>{'@'}));
}

TEST_F(StorageTest, EncryptedStringsRoundTripAndStayEncrypted) {
    EXPECT_EQ(LocalStorageUtils::GetString("never-set"), "");
    const std::string name = "Nguyễn Thị Hoa 🌸";
    LocalStorageUtils::SetUsername(name);
    EXPECT_EQ(LocalStorageUtils::GetUsername(), name);
    // The encryption has no random part, so encrypting the same name again gives exactly the
    // stored text.
    EXPECT_EQ(prefs::GetString("_u"), MainUtils::Encrypt(name));
    EXPECT_EQ(prefs::GetString("_u").find("Hoa"), std::string::npos);

    prefs::Reload();   // from the file, as on the next launch
    EXPECT_EQ(LocalStorageUtils::GetUsername(), name);

    LocalStorageUtils::SetAppleId("apple");
    LocalStorageUtils::DeleteAppleId();
    EXPECT_FALSE(prefs::HasKey("_a_id"));
    LocalStorageUtils::SetChangeLogVersion("1.0.3");
    LocalStorageUtils::ClearClientVersion();
    EXPECT_EQ(LocalStorageUtils::GetChangeLogVersion(), "");
}

TEST_F(StorageTest, CorruptStoredValuesReadAsEmptyAndNameOnlyTheKey) {
    engine::LogCapture cap;
    const std::string valid = MainUtils::Encrypt("secret-password");
    struct Case { const char* key; std::string stored; } cases[] = {
        {"_p", "not base64!"},                       // bad alphabet
        {"_p", valid.substr(0, valid.size() - 1)},   // truncated Base64
        {"_p", "AAAAAAAAAAAAAAAAAAAAAA=="},          // decodes, but bad padding after decryption
        {"_p", "QUJD"},                              // not a whole AES block
    };
    for (const auto& c : cases) {
        prefs::SetString(c.key, c.stored);
        EXPECT_EQ(LocalStorageUtils::GetPassword(), "") << c.stored;
    }
    // Four bad values, four log lines: every failed read is reported, not just the first for a
    // key.
    EXPECT_EQ(cap.count("\"_p\""), 4);
    EXPECT_FALSE(cap.contains("not base64!"));
    EXPECT_FALSE(cap.contains("AAAAAAAA"));

    prefs::SetString("_kicked_room", "{broken");
    auto rooms = LocalStorageUtils::GetKickedRoom();
    // Text that isn't JSON gives an empty map, while valid JSON of another shape, such as [1,2] in
    // the next test, gives no value at all.
    ASSERT_TRUE(rooms.has_value());
    EXPECT_TRUE(rooms->empty());
    prefs::SetString("_rate_app", "[\"a\",");
    EXPECT_TRUE(LocalStorageUtils::GetRatedApp().empty());
    LocalStorageUtils::AddRatedApp("app.one");   // a broken list is replaced, not kept broken
    EXPECT_EQ(LocalStorageUtils::GetRatedApp(), std::vector<std::string>{"app.one"});
}

TEST_F(StorageTest, ClearValuesAndLists) {
    // Nothing is stored yet, so 30 and -1 are what a missing key reads as.
    EXPECT_EQ(LocalStorageUtils::GetFps(), 30);
    EXPECT_FLOAT_EQ(LocalStorageUtils::OffAutoNotify(), -1.0f);
    LocalStorageUtils::SetFps(60);
    // One name serves both ways: with an argument it stores, without one it reads.
    LocalStorageUtils::OffAutoNotify(12.5f);
    EXPECT_EQ(LocalStorageUtils::GetFps(), 60);
    EXPECT_FLOAT_EQ(LocalStorageUtils::OffAutoNotify(), 12.5f);

    EXPECT_TRUE(LocalStorageUtils::GetKickedRoom()->empty());
    // 1700000000123 doesn't fit in 32 bits, so the map has to keep 64-bit numbers through the JSON
    // text.
    LocalStorageUtils::SaveKickedRoom({{"room-1", 1700000000123LL}});
    EXPECT_EQ(LocalStorageUtils::GetKickedRoom()->at("room-1"), 1700000000123LL);
    prefs::SetString("_kicked_room", "[1,2]");
    EXPECT_FALSE(LocalStorageUtils::GetKickedRoom().has_value());   // another shape

    EXPECT_TRUE(LocalStorageUtils::IsShowRate("uid"));
    LocalStorageUtils::AddRatedApp("uid");
    // Adding the same id twice keeps one entry. Being in this list is what turns IsShowRate from
    // true to false.
    LocalStorageUtils::AddRatedApp("uid");
    EXPECT_EQ(LocalStorageUtils::GetRatedApp().size(), 1u);
    EXPECT_FALSE(LocalStorageUtils::IsShowRate("uid"));

    EXPECT_FALSE(LocalStorageUtils::IsShowTutorialYet("t1"));
    LocalStorageUtils::AddShowTutorial("t1");
    EXPECT_TRUE(LocalStorageUtils::IsShowTutorialYet("t1"));
    // The tutorial flag is a plain integer, with the id appended to the "_s_tut_" prefix of the
    // key.
    EXPECT_EQ(prefs::GetInt("_s_tut_t1"), 1);
}

TEST_F(StorageTest, StorageKeyComesFromSettings) {
    // Another 16-byte key from settings.json: values are written under it, never in clear.
    writeData("settings.json", R"({"storage_key": "AAECAwQFBgcICQoLDA0ODw=="})");
    // Settings are kept in memory once read, so the new file counts only after a reload.
    ServiceSettings::Reload();
    engine::LogCapture cap;
    LocalStorageUtils::SetDeviceID("device-5");
    // The text compared here is what the built-in key gives for "device-5", so a difference shows
    // that the key from the file was used.
    EXPECT_NE(prefs::GetString("_dv_id"), "aUSF/fXqhfMCPQ9bsYN+bg==");
    EXPECT_EQ(LocalStorageUtils::GetDeviceID(), "device-5");

    // The environment wins over the file; a key of the wrong size falls back with a warning.
    setenv("TIDYHANDS_STORAGE_KEY", "c2hvcnQ=", 1);
    // This is the built-in key's result again: a key of the wrong size in the environment falls
    // back to the built-in one, not to the key in the file.
    EXPECT_EQ(MainUtils::Encrypt("device-5"), "aUSF/fXqhfMCPQ9bsYN+bg==");
    unsetenv("TIDYHANDS_STORAGE_KEY");
    EXPECT_TRUE(cap.contains("storage_key"));
    EXPECT_FALSE(cap.contains("c2hvcnQ="));
    EXPECT_FALSE(cap.contains("AAECAwQFBgcICQoLDA0ODw=="));
}

TEST(Base64Test, StrictDecoding) {
    EXPECT_EQ(Base64::Encode(std::string("ab")), "YWI=");
    // Blanks and line breaks inside the text are skipped, and the rest decodes as if written
    // without them.
    auto ok = Base64::Decode("YW Jj\nZA==");
    ASSERT_TRUE(ok);
    EXPECT_EQ(std::string(ok->begin(), ok->end()), "abcd");
    // Each one breaks a different rule: missing padding, data after padding, a single character
    // that can't fill a byte, a second group that starts with padding, and "_" from the other
    // Base64 alphabet. Only MainUtils::Decrypt accepts that last one.
    for (const char* bad : {"YWI", "YW=I", "Y===", "YWJj=A==", "YW_j"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
    // The text carries four bytes. Those outside ASCII come out as one "?" each, not one per
    // character.
    EXPECT_EQ(MainUtils::DecryptBase64("YWLDqQ=="), "ab??");
}

TEST_F(StorageTest, BrokenSettingsFileFallsBackToBuiltInValues) {
    // No reload is needed here: SetUp has just done one and nothing has read a setting since, so
    // the first Encrypt reads this file. The second file below does need one.
    writeData("settings.json", R"({"storage_key": 12, "link_key": "x")");   // not even JSON
    engine::LogCapture cap;
    EXPECT_EQ(MainUtils::Encrypt("player-42"), "ywmWHrSGKst6M9ynkSwsOA==");
    EXPECT_TRUE(cap.contains("settings.json is not a JSON object"));

    writeData("settings.json", R"({"storage_key": 12})");   // JSON, but the value is not text
    ServiceSettings::Reload();
    // The number 12 is not turned into text. It is reported and the built-in key is used, so the
    // result equals the one for the broken file.
    EXPECT_EQ(MainUtils::Encrypt("player-42"), "ywmWHrSGKst6M9ynkSwsOA==");
    EXPECT_TRUE(cap.contains("\"storage_key\" in settings.json must be text"));
}
