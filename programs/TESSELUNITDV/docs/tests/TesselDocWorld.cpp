/*
 * Builds a run tree on disk, starts a data module on it and drives the real configuration form, so
 * that tests can print documents and read them back as text. A test constructs a World, calls
 * configure and then print as often as it needs. Messages from the data module and from the global
 * UI hook collect in one list. The exchanger is replaced by fixed arithmetic, which keeps the
 * printed figures predictable.
 */
#include "TesselDocWorld.h"

#include <KvUi.h>
#include <TesselProfile.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace tessel;

namespace tesseldoc {

namespace {

const QString kData = QStringLiteral(KV_DATA_DIR);

// 80 % recovery; pressure drops 90 (supply) / 85 Pa (extract); state 0 with results.
void fakeExchanger(double* in, double* out)
{
    // The fill comes first: slots not set below keep their own index as value.
    for (int k = 0; k < 37; ++k) out[k] = k;
    out[0] = 0;
    for (int k = 0; k < 9; ++k) out[k + 1] = in[k];
    // With in[2] = -10 and in[5] = 22 the difference is 32, so out[13] is -10 + 25.6 = 15.6 and
    // out[26] is 22 - 25.6 = -3.6.
    out[13] = in[2] + 0.8 * (in[5] - in[2]);
    out[26] = in[5] - 0.8 * (in[5] - in[2]);
    out[22] = 90;
    out[35] = 85;
}

// Copies the files of one folder level only, so subfolders need a call of their own. The target
// must end with a slash because the file name is appended directly, and a file already there is
// kept.
void copyDir(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDir src(from);
    for (const QString& f : src.entryList(QDir::Files)) QFile::copy(src.filePath(f), to + f);
}

kv::MyFan fan(const QString& dbA1000, const QString& dbA8000)
{
    kv::MyFan f;
    f.modelefan = QStringLiteral("TU1000");
    f.nbrefan = QStringLiteral("1");
    f.debitfan = QStringLiteral("1050");
    f.PstatIntFan = QStringLiteral("190");
    f.PstatExtFan = QStringLiteral("150");
    f.PstatDispoFan = QStringLiteral("60");
    f.RPMFan = QStringLiteral("2400");
    f.KWFan = QStringLiteral("230");
    f.AMPFan = QStringLiteral("1,4");
    f.VoltFan = QStringLiteral("230");
    QString* bl[8] = {&f.dbL63, &f.dbL125, &f.dbL250, &f.dbL500, &f.dbL1000, &f.dbL2000, &f.dbL4000, &f.dbL8000};
    QString* ba[8] = {&f.dbA63, &f.dbA125, &f.dbA250, &f.dbA500, &f.dbA1000, &f.dbA2000, &f.dbA4000, &f.dbA8000};
    for (int k = 0; k < 8; ++k) {
        *bl[k] = QStringLiteral("60");
        *ba[k] = QStringLiteral("40");
    }
    // These two follow the loop, which would otherwise set them back to 40.
    f.dbA1000 = dbA1000;
    f.dbA8000 = dbA8000;
    return f;
}

// A program that cannot start, or prints nothing in 30 seconds, gives an empty text; pdfPages then
// returns -1.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString& pdf)
{ return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}); }
int pdfPages(const QString& pdf)
{
    for (const QString& l : run(QStringLiteral("pdfinfo"), {pdf}).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}
// The needle is matched against the raw line, with its column spacing; only the returned line has
// its runs of blanks reduced to one. No match gives an empty string.
QString lineWith(const QString& text, const QString& needle)
{
    for (const QString& l : text.split(u'\n'))
        if (l.contains(needle)) return l.simplified();
    return QString();
}
// The "x/N" page fields of the headers, in order.
QStringList pageFields(const QString& text)
{
    QStringList out;
    static const QRegularExpression re(QStringLiteral("Page :\\s+(\\d+/\\d+)"));
    for (auto it = re.globalMatch(text); it.hasNext();) out << it.next().captured(1);
    return out;
}

World::World()
{
    tree.buildSampleDatabases();
    tree.writeSampleMachineSettings();
    copyDir(kData + "/Drawings/TESSELUNITDV", tree.programDir + "Drawings/");
    copyDir(kData + "/Drawings/docs", tree.programDir + "Drawings/docs/");
    // The databases, settings and drawings are in place before the data module starts on the tree.
    dm = std::make_unique<kv::TDM1>(kv::tesselUnitDvProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
    dm->DataModuleCreate();
    dm->GS_CALCULATION = fakeExchanger;
    // The data module keeps the address of this World's duty, so a test can change duty.texts
    // between two prints.
    dm->S.Duty = &duty;
    dm->onMessage = [this](const QString& m) { messages << m; };
    kv::ui::messageHook() = [this](QWidget*, const QString& m) { messages << m; };
    kv::PlateUnitSeamsOf() = kv::PlateUnitSeams{};
    out = tree.root + QStringLiteral("/out/");
    QDir().mkpath(out);
    auto& set = dm->settings();
    const QString user = QStringLiteral("Commun\\User");
    set.writeString(user, "adresse1", "Kalvor Group");
    set.writeString(user, "username", "J. Martin");
    const QString lo = QStringLiteral("Commun\\LastOffre");
    set.writeString(lo, "societe", "Acme Buildings");
    set.writeString(lo, "concerne", "School Nord");
}

// The form goes while the data module it was built on still exists. The message hook is global and
// captures this World, so leaving it set would let a later message reach a destroyed object.
World::~World()
{
    form.reset();
    kv::ui::messageHook() = {};
    kv::PlateUnitSeamsOf() = kv::PlateUnitSeams{};
}

kv::PlateUnitState& World::st() { return kv::PlateUnitStateOf(*dm); }

void World::configure(int version, const QString& dbA1000, const QString& dbA8000)
{
    dm->S.ModeleHR = QStringLiteral("1000");
    dm->CalculGS(duty.texts[0], duty.texts[1], duty.texts[2], duty.texts[3], duty.texts[4], duty.texts[5]);
    form = std::make_unique<TFrm_Main>(*dm);
    form->FormActivate();
    // Version 0 is not clicked: the form's own starting choice stands.
    if (version != 0) form->wwRadioGroupVARD->clickItem(version);
    // The fans come after the version click, since a heater change resets them.
    setFans(dbA1000, dbA8000);
    kv::MyConditions& c = dm->S.MyConditions;
    c.PB = st().detailGrid.totalText;
    c.devise = QStringLiteral("EUR");
    c.remise = QStringLiteral("10");
    c.quantite = QStringLiteral("1");
    dm->S.ShowPrixBrut = true;
    dm->S.ShowPrixAvecDetail = true;
    dm->S.CoeffRemise = 1;
}

void World::setFans(const QString& dbA1000, const QString& dbA8000)
{
    st().FanPulsion = fan(dbA1000, dbA8000);
    st().FanExtraction = fan(dbA1000, dbA8000);
    st().FanPulsionChoisi = st().FanExtractionChoisi = true;
}

DocChoices World::choices() const { return DocChoicesOf(*form); }

// The adjust function edits a copy of the form's choices, so the next print starts from the form
// again. nochoix indexes the three titles and must be 0, 1 or 2. The path is returned even when
// printing fails; ok tells the outcome.
QString World::print(int nochoix, bool PEB, bool NS, bool LOT6, bool graph, const QString& name, bool* ok,
                     const std::function<void(DocChoices&)>& adjust)
{
    DocChoices c = choices();
    if (adjust) adjust(c);
    TFrm_Impressions f(*dm, st(), c);
    const QString path = out + name;
    f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    f.AllBox1.setFileName(path);
    f.AllBox1.setWantShow(false);
    static const char* kinds[] = {"Offre de prix", "Fiche technique", "Bon de commande"};
    const bool done = f.PrintOffreHRyPDF(QString::fromLatin1(kinds[nochoix]), nochoix, PEB, NS, LOT6, graph);
    if (ok) *ok = done;
    if (qEnvironmentVariableIsSet("KV_KEEP_PDF")) {
        QDir().mkpath(qEnvironmentVariable("KV_KEEP_PDF"));
        // QFile::copy does not overwrite, so the copy of an earlier run is removed first.
        QFile::remove(qEnvironmentVariable("KV_KEEP_PDF") + "/" + name);
        QFile::copy(path, qEnvironmentVariable("KV_KEEP_PDF") + "/" + name);
    }
    return path;
}

} // namespace tesseldoc
