/*
 * Builds a full run environment for the document tests: a program tree with databases and
 * drawings, a started data module and a configured unit. The constructor prepares the tree and the
 * module, configure() opens the form that choices() and print() then read, and print() passes the
 * choices through adjustChoices before writing a PDF. The free functions read that PDF back
 * through pdftotext and pdfinfo. Messages of the data module and of the UI hook gather in one
 * list. The hook and the seams are global, so the world built last receives the UI messages.
 */
#include "DocWorld.h"

#include <KvUi.h>
#include <ParioDvProfile.h>
#include <ParioSeams.h>

#include <QDir>
#include <QFile>
#include <QProcess>

namespace pariodoc {

namespace {
const QString kData = QStringLiteral(KV_DATA_DIR);

// 80 % recovery, pressure drops 90 / 85 Pa, state 0 with results.
void fakeExchanger(double* in, double* out)
{
    // Positions not overwritten below report their own index, so out[16] reads 16.
    for (int k = 0; k < 37; ++k) out[k] = k;
    out[0] = 0;
    for (int k = 0; k < 9; ++k) out[k + 1] = in[k];
    // With the default duty, -10 °C against 22 °C, 80 % of 32 K is 25,6 K: the supply leaves at
    // 15,6 °C and the extract air at -3,6 °C.
    out[13] = in[2] + 0.8 * (in[5] - in[2]);
    out[26] = in[5] - 0.8 * (in[5] - in[2]);
    out[22] = 90;
    out[35] = 85;
}

// Takes the files of one folder only, so Drawings and Drawings/docs need a call each. `to` must
// end with a slash, because the file name is appended directly; a file already there is not
// overwritten.
void copyDir(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDir src(from);
    for (const QString& f : src.entryList(QDir::Files)) QFile::copy(src.filePath(f), to + f);
}

kv::MyFan fan(const QString& kw)
{
    kv::MyFan f;
    f.modelefan = QStringLiteral("R3G250-PARIO");
    f.nbrefan = QStringLiteral("1");
    f.debitfan = QStringLiteral("1000");
    f.PstatIntFan = QStringLiteral("150");
    f.PstatExtFan = QStringLiteral("200");
    f.PstatDispoFan = QStringLiteral("50");
    f.RPMFan = QStringLiteral("2500");
    f.KWFan = kw;
    f.AMPFan = QStringLiteral("1,2");
    f.VoltFan = QStringLiteral("230");
    const char* l[8] = {"63,01", "66,2", "68,2", "67,0", "65,1", "62,3", "58,7", "52,9"};
    const char* a[8] = {"36,8", "50,1", "59,6", "63,8", "65,1", "63,5", "59,7", "51,8"};
    // The four arrays run through the bands in the same order, so index k must mean the same band
    // in each.
    QString* bl[8] = {&f.dbL63, &f.dbL125, &f.dbL250, &f.dbL500, &f.dbL1000, &f.dbL2000, &f.dbL4000, &f.dbL8000};
    QString* ba[8] = {&f.dbA63, &f.dbA125, &f.dbA250, &f.dbA500, &f.dbA1000, &f.dbA2000, &f.dbA4000, &f.dbA8000};
    for (int k = 0; k < 8; ++k) {
        *bl[k] = QString::fromLatin1(l[k]);
        *ba[k] = QString::fromLatin1(a[k]);
    }
    return f;
}
} // namespace

DocWorld::DocWorld()
{
    tree.buildSampleDatabases();
    // The installation's machine settings: the compliance page prints its limit and verdict.
    tree.writeMachineSettings("[Kalvor Group\\PARIO DV Serie\\Customize]\n"
                              "PrintSFPintLimiteYesNo.Visible=True\nPrintLot6ComplianceYesNo.Visible=True\n");
    copyDir(kData + "/Drawings/PARIODV", tree.programDir + "Drawings/");
    copyDir(kData + "/Drawings/docs", tree.programDir + "Drawings/docs/");
    // The fan selection library's data, for the library fan form of twelve models.
    QFile::copy(kData + "/FanSelection/FanSelectionData.xml", tree.programDir + "FanSelectionData.xml");
    // The module works on the tree's copies, so a test may delete a drawing or change a table
    // without touching the source data.
    dm = std::make_unique<kv::TDM1>(kv::parioDvProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
    dm->DataModuleCreate();
    // A test that needs another exchanger replaces both pointers before configure(), which already
    // rates the unit.
    dm->GS_CALCULATION = fakeExchanger;
    dm->GS_K_CALCULATION = fakeExchanger;
    // The module keeps a pointer to the member, so a test sets another working point by changing
    // duty.texts before configure().
    dm->S.Duty = &duty;
    dm->onMessage = [this](const QString& m) { messages << m; };
    kv::ui::messageHook() = [this](QWidget*, const QString& m) { messages << m; };
    pario::Seams() = pario::ParioSeams{};
    out = tree.root + QStringLiteral("/out/");
    QDir().mkpath(out);
}

DocWorld::~DocWorld()
{
    // The form goes while the data module and the hook it may use still exist. The hook is cleared
    // next, as its lambda holds this world's address; resetting the seams keeps a replacement from
    // reaching the next test.
    form.reset();
    kv::ui::messageHook() = {};
    pario::Seams() = pario::ParioSeams{};
}

pario::ParioState& DocWorld::st() { return pario::StateOf(*dm); }

void DocWorld::configure(const QString& model)
{
    auto& set = dm->settings();
    const QString user = QStringLiteral("Commun\\User");
    set.writeString(user, "adresse1", "Kalvor Group");
    set.writeString(user, "adresse2", "Rue des Ateliers 12");
    set.writeString(user, "tel", "+32 4 123 45 67");
    set.writeString(user, "username", "J. Martin");
    const QString lo = QStringLiteral("Commun\\LastOffre");
    set.writeString(lo, "societe", "Acme Buildings");
    set.writeString(lo, "NomContact", "Dupont");
    set.writeString(lo, "concerne", "School Nord");
    set.writeString(lo, "references", "Q-2026-031");

    dm->S.ModeleHR = model;
    // The texts must hold at least six entries; texts[0] is the one dutyText(1) returns.
    dm->CalculGS(duty.texts[0], duty.texts[1], duty.texts[2], duty.texts[3], duty.texts[4], duty.texts[5]);
    form = std::make_unique<pario::TFrm_Main>(*dm);
    form->FormActivate();
    // Follows the activation, since a change of options resets the fans.
    setFans();

    kv::MyConditions& c = dm->S.MyConditions;
    // The total is taken once, after the form has priced the unit; later changes to the grid do
    // not reach it.
    c.PB = st().detailGrid.totalText;
    c.devise = QStringLiteral("EUR");
    c.remise = QStringLiteral("25");
    c.quantite = QStringLiteral("2");
    c.delai = QStringLiteral("6 weeks");
    c.paiement = QStringLiteral("30 days");
    c.validite = QStringLiteral("3 months");
    dm->S.ShowPrixBrut = true;
    dm->S.ShowPrixAvecDetail = true;
    // Gross prices with a neutral factor; a test of net prices has to change both ShowPrixBrut and
    // CoeffRemise.
    dm->S.CoeffRemise = 1;
    dm->S.ChoixFicheTechnique = false;
}

void DocWorld::setFans()
{
    st().FanPulsion = fan(QStringLiteral("120"));
    st().FanExtraction = fan(QStringLiteral("120"));
    st().FanPulsionChoisi = st().FanExtractionChoisi = true;
}

pario::DocChoices DocWorld::choices() const
{
    // Needs configure() first, as the form does not exist before it.
    return pario::DocChoicesOf(*form);
}

QString DocWorld::print(int nochoix, bool PEB, bool NS, bool LOT6, bool graph, const QString& name, bool* ok)
{
    pario::DocChoices c = choices();
    // The adjuster changes this local copy, so the form keeps its own choices between two prints.
    if (adjustChoices) adjustChoices(c);
    pario::TFrm_Impressions f(*dm, st(), c);
    const QString path = out + name;
    f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    f.AllBox1.setFileName(path);
    f.AllBox1.setWantShow(false);
    // Kinds from 3 up share the last title, while nochoix itself is passed on unchanged; it must
    // not be negative. The path is returned even when printing fails, so only `ok` tells the
    // outcome.
    static const char* kinds[] = {"Offre de prix", "Fiche technique", "Bon de commande", "Autre"};
    const bool done = f.PrintOffreHRkPDF(QString::fromLatin1(kinds[std::min(nochoix, 3)]), nochoix, PEB, NS, LOT6, graph);
    if (ok) *ok = done;
    return path;
}

void DocWorld::addCoil(const QString& application)
{
    kv::Mybatterie& b = st().NVBA;
    b = kv::Mybatterie{};
    b.NVapplication = application;
    b.NVmodele = QStringLiteral("CW-450-4R");
    b.NVrangs = QStringLiteral("4");
    b.NVcircuits = QStringLiteral("8");
    b.NVPuissanceTotal = QStringLiteral("6,20");
    b.NVPuissanceSensible = QStringLiteral("4,80");
    b.NVTAirIn = QStringLiteral("28,0");
    b.NVTAirOut = QStringLiteral("16,0");
    b.NVHRIn = QStringLiteral("50,0");
    b.NVHROut = QStringLiteral("85,0");
    b.NVAirDebit = QStringLiteral("3600");
    b.NVVitesseAir = QStringLiteral("2,10");
    b.NVPDCAir = QStringLiteral("48");
    b.NVRaccordement = QStringLiteral("3/4\"");
    b.NVfluide = QStringLiteral("Water");
    b.NVGlycol = QStringLiteral("0");
    b.NVEauTIn = QStringLiteral("7,0");
    b.NVEauTOut = QStringLiteral("12,0");
    b.NVEauDebit = QStringLiteral("1066");
    b.NVPDCEau = QStringLiteral("12,40");
    kv::PriceGrid& g = st().coilGrid;
    g = kv::PriceGrid{};
    g.lines = {kv::PriceLine{QStringLiteral("120010"), QStringLiteral("Chilled-water coil"), QStringLiteral("900,00"),
                             QStringLiteral("EUR"), QStringLiteral("4"), QStringLiteral("0")},
               kv::PriceLine{QStringLiteral("220010"), QStringLiteral("Duct section with drain tray"),
                             QStringLiteral("140,00"), QStringLiteral("EUR"), QStringLiteral("4"), QStringLiteral("0")}};
    // The sum of the two lines, 900 + 140, entered by hand as number and as text; a changed line
    // price needs both changed too.
    g.total = 1040;
    g.totalText = QStringLiteral("1040,00");
    g.currency = QStringLiteral("EUR");
    // Replaces an adjuster set earlier, so a test that wants more changes wraps this one. The
    // application item stays 2 whatever `application` text was passed.
    adjustChoices = [](pario::DocChoices& c) {
        c.coil = true;
        c.coilApplication = 2;
    };
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    // The layout option keeps a label and its value on one line, which lineWith() relies on, and
    // "-" sends the text to standard output. Pages are separated by form feeds; a tool that does
    // not start gives an empty text.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    // No page count was reported, for instance because the PDF does not exist.
    return -1;
}

QString lineWith(const QString& text, const QString& needle)
{
    // Only the first match counts, with runs of blanks reduced to one. Without a match the result
    // is empty, and a search in it gives -1.
    for (const QString& l : text.split(u'\n'))
        if (l.contains(needle)) return l.simplified();
    return QString();
}

QString squeeze(QString s) { return s.remove(u' '); }

} // namespace pariodoc
