#include "services_fixture.h"

#include "Scripts/Utils/DateTimeHelper.h"
#include "Scripts/Utils/MainUtils.h"
#include "Scripts/Utils/StringUtils.h"

#include <climits>
#include <stdexcept>

TEST(StringUtilsTest, FormatTimeLeftTable) {
    struct Case { long long s; const char* text; } cases[] = {
        {135, "02:15"}, {9, "00:09"}, {0, "00:00"}, {59, "00:59"}, {3599, "59:59"},
        {3600, "01:00:00"}, {90061, "25:01:01"}, {360000, "100:00:00"},
        // Negative times keep the same rule, each field cut toward zero and signed on its own;
        // the level countdown clamps before it formats (see the level flow tests).
        {-1, "00:-01"}, {-135, "-02:-15"}, {-3599, "-59:-59"}, {-3600, "-01:00:00"}, {-3661, "-01:-01:-01"},
        {LLONG_MIN, "-2562047788015215:-30:-08"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::FormatTimeLeft(c.s), c.text) << c.s;
}

TEST(StringUtilsTest, MoneyFormats) {
    struct Case { double v; const char* n0; const char* k; } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1500, "1.500", "1.5K"},
        {1234.5, "1.235", "1.23K"},           // N0 rounds half away from zero
        {2345678, "2.345.678", "2.35M"},
        {1e9, "1.000.000.000", "1B"},
        {-1234567.4, "-1.234.567", "-1234567.4"},   // negatives are never shortened
        {1002.5, "1.003", "1K"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::FormatMoney(c.v), c.n0) << c.v;
        EXPECT_EQ(MainUtils::FormatMoney(c.v), c.n0) << c.v;
        EXPECT_EQ(MainUtils::FormatMoneyK(c.v), c.k) << c.v;
    }
    // 2 decimals, ties to even: 1.125K -> 1.12K, 1.375K -> 1.38K.
    EXPECT_EQ(MainUtils::FormatMoneyK(1125), "1.12K");
    EXPECT_EQ(MainUtils::FormatMoneyK(1375), "1.38K");
}

TEST(MainUtilsTest, CompareVersionTable) {
    struct Case { const char* a; const char* b; int sign; } cases[] = {
        {"1.2.3", "1.2.3", 0}, {"1.2.10", "1.2.9", 1}, {"1.2.9", "1.2.10", -1},
        {"2.0", "1.9.9", 1}, {"1.10", "1.9", 1},
        // A part the second version lacks counts as 0; when the first runs out with no
        // difference, a second version with more parts is the newer one.
        {"1.2.0", "1.2", 0}, {"1.2.1", "1.2", 1}, {"0.0.0.0", "0", 0},
        {" 3 .1", "3.1", 0}, {"+3.-1", "3.-1", 0},
    };
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& c : cases) EXPECT_EQ(sign(MainUtils::CompareVersion(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    struct Exact { const char* a; const char* b; int result; } exact[] = {
        {"1.5", "1.2", 3},                   // the difference of the first unequal part
        {"1.2", "1.2.0", -1}, {"1.2", "1.2.5", -1}, {"0", "0.0.0.0", -1},   // more parts: -1, not a difference
        {"1.2", "1.3.9", -1},
    };
    for (const auto& c : exact) EXPECT_EQ(MainUtils::CompareVersion(c.a, c.b), c.result) << c.a << " vs " << c.b;
    EXPECT_EQ(MainUtils::CompareVersion("2147483647", "-2147483648"), INT_MAX);   // clamped, no overflow
    EXPECT_THROW(MainUtils::CompareVersion("1.x", "1.0"), std::invalid_argument);
    EXPECT_THROW(MainUtils::CompareVersion("1..2", "1.0"), std::invalid_argument);
    EXPECT_THROW(MainUtils::CompareVersion("1.0", "99999999999"), std::out_of_range);
    for (const char* bad : {"1.+-2", "1.2 3", "1.0x2", "1.", "1.-", "1.2e3"})
        EXPECT_THROW(MainUtils::CompareVersion(bad, "1.0"), std::invalid_argument) << bad;
    EXPECT_EQ(MainUtils::CompareVersion("1.x", "2.0"), -1) << "parts after the first difference are not read";
}

TEST(MainUtilsTest, EpochConversions) {
    EXPECT_EQ(MainUtils::ConvertSecondToTime(0, "%Y-%m-%d %H:%M:%S"), "1970-01-01 00:00:00");
    EXPECT_EQ(MainUtils::ConvertSecondToTime(90061, "%d %H:%M:%S"), "02 01:01:01");
    auto local = MainUtils::ConvertSecondToDateTimeLocal(3600);
    EXPECT_EQ(local.time_since_epoch().count(), 3600 + 7 * 3600);
    EXPECT_EQ(MainUtils::ConvertSecondToDateTimeLocal(LLONG_MAX).time_since_epoch().count(), LLONG_MAX);

    using namespace std::chrono;
    auto t = DateTimeHelper::DateTime1970() + seconds(1700000000) + milliseconds(999);
    EXPECT_EQ(DateTimeHelper::GetTimeStamp(t), 1700000000LL * 1000);   // whole seconds, as ms
    long long now = DateTimeHelper::GetTimeStamp();
    EXPECT_NEAR(double(now), double(duration_cast<seconds>(system_clock::now().time_since_epoch()).count()), 2.0);
}

TEST(MainUtilsTest, OpenUrlRefusesAnythingButHttp) {
    std::vector<std::string> opened;
    MainUtils::SetUrlOpener([&](const std::string& u) { opened.push_back(u); return true; });
    EXPECT_TRUE(MainUtils::OpenUrl("https://example.com/store?id=1"));
    EXPECT_FALSE(MainUtils::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(MainUtils::OpenUrl("https://example.com/a b"));
    EXPECT_FALSE(MainUtils::OpenUrl("--help"));
    MainUtils::SetUrlOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://example.com/store?id=1");
}
