// The print record the change matrix compares prints by: a configuration printed twice, by the
// same program or by one started anew on another day, compares equal (the header's date and
// logo band masked, nothing else); a print of other choices differs, each difference naming
// its page and line, its list and line, or its page's picture.
#include <CatalogueChanges.h>
#include <PrintRecord.h>

#include <KvPicture.h>
#include <KvSys.h>

#include <QDateTime>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace catwalk;

namespace {

// VENTRA KM 13, right hand, the electric post-heater, the external coil section, an option typed.
void configure(Walk& w, QDialog* form) {
    const CatalogueProgram& p = catalogueProgram("VENTRAKM");
    for (const auto& [group, item] : p.choices) chooseItem(w, form, group, item);
    coilSection(w, form, p.coil);
    changes::typeOption(w, form, QStringLiteral("2"));
}

struct Printed {
    QVector<PrintRecord> records;
    QVector<bool> dates; // whether the print's text carries the day's date, per print
};

// A program started on `day`: the configuration printed `times` times, then with the heater
// left out (when `other`) once more.
Printed printOn(const QDateTime& day, int times, bool other) {
    kv::Clock::setOverride([day] { return day; });
    Printed out;
    const CatalogueProgram& p = catalogueProgram("VENTRAKM");
    ProgramSession s(QString::fromLatin1(p.key), p.profile(), changes::startIn(changes::kEnglish));
    EXPECT_NE(s.mainForm(), nullptr);
    if (!s.mainForm()) return out;
    const auto r = runInApplicationLoop([&](Walk& w) {
        NoMessage none(w);
        openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* form) {
            configure(w, form);
            auto print = [&](const QString& name) {
                const Quotation q = printCatalogue(w, s, form, name, {}, p.key);
                out.records << recordPrint(q.pdf);
                out.dates << readDocument(q.pdf).text.contains(day.date().toString(QStringLiteral("dd/MM/yyyy")));
            };
            for (int i = 0; i < times; ++i) print(QStringLiteral("print%1").arg(i + 1));
            if (other) {
                chooseItem(w, form, QStringLiteral("wwRadioGroup8"), 0);
                print(QStringLiteral("other"));
            }
            w.step(QStringLiteral("back to the start form"));
            click(w, changes::button(form, "BitBtnWithColor3"));
        });
    });
    kv::Clock::setOverride({});
    EXPECT_TRUE(r.ok()) << r.report();
    return out;
}

TEST(PrintRecord, SameChoicesPrintedTwiceAndByAProgramStartedAnewOnAnotherDayCompareEqual) {
    const Printed first = printOn(QDateTime(QDate(2027, 2, 1), QTime(10, 0)), 2, true);
    const Printed anew = printOn(QDateTime(QDate(2026, 12, 28), QTime(23, 59)), 1, false);
    ASSERT_EQ(first.records.size(), 3);
    ASSERT_EQ(anew.records.size(), 1);
    // Each print carries the date of its day in its header.
    EXPECT_EQ(first.dates, QVector<bool>({true, true, true}));
    EXPECT_EQ(anew.dates, QVector<bool>({true}));
    const PrintRecord& a = first.records[0];
    ASSERT_TRUE(a.ok()) << a.error.toStdString();
    ASSERT_GT(a.pageCount(), 1);
    for (int i = 0; i < a.pageCount(); ++i) {
        EXPECT_FALSE(a.masked[i].isEmpty()) << "no header date found on page " << i + 1;
        EXPECT_TRUE(a.pageLines[i].join(u'\n').contains(QStringLiteral("<date>"))) << "page " << i + 1;
    }
    EXPECT_TRUE(a.hasCsv);
    EXPECT_TRUE(printDifferences(first.records[1], a).isEmpty())
        << printDifferences(first.records[1], a).join(u'\n').toStdString();
    EXPECT_TRUE(printDifferences(anew.records[0], a).isEmpty()) << printDifferences(anew.records[0], a).join(u'\n').toStdString();
}

TEST(PrintRecord, OtherChoicesDifferOnTheirPageAndLineAndInThePicturesAndTheList) {
    const Printed p = printOn(QDateTime::currentDateTime(), 1, true);
    ASSERT_EQ(p.records.size(), 2);
    const QStringList d = printDifferences(p.records[1], p.records[0]);
    const QString all = d.join(u'\n');
    EXPECT_TRUE(all.contains(
        QRegularExpression(QStringLiteral("^page [0-9]+ line [0-9]+: .* / anew "), QRegularExpression::MultilineOption)))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("^page [0-9]+ picture: [0-9]+ pixels differ within x "),
                                                QRegularExpression::MultilineOption)))
        << all.toStdString();
    EXPECT_TRUE(
        all.contains(QRegularExpression(QStringLiteral("^_IdBase.csv line [0-9]+: "), QRegularExpression::MultilineOption)))
        << all.toStdString();
}

// A unit's plan drawn as the record sees a plan page (50 dpi, grey): `svg` is the plan's
// drawing, `dx` moves it to the right by that many pixels.
QImage planPage(const QByteArray& svg, double dx) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plan.svg"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(svg) != svg.size()) return {};
    f.close();
    kv::KvPicture plan;
    if (!plan.load(file)) return {};
    QImage page(585, 414, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        p.setRenderHint(QPainter::Antialiasing);
        plan.draw(p, QRectF(15.75 + dx, 15.75, 553.5, 382.0));
    }
    return page.convertToFormat(QImage::Format_Grayscale8);
}

PrintRecord planRecord(const QImage& page) {
    PrintRecord r;
    r.pdf = QStringLiteral("plan.pdf");
    r.pageLines = {{QStringLiteral("the plan")}};
    r.pages = {page};
    r.masked = {{}};
    return r;
}

// The plan page of a unit drawn a fraction of a pixel apart (the anti-aliased edges of its
// words and lines) compares equal; the plan changed for real differs on its picture.
TEST(PrintRecord, APlanDrawnAFractionOfAPixelApartCompareEqualAChangedPlanDiffers) {
    QFile source(QStringLiteral(KV_RUN_ROOT "/TESSEL UNIT DV Serie/Drawings/710000.svg"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
    const QByteArray svg = source.readAll();
    const QByteArray lowerCasing =
        R"(<rect x="120" y="322.3636363636364" width="295.5" height="260.0" fill="#f2f4f6" stroke="#000" stroke-width="2"/>)";
    ASSERT_TRUE(svg.contains(lowerCasing));
    ASSERT_TRUE(svg.contains(">1100<"));
    const QImage reference = planPage(svg, 0);
    ASSERT_FALSE(reference.isNull());
    struct Case {
        const char* name;
        QByteArray svg;
        double dx;
        bool differs;
    };
    const Case cases[] = {
        {"drawn again", svg, 0, false},
        {"drawn a fifth of a pixel to the right", svg, 0.2, false},
        {"drawn a quarter of a pixel to the right", svg, 0.25, false},
        {"moved by two pixels", svg, 2, true},
        {"without its lower casing", QByteArray(svg).replace(lowerCasing, ""), 0, true},
        {"its lower casing 20 wider", QByteArray(svg).replace(lowerCasing, QByteArray(lowerCasing).replace("295.5", "315.5")), 0, true},
        {"a dimension of 1100 written 1400", QByteArray(svg).replace(">1100<", ">1400<"), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage page = planPage(c.svg, c.dx);
        ASSERT_FALSE(page.isNull());
        const QStringList d = printDifferences(planRecord(page), planRecord(reference));
        if (c.differs) {
            ASSERT_EQ(d.size(), 1) << d.join(u'\n').toStdString();
            EXPECT_TRUE(d[0].startsWith(QStringLiteral("page 1 picture: "))) << d[0].toStdString();
        } else {
            EXPECT_TRUE(d.isEmpty()) << d.join(u'\n').toStdString();
        }
    }
}

} // namespace

int main(int argc, char** argv) { return suiteMain(argc, argv); }
