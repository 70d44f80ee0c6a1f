// Options, plan viewer, filter, pre-heater and exchanger details, sound test room.

#include "FormsFixture.h"

#include <tuple>
#include <HsgtDetail.h>
#include <KvDb.h>
#include <Src_DM1.h>
#include <HsgtModels.h>
#include <KvNumber.h>
#include <Src_Detail_ZEK.h>
#include <Src_Main.h>
#include <Src_Options.h>
#include <Src_Plan.h>
#include <Src_Test_Room.h>
#include <Src_detail_HR.h>
#include <Src_detail_filtre.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace hsgt;
using hsgt::test::Env;

namespace {
std::unique_ptr<TFrm_Main> open(Env& env, const QString& model)
{
    env.setDutyFor(model);
    auto f = std::make_unique<TFrm_Main>(env.dm());
    f->show();
    QApplication::processEvents();
    return f;
}
class Desktop : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};
const OptionRow* row(const QVector<OptionRow>& rows, const QString& id)
{
    for (const OptionRow& r : rows)
        if (r.id == id)
            return &r;
    return nullptr;
}
} // namespace

TEST(OptionsForm, FirstFillingPreselectsAndKeepsTheUsersEntriesWhileConfirmed)
{
    Env env;
    auto f = open(env, "450 GT L");
    env.st().BatterieExterne.NVapplication = "HEATING";
    QVector<OptionRow> first, second;
    env.onShow = [&](QDialog& d) {
        auto* o = dynamic_cast<TFrm_Options*>(&d);
        ASSERT_NE(o, nullptr);
        if (first.isEmpty()) {
            first = o->tableRows();
            EXPECT_EQ(o->columnTitle(2), "EUR");
            EXPECT_EQ(o->wwDBGrid1->rowCount(), first.size());
            // The user: quantity 3 on a chosen row, a tick on a row without quantity.
            for (int i = 0; i < first.size(); ++i) {
                if (first[i].id == "510045")
                    o->setQuantity(i, "3");
                if (!first[i].qty)
                    o->setBase(i, true);
            }
        } else {
            second = o->tableRows();
        }
        o->BitBtnWithColor1Click();
    };
    f->BitBtnWithColor2->click();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.size(), env.st().ListeAccessoires.size());
    const OptionRow* doc = row(first, "510045");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->qty, 1);
    EXPECT_FALSE(doc->base);
    if (const OptionRow* r = row(first, "372146")) {
        EXPECT_EQ(r->qty, 1);
        EXPECT_TRUE(r->base);
    }
    if (const OptionRow* r = row(first, "370005")) {
        EXPECT_EQ(r->qty, 1);
        EXPECT_TRUE(r->base); // external coil heating
    }
    if (const OptionRow* r = row(first, "372147")) {
        EXPECT_FALSE(r->qty); // another brand icon
    }
    EXPECT_TRUE(env.st().OptionsValidees);
    // The close copied the table once per row; the lists are built from it.
    int chosen = 0;
    for (const MyAccessories& a : env.st().ListeAccessoires)
        chosen += a.quantite.isEmpty() ? 0 : 1;
    EXPECT_EQ(chosen, env.st().AccessoiresChoisis.size() - std::count(env.st().AccessoiresChoisis.begin(),
                                                                        env.st().AccessoiresChoisis.end(),
                                                                        MyAccessories{}));
    // Opening again while confirmed: the entries stay, and no row without quantity got a base tick.
    f->BitBtnWithColor2->click();
    ASSERT_EQ(second.size(), first.size());
    EXPECT_EQ(row(second, "510045")->qty, 3);
    for (const OptionRow& r : second)
        if (!r.qty) {
            EXPECT_FALSE(r.base) << r.id.toStdString();
        }
}

TEST(OptionsForm, AddressOfAnOptionIsALinkTheDesktopOpens)
{
    Env env;
    auto f = open(env, "450 GT L");
    // The catalogue's address of the first option, in the user's language.
    const QString lang = QString("%1").arg(env.dm().LangueID(), 2, 10, QLatin1Char('0'));
    kv::TDM1& dm = env.dm().tdm1();
    const QString db = dm.TblLISTEOPTIONS1b->database();
    const kv::db::Rows first = dm.KalvorGroupSession.select(db, "SELECT MIN(NUM) FROM listeoptions" + lang);
    ASSERT_FALSE(first.rows.empty());
    const int num = first.rows.front().front().toInt();
    ASSERT_EQ(dm.KalvorGroupSession.exec(db, "UPDATE listeoptions" + lang + " SET URL=:u WHERE NUM=:n",
                                         {{"u", "www.example.be/fiche 1"}, {"n", num}}),
              1);
    Desktop desktop;
    QDesktopServices::setUrlHandler("https", &desktop, "open");
    QString shown;
    bool underlined = false;
    env.onShow = [&](QDialog& d) {
        auto* o = dynamic_cast<TFrm_Options*>(&d);
        const QVector<OptionRow> rows = o->tableRows();
        for (int i = 0; i < rows.size(); ++i) {
            QTableWidgetItem* it = o->wwDBGrid1->item(i, 6);
            if (rows[i].num == num) {
                shown = it->text();
                underlined = it->font().underline();
                // A click on the address cell; other cells open nothing.
                const QRect cell = o->wwDBGrid1->visualItemRect(it);
                test::mouseClick(o->wwDBGrid1->viewport(), cell.center());
                const QRect code = o->wwDBGrid1->visualItemRect(o->wwDBGrid1->item(i, 0));
                test::mouseClick(o->wwDBGrid1->viewport(), code.center());
            }
        }
        o->BitBtnWithColor1Click();
    };
    f->BitBtnWithColor2->click();
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(shown, "www.example.be/fiche 1");
    EXPECT_TRUE(underlined);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0], QUrl("https://www.example.be/fiche%201"));
}

TEST(OptionsForm, SelectAllGivesQuantityOneAndKeepsOtherQuantities)
{
    Env env;
    auto f = open(env, "1000 GT L");
    env.onShow = [&](QDialog& d) {
        auto* o = dynamic_cast<TFrm_Options*>(&d);
        ASSERT_NE(o, nullptr);
        QVector<OptionRow> rows = o->tableRows();
        o->setQuantity(0, "3");
        o->BitBtnWithColor2Click();
        rows = o->tableRows();
        EXPECT_EQ(rows[0].qty, 3);
        for (const OptionRow& r : rows) {
            EXPECT_TRUE(r.qty.has_value());
            if (!r.net.isEmpty()) {
                EXPECT_FALSE(r.base);
            }
        }
        o->BitBtnWithColor1Click();
    };
    f->BitBtnWithColor2->click();
}

TEST(PlanViewer, OnePageLandscapePdfOfTheUnitsArticle)
{
    Env env;
    auto f = open(env, "450 GT L");
    const QString pdf = env.tempDir() + "/plan.pdf";
    TFrm_Plan::showFinishedPdf() = false;
    TFrm_Plan::saveDialog() = [&](QWidget*) { return pdf; };
    QString path;
    env.onShow = [&](QDialog& d) {
        auto* p = dynamic_cast<TFrm_Plan*>(&d);
        ASSERT_NE(p, nullptr);
        path = p->planPath();
        EXPECT_TRUE(p->Image1->isVisible());
        EXPECT_EQ(p->Image1->size(), QSize(975, 689));
        EXPECT_EQ(p->Edit1->text(), "100");
        p->TrackBar1->setValue(250);
        EXPECT_EQ(p->Image1->size(), ZoomedPlanSize(p->fit(), 250));
        EXPECT_EQ(p->ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        p->TrackBar1->setValue(100);
        EXPECT_EQ(p->ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        p->BitBtnWithColor1->click();
    };
    f->BitBtnWithColor4->click();
    EXPECT_TRUE(path.endsWith("Drawings/" + f->StringGridDetail->cell(0, 0) + ".svg")) << path.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+1\\n"))) << out.toStdString();
    const auto m = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(out);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()); // landscape
    EXPECT_TRUE(out.contains("Drawing : ")) << out.toStdString();
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("selection program (Version 1.2)"));
    TFrm_Plan::saveDialog() = nullptr;
}

TEST(PlanViewer, FanFormShowsThePlanOfItsFan)
{
    Env env;
    env.setDutyFor("450 GT L");
    TFrm_Detail_ZEK fan(env.dm(), env.st());
    fan.Tag = 6;
    fan.Label11->setText("500");
    fan.Label44->setText("180");
    fan.show();
    QApplication::processEvents();
    bool shown = false;
    env.onShow = [&](QDialog& d) {
        auto* p = dynamic_cast<TFrm_Plan*>(&d);
        ASSERT_NE(p, nullptr);
        shown = true;
        EXPECT_TRUE(p->planPath().endsWith("Drawings/2045.svg")) << p->planPath().toStdString(); // HR VENTILO
        EXPECT_TRUE(p->planExists());
        EXPECT_TRUE(p->Image1->isVisible());
        // The drawing was rendered, not left blank.
        const QImage img = p->Image1->pixmap().toImage();
        ASSERT_FALSE(img.isNull());
        int ink = 0;
        for (int y = 0; y < img.height(); y += 5)
            for (int x = 0; x < img.width(); x += 5)
                ink += img.pixelColor(x, y) != Qt::white ? 1 : 0;
        EXPECT_GT(ink, 200);
        p->BitBtnWithColor2->click();
    };
    fan.BitBtnWithColor1->click();
    env.onShow = nullptr;
    EXPECT_TRUE(shown);
}

TEST(PlanViewer, EmptyFirstCellGivesAMessageAndNoViewer)
{
    Env env;
    auto f = open(env, "450 GT L");
    f->StringGridDetail->setCell(0, 0, QString());
    env.shown.clear();
    env.messages.clear();
    f->BitBtnWithColor4->click();
    EXPECT_TRUE(env.shown.isEmpty());
    EXPECT_EQ(env.messages, QStringList{"The plan cannot be shown: the unit has no article code."});
}

TEST(PlanViewer, CancelledDialogAndMissingPlanWriteNothing)
{
    Env env;
    env.setDutyFor("450 GT L");
    const QString pdf = env.tempDir() + "/none.pdf";
    TFrm_Plan::saveDialog() = [](QWidget*) { return QString(); };
    TFrm_Plan p(env.dm(), "604502");
    p.show();
    QApplication::processEvents();
    p.BitBtnWithColor1Click();
    TFrm_Plan::saveDialog() = [&](QWidget*) { return pdf; };
    TFrm_Plan missing(env.dm(), "999999");
    missing.show();
    QApplication::processEvents();
    EXPECT_FALSE(missing.Image1->isVisible());
    missing.BitBtnWithColor1Click();
    EXPECT_FALSE(QFile::exists(pdf));
    TFrm_Plan::saveDialog() = nullptr;
}

TEST(DetailForms, FilterAndPreheaterShowTheRecords)
{
    Env env;
    auto f = open(env, "450 GT L");
    MySING& s = env.st().sing.SingFILTREpul;
    s.txt2 = "ePM1 55%";
    s.debit = 1500;
    s.Vitesse = 1.846f;
    s.PDC = 52.4f;
    s.D = "112";
    TFrm_detail_filtre d(env.dm(), env.st());
    d.Tag = 4;
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.Label1a->text(), "ePM1 55%");
    EXPECT_EQ(d.Label6a->text(), "1500");
    EXPECT_EQ(d.Label6aLS->text(), "417");
    EXPECT_EQ(d.Label7a->text(), "1,85");
    EXPECT_EQ(d.Label8a->text(), "52");
    EXPECT_EQ(d.Label9a->text(), "112");
    EXPECT_TRUE(d.Label6a->isVisible());
    EXPECT_FALSE(d.Label3->isVisible());
    env.dm().DebitLS() = true;
    TFrm_detail_filtre ls(env.dm(), env.st());
    ls.Tag = 4;
    ls.show();
    QApplication::processEvents();
    EXPECT_FALSE(ls.Label6a->isVisible());
    EXPECT_TRUE(ls.Label6aLS->isVisible());
    EXPECT_EQ(ls.Label6b->text(), "l/s");
    env.dm().DebitLS() = false;

    // The pre-heater form opened by the user's Electrique shows the record's figures.
    QString kw;
    env.onShow = [&](QDialog& dd) {
        if (auto* k = dynamic_cast<TFrm_detail_KWin*>(&dd))
            kw = k->Label8->text();
    };
    f->wwRadioGroup1->clickItem(1);
    EXPECT_EQ(kw, KWinDetail(env.st().sing.SingKWin).kwUtilise);
    EXPECT_TRUE(kw.startsWith("( ") && kw.endsWith(" kW )"));
}

TEST(DetailForms, ExchangerShowsTheRatingOrTheRefusedStatesMessage)
{
    Env env;
    auto f = open(env, "1000 GT L");
    {
        TFrm_detail_HR d(env.dm(), env.st());
        d.show();
        QApplication::processEvents();
        EXPECT_FALSE(d.LabelEtat->isVisible());
        EXPECT_EQ(d.EditPatm->text(), "1013");
        EXPECT_EQ(d.Label9->text(), "500");
        EXPECT_EQ(d.StringGrid1->cell(1, 2), "1000");
        EXPECT_EQ(d.StringGrid1->cell(3, 2), "m³/h");
        EXPECT_EQ(d.StringGrid1->cell(1, 3), "0,28");
        EXPECT_EQ(d.StringGrid2->cell(1, 2), "80,0");
        EXPECT_TRUE(d.StringGrid2->cell(2, 3).isEmpty());
        // The pressure entry is clamped and stored, then used by the calculation; a pressure
        // put in place of the one typed is said once, naming the value used.
        const std::tuple<const char*, const char*, bool> cases[] = {
            {"500", "600", true},    {"1200", "1100", true}, {"1013,5", "1013", true}, {"", "1013", true},
            {"abc", "1013", true},   {"0", "600", true},     {"2147483647", "1100", true},
            {"-3", "600", true},     {"950", "950", false}};
        for (auto [in, out, said] : cases) {
            env.messages.clear();
            d.EditPatm->setText(in);
            d.BitBtnWithColor1->click();
            EXPECT_EQ(d.EditPatm->text(), out) << in;
            EXPECT_EQ(env.dm().settings().readString("VENTRA HS GT Serie\\InitialValues", "Patm"), out) << in;
            if (said) {
                ASSERT_EQ(env.messages.size(), 1) << in;
                EXPECT_EQ(env.messages.first(), env.dm().Text("txt9218").arg(d.Label1->text().trimmed(), "600", "1100",
                                                                             QString(out) + " mbar"));
            } else {
                EXPECT_TRUE(env.messages.isEmpty()) << in;
            }
        }
        EXPECT_EQ(env.dm().GSIn()[0], 950);
    }
    // A rating the library refuses (state 100, results zero): its message, no zeros.
    env.rule = [](const double* in, double* out) {
        for (int i = 0; i < 37; ++i)
            out[i] = 0;
        for (int i = 0; i < 9; ++i)
            out[i + 1] = in[i];
        out[0] = 100;
    };
    TFrm_detail_HR d(env.dm(), env.st());
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.LabelEtat->isVisible());
    EXPECT_EQ(d.LabelEtat->text(), "The exchanger calculation refused this duty (state 100): no results.");
    EXPECT_TRUE(d.StringGrid2->cell(1, 2).isEmpty());
    EXPECT_TRUE(d.Label15->text().isEmpty());
    // The configuration form reports the refused rating too instead of showing a total.
    env.messages.clear();
    f->Image0Click();
    EXPECT_FALSE(env.st().pathsOk);
    EXPECT_FALSE(env.messages.isEmpty());
}

TEST(TestRoom, RoomsComputeAndCloseSavesRAndZ)
{
    Env env;
    env.setDutyFor("450 GT L");
    env.st().VentiloPulsionChoisi = env.st().VentiloExtractionChoisi = true;
    {
        TFrm_Test_Room r(env.dm(), env.st());
        r.show();
        QApplication::processEvents();
        EXPECT_TRUE(r.RadioButton1->isChecked()); // "LAST" 1 in this profile's defaults
        EXPECT_EQ(r.Label28->text(), "20,40");
        EXPECT_EQ(r.Label27->text(), "600000000");
        r.RadioButton2->click();
        EXPECT_EQ(r.Edit1->text(), "3,9");
        EXPECT_FALSE(r.Panel3->isEnabled());
        const QString z = r.Label28->text();
        EXPECT_NE(z, "20,40");
        EXPECT_TRUE(r.BitBtnWithColor2Click());
        EXPECT_EQ(env.dm().settings().readString("VENTRA HS GT Serie\\SoundTestRoom", "LAST"), "2");
        EXPECT_EQ(env.dm().settings().readString("VENTRA HS GT Serie\\SoundTestRoom", "z"), z);
        EXPECT_EQ(env.dm().settings().readString("VENTRA HS GT Serie\\SoundTestRoom", "R"), r.Label27->text());
    }
    EXPECT_FALSE(env.st().VentiloPulsionChoisi);
    EXPECT_FALSE(env.st().VentiloExtractionChoisi);
    // User room: a distance beyond the room is refused with its message.
    TFrm_Test_Room r(env.dm(), env.st());
    r.show();
    QApplication::processEvents();
    EXPECT_TRUE(r.RadioButton2->isChecked());
    r.RadioButton3->click();
    EXPECT_TRUE(r.Panel3->isEnabled());
    r.Edit1Enter(r.Edit4);
    r.Edit4->setText("50");
    env.messages.clear();
    r.Edit4Exit();
    EXPECT_EQ(r.Edit4->text(), "3");
    EXPECT_EQ(env.messages.size(), 1);
    EXPECT_FALSE(r.Edit1KeyPress(u'a'));
    EXPECT_FALSE(r.Edit1KeyPress(u'.'));
    EXPECT_TRUE(r.Edit1KeyPress(u','));
    EXPECT_TRUE(r.Edit1KeyPress(u'7'));
}

TEST(DetailForms, ExchangerNotRatedForTheDutyShowsItsMessage)
{
    Env env;
    env.setDutyFor("450 GT L");
    // An airflow outside the size's range: the data module does not rate.
    env.dm().CalculGS("5000", "-10", "90", "5000", "22", "50");
    ASSERT_TRUE(env.dm().GSOutNotCalculated());
    TFrm_detail_HR d(env.dm(), env.st());
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.LabelEtat->isVisible());
    EXPECT_EQ(d.LabelEtat->text(), "The exchanger was not rated for this duty (airflow outside the range of the size).");
    EXPECT_TRUE(d.StringGrid1->cell(1, 2).isEmpty());
    EXPECT_TRUE(d.Label9->text().isEmpty());
}

#if defined(KV_HAVE_GS_KVG)
#include <GS_KVG.h>

TEST(DetailForms, TheExchangerLibraryRatesEverySizeAtItsDuty)
{
    Env env;
    env.rule = [](const double* in, double* out) { GS_CALCULATION(nullptr, nullptr, in, nullptr, nullptr, out); };
    env.onShow = [](QDialog&) {};
    for (const QString& model : ModelCodes()) {
        SCOPED_TRACE(model.toStdString());
        env.setDutyFor(model);
        TFrm_Main m(env.dm());
        m.show();
        QApplication::processEvents();
        EXPECT_TRUE(env.st().pathsOk) << env.messages.join("\n").toStdString();
        EXPECT_TRUE(RatingAccepted(env.st().exchanger)) << env.st().exchanger.output[0];
        TFrm_detail_HR d(env.dm(), env.st());
        d.show();
        QApplication::processEvents();
        EXPECT_FALSE(d.LabelEtat->isVisible()) << d.LabelEtat->text().toStdString();
        const double eff = kv::strToFloat(d.StringGrid2->cell(1, 2));
        EXPECT_GT(eff, 50.0);
        EXPECT_LT(eff, 100.0);
        m.close();
    }
}
#endif

#include "test_forms.moc"
