// The offer of a configured unit end to end: the configuration form's quotation button
// confirms the fans and options, and the program's quotation host prints the quotation
// and writes the article lists from what the configuration left.

#include "FormsFixture.h"

#include <HsgtProgram.h>
#include <HsgtSeams.h>
#include <KvNumber.h>
#include <QuotationHost.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Options.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hsgt;
using hsgt::test::Env;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(Offer, ConfiguredUnitPrintsItsQuotationAndArticleLists)
{
    Env env;
    env.setDutyFor("1000 GT L");
    auto f = std::make_unique<TFrm_Main>(env.dm());
    f->show();
    QApplication::processEvents();
    env.onShow = [](QDialog& d) {
        if (auto* o = dynamic_cast<TFrm_Options*>(&d)) o->BitBtnWithColor1Click();
    };
    QString gross;
    Seams().openQuotation = [&](QWidget*, HsgtDm&, HsgtState&, const QString& g, bool) { gross = g; };
    f->BitBtnWithColor1->click();
    Seams().openQuotation = nullptr;
    ASSERT_FALSE(gross.isEmpty());

    // What the quotation form leaves in the conditions before it prints.
    kv::MyConditions& c = env.dm().tdm1().S.MyConditions;
    c.offre = 0;
    c.societe = QStringLiteral("Test Company");
    c.PB = gross;
    c.devise = QStringLiteral("EUR");
    c.remise = QStringLiteral("10");
    c.quantite = QStringLiteral("1");
    env.writeSetting(QStringLiteral("Commun\\LastOffre"), QStringLiteral("societe"), c.societe);

    auto host = makeQuotationHost(env.dm().tdm1(), env.st(), kv::strToFloat(gross));
    EXPECT_DOUBLE_EQ(host->grossPrice(), kv::strToFloat(gross));
    EXPECT_EQ(host->productText(), QStringLiteral("VENTRA HS 1000 GT L"));
    EXPECT_EQ(host->delaiMinCells().size(), env.st().detailGrid.lines.size() + env.st().coilGrid.lines.size());

    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("offer"));
    kv::quotation::DocumentJob job;
    job.choix = QStringLiteral("Quotation");
    job.nochoix = 0;
    job.fileName = stem + QStringLiteral(".pdf");
    QString error;
    ASSERT_TRUE(host->printDocument(job, error)) << error.toStdString();
    ASSERT_TRUE(host->exportCsv(stem, error)) << error.toStdString();

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), job.fileName, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("VENTRA HS GT 1000 L"))) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Test Company")));
    for (const PriceLine& l : env.st().detailGrid.lines)
        EXPECT_TRUE(text.contains(l.code)) << l.code.toStdString();
    const QString info = run(QStringLiteral("pdfinfo"), {job.fileName});
    const QString pages = info.section(QStringLiteral("Pages:"), 1).trimmed().section(u'\n', 0, 0).trimmed();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b1\\s*/\\s*") + pages + QStringLiteral("\\b"))))
        << pages.toStdString();

    // With the Ecodesign certificate the document carries its information sheet too; the
    // installation's machine settings show the limit and the verdict.
    env.writeMachineSettings("[Kalvor Group\\VENTRA HS GT Serie\\Customize]\n"
                             "PrintSFPintLimiteYesNo.Visible=True\nPrintLot6ComplianceYesNo.Visible=True\n");
    kv::quotation::DocumentJob lot6 = job;
    lot6.LOT6 = true;
    lot6.GRAPHLOT6 = true;
    lot6.fileName = stem + QStringLiteral("_lot6.pdf");
    ASSERT_TRUE(host->printDocument(lot6, error)) << error.toStdString();
    const QString info6 = run(QStringLiteral("pdfinfo"), {lot6.fileName});
    const int pages6 = info6.section(QStringLiteral("Pages:"), 1).trimmed().section(u'\n', 0, 0).trimmed().toInt();
    EXPECT_GT(pages6, pages.toInt());
    // Its compliance page takes the filter correction from the catalogue's filter classes
    // (F7 supply, M5 extract: 0).
    const QString text6 = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), lot6.fileName, QStringLiteral("-")});
    const QRegularExpression filterRow(QRegularExpression::escape(env.dm().Text(QStringLiteral("txt0782")))
                                           + QStringLiteral(" \\(W/\\(m³/s\\)\\)\\s+0\\s*$"),
                                       QRegularExpression::MultilineOption);
    EXPECT_TRUE(text6.contains(filterRow)) << text6.right(1500).toStdString();
    EXPECT_TRUE(text6.contains(env.dm().Text(QStringLiteral("txt0784"))));
    EXPECT_TRUE(text6.contains(QRegularExpression(QRegularExpression::escape(env.dm().Text(QStringLiteral("txt0856")))
                                                  + QStringLiteral("\\s+(") + env.dm().Text(QStringLiteral("txt0086")) + u'|'
                                                  + env.dm().Text(QStringLiteral("txt0087")) + u')')));
    // Without the machine settings the compliance page is a conversion error: no document.
    env.writeMachineSettings("");
    lot6.fileName = stem + QStringLiteral("_unset.pdf");
    error.clear();
    try {
        EXPECT_FALSE(host->printDocument(lot6, error));
    } catch (const kv::ConvertError& e) {
        error = e.message();
    }
    // It names the setting and the machine settings file where it belongs.
    EXPECT_TRUE(error.contains(QStringLiteral("PrintSFPintLimiteYesNo.Visible"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(kv::SettingsStore::installationMachineFile(env.programDir()))))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(lot6.fileName));

    QFile csv(stem + QStringLiteral("_IdBase.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString lists = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(lists.startsWith(QStringLiteral("Codeid; Qty; Description; Mounted"))) << lists.toStdString();
    EXPECT_TRUE(lists.contains(env.st().detailGrid.lines.front().code));
}

TEST(Offer, ExternalCoilBoxShowsTheCoilPanelAndKeepsTheFormOpen)
{
    Env env;
    env.setDutyFor("1000 GT L");
    auto f = std::make_unique<TFrm_Main>(env.dm());
    f->show();
    QApplication::processEvents();
    f->wwCheckBox1->click();
    QApplication::processEvents();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->wwCheckBox1->isChecked());
    EXPECT_TRUE(f->coilPanelInFront());
}

TEST(Offer, RefusedExchangerRatingIsReportedInTheUsersLanguage)
{
    Env env;
    env.rule = [](const double*, double* out) {
        for (int i = 0; i < 37; ++i) out[i] = 0;
        out[0] = 5; // an input rule broken: no results
    };
    env.setDutyFor("1000 GT L");
    auto f = std::make_unique<TFrm_Main>(env.dm());
    f->show();
    QApplication::processEvents();
    const QString text = env.dm().Text(QStringLiteral("txt9160"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("The heat exchanger cannot be rated")));
    EXPECT_TRUE(env.messages.contains(text)) << env.messages.join(QStringLiteral(" | ")).toStdString();
}
