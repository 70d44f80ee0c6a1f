// The TESSEL UNIT DV program through its real start: the start form's unit picture as the preview
// target and the airflow limit, and the main road with real modal loops: the configuration form,
// both fan forms, the options form and the quotation form with the offer total.

#include <TesselProfile.h>
#include <KvTestHelpers.h>
#include <TesselProgram.h>

#include <KvModalSession.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <LauncherProducts.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Menu.h>
#include <fanform/Src_Detail_ZEK.h>

#include <Src_Offert_a.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {

const QString kData = QStringLiteral(KV_DATA_DIR);

struct Dialogs {
    QStringList seen;
    Dialogs()
    {
        ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~Dialogs() { ui::setDialogRunner({}); }
    QString last() const { return seen.isEmpty() ? QString() : seen.back(); }
};

struct Tree : kvtest::RunTree {
    Tree() : kvtest::RunTree(true, QStringLiteral("TESSEL UNIT DV Serie"), QStringLiteral("DatasTESSELUNITDV"))
    {
        buildSampleDatabases();
        QDir().mkpath(programDir + "Drawings/menu");
        QDir src(kData + "/Drawings/TESSELUNITDV");
        for (const QString& f : src.entryList({"*.svg"}, QDir::Files))
            QFile::copy(src.filePath(f), programDir + "Drawings/" + f);
        QFile::copy(kData + "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
    }
};

// 80 % recovery, 90 / 85 Pa, state 0 with results.
void fakeExchanger(double* in, double* out)
{
    for (int k = 0; k < 37; ++k)
        out[k] = k;
    out[0] = 0;
    for (int k = 0; k < 9; ++k)
        out[k + 1] = in[k];
    out[13] = in[2] + 0.8 * (in[5] - in[2]);
    out[26] = in[5] - 0.8 * (in[5] - in[2]);
    out[22] = 90;
    out[35] = 85;
}

ProgramProfile profile()
{
    ProgramProfile p = tesselUnitDvProfile();
    tessel::installProgramSeams(p);
    p.gsCalculation = fakeExchanger;
    return p;
}

struct Started {
    ProgramRun run;
    TFrm_Menu* form = nullptr;
    QStringList messages;
    explicit Started(Tree& t, ProgramProfile p = profile())
    {
        run = startProgram(p, StartEnvironment{t.programDir, t.appData});
        run.DM1->onMessage = [this](const QString& m) { messages << m; };
        form = qobject_cast<TFrm_Menu*>(run.mainForm.get());
        form->show();
    }
    TDM1& dm() { return *run.DM1; }
};

} // namespace

TEST(TesselProgram, LauncherTileAndTitle)
{
    bool found = false;
    for (const auto& p : kv::launcher::products())
        if (QString::fromLatin1(p.key) == "TESSELUNITDV") {
            found = true;
            EXPECT_EQ(QString::fromLatin1(p.programPath), "TESSEL UNIT DV Serie/TESSELUNITDV");
        }
    EXPECT_TRUE(found);
    Tree t;
    Started p(t);
    EXPECT_TRUE(p.form->windowTitle().startsWith("TESSEL UNIT DV Serie")) << p.form->windowTitle().toStdString();
    // Three pixels under its design place: clear of the outdoor-air group's bottom line.
    EXPECT_EQ(p.form->Image1->geometry(), QRect(299, 411, 420, 179));
    EXPECT_FALSE(p.form->sizeButton("SpeedButton1000")->isVisibleTo(p.form));
}

TEST(TesselStartForm, UnitPictureIsThePreviewTargetAndTheLimitIs1050)
{
    Tree t;
    Dialogs dialogs;
    ProgramProfile prof = profile();
    int opened = 0;
    prof.openConfiguration = [&](TDM1& dm, QWidget*) {
        ++opened;
        EXPECT_EQ(dm.S.ModeleHR, "1000");
        dm.S.ModeleHR = QStringLiteral("IFP 1000 VDI"); // as the configuration form leaves it
    };
    Started p(t, prof);
    auto& f = *p.form;
    kvtest::typeAndLeave(f.Edit1, "1050");
    kvtest::typeAndLeave(f.Edit1, "1051");
    EXPECT_EQ(dialogs.last(), "The airflow must not exceed 1050 m³/h");
    EXPECT_EQ(f.Edit1->text(), "1050"); // the airflow before
    f.SpeedButton1000Click(f.Image1); // no preview yet
    EXPECT_EQ(opened, 0);
    f.SpeedButton1000MouseMove(f.Image1);
    EXPECT_EQ(p.dm().S.ModeleHR, "1000");
    ASSERT_TRUE(f.LabelRend1->isVisible());
    EXPECT_TRUE(f.GroupBox3->isVisible());
    EXPECT_TRUE(f.GroupBox4->isVisible());
    EXPECT_TRUE(f.LabelRend1->text().endsWith(" % (w.b)"));
    f.SpeedButton1000Click(f.Image1);
    EXPECT_EQ(opened, 1);
    // The next hover sets "1000" again.
    f.SpeedButton1000MouseMove(f.Image1);
    EXPECT_EQ(p.dm().S.ModeleHR, "1000");
    // Below what the size rates (200 m³/h) an airflow is refused naming the field and the
    // bound, the one before kept.
    const QString supply = f.Label2->text().trimmed();
    kvtest::typeAndLeave(f.Edit1, "199");
    EXPECT_EQ(dialogs.last(), supply + ": \"199\" is not accepted here: please type a whole number from 200 to 1050.");
    EXPECT_EQ(f.Edit1->text(), "1050");
    kvtest::typeAndLeave(f.Edit1, "200");
    EXPECT_EQ(f.Edit1->text(), "200");
    f.SpeedButton1000MouseMove(f.Image1);
    EXPECT_TRUE(f.LabelRend1->isVisible());
    // In l/s the whole figures whose m³/h is taken: 291 (1048 m³/h); 292 would be 1051.
    p.dm().settings().writeString("Commun\\User", "DebitL/S", "1");
    f.FormActivate();
    kvtest::typeAndLeave(f.Edit1LS, "291");
    kvtest::typeAndLeave(f.Edit1LS, "292");
    EXPECT_EQ(dialogs.last(), "The airflow must not exceed 291 l/s");
    EXPECT_EQ(f.Edit1LS->text(), "291");
    EXPECT_EQ(f.Edit1->text(), "1048");
    f.SpeedButton1000MouseMove(f.Image1);
    EXPECT_TRUE(f.LabelRend1->isVisible());
}

TEST(TesselProgram, MainRoadWithRealModalLoops)
{
    Tree t;
    Dialogs dialogs;
    Started p(t);
    auto& f = *p.form;
    f.SpeedButton1000MouseMove(f.Image1);
    ASSERT_TRUE(f.LabelRend1->isVisible());
    QStringList modals;
    QString gross, productFans[2];
    bool fanChartsDrawn = true;
    std::function<void()> drive;
    drive = [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            QTimer::singleShot(10, drive);
            return;
        }
        modals << w->objectName();
        if (w->objectName() == "Frm_Main") {
            auto* m = static_cast<tessel::TFrm_Main*>(w);
            if (modals.count("Frm_Main") == 1) {
                m->wwRadioGroupVARD->clickItem(3);
                m->wwRadioGroupColor->clickItem(1);
                m->wwRadioGroupKitCO2->clickItem(1);
                EXPECT_TRUE(m->drawingFile().endsWith("TU41_0.svg"));
                QTimer::singleShot(0, drive);
                m->BitBtnWithColor1Click();
                // back from the quotation: close the configuration
                QTimer::singleShot(0, m, [m] { m->close(); });
                return;
            }
        } else if (auto* fan = dynamic_cast<kv::TFrm_Detail_ZEK*>(w)) {
            fanChartsDrawn = fanChartsDrawn && !fan->chart().isNull() && fan->feasible();
            EXPECT_FALSE(fan->Panelson && fan->Panelson->isVisibleTo(fan));
            EXPECT_FALSE(fan->BitBtnWithColor4->isVisibleTo(fan));
            productFans[fan->Tag == 6 ? 0 : 1] = fan->Label19->text();
            QTimer::singleShot(0, drive);
            fan->close();
            return;
        } else if (w->objectName() == "Frm_Offert_a") {
            if (auto* e = w->findChild<QLineEdit*>("Edit5"))
                gross = e->text();
            w->close();
            return;
        } else {
            QTimer::singleShot(0, drive);
            w->close();
            return;
        }
    };
    QTimer::singleShot(0, drive);
    f.SpeedButton1000Click(f.Image1);
    ASSERT_GE(modals.size(), 5) << modals.join(",").toStdString();
    EXPECT_EQ(modals[0], "Frm_Main");
    EXPECT_TRUE(fanChartsDrawn);
    EXPECT_FALSE(productFans[0].isEmpty());
    EXPECT_FALSE(productFans[1].isEmpty());
    EXPECT_EQ(modals.last(), "Frm_Offert_a") << modals.join(",").toStdString();
    EXPECT_EQ(gross, "4965,00");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join("\n").toStdString();
}

namespace {
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

TEST(TesselProgram, MainRoadToTheSavedQuotationWithItsCertificatesAndCsvLists)
{
    Tree t;
    // The documents' pictures: the Ecodesign graph and the logos.
    QFile::copy(kData + "/Drawings/TESSELUNITDV/EcodesignArea1000 2018.png",
                t.programDir + "Drawings/EcodesignArea1000 2018.png");
    QDir().mkpath(t.programDir + "Drawings/docs");
    QDir docs(kData + "/Drawings/docs");
    for (const QString& f : docs.entryList(QDir::Files)) QFile::copy(docs.filePath(f), t.programDir + "Drawings/docs/" + f);
    // The installation's shipped machine settings offer the graph and print the compliance
    // page's limit and verdict; they preset no Ecodesign box.
    t.writeSampleMachineSettings();
    Dialogs dialogs;
    Started p(t);
    // French, and the CSV lists beside the saved PDF.
    p.dm().settings().writeInteger("Commun\\User", "Languageid", 2);
    p.dm().settings().writeBool("Commun\\User", "Add_CSV_file", true);
    auto& start = *p.form;
    start.SpeedButton1000MouseMove(start.Image1);
    const QString pdf = t.root + QStringLiteral("/offers/Offre VARD.pdf");
    QDir().mkpath(t.root + QStringLiteral("/offers"));
    using kvtest::named;
    auto closeFan = [](QWidget* w) { w->close(); };
    kvtest::ModalSession s({
        {named("Frm_Main"),
         [&](QWidget* w) {
             auto* m = static_cast<tessel::TFrm_Main*>(w);
             m->wwRadioGroupVARD->clickItem(3);
             m->BitBtnWithColor1->click(); // the offer: fans, options, quotation
         }},
        {named("Frm_Detail_ZEK"), closeFan},
        {named("Frm_Detail_ZEK"), closeFan},
        {named("Frm_Options"),
         [](QWidget* w) {
             // Every option once: some are delivered apart.
             w->findChild<QPushButton*>(QStringLiteral("BitBtnWithColor2"))->click();
             w->findChild<QPushButton*>(QStringLiteral("BitBtnWithColor1"))->click();
         }},
        {named("Frm_Offert_a"),
         [&](QWidget* w) {
             auto* q = dynamic_cast<kv::quotation::TFrm_Offert_a*>(w);
             ASSERT_TRUE(q);
             EXPECT_EQ(q->windowTitle(), p.dm().Text("txt0712")); // the range name alone
             EXPECT_FALSE(q->wwCheckBoxLOT6->isChecked()); // no preset: unticked
             EXPECT_FALSE(q->wwCheckBoxNS->isVisible());
             ASSERT_TRUE(q->wwCheckBoxPEB->isVisible()); // language 2
             q->wwRadioGroup1->setItemIndex(0);
             q->wwCheckBoxPEB->setChecked(true);
             q->wwCheckBoxLOT6->setChecked(true);
             q->RadioButtonAvecGraphLOT6->setChecked(true);
             QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
         }},
        {[](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
         [&](QWidget* w) {
             auto* d = qobject_cast<QFileDialog*>(w);
             auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
             auto* buttons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
             ASSERT_TRUE(name && buttons);
             name->setText(QFileInfo(pdf).absoluteFilePath().chopped(4));
             buttons->button(QDialogButtonBox::Save)->click();
         }},
        {named("Frm_Main"), [](QWidget* w) { w->close(); }},
    });
    start.SpeedButton1000Click(start.Image1);
    EXPECT_TRUE(s.failure.isEmpty()) << s.failure.toStdString() << " after " << s.seen.join(", ").toStdString();
    EXPECT_TRUE(s.finished()) << s.seen.join(", ").toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << s.seen.join(", ").toStdString() << p.messages.join("|").toStdString();
    int pages = -1;
    for (const QString& l : run("pdfinfo", {pdf}).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) pages = l.mid(6).trimmed().toInt();
    // Two technical pages, the price and plan pages, the certificate, both Ecodesign pages.
    EXPECT_EQ(pages, 7);
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_NE(text.indexOf(QStringLiteral("TESSEL UNIT DV VARD 1000 VDI")), -1);
    EXPECT_NE(QString(text).remove(u' ').indexOf(QStringLiteral("1/%1").arg(pages)), -1);
    // The measured sound in French, with its value.
    const QString label = p.dm().Text(QStringLiteral("txt00713"));
    ASSERT_FALSE(label.isEmpty());
    bool measured = false;
    for (const QString& l : text.split(u'\n'))
        if (l.contains(label) && l.trimmed().endsWith(QStringLiteral("dBA"))) measured = true;
    EXPECT_TRUE(measured) << text.toStdString();
    // The graph on the working-point page.
    EXPECT_NE(run("pdfimages", {"-list", "-f", QString::number(pages), "-l", QString::number(pages), pdf}).indexOf("image"), -1);
    // Both CSV lists.
    const QString base = QFileInfo(pdf).absoluteFilePath().chopped(4);
    EXPECT_TRUE(QFileInfo::exists(base + "_IdBase.csv"));
    EXPECT_TRUE(QFileInfo::exists(base + "_IdOption.csv"));
    EXPECT_TRUE(dialogs.seen.isEmpty()) << dialogs.seen.join("\n").toStdString();
    EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join("\n").toStdString();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
