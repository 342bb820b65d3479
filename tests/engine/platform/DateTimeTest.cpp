#include <gtest/gtest.h>

#include "engine/platform/DateTime.h"

namespace {

using engine::DateTime;

// Ticks since 0001-01-01 computed independently (Python's datetime arithmetic).
struct KnownReading {
    const char* text;
    std::int64_t wallTicks;
    DateTime::Kind kind;
    int offsetMinutes;
};

TEST(DateTime, RoundTripTextOfEachKindReadsBackTheSameTick) {
    const KnownReading cases[] = {
        {"2024-03-10T10:00:00.0000000+01:00", 638456616000000000, DateTime::Kind::Local, 60},
        {"2000-02-29T23:59:59.9999990Z", 630874655999999990, DateTime::Kind::Utc, 0},
        {"2000-02-29T23:59:59.9999999", 630874655999999999, DateTime::Kind::Unspecified, 0},
        {"0001-01-01T00:00:00.0000000-09:30", 0, DateTime::Kind::Local, -570},
        {"9999-12-31T23:59:59.0000000+14:00", 3155378975990000000, DateTime::Kind::Local, 840},
    };
    for (const KnownReading& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DateTime> read = DateTime::Parse(c.text);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->wallTicks, c.wallTicks);
        EXPECT_EQ(read->kind, c.kind);
        EXPECT_EQ(read->offsetMinutes, c.offsetMinutes);
        EXPECT_EQ(read->RoundTripText(), c.text);
    }
}

TEST(DateTime, ShorterFractionsAndNoFractionRead) {
    EXPECT_EQ(DateTime::Parse("2024-03-10T10:00:00+01:00")->RoundTripText(), "2024-03-10T10:00:00.0000000+01:00");
    EXPECT_EQ(DateTime::Parse("2024-03-10T10:00:00.5Z")->RoundTripText(), "2024-03-10T10:00:00.5000000Z");
}

TEST(DateTime, RefusesAnythingButAWholeValidReading) {
    for (const char* text : {"", "garbage", "2024-03-10", "2024-03-10 10:00:00", "2024-02-30T10:00:00",
                             "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-03-10T24:00:00", "2024-03-10T10:60:00",
                             "2024-03-10T10:00:00.", "2024-03-10T10:00:00.12345678", "2024-03-10T10:00:00+15:00",
                             "2024-03-10T10:00:00+01", "2024-03-10T10:00:00Zjunk", "0000-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, ComparesInstantsAcrossAnOffsetChange) {
    // 01:00 at +01:00 and 03:00 at +02:00 on the morning clocks go forward are one hour apart, not two.
    const DateTime before = *DateTime::Parse("2024-03-31T01:00:00+01:00");
    const DateTime after = *DateTime::Parse("2024-03-31T03:00:00+02:00");
    EXPECT_EQ(engine::TicksBetween(after, before), DateTime::kTicksPerHour);
    // Without a zone only the wall clocks can be compared.
    const DateTime unzoned = *DateTime::Parse("2024-03-31T03:00:00");
    EXPECT_EQ(engine::TicksBetween(unzoned, before), 2 * DateTime::kTicksPerHour);
}

}  // namespace
