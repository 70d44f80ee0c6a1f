#include "Src_NR_Curves.h"

#include <KvControls.h>
#include <KvStartedDm.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kv;

namespace {

using Started = kvtest::StartedDm;

std::array<QString, 8> texts(std::initializer_list<const char*> l)
{
    std::array<QString, 8> a;
    int i = 0;
    for (const char* s : l)
        a[i++] = QString::fromUtf8(s);
    return a;
}

// Runs `step` once the modal loop of the form is running, then closes the form.
void runModal(QDialog& form, const std::function<void()>& step)
{
    QTimer::singleShot(0, &form, [&] {
        step();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    form.exec();
}

} // namespace

TEST(NrCurvesForm, DrawsTheCatalogueCurvesAndTheSpectrum)
{
    Started s;
    std::array<QString, 8> spectrum = texts({"62,5", "55,0", "48,1", "42,0", "40,3", "36,6", "31,0", "24,9"});
    TFrm_NR_Curves f(*s.dm, QStringLiteral("txt0855"), [&] { return spectrum; });
    bool shown = false;
    runModal(f, [&] {
        shown = f.isVisible();
        EXPECT_EQ(f.size(), QSize(1016, 745));
        EXPECT_EQ(f.Image1->size(), QSize(1016, 699));
        EXPECT_FALSE(f.BitBtn1->isVisible());
        EXPECT_GE(f.drawings(), 1);
        // Every row of the table, NR 0 to 110 by 10.
        EXPECT_EQ(f.chart().curves, 12);
        ASSERT_EQ(f.chart().labels.size(), 12u);
        // The curve number alone in the table: "NR " + "10" (the rows come in index order).
        const auto& l = f.chart().labels;
        EXPECT_NE(std::find(l.begin(), l.end(), QStringLiteral("NR 10")), l.end());
        EXPECT_NE(std::find(l.begin(), l.end(), QStringLiteral("NR 110")), l.end());
        ASSERT_TRUE(f.chart().spectrumDrawn);
        EXPECT_NEAR(f.chart().px, 101.8, 0.05);
        EXPECT_EQ(f.chart().spectrum[0], f.chart().pixel(1, 62.5, 699));
        EXPECT_EQ(f.windowTitle(), *s.dm->findText(QStringLiteral("txt0855")) + QStringLiteral(" Serie"));
        const QImage pic = f.Image1->pixmap().toImage();
        EXPECT_EQ(pic.pixelColor(f.chart().spectrum[3]), QColor(Qt::red));
    });
    EXPECT_TRUE(shown);
}

TEST(NrCurvesForm, NoSoundLeavesTheSpectrumOutAndEachDrawingReadsItAgain)
{
    Started s;
    std::array<QString, 8> spectrum = texts({"-", "-", "-", "-", "-", "-", "-", "-"});
    TFrm_NR_Curves f(*s.dm, QStringLiteral("txt0855"), [&] { return spectrum; });
    runModal(f, [&] {
        EXPECT_FALSE(f.chart().spectrumDrawn);
        EXPECT_EQ(f.chart().curves, 12);
        // A new spectrum shows at the next drawing (the hidden button draws as the
        // activation does).
        spectrum = texts({"50", "45", "40", "35", "30", "25", "20", "0"});
        const int before = f.drawings();
        f.BitBtn1->click();
        EXPECT_EQ(f.drawings(), before + 1);
        EXPECT_TRUE(f.chart().spectrumDrawn);
        EXPECT_EQ(f.chart().spectrum[7].y(), 699 - 50);
    });
}

TEST(NrCurvesForm, ReactivationAfterAChildRedraws)
{
    Started s;
    TFrm_NR_Curves f(*s.dm, QStringLiteral("txt0855"), [] { return texts({"1", "1", "1", "1", "1", "1", "1", "1"}); });
    int before = 0, after = 0;
    runModal(f, [&] {
        before = f.drawings();
        QDialog child(&f);
        QTimer::singleShot(0, &child, [&] { child.close(); });
        child.exec();
        f.activateWindow();
        QApplication::processEvents();
        after = f.drawings();
    });
    EXPECT_GT(after, before);
}

TEST(NrCurvesForm, CloseButtonEndsTheModalLoop)
{
    Started s;
    TFrm_NR_Curves f(*s.dm, QStringLiteral("txt0855"), {});
    QTimer::singleShot(0, &f, [&] { f.BitBtnWithColor2->click(); });
    f.exec();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.chart().spectrumDrawn);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
