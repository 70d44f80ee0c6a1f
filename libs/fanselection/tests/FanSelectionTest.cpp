// The fan selection library: the fan laws, the answer's fields and every failure code.
#include "FanSelection.h"

#include "FanCalc.h"
#include "FanData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fan whose curve falls from 800 Pa to 0 between 0 and 0.5 m3/s, at 3000 rpm and 1.2 kg/m3.
const char* kFixture = R"(<?xml version="1.0"?>
<FanSelectionData>
  <!-- a test fan -->
  <Motor designation="T-1" referenceSpeed="3000" referenceDensity="1.2">
    <Point airflow="0" pressure="800"/>
    <Point airflow="0.1" pressure="780"/>
    <Point airflow="0.2" pressure="700"/>
    <Point airflow="0.3" pressure="560"/>
    <Point airflow="0.4" pressure="330"/>
    <Point airflow="0.5" pressure="0"/>
    <Spectrum name="inlet" levels="70 72 71 68 65 60 55 50"/>
    <Spectrum name="outlet" levels="72 74 73 70 67 62 57 52"/>
  </Motor>
  <Motor designation="T-NOSOUND" referenceSpeed="3000" referenceDensity="1.2">
    <Point airflow="0" pressure="800"/>
    <Point airflow="0.5" pressure="0"/>
    <Spectrum name="inlet" levels="70 72 71 68 65 60 55 50"/>
  </Motor>
  <Motor designation="T-NOSPEED" referenceDensity="1.2">
    <Point airflow="0" pressure="800"/>
    <Point airflow="0.5" pressure="0"/>
    <Spectrum name="inlet" levels="70 72 71 68 65 60 55 50"/>
    <Spectrum name="outlet" levels="70 72 71 68 65 60 55 50"/>
  </Motor>
</FanSelectionData>
)";

const double kInlet[8] = {70, 72, 71, 68, 65, 60, 55, 50};
const double kOutlet[8] = {72, 74, 73, 70, 67, 62, 57, 52};

class FanSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("fansel_" + std::to_string(::getpid()) + "_"
                                           + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        write(kFixture);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& text)
    {
        std::ofstream(dir / FANSEL_DATA_FILE, std::ios::binary) << text;
    }
    int setPath(const std::string& folder)
    {
        const char* p = folder.c_str();
        return SET_XML_PATH(&p);
    }
    int calc(const std::string& input, std::string& answer)
    {
        std::vector<char> buf(FANSEL_OUTPUT_SIZE, 'x');
        char* b = buf.data();
        const int r = GET_CALCULATION_FAN_ALONE_PC(input.c_str(), &b);
        answer.assign(buf.data()); // always terminated
        return r;
    }
    static std::vector<std::string> fields(const std::string& a)
    {
        std::vector<std::string> f;
        std::string cur;
        for (char c : a) {
            if (c == ';') {
                f.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        EXPECT_TRUE(cur.empty()) << "text after the last field";
        return f;
    }
    static std::string input(const std::string& motor, double rho, double pa, double q)
    {
        auto c = [](double v) {
            std::string s = std::to_string(v);
            for (char& ch : s)
                if (ch == '.') ch = ',';
            return s;
        };
        return motor + ";0;0;" + c(rho) + ";0;20,00;" + c(pa) + ";" + c(q) + ";0;0;0";
    }
    fs::path dir;
};

double curveAt(double q)
{
    const double xs[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5}, ys[] = {800, 780, 700, 560, 330, 0};
    for (int i = 0; i < 5; ++i)
        if (q <= xs[i + 1])
            return ys[i] + (ys[i + 1] - ys[i]) * (q - xs[i]) / (xs[i + 1] - xs[i]);
    return 0;
}

TEST_F(FanSelectionTest, SpeedAndSpectraFollowTheFanLaws)
{
    ASSERT_EQ(setPath(dir.string()), FANSEL_OK);
    // A point of the full-speed curve moved by the fan laws to ratio s and density rho.
    struct Case {
        double s, rho, q0;
    } cases[] = {{1.0, 1.2, 0.25}, {0.6, 1.2, 0.25}, {0.8, 1.1, 0.35}, {0.45, 1.3, 0.1}, {0.9, 1.2, 0.45}};
    for (const Case& c : cases) {
        const double Q = c.q0 * c.s;
        const double P = curveAt(c.q0) * c.s * c.s * c.rho / 1.2;
        std::string a;
        ASSERT_EQ(calc(input("T-1", c.rho, P, Q), a), FANSEL_OK) << c.s;
        const auto f = fields(a);
        ASSERT_EQ(f.size(), 26u);
        EXPECT_EQ(f[0], "T-1");
        EXPECT_NEAR(std::stod(f[1]), 3000 * c.s, 0.2) << c.s;
        EXPECT_NEAR(std::stod(f[6]), c.s, 2e-6);
        const double shift = 50 * std::log10(c.s) + 20 * std::log10(c.rho / 1.2);
        for (int j = 0; j < 8; ++j) {
            EXPECT_NEAR(std::stod(f[size_t(10 + j)]), kInlet[j] + shift, 0.006) << c.s << " band " << j;
            EXPECT_NEAR(std::stod(f[size_t(18 + j)]), kOutlet[j] + shift, 0.006) << c.s << " band " << j;
        }
    }
}

TEST_F(FanSelectionTest, ScaledCurvePassesThroughTheDuty)
{
    fansel::FanData d;
    ASSERT_EQ(fansel::ParseFanData(kFixture, d), fansel::ReadStatus::Ok);
    const fansel::Motor& m = d.at("T-1");
    // Arbitrary duties under the curve: the scaled curve at the found ratio gives the duty's pressure.
    for (double Q : {0.02, 0.11, 0.23, 0.31, 0.42})
        for (double P : {5.0, 120.0, 333.0, 560.0}) {
            fansel::DutyInput in{"T-1", 1.15, 20, P, Q};
            fansel::DutyResult r;
            if (fansel::SolveDuty(m, in, r) != fansel::kOk) {
                double p1 = 0;
                // Only a point above the full-speed curve at this density is refused.
                ASSERT_TRUE(!fansel::CurvePressure(m, Q, p1) || p1 * 1.15 / 1.2 < P) << Q << " " << P;
                continue;
            }
            double p0 = 0;
            ASSERT_TRUE(fansel::CurvePressure(m, Q / r.speedRatio, p0));
            EXPECT_NEAR(r.speedRatio * r.speedRatio * 1.15 / 1.2 * p0, P, P * 1e-9) << Q << " " << P;
        }
}

TEST_F(FanSelectionTest, DecimalCommaInputAndPointAnswer)
{
    ASSERT_EQ(setPath(dir.string() + "/"), FANSEL_OK);
    std::string a;
    ASSERT_EQ(calc("T-1;0;0;1,21;0;18,50;450;0,3;0;0;0", a), FANSEL_OK);
    EXPECT_EQ(a.find(','), std::string::npos) << a;
    const auto f = fields(a);
    ASSERT_EQ(f.size(), 26u);
    EXPECT_EQ(f[2], "0.300000");
    EXPECT_EQ(f[3], "450.0");
    EXPECT_EQ(f[4], "1.2100");
    EXPECT_EQ(f[5], "18.50");
    EXPECT_EQ(f[9], "8");
}

TEST_F(FanSelectionTest, ZeroAirflowRunsUpTheShutOffPressure)
{
    ASSERT_EQ(setPath(dir.string()), FANSEL_OK);
    std::string a;
    ASSERT_EQ(calc(input("T-1", 1.2, 200, 0), a), FANSEL_OK);
    EXPECT_NEAR(std::stod(fields(a)[6]), 0.5, 1e-6); // 800 x 0.25 = 200 Pa
}

TEST_F(FanSelectionTest, FailureCodes)
{
    ASSERT_EQ(setPath(dir.string()), FANSEL_OK);
    struct Case {
        std::string input;
        int code;
    } cases[] = {
        {input("NOPE", 1.2, 100, 0.2), FANSEL_UNKNOWN_MOTOR},
        {input("T-NOSOUND", 1.2, 100, 0.2), FANSEL_MISSING_DATA},
        {input("T-NOSPEED", 1.2, 100, 0.2), FANSEL_MISSING_DATA},
        {input("T-1", 1.2, 701, 0.2), FANSEL_BEYOND_CURVE},  // above the full-speed curve
        {input("T-1", 1.2, 10, 0.55), FANSEL_BEYOND_CURVE},  // beyond its largest airflow
        {input("T-1", 1.2, 801, 0), FANSEL_BEYOND_CURVE},    // above the shut-off pressure
        {input("T-1", 1.2, 0, 0), FANSEL_BEYOND_CURVE},      // the still point
        {input("T-1", 0, 100, 0.2), FANSEL_BAD_INPUT},
        {input("T-1", 1.2, -5, 0.2), FANSEL_BAD_INPUT},
        {"T-1;0;0;1,2;0;20;100", FANSEL_BAD_INPUT},
        {"T-1;0;0;1,2;0;20;abc;0,2;0;0;0", FANSEL_BAD_INPUT},
        {"T-1;0;0;1,2;0;20;100;0,2;0;0;0;0", FANSEL_BAD_INPUT},
    };
    for (const Case& c : cases) {
        std::string a = "junk";
        EXPECT_EQ(calc(c.input, a), c.code) << c.input;
        EXPECT_EQ(a, "") << c.input;
    }
    // The point just under the curve is accepted.
    std::string a;
    EXPECT_EQ(calc(input("T-1", 1.2, 699.9, 0.2), a), FANSEL_OK);
}

TEST_F(FanSelectionTest, FolderFailures)
{
    std::string a;
    EXPECT_EQ(setPath((dir / "missing").string()), FANSEL_NO_DATA);
    EXPECT_EQ(calc(input("T-1", 1.2, 100, 0.2), a), FANSEL_NO_DATA); // nothing kept
    EXPECT_EQ(SET_XML_PATH(nullptr), FANSEL_BAD_ARGUMENT);
    const char* none = nullptr;
    EXPECT_EQ(SET_XML_PATH(&none), FANSEL_BAD_ARGUMENT);
    for (const char* bad : {"<FanSelectionData><Motor designation=\"A\"><Point airflow=\"0,1\" pressure=\"5\"/>"
                            "<Point airflow=\"0\" pressure=\"9\"/></Motor></FanSelectionData>", // not ascending
                            "<FanSelectionData><Motor designation=\"A\"><Point airflow=\"0\" pressure=\"5\"/>"
                            "<Point airflow=\"1\" pressure=\"9\"/></Motor></FanSelectionData>", // rising
                            "<FanSelectionData><Motor designation=\"A\"><Point airflow=\"x\" pressure=\"5\"/>"
                            "</Motor></FanSelectionData>",
                            "<FanSelectionData><Motor designation=\"A\"></FanSelectionData>",
                            "<FanSelectionData><Motor designation=\"A\"/><Motor designation=\"A\"/></FanSelectionData>",
                            "<FanSelectionData><Motor designation=\"A\"><Spectrum name=\"inlet\" levels=\"1 2 3\"/>"
                            "</Motor></FanSelectionData>",
                            ""}) {
        write(bad);
        EXPECT_EQ(setPath(dir.string()), FANSEL_BAD_DATA) << bad;
        EXPECT_EQ(calc(input("T-1", 1.2, 100, 0.2), a), FANSEL_NO_DATA);
    }
    EXPECT_EQ(GET_CALCULATION_FAN_ALONE_PC("x", nullptr), FANSEL_BAD_ARGUMENT);
    std::vector<char> buf(FANSEL_OUTPUT_SIZE, 'x');
    char* b = buf.data();
    EXPECT_EQ(GET_CALCULATION_FAN_ALONE_PC(nullptr, &b), FANSEL_BAD_ARGUMENT);
    EXPECT_EQ(buf[0], '\0');
}

TEST_F(FanSelectionTest, FolderWithWindowsSeparatorReadsTheSameFile)
{
    std::string folder = dir.string() + "\\";
    EXPECT_EQ(setPath(folder), FANSEL_OK);
}

// Every fan of the sample data reaches PARIO DV's duties under its full-speed curve.
TEST(FanSelectionSampleData, EverySampleFanSolvesTheUnitsDuties)
{
    const char* env = std::getenv("FANSEL_SAMPLE_DATA");
    ASSERT_NE(env, nullptr);
    fansel::FanData d;
    ASSERT_EQ(fansel::ReadFanDataFile(std::string(env) + "/" + FANSEL_DATA_FILE, d), fansel::ReadStatus::Ok);
    ASSERT_GE(d.size(), 9u);
    for (const auto& [name, m] : d) {
        for (double m3h : {150.0, 600.0, 1050.0}) {
            fansel::DutyInput in{name, 1.21, 18.5, 350.0, m3h / 3600};
            fansel::DutyResult r;
            ASSERT_EQ(fansel::SolveDuty(m, in, r), fansel::kOk) << name << " " << m3h;
            EXPECT_GT(r.speed, 0);
            EXPECT_LE(r.speed, m.referenceSpeed);
        }
    }
}

} // namespace
