// The KORDA documents read back from their PDFs: page 1 of the EC and AC sheets by document
// kind, price display and CRM link (texts and their places), the AC sheet's unit line with
// the casing configuration, its chart bounds and limits, the noise-rating line, the
// Ecodesign page by size code, the quotation form's printer output and a failing job.

#include "KordaTestSupport.h"

#include <FanUnitQuotation.h>
#include <KvNumber.h>
#include <QuotationOpen.h>
#include <Src_Menu.h>
#include <Src_Offert_a.h>
#include <Src_Print_ECM.h>
#include <SplineU.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace kv;
using namespace kordatest;

namespace {

// PDF points per layout unit of page 1 (1675 × 2400 on A4) and of the Ecodesign page.
const double kX = 595.28 / 1675, kY = 841.89 / 2400, kEcoY = 841.89 / 674.4;

struct Word {
    QString text;
    QRectF box; // points, y down
};

QVector<Word> pdfWords(const QString& pdf, int page)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    p.waitForFinished(20000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QVector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double x1 = m.captured(1).toDouble(), y1 = m.captured(2).toDouble();
        out.push_back({m.captured(5), QRectF(QPointF(x1, y1), QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return out;
}

// The first word that reads `text` (nullopt when there is none).
std::optional<QRectF> wordBox(const QVector<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return w.box;
    return std::nullopt;
}

QString pdfPage(const QString& pdf, int page)
{
    QProcess p;
    p.start("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "P" or "L" per page.
QString pageOrientations(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {"-f", "1", "-l", "20", pdf});
    p.waitForFinished(20000);
    QString out;
    static const QRegularExpression re(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+).*\n.*rot:\s+(\d+))");
    for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        const bool upright = m.captured(1).toDouble() < m.captured(2).toDouble();
        const bool turned = m.captured(3).toInt() % 180 != 0;
        out += upright != turned ? 'P' : 'L';
    }
    return out;
}

struct Printed {
    bool ok = false;
    QString error;
    QStringList messages;
    fanunit::SheetChartInfo fan, nr;
    int posBloc = -1; // the Ecodesign page's running position after it
};

// The sheet of the open detail form's unit with KORDA's values, as the document job draws it.
Printed printSheet(Korda& k, bool ac, int tag, bool lot6, const QString& pdf)
{
    PdfKit& box = fanunit::AllBox1(*k.dm);
    box.setChannel(PdfKit::Channel::Pdf);
    box.setFileName(pdf);
    box.setWantShow(false);
    Printed p;
    auto setUp = [&](fanunit::FanUnitSheet& f) {
        f.Tag = tag;
        f.onMessage = [&p](const QString& t) { p.messages << t; };
        f.onCharts = [&p](const fanunit::SheetChartInfo& c, const fanunit::SheetChartInfo& n) {
            p.fan = c;
            p.nr = n;
        };
    };
    if (ac) {
        fanunit::TFrm_Print_AC f(*k.dm, kordaSheetValues());
        setUp(f);
        p.ok = f.PrintSelectionACPDF();
        p.error = f.lastError();
    } else {
        fanunit::TFrm_Print_ECM f(*k.dm, kordaSheetValues());
        setUp(f);
        p.ok = f.PrintSelectionECMPDF(lot6);
        p.error = f.lastError();
        p.posBloc = f.PosBloc;
    }
    return p;
}

// The customer and conditions of the last quotation, and the price state its form left.
void writeConditions(Korda& k)
{
    auto& s = k.dm->settings();
    const char* lo = "Commun\\LastOffre";
    s.writeString(lo, "societe", "Ecole Sud");
    s.writeString(lo, "NomContact", "Dupont");
    s.writeString(lo, "PrenomContact", "Jean");
    s.writeString(lo, "Sexecontact", "Monsieur");
    s.writeString(lo, "Faxcontact", "021-555-10");
    s.writeString(lo, "Telcontact", "021-555-11");
    s.writeString(lo, "remise", "12,5");
    s.writeString(lo, "validite", "Trente-jours");
    s.writeString(lo, "commentaire1", "Livraison-chantier");
    TDM1State& st = k.dm->state();
    st.MyConditions.PB = "1000";
    st.MyConditions.quantite = "3";
    st.MyConditions.paiement = "Paiement-30";
    st.MyConditions.delai = "Delai-6";
}

// Page 1 by document kind, gross or net price and CRM link: what it shows and where.
void checkPageOne(Korda& k, bool ac, const QString& pdf)
{
    writeConditions(k);
    struct Case {
        int tag;
        bool brut;
        int crm;
        const char* prenom;
        const char* contact; // the contact as printed
        bool faxTel;
    };
    const Case cases[] = {
        {0, true, 0, "Jean", "Dupont", false},
        {0, false, 1, "Jean", "Jean Dupont", true},
        {0, true, 1, "", "Monsieur Dupont", true},
        {1, true, 2, "Jean", "Jean Dupont", false},
    };
    auto& s = k.dm->settings();
    TDM1State& st = k.dm->state();
    for (const Case& c : cases) {
        const std::string what = std::string(ac ? "AC" : "EC") + " tag " + std::to_string(c.tag) + " crm " +
                                 std::to_string(c.crm) + (c.brut ? " gross" : " net");
        s.writeString("CrmSQL", "LinkedWithCRMKVG", QString::number(c.crm));
        s.writeString("Commun\\LastOffre", "PrenomContact", c.prenom);
        st.ShowPrixBrut = c.brut;
        st.CoeffRemise = c.brut ? 1 : 0.875;
        const Printed p = printSheet(k, ac, c.tag, false, pdf);
        ASSERT_TRUE(p.ok) << what << " " << p.error.toStdString();
        EXPECT_TRUE(p.messages.isEmpty()) << what << p.messages.join("\n").toStdString();
        const QString t = pdfPage(pdf, 1);
        EXPECT_TRUE(t.contains(k.dm->Text(c.tag == 0 ? "txt0077" : "txt0078") + " " + k.dm->Text("txt0656"))) << what;
        EXPECT_TRUE(t.contains(QRegularExpression("\\b" + QRegularExpression::escape(c.contact) + "\\b"))) << what;
        if (QString(c.contact) == "Dupont") {
            EXPECT_FALSE(t.contains("Jean Dupont")) << what;
        }
        EXPECT_EQ(t.contains("Fax :"), c.faxTel) << what;
        EXPECT_EQ(t.contains("021-555-10") && t.contains("021-555-11"), c.faxTel) << what;
        const auto words = pdfWords(pdf, 1);
        const auto comment = wordBox(words, "Livraison-chantier");
        ASSERT_TRUE(comment) << what;
        EXPECT_NEAR(comment->top(), (c.tag == 0 ? 1907 : 1831) * kY, 3) << what;
        if (c.tag == 1) {
            // A technical sheet: no price, discount, terms or validity.
            for (const char* no : {"1000,00", "875,00", "12,5", "Paiement-30", "Trente-jours"})
                EXPECT_FALSE(t.contains(no)) << what << " " << no;
            continue;
        }
        EXPECT_TRUE(t.contains("Paiement-30") && t.contains("Delai-6") && t.contains("Trente-jours")) << what;
        EXPECT_EQ(t.contains(k.dm->Text("txt0071") + " :"), c.brut) << what;
        EXPECT_EQ(t.contains(k.dm->Text("txt0777") + " :"), !c.brut) << what;
        EXPECT_TRUE(t.contains(c.brut ? "1000,00" : "875,00")) << what;
        const auto discount = wordBox(words, "12,5");
        EXPECT_EQ(discount.has_value(), c.brut) << what;
        if (discount) {
            // The discount ends at x 370 on the line at 1868, then "% (3 pieces)".
            EXPECT_NEAR(discount->right(), 370 * kX, 2.5) << what;
            EXPECT_NEAR(discount->top(), 1868 * kY, 3) << what;
            EXPECT_TRUE(t.contains("% (3 " + k.dm->Text("txt0091") + ")")) << what;
        }
    }
    s.writeString("CrmSQL", "LinkedWithCRMKVG", "0");
}

} // namespace

// The EC sheet of a KORDA unit: page 1 by kind, price and CRM link; the unit name ends at
// x 640; the noise-rating line joins all eight bands; airflows in l/s.
TEST(KordaSheets, EcPageOneByKindPriceAndCrmLink)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    const QString pdf = k.tree.t.root + "/ec.pdf";
    onDetail(k, &menu, false, "DUO", "KORDA 6 ZEK3", [&](fanunit::FanDetailForm& form) {
        checkPageOne(k, false, pdf);
        const Printed p = printSheet(k, false, 1, false, pdf);
        ASSERT_TRUE(p.ok) << p.error.toStdString();
        EXPECT_EQ(pageOrientations(pdf), "PL");
        const auto name = wordBox(pdfWords(pdf, 1), "ZEK3");
        ASSERT_TRUE(name);
        EXPECT_NEAR(name->right(), 640 * kX, 2.5);
        // The spectrum from 63 Hz (band 1) to 8000 Hz (band 8), at the detail form's levels.
        ASSERT_EQ(p.nr.spectrumPoints.size(), 8u);
        const auto b = fanunit::SheetChartBox::of(925, 800, float(PdfKit::kA4Width / 1675.0), float(PdfKit::kA4Height / 2400.0));
        EXPECT_NEAR(p.nr.spectrumPoints[0].x(), b.H + b.W / 9, 0.01);
        EXPECT_NEAR(p.nr.spectrumPoints[0].y(), b.J + b.D - strToFloat(form.grids[3]->cell(0, 0)) * b.D / 110, 0.01);
        EXPECT_EQ(p.nr.nx, 9);
        EXPECT_EQ(p.nr.ny, 11);
        // Airflows in l/s: the detail form's l/s value on the airflow row, the chart in l/s.
        k.dm->settings().writeBool("Commun\\User", "DebitL/S", true);
        const Printed ls = printSheet(k, false, 1, false, pdf);
        ASSERT_TRUE(ls.ok);
        EXPECT_EQ(ls.fan.xLabels.last(), "l/s");
        const QString t = pdfPage(pdf, 1);
        const QString row = form.L("Label1")->text();
        bool found = false;
        for (const QString& l : t.split('\n'))
            if (l.contains(row) && l.contains(k.sel().Detail.label("Label11LS")))
                found = true;
        EXPECT_TRUE(found) << t.toStdString();
        k.dm->settings().writeBool("Commun\\User", "DebitL/S", false);
    });
}

// The AC sheet: the unit name with " / " and the configuration in the box ending at x 620
// (a KORDA 4 is MONO whatever the picture), page 1 by kind, price and CRM link, the plan as
// page 2; the chart's running bounds in l/s, a limit "0" stored as "1", the NR line from 125 Hz.
TEST(KordaSheets, AcPageOneNamesTheConfigurationAndItsPoints)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwRadioGroup2->setItemIndex(0);
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    const QString pdf = k.tree.t.root + "/ac.pdf";
    onDetail(k, &menu, true, "DUO", "KORDA 4 AC", [&](fanunit::FanDetailForm&) {
        EXPECT_EQ(k.sel().ConfigCaisson, "MONO");
        checkPageOne(k, true, pdf);
        EXPECT_EQ(pageOrientations(pdf), "PL");
        EXPECT_TRUE(pdfPage(pdf, 1).contains("KORDA 4 AC / MONO"));
        const auto end = wordBox(pdfWords(pdf, 1), "MONO");
        ASSERT_TRUE(end);
        EXPECT_NEAR(end->right(), 620 * kX, 2.5);
        EXPECT_TRUE(pdfPage(pdf, 2).contains("KORDA 4 AC"));
    });
    onDetail(k, &menu, true, "DUO", "KORDA 6 AC", [&](fanunit::FanDetailForm&) {
        EXPECT_EQ(k.sel().ConfigCaisson, "DUO");
        // The detailed fan's limit "0" is where the curve falls to 1 Pa, and stays "1".
        fanunit::ZOR_fans& a = k.sel().AC_fans[size_t(k.sel().IndexFan)];
        a.pamax = "0";
        k.dm->settings().writeBool("Commun\\User", "DebitL/S", true);
        const Printed p = printSheet(k, true, 1, false, pdf);
        ASSERT_TRUE(p.ok) << p.error.toStdString();
        EXPECT_TRUE(pdfPage(pdf, 1).contains("KORDA 6 AC / DUO"));
        EXPECT_EQ(a.pamax, "1");
        ASSERT_EQ(p.fan.tmMarks.size(), 2u);
        const auto b = fanunit::SheetChartBox::of(175, 800, float(PdfKit::kA4Width / 1675.0), float(PdfKit::kA4Height / 2400.0));
        EXPECT_NEAR(p.fan.tmMarks[0].y(), b.J + b.D - 1 * b.D / (p.fan.ny * p.fan.sy), 0.01);
        // l/s: the bound is 1,02 × the last airflow ÷ 3,6.
        int n = 8;
        const double step = PasEchelle(n, 1.02 * a.splineM3HPAOut[size_t(NbrePoints - 1)].x / 3.6);
        EXPECT_EQ(p.fan.sx, step);
        EXPECT_EQ(p.fan.nx, n);
        EXPECT_EQ(p.fan.xLabels.last(), "l/s");
        // The NR chart 0 … 9 × 0 … 110 with the line from 125 Hz; the 63 Hz level not drawn.
        EXPECT_EQ(p.nr.nx, 9);
        EXPECT_EQ(p.nr.ny, 11);
        EXPECT_EQ(p.nr.yLabels.last(), "dBL");
        ASSERT_EQ(p.nr.spectrumPoints.size(), 7u);
        const auto nb = fanunit::SheetChartBox::of(925, 800, float(PdfKit::kA4Width / 1675.0), float(PdfKit::kA4Height / 2400.0));
        EXPECT_NEAR(p.nr.spectrumPoints[0].x(), nb.H + 2 * nb.W / 9, 0.01);
        k.dm->settings().writeBool("Commun\\User", "DebitL/S", false);
    });
}

// The Ecodesign page after the plan page: the CertifLOT6 row of "KORDA " + size, the
// non-residential or residential table with the unit's own code, its bands from start 10;
// a size without a row prints the head and, where the table would begin, the line that says so.
TEST(KordaSheets, EcodesignPageBySizeCode)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    const QString pdf = k.tree.t.root + "/lot6.pdf";
    onDetail(k, &menu, false, "MONO", "KORDA 6 ZEK3", [&](fanunit::FanDetailForm&) {
        writeConditions(k);
        fanunit::TECM_fans& r = k.sel().ECM_fans[size_t(k.sel().IndexFan)];
        struct Case {
            const char* taille;
            const char* typologie; // nullptr: no row
            const char* firstLabel;
        };
        // The sample's rows are non-residential one-flow units; this copy gives size 4 the
        // residential layout.
        k.dm->KalvorGroupSession.exec(k.dm->profile().databaseName,
                                      "UPDATE CertifLOT6 SET TYPOLOGIE='txt0748', FOURNISSEUR='Kalvor Group', "
                                      "DEBITmax='1000', DEBITref='0,194' WHERE TYPEHR='KORDA 4'");
        const Case cases[] = {{"6", "txt0746", "txt0726"}, {"4", "txt0748", "txt0754"}, {"5", nullptr, nullptr}};
        for (const Case& c : cases) {
            r.taille = c.taille;
            const Printed p = printSheet(k, false, 0, true, pdf);
            ASSERT_TRUE(p.ok) << c.taille << " " << p.error.toStdString();
            EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join("\n").toStdString();
            EXPECT_EQ(pageOrientations(pdf), "PLP") << c.taille;
            const QString t = pdfPage(pdf, 3);
            EXPECT_TRUE(t.contains(r.kev + " " + k.dm->Text("txt0857"))) << c.taille;
            const auto words = pdfWords(pdf, 3);
            // Title box 70 … 90, unit line from 103, footer from 576 (100 + 446 without a table).
            const auto title = wordBox(words, k.dm->Text("txt0724").section(' ', 0, 0));
            ASSERT_TRUE(title) << c.taille;
            EXPECT_NEAR(title->center().y(), 80 * kEcoY, 3) << c.taille;
            const auto unit = wordBox(words, r.kev.section(' ', 0, 0));
            ASSERT_TRUE(unit);
            EXPECT_NEAR(unit->top(), 103 * kEcoY, 3) << c.taille;
            const auto footer = wordBox(words, k.dm->Text("txt0753").section(' ', 0, 0));
            EXPECT_EQ(p.posBloc, c.typologie ? 130 : 100) << c.taille;
            if (!c.typologie) {
                // Title box 70 … 90, unit line from 103, the line in the table's first row 130 … 150.
                EXPECT_FALSE(t.contains(k.dm->Text("txt0727"))) << t.toStdString();
                EXPECT_FALSE(footer) << t.toStdString();
                EXPECT_TRUE(t.simplified().contains(k.dm->Text("txt9084"))) << t.toStdString();
                const auto line = wordBox(words, k.dm->Text("txt9084").section(' ', 0, 0));
                ASSERT_TRUE(line);
                EXPECT_NEAR(line->center().y(), 140 * kEcoY, 3);
                continue;
            }
            ASSERT_TRUE(footer) << c.taille;
            EXPECT_NEAR(footer->top(), 576 * kEcoY, 3) << c.taille;
            EXPECT_TRUE(t.contains(k.dm->Text(c.typologie))) << c.taille;
            EXPECT_TRUE(t.contains(k.dm->Text(c.firstLabel))) << c.taille;
            EXPECT_TRUE(t.contains(r.codeid)) << c.taille;
        }
    });
}

// The quotation form's printer output: the net factor of the typed discount ("12,5" gives
// 0,875, and so does "12.5": a point is the decimal comma), the sheet printed to the chosen printer; a
// cancelled printer dialog keeps the entries in LastOffre, prints nothing and keeps the form.
TEST(KordaSheets, PrinterOutputOfTheQuotationForm)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    QTemporaryDir out;
    onDetail(k, &menu, false, "DUO", "KORDA 6 ZEK3", [&](fanunit::FanDetailForm& detail) {
        struct Case {
            const char* discount;
            bool chosen;
            double factor;
            const char* price;
        };
        const Case cases[] = {{"12,5", true, 0.875, "1732,50"}, {"12.5", true, 0.875, "1732,50"}, {"20", false, 0, nullptr}};
        int n = 0;
        for (const Case& c : cases) {
            const QString file = out.filePath(QStringLiteral("printed%1.pdf").arg(++n));
            fanunit::AllBox1(*k.dm).setPrinterOutputFile(file);
            fanunit::FanUnitQuotationHost host(*k.dm, false, KordaCrmModele(detail), "KORDA 6 ZEK3", "3", KordaDocuments());
            quotation::QuotationUi ui = fanunit::FanUnitQuotationUi(*k.dm);
            QStringList told;
            ui.message = [&](QWidget*, const QString& t) { told << t; };
            ui.choosePrinter = [&](QWidget*) {
                return c.chosen ? std::optional<QString>(QStringLiteral("KORDA printer")) : std::nullopt;
            };
            auto form = quotation::createQuotationForm(*k.dm, host, ui);
            ASSERT_TRUE(dynamic_cast<quotation::TFrm_Offert_a*>(form.get()));
            form->show();
            EXPECT_EQ(form->Edit5->text(), "1980,00"); // PVMONO of the unit
            form->wwRadioGroup2->setItemIndex(1);       // net
            form->Edit6->setText(c.discount);
            form->Edit8->setText("2");
            QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
            EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
            EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "remise"), QString::fromLatin1(c.discount).replace(u'.', u','));
            if (!c.chosen) {
                EXPECT_FALSE(QFile::exists(file));
                EXPECT_TRUE(form->isVisible());
                continue;
            }
            EXPECT_DOUBLE_EQ(k.dm->state().CoeffRemise, c.factor) << c.discount;
            EXPECT_EQ(form->result(), QDialog::Accepted);
            ASSERT_TRUE(QFile::exists(file)) << c.discount;
            // The Ecodesign box stands ticked for an EC unit: its page follows the plan.
            EXPECT_EQ(pageOrientations(file), form->wwCheckBoxLOT6->isChecked() ? "PLP" : "PL");
            const QString t = pdfPage(file, 1);
            EXPECT_TRUE(t.contains(QString::fromLatin1(c.price))) << c.discount << t.toStdString();
            EXPECT_TRUE(t.contains(k.dm->Text("txt0777") + " :"));
        }
    });
}

// A job that fails (a price that is not a number) writes no file and leaves an earlier one
// as it was, or prints nothing, restores the cursor, names the reason after txt9201 and shows
// the form again.
TEST(KordaSheets, FailingJobWritesNothingAndShowsTheFormAgain)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    QTemporaryDir out;
    const QString file = out.filePath("offer.pdf");
    onDetail(k, &menu, false, "DUO", "KORDA 6 ZEK3", [&](fanunit::FanDetailForm& detail) {
        fanunit::FanUnitQuotationHost host(*k.dm, false, KordaCrmModele(detail), "KORDA 6 ZEK3", "3", KordaDocuments());
        quotation::QuotationUi ui = fanunit::FanUnitQuotationUi(*k.dm);
        QStringList told;
        ui.message = [&](QWidget*, const QString& t) { told << t; };
        ui.savePdfFile = [&](QWidget*) { return file; };
        ui.openUrl = [](const QUrl&) {};
        // A first quotation is written.
        {
            auto form = quotation::createQuotationForm(*k.dm, host, ui);
            form->show();
            QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
            ASSERT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
            ASSERT_TRUE(QFile::exists(file));
        }
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        auto form = quotation::createQuotationForm(*k.dm, host, ui);
        form->show();
        form->Edit5->setText("mille");
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(k.dm->Text("txt9201"))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains("mille")) << told[0].toStdString();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(form->isVisible());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{"offer.pdf"});
        // The same job on the printer prints nothing.
        told.clear();
        const QString printed = out.filePath("printed.pdf");
        fanunit::AllBox1(*k.dm).setPrinterOutputFile(printed);
        quotation::QuotationUi pui = ui;
        pui.choosePrinter = [](QWidget*) { return std::optional<QString>(QStringLiteral("KORDA printer")); };
        auto pform = quotation::createQuotationForm(*k.dm, host, pui);
        pform->show();
        pform->Edit5->setText("mille");
        QTest::mouseClick(pform->BitBtn1, Qt::LeftButton);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(k.dm->Text("txt9201"))) << told[0].toStdString();
        EXPECT_FALSE(QFile::exists(printed));
        EXPECT_TRUE(pform->isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    });
}

// Without the print logo the document is complete (sheet, plan, Ecodesign page) and one
// message names the missing file.
TEST(KordaSheets, MissingLogoGivesACompleteDocumentAndOneMessage)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    ASSERT_TRUE(QFile::remove(k.tree.programDir + "Drawings/logoPrint.svg"));
    const QString pdf = k.tree.t.root + "/nologo.pdf";
    onDetail(k, &menu, false, "MONO", "KORDA 9 ZEK3", [&](fanunit::FanDetailForm&) {
        writeConditions(k);
        const Printed p = printSheet(k, false, 0, true, pdf);
        ASSERT_TRUE(p.ok) << p.error.toStdString();
        EXPECT_EQ(pageOrientations(pdf), "PLP");
        ASSERT_EQ(p.messages.size(), 1) << p.messages.join("\n").toStdString();
        EXPECT_TRUE(p.messages[0].contains("logoPrint")) << p.messages[0].toStdString();
        EXPECT_TRUE(pdfPage(pdf, 3).contains(k.dm->Text("txt0724")));
    });
}

// The CRM product text of a unit opened under QUATTRO.
TEST(KordaSheets, CrmProductTextNamesTheConfiguration)
{
    Korda k;
    Messages msgs;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("1500");
    menu.wwEdit2->setText("100");
    onDetail(k, &menu, false, "QUATTRO", "KORDA 6 ZEK3", [&](fanunit::FanDetailForm& detail) {
        EXPECT_EQ(KordaCrmModele(detail), "KORDA 6 ZEK3 / QUATTRO");
    });
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("KORDA Serie");
    ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
