// VENTRA HS GT on the assembled run tree, by real input: the external coil section printed as
// the configuration form shows it (its hand and application, the drawing and the coil
// articles of that hand, their weights and lengths), also after the hand changed.
#include <ConfiguratorWalk.h>
#include <FormsWalk.h>

#include <HsgtProgram.h>
#include <KvPdfRead.h>
#include <Src_HRzBA_batteries.h>
#include <Src_Main.h>
#include <VentraHsGtProfile.h>
#include <menu/Src_Menu.h>

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::cfg;

namespace {

// The program as its executable starts it: its profile with the program's seams.
kv::ProgramProfile program() {
    kv::ProgramProfile profile = kv::ventraHsGtProfile();
    hsgt::installProgramSeams(profile);
    return profile;
}

void chooseItem(Walk& w, kv::ui::RadioGroup* g, int item) {
    tick(w, g->button(item));
    if (g->itemIndex() != item) w.fail(QStringLiteral("%1 is not on item %2 after the click").arg(g->objectName()).arg(item));
}

// The coil section ticked, application `item` chosen on its panel, the panel's OK: the coil
// form that opens calculated with the figures it proposes and closed by its close box.
void coilSection(Walk& w, hsgt::TFrm_Main* f, int item) {
    w.step(QStringLiteral("the external coil section ticked"));
    tick(w, f->wwCheckBox1);
    if (!f->coilPanelInFront()) w.fail(QStringLiteral("the coil panel is not in front"));
    w.step(QStringLiteral("coil application %1").arg(item));
    chooseItem(w, f->wwRadioGroupBAC, item);
    whenModal<kv::TFrm_HRzBA_batteries>(w, QStringLiteral("the coil form calculated and closed"), [&w](kv::TFrm_HRzBA_batteries* c) {
        auto* calc = c->findChild<QAbstractButton*>(QStringLiteral("BitBtn2"));
        if (!calc || !waitUntil(w, [calc] { return calc->isVisible() && calc->isEnabled(); }, QStringLiteral("the calculate button")))
            return;
        click(w, calc);
        auto* result = c->findChild<QWidget*>(QStringLiteral("PanelResultat"));
        waitUntil(w, [result] { return result && result->isVisible(); }, QStringLiteral("the coil's result"));
        closeBox(w, c);
    });
    w.step(QStringLiteral("the coil panel's OK"));
    click(w, f->BitBtnWithColor5);
    if (f->coilPanelInFront()) w.fail(QStringLiteral("the coil panel stays in front"));
    if (!f->wwCheckBox1->isChecked()) w.fail(QStringLiteral("the coil section box is no longer ticked"));
}

QStringList codesOf(QTableWidget* grid) {
    QStringList out;
    for (int i = 0; grid && i < grid->rowCount() - 1; ++i)
        if (const QString c = cellText(grid, i, 0); !c.isEmpty()) out << c;
    return out;
}

// The pages of a PDF's text.
QString pageWith(const QString& text, const QString& needle) {
    for (const QString& p : text.split(u'\f'))
        if (p.contains(needle)) return p;
    return {};
}

} // namespace

// The Right hand chosen before or after the coil: the coil grid, the quotation and its CSV
// list carry the Right coil's articles; the coil page prints its drawing's weight and length.
TEST(HsgtMends, CoilSectionPrintedWithTheHandAndApplicationOnScreen) {
    enum class When { HandFirst, HandAfterTheCoil };
    for (const When when : {When::HandFirst, When::HandAfterTheCoil}) {
        SCOPED_TRACE(int(when));
        ProgramSession s(QStringLiteral("VENTRAHSGT"), program());
        UnitOffer offer;
        offer.pdf = s.outDir() + QStringLiteral("/coil.pdf");
        QString model;
        QStringList coilCodes;
        const auto r = runInApplicationLoop([&](Walk& w) {
            kv::TFrm_Menu* start = startForm(w, s);
            if (!start) return;
            throughSize<hsgt::TFrm_Main>(w, start, {"1000", "1000"}, start->sizeButton(QStringLiteral("SpeedButton1000")),
                                         [&](hsgt::TFrm_Main* f) {
                                             if (when == When::HandFirst) {
                                                 w.step(QStringLiteral("right hand chosen"));
                                                 chooseItem(w, f->wwRadioGroupRL, 0);
                                             } else {
                                                 w.step(QStringLiteral("left hand chosen"));
                                                 chooseItem(w, f->wwRadioGroupRL, 1);
                                             }
                                             coilSection(w, f, 1);
                                             if (when == When::HandAfterTheCoil) {
                                                 w.step(QStringLiteral("right hand chosen after the coil"));
                                                 chooseItem(w, f->wwRadioGroupRL, 0);
                                             }
                                             model = s.dm().S.ModeleHR;
                                             coilCodes = codesOf(f->StringGridBA);
                                             offerToPdf(w, f, f->StringGridBA, f->BitBtnWithColor1, 2, offer);
                                         });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_EQ(model.toStdString(), "1000 GT R");
        // The Right coil of application 1 and its casing; not the Left coil.
        EXPECT_TRUE(coilCodes.contains(QStringLiteral("641011"))) << coilCodes.join(u' ').toStdString();
        EXPECT_FALSE(coilCodes.contains(QStringLiteral("641012"))) << coilCodes.join(u' ').toStdString();
        ASSERT_TRUE(QFileInfo::exists(offer.pdf));
        const QString text = kvtest::pdfText(offer.pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("VENTRA HS GT 1000 R")));
        const QFileInfo fi(offer.pdf);
        const QStringList base = csvLines(fi.path() + u'/' + fi.completeBaseName() + QStringLiteral("_IdBase.csv"));
        for (const QString& code : coilCodes) {
            EXPECT_TRUE(text.contains(code)) << code.toStdString();
            EXPECT_FALSE(base.filter(code).isEmpty()) << code.toStdString() << "\n" << base.join(u'\n').toStdString();
        }
        EXPECT_FALSE(text.contains(QStringLiteral("641012")));
        EXPECT_TRUE(base.filter(QStringLiteral("641012")).isEmpty()) << base.join(u'\n').toStdString();
        // The coil page: the coil part's weight (coil and casing) and length of the Right rows.
        const QString page = pageWith(text, QStringLiteral("641011"));
        ASSERT_FALSE(page.isEmpty()) << text.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("30,7 kg"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("350 mm"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("0,0 kg"))) << page.toStdString();
    }
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
