#include "TestPrint.h"

#include "FakeExchanger.h"
#include "Hsgt.h"

#include <EcodesignFigures.h>
#include <gtest/gtest.h>
#include <KvNumber.h>
#include <sqlite3.h>

#include <QFile>

using namespace hsgt;

namespace {

QString repo(const QString& rel) { return QStringLiteral(HSGT_REPO_ROOT "/") + rel; }

// An in-memory database built from SQL files of data/.
class Db {
public:
    explicit Db(const QStringList& files)
    {
        sqlite3_open(":memory:", &m_db);
        for (const QString& f : files) {
            QFile file(repo(f));
            if (!file.open(QIODevice::ReadOnly)) {
                m_error = "cannot read " + f;
                return;
            }
            char* msg = nullptr;
            if (sqlite3_exec(m_db, file.readAll().constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
                m_error = f + ": " + QString::fromUtf8(msg ? msg : "error");
                sqlite3_free(msg);
            }
        }
    }
    ~Db() { sqlite3_close(m_db); }
    const QString& error() const { return m_error; }

    // Rows of a statement with bound text parameters; NULL columns are null QStrings.
    QVector<QStringList> query(const char* sql, const QStringList& params = {}) const
    {
        QVector<QStringList> rows;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            return rows;
        QVector<QByteArray> keep;
        for (int i = 0; i < params.size(); ++i) {
            keep.push_back(params[i].toUtf8());
            sqlite3_bind_text(st, i + 1, keep.back().constData(), -1, SQLITE_TRANSIENT);
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList r;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                r << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString());
            }
            rows.push_back(r);
        }
        sqlite3_finalize(st);
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
    QString m_error;
};

std::optional<double> num(const QString& s)
{
    if (s.isEmpty())
        return std::nullopt;
    return s.toDouble(); // SQLite's own text of a REAL column
}
std::optional<int> integer(const QString& s)
{
    if (s.isEmpty())
        return std::nullopt;
    return s.toInt();
}

SingRow readSing(const Db& db, const QString& modele, const QString& sing)
{
    const auto rows = db.query("select a, b, c, d, kw, H, L, P, qty, dia, txt1, txt2, txt3, dim_ext, COTEA, COTEB,"
                               " COTEC, COTED, COTEE, COTEF, COTEG, COTEH from singularites"
                               " where (PGM='VENTRAHSGT') and (groupe=?) and (sing=?)",
                               {modele, sing});
    SingRow r;
    if (rows.isEmpty())
        return r;
    const QStringList& c = rows.first();
    r.a = num(c[0]); r.b = num(c[1]); r.c = num(c[2]); r.d = num(c[3]); r.kw = num(c[4]);
    r.H = integer(c[5]); r.L = integer(c[6]); r.P = integer(c[7]); r.qty = integer(c[8]); r.dia = integer(c[9]);
    r.txt1 = c[10]; r.txt2 = c[11]; r.txt3 = c[12]; r.dim_ext = c[13];
    for (int i = 0; i < 8; ++i)
        r.cote[i] = c[14 + i];
    return r;
}

TEST(SampleData, PathsOfEveryModelAtItsNominalAirflow)
{
    Db db({"data/DatasKalvorGroup/00_schema.sql", "data/DatasKalvorGroup/70_hsgt_config.sql"});
    ASSERT_TRUE(db.error().isEmpty()) << db.error().toStdString();
    for (const QString& m : ModelCodes()) {
        const double q = ModelSize(m);
        test::FakeExchanger fake;
        SingRecords recs;
        ExchangerRecords exch;
        PathInputs in;
        in.modeleHR = m;
        in.duty = DutyValues{q, -15, 90, q, 22, 40};
        in.rows = [&db](const QString& mo, const QString& s) { return readSing(db, mo, s); };
        in.port = fake.port();
        in.hr = HrRow{q * 0.3, q * 1.1, 62, 500};
        CalculGS(in.port, in.hr, in.patmHPa, in.duty, exch);
        for (bool preheat : {false, true}) {
            in.preheatElectric = preheat;
            AirPaths p(in, recs, exch);
            const PathTotal s = p.CalculPDCAirNeuf(false);
            const PathTotal e = p.CalculPDCAirVicie(false);
            ASSERT_TRUE(s.ok()) << m.toStdString() << " " << s.result.message.toStdString();
            ASSERT_TRUE(e.ok()) << m.toStdString();
            EXPECT_GT(s.pdc, 100.0) << m.toStdString();
            EXPECT_LT(s.pdc, 300.0) << m.toStdString();
            EXPECT_GT(e.pdc, 90.0) << m.toStdString();
            EXPECT_LT(e.pdc, 300.0) << m.toStdString();
            for (const MySING* f : {&recs.SingFILTREpul, &recs.SingFILTREext}) {
                EXPECT_GT(f->Vitesse, 0.5f) << m.toStdString();
                EXPECT_LT(f->Vitesse, 2.0f) << m.toStdString();
                EXPECT_FALSE(f->txt2.isEmpty());
                EXPECT_GT(kv::strToFloat(f->D), f->PDC + 59.0f);
            }
            // The Ecodesign page reads the filter classes from txt3: fine supply and medium
            // extract filter, no correction.
            EXPECT_EQ(kv::eco::FilterCorrection(recs.SingFILTREpul.txt3, recs.SingFILTREext.txt3), 0) << m.toStdString();
            EXPECT_EQ(recs.SingAirNeufER.DIA.isEmpty(), HasNoErConnection(m)) << m.toStdString();
            EXPECT_FALSE(recs.SingAirNeufSR.DIA.isEmpty());
            if (preheat) {
                EXPECT_GT(recs.SingKWin.kw, 0.0f) << m.toStdString();
                EXPECT_LE(recs.SingKWin.kw, kv::strToFloat(recs.SingKWin.txt1.section(' ', 0, 0)));
                EXPECT_LE(recs.SingKWin.Tout, 50.0f);
                EXPECT_GT(recs.SingKWin.Tout, recs.SingKWin.Tin);
            } else {
                EXPECT_TRUE(recs.SingKWin == MySING{});
            }
        }
        if (ModelSize(m) == 450) {
            EXPECT_EQ(recs.SingFILTREpul.Qty, "1"); // empty quantity column
        }
    }
}

QVector<PrixRow> prixRows(const Db& db)
{
    QVector<PrixRow> out;
    for (const QStringList& c : db.query("select TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, DELAImin, MONTE, POIDS"
                                         " from prix order by NODESSIN")) {
        PrixRow r;
        r.typeHR = c[0];
        r.nodessin = c[1].toInt();
        r.codeId = c[2];
        r.libelle = c[3];
        r.prix = c[4].toDouble();
        r.delaiMin = c[5];
        r.monte = c[6];
        r.poids = num(c[7]);
        out.push_back(r);
    }
    return out;
}

TEST(SampleData, PricesOfEveryModel)
{
    Db db({"data/DatasVENTRAHSGT/50_config.sql"});
    ASSERT_TRUE(db.error().isEmpty()) << db.error().toStdString();
    const QVector<PrixRow> prix = prixRows(db);
    BaTexts t;
    for (const QString& m : ModelCodes()) {
        const UnitPrice u = Prix(prix, m, false, PriceSettings{}, BarCodeInputs{});
        ASSERT_GE(u.grid.lines.size(), 3) << m.toStdString();
        EXPECT_EQ(u.codeQC.size(), 23) << m.toStdString();
        EXPECT_TRUE(PlanFileName(u.grid.lines.first().code).ok());
        EXPECT_GT(kv::strToFloat(u.poidsUnite), 90.0);
        const UnitPrice w = Prix(prix, m, true, PriceSettings{}, BarCodeInputs{});
        EXPECT_EQ(w.grid.lines.size(), u.grid.lines.size() + 1);
        EXPECT_EQ(GridCells(w.grid, kDetailMinimumRows).size(), ModelSize(m) == 2000 ? 6 : 5);
        for (int app = 0; app < 5; ++app) {
            const ValveKitState kit = ValveKitForApplication(app);
            const PriceGrid g = PrixBA(prix, m, CoilChoices{app, kit.selected, false}, PriceSettings{}, t);
            EXPECT_EQ(g.lines.size(), 3) << m.toStdString() << " " << app; // coil, casing, valve kit
            EXPECT_GT(g.total, 0.0);
        }
    }
}

TEST(SampleData, OptionCatalogueOfEverySize)
{
    Db db({"data/DatasKalvorGroup/00_schema.sql", "data/DatasKalvorGroup/70_hsgt_config.sql"});
    ASSERT_TRUE(db.error().isEmpty()) << db.error().toStdString();
    QVector<CatalogueOption> cat;
    for (const QStringList& c : db.query("select o.NUM, o.ID, o.CODE, o.PRIX, o.NET, o.MONTE, o.TAILLE, o.VENTRAHSGT,"
                                         " coalesce(l.LANGUE, ''), coalesce(l.URL, '') from listeoptions00 o"
                                         " left join listeoptions01 l on l.NUM = o.NUM order by o.CODE")) {
        CatalogueOption o;
        o.num = c[0].toInt();
        o.id = c[1];
        o.code = c[2];
        o.prix = c[3];
        o.net = c[4] == "1";
        o.monte = integer(c[5]);
        o.taille = c[6];
        o.programColumn = c[7];
        o.langue = c[8];
        o.url = c[9];
        cat.push_back(o);
    }
    for (const QString& m : ModelCodes()) {
        QVector<OptionRow> rows;
        for (const CatalogueOption& c : cat) {
            if (!CatalogueRowVisible(c, SizeCode(m)))
                continue;
            OptionRow r;
            ASSERT_TRUE(FirstFillRow(c, PriceSettings{}, "Net", {"KALVOR.ICO", "HEATING"}, r)) << c.prix.toStdString();
            EXPECT_FALSE(c.langue.isEmpty());
            rows.push_back(r);
        }
        int chosen = 0, base = 0, net = 0;
        for (const OptionRow& r : rows) {
            chosen += r.qty ? 1 : 0;
            base += r.base ? 1 : 0;
            net += r.net.isEmpty() ? 0 : 1;
        }
        const bool small = ModelSize(m) == 450;
        EXPECT_EQ(rows.size(), small ? 12 : 11) << m.toStdString();
        EXPECT_EQ(chosen, small ? 7 : 6) << m.toStdString(); // 510045, 510098/99, (510100), 510101, 372146, 370005
        EXPECT_EQ(base, 2);                                   // 372146 and 370005 with a heating coil
        EXPECT_EQ(net, 1);
        const QVector<MyAccessories> liste = CopyOnClose(rows, int(rows.size()));
        QVector<MyAccessories> l = liste;
        const AccessoryLists a = CalculAccessoires(l, {}, PriceSettings{});
        ASSERT_TRUE(a.ok);
        EXPECT_EQ(a.nChoisis, chosen);
        EXPECT_EQ(a.nBase, 2);
    }
}

} // namespace
