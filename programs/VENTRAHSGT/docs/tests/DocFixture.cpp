#include "DocFixture.h"

#include <HsgtFormState.h>
#include <HsgtPrice.h>
#include <KvNumber.h>
#include <KvSys.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>


namespace docstest {

void DocWorld::configure(const QString& model, bool preheat) {
    auto& st = *this->st;
    auto& set = D().settings();
    const QString user = QStringLiteral("Commun\\User");
    set.writeString(user, "adresse1", "Kalvor Group");
    set.writeString(user, "adresse2", "Rue des Ateliers 12");
    set.writeString(user, "adresse3", "B-4000 Liege");
    set.writeString(user, "adresse4", "Belgium");
    set.writeString(user, "tel", "+32 4 123 45 67");
    set.writeString(user, "username", "J. Martin");
    const QString lo = QStringLiteral("Commun\\LastOffre");
    set.writeString(lo, "societe", "Acme Buildings");
    set.writeString(lo, "NomContact", "Dupont");
    set.writeString(lo, "concerne", "School Nord");
    set.writeString(lo, "references", "Q-2026-031");

    D().ModeleHR() = model;
    D().Devise() = "EUR";
    D().Decimales() = 2;
    D().DebitLS() = false;

    // Price lines as the configuration computes them from table prix.
    QVector<hsgt::PrixRow> rows;
    kv::db::Rows r = D().select("DatasVENTRAHSGT", "SELECT * FROM prix ORDER BY NODESSIN", {});
    for (size_t i = 0; i < r.rows.size(); ++i) {
        hsgt::PrixRow p;
        p.typeHR = r.value(i, "TYPEHR").toString();
        p.nodessin = r.value(i, "NODESSIN").toInt();
        p.codeId = r.value(i, "CODEID").toString();
        p.libelle = D().tdm1().CatalogueText(r.value(i, "LIBELLE").toString());
        p.prix = r.value(i, "PRIX").toDouble();
        p.delaiMin = r.value(i, "DELAImin").toString();
        p.monte = r.value(i, "MONTE").toString();
        p.poids = r.value(i, "POIDS").toDouble();
        rows << p;
    }
    hsgt::PriceSettings ps;
    hsgt::BarCodeInputs bc;
    bc.preheatElectric = preheat;
    hsgt::UnitPrice u = hsgt::Prix(rows, model, preheat, ps, bc);
    bc.firstArticleCode = u.grid.lines.value(0).code;
    st.detailGrid = u.grid;
    st.PoidsUnite = u.poidsUnite;
    st.CodeQC = hsgt::GetBarCode(bc);
    st.MemoChoix[hsgt::MemoPreheat] = preheat ? 1 : 0;

    // Components.
    auto& fp = st.sing.SingFILTREpul;
    fp.sing = "FILTREpul"; fp.txt1 = "Cassette filter"; fp.txt2 = "ePM1 55%"; fp.Dim_ext = "592 x 287 x 48";
    fp.Qty = "1"; fp.Vitesse = 2.35f; fp.PDC = 58; fp.D = "128";
    auto& fe = st.sing.SingFILTREext;
    fe = fp; fe.sing = "FILTREext"; fe.txt2 = "ePM10 50%"; fe.PDC = 41; fe.D = "101";
    st.sing.SingAirNeufER.sing = "ER";
    st.sing.SingAirNeufER.DIA = "200";
    st.sing.SingAirVicieSR.sing = "SR";
    st.sing.SingAirVicieSR.DIA = "200";
    if (preheat) {
        auto& k = st.sing.SingKWin;
        k.sing = "KWin"; k.txt1 = "3 kW"; k.txt2 = "230 V 1~"; k.Vitesse = 1.85f; k.PDC = 12; k.Tin = -10;
        k.Tout = -3.2f; k.kw = 1.2f;
    }

    // Fans as the fan form left them.
    auto& p = st.FanPulsion;
    p.modelefan = "R3G225-EC"; p.nbrefan = "1"; p.debitfan = "450"; p.PstatIntFan = "120"; p.PstatExtFan = "200";
    p.PstatDispoFan = "80"; p.RPMFan = "2650"; p.VoltFan = "230"; p.AMPFan = "0,92"; p.KWFan = "112";
    auto& e = st.FanExtraction;
    e = p; e.debitfan = "430"; e.PstatIntFan = "100"; e.KWFan = "98";

    // The exchanger rating of the duty (state 0).
    st.exchanger.input = {1013, 450, -10, 90, 430, 22, 50, 30, 400};
    st.exchanger.output.fill(0);
    const double out[][2] = {{1, 1013}, {2, 450}, {3, -10}, {4, 90}, {5, 430}, {6, 22}, {7, 50}, {11, 1.44},
                             {13, 17.6}, {14, 13.2}, {15, 1.44}, {16, 86.3}, {17, 88.1}, {18, 4.21}, {19, 4.3},
                             {21, 1.62}, {22, 96}, {24, 8.3}, {26, -1.9}, {27, 95}, {28, 3.2}, {34, 1.55}, {35, 88}};
    for (auto& o : out) st.exchanger.output[size_t(o[0])] = o[1];
    st.exchanger.calculated = true;

    // Sound of both fans.
    kv::SoundArray a{55.1f, 60.2f, 63.4f, 61.0f, 58.7f, 55.3f, 50.1f, 44.0f, 0};
    st.sound.LwPulsion1 = a;
    st.sound.LwAPulsion1 = a; st.sound.LwAPulsion1[8] = 62.5f;
    st.sound.LwExtraction1 = a;
    st.sound.LwAExtraction1[8] = 61.9f;
    st.sound.LwRayonne = a;
    st.sound.LwARayonne[8] = 48.3f;
    st.sound.LpARayonne[8] = 33.7f;

    // Options: the wall bracket twice on the unit, the IRS damper delivered apart.
    st.ListeAccessoires = QVector<hsgt::MyAccessories>(4);
    auto& base = st.AccessoiresBase;
    base = QVector<hsgt::MyAccessories>(4);
    base[0].id = "510100"; base[0].quantite = "2"; base[0].base = true; base[0].libelle = "GT-WALL Wall bracket; steel";
    base[0].total = "190,00"; base[0].monte = "0";
    auto& opt = st.AccessoiresHorsBase;
    opt = QVector<hsgt::MyAccessories>(4);
    opt[0].id = "381004"; opt[0].quantite = "1"; opt[0].libelle = "GT-DAMP4 Motorised shut-off damper"; opt[0].total = "415,00";
    opt[0].monte = "0";

    hsgt::DocConditions c;
    c.PB = u.grid.totalText;
    c.devise = "EUR";
    c.remise = "10";
    c.quantite = "1";
    c.paiement = "30 days";
    c.delai = "6 weeks";
    c.validite = "3 months";
    D().setConditions(c);
    D().ShowPrixAvecDetail() = true;
    D().ShowPrixBrut() = true;
    D().CoeffRemise() = 1.0f;
    D().ChoixFicheTechnique() = false;
}

QString pdfText(const QString& pdf, int first, int last) {
    QStringList args{"-layout"};
    if (first > 0) args << "-f" << QString::number(first) << "-l" << QString::number(last > 0 ? last : first);
    args << pdf << "-";
    QProcess p;
    p.start("pdftotext", args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return -1;
}

QImage renderPage(const QString& pdf, int page, int dpi) {
    QTemporaryDir d;
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page), "-gray",
                         "-singlefile", "-png", pdf, d.path() + "/p"});
    p.waitForFinished(60000);
    return QImage(d.path() + "/p.png");
}

hsgt::HsgtState& stateFor(kv::TDM1& dataModule) { return hsgt::StateOf(dataModule); }

QByteArray readAll(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace docstest
