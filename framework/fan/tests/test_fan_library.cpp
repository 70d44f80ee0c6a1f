// The library fan form's calculation: input text, answer fields, the library step with a
// fake library, the motor and current steps, the sound grids, the closing and the unseen run.
#include "CurveReadOff.h"
#include "FanFixtures.h"
#include "FanLibrary.h"
#include "FanMessages.h"
#include "FanSteps.h"
#include "KvNumber.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kv;

namespace {

const fixtures::Catalogue& catalogue()
{
    static const fixtures::Catalogue cat = fixtures::load(QStringLiteral(KV_FAN_FIXTURES));
    return cat;
}

// Answers with 10 leading fields and two spectra; records the calls.
class FakeLibrary : public FanSelectionLibrary {
public:
    int folderResult = 0, calcResult = 0;
    QByteArray answer;
    QStringList calls;
    QByteArray lastFolder, lastInput;
    int SetXmlPath(const QByteArray& folder) override
    {
        calls << QStringLiteral("folder");
        lastFolder = folder;
        return folderResult;
    }
    int Calculate(const QByteArray& input, QByteArray& out) override
    {
        calls << QStringLiteral("calc");
        lastInput = input;
        out = answer;
        return calcResult;
    }
};

QByteArray answerOf(const std::array<double, 8>& a, const std::array<double, 8>& b, bool lastTerminated = true)
{
    QByteArray s = "X;2500.0;0.27;450.0;1.21;18.50;0.8;3000;1.2;8;";
    for (double v : a)
        s += QByteArray::number(v, 'f', 1) + ";";
    for (int j = 0; j < 8; ++j)
        s += QByteArray::number(b[size_t(j)], 'f', 1) + (j < 7 || lastTerminated ? ";" : "");
    return s;
}

FanLibraryAir air()
{
    return FanLibraryAir{QStringLiteral("X"), 1013, 18.5, 37.6, QStringLiteral("/opt/PARIO DV Serie/")};
}

const FanDuty kDuty{QStringLiteral("1000"), QStringLiteral("220"), QStringLiteral("200")};

} // namespace

TEST(FanLibraryInput, ItemsOfTheInputText)
{
    struct Case {
        double t;
        QString paTot;
        double interne;
        QString label11;
        const char* expected;
    } cases[] = {
        {18.5, QStringLiteral("412"), 37.6, QStringLiteral("3600"), "X;0;0;1,21;0;18,50;450;1;0;0;0"},
        {18.5, QStringLiteral("412"), 37.5, QStringLiteral("3600"), "X;0;0;1,21;0;18,50;450;1;0;0;0"},
        {18.5, QStringLiteral("412"), 36.5, QStringLiteral("3600"), "X;0;0;1,21;0;18,50;448;1;0;0;0"},
        {18.5, QStringLiteral("412"), 37.6, QStringLiteral("0"), "X;0;0;1,21;0;18,50;450;0;0;0;0"},
        {18.5, QStringLiteral("412"), 37.6, QStringLiteral("900"), "X;0;0;1,21;0;18,50;450;0,25;0;0;0"},
        // the extract side: another temperature changes the density as well
        {22.0, QStringLiteral("300"), 0.0, QStringLiteral("1800"), "X;0;0;1,20;0;22,00;300;0,5;0;0;0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FanLibraryInput(QStringLiteral("X"), 1013, c.t, c.paTot, c.interne, c.label11),
                  QString::fromLatin1(c.expected));
    EXPECT_NEAR(FanLibraryDensity(1013, 18.5), 1.2100, 5e-5);
}

TEST(FanLibraryAnswer, FieldsAndSpectra)
{
    std::array<double, 8> a{70, 70, 70, 70, 70, 70, 70, 70}, zero{};
    FanLibraryAnswer r = ParseFanLibraryAnswer(answerOf(a, a));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.fields.size(), 26);
    const auto lw = FanLibrarySoundPower(r);
    EXPECT_EQ(floatToStrFixed(lw[0], 4, 1), QStringLiteral("73,0"));
    r = ParseFanLibraryAnswer(answerOf(zero, zero));
    EXPECT_EQ(floatToStrFixed(FanLibrarySoundPower(r)[7], 4, 1), QStringLiteral("3,0"));

    // "72.4" reads as 72.4 dB
    std::array<double, 8> b = a;
    b[2] = 72.4;
    r = ParseFanLibraryAnswer(answerOf(b, zero));
    ASSERT_TRUE(r.ok);
    EXPECT_FLOAT_EQ(r.spectrum1[2], 72.4f);
    // a last field without ";" is lost: 25 fields, a failure
    r = ParseFanLibraryAnswer(answerOf(a, a, false));
    EXPECT_EQ(r.fields.size(), 25);
    EXPECT_FALSE(r.ok);
    // a non-number among fields 11 .. 26
    QByteArray bad = answerOf(a, a);
    bad.replace("70.0;70.0;70.0;70.0;70.0;70.0;70.0;70.0;70.0;70.0;", "70.0;abc;70.0;70.0;70.0;70.0;70.0;70.0;70.0;70.0;");
    EXPECT_FALSE(ParseFanLibraryAnswer(bad).ok);
    // more than 29 fields: 29 kept
    EXPECT_EQ(ParseFanLibraryAnswer(answerOf(a, a) + "1;2;3;4;5;").fields.size(), 29);
    EXPECT_FALSE(ParseFanLibraryAnswer("").ok);
}

TEST(FanLibraryAnswer, BufferTextHasAForcedTerminator)
{
    std::vector<char> buf(FanLibraryBufferSize, 'x');
    EXPECT_EQ(FanLibraryAnswerText(buf.data(), FanLibraryBufferSize).size(), FanLibraryBufferSize - 1);
    buf[5] = '\0';
    EXPECT_EQ(FanLibraryAnswerText(buf.data(), FanLibraryBufferSize), QByteArray("xxxxx"));
}

TEST(FanLibraryEvaluation, FolderFailureSkipsTheCalculation)
{
    FakeLibrary lib;
    lib.folderResult = 1;
    const FanFormEvaluation e = EvaluateLibraryFan(lib, catalogue().catalogueOf(QStringLiteral("ZK100P")), kDuty, air(), 20.4);
    EXPECT_EQ(lib.calls, QStringList{QStringLiteral("folder")});
    EXPECT_EQ(lib.lastFolder, QByteArray("/opt/PARIO DV Serie/"));
    EXPECT_FALSE(e.feasible);
    EXPECT_EQ(e.failureKey, QString::fromLatin1(TxtFanLibraryFailed));
    EXPECT_EQ(e.eval.donnees.rpmA, QStringLiteral("0"));
    EXPECT_EQ(e.eval.donnees.cosphi, QStringLiteral("0"));
    EXPECT_TRUE(e.eval.fanDetail.KWFan.isEmpty());
    const FanFormTexts t = FanFormTextsOf(e, kDuty.debit, kDuty.pdcInt, kDuty.pdcExt);
    for (const QString& l : {t.label33, t.label16, t.label14, t.label15, t.label13})
        EXPECT_EQ(l, QStringLiteral("0"));
    EXPECT_TRUE(t.grid2[0].isEmpty());
}

TEST(FanLibraryEvaluation, FailuresOfTheCalculationAndItsAnswer)
{
    std::array<double, 8> a{70, 70, 70, 70, 70, 70, 70, 70};
    struct Case {
        int calcResult;
        QByteArray answer;
    } cases[] = {{7, answerOf(a, a)}, {0, answerOf(a, a, false)}, {0, "garbage"}};
    for (const Case& c : cases) {
        FakeLibrary lib;
        lib.calcResult = c.calcResult;
        lib.answer = c.answer;
        const FanFormEvaluation e =
            EvaluateLibraryFan(lib, catalogue().catalogueOf(QStringLiteral("ZK100P")), kDuty, air(), 20.4);
        EXPECT_EQ(lib.calls, (QStringList{QStringLiteral("folder"), QStringLiteral("calc")}));
        EXPECT_FALSE(e.feasible);
        EXPECT_EQ(e.failureKey, QString::fromLatin1(TxtFanLibraryFailed));
        EXPECT_FALSE(e.soundOk);
    }
}

TEST(FanLibraryEvaluation, SoundFromTheLibraryAndUnitPowerFactor)
{
    FakeLibrary lib;
    std::array<double, 8> a{70, 68, 66, 64, 62, 60, 58, 56}, b{70, 68, 66, 64, 62, 60, 58, 56};
    lib.answer = answerOf(a, b);
    const FanCatalogue cat = catalogue().catalogueOf(QStringLiteral("ZK100P"));
    const FanFormEvaluation e = EvaluateLibraryFan(lib, cat, kDuty, air(), 20.4);
    ASSERT_TRUE(e.feasible) << e.failureKey.toStdString();
    // the input carries the total pressure of the evaluation plus the internal drop
    EXPECT_EQ(QString::fromUtf8(lib.lastInput),
              QStringLiteral("X;0;0;1,21;0;18,50;%1;0,277777777777778;0;0;0").arg(420 + 38));
    EXPECT_EQ(e.eval.donnees.cosphi, QStringLiteral("100"));
    const double watt = strToFloat(e.eval.display.watt);
    EXPECT_EQ(e.eval.display.amp, floatToStrFixed(watt / 230.0, 6, 2)); // a "230 V" fan
    EXPECT_EQ(e.grids.lw[0], QStringLiteral("73,0"));
    EXPECT_EQ(e.grids.lw[8], QStringLiteral("dBL"));
    // Lp = Lw - 3 - z + room band term (-8 at 63 Hz)
    EXPECT_EQ(e.grids.lp[0], floatToStrFixed(73.0103f - 3 - 20.4f - 8, 4, 1));
    // a larger room term lowers the pressure, not the power
    const FanFormEvaluation e2 = EvaluateLibraryFan(lib, cat, kDuty, air(), 25.4);
    EXPECT_EQ(e2.grids.lw, e.grids.lw);
    EXPECT_NEAR(strToFloat(e2.grids.lp[3]), strToFloat(e.grids.lp[3]) - 5, 0.051);
}

TEST(FanLibraryEvaluation, MotorPairsAsListedAndTheSpeedBelowTheFirstPair)
{
    FakeLibrary lib;
    std::array<double, 8> a{60, 60, 60, 60, 60, 60, 60, 60};
    lib.answer = answerOf(a, a);
    FanCatalogue cat = catalogue().catalogueOf(QStringLiteral("ZK100P"));
    const FanFormEvaluation ok = EvaluateLibraryFan(lib, cat, kDuty, air(), 20.4);
    ASSERT_TRUE(ok.feasible);
    // the efficiency at A read along the pairs as they stand
    const double rpmA = strToFloat(ok.eval.donnees.rpmA);
    PlotArray pairs{};
    const int n = fansteps::LeadingPoints(cat.motor->RPM, cat.motor->N, pairs);
    EXPECT_EQ(ok.eval.donnees.NstatMot_A, floatToStrFixed(ReadOffCurve(pairs, n, rpmA), 6, 1));
    // the first pair above the speed at A: no operating point
    cat.motor->RPM[0] = intToStr(static_cast<long long>(rpmA) + 1);
    for (int i = 1; i < 10; ++i)
        cat.motor->RPM[size_t(i)] = intToStr(static_cast<long long>(rpmA) + 100 * (i + 1));
    const FanFormEvaluation no = EvaluateLibraryFan(lib, cat, kDuty, air(), 20.4);
    EXPECT_FALSE(no.feasible);
    EXPECT_EQ(no.eval.donnees.rpmA, QStringLiteral("0"));
}

TEST(FanLibraryEvaluation, CurrentAtUnitPowerFactor)
{
    EXPECT_EQ(floatToStrFixed(fansteps::Current(460, 100, QStringLiteral("230 V")), 6, 2), QStringLiteral("2,00"));
    EXPECT_EQ(floatToStrFixed(fansteps::Current(692.8, 100, QStringLiteral("400 V")), 6, 2), QStringLiteral("1,00"));
}

TEST(FanFormClose, SpectraAndFlagsAndTheUnreachableFan)
{
    const FanFormEvaluation e = EvaluateCatalogueFan(catalogue().catalogueOf(QStringLiteral("ZK100P")), kDuty, 20.4);
    ASSERT_TRUE(e.feasible);
    ASSERT_TRUE(e.soundOk);
    FanHandOver st;
    FanFormClose(st, 6, FanFormTextsOf(e, kDuty.debit, kDuty.pdcInt, kDuty.pdcExt));
    EXPECT_TRUE(st.VentiloPulsionChoisi);
    EXPECT_FALSE(st.VentiloExtractionChoisi);
    EXPECT_EQ(st.pdcExt.PDCExtP, QStringLiteral("200"));
    EXPECT_EQ(st.FanPulsion.dbL63, e.grids.lw[0]);
    EXPECT_EQ(st.FanPulsion.dbA63, e.grids.lpA[0]);
    EXPECT_EQ(st.FanPulsion.dbATot, e.grids.totalLpA);
    EXPECT_EQ(st.FanPulsion.KWFan, e.eval.display.watt);
    EXPECT_EQ(st.FanPulsion, st.FanEnCours);

    // an unreachable point afterwards: the flag false, the records emptied
    const FanDuty tooMuch{QStringLiteral("90000"), QStringLiteral("220"), QStringLiteral("0")};
    const FanFormEvaluation no = EvaluateCatalogueFan(catalogue().catalogueOf(QStringLiteral("ZK100P")), tooMuch, 20.4);
    ASSERT_FALSE(no.feasible);
    FanFormClose(st, 6, FanFormTextsOf(no, tooMuch.debit, tooMuch.pdcInt, tooMuch.pdcExt));
    EXPECT_FALSE(st.VentiloPulsionChoisi);
    EXPECT_EQ(st.FanPulsion, MyFan{});
    EXPECT_EQ(st.FanEnCours, MyFan{});
}

TEST(FanFormUnseen, TakesTheStoredPressureAndHandsBack)
{
    FanHandOver st;
    st.pdcExt.PDCExtE = QStringLiteral("150");
    const UnseenFanForm form{3, QStringLiteral("900"), QStringLiteral("180"), 20.4, {}};
    const FanFormEvaluation e =
        RunFanFormUnseen(form, catalogue().catalogueOf(QStringLiteral("ZK100E")), nullptr, FanLibraryAir{}, st);
    ASSERT_TRUE(e.feasible);
    EXPECT_TRUE(st.VentiloExtractionChoisi);
    EXPECT_EQ(st.FanExtraction.PstatExtFan, QStringLiteral("150"));
    EXPECT_EQ(st.pdcExt.PDCExtE, QStringLiteral("150"));
    EXPECT_EQ(st.FanExtraction.KWFan, e.eval.display.watt);
    EXPECT_FALSE(st.FanExtraction.KWFan.isEmpty());
    EXPECT_EQ(st.FanPulsion, MyFan{});

    // through the library: the library's failure leaves the fan unconfirmed
    FakeLibrary lib;
    lib.folderResult = 1;
    FanHandOver st2;
    const UnseenFanForm supply{6, QStringLiteral("1000"), QStringLiteral("220"), 20.4, {}};
    RunFanFormUnseen(supply, catalogue().catalogueOf(QStringLiteral("ZK100P")), &lib, air(), st2);
    EXPECT_FALSE(st2.VentiloPulsionChoisi);
    EXPECT_TRUE(st2.FanPulsion.KWFan.isEmpty());
}
