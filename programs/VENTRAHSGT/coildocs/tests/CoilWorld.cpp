/*
 * Provides the world in which the coil document tests run: a program folder with sample databases
 * and drawings, a data module started on it, a computed configuration and a page that records what
 * the sections ask of it. After construction, configure fills prices, paths, fans and conditions
 * for one model, and addCoil supplies the coil result. A Page then offers the context and hooks
 * that the printing form would give, and it needs its world to stay alive. The last functions read
 * the finished PDF back through external tools and search its text.
 */
#include "CoilWorld.h"

#include <FanEvaluation.h>
#include <HsgtAirPath.h>
#include <HsgtPrice.h>
#include <VentraHsGtProfile.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#ifndef HSGTCOILDOCS_DATA_DIR
#error HSGTCOILDOCS_DATA_DIR must name the data folder
#endif

namespace coiltest {

namespace {
// Copies only the files directly in the folder, not its subfolders. QFile::copy does not
// overwrite, so when two sources share a target, as in the constructor, the first copy of a name
// stays.
void copyFlat(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile::copy(f, to + QStringLiteral("/") + QFileInfo(f).fileName());
    }
}
} // namespace

// The data module is built from the paths of tree and the state from the data module, so the class
// must declare tree, dm and state in that order; members are initialised in declaration order,
// whatever this list says.
CoilWorld::CoilWorld(const QByteArray& machineIni)
    : dm(std::make_unique<kv::TDM1>(kv::ventraHsGtProfile(), kv::StartEnvironment{tree.programDir, tree.appData})),
      state(hsgt::StateOf(*dm))
{
    // Databases, machine settings and drawings are put in place before DataModuleCreate runs, so
    // that it starts on a complete folder.
    tree.buildSampleDatabases();
    if (!machineIni.isEmpty()) tree.writeMachineSettings(machineIni);
    copyFlat(QStringLiteral(HSGTCOILDOCS_DATA_DIR) + QStringLiteral("/Drawings/VENTRAHSGT"), tree.programDir + QStringLiteral("Drawings"));
    copyFlat(QStringLiteral(HSGTCOILDOCS_DATA_DIR) + QStringLiteral("/Drawings/docs"), tree.programDir + QStringLiteral("Drawings"));
    dm->onMessage = [this](const QString& m) { messages << m; };
    dm->DataModuleCreate();
    dm->GS_CALCULATION = kv::ventraHsGtExchanger();
    // The data module holds a pointer to the member duty, so the values configure writes later are
    // seen without assigning it again.
    dm->S.Duty = &duty;
    auto& set = dm->settings();
    const QString user = QStringLiteral("Commun\\User");
    set.writeString(user, QStringLiteral("adresse1"), QStringLiteral("Kalvor Group"));
    set.writeString(user, QStringLiteral("adresse2"), QStringLiteral("Rue des Ateliers 12"));
    set.writeString(user, QStringLiteral("Web"), QStringLiteral("www.kalvor.example"));
    // Drops what was reported during the start, so a test sees only the messages of its own steps.
    messages.clear();
}

QString CoilWorld::drawingFile(const QString& name) const
{
    return kv::TDM1::pictureFile(tree.programDir + QStringLiteral("Drawings/") + name);
}

// The order matters: the model and the duty come first because EcodesignConfigOf reads them, then
// the prices, then the exchanger and air paths, and last the fans, which need the path totals.
void CoilWorld::configure(const QString& model, int airflow, bool preheat)
{
    auto& st = dm->S;
    st.ModeleHR = model;
    st.Devise = QStringLiteral("EUR");
    st.Decimales = 2;
    const QString q = QString::number(airflow);
    // Both air sides get the same airflow: 450 gives "450", "-10", "90", "450", "22", "50".
    duty.six = {q, QStringLiteral("-10"), QStringLiteral("90"), q, QStringLiteral("22"), QStringLiteral("50")};
    job.preChauffage = preheat ? 1 : 0;

    // Price lines of the unit (row 0 keys the certificate row).
    QVector<hsgt::PrixRow> rows;
    // Loads the rows of every model; Prix and PrixBA receive the model as an argument.
    const kv::db::Rows r =
        dm->KalvorGroupSession.select(QStringLiteral("DatasVENTRAHSGT"), QStringLiteral("SELECT * FROM prix ORDER BY NODESSIN"));
    for (size_t i = 0; i < r.rows.size(); ++i) {
        hsgt::PrixRow p;
        p.typeHR = r.value(i, QStringLiteral("TYPEHR")).toString();
        p.nodessin = r.value(i, QStringLiteral("NODESSIN")).toInt();
        p.codeId = r.value(i, QStringLiteral("CODEID")).toString();
        p.libelle = r.value(i, QStringLiteral("LIBELLE")).toString();
        p.prix = r.value(i, QStringLiteral("PRIX")).toDouble();
        p.delaiMin = r.value(i, QStringLiteral("DELAImin")).toString();
        p.monte = r.value(i, QStringLiteral("MONTE")).toString();
        p.poids = r.value(i, QStringLiteral("POIDS")).toDouble();
        rows << p;
    }
    hsgt::PriceSettings ps;
    hsgt::BarCodeInputs bc;
    bc.preheatElectric = preheat;
    const hsgt::UnitPrice u = hsgt::Prix(rows, model, preheat, ps, bc);
    state.detailGrid = u.grid;
    job.detail = hsgt::GridCells(u.grid, hsgt::kDetailMinimumRows);
    state.PoidsUnite = u.poidsUnite;
    hsgt::CoilChoices cc;
    cc.applicationItem = 0;
    cc.valveKitItem = 1;
    state.coilGrid = hsgt::PrixBA(rows, model, cc, ps, {});
    job.ba = hsgt::GridCells(state.coilGrid, hsgt::kCoilMinimumRows);

    // Paths and exchanger as the configuration form computes them.
    hsgt::EcodesignConfig base = hsgt::EcodesignConfigOf(*dm, state, job.preChauffage);
    hsgt::PathInputs in;
    in.modeleHR = model;
    hsgt::DutyFromTexts(duty.six[0], duty.six[1], duty.six[2], duty.six[3], duty.six[4], duty.six[5], in.duty);
    in.preheatElectric = preheat;
    in.rows = base.rows;
    in.port = base.port;
    // Dereferences the optional directly, so the model passed to configure must exist in the
    // sample catalogue.
    in.hr = *base.hr;
    hsgt::SingRecords sing;
    hsgt::ExchangerRecords ex;
    // Has to run before the paths are built, because they are given the exchanger records it
    // fills.
    hsgt::CalculGS(in.port, in.hr, 1013, in.duty, ex);
    hsgt::AirPaths paths(in, sing, ex);
    const hsgt::PathTotal s = paths.CalculPDCAirNeuf(false);
    const hsgt::PathTotal e = paths.CalculPDCAirVicie(false);
    // Stored only after both path calculations, so that the state receives the records as they
    // leave them.
    state.sing = sing;    // the data module's records
    state.exchanger = ex; // the data module's GSIn, GSOut

    // Both fans at 200 Pa external pressure.
    const kv::FanCatalogue cat = hsgt::FanCatalogueOf(*dm, model);
    auto fan = [&](const hsgt::PathTotal& t, kv::MyFan& f) {
        const kv::FanEvaluationResult res = kv::FanEvaluation::RemplirDatas(cat, {q, hsgt::PathTotalText(t), QStringLiteral("200")});
        // Replaces the whole fan record, so the single fields must be set after it.
        f = res.fanDetail;
        f.nbrefan = QStringLiteral("1");
        f.debitfan = res.display.debit;
        f.PstatIntFan = res.display.pdcInt;
        f.PstatExtFan = QStringLiteral("200");
        f.KWFan = res.display.watt;
    };
    fan(s, hsgt::FanPulsion(st));
    fan(e, hsgt::FanExtraction(st));
    // The same 200 also goes into the fan evaluation and PstatExtFan above. EcodesignConfigOf
    // reads both this value and the fan's, so a change must reach all of them.
    st.MyPDCExt.PDCExtP = QStringLiteral("200");
    st.MyPDCExt.PDCExtE = QStringLiteral("200");
    auto& c = hsgt::ConditionsOffre(st);
    c.devise = QStringLiteral("EUR");
    c.remise = QStringLiteral("25");
    c.quantite = QStringLiteral("1");
    c.paiement = QStringLiteral("30 days");
    c.delai = QStringLiteral("6 weeks");
    c.validite = QStringLiteral("3 months");
    // Copied once all fields are set, since the job keeps its own conditions and does not follow
    // later changes of c.
    job.conditions = c;
}

void CoilWorld::addCoil(const QString& application, int /*applicationItem*/)
{
    kv::Mybatterie& b = hsgt::BatterieExterne(dm->S);
    // Starts from an empty record, so a second call leaves nothing of the previous coil. The
    // figures are texts with a decimal comma, in the form the page prints them.
    b = kv::Mybatterie{};
    b.NVapplication = application;
    b.NVmodele = QStringLiteral("BAE-2R");
    b.NVrangs = QStringLiteral("2");
    b.NVcircuits = QStringLiteral("4");
    b.NVPuissanceTotal = QStringLiteral("12,35");
    b.NVPuissanceSensible = QStringLiteral("9,80");
    b.NVTAirIn = QStringLiteral("30,0");
    b.NVTAirOut = QStringLiteral("14,2");
    b.NVHRIn = QStringLiteral("50,0");
    b.NVHROut = QStringLiteral("92,1");
    b.NVAirDebit = QStringLiteral("3600");
    b.NVVitesseAir = QStringLiteral("2,15");
    b.NVPDCAir = QStringLiteral("48");
    b.NVRaccordement = QStringLiteral("3/4\"");
    b.NVfluide = QStringLiteral("Water");
    b.NVGlycol = QStringLiteral("0");
    b.NVEauTIn = QStringLiteral("70,0");
    b.NVEauTOut = QStringLiteral("50,0");
    b.NVEauDebit = QStringLiteral("531");
    b.NVPDCEau = QStringLiteral("7,45");
    b.NVEvapCondTemp = QStringLiteral("5,0");
    b.NVLiquideVolume = QStringLiteral("1,85");
}

// The context points at members of this object and several callbacks capture this, so a Page must
// stay where it was built. The hooks also refer to the world and its data module, which must
// outlive the page.
Page::Page(CoilWorld& w, const QString& folder, kv::PdfKit::Mode mode) : kit(mode)
{
    file = folder + QStringLiteral("/page.pdf");
    kit.setFileName(file);
    kit.setWantShow(false);
    kit.setOrientation(QPageLayout::Portrait);
    ctx.kit = &kit;
    // These factors turn layout units into device units for a page of 467.6 by 674.4 units: y =
    // 337.2 lands at half the page height.
    ctx.echelleX = kit.pageWidth() / 467.6;
    ctx.echelleY = kit.pageHeight() / 674.4;
    ctx.posCourante = &posCourante;
    ctx.posBloc = &posBloc;
    ctx.noPage = &noPage;
    kv::TDM1* dm = w.dm.get();
    ctx.text = [dm](const QString& k) { return dm->findText(k).value_or(QString()); };
    ctx.descriptionLines = [this, dm](const QString& key) {
        if (!descriptionOverride.isEmpty()) return descriptionOverride;
        return key == QLatin1String("HR_BAext") ? QStringList{QStringLiteral("External duct coil section.")}
                                                 : QStringList{QStringLiteral("Condensate pump.")};
    };
    // Records the unit text for the tests and takes 90 layout units: a header started at 10 leaves
    // both positions at 100, the same place newPage below leaves them.
    ctx.header = [this](int start, const QString& unit) {
        headers << unit;
        kit.setFont({QStringLiteral("Arial"), 8});
        kit.textOut(300, (start + 76) * ctx.echelleY, QStringLiteral("HEADER ") + unit + QStringLiteral(" PAGE ") +
                                                         QString::number(noPage));
        posCourante = posBloc = start + 90;
    };
    // Unlike a direct kit.newPage, this counts the break and advances noPage, so tests can tell
    // the two kinds of new page apart.
    ctx.newPage = [this] {
        ++pageBreaks;
        kit.newPage();
        ++noPage;
        posCourante = 10;
        kit.textOut(300, 300, QStringLiteral("UNIT HEADER"));
        posCourante = posBloc = 100;
    };
    ctx.companyLine = [this](int y) { kit.textOut(30 * ctx.echelleX, y * ctx.echelleY, QStringLiteral("COMPANY LINE")); };
    hooks.DrawingFile = [&w](const QString& n) { return w.drawingFile(n); };
    // The model is read when the hook is called, not when the page is built. SUM over no matching
    // rows gives one row holding null, which converts to 0.
    hooks.GetTaille = [dm](int n1, int) {
        const kv::db::Rows r = dm->KalvorGroupSession.select(
            QStringLiteral("DatasVENTRAHSGT"), QStringLiteral("SELECT SUM(LONG) AS V FROM prix WHERE TYPEHR=:m AND NODESSIN=:n"),
            {{QStringLiteral("m"), dm->S.ModeleHR}, {QStringLiteral("n"), n1}});
        return r.rows.empty() ? 0.0f : float(r.value(0, QStringLiteral("V")).toDouble());
    };
    hooks.GetPoids = [dm](int n1, int, int) {
        const kv::db::Rows r = dm->KalvorGroupSession.select(
            QStringLiteral("DatasVENTRAHSGT"), QStringLiteral("SELECT SUM(POIDS) AS V FROM prix WHERE TYPEHR=:m AND NODESSIN=:n"),
            {{QStringLiteral("m"), dm->S.ModeleHR}, {QStringLiteral("n"), n1}});
        return r.rows.empty() ? 0.0f : float(r.value(0, QStringLiteral("V")).toDouble());
    };
    // Keeps each start position so a test can check where the block was placed, then takes 20
    // units: a start of 400 leaves both positions at 420.
    hooks.PrintPompeCondensatPDF = [this](int start) {
        pumpStarts << start;
        kit.textOut(35 * ctx.echelleX, (start + 4) * ctx.echelleY, QStringLiteral("PUMP BLOCK"));
        posCourante = posBloc = start + 20;
    };
}

// A first page of 0 or less reads the whole document, and a last page of 0 or less means only the
// first one: (2, 0) gives "-f 2 -l 2". If pdftotext cannot be started, the result is an empty
// string.
QString pdfText(const QString& pdf, int first, int last)
{
    QStringList args{QStringLiteral("-layout")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last > 0 ? last : first);
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "Pages:          3" gives 3: the six characters of the label are cut off and the rest is
// trimmed. Without such a line, for instance when the tool does not run, the result is -1.
int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// Returns the first match with runs of spaces reduced to one, so expected texts need single spaces
// whatever the column widths.
QString lineWith(const QString& text, const QString& needle)
{
    for (const QString& l : text.split(u'\n'))
        if (l.contains(needle)) return l.simplified();
    return QString();
}

// Joins the line above to the caption's line, because values drawn slightly higher than their
// caption can land there in the extracted text. With "12,35   9,80" above "Power   kW" and the
// caption "Power", the result is "12,35 9,80 kW".
QString rowWith(const QString& text, const QString& caption)
{
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(caption))
            return ((i > 0 ? lines[i - 1] : QString()) + u' ' + QString(lines[i]).remove(caption)).simplified();
    return QString();
}

} // namespace coiltest
