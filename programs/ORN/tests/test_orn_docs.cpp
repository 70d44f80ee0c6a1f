// ORN's documents: the dispatch of the module blocks, the schema scale and plan geometry, the
// four kinds read back from their PDFs, a unit that overflows its first page, a failing job,
// the CSV lists, and the quotation road from the composer's print button.
#include "OrnTestProgram.h"

#include <ComposerDocuments.h>
#include <ComposerQuotation.h>
#include <ComposerRules.h>
#include <DmRecords.h>
#include <KvSys.h>
#include <OrnImpressions.h>
#include <PdfTestTools.h>
#include <QuotationFormBase.h>
#include <Src_Main.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace orntest;

namespace {

// Runs a command-line tool and returns what it wrote to standard output. It blocks for at most 20
// seconds; a tool that cannot be started gives an empty string, which the readers below turn into
// -1, an empty size or an empty text.
QString run(const char* tool, const QStringList& args) {
    QProcess p;
    p.start(QString::fromLatin1(tool), args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
QString pdfText(const QString& pdf) { return run("pdftotext", {"-layout", pdf, "-"}); }
// Reads the count after "Pages:", whose six characters mid(6) skips. Without such a line the
// result is -1, which no expected count can equal.
int pdfPages(const QString& pdf) {
    for (const QString& l : run("pdfinfo", {pdf}).split('\n'))
        if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return -1;
}
// The part of pdfinfo's line after the ten characters of "Page size:", width before height, in
// points.
QString pdfPageSize(const QString& pdf) {
    for (const QString& l : run("pdfinfo", {pdf}).split('\n'))
        if (l.startsWith("Page size:")) return l.mid(10).trimmed();
    return {};
}
// "n / N" as pdftotext gives it (the blanks may go).
bool hasPage(const QString& text, int n, int total) {
    // The word boundaries keep longer numbers out: looking for 1 of 3 does not match "11 / 3" or
    // "1 / 30".
    return text.contains(QRegularExpression(QString("\\b%1 ?/ ?%2\\b").arg(n).arg(total)));
}
// Splits a list at its CR LF line ends. The end of the last line leaves one empty piece, which is
// dropped; empty lines elsewhere stay and count. A file that cannot be opened gives an empty list,
// so check the size before indexing.
QStringList csvLines(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = QString::fromLatin1(f.readAll()).split("\r\n");
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// Must be called before the action that opens the dialog, because that action does not return
// until the dialog closes. The timer keeps ticking in the dialog's own event loop and runs the
// step once, on the first modal widget other than notThis. The captures are by value since this
// function has long returned by then.
void whenModal(std::function<void(QWidget*)> step, QWidget* notThis = nullptr) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, step, notThis] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == notThis) return;
        // Stopped before the step runs: the step may itself process events, and another tick would
        // then run it a second time.
        t->stop();
        t->deleteLater();
        step(w);
    });
    t->start();
}

// Opens the group and steps through its rows until the wanted drawing shows, 40 steps at most so
// that a missing one cannot loop for ever. The ASSERT leaves only this function, not the test that
// called it, and needs the void return type.
void pickRow(kv::TFrm_Main& f, int group, const char* dessin) {
    f.groupClick(group);
    for (int i = 0; i < 40 && !(f.browserRow() && f.browserRow()->dessin == dessin); ++i) f.nextClick();
    ASSERT_TRUE(f.browserRow() && f.browserRow()->dessin == dessin) << dessin;
}

// An ORN U3 row: fan, filter, MK3, damper, heater, silencer, MS, fan.
void composeU3(Program& pr) {
    // The form is taken from the data module of this Program; the model and the airflow are set
    // before the first module is placed.
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "ORN U3";
    pr.part().Edit1->setText("3000");
    f.show();
    for (auto [g, d] : std::initializer_list<std::pair<int, const char*>>{
             {8, "450001"}, {5, "450030"}, {6, "450040"}, {7, "450042"}, {10, "450050"}, {6, "450060"},
             {8, "450010"}, {8, "450001"}}) {
        // Each pair is a browser group and a drawing number; the order of the pairs is the order
        // of the modules in the unit.
        pickRow(f, g, d);
        // The 3-way box asks for the extract airflow: accepted as it stands.
        if (QString(d) == "450040") whenModal([](QWidget* w) { w->close(); }, &f);
        // Adds the row just picked. For the 3-way box this call waits in the dialog, so the timer
        // that closes it was started first, with the main form itself excluded.
        f.BitBtn1Click();
    }
}

// Outcome of one print. After a failure text stays empty and pages 0, and messages tells why.
struct Printed {
    bool ok = false;
    QString file, text;
    int pages = 0;
    QStringList messages;
};
// Prints one document to a PDF and reads it back. The kind is 0 for the quotation, 1 for the
// technical sheet, 2 for the order and 3 for the plan; it also picks the title from kinds, so any
// other value would read past that table.
Printed print(Program& pr, const QString& dir, const char* name, int kind, bool lot6 = false) {
    Printed r;
    r.file = dir + "/" + name;
    orn::TFrm_Impressions f(pr.dm());
    // Failures are gathered here so that a test can count them and look at their wording.
    f.onFailure = [&](const QString& t) { r.messages << t; };
    f.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
    f.AllBox1.setFileName(r.file);
    f.AllBox1.setWantShow(false);
    static const char* kinds[] = {"txt0077", "txt0078", "txt0277", "txt0027"};
    // Written on every call, so that a technical sheet does not leave its choice behind for the
    // next print from the same Program.
    pr.dm().S.ChoixFicheTechnique = kind == 1;
    r.ok = f.PrintOffrePDF(pr.dm().Text(kinds[kind]), kind, lot6);
    // Read back only after a success: after a failure an earlier file may still lie at this path,
    // and its text would pass for the new one.
    if (r.ok) {
        r.text = pdfText(r.file);
        r.pages = pdfPages(r.file);
    }
    return r;
}

// Fills the customer and user settings and the price conditions that the documents print. Call it
// before printing, since the tests look for these very words in the PDF text.
void setCustomer(Program& pr) {
    auto& st = pr.dm().settings();
    st.writeString("Commun\\LastOffre", "societe", "Acme Buildings");
    st.writeString("Commun\\LastOffre", "NomContact", "Jansen");
    st.writeString("Commun\\User", "adresse1", "Kalvor street 1");
    st.writeString("Commun\\User", "username", "tester");
    // What the quotation form leaves for the price block.
    kv::MyConditions& c = kv::ConditionsOffre(pr.dm().S);
    c.PB = "12500";
    c.remise = "25";
    c.quantite = "1";
    c.paiement = "30 days";
    c.delai = "6 weeks";
    c.validite = "3 months";
    c.commentaires1 = "Delivered in modules";
}

} // namespace

TEST(OrnDocLayout, SchemaScaleAndThePlanRow) {
    kv::ComposerState s;
    s.NbModules = 3;
    const int widths[] = {200, 300, 500};
    for (int k = 1; k <= 3; ++k) {
        s.Modules[size_t(k)].imagewidth = widths[k - 1];
        s.Modules[size_t(k)].imageheight = 300;
    }
    EXPECT_FLOAT_EQ(kv::composer::GraphicScale(s, false), 0.36f);
    EXPECT_FLOAT_EQ(kv::composer::GraphicScale(s, true), 0.58f);
    // The third module keeps its width in the array but is no longer counted: 200 + 300 = 500.
    s.NbModules = 2; // W = 500
    EXPECT_FLOAT_EQ(kv::composer::GraphicScale(s, false), 0.41f);
    EXPECT_FLOAT_EQ(kv::composer::GraphicScale(s, true), 0.9f);
    s.NbModules = 3;
    s.NbLignes = 1;
    s.Lignes[1].libelle = "Fan";
    // The plan is run through a kit in counting mode, with no output file named; what the test
    // reads is the geometry left in the state.
    kv::PdfKit kit(kv::PdfKit::Mode::Count);
    kit.setOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(kit.beginDoc());
    int pc = 0, pb = 0, np = 1;
    kv::eco::DocContext ctx;
    ctx.kit = &kit;
    // The layout is written in units of a page 674.4 wide and 467.6 high when lying on its side.
    // The factors turn these units into those of the kit.
    ctx.echelleX = kit.pageWidth() / 674.4;
    ctx.echelleY = kit.pageHeight() / 467.6;
    // The context holds pointers to these locals, so they must outlive it; pc is read again after
    // the page has been printed.
    ctx.posCourante = &pc;
    ctx.posBloc = &pb;
    ctx.noPage = &np;
    // Each text key stands for itself, so this test needs no language table.
    ctx.text = [](const QString& k) { return k; };
    kv::composer::PlanPageValues v;
    kv::composer::PrintComposerPlanPage(ctx, s, v);
    kit.endDoc();
    // 0,58 in single precision lies a little below 0,58.
    EXPECT_EQ(s.Modules[1].schemawidth, 115);
    // The products are cut off, not rounded: 300 x 0.58 just misses 174 and gives 173.
    EXPECT_EQ(s.Modules[2].schemawidth, 173);
    EXPECT_EQ(s.Modules[3].schemawidth, 289);
    EXPECT_EQ(s.Modules[1].schemaleft, 31);
    // Each module starts where the one before it ends: 31 + 115 = 146, then 146 + 173 = 319.
    EXPECT_EQ(s.Modules[2].schemaleft, 146);
    EXPECT_EQ(s.Modules[3].schemaleft, 319);
    EXPECT_EQ(s.Modules[1].schemaheight, 173);
    // Whole-number division: 450 - 173 = 277, and a third of that is 92.
    EXPECT_EQ((450 - s.Modules[1].schemaheight) / 3, 92);
    EXPECT_EQ(pc, 330);
}

TEST(OrnDocDispatch, BlocksByModuleCodeAndLabel) {
    using orn::BlockKind;
    // Builds a grid of pairs of module code and label. Lines count from 1, so j is raised before
    // it is used and ends as the line count.
    auto state = [](std::initializer_list<std::pair<const char*, const char*>> lines) {
        kv::ComposerState s;
        int j = 0;
        for (auto [sing, label] : lines) {
            ++j;
            s.Lignes[size_t(j)].sing = sing;
            s.Lignes[size_t(j)].libelle = label;
        }
        s.NbLignes = j;
        return s;
    };
    // Fans without a 3-way box: Ventilo3 and a blank caption.
    auto b = orn::DispatchBlocks(state({{"ZEK", "fan"}, {"G4", "filter"}, {"ZEK", "fan"}}), false, false);
    // Both fans come before the filter that stands between them in the grid: blocks follow the
    // order of their kinds, not of the lines. The line field keeps the place in the grid, hence 3
    // for the second fan.
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[0].kind, BlockKind::Fan);
    EXPECT_EQ(b[1].kind, BlockKind::Fan);
    EXPECT_EQ(b[1].line, 3);
    EXPECT_FALSE(b[0].extractFan);
    EXPECT_TRUE(b[0].captionKey.isEmpty());
    EXPECT_EQ(b[2].kind, BlockKind::Filter);
    // Box at 3, fans at 1 and 5.
    b = orn::DispatchBlocks(state({{"ZEK", ""}, {"CT", ""}, {"MK3", ""}, {"CT", ""}, {"ZEK", ""}}), false, false);
    ASSERT_GE(b.size(), 2);
    // The box divides the unit: the fan before it gets the first caption, and the one after it
    // gets the second and counts as the extract fan.
    EXPECT_EQ(b[0].captionKey, "txt0358");
    EXPECT_FALSE(b[0].extractFan);
    EXPECT_EQ(b[1].captionKey, "txt0359");
    EXPECT_TRUE(b[1].extractFan);
    // Unlike the two AU labels below, each damper line keeps a block of its own.
    int dampers = 0;
    for (const auto& x : b) dampers += x.kind == BlockKind::Damper;
    EXPECT_EQ(dampers, 2);
    // "RKW" is no heater code; its label asks for the heater control; two AU labels, one block.
    b = orn::DispatchBlocks(state({{"RKW", "RKW electric heater"}, {"KW", "KW heater"}, {"AU", "AU hood"},
                                   {"AU", "AU hood"}, {"FCA", "FCA filter"}, {"MS", "MS"}, {"MS", "MS"}}),
                            true, false);
    QVector<BlockKind> kinds;
    for (const auto& x : b) kinds << x.kind;
    EXPECT_EQ(kinds, (QVector<BlockKind>{BlockKind::Heater, BlockKind::HeaterControl, BlockKind::FilterFCA,
                                         BlockKind::AUVK, BlockKind::VEXBA, BlockKind::MS}));
    EXPECT_EQ(b[1].line, 1);
    // Two MS lines share one block, which carries their number.
    EXPECT_EQ(b.last().qty, 2);
}

TEST(OrnDocuments, TheFourKindsReadBack) {
    Program pr;
    setCustomer(pr);
    composeU3(pr);
    QTemporaryDir dir;
    auto& dm = pr.dm();
    const QString range = dm.Text("txt0925");
    const QString designation = kv::composer::UnitDesignation(pr.S(), "ORN U3", "ORN", range, false);
    // The range's name takes the place of "ORN", and the rest of the model's name follows it.
    EXPECT_TRUE(designation.startsWith(range + " U3")) << designation.toStdString();
    EXPECT_TRUE(designation.endsWith(" - (3000 m³/h)"));

    const Printed q = print(pr, dir.path(), "offer.pdf", 0);
    ASSERT_TRUE(q.ok) << q.messages.join("|").toStdString();
    // The description and eight module blocks pass the conditions lines: the silencer's block
    // and those after it go on to a second page, the prices on the third.
    EXPECT_EQ(q.pages, 3);
    // Each page must carry its own number and the same total of 3.
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(hasPage(q.text, n, 3)) << n;
    EXPECT_TRUE(q.text.contains(dm.Text("txt0378") + " (" + dm.Text("txt0358") + ")"));
    EXPECT_TRUE(q.text.contains(dm.Text("txt0378") + " (" + dm.Text("txt0359") + ")"));
    // The key is given as the failure message, since the texts themselves come from the language
    // table.
    for (const char* key : {"txt0296", "txt0362", "txt0298", "txt0334", "txt0340", "txt0300"})
        EXPECT_TRUE(q.text.contains(dm.Text(key))) << key;
    EXPECT_TRUE(q.text.contains(dm.Text("txt0077") + " " + range));
    {
        // The title right-aligned in 85..450: no technology logo takes the header's right end.
        QVector<pdftest::PageBox> sizes;
        const QVector<pdftest::Word> words = pdftest::words(q.file, &sizes);
        const QString last = range.split(' ', Qt::SkipEmptyParts).last();
        const pdftest::Word* w = nullptr;
        for (const pdftest::Word& x : words)
            if (x.page == 1 && x.text == last && x.box.top() < 30 * sizes[0].height / 674.4) w = &x;
        ASSERT_NE(w, nullptr);
        // Turns points back into layout units by the page's width over 467.6. On a page 595 points
        // wide, a right edge at 450 units lies at about 572.6 points; two units of play are
        // allowed.
        EXPECT_NEAR(w->box.right() / (sizes[0].width / 467.6), 450, 2);
    }
    EXPECT_TRUE(q.text.contains("Acme Buildings"));
    EXPECT_TRUE(q.text.contains("Modular air-handling unit ORN"));
    // The non-empty lines among the first thirty: the empty one is left out, the 31st not read.
    EXPECT_TRUE(q.text.contains("Documentation: quotation, technical sheet"));
    EXPECT_FALSE(q.text.contains("Spare filters and maintenance kits"));
    EXPECT_TRUE(q.text.contains(dm.Text("txt0354")));
    EXPECT_TRUE(q.text.contains(dm.Text("txt0311")));
    EXPECT_TRUE(q.text.contains(dm.Text("txt0314") + " :"));
    EXPECT_TRUE(q.text.contains("Kalvor street 1"));
    EXPECT_TRUE(q.text.contains("mm (L)"));
    EXPECT_TRUE(q.text.contains(pr.S().Lignes[1].codeid));

    // The technical sheet keeps the three pages, but two texts found in the quotation above must
    // be absent and one of its own present.
    const Printed t = print(pr, dir.path(), "sheet.pdf", 1);
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.pages, 3);
    EXPECT_TRUE(t.text.contains(dm.Text("txt0771")));
    EXPECT_FALSE(t.text.contains(dm.Text("txt0311")));
    EXPECT_FALSE(t.text.contains(dm.Text("txt0314") + " :"));

    const Printed o = print(pr, dir.path(), "order.pdf", 2);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.pages, 1);
    EXPECT_TRUE(hasPage(o.text, 1, 1));
    EXPECT_FALSE(o.text.contains("Modular air-handling unit ORN"));
    // The same order with the last argument set: one page more, and the total in the page numbers
    // grows with it.
    const Printed o6 = print(pr, dir.path(), "order6.pdf", 2, true);
    ASSERT_TRUE(o6.ok);
    EXPECT_EQ(o6.pages, 2);
    EXPECT_TRUE(hasPage(o6.text, 1, 2));
    EXPECT_TRUE(o6.text.contains(dm.Text("txt0724")));
    EXPECT_TRUE(o6.text.contains("Kalvor Group")); // the row's maker: the sheet has its body

    const Printed pl = print(pr, dir.path(), "plan.pdf", 3);
    ASSERT_TRUE(pl.ok);
    EXPECT_EQ(pl.pages, 1);
    // The longer side comes first, so the page lies on its side.
    EXPECT_TRUE(pdfPageSize(pl.file).startsWith("842 x 595")) << pdfPageSize(pl.file).toStdString();
    EXPECT_TRUE(pl.text.contains("Acme Buildings"));
    EXPECT_TRUE(pl.text.contains("mm (L)"));
    EXPECT_TRUE(pl.text.contains(dm.Text("txt0300"))); // the MS schema

    // 50 mm panels: every code framed by "*".
    pr.S().PE50 = true;
    const Printed pe = print(pr, dir.path(), "pe.pdf", 0);
    ASSERT_TRUE(pe.ok);
    EXPECT_TRUE(pe.text.contains("*" + pr.S().Lignes[1].codeid + "*"));
    // Put back because the prints that follow share this state.
    pr.S().PE50 = false;
    // Without the plan on the offer: the empty frame, no schema.
    pr.S().PlanSurOffre = false;
    const Printed np = print(pr, dir.path(), "noplan.pdf", 0);
    ASSERT_TRUE(np.ok);
    EXPECT_FALSE(np.text.contains("mm (L)"));
    pr.S().PlanSurOffre = true;
    kv::Frm_Main(dm).hide();
    kv::composer::NouveauGroupe(pr.S());
}

TEST(OrnDocuments, ATenModuleUnitOverflowsItsFirstPage) {
    Program pr;
    setCustomer(pr);
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "ORN U3";
    pr.part().Edit1->setText("3000");
    f.show();
    for (const char* d : {"450001", "450042", "450042", "450042", "450042", "450042", "450042", "450042", "450040",
                          "450001"}) {
        // The group follows from the drawing: 8 for the fans, 6 for the box and 7 for the dampers.
        // One fan, seven dampers, the box and a fan make the ten modules.
        pickRow(f, QString(d) == "450001" ? 8 : QString(d) == "450040" ? 6 : 7, d);
        if (QString(d) == "450040") whenModal([](QWidget* w) { w->close(); }, &f);
        f.BitBtn1Click();
    }
    ASSERT_EQ(pr.S().NbModules, 10);
    // Module blocks 100 units high, each printing its line.
    int drawn = 0;
    // A fixed height makes the page breaks independent of what the real blocks contain. It must
    // agree with the 100 units by which draw moves on.
    orn::moduleBlockHooks().height = [](const kv::ComposerState&, const orn::ModuleBlock&) { return 100; };
    orn::moduleBlockHooks().draw = [&](kv::eco::DocContext& c, kv::ComposerState&, const orn::ModuleBlock& b,
                                       const kv::TZEK_fans*, const QString&, int start) {
        kv::eco::DocPen p(c);
        // The frame stops 2 units short of the block's height, which leaves a gap before the next
        // one.
        p.frame(30, start, 450, start + 98);
        p.text(35, start + 4, QString("BLOCK LINE %1").arg(b.line));
        // Both positions move to the end of the block, so the next one starts below it.
        p.PosCourante() = p.PosBloc() = start + 100;
        ++drawn;
    };
    QTemporaryDir dir;
    const Printed q = print(pr, dir.path(), "ten.pdf", 0);
    // Cleared straight after the print and before any ASSERT can leave the test: draw refers to
    // the local counter, and the hooks would otherwise outlive it.
    orn::moduleBlockHooks() = {};
    ASSERT_TRUE(q.ok) << q.messages.join("|").toStdString();
    // Two fans, seven dampers, the box and its grille: eleven blocks, drawn in both passes.
    EXPECT_EQ(drawn, 2 * 11);
    EXPECT_GE(q.pages, 3);
    for (int n = 1; n <= q.pages; ++n) EXPECT_TRUE(hasPage(q.text, n, q.pages)) << n;
    QStringList lines;
    for (auto m = QRegularExpression("BLOCK LINE (\\d+)").globalMatch(q.text); m.hasNext();) lines << m.next().captured(1);
    // Each block must be printed once in the finished file; one lost or repeated at a page break
    // would change the count of 11.
    EXPECT_EQ(lines.size(), 11) << q.text.toStdString();
    f.hide();
    kv::composer::NouveauGroupe(pr.S());
}

TEST(OrnDocuments, AFailingJobLeavesTheEarlierFile) {
    Program pr;
    setCustomer(pr);
    composeU3(pr);
    QTemporaryDir dir;
    const QString file = dir.path() + "/offer.pdf";
    {
        // The inner block closes the file before printing starts, so its content is on disk and
        // the file is free to be replaced.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    pr.S().Lignes[2].prix = "12a"; // not a price
    const Printed bad = print(pr, dir.path(), "offer.pdf", 0);
    EXPECT_FALSE(bad.ok);
    // One message for the failure, and it quotes the price that could not be read.
    ASSERT_EQ(bad.messages.size(), 1);
    EXPECT_TRUE(bad.messages[0].contains("12a")) << bad.messages[0].toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old content must be untouched, so the failed job may neither empty the file nor leave
    // half a document in it.
    EXPECT_EQ(f.readAll(), "earlier");
    // An override cursor must be taken back on the way out of a failure too.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A folder that does not exist: told, nothing written.
    const Printed nowhere = print(pr, dir.path() + "/missing/folder", "x.pdf", 2);
    EXPECT_FALSE(nowhere.ok);
    EXPECT_EQ(nowhere.messages.size(), 1);
    EXPECT_FALSE(QFile::exists(dir.path() + "/missing/folder/x.pdf"));
    kv::Frm_Main(pr.dm()).hide();
    kv::composer::NouveauGroupe(pr.S());
}

TEST(OrnCsv, MountedLinesLastAccessoriesByQuantityAndNoStaleOptions) {
    kv::ComposerState s;
    const char* codes[] = {"010002", "100002", "100003", "123456"};
    const char* monte[] = {"1", "1", "0", "1"};
    s.NbLignes = 4;
    for (int j = 1; j <= 4; ++j) {
        s.Lignes[size_t(j)].codeid = codes[j - 1];
        s.Lignes[size_t(j)].libelle = QString("Line %1; part").arg(j);
        s.Lignes[size_t(j)].monte = monte[j - 1];
    }
    // Three places each, of which one is filled; the blank ones must give no row.
    QVector<kv::MyAccessories> base(3), option(3);
    base[0].id = "370029";
    base[0].quantite = "3";
    base[0].libelle = "Controller";
    base[0].monte = "1";
    QTemporaryDir dir;
    const QString path = dir.path() + "/offer";
    {
        // An option list left by an earlier run under the same name. With no option to write it
        // must disappear, or it would be taken for part of the new offer.
        QFile stale(path + "_IdOption.csv");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("old");
    }
    kv::Clock::setOverride([] { return QDateTime(QDate(2023, 5, 24), QTime(12, 0)); });
    // The clock is read at each call, so the same function serves on both sides of the date once
    // the override changes.
    auto erp = [](const QString& c) {
        // The data module's rule: "C_" before 25 May 2023, "G" for the listed codes from then on.
        const bool before = kv::Clock::now() < QDateTime(QDate(2023, 5, 25), QTime(0, 0));
        if (before) return "C_" + c;
        return c == "010002" ? "G" + c : c;
    };
    kv::OffreCsvError e;
    ASSERT_TRUE(kv::composer::ComposerCsvLists(s, "ORN U3 ", base, option, 3, erp).write(path, e));
    const QStringList l = csvLines(path + "_IdBase.csv");
    // The header, the four lines, then the accessory of quantity 3 as three rows of one piece
    // each.
    ASSERT_EQ(l.size(), 1 + 4 + 3);
    EXPECT_EQ(l[0], "Codeid; Qty; Description; Mounted");
    EXPECT_EQ(l[1], "C_100003;1;ORN U3 Line 3, part;0");
    EXPECT_EQ(l[2], "C_123456;1;ORN U3 Line 4, part;1");
    EXPECT_EQ(l[3], "C_010002;1;ORN U3 Line 1, part;1");
    EXPECT_EQ(l[4], "C_100002;1;ORN U3 Line 2, part;1");
    EXPECT_EQ(l[5], "C_370029;1;Controller;1");
    EXPECT_EQ(l[7], l[5]);
    EXPECT_FALSE(QFile::exists(path + "_IdOption.csv"));
    // From 25 May 2023 and with an accessory delivered apart.
    kv::Clock::setOverride([] { return QDateTime(QDate(2023, 5, 25), QTime(0, 0)); });
    // The clock now stands exactly at midnight of the 25th, the first moment at which the new
    // codes hold.
    option[0].id = "370030";
    option[0].quantite = "1";
    option[0].libelle = "Spare filters";
    option[0].monte = "0";
    ASSERT_TRUE(kv::composer::ComposerCsvLists(s, "ORN U3 ", base, option, 3, erp).write(path, e));
    EXPECT_EQ(csvLines(path + "_IdBase.csv")[3], "G010002;1;ORN U3 Line 1, part;1");
    // The option list exists again with its header and a single row; the two blank options add
    // none, and this code has no prefix.
    EXPECT_EQ(csvLines(path + "_IdOption.csv"), (QStringList{"Codeid; Qty; Description; Mounted", "370030;1;Spare filters;0"}));
    // All mounted: grid order.
    for (int j = 1; j <= 4; ++j) s.Lignes[size_t(j)].monte = "1";
    ASSERT_TRUE(kv::composer::ComposerCsvLists(s, "ORN U3 ", base, {}, 3, erp).write(path, e));
    EXPECT_TRUE(csvLines(path + "_IdBase.csv")[1].startsWith("G010002;"));
    // The override is shared by the whole program, so it is lifted for the tests that follow.
    kv::Clock::setOverride({});
}

TEST(OrnQuotationRoad, PrintButtonQuotationFormPdfAndLists) {
    Program pr;
    setCustomer(pr);
    composeU3(pr);
    auto& S = pr.S();
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    for (int j = 1; j <= S.NbLignes; ++j)
        if (S.Lignes[size_t(j)].sing == "ZEK") S.FanConfirmed[size_t(j)] = true; // both fans confirmed
    // Set together with the fan confirmations before MAJPanel, so that the panel is refreshed from
    // the finished state.
    S.OptionsVues = true;
    f.MAJPanel();
    // Asks for the CSV lists next to the PDF; the line below turns the CRM link off, so this road
    // needs no database.
    pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", true);
    pr.dm().settings().writeInteger("CrmSQL", "LinkedWithCRMKVG", 0);
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/road.pdf";
    // Answers the file dialog with a fixed path. These functions and the message one refer to
    // locals of this test, which is why they are reset as soon as the print button returns.
    kv::ComposerQuotationUi().savePdfFile = [&](QWidget*) { return pdf; };
    kv::ComposerQuotationUi().openUrl = [](const QUrl&) {};
    QStringList told;
    kv::ComposerQuotationUi().message = [&](QWidget*, const QString& t) { told << t; };
    bool seen = false;
    // Started before BitBtn6Click, which waits for the quotation form. An ASSERT in here leaves
    // only the lambda, so seen tells the test whether the form was really found.
    whenModal([&](QWidget* w) {
        auto* q = dynamic_cast<kv::quotation::QuotationFormBase*>(w);
        ASSERT_NE(q, nullptr) << w->metaObject()->className();
        seen = true;
        q->BitBtn2->click();
        // Closed by hand if it is still open after printing; otherwise BitBtn6Click would not
        // return.
        if (QApplication::activeModalWidget() == q) q->close();
    }, &f);
    f.BitBtn6Click();
    kv::ComposerQuotationUi() = {};
    ASSERT_TRUE(seen);
    ASSERT_TRUE(QFile::exists(pdf)) << told.join("|").toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(pr.dm().Text("txt0077") + " " + pr.dm().Text("txt0925")));
    EXPECT_TRUE(text.contains("Acme Buildings"));
    EXPECT_EQ(pdfPages(pdf), 3);
    // The list's name is that of the PDF without its extension: road.pdf gives road_IdBase.csv.
    const QStringList base = csvLines(dir.path() + "/road_IdBase.csv");
    ASSERT_GE(base.size(), 9); // header and the eight modules' coded lines at least
    EXPECT_TRUE(base.join("\n").contains(S.Lignes[1].codeid));
    // Each line described as the price grid shows it: the model's name and the line's label.
    EXPECT_TRUE(base.join("\n").contains(u';' + f.StringGrid1->cell(1, 0) + u';')) << base.join("\n").toStdString();
    f.hide();
    kv::composer::NouveauGroupe(S);
}

int main(int argc, char** argv) {
    // As in any Qt widget test program, the application exists before the first form and lasts
    // until the tests are done.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
