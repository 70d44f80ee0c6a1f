// LUMERA DV VARD's numbers: unit drawing and price numbers, air-path captions, quality code.
#include <LumeraDvVardRules.h>

#include <gtest/gtest.h>

using namespace lumeradvvard;

namespace {
Choices choice(int frost, int post, int hand) {
    Choices c;
    c.frost = frost;
    c.postHeating = post;
    c.hand = hand;
    return c;
}
} // namespace

TEST(LumeraDvVardRules, DrawingAndPriceNumbers) {
    struct Case {
        int base, frost, post, hand, drawing;
    };
    const Case cases[] = {
        {4000, 1, 1, 1, 4054}, // LMDVt09, Left, electric pre-heating, hot water
        {2000, 1, 2, 0, 2003}, {8000, 0, 0, 0, 8001}, {8000, 2, 0, 1, 8051}, {2000, 0, 0, 0, 2001},
        {2000, 3, 2, 1, 2056}, {6000, 2, 1, 0, 6007}, {6000, 1, 0, 1, 6052},
    };
    for (const Case& k : cases) {
        const Choices c = choice(k.frost, k.post, k.hand);
        EXPECT_EQ(drawingNumber(k.base, c), k.drawing) << k.drawing;
        EXPECT_EQ(priceNumber(k.base, c), k.drawing) << k.drawing;
    }
    // The price lines also follow the fan maker, the mounting and the pre-filter; the drawing does not.
    Choices c = choice(0, 0, 1);
    c.fan = 1;
    c.mounting = 1;
    c.prefilter = true;
    EXPECT_EQ(drawingNumber(2000, c), 2051);
    EXPECT_EQ(priceNumber(2000, c), 2576);
}

TEST(LumeraDvVardRules, AirPathCaptionsByMountingAndHand) {
    // Label3, Label5, Label4, Label6.
    const std::array<QString, 4> right{"txt0509", "txt0508", "txt0510", "txt0511"};
    const std::array<QString, 4> left{"txt0508", "txt0509", "txt0511", "txt0510"};
    struct Case {
        int mounting, hand;
        std::array<QString, 4> keys;
    };
    for (const Case& k : {Case{0, 0, right}, Case{0, 1, left}, Case{1, 0, left}, Case{1, 1, right}}) {
        Choices c;
        c.mounting = k.mounting;
        c.hand = k.hand;
        EXPECT_EQ(airPathKeys(c), k.keys) << k.mounting << k.hand;
    }
}

TEST(LumeraDvVardRules, QualityCode) {
    struct Case {
        const char* model;
        int frost, fanControl, climate, post;
        bool pump;
        int manual;
        bool ls;
        const char* tail; // after the article code
    };
    const Case cases[] = {
        {"LMDVt05", 3, 0, 1, 1, false, 0, false, "C8" "02020101" "0" "1" "1" "0000"},
        {"LMDVt09", 3, 0, 0, 1, true, 2, true, "82" "02020101" "3" "2" "2" "0000"},
        {"LMDVt12", 3, 0, 1, 2, false, 9, false, "87" "00000000" "0" "E" "1" "0000"},
        {"LMDVt13", 1, 1, 0, 0, false, 8, false, "53" "00000000" "0" "9" "1" "0000"},
        {"LMDVt13", 0, 1, 1, 1, false, 1, false, "4B" "00000000" "0" "1" "1" "0000"},
        {"LMDVt12", 2, 1, 1, 2, false, 0, false, "4A" "00000000" "0" "1" "1" "0000"},
        {"LMDVt12", 2, 1, 0, 1, false, 0, false, "45" "00000000" "0" "1" "1" "0000"},
    };
    for (const Case& k : cases) {
        Choices c = choice(k.frost, k.post, 0);
        c.fanControl = k.fanControl;
        c.climate = k.climate;
        c.pump = k.pump;
        EXPECT_EQ(qualityCode(c, {"010001", k.model, k.manual, k.ls}), QString("010001") + k.tail) << k.tail;
    }
    const Choices c = choice(0, 0, 0);
    for (const char* article : {"", "01000", "0100011"}) // empty grid (17 characters), 5 and 7 characters
        EXPECT_EQ(qualityCode(c, {article, "LMDVt05", 0, false}), "") << article;
}
