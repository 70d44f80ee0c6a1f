// The optional blocks and separate pages of the PARIO DV documents: electric heaters, casing,
// IRS detail, the energy-performance certificate and the sound detail.

#include "DocWorld.h"

#include <DocBlocks.h>
#include <KvNumber.h>

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

using namespace pariodoc;

namespace {

void setBands(kv::MyFan& f, const QString& all, const QString& at1000)
{
    for (QString* b : {&f.dbA63, &f.dbA125, &f.dbA250, &f.dbA500, &f.dbA1000, &f.dbA2000, &f.dbA4000, &f.dbA8000}) *b = all;
    f.dbA1000 = at1000;
}

QString lastPage(const QString& text)
{
    const int i = text.lastIndexOf(u'\f', text.size() - 2);
    return i < 0 ? text : text.mid(i + 1);
}

} // namespace

TEST(ParioSections, SoundDetailBands)
{
    kv::MyFan p, e;
    setBands(p, QStringLiteral("-100"), QStringLiteral("60"));
    setBands(e, QStringLiteral("-100"), QStringLiteral("60"));
    kv::doc::SoundDetailValues v;
    v.pulsion = &p;
    v.extraction = &e;
    // 60 + 60 dB: 63,01, corrected 46,26, in both tables (no weighting at 1000 Hz).
    kv::doc::SoundDetailTables t = kv::doc::SoundDetailOf(v);
    EXPECT_EQ(kv::floatToStrFixed(t.dBL[4], 3, 1), QStringLiteral("46,3"));
    EXPECT_EQ(kv::floatToStrFixed(t.dBA[4], 3, 1), QStringLiteral("46,3"));
    // Negative corrected bands count as 0: the unweighted table shows the weighting removed.
    setBands(p, QStringLiteral("-100"), QStringLiteral("-100"));
    setBands(e, QStringLiteral("-100"), QStringLiteral("-100"));
    t = kv::doc::SoundDetailOf(v);
    const char* l[8] = {"26,2", "16,1", "8,6", "3,2", "0,0", "0,0", "0,0", "1,1"};
    const char* a[8] = {"0,0", "0,0", "0,0", "0,0", "0,0", "1,2", "1,0", "0,0"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(kv::floatToStrFixed(t.dBL[size_t(k)], 3, 1), QString::fromLatin1(l[k])) << k;
        EXPECT_EQ(kv::floatToStrFixed(t.dBA[size_t(k)], 3, 1), QString::fromLatin1(a[k])) << k;
    }
}

// The page details the sound pressure level the fan page prints: its A-weighted total is that
// level, and each unweighted band is its A-weighted band with the weighting removed.
TEST(ParioSections, SoundDetailTotalIsTheFanPageLevel)
{
    kv::MyFan p, e;
    const char* sp[8] = {"24,8", "30,9", "40,9", "41,8", "43,5", "43,1", "35,5", "29,4"};
    const char* se[8] = {"25,5", "31,6", "41,6", "42,5", "44,2", "43,8", "36,2", "30,1"};
    QString* bp[8] = {&p.dbA63, &p.dbA125, &p.dbA250, &p.dbA500, &p.dbA1000, &p.dbA2000, &p.dbA4000, &p.dbA8000};
    QString* be[8] = {&e.dbA63, &e.dbA125, &e.dbA250, &e.dbA500, &e.dbA1000, &e.dbA2000, &e.dbA4000, &e.dbA8000};
    for (int k = 0; k < 8; ++k) {
        *bp[k] = QString::fromLatin1(sp[k]);
        *be[k] = QString::fromLatin1(se[k]);
    }
    kv::doc::SoundDetailValues v;
    v.pulsion = &p;
    v.extraction = &e;
    const kv::doc::SoundDetailTables t = kv::doc::SoundDetailOf(v);
    EXPECT_NEAR(t.totalA, kv::doc::FanPageLpA(p, e), 0.05);
    const float W[8] = {-26.2f, -16.1f, -8.6f, -3.2f, 0.0f, 1.2f, 1.0f, -1.1f};
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(t.dBL[size_t(k)], t.dBA[size_t(k)] - W[k], 1e-3) << k;
    // A pressure level is below the fans' own: never above the louder fan's band plus 3 dB.
    for (int k = 0; k < 8; ++k) EXPECT_LE(t.dBA[size_t(k)], std::max(bp[k]->replace(u',', u'.').toFloat(), be[k]->replace(u',', u'.').toFloat()) + 3.01f) << k;
}

TEST(ParioSections, SoundDetailPageEndsTheDocument)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    setBands(w.st().FanPulsion, QStringLiteral("-100"), QStringLiteral("60"));
    setBands(w.st().FanExtraction, QStringLiteral("-100"), QStringLiteral("60"));
    const QString pdf = w.print(2, false, true);
    EXPECT_EQ(pdfPages(pdf), 2);
    const QString page = lastPage(pdfText(pdf));
    // Its own title, not the print form's tick box caption.
    EXPECT_NE(page.indexOf(w.dm->Text(QStringLiteral("txt9347"))), -1);
    EXPECT_EQ(page.indexOf(QString(w.dm->Text(QStringLiteral("txt0833"))).remove(u'&')), -1);
    EXPECT_NE(page.indexOf(QStringLiteral("PARAMETERS")), -1);
    EXPECT_NE(page.indexOf(QStringLiteral("(RF=600000000/DF=1/ZF=20,40)")), -1);
    EXPECT_NE(lineWith(page, QStringLiteral("26,2")).indexOf(QStringLiteral("46,3")), -1);
    EXPECT_NE(lineWith(page, QStringLiteral("1,2")).indexOf(QStringLiteral("46,3")), -1);
    EXPECT_EQ(page.indexOf(QStringLiteral("Page :")), -1);
}

TEST(ParioSections, ElectricHeaterAndCasingBlocks)
{
    DocWorld w;
    w.configure(QStringLiteral("300T R"));
    w.form->wwRadioGroup1->clickItem(1);
    w.form->wwCheckBoxHabillage->setChecked(true);
    w.setFans();
    const QString t = pdfText(w.print(0));
    EXPECT_NE(t.indexOf(QStringLiteral(") - KWin")), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("Electric pre-heater in the outdoor-air duct")), -1);
    EXPECT_EQ(t.indexOf(QStringLiteral(") - KWout")), -1);
    EXPECT_NE(t.indexOf(w.dm->Text(QStringLiteral("txt0787"))), -1);
    EXPECT_NE(t.indexOf(QStringLiteral("Metal casing of the PARIO DV UP ECO unit")), -1);
    // The casing is printed for the T models only.
    DocWorld g;
    g.configure(QStringLiteral("450 BE R"));
    g.form->wwCheckBoxHabillage->setChecked(true);
    EXPECT_EQ(pdfText(g.print(0)).indexOf(QStringLiteral("Metal casing")), -1);
}

TEST(ParioSections, IrsDetailOfAChosenIrsOption)
{
    DocWorld w;
    w.configure(QStringLiteral("450 BE R"));
    auto& st = w.st();
    st.Accessoires.resize(2);
    st.AccessoiresBase.resize(2);
    st.AccessoiresOption.resize(2);
    st.AccessoiresBase[0] = {4, QStringLiteral("370005"), QStringLiteral("1"), true, QStringLiteral("120"), QString(),
                             QStringLiteral("OPT-IRS Silencer"), QStringLiteral("120,00"), QStringLiteral("1")};
    st.AccessoiresOption[0] = st.AccessoiresBase[0];
    pario::TFrm_Impressions f(*w.dm, st, w.choices());
    EXPECT_TRUE(f.CheckIRSinOption());
    const QString t = pdfText(w.print(2));
    EXPECT_NE(t.indexOf(QStringLiteral(" - IRS")), -1);
    // Chosen as a base item and as an option: two identical lines.
    EXPECT_EQ(squeeze(t).count(QStringLiteral("370005300200370160")), 2);
    // A model without IRS rows has no IRS block (every model of the sample has its rows).
    DocWorld g;
    g.configure(QStringLiteral("600 GT R"));
    g.dm->KalvorGroupSession.exec(kv::TDM1::SharedDatabase,
                                  QStringLiteral("DELETE FROM singularites WHERE PGM='PARIODV' AND groupe='600 GT R' AND sing='IRS'"));
    g.st().AccessoiresBase = st.AccessoiresBase;
    g.st().Accessoires = st.Accessoires;
    pario::TFrm_Impressions h(*g.dm, g.st(), g.choices());
    EXPECT_FALSE(h.CheckIRSinOption());
}

TEST(ParioSections, EnergyPerformanceCertificate)
{
    // efficiencies: the code whose row's four efficiencies the page prints.
    struct Case { const char* model; bool ls; int langue; QStringList present, absent; const char* efficiencies = nullptr; };
    const Case cases[] = {
        // DEBIT2 "12,5" is no integer: DEBIT1 prints, the airflows after it stay empty.
        {"450 GT R", false, 1, {"1050", "DC", "(m³/h)"}, {"525"}, "070004"},
        // The largest airflow of the 300T's range, 1000 m³/h, in l/s.
        {"300T R", true, 1, {"278", "(l/s)"}, {"1000"}},
        // Direct current in language 3; the "kvg" laboratory.
        {"450 BE R", false, 3, {"Wisselstroom"}, {}},
    };
    for (const Case& c : cases) {
        DocWorld w;
        QStringList present = c.present;
        if (c.efficiencies) {
            const kv::db::Rows row = w.dm->KalvorGroupSession.select(
                w.dm->profile().databaseName, QStringLiteral("SELECT REND1, REND2, REND3, REND4 FROM CertifPEB WHERE CODEID=:c"),
                {{QStringLiteral("c"), QString::fromLatin1(c.efficiencies)}});
            ASSERT_EQ(row.rows.size(), 1u);
            for (const char* k : {"REND1", "REND2", "REND3", "REND4"}) present << row.value(0, QString::fromLatin1(k)).toString();
        }
        // This copy of the catalogue has an airflow that is no whole number.
        w.dm->KalvorGroupSession.exec(w.dm->profile().databaseName,
                                      QStringLiteral("UPDATE CertifPEB SET DEBIT2='12,5' WHERE CODEID='070004'"));
        w.configure(QString::fromLatin1(c.model));
        w.dm->S.DebitLS = c.ls;
        w.dm->settings().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), c.langue);
        const QString pdf = w.print(2, true);
        EXPECT_EQ(pdfPages(pdf), 2) << c.model;
        const QString page = lastPage(pdfText(pdf));
        for (const QString& s : present) EXPECT_NE(page.indexOf(s), -1) << c.model << " " << s.toStdString();
        for (const QString& s : c.absent) EXPECT_EQ(page.indexOf(s), -1) << c.model << " " << s.toStdString();
    }
    // The laboratory footnotes, and a code without a row: "no" and the AC text.
    DocWorld w;
    w.configure(QStringLiteral("450 GT R"));
    QString page = lastPage(pdfText(w.print(2, true)));
    EXPECT_NE(squeeze(page).indexOf(squeeze(w.dm->Text(QStringLiteral("txt0685"))).left(20)), -1);
    DocWorld n;
    n.configure(QStringLiteral("450 BE R"));
    n.st().detailGrid.lines[0].code = QStringLiteral("999999");
    page = lastPage(pdfText(n.print(2, true)));
    EXPECT_NE(page.indexOf(QStringLiteral("AC")), -1);
    EXPECT_NE(page.indexOf(n.dm->Text(QStringLiteral("txt0087"))), -1);
    EXPECT_EQ(page.indexOf(n.dm->Text(QStringLiteral("txt0086")) + QStringLiteral("\n")), -1);
}
