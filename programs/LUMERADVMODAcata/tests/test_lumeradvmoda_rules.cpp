// LUMERA DV MODA's numbers: unit drawing and price numbers, air-path captions, quality code.
#include <LumeraDvModaRules.h>

#include <gtest/gtest.h>

using namespace lumeradvmoda;

namespace {
// Five adjacent ints, so a swapped pair still compiles; keep the order frost, post-heating, hand,
// mounting, fan. Fields not set here keep the defaults of Choices.
Choices choice(int frost, int post, int hand, int mounting, int fan) {
    Choices c;
    c.frost = frost;
    c.postHeating = post;
    c.hand = hand;
    c.mounting = mounting;
    c.fan = fan;
    return c;
}
} // namespace

TEST(LumeraDvModaRules, UnitNumbers) {
    struct Case {
        int base, frost, post, hand, mounting, fan, expected;
    };
    // The offsets add to the base: 50 for hand 1, 100 for mounting 1, 400 for fan 1, and a last
    // digit from frost and post-heating together. 2553 is 2000 + 400 + 100 + 50 + 3.
    const Case cases[] = {
        {6000, 2, 0, 1, 0, 0, 6051}, // LMDVf13 left, horizontal, ZA, airflow modulation
        {2000, 1, 1, 0, 1, 0, 2103}, // LMDVf05 right, vertical, pre- and post-heater
        {2000, 1, 1, 1, 1, 1, 2553}, // the same with the left hand and KVG
        {4000, 0, 0, 0, 0, 0, 4001}, {4000, 3, 1, 0, 0, 0, 4006}, {8000, 1, 0, 1, 0, 0, 8052},
        {8000, 2, 1, 1, 1, 1, 8556},
    };
    for (const Case& k : cases)
        EXPECT_EQ(unitNumber(k.base, choice(k.frost, k.post, k.hand, k.mounting, k.fan)), k.expected) << k.expected;
    // Without the pre-filter this choice gives 2001; the flag adds 25.
    Choices pf = choice(2, 0, 0, 0, 0);
    pf.prefilter = true;
    EXPECT_EQ(unitNumber(2000, pf), 2026);
}

TEST(LumeraDvModaRules, AirPathCaptionsByMountingAndHand) {
    const std::array<QString, 4> leftPlain{"txt0508", "txt0509", "txt0511", "txt0510"};
    const std::array<QString, 4> rightPlain{"txt0509", "txt0508", "txt0510", "txt0511"};
    struct Case {
        const char* model;
        int mounting, hand;
        std::array<QString, 4> keys;
    };
    // Mounting 1 swaps the captions of a hand for LMDVf13 and LMDVf10, while LMDVf20 keeps those
    // of mounting 0.
    const Case cases[] = {
        {"LMDVf05", 0, 1, leftPlain}, {"LMDVf05", 0, 0, rightPlain}, {"LMDVf13", 1, 1, rightPlain},
        {"LMDVf10", 1, 0, leftPlain}, {"LMDVf20", 1, 1, leftPlain},  {"LMDVf20", 1, 0, rightPlain},
    };
    for (const Case& k : cases) {
        Choices c;
        c.mounting = k.mounting;
        c.hand = k.hand;
        EXPECT_EQ(airPathKeys(k.model, c), k.keys) << k.model << " " << k.mounting << k.hand;
    }
}

TEST(LumeraDvModaRules, QualityCode) {
    Choices c = choice(3, 1, 1, 0, 0);
    c.fanControl = 1;
    c.climate = 1;
    c.pump = false;
    // The second character counts in hexadecimal: post-heating 1, fan control 3 and climate 6 make
    // 10, written "A". Manual 9 gives "E", and true as the last field gives "2".
    EXPECT_EQ(qualityCode(c, {"010012", 9, true}), "010012" "8A" "00000000" "0" "E" "2" "0000");
    // An article code that is not six characters long yields an empty result, not a cut or padded
    // one.
    EXPECT_EQ(qualityCode(c, {"0100123", 9, true}), ""); // seven characters
    EXPECT_EQ(qualityCode(c, {"", 9, true}), "");
    struct Case {
        int frost, fanControl, climate, post;
        bool pump;
        int manual;
        bool ls;
        const char* tail;
    };
    // Frost 0 and 2 share the leading "4", and frost 1 gives "5". Manual 8 is written "9", and
    // both 0 and 10 fall back to "1".
    const Case cases[] = {
        {0, 0, 0, 0, true, 0, false, "40000000003110000"},  {1, 0, 0, 1, false, 8, false, "51000000000910000"},
        {2, 0, 1, 0, true, 3, true, "46000000003320000"},   {2, 0, 1, 1, false, 7, false, "47000000000710000"},
        {2, 1, 0, 0, false, 1, false, "43000000000110000"}, {2, 1, 0, 1, false, 10, false, "44000000000110000"},
        {2, 1, 1, 0, false, 2, false, "49000000000210000"},
    };
    for (const Case& k : cases) {
        Choices d = choice(k.frost, k.post, 1, 0, 0);
        d.fanControl = k.fanControl;
        d.climate = k.climate;
        d.pump = k.pump;
        EXPECT_EQ(qualityCode(d, {"020000", k.manual, k.ls}), QString("020000") + k.tail) << k.tail;
    }
}
