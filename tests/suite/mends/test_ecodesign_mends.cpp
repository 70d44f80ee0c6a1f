// The Ecodesign information sheet of a unit the catalogue gives no table for, on the assembled
// run tree by real input: a copy of the tree whose Ecodesign rows lack the unit's row or name a
// typology the program's sheet does not show, the unit configured from its start form and its
// quotation written with the Ecodesign box ticked, in English, Dutch or German. The sheet says
// in one line why it shows no figures, no working-point page follows, every header's page count
// is the document's, and the document check finds nothing on the sheet (a sheet with its
// heading and footnote and nothing between is a blank band).
#include "EcodesignRows.h"

#include <ConfiguratorWalk.h>

#include <HsgtProgram.h>
#include <KvSettings.h>
#include <KvPdfRead.h>
#include <ParioDvProfile.h>
#include <ParioProgram.h>
#include <QuotationFormBase.h>
#include <Src_DM1.h>
#include <TesselProfile.h>
#include <TesselProgram.h>
#include <VentraHsGtProfile.h>
#include <menu/Src_Menu.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace kvsuite;

namespace {

kv::ProgramProfile profileOf(const QString& key) {
    kv::ProgramProfile p;
    if (key == QLatin1String("VENTRAHSGT")) {
        p = kv::ventraHsGtProfile();
        hsgt::installProgramSeams(p);
    } else if (key == QLatin1String("PARIODV")) {
        p = kv::parioDvProfile();
        pario::installProgramSeams(p);
    } else {
        p = kv::tesselUnitDvProfile();
        tessel::installProgramSeams(p);
    }
    return p;
}

struct SheetCase {
    const char* name;
    const char* key;
    const char* sql;  // what the copy's Ecodesign rows lack
    const char* line; // the sheet's line instead of its table
    QStringList airflows;
    const char* size; // the start form's size button; empty: the unit picture
    int language;     // the user's language (1 English, 3 Dutch, 4 German)
};

const SheetCase kCases[] = {
    {"VentraHsGtWithoutItsRow", "VENTRAHSGT", "DELETE FROM CertifLOT6", "txt9084", {"900", "850"}, "SpeedButton1000", 1},
    {"ParioDvWithAnEmptyTypology", "PARIODV", "UPDATE CertifLOT6 SET TYPOLOGIE=''", "txt9085", {"900", "900"},
     "SpeedButton800", 3},
    {"TesselWithATypologyItsSheetDoesNotShow", "TESSELUNITDV", "UPDATE CertifLOT6 SET TYPOLOGIE='txt0746'", "txt9085",
     {"800", "750"}, "", 4},
};

class EcodesignSheetWithoutTable : public ::testing::TestWithParam<SheetCase> {};

} // namespace

TEST_P(EcodesignSheetWithoutTable, SaysWhyAndKeepsThePageCount) {
    const SheetCase& c = GetParam();
    const QString key = QString::fromLatin1(c.key);
    RunTreeCopy tree;
    ecorows::change(tree, key, c.sql);
    const int language = c.language;
    ProgramSession s(
        key, profileOf(key),
        [language] { kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), language); },
        {RunTreeCopy::Kind::Programs, &tree, true});
    cfg::UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/quotation.pdf");
    offer.onQuotation = [](Walk& w, kv::quotation::QuotationFormBase* q) {
        w.step(QStringLiteral("the Ecodesign box ticked"));
        if (!q->wwCheckBoxLOT6->isVisible()) return w.fail(QStringLiteral("the quotation form offers no Ecodesign box"));
        if (!q->wwCheckBoxLOT6->isChecked()) tick(w, q->wwCheckBoxLOT6);
    };
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = cfg::startForm(w, s);
        if (!start) return;
        QWidget* size = *c.size ? static_cast<QWidget*>(start->sizeButton(QString::fromLatin1(c.size)))
                                : start->findChild<QWidget*>(QStringLiteral("Image1"));
        cfg::throughSize(
            w, start, c.airflows, size, [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Main"); },
            [&](QWidget* f) {
                cfg::offerToPdf(w, f, cfg::control<QTableWidget>(w, f, QStringLiteral("StringGridDetail")),
                                cfg::control<QAbstractButton>(w, f, QStringLiteral("BitBtnWithColor1")), 2, offer);
            });
    });
    ASSERT_TRUE(r.ok()) << r.report();
    ASSERT_TRUE(QFileInfo::exists(offer.pdf));

    const QString text = kvtest::pdfText(offer.pdf);
    const QStringList pages = kvtest::pdfPagesText(text);
    const qsizetype sheet = ecorows::expectSheetWithLine(
        offer.pdf, pages, s.dm().Text(QStringLiteral("txt0857")), s.dm().Text(QString::fromLatin1(c.line)),
        s.dm().Text(QStringLiteral("txt0727")), s.dm().Text(QStringLiteral("txt0753")));
    EXPECT_GE(sheet, 0);
    // No working-point page without a table.
    EXPECT_FALSE(text.contains(s.dm().Text(QStringLiteral("txt0778"))));
    // Every header counts the pages the document has, numbered from 1 in order.
    const int count = kvtest::pdfPages(offer.pdf);
    const QRegularExpression field(QRegularExpression::escape(s.dm().Text(QStringLiteral("txt0187"))) +
                                   QStringLiteral(" :\\s+(\\d+)\\s*/\\s*(\\d+)"));
    int numbered = 0;
    for (auto it = field.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        ++numbered;
        EXPECT_EQ(m.captured(1).toInt(), numbered) << m.captured(0).toStdString();
        EXPECT_EQ(m.captured(2).toInt(), count) << m.captured(0).toStdString();
    }
    EXPECT_GT(numbered, 0) << text.left(2000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Suite, EcodesignSheetWithoutTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

int main(int argc, char** argv) { return suiteMain(argc, argv); }
