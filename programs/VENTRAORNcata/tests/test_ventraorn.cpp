// The VENTRA ORN catalogue: the chart of its six sizes, the composer it opens (group 1, the
// special execution, no markers), the two-page documents without module pages and the
// datasheet beside a saved quotation.
#include "KvTestTree.h"

#include <CatalogueOffer.h>
#include <ComposerDocuments.h>
#include <ComposerQuotation.h>
#include <ComposerRules.h>
#include <ComposerStart.h>
#include <ComposerState.h>
#include <DmRecords.h>
#include <KvDb.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <QuotationFormBase.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Menu.h>
#include <Src_Special.h>
#include <VentraOrnImpressions.h>
#include <VentraOrnProfile.h>

#include <KvModal.h>
#include <PdfTestTools.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDir d(from);
    for (const QString& f : d.entryList(QDir::Files)) QFile::copy(d.filePath(f), to + "/" + f);
}

struct Dialogs {
    QStringList seen;
    Dialogs() { kv::ui::setDialogRunner([this](QMessageBox& d) { seen << d.text(); return int(QMessageBox::Ok); }); }
    ~Dialogs() { kv::ui::setDialogRunner({}); }
};

struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "VENTRA ORN Catalog", "DatasVENTRAORNcata"};
    kv::ProgramProfile p;
    kv::ProgramRun run;
    explicit Program(bool ls = false) {
        tree.buildSampleDatabases();
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRAORNcata", tree.programDir + "Drawings");
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/docs", tree.programDir + "Drawings/docs");
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Cata/VENTRAORNcata", tree.programDir + "Cata");
        p = ventraorn::ventraOrnProfile();
        run = kv::startProgram(p, kv::StartEnvironment{tree.programDir, tree.appData});
        start().show();
        if (ls) {
            // As the units form leaves it: the chart is built again.
            dm().settings().writeBool(QStringLiteral("Commun\\User"), QStringLiteral("DebitL/S"), true);
            part().unitsChanged();
        }
    }
    kv::TDM1& dm() { return *run.DM1; }
    kv::TFrm_Menu& start() { return *static_cast<kv::TFrm_Menu*>(run.mainForm.get()); }
    kv::ComposerStartPart& part() { return *static_cast<kv::ComposerStartPart*>(start().part()); }
    kv::ComposerState& S() { return kv::ComposerOf(dm()).S; }
    kv::ModelChart& chart() { return *part().PanelModel; }
};

using kvtest::whenModal;

void pick(kv::TFrm_Main& f, int group, const char* dessin) {
    f.groupClick(group);
    for (int i = 0; i < 40 && !(f.browserRow() && f.browserRow()->dessin == dessin); ++i) f.nextClick();
    ASSERT_TRUE(f.browserRow() && f.browserRow()->dessin == dessin) << dessin;
}

QString run(const char* tool, const QStringList& args) {
    QProcess p;
    p.start(QString::fromLatin1(tool), args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
int pdfPages(const QString& pdf) {
    for (const QString& l : run("pdfinfo", {pdf}).split('\n'))
        if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return -1;
}
QString pageText(const QString& pdf, int page) {
    return run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

} // namespace

// The figures of the chart: the sample fans times the number of fans of each size.
TEST(VentraOrnChart, FiguresOfTheSampleRows) {
    Program pr;
    const kv::ComposerProfile& c = ventraorn::ventraOrnComposer();
    struct Row {
        const char* model;
        float min, max, lim;
    };
    const Row rows[] = {{"VENTRA ORN U2", 600, 3200, 2700}, {"VENTRA ORN U3", 800, 4200, 3500},
                        {"VENTRA ORN U4", 1000, 4900, 4200}, {"VENTRA ORN M4", 900, 4900, 4000},
                        {"VENTRA ORN M8", 2000, 8800, 7600}, {"VENTRA ORN P2", 700, 4000, 3300}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.model);
        EXPECT_FLOAT_EQ(kv::ComposerChartFigure(pr.dm(), c, "Min", r.model), r.min);
        EXPECT_FLOAT_EQ(kv::ComposerChartFigure(pr.dm(), c, "Max", r.model), r.max);
        EXPECT_FLOAT_EQ(kv::ComposerChartFigure(pr.dm(), c, "Lim", r.model), r.lim);
    }
    // Any case of the model text; a quote in it is a value like any other.
    EXPECT_FLOAT_EQ(kv::ComposerChartFigure(pr.dm(), c, "Max", "ventra orn u3"), 4200);
    EXPECT_FLOAT_EQ(kv::ComposerChartFigure(pr.dm(), c, "Max", "VENTRA ORN U3' OR '1'='1"), 0);
    EXPECT_FLOAT_EQ(kv::ComposerChartFigure(pr.dm(), c, "Max", "VENTRA ORN U0"), 0); // no row
    EXPECT_FLOAT_EQ(kv::ComposerChartFigure(pr.dm(), c, "Max", ""), 8800);
}

// The chart on the start form: six bars in m³/h with the l/s scale below; the two-fan size's
// bar is the widest and ends at 1 / 1,05 of the width; the unroll ends by its timer steps.
TEST(VentraOrnChart, BarsMarksAndTheUnroll) {
    Program pr;
    kv::ModelChart& ch = pr.chart();
    ASSERT_EQ(ch.rows().size(), 6u);
    EXPECT_EQ(ch.panel("PanelM0tC")->text(), "m³/h");
    EXPECT_EQ(ch.panel("PanelM99tC")->text(), "l/s");
    EXPECT_EQ(ch.panel("PanelM0tR")->text(), "8800 ");
    EXPECT_EQ(ch.panel("PanelM99tR")->text(), "2444 ");
    const double s = 300.0 / (1.05 * 8800);
    EXPECT_EQ(ch.panel("PanelMM8tL")->width(), int(std::nearbyint(2000 * s)));
    EXPECT_EQ(ch.panel("PanelMM8tR")->width(), int(std::nearbyint((1.05 * 8800 - 8800) * s)));
    EXPECT_EQ(ch.panel("ShapeMM8tc")->x(), int(std::nearbyint((7600 - 2000) * s)));
    EXPECT_GT(ch.panel("PanelMM8tC")->width(), ch.panel("PanelMU4tC")->width());
    EXPECT_EQ(pr.dm().S.ModeleHR, "VENTRA ORN P2"); // the last size after the build
    QElapsedTimer t;
    t.start();
    while (ch.unrolling() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(ch.unrolling());
    EXPECT_EQ(ch.unrollStep(), 8);
}

TEST(VentraOrnChart, LitresPerSecondHeaderAndTheLanguages) {
    Program pr(true);
    kv::ModelChart& ch = pr.chart();
    EXPECT_EQ(ch.panel("PanelM0tC")->text(), "l/s");
    EXPECT_EQ(ch.panel("PanelM0tR")->text(), "2444 ");
    EXPECT_EQ(ch.panel("PanelM99tC")->text(), "m³/h");
    // Languages 1 to 4 only, though the table holds more.
    kv::db::Table& t = *pr.dm().TblTraductions;
    if (!t.active()) t.open();
    EXPECT_EQ(t.recordCount(), 4);
}

// A click on a size opens the composer for it on group 1 with the special execution offered
// and no line marker; the airflow is never asked.
TEST(VentraOrnComposer, ChartClickOpensGroupOneWithoutMarkers) {
    Program pr;
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    bool ran = false;
    whenModal([&](QWidget* w) {
        ASSERT_EQ(w, &f);
        ASSERT_NE(f.browserRow(), nullptr);
        EXPECT_EQ(f.browserRow()->type, 1);
        EXPECT_TRUE(f.wwCheckBox4->isVisibleTo(&f));
        EXPECT_EQ(f.BtnType.size(), 10u);
        pick(f, 1, "450001");
        f.BitBtn1Click();
        pick(f, 4, "450022");
        f.BitBtn1Click();
        pick(f, 7, "450042");
        f.BitBtn1Click();
        EXPECT_EQ(pr.S().NbModules, 3);
        for (int j = 1; j <= kv::kMaxLignes; ++j) EXPECT_FALSE(f.marker(j)->isVisibleTo(&f)) << j;
        // The coil line is priced but has no form: a marker click opens nothing.
        for (int j = 1; j <= pr.S().NbLignes; ++j) f.panelS1Click(j);
        // The special execution opens its form.
        bool special = false;
        whenModal([&](QWidget* s) {
            special = dynamic_cast<kv::TFrm_Special*>(s) != nullptr;
            s->close();
        }, &f);
        f.wwCheckBox4->click();
        EXPECT_TRUE(special);
        f.close();
        ran = true;
    });
    pr.chart().onPoint("VENTRA ORN M4");
    pr.part().PanelModelOnClick();
    ASSERT_TRUE(ran);
    EXPECT_EQ(pr.dm().S.ModeleHR, "VENTRA ORN M4");
}

namespace {
// A composed M4 with fan, coils and a damper, priced.
void compose(Program& pr) {
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "VENTRA ORN M4";
    f.show();
    for (auto [g, d] : std::initializer_list<std::pair<int, const char*>>{
             {1, "450001"}, {3, "450021"}, {4, "450022"}, {7, "450042"}, {5, "450030"}}) {
        pick(f, g, d);
        f.BitBtn1Click();
    }
    kv::MyConditions& c = kv::ConditionsOffre(pr.dm().S);
    c.PB = "12500";
    c.remise = "10";
    c.quantite = "1";
    c.paiement = "30 days";
    c.delai = "6 weeks";
    c.validite = "3 months";
    kv::AccessoiresOption(pr.dm().S) = {kv::MyAccessories{}};
    kv::MyAccessories& a = kv::AccessoiresOption(pr.dm().S)[0];
    a.id = "370029";
    a.quantite = "1";
    a.libelle = "Fan speed controller";
    a.prix = "420";
}

QString print(Program& pr, const QString& dir, int kind) {
    const QString file = dir + QStringLiteral("/doc%1.pdf").arg(kind);
    ventraorn::TFrm_Impressions f(pr.dm());
    QStringList failures;
    f.onFailure = [&](const QString& t) { failures << t; };
    f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    f.AllBox1.setFileName(file);
    f.AllBox1.setWantShow(false);
    static const char* kinds[] = {"txt0077", "txt0078", "txt0277", "txt0027"};
    pr.dm().S.ChoixFicheTechnique = kind == 1;
    EXPECT_TRUE(f.PrintOffrePDF(pr.dm().Text(kinds[kind]), kind, true)) << failures.join("; ").toStdString();
    return file;
}
} // namespace

// Quotation and order form: two pages, "1 / 2" and "2 / 2", the price block on the first, the
// option accessories on the second; no module pages; no airflow clause in the designation.
TEST(VentraOrnDocuments, TwoPagesWithoutModulePages) {
    Program pr;
    compose(pr);
    QTemporaryDir dir;
    for (int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        const QString pdf = print(pr, dir.path(), kind);
        ASSERT_EQ(pdfPages(pdf), 2);
        const QString one = pageText(pdf, 1), two = pageText(pdf, 2);
        EXPECT_TRUE(one.contains(QRegularExpression("1 */ *2"))) << one.toStdString();
        EXPECT_TRUE(two.contains(QRegularExpression("2 */ *2"))) << two.toStdString();
        EXPECT_TRUE(one.contains(pr.S().Lignes[1].codeid));
        EXPECT_FALSE(two.contains(pr.S().Lignes[1].codeid));
        EXPECT_TRUE(two.contains("Fan speed controller"));
        EXPECT_FALSE(one.contains("Fan speed controller"));
        EXPECT_FALSE(one.contains("m³/h)"));
        // No fan page nor coil block: their headings are not printed.
        for (const char* key : {"txt0219", "txt0170"}) EXPECT_FALSE((one + two).contains(pr.dm().Text(key))) << key;
    }
    // The plan is one landscape page.
    EXPECT_EQ(pdfPages(print(pr, dir.path(), 3)), 1);
}

// The header of both pages: the title right-aligned to 385, and the technology logo stretched
// over 390..450 x 11..38 beside it (the logo's green found there and nowhere else in the band).
TEST(VentraOrnDocuments, HeaderTitleEndsBeforeTheTechnologyLogo) {
    Program pr;
    compose(pr);
    QTemporaryDir dir;
    const QString pdf = print(pr, dir.path(), 0);
    QVector<pdftest::PageBox> pages;
    const QVector<pdftest::Word> words = pdftest::words(pdf, &pages);
    ASSERT_EQ(pages.size(), 2);
    const QStringList title = (pr.dm().Text("txt0077") + " " + pr.dm().Text("txt0654")).split(' ', Qt::SkipEmptyParts);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        // Layout units of the page: 467.6 across, 674.4 down.
        const double ux = pages[page - 1].width / 467.6, uy = pages[page - 1].height / 674.4;
        QRectF band;
        int found = 0;
        for (const pdftest::Word& w : words)
            if (w.page == page && w.box.top() < 30 * uy && found < title.size() && w.text == title[found]) {
                band = band.united(w.box);
                ++found;
            }
        ASSERT_EQ(found, title.size());
        EXPECT_GE(band.left(), 85 * ux);
        EXPECT_LE(band.right(), 385.5 * ux);
        EXPECT_GE(band.right(), 383 * ux); // right-aligned
        const int dpi = 100;
        const double px = dpi / 72.0;
        const QImage img = pdftest::renderPage(pdf, page, dpi, QRect(0, 0, int(pages[page - 1].width * px), int(50 * uy * px)));
        ASSERT_FALSE(img.isNull());
        QRect green;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.green() > c.red() + 40 && c.green() > c.blue() + 40) green |= QRect(x, y, 1, 1);
            }
        ASSERT_FALSE(green.isNull()) << "no logo";
        EXPECT_NEAR(green.left() / px / ux, 390, 1.5);
        EXPECT_NEAR((green.right() + 1) / px / ux, 450, 1.5);
        EXPECT_NEAR(green.top() / px / uy, 11, 1.5);
        EXPECT_NEAR((green.bottom() + 1) / px / uy, 38, 1.5);
    }
}

// The datasheet of a saved quotation: the model's own row before the row of every model.
TEST(VentraOrnDocuments, DatasheetOfTheModelBeforeTheGenericOne) {
    Program pr;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/offer.pdf";
    QFile(pdf).open(QIODevice::WriteOnly);
    QList<QUrl> opened;
    auto open = [&](const QUrl& u) { opened << u; };
    QString error;
    pr.dm().S.ModeleHR = "VENTRA ORN M4";
    const kv::ComposerProfile& c = ventraorn::ventraOrnComposer();
    ASSERT_TRUE(c.afterPdf(pr.dm(), pdf, open, error)) << error.toStdString();
    const QString target = dir.path() + "/offer_Datasheet.pdf";
    ASSERT_TRUE(QFile::exists(target));
    EXPECT_TRUE(run("pdftotext", {target, "-"}).contains("VENTRA_ORN_M4.pdf"));
    ASSERT_EQ(opened.size(), 1);
    pr.dm().S.ModeleHR = "VENTRA ORN U3";
    ASSERT_TRUE(c.afterPdf(pr.dm(), pdf, open, error));
    EXPECT_TRUE(run("pdftotext", {target, "-"}).contains("VENTRA_ORN.pdf"));
    // Without its file nothing is copied and nothing is said.
    QFile::remove(pr.tree.programDir + "Cata/VENTRA_ORN.pdf");
    QFile::remove(target);
    error.clear();
    EXPECT_TRUE(c.afterPdf(pr.dm(), pdf, open, error));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(error.isEmpty());
}

// The print button's road: the plain quotation form saves the PDF (two pages), the CSV list
// and the model's datasheet beside it, which is opened.
TEST(VentraOrnDocuments, PrintButtonPdfListsAndDatasheet) {
    Program pr;
    compose(pr);
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.S().OptionsVues = true;
    pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", true);
    pr.dm().settings().writeInteger("CrmSQL", "LinkedWithCRMKVG", 0);
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/road.pdf";
    QList<QUrl> opened;
    QStringList told;
    kv::ComposerQuotationUi().savePdfFile = [&](QWidget*) { return pdf; };
    kv::ComposerQuotationUi().openUrl = [&](const QUrl& u) { opened << u; };
    kv::ComposerQuotationUi().message = [&](QWidget*, const QString& t) { told << t; };
    bool seen = false;
    whenModal([&](QWidget* w) {
        auto* q = dynamic_cast<kv::quotation::QuotationFormBase*>(w);
        ASSERT_NE(q, nullptr) << w->metaObject()->className();
        seen = true;
        q->BitBtn2->click();
        if (QApplication::activeModalWidget() == q) q->close();
    }, &f);
    f.BitBtn6Click();
    kv::ComposerQuotationUi() = {};
    ASSERT_TRUE(seen);
    ASSERT_TRUE(QFile::exists(pdf)) << told.join("|").toStdString();
    EXPECT_EQ(pdfPages(pdf), 2);
    EXPECT_TRUE(QFile::exists(dir.path() + "/road_IdBase.csv"));
    const QString sheet = dir.path() + "/road_Datasheet.pdf";
    ASSERT_TRUE(QFile::exists(sheet));
    EXPECT_TRUE(run("pdftotext", {sheet, "-"}).contains("VENTRA_ORN_M4.pdf"));
    bool sheetOpened = false;
    for (const QUrl& u : opened) sheetOpened = sheetOpened || u.toLocalFile() == sheet;
    EXPECT_TRUE(sheetOpened);
    f.hide();
    kv::composer::NouveauGroupe(pr.S());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
