// The options form and the plan viewer with PARIO DV's data.

#include "ParioForms.h"

#include <DmRecords.h>
#include <KvControls.h>
#include <KvTestTree.h>
#include <OptionsForm.h>
#include <ParioDvProfile.h>
#include <PlanView.h>
#include <Src_DM1.h>
#include <Src_Plan.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct FormsEnv {
    kvtest::RunTree tree{true, QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV")};
    std::unique_ptr<kv::TDM1> dm;
    std::function<void(QDialog&)> act;
    bool built = false;
    FormsEnv()
    {
        tree.buildSampleDatabases();
        dm = std::make_unique<kv::TDM1>(kv::parioDvProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [](const QString&) {};
        dm->DataModuleCreate();
        kv::ui::execHook() = [this](QDialog& d) {
            d.show();
            QApplication::processEvents();
            if (act)
                act(d);
            if (d.isVisible())
                d.close();
            return 0;
        };
    }
    ~FormsEnv() { kv::ui::execHook() = {}; }
    // Catalogue rows of the test: id, size, whether the row is PARIO DV's.
    void catalogueRow(const char* id, const char* taille, bool pario = true)
    {
        kv::db::Table& t = *dm->TblListeOPTIONS1;
        t.setFiltered(false);
        t.open();
        t.append();
        t.setValue("ID", QString::fromLatin1(id));
        t.setValue("CODE", QStringLiteral("K") + QString::fromLatin1(id));
        t.setValue("PRIX", QStringLiteral("100"));
        t.setValue("NET", false);
        t.setValue("TAILLE", QString::fromLatin1(taille));
        t.setValue("PARIODV", pario ? QStringLiteral("1") : QString());
        t.post();
        t.close();
    }
    void catalogue()
    {
        // Start from an empty catalogue for the program's column.
        kv::db::Table& t = *dm->TblListeOPTIONS1;
        t.open();
        for (t.first(); !t.eof();) {
            if (!t.asString("PARIODV").isEmpty())
                t.remove();
            else
                t.next();
        }
        t.close();
        catalogueRow("510042", "");
        catalogueRow("370005", "");
        catalogueRow("600012", "12");
        catalogueRow("600010", "10");
        catalogueRow("600003", "3");
        catalogueRow("600004", "4");
        catalogueRow("699999", "", false);
    }
    QVector<kv::OptionRow> open(const QString& modele, const std::function<void(kv::TFrm_Options&)>& edit = {})
    {
        dm->S.ModeleHR = modele;
        QVector<kv::OptionRow> rows;
        act = [&](QDialog& d) {
            auto& f = dynamic_cast<kv::TFrm_Options&>(d);
            if (edit)
                edit(f);
            rows = f.tableRows();
            f.BitBtnWithColor1Click();
        };
        pario::OpenOptionsForm(nullptr, *dm, built);
        act = {};
        return rows;
    }
};

QSet<QString> Ids(const QVector<kv::OptionRow>& rows)
{
    QSet<QString> s;
    for (const kv::OptionRow& r : rows)
        s.insert(r.id);
    return s;
}

const kv::OptionRow* Row(const QVector<kv::OptionRow>& rows, const char* id)
{
    for (const kv::OptionRow& r : rows)
        if (r.id == QLatin1String(id))
            return &r;
    return nullptr;
}

TEST(ParioOptions, SizeCodesOfTheModels)
{
    FormsEnv e;
    e.catalogue();
    struct Case { const char* m; QSet<QString> ids; };
    const Case cases[] = {
        {"1000 GT R", {"510042", "370005", "600012"}}, // 12, never 10
        {"1000 GT L OUT", {"510042", "370005", "600012"}},
        {"300T L", {"510042", "370005", "600003"}},
        {"450T GT R", {"510042", "370005", "600004"}},
        {"700 GT R", {"510042", "370005"}},            // no size: only the options of every size
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(e.open(QString::fromLatin1(c.m))), c.ids) << c.m;
}

TEST(ParioOptions, PresetsAndReopening)
{
    FormsEnv e;
    e.catalogue();
    e.dm->S.Mybatterie[kv::iBatterieExterne].NVapplication = QStringLiteral("HEATING");
    QVector<kv::OptionRow> rows = e.open(QStringLiteral("1000 GT R"), [](kv::TFrm_Options& f) {
        const QVector<kv::OptionRow> r = f.tableRows();
        for (int i = 0; i < r.size(); ++i)
            if (r[i].id == QLatin1String("600012")) {
                f.setQuantity(i, QStringLiteral("3"));
                f.setBase(i, true);
            }
    });
    ASSERT_TRUE(Row(rows, "370005"));
    EXPECT_EQ(Row(rows, "370005")->qty, 1); // a heating coil changes nothing
    EXPECT_FALSE(Row(rows, "370005")->base);
    EXPECT_EQ(Row(rows, "510042")->qty, 1);
    EXPECT_FALSE(Row(rows, "510042")->base);
    EXPECT_EQ(Row(rows, "600012")->qty, 3);
    // The close button copied each row once into the accessory list.
    // Reopened while the options stay confirmed: the user's quantities and base ticks stay.
    e.built = true;
    rows = e.open(QStringLiteral("1000 GT R"));
    ASSERT_TRUE(Row(rows, "600012"));
    EXPECT_EQ(Row(rows, "600012")->qty, 3);
    EXPECT_TRUE(Row(rows, "600012")->base);
    // Filled again once the flag is down: the presets only.
    e.built = false;
    rows = e.open(QStringLiteral("1000 GT R"));
    EXPECT_EQ(Row(rows, "600012")->qty, std::nullopt);
}

QString PdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ParioPlan, CaptionFooterAndMissingPlan)
{
    FormsEnv e;
    QDir().mkpath(e.tree.programDir + "Drawings");
    QFile svg(e.tree.programDir + "Drawings/510600.svg");
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"297\" height=\"210\"><rect x=\"10\" y=\"10\" "
              "width=\"100\" height=\"50\" fill=\"none\" stroke=\"black\"/></svg>");
    svg.close();
    const QString range = e.dm->Text(QStringLiteral("txt0544"));
    QTemporaryDir out;
    const QString pdf = out.filePath("plan.pdf");
    QString title;
    bool wrote = false, shown = false;
    e.act = [&](QDialog& d) {
        auto& f = dynamic_cast<kv::TFrm_Plan&>(d);
        title = f.windowTitle();
        shown = !f.shownPicture().isEmpty();
        wrote = f.writePage(pdf, std::nullopt);
    };
    pario::OpenPlan(nullptr, *e.dm, QStringLiteral("510600"));
    EXPECT_EQ(title, range + " Serie");
    EXPECT_TRUE(shown);
    ASSERT_TRUE(wrote);
    const QString text = PdfText(pdf).simplified();
    EXPECT_TRUE(text.contains("Printed by " + range + " selection program (Version ")) << text.toStdString();

    // Without its file the viewer shows nothing and its PDF writes nothing.
    const QString none = out.filePath("none.pdf");
    e.act = [&](QDialog& d) {
        auto& f = dynamic_cast<kv::TFrm_Plan&>(d);
        shown = !f.shownPicture().isEmpty();
        f.TFrm_Plan::saveDialog() = [&](QWidget*) { return none; };
        f.BitBtnWithColor1Click();
        kv::TFrm_Plan::saveDialog() = {};
    };
    pario::OpenPlan(nullptr, *e.dm, QStringLiteral("999999"));
    EXPECT_FALSE(shown);
    EXPECT_FALSE(QFile::exists(none));
}

TEST(ParioPlan, ASquareBoxFitsThePageByWidth)
{
    const kv::PlanFit sq = kv::FitPlan(400, 400);
    EXPECT_FLOAT_EQ(sq.baseWidth, 400.0f);
    EXPECT_NEAR(sq.baseHeight, 400.0f * 210.0f / 297.0f, 0.01);
    const kv::PlanFit wide = kv::FitPlan(401, 400);
    EXPECT_FLOAT_EQ(wide.baseHeight, 400.0f);
}

} // namespace
