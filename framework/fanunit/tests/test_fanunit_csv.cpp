#include "FanUnitCsv.h"
#include "FanUnitState.h"

#include <DmRecords.h>
#include <KvStartedDm.h>
#include <KvSys.h>
#include <Src_DM1.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;
using namespace kv::fanunit;

namespace {

const QByteArray kHeader = "Codeid; Qty; Description; Mounted\r\n";

QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

MyAccessories acc(const char* id, const char* q, const QString& libelle, const char* monte = "0") {
    MyAccessories a;
    a.id = QString::fromLatin1(id);
    a.quantite = QString::fromLatin1(q);
    a.libelle = libelle;
    a.monte = QString::fromLatin1(monte);
    return a;
}

struct CsvWorld : kvtest::StartedDm {
    QTemporaryDir out;
    CsvWorld() {
        Clock::setOverride([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); });
        FanUnitSelection& sel = SelectionOf(*dm);
        TECM_fans ec;
        ec.codeid = QStringLiteral("010002");
        ec.kev = QStringLiteral("KEV 400 EC");
        ZOR_fans ac;
        ac.codeid = QStringLiteral("440711");
        ac.kev = QStringLiteral("KEV 710 AC");
        sel.ECM_fans = {TECM_fans{}, ec};
        sel.AC_fans = {ZOR_fans{}, ac};
        sel.IndexFan = 1;
        // The arrays are sized to the options offered; unused entries have no quantity.
        AccessoiresBase(dm->state()) = QVector<MyAccessories>(4);
        AccessoiresOption(dm->state()) = QVector<MyAccessories>(4);
    }
    ~CsvWorld() { Clock::setOverride({}); }
    QVector<MyAccessories>& base() { return AccessoiresBase(dm->state()); }
    QVector<MyAccessories>& option() { return AccessoiresOption(dm->state()); }
    QString stem(const char* name = "Q12") const { return out.path() + "/" + QString::fromLatin1(name); }
    bool exportCsv(bool ac, const QString& s, QString* error = nullptr) {
        QString e;
        const bool ok = ExportFanUnitCsv(*dm, ac, s, e);
        if (error) *error = e;
        return ok;
    }
    QStringList files() const { return QDir(out.path()).entryList(QDir::Files, QDir::Name); }
};

TEST(FanUnitCsv, UnitWithoutAccessoriesWritesTheUnitLineOnly) {
    CsvWorld w;
    ASSERT_TRUE(w.exportCsv(false, w.stem()));
    // The ERP code of 010002 takes its "G" since 25 May 2023.
    EXPECT_EQ(readAll(w.stem() + "_IdBase.csv"), kHeader + "G010002;1;KEV 400 EC;0\r\n");
    EXPECT_EQ(w.files(), (QStringList{"Q12_IdBase.csv"}));
}

TEST(FanUnitCsv, EachUnitOfQuantityIsOneLineAndOptionsGoApart) {
    CsvWorld w;
    w.base()[0] = acc("380110", "3", QStringLiteral("380110 Roof cowl"), "1");
    w.base()[1] = acc("380120", "1", QStringLiteral("380120 Flexible connector"));
    w.option()[0] = acc("380200", "2", QStringLiteral("380200 Speed controller"));
    ASSERT_TRUE(w.exportCsv(false, w.stem()));
    EXPECT_EQ(readAll(w.stem() + "_IdBase.csv"), kHeader + "G010002;1;KEV 400 EC;0\r\n"
                                                           "380110;1;380110 Roof cowl;1\r\n"
                                                           "380110;1;380110 Roof cowl;1\r\n"
                                                           "380110;1;380110 Roof cowl;1\r\n"
                                                           "380120;1;380120 Flexible connector;0\r\n");
    EXPECT_EQ(readAll(w.stem() + "_IdOption.csv"), kHeader + "380200;1;380200 Speed controller;0\r\n"
                                                             "380200;1;380200 Speed controller;0\r\n");
    EXPECT_EQ(w.files(), (QStringList{"Q12_IdBase.csv", "Q12_IdOption.csv"}));
}

TEST(FanUnitCsv, AcWriterTakesTheUnitFromTheAcListWithTheSameAccessoryLines) {
    CsvWorld w;
    w.base()[0] = acc("380110", "2", QStringLiteral("380110 Roof cowl"));
    ASSERT_TRUE(w.exportCsv(false, w.stem("EC")));
    ASSERT_TRUE(w.exportCsv(true, w.stem("AC")));
    const QByteArray ec = readAll(w.stem("EC") + "_IdBase.csv"), ac = readAll(w.stem("AC") + "_IdBase.csv");
    EXPECT_TRUE(ac.startsWith(kHeader + "440711;1;KEV 710 AC;0\r\n")) << ac.constData();
    EXPECT_EQ(ec.mid(ec.indexOf("380110")), ac.mid(ac.indexOf("380110")));
}

TEST(FanUnitCsv, OptionOfQuantityZeroWritesAHeaderOnlyList) {
    CsvWorld w;
    w.option()[0] = acc("380200", "0", QStringLiteral("380200 Speed controller"));
    ASSERT_TRUE(w.exportCsv(false, w.stem()));
    EXPECT_EQ(readAll(w.stem() + "_IdOption.csv"), kHeader);
}

TEST(FanUnitCsv, StaleOptionListOfAnEarlierQuotationIsRemoved) {
    CsvWorld w;
    w.option()[0] = acc("380200", "1", QStringLiteral("380200 Speed controller"));
    ASSERT_TRUE(w.exportCsv(false, w.stem()));
    ASSERT_TRUE(QFile::exists(w.stem() + "_IdOption.csv"));
    w.option()[0] = MyAccessories{};
    ASSERT_TRUE(w.exportCsv(false, w.stem()));
    EXPECT_EQ(w.files(), (QStringList{"Q12_IdBase.csv"}));
}

TEST(FanUnitCsv, SemicolonsBecomeCommasAndTextIsWindows1252) {
    CsvWorld w;
    w.base()[0] = acc("380110", "1", QStringLiteral("380110 Grille; façade 5 €"));
    ASSERT_TRUE(w.exportCsv(false, w.stem()));
    EXPECT_TRUE(readAll(w.stem() + "_IdBase.csv").endsWith("380110;1;380110 Grille, fa\xE7" "ade 5 \x80;0\r\n"));
}

TEST(FanUnitCsv, CodesBeforeTheErpSwitchTakeTheOldPrefix) {
    CsvWorld w;
    Clock::setOverride([] { return QDateTime(QDate(2023, 5, 24), QTime(23, 59)); });
    w.base()[0] = acc("380110", "1", QStringLiteral("380110 Roof cowl"));
    ASSERT_TRUE(w.exportCsv(false, w.stem()));
    EXPECT_EQ(readAll(w.stem() + "_IdBase.csv"),
              kHeader + "C_010002;1;KEV 400 EC;0\r\nC_380110;1;380110 Roof cowl;0\r\n");
}

TEST(FanUnitCsv, QuantityThatIsNoWholeNumberWritesNothingAndSaysWhich) {
    CsvWorld w;
    w.base()[0] = acc("380110", "1", QStringLiteral("380110 Roof cowl"));
    ASSERT_TRUE(w.exportCsv(false, w.stem()));
    const QByteArray before = readAll(w.stem() + "_IdBase.csv");
    for (const char* bad : {"2,5", "x", "-1"}) {
        w.option()[0] = acc("380200", bad, QStringLiteral("380200 Speed controller"));
        QString error;
        EXPECT_FALSE(w.exportCsv(false, w.stem(), &error)) << bad;
        EXPECT_TRUE(error.contains(QString::fromLatin1(bad)) && error.contains("380200")) << error.toStdString();
        EXPECT_EQ(readAll(w.stem() + "_IdBase.csv"), before);
        EXPECT_FALSE(QFile::exists(w.stem() + "_IdOption.csv"));
    }
}

TEST(FanUnitCsv, ListThatCannotBeWrittenNamesTheFile) {
    CsvWorld w;
    QString error;
    EXPECT_FALSE(w.exportCsv(false, w.stem("missing/folder/Q12"), &error));
    EXPECT_TRUE(error.contains("Q12_IdBase.csv")) << error.toStdString();
}

} // namespace
