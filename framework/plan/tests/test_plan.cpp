/*
 * Drives the plan form through its radio group and PDF button and checks which drawing it shows
 * and what ends up on the printed page. The tests build their own started program in a temporary
 * tree, put in the drawings they need and run the form modally through runModal. The static
 * saveDialog hook stands in for the file dialog; it is state shared between tests, so a test that
 * sets it clears it again. The page test also needs pdfinfo, pdftotext and pdftoppm to be
 * installed.
 */
#include <plan/Src_Plan.h>

#include <KvSys.h>
#include <KvStartedDm.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kv;

namespace {

struct Started : kvtest::StartedDm {
    Started()
    {
        // The four-part number lets the page test prove that the footer shortens it to "3.7".
        Version::setProgramVersion(QStringLiteral("3.7.12.40"));
        QDir().mkpath(tree.programDir + QStringLiteral("Drawings"));
    }
    void drawing(const QString& code, const char* colour)
    {
        QFile f(tree.programDir + QStringLiteral("Drawings/") + code + QStringLiteral(".svg"));
        // A failed ASSERT returns from this helper alone; the calling test runs on without the
        // drawing.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The rectangle covers the whole 297 × 210 picture, so a pixel of the printed page tells
        // drawing from margin by its colour.
        f.write(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='297' height='210'><rect x='0' y='0' width='297' "
                           "height='210' fill='") + colour + "'/></svg>");
    }
};

// The selection's choice: the unit's drawing (item 0) or its fan maker's (item 1).
PlanOptions choiceOptions(const QString& unit, const QString& fanMaker)
{
    PlanOptions o;
    o.captionKey = QStringLiteral("txt0855");
    o.rangeKey = QStringLiteral("txt0855");
    o.drawingChoices = {QStringLiteral("KEV"), QStringLiteral("EB")};
    // The codes are captured by value because the form calls this function after choiceOptions has
    // returned.
    o.planCode = [unit, fanMaker](int item) { return item == 1 ? fanMaker : unit; };
    o.keepPictureWhenMissing = true;
    return o;
}

void runModal(QDialog& form, const std::function<void()>& step)
{
    // The zero timer fires once exec() has started its event loop, so the step works on a form
    // that is already open. An ASSERT failing inside the step leaves the step alone, and the close
    // below still ends exec(). Capturing by reference holds because exec() blocks until then.
    QTimer::singleShot(0, &form, [&] {
        step();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    form.exec();
}

QString run(const char* program, const QString& pdf)
{
    QProcess p;
    // The "-" makes pdftotext write to standard output. If the tool cannot start, the result is
    // empty and the caller's text check fails.
    p.start(QString::fromLatin1(program), {pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(PlanForm, MissingFanMakerDrawingKeepsTheUnitsDrawing)
{
    Started s;
    s.drawing(QStringLiteral("990401"), "red");
    TFrm_Plan f(*s.dm, choiceOptions(QStringLiteral("990401"), QStringLiteral("EB-MISSING")));
    const QString pdf = s.tree.tmp.path() + QStringLiteral("/plan.pdf");
    TFrm_Plan::showFinishedPdf() = false;
    int saves = 0;
    // The hook captures locals of this test by reference, which is why it is reset before they go
    // out of scope.
    TFrm_Plan::saveDialog() = [&](QWidget*) {
        ++saves;
        return pdf;
    };
    runModal(f, [&] {
        ASSERT_NE(f.wwRadioGroup1, nullptr);
        EXPECT_EQ(f.wwRadioGroup1->itemIndex(), 0);
        EXPECT_TRUE(f.planExists());
        EXPECT_TRUE(f.shownPicture().endsWith(QStringLiteral("990401.svg")));
        EXPECT_EQ(f.BitBtnWithColor1->size(), QSize(120, 30));
        // The fan maker's drawing is missing: the unit's stays on screen; PDF does nothing.
        f.wwRadioGroup1->setItemIndex(1);
        EXPECT_FALSE(f.planExists());
        EXPECT_TRUE(f.Image1->isVisible());
        EXPECT_TRUE(f.shownPicture().endsWith(QStringLiteral("990401.svg")));
        f.BitBtnWithColor1->click();
        EXPECT_FALSE(QFile::exists(pdf));
        // Back on the unit's drawing, the PDF is written.
        f.wwRadioGroup1->setItemIndex(0);
        EXPECT_TRUE(f.planExists());
        f.BitBtnWithColor1->click();
        EXPECT_TRUE(QFile::exists(pdf));
    });
    // Both clicks asked for a file name, the one with the missing drawing included; that click
    // simply wrote no file.
    EXPECT_EQ(saves, 2);
    TFrm_Plan::saveDialog() = nullptr;
}

TEST(PlanForm, LandscapePageWithMarginsFooterAndShortVersion)
{
    Started s;
    s.drawing(QStringLiteral("990402"), "blue");
    TFrm_Plan f(*s.dm, choiceOptions(QStringLiteral("990402"), QString()));
    const QString pdf = s.tree.tmp.path() + QStringLiteral("/page.pdf");
    TFrm_Plan::showFinishedPdf() = false;
    TFrm_Plan::saveDialog() = [&](QWidget*) { return pdf; };
    runModal(f, [&] { f.BitBtnWithColor1->click(); });
    TFrm_Plan::saveDialog() = nullptr;
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(out);
    ASSERT_TRUE(m.hasMatch());
    // 297 mm / 25.4 × 72 gives 841.9 points and 210 mm gives 595.3, hence the tolerance of 1.
    EXPECT_NEAR(m.captured(1).toDouble(), 842, 1); // A4 landscape, points
    EXPECT_NEAR(m.captured(2).toDouble(), 595, 1);
    const QString text = run("pdftotext", pdf);
    const QString range = *s.dm->findText(QStringLiteral("txt0855"));
    EXPECT_TRUE(text.contains(QStringLiteral("Printed by ") + range + QStringLiteral(" selection program (Version 3.7) - ")))
        << text.toStdString();
    // The page rectangle and the footer place in tenths of a millimetre.
    EXPECT_EQ(PlanDrawingRect(2970, 2100), QRect(QPoint(60, 60), QPoint(2910, 2040)));
    EXPECT_EQ(PlanFooterPosition(2100), QPoint(110, 2040));
    // The drawing fills the page inside 6 mm: a pixel 8 mm in is blue, 4 mm in is white.
    QProcess ppm;
    const QString base = s.tree.tmp.path() + QStringLiteral("/page");
    // 25.4 dots per inch is one dot per millimetre, and -singlefile keeps a page number out of the
    // output name, so the file is exactly base + ".png".
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("25.4"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), pdf, base});
    ASSERT_TRUE(ppm.waitForFinished(20000));
    const QImage page(base + QStringLiteral(".png")); // one pixel per millimetre
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 297, 1);
    EXPECT_EQ(page.pixelColor(8, 100), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(4, 100), QColor(Qt::white));
    // The right margin starts at 297 - 6 = 291 mm, so 288 lies inside the drawing and 292 outside.
    EXPECT_EQ(page.pixelColor(288, 100), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(292, 100), QColor(Qt::white));
}

TEST(PlanForm, EmptyCodeLoadsNothing)
{
    Started s;
    // Both choices return an empty code, so there is neither a file to find nor an earlier picture
    // to keep.
    TFrm_Plan f(*s.dm, choiceOptions(QString(), QString()));
    runModal(f, [&] {
        EXPECT_FALSE(f.planExists());
        EXPECT_TRUE(f.shownPicture().isEmpty());
    });
}

int main(int argc, char** argv)
{
    // Qt reads the platform when QApplication is constructed, so the default must be set first; a
    // value from the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
