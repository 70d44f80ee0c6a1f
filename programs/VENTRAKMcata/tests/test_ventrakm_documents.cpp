// VENTRA KM's documents read back from the PDF (pdftotext, pdfinfo): the kinds and their real
// page totals, the technical blocks by configuration, the options page, supply and production,
// the estimate, the quotation forms' values and the road from the quotation button to the
// saved PDF in real modal loops.
#include "KvModal.h"
#include "VentraKmDocFixture.h"

#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace kv;
using namespace vkmtest;


TEST(VentraKmDocuments, KindsCarryTheRealPageTotalAndTheirParts) {
    Docs d;
    struct Case { int kind; bool technical; int notices; };
    for (Case c : {Case{0, true, 1}, Case{1, true, 2}, Case{2, false, 1}}) {
        const QString pdf = d.print(c.kind, false, QString("kind%1.pdf").arg(c.kind));
        const QString t = pdfText(pdf);
        const int n = pdfPages(pdf);
        ASSERT_GT(n, 0) << c.kind;
        const QStringList fields = pageFields(t);
        ASSERT_EQ(fields.size(), n) << t.toStdString();
        for (int i = 0; i < n; ++i) EXPECT_EQ(fields[i], QString("%1/%2").arg(i + 1).arg(n));
        // The header: the title with the range and the unit's description line.
        EXPECT_TRUE(t.contains(d.f->StringGridDetail->cell(1, 0)));
        EXPECT_TRUE(t.contains(d.T("txt0716")));
        // The technical part: the unit description's first line; the price part: production.
        EXPECT_EQ(t.contains("compact air-handling unit with a rotary"), c.technical) << c.kind;
        EXPECT_TRUE(t.contains(d.T("txt0354")));
        EXPECT_TRUE(t.contains(d.f->StringGridDetail->cell(0, 0)));
        if (c.kind == 2) EXPECT_TRUE(pages(t).value(0).contains(d.T("txt0354")));
        else EXPECT_FALSE(pages(t).value(0).contains(d.T("txt0354")));
        const QString notice = d.T("txt0437");
        ASSERT_FALSE(notice.isEmpty());
        EXPECT_EQ(int(t.count(notice)), c.notices) << c.kind;
    }
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraKmDocuments, DescriptionsKeepThirtyLinesAndDropEmptyOnes) {
    Docs d;
    const QString t = pdfText(d.print(1));
    EXPECT_TRUE(t.contains("EN 13053")); // line 30
    EXPECT_FALSE(t.contains("wiring diagram")); // line 31
    // The filter text with an empty line prints its three lines.
    EXPECT_TRUE(t.contains("ePM10 50 % extract."));
    EXPECT_TRUE(t.contains("Filter change without tools."));
    ventrakm::TFrm_Impressions e(d.pr.dm(), d.f->documentInputs());
    EXPECT_EQ(e.session().DescriptionLines("HRd_GF").size(), 3);
    EXPECT_EQ(e.session().DescriptionLinesToFirstEmpty("HRd_GF"), 2);
}

TEST(VentraKmDocuments, RotorTitlesFrostBlocksAndThermalClass) {
    Docs d;
    const QString rotor = d.T("txt0698");
    d.f->wwRadioGroupROTOR->clickItem(0);
    QString t = pdfText(d.print(1, false, "premium.pdf"));
    EXPECT_TRUE(t.contains(rotor + " KM+"));
    EXPECT_TRUE(t.contains("Premium rotary heat exchanger"));
    EXPECT_FALSE(t.contains(d.T("txt0875") + " " + d.T("txt0877")));
    // The standard wheel: its title has no blank before "KM", the frost table prints "-"
    // where no wheel calculation ran, and the supply airflow of the start form.
    d.f->wwRadioGroupROTOR->setItemEnabled(1, true);
    d.f->wwRadioGroupROTOR->clickItem(1);
    d.pr.cat().S.ROTORtypeHR = "STANDARD";
    d.f->wwRadioGroup1->clickItem(1);
    d.f->wwRadioGroupT2TB2->clickItem(1);
    t = pdfText(d.print(1, false, "standard.pdf"));
    EXPECT_TRUE(t.contains(rotor + "KM")) << t.toStdString();
    EXPECT_FALSE(t.contains(rotor + " KM+"));
    EXPECT_TRUE(t.contains("Frost protection by wheel-speed modulation."));
    static const QRegularExpression row(d.T("txt0472") + " :\\s+-\\s+-");
    EXPECT_TRUE(row.match(t).hasMatch()) << t.toStdString();
    EXPECT_FALSE(t.contains("0,0 "));
    EXPECT_TRUE(t.contains(d.T("txt0875") + " " + d.T("txt0877")));
    EXPECT_TRUE(t.contains("Casing of thermal class T2"));
    // No frost protection: the disclaimer block.
    d.f->wwRadioGroup1->clickItem(0);
    t = pdfText(d.print(1, false, "none.pdf"));
    EXPECT_TRUE(t.contains("No frost protection: for mild climates only."));
    EXPECT_FALSE(t.contains("Frost protection by wheel-speed modulation."));
}

TEST(VentraKmDocuments, OptionsPageNetAndGrossPricesAndNoPricesOnTheTechnicalSheet) {
    Docs d;
    auto& s = d.pr.dm().S;
    s.CoeffRemise = 0.75;
    s.ShowPrixBrut = false;
    auto& liste = AccessoiresListe(s);
    ASSERT_GE(liste.size(), 2);
    auto& base = AccessoiresBase(s);
    auto& option = AccessoiresOption(s);
    base = QVector<MyAccessories>(liste.size());
    option = QVector<MyAccessories>(liste.size());
    option[0].id = "372210";
    option[0].quantite = "1";
    option[0].libelle = "Remote control panel";
    option[0].net = "1";
    option[0].total = "120";
    option[1].id = "372194";
    option[1].quantite = "1";
    option[1].libelle = "Documentation and commissioning set";
    option[1].total = "120";
    QString t = pdfText(d.print(0, false, "options.pdf"));
    EXPECT_TRUE(t.contains("(" + d.T("txt0108") + ") 120,00 EUR")) << t.toStdString();
    EXPECT_TRUE(t.contains("90,00 EUR"));
    t = pdfText(d.print(1, false, "sheet.pdf"));
    EXPECT_TRUE(t.contains("Remote control panel"));
    EXPECT_FALSE(t.contains("120,00 EUR"));
    EXPECT_FALSE(t.contains("90,00 EUR"));
}

TEST(VentraKmDocuments, SupplyAndProductionFollowTheHeaterVoltage) {
    Docs d("VTKM08");
    // Electric post-heating 230 V: NbreKW 1 and VoltageKW 230, the red note.
    d.f->wwRadioGroup8->clickItem(3);
    QString t = pdfText(d.print(0, false, "230.pdf"));
    EXPECT_TRUE(t.contains("!! 1 KW = 1 extra IG"));
    EXPECT_TRUE(t.contains("IG 1 : " + d.T("txt0664") + " + " + d.T("txt0620"))) << t.toStdString();
    EXPECT_TRUE(t.contains("(230 V)"));
    EXPECT_FALSE(t.contains("3 x 400 V"));
    // 400 V on a large size: two supplies.
    Docs big("VTKM20");
    big.f->wwRadioGroup8->clickItem(2);
    t = pdfText(big.print(0, false, "400.pdf"));
    EXPECT_TRUE(t.contains("IG 2/(3) : " + big.T("txt0620")));
    EXPECT_TRUE(t.contains("3 x 400 V + N"));
    // Hot water: no heater, no note.
    big.f->wwRadioGroup8->clickItem(1);
    t = pdfText(big.print(0, false, "nv.pdf"));
    EXPECT_FALSE(t.contains("extra IG"));
    EXPECT_TRUE(t.contains("Hot-water post-heating coil"));
}

TEST(VentraKmDocuments, DamperSlipClampMsAndOutdoorBlocks) {
    Docs d;
    const QString damper = d.T("txt0298"), ms = d.T("txt0650") + " - MS", out = d.T("txt0353") + " - OUT";
    const QString sc = d.T("txt0791") + " - SC20";
    for (auto* g : d.f->wwRadioGroupSide) g->clickItem(0);
    QString t = pdfText(d.print(1, false, "plain.pdf"));
    EXPECT_FALSE(t.contains(damper));
    EXPECT_FALSE(t.contains(ms));
    EXPECT_FALSE(t.contains(out));
    EXPECT_EQ(t.contains(sc), d.f->wwRadioGroupDUCT->itemIndex() == 1);
    // A damper with its MS section at the top left.
    d.f->wwRadioGroupSide[kSideTL]->clickItem(3);
    t = pdfText(d.print(1, false, "damper.pdf"));
    EXPECT_TRUE(t.contains(damper));
    EXPECT_TRUE(t.contains("Shut-off dampers with servo-motor"));
    EXPECT_TRUE(t.contains(ms)) << t.toStdString();
    EXPECT_TRUE(t.contains(" m/s"));
    EXPECT_FALSE(t.contains(out));
    // Outdoors: the outdoor line (the outdoor presets put weather hoods with dampers on).
    d.f->wwRadioGroupVEX->clickItem(1);
    t = pdfText(d.print(1, false, "out.pdf"));
    EXPECT_TRUE(t.contains(out));
    EXPECT_TRUE(t.contains(damper));
}

// The slip-clamp block is a title with its description under it, in the document's
// language, and the page estimate holds the block's lines.
TEST(VentraKmDocuments, SlipClampBlockSaysWhatTheClampsAreInEachLanguage) {
    const struct {
        int language;
        const char* description;
    } cases[] = {
        {1, "Duct connections with slip clamps: the ducts are fastened by clamps, without flanges."},
        {2, "Raccordements de gaine par colliers : les gaines sont fixées par colliers, sans brides."},
        {3, "Kanaalaansluitingen met klemmen: de kanalen worden met klemmen bevestigd, zonder flenzen."},
        {4, "Kanalanschlüsse mit Klemmschellen: die Kanäle werden mit Schellen befestigt, ohne Flansche."},
    };
    for (const auto& c : cases) {
        Docs d;
        d.pr.dm().settings().writeInteger("Commun\\User", "Languageid", c.language);
        d.f->wwRadioGroupDUCT->clickItem(1);
        for (auto* g : d.f->wwRadioGroupSide) g->clickItem(0);
        const QString pdf = d.print(1, false, QString("sc%1.pdf").arg(c.language));
        const QStringList lines = pdfText(pdf).split(u'\n');
        const QString title = d.T("txt0791") + " - SC20";
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed() == title; });
        ASSERT_NE(at, lines.end()) << c.language;
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ((at + 1)->trimmed(), QString::fromUtf8(c.description)) << c.language;
        EXPECT_EQ(d.estimate, pdfPages(pdf)) << c.language;
        EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
    }
}

TEST(VentraKmDocuments, SchemaPagesCarryLabelsWeightsAndTheSideDimensions) {
    Docs d;
    QString t = pdfText(d.print(1, false, "right.pdf"));
    const QString first = pages(t).value(0);
    // Right hand: left top "txt0511"; the body's weight; the twelve side dimensions with the
    // side views, on the next page after the sample's long description (no room left on page 1).
    EXPECT_TRUE(first.contains(d.T("txt0511")));
    EXPECT_FALSE(first.contains("A ="));
    EXPECT_TRUE(pages(t).value(1).contains("A =") && pages(t).value(1).contains("L ="));
    EXPECT_TRUE(first.contains(" kg"));
    EXPECT_TRUE(first.contains(" mm"));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraKmDocuments, TheSchemaPrintsTheUnitsDrawingNotTheZoneThePointerLeftHighlighted) {
    Docs d("VTKM16");
    const QString drawing = d.f->documentInputs().image[3].file;
    ASSERT_FALSE(drawing.isEmpty());
    d.f->Image[3]->OnMouseMove(150, 100); // the wheel's zone highlighted on the form
    ASSERT_EQ(d.f->ZoneImage[3], 4);
    ASSERT_NE(d.f->Image[3]->property("dessin").toString() + ".svg", QFileInfo(drawing).fileName());
    EXPECT_EQ(d.f->documentInputs().image[3].file, drawing);
}

namespace {
// The pages of a PDF as Poppler draws them (pdftoppm, 40 dpi).
QVector<QImage> pageImages(const QString& pdf) {
    QTemporaryDir dir;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf,
                                         dir.filePath(QStringLiteral("p"))});
    p.waitForFinished(60000);
    QVector<QImage> out;
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("p*.png")}, QDir::Files, QDir::Name);
    for (const QString& f : files) out << QImage(dir.filePath(f)).convertToFormat(QImage::Format_RGB32);
    return out;
}
} // namespace

TEST(VentraKmDocuments, ThePrintedSchemaIsTheDrawingWhateverZoneThePointerLeftOnTheForm) {
    Docs d("VTKM16");
    const QVector<QImage> plain = pageImages(d.print(1, false, "plain.pdf"));
    ASSERT_FALSE(plain.isEmpty());
    // The wheel's zone highlighted on the form, as the pointer leaves it (coming back from the
    // coil page, say): the form shows another picture, the document the same pages.
    const QImage before = d.f->Image[3]->grab().toImage();
    d.f->Image[3]->OnMouseMove(150, 100);
    ASSERT_EQ(d.f->ZoneImage[3], 4);
    ASSERT_NE(d.f->Image[3]->grab().toImage(), before);
    const QVector<QImage> hovered = pageImages(d.print(1, false, "hovered.pdf"));
    ASSERT_EQ(hovered.size(), plain.size());
    for (int i = 0; i < plain.size(); ++i) EXPECT_EQ(hovered[i], plain[i]) << "page " << i + 1;
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraKmDocuments, EstimateOfTheBlocksAndSinglePages) {
    Docs d;
    d.fourTypologies();
    ventrakm::TFrm_Impressions e(d.pr.dm(), d.f->documentInputs());
    EXPECT_EQ(e.GetNbrePage(2, false, false), 1);
    EXPECT_EQ(e.GetNbrePage(2, true, false), 2);
    // The Ecodesign pages: one more, and a second one for a non-residential row (txt0745 only).
    struct Case { const char* code; int pages; };
    for (Case c : {Case{"040000", 4}, Case{"040001", 3}, Case{"020000", 3}, Case{"050000", 3}}) {
        d.articleCode(c.code);
        ventrakm::TFrm_Impressions l(d.pr.dm(), d.f->documentInputs());
        EXPECT_EQ(l.GetNbrePage(2, true, true), c.pages) << c.code;
        EXPECT_EQ(l.GetNbrePage(2, false, true), c.pages - 1) << c.code;
    }
    // The side views after the sample's long description on a page of their own: one more.
    EXPECT_EQ(e.GetNbrePage(1, false, false), 4);
    EXPECT_EQ(e.GetNbrePage(0, false, false), 4);
}

TEST(VentraKmDocuments, CertificatePageFollowsWithoutPageNumber) {
    Docs d;
    const QString pdf = d.print(2, true, "peb.pdf");
    const QString t = pdfText(pdf);
    EXPECT_EQ(pdfPages(pdf), 2);
    EXPECT_EQ(pageFields(t), QStringList{"1/2"});
    EXPECT_TRUE(pages(t).value(1).contains(d.T("txt0674").left(20))) << t.toStdString();
}

TEST(VentraKmDocuments, QuotationFormValues) {
    Program pr("[Kalvor Group\\VENTRA KM Serie\\Customize]\nwwCheckBoxPEB.Checked=true\n");
    auto f = pr.open("VTKM12");
    ventrakm::VentraKmQuotationHost host(*f, 8000);
    kv::quotation::QuotationUi ui;
    auto q = kv::quotation::createPlainQuotationForm(pr.dm(), host, ui, f.get(), "8000,00");
    q->show();
    EXPECT_EQ(q->windowTitle(), pr.dm().Text("txt0716") + " Catalog");
    EXPECT_TRUE(q->wwCheckBoxPEB->isVisibleTo(q.get())); // language 1 too
    EXPECT_TRUE(q->wwCheckBoxPEB->isChecked());
    EXPECT_EQ(q->wwCheckBoxPEB->text(), ui::NoHotkey(pr.dm().Text("txt0688")));
    EXPECT_FALSE(q->wwCheckBoxLOT6->isVisibleTo(q.get()));
    EXPECT_FALSE(q->BitBtn1->isVisibleTo(q.get()));
    q->close();
    // Under the BRAMSEL brand the box starts unticked whatever the preset.
    pr.dm().S.BrandIcon = "bramsel.ico";
    auto q2 = kv::quotation::createPlainQuotationForm(pr.dm(), host, ui, f.get(), "8000,00");
    q2->show();
    EXPECT_TRUE(q2->wwCheckBoxPEB->isVisibleTo(q2.get()));
    EXPECT_FALSE(q2->wwCheckBoxPEB->isChecked());
}


TEST(VentraKmDocuments, CoilSectionPageWithErLinesOutlineAndPriceSummary) {
    Docs d("VTKM10");
    d.f->wwCheckBox1->click(); // small size: ER on both sides
    d.f->BitBtnBA->click();
    ASSERT_EQ(d.f->wwRadioGroupBAL->itemIndex(), 4);
    const QString er = d.T("txt0347") + " - ER " + QChar(0x00D8) + " 400 mm";
    for (int kind : {0, 1}) {
        const QString pdf = d.print(kind, false, QString("coil%1.pdf").arg(kind));
        const QString t = pdfText(pdf);
        const QString last = pages(t).last();
        const int n = pdfPages(pdf);
        EXPECT_EQ(pageFields(t).last(), QString("%1/%1").arg(n)); // the section's page is counted
        EXPECT_EQ(int(last.count(er)), 2) << last.toStdString();
        EXPECT_TRUE(last.contains(" / ")); // the section's first two price lines in the header
        EXPECT_TRUE(last.contains(d.pr.cat().S.StringGridBA.lines[0].text));
        EXPECT_TRUE(last.contains("mm (H)") && last.contains("mm (B)"));
        EXPECT_TRUE(last.contains("External coil section in the supply duct."));
        EXPECT_TRUE(last.contains(d.T("txt0354")));
        // The price summary is left out of the technical sheet.
        EXPECT_EQ(last.contains(d.T("txt0124")), kind == 0) << kind;
    }
    // A large size has no ER line even with ER sides.
    Docs big("VTKM12");
    big.f->wwCheckBox1->click();
    big.f->wwRadioGroupBAL->setItemEnabled(4, true);
    big.f->wwRadioGroupBAL->clickItem(4);
    big.f->BitBtnBA->click();
    const QString t = pdfText(big.print(0));
    EXPECT_FALSE(t.contains(big.T("txt0347") + " - ER"));
    EXPECT_TRUE(big.failures.isEmpty()) << big.failures.join("\n").toStdString();
}

TEST(VentraKmDocuments, SectionMsBlockReadsEachSidesOwnRow) {
    Docs d("VTKM12");
    d.f->wwCheckBox1->click();
    for (auto* g : {d.f->wwRadioGroupBAL, d.f->wwRadioGroupBAR})
        for (int i : {1, 2}) g->setItemEnabled(i, true);
    d.f->wwRadioGroupBAL->clickItem(1); // MS: row 4551, 630 x 395
    d.f->wwRadioGroupBAR->clickItem(2); // MS30: row 4552, 640 x 400
    d.f->BitBtnBA->click();
    QString last = pages(pdfText(d.print(0, false, "ms.pdf"))).last();
    const QString title = d.T("txt0650");
    EXPECT_TRUE(last.contains(title + " - MS")) << last.toStdString();
    EXPECT_FALSE(last.contains(title + " - MS30"));
    for (const char* v : {"630", "395", "640", "400"}) EXPECT_TRUE(last.contains(v)) << v;
    // Only the right side MS30: its own title and row.
    d.f->wwCheckBox1->click();
    d.f->wwCheckBox1->click();
    d.f->wwRadioGroupBAL->clickItem(0);
    d.f->wwRadioGroupBAR->setItemEnabled(2, true);
    d.f->wwRadioGroupBAR->clickItem(2);
    d.f->BitBtnBA->click();
    last = pages(pdfText(d.print(0, false, "ms30.pdf"))).last();
    EXPECT_TRUE(last.contains(title + " - MS30"));
    EXPECT_FALSE(last.contains("630"));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraKmDocuments, CoilRatingBlockInItsFourModes) {
    Docs d;
    d.pr.dm().S.DebitLS = true;
    BlockPrinter b(d.pr.dm(), d.f->documentInputs());
    ASSERT_DOUBLE_EQ(b.FacteurDebit, 3.6);
    auto record = [](const char* mode, const char* flow) {
        Mybatterie r;
        r.NVapplication = mode;
        r.NVmodele = "BA-12-4R";
        r.NVrangs = "4";
        r.NVcircuits = "6";
        r.NVPuissanceTotal = "12,5";
        r.NVPuissanceSensible = "9,1";
        r.NVAirDebit = flow;
        r.NVEvapCondTemp = "7,0";
        r.NVfluide = "R32";
        return r;
    };
    int heights = 0;
    ASSERT_TRUE(b.draw(d.dir.filePath("rating.pdf"), [&] {
        const int y = b.Ligne;
        b.PrintBAextBatteriePDF(record("HEATING", "3600"), b.Ligne);
        heights = b.Ligne - y;
        b.PrintBAextBatteriePDF(record("COOLING", "9"), b.Ligne);
        b.PrintBAextBatteriePDF(record("CONDENSING", "1000"), b.Ligne);
        b.PrintBAextBatteriePDF(record("EVAPORATING", "1000"), b.Ligne);
        b.PrintBAextBatteriePDF(record("DRYING", "1000"), b.Ligne);
    }));
    EXPECT_EQ(heights, 58);
    const QString t = pdfText(d.dir.filePath("rating.pdf"));
    EXPECT_TRUE(t.contains(d.T("txt0286") + " - BAext+"));
    EXPECT_TRUE(t.contains(d.T("txt0292") + " - BAext-"));
    EXPECT_TRUE(t.contains(d.T("txt0295") + " - BAextDX"));
    EXPECT_TRUE(t.contains(d.T("txt0328") + " - BAextDX"));
    static const QRegularExpression flow1000("\\b1000\\s+l/s"), flow2("\\b2\\s+l/s"), flow278("\\b278\\s+l/s");
    EXPECT_TRUE(flow1000.match(t).hasMatch()) << t.toStdString();
    EXPECT_TRUE(flow2.match(t).hasMatch()); // 9 / 3.6 = 2.5 rounds to the even 2
    EXPECT_TRUE(flow278.match(t).hasMatch());
    EXPECT_EQ(int(t.count(d.T("txt0171"))), 2); // sensible capacity: cooling and evaporating
    EXPECT_EQ(int(t.count("kg/h")), 2);
    // An airflow that is no whole number ends the document with a message; no file.
    QStringList failures;
    b.onFailure = [&](const QString& m) { failures << m; };
    EXPECT_FALSE(b.draw(d.dir.filePath("bad.pdf"), [&] { b.PrintBAextBatteriePDF(record("HEATING", "12,5"), b.Ligne); }));
    EXPECT_EQ(failures.size(), 1);
    EXPECT_FALSE(QFile::exists(d.dir.filePath("bad.pdf")));
}

TEST(VentraKmDocuments, FilterSectionBlockLayout) {
    Docs d;
    auto& f = d.pr.cat().S.RotarySING[iRSingextFILTREpul];
    f.txt1 = "F9";
    f.txt2 = "ePM1 80 %";
    f.Dim_ext = "592 x 592";
    f.Qty = "2";
    f.Vitesse = 2.345f;
    f.PDC = 87.6f;
    f.D = "250";
    BlockPrinter b(d.pr.dm(), d.f->documentInputs());
    int top = 0, after = 0;
    ASSERT_TRUE(b.draw(d.dir.filePath("filter.pdf"), [&] {
        top = b.Ligne;
        b.PrintGFextFiltrePDF(b.Ligne);
        after = b.Ligne;
    }));
    // One description line: values 8 x 3 below the top, the block 42 further.
    EXPECT_EQ(after - top, 8 * 3 + 42);
    const QString t = pdfText(d.dir.filePath("filter.pdf"));
    EXPECT_TRUE(t.contains(d.T("txt0887")));
    EXPECT_TRUE(t.contains("External filter section in the supply duct."));
    EXPECT_TRUE(t.contains("ePM1 80 % F9"));
    EXPECT_TRUE(t.contains("592 x 592"));
    EXPECT_TRUE(t.contains("2,35")) << t.toStdString();
    EXPECT_TRUE(t.contains("88"));
    EXPECT_TRUE(t.contains("250"));
}

TEST(VentraKmDocuments, RestoredCoilSectionIsPricedWithoutOpeningItsPage) {
    Program pr;
    {
        auto f = pr.open("VTKM12");
        f->wwCheckBox1->click();
        f->wwRadioGroupBAV3V->clickItem(0); // no valve kit
        f->BitBtnBA->click();
        ASSERT_EQ(pr.cat().S.StringGridBA.lines.size(), 3);
        f->BitBtnWithColor3Click();
    }
    pr.cat().S.StringGridBA = {};
    auto f = pr.open("VTKM12");
    EXPECT_TRUE(f->wwCheckBox1->isChecked());
    EXPECT_FALSE(f->sectionPageInFront());
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 0);
    EXPECT_EQ(pr.cat().S.StringGridBA.lines.size(), 3);
    EXPECT_FALSE(f->ImageBAC->pixmap().isNull());
    const CatalogueDocInputs in = f->documentInputs();
    EXPECT_FALSE(in.coil.picture[0].file.isEmpty());
}

TEST(VentraKmDocuments, IrsBlockEndsThePricePartWhenItsPieceIsChosen) {
    Docs d;
    auto& s = d.pr.dm().S;
    auto& liste = AccessoiresListe(s);
    AccessoiresBase(s) = QVector<MyAccessories>(liste.size());
    AccessoiresOption(s) = QVector<MyAccessories>(liste.size());
    const QString title = d.T("txt0055") + " - IRS";
    QString t = pdfText(d.print(0, false, "noirs.pdf"));
    EXPECT_FALSE(t.contains(title));
    // Both pieces of the size: the base one first, then the one delivered apart.
    AccessoiresBase(s)[0].id = "372231";
    AccessoiresBase(s)[0].quantite = "1";
    AccessoiresOption(s)[0].id = "372230";
    AccessoiresOption(s)[0].quantite = "1";
    t = pages(pdfText(d.print(0, false, "irs.pdf"))).last();
    ASSERT_TRUE(t.contains(title)) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("372231\\s+450\\s+300\\s+550\\s+250"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("372230\\s+400\\s+300\\s+500\\s+250")));
    // The lines follow the pieces' rows of the size, whichever list holds them.
    EXPECT_LT(t.indexOf(QRegularExpression("372230\\s+400")), t.indexOf(QRegularExpression("372231\\s+450")));
    EXPECT_TRUE(d.failures.isEmpty()) << d.failures.join("\n").toStdString();
}

TEST(VentraKmDocuments, CertificateOfTheArticleCodeWithTheMeasuredAirflowNote) {
    Docs d;
    d.pr.dm().S.DebitLS = true;
    ASSERT_EQ(d.pr.cat().S.StringGridDetail.lines.value(0).code, "040000");
    const QString page = pages(pdfText(d.print(2, true, "peb.pdf"))).value(1);
    EXPECT_TRUE(page.contains(d.T("txt0825").left(30))) << page.toStdString();
    EXPECT_TRUE(page.contains("(**)"));
    EXPECT_FALSE(page.contains(QRegularExpression("\\(\\*\\*\\)\\s*\\(\\*\\*\\)"))); // the marker printed once
    EXPECT_TRUE(page.contains(d.T("txt0685").left(30))); // the outside laboratory's note
    EXPECT_TRUE(page.contains("639")); // 2300 m³/h in l/s
    EXPECT_TRUE(page.contains(" (l/s)"));
}

TEST(VentraKmDocuments, SoundLevelTableWithNoLevels) {
    Docs d;
    d.pr.dm().settings().writeString("VENTRA KM Serie\\SoundTestRoom", "R", "600000000");
    BlockPrinter b(d.pr.dm(), d.f->documentInputs());
    int height = 0;
    ASSERT_TRUE(b.draw(d.dir.filePath("sound.pdf"), [&] {
        const int y = b.Ligne;
        b.PrintSoundLevelPDF(b.Ligne);
        height = b.Ligne - y;
    }));
    EXPECT_EQ(height, 104);
    const QString t = pdfText(d.dir.filePath("sound.pdf"));
    EXPECT_TRUE(t.contains(ui::NoHotkey(d.T("txt0833"))));
    EXPECT_TRUE(t.contains("63Hz") && t.contains("8kHz") && t.contains("Tot"));
    EXPECT_EQ(int(t.count("0,0")), 10) << t.toStdString(); // row 5 nine times, the pressure once
    EXPECT_GE(int(t.count(" - ")) + int(t.count("-  ")), 4);
    EXPECT_TRUE(t.contains("(RF=600000000/DF=")) << t.toStdString();
}

namespace {
// Records the finished PDFs the kit and the datasheet step hand to the desktop's viewer.
class ViewerCalls : public QObject {
    Q_OBJECT
public:
    ViewerCalls() { QDesktopServices::setUrlHandler("file", this, "show"); }
    ~ViewerCalls() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void show(const QUrl& u) { urls << u; }
};
} // namespace

using kvtest::whenTop;

TEST(VentraKmDocuments, FromTheChartThroughTheQuotationToThePdfListsAndDatasheet) {
    ViewerCalls viewer;
    Program pr;
    pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("offer.pdf");
    auto& chart = *pr.start().findChild<ModelChart*>("PanelModel");
    QLabel* bar = chart.panel("PanelM18tC");
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 5), bar->mapToGlobal(QPointF(3, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(bar, &e);
    bool options = false, saved = false;
    QString price;
    whenTop<RotaryCatalogueForm>([&](RotaryCatalogueForm* f) {
        whenTop<QDialog>([&](QDialog*) { options = true; }, "Frm_Options");
        whenTop<kv::quotation::TFrm_Offert_a>([&](kv::quotation::TFrm_Offert_a* q) {
            price = q->Edit5->text();
            whenTop<QFileDialog>([&](QFileDialog* d) {
                saved = true;
                // The whole path in the name field: taken whatever folder the dialog is still reading.
                if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(pdf);
                else d->selectFile(pdf);
                static_cast<QDialog*>(d)->accept();
            });
            QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
        });
        QTest::mouseClick(f->BitBtnWithColor1, Qt::LeftButton);
        f->BitBtnWithColor3->click();
    });
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_TRUE(options);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(price.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(QFile::exists(pdf)) << pr.dialogs.seen.join("\n").toStdString();
    const QString t = pdfText(pdf);
    const int n = pdfPages(pdf);
    EXPECT_EQ(pageFields(t).value(0), "1/" + QString::number(n));
    ASSERT_FALSE(pr.cat().S.StringGridDetail.lines.isEmpty());
    EXPECT_TRUE(t.contains(pr.cat().S.StringGridDetail.lines[0].code)); // the unit's first article
    EXPECT_TRUE(QFile::exists(dir.filePath("offer_IdBase.csv")));
    QFile sheet(dir.filePath("offer_Datasheet.pdf"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.readAll().contains("VENTRA_KM.pdf")); // the range's sheet: no row of this model
    EXPECT_TRUE(viewer.urls.contains(QUrl::fromLocalFile(pdf)));
    EXPECT_TRUE(pr.dialogs.seen.isEmpty()) << pr.dialogs.seen.join("\n").toStdString();
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "test_ventrakm_documents.moc"
