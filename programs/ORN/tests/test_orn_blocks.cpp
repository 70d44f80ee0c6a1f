// ORN's fan page and module blocks, each drawn alone on a page and read back from the PDF.
#include <ComposerState.h>
#include <DocLayout.h>
#include <KvNumber.h>
#include <OrnModuleBlocks.h>
#include <PdfKit.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// What a test can check of a drawn block: its text, its advance and the pictures it asked for.
struct Drawn {
    QString text;
    int end = 0; // PosCourante after the block
    QStringList pictures;
};

// The block at start 100 on a page of its own.
Drawn draw(const std::function<void(kv::eco::DocContext&)>& block) {
    // The folder goes when the function returns, so the PDF has to be read back before that.
    QTemporaryDir dir;
    const QString file = dir.filePath("block.pdf");
    kv::PdfKit kit;
    kit.setFileName(file);
    kit.setWantShow(false);
    EXPECT_TRUE(kit.beginDoc());
    // Both positions start at 100, so a block's advance is end minus 100: an end of 178 means 78.
    int pc = 100, pb = 100, np = 1;
    Drawn d;
    kv::eco::DocContext ctx;
    ctx.kit = &kit;
    ctx.posCourante = &pc;
    ctx.posBloc = &pb;
    ctx.noPage = &np;
    // Captions come back as their key in angle brackets, so checks name the key and need no
    // language table.
    ctx.text = [](const QString& key) { return "<" + key + ">"; };
    // Pictures are recorded in call order, not drawn; the tests rely on that order and on the
    // count.
    ctx.picture = [&](const QString& f, double, double, double, double, bool) { d.pictures << f; };
    block(ctx);
    EXPECT_TRUE(kit.endDoc());
    QProcess p;
    // The -layout option keeps a caption and its value on the same text line, which the patterns
    // with \s+ rely on. If the tool can't be started, the text stays empty and the checks for
    // expected text fail.
    p.start("pdftotext", {"-layout", file, "-"});
    p.waitForFinished(20000);
    d.text = QString::fromUtf8(p.readAllStandardOutput());
    d.end = pc;
    // A block must move both positions together, whichever block is drawn.
    EXPECT_EQ(pc, pb);
    return d;
}

bool has(const Drawn& d, const QString& t) { return d.text.contains(t); }

// A three-phase fan with comma decimals. The bands mix two, one and no decimals to exercise the
// rounding: 65,43 must print as 65,4 and 70 as 70,0.
kv::TZEK_fans fan() {
    kv::TZEK_fans f;
    f.nom = "DP ZEK M6 EC fan";
    f.idmapping = "ZO0701";
    f.m3h_A = "3600";
    f.pdc_int = "120";
    f.pa_A = "50";
    f.padispo = "35";
    f.rpmA = "2650";
    f.amp = "3,10";
    f.watt_A = "1450";
    f.calib_prot = "6,3";
    f.TensionAlim = "400 V";
    const char* bands[] = {"65,43", "70", "68,2", "66", "64,9", "61", "57,5", "51"};
    // Paired with bands by index, so the two lists must keep the same order and length.
    QString* l[] = {&f.dbL63, &f.dbL125, &f.dbL250, &f.dbL500, &f.dbL1000, &f.dbL2000, &f.dbL4000, &f.dbL8000};
    for (int i = 0; i < 8; ++i) *l[i] = bands[i];
    f.dbATot = "48,7";
    return f;
}

} // namespace

TEST(OrnFanPage, AirflowUnitsNamesVoltageAndSound) {
    orn::ModuleBlockValues v;
    v.model = "ORN M6";
    v.testRoom = "Kalvor Test Room (d=1m)";
    v.testRoomInSentence = "kalvor test room (d=1m)";
    v.R = "600000000";
    v.Z = "20,40";
    Drawn d = draw([&](auto& c) { orn::PrintZEKPDF(c, v, fan(), "(<txt0358>)", 100); });
    EXPECT_EQ(d.end, 178);
    EXPECT_TRUE(has(d, "<txt0378> (<txt0358>)"));
    EXPECT_TRUE(has(d, "3600") && has(d, "m³/h"));
    // With ORN M6 the fan name carries "2 x"; the ORN U3 pattern below leaves no room for that
    // prefix.
    EXPECT_TRUE(d.text.contains(QRegularExpression("<txt0279> :\\s+2 x DP ZEK M6 EC fan - \\(Codeid: ZO0701\\)")));
    EXPECT_TRUE(has(d, "65,4"));
    EXPECT_TRUE(has(d, "70,0"));
    EXPECT_TRUE(has(d, "3 x 400"));
    EXPECT_TRUE(has(d, "D6,3 / AC3 / 10kA"));
    EXPECT_TRUE(has(d, "<txt0285> kalvor test room (d=1m)"));
    EXPECT_TRUE(has(d, "48,7"));
    EXPECT_TRUE(has(d, "(dB re.10E-12 W/m²)"));
    // l/s, another model, a single-phase fan and no sound figures.
    struct Case {
        const char* m3h;
        const char* shown;
    };
    // The airflow is divided by 3.6 and rounded to nearest: 1819 gives 505.28, shown as 505, and
    // 1820 gives 505.56, shown as 506. Truncation would pass the first and fail the second.
    for (Case c : {Case{"3600", "1000"}, Case{"1819", "505"}, Case{"1820", "506"}}) {
        v.model = "ORN U3";
        v.debitLS = true;
        v.airflowDivisor = 3.6;
        kv::TZEK_fans f = fan();
        f.m3h_A = c.m3h;
        f.TensionAlim = "230 V";
        for (QString* l : {&f.dbL63, &f.dbL125, &f.dbL250, &f.dbL500, &f.dbL1000, &f.dbL2000, &f.dbL4000, &f.dbL8000,
                           &f.dbATot})
            l->clear();
        d = draw([&](auto& ctx) { orn::PrintZEKPDF(ctx, v, f, " ", 100); });
        EXPECT_TRUE(d.text.contains(QRegularExpression(QString("\\b%1\\s+l/s").arg(c.shown)))) << c.m3h;
        EXPECT_TRUE(d.text.contains(QRegularExpression("<txt0279> :\\s+DP ZEK M6 EC fan")));
        EXPECT_FALSE(has(d, "3 x 400"));
        EXPECT_TRUE(d.text.contains(QRegularExpression("\\b230\\s+V\\b")));
        // The pattern wants a dash standing alone between blanks, so hyphens inside words don't
        // count. It is a minimum because a separate dash elsewhere on the page matches too.
        EXPECT_GE(d.text.count(QRegularExpression("(^|\\s)-(\\s|$)")), 9); // eight bands and the total
    }
}

TEST(OrnModulePages, CoilBlockByMode) {
    orn::ModuleBlockValues v;
    kv::Mybatterie b;
    Drawn d = draw([&](auto& c) { orn::PrintBatteriePDF(c, v, b, 100); });
    EXPECT_EQ(d.end, 154); // frame alone, advance 54
    EXPECT_FALSE(has(d, "<txt0287>"));
    b.NVAirDebit = "3600";
    b.NVmodele = "YA 7-2";
    b.NVPuissanceTotal = "24,5";
    b.NVPuissanceSensible = "18,2";
    b.NVLiquideVolume = "3,4";
    b.NVEvapCondTemp = "40";
    struct Case {
        const char* mode;
        const char* title;
        bool sensible;
        bool volume;
        const char* tempKey;
    };
    // One coil record serves the four modes with just the mode changed, so differences in the
    // output come from it. Sensible power belongs to COOLING and EVAPORATING, volume to CONDENSING
    // and EVAPORATING.
    for (Case c : {Case{"HEATING", "<txt0286> - NV", false, false, "<txt0291>"},
                   Case{"COOLING", "<txt0292> - FR", true, false, "<txt0291>"},
                   Case{"CONDENSING", "<txt0295> - NV", false, true, "<txt0160>"},
                   Case{"EVAPORATING", "<txt0328> - FR", true, true, "<txt0159>"}}) {
        SCOPED_TRACE(c.mode);
        b.NVapplication = c.mode;
        d = draw([&](auto& ctx) { orn::PrintBatteriePDF(ctx, v, b, 100); });
        // The advance stays 54 as for the empty coil, so what follows the block doesn't shift with
        // the mode.
        EXPECT_EQ(d.end, 154);
        EXPECT_TRUE(has(d, c.title));
        // Comparing with the flag checks both ways: the row must be there when expected and absent
        // otherwise.
        EXPECT_EQ(has(d, "<txt0171> :"), c.sensible);
        EXPECT_EQ(has(d, "dm³"), c.volume);
        EXPECT_TRUE(has(d, c.tempKey));
        EXPECT_TRUE(has(d, "3600") && has(d, "m³/h"));
    }
    // The coil is still in EVAPORATING mode from the last pass; 3600 / 3.6 gives the 1000 l/s.
    v.debitLS = true;
    v.airflowDivisor = 3.6;
    d = draw([&](auto& ctx) { orn::PrintBatteriePDF(ctx, v, b, 100); });
    EXPECT_TRUE(d.text.contains(QRegularExpression("\\b1000\\s+l/s")));
}

TEST(OrnModulePages, FiltersHeaterDampersAndBoxes) {
    kv::MyEU fca;
    fca.ClasseEU = "FCA";
    fca.TypeEU = "carbon";
    fca.qteEU = "10";
    fca.DimEU = "592 x 592";
    fca.PDCEU = "95";
    Drawn d = draw([&](auto& c) { orn::PrintfiltreFCAPDF(c, fca, "3600", 100); });
    EXPECT_EQ(d.end, 130);
    EXPECT_TRUE(has(d, "10 (21,0 kg - 0,044 m³)")) << d.text.toStdString();
    // Contact time is filter volume over airflow: 3600 m³/h is 1 m³/s, so 0,044 m³ takes 0,044 s.
    // A zero airflow can't be divided by and prints a dash.
    EXPECT_TRUE(d.text.contains(QRegularExpression("\\b0,044\\s+s\\b")));
    d = draw([&](auto& c) { orn::PrintfiltreFCAPDF(c, fca, "0", 100); });
    EXPECT_TRUE(d.text.contains(QRegularExpression("-\\s+s\\b"))); // no supply: no contact time
    // A heater never filled in: labels, units and the empty bracket of the power used.
    kv::MyKW kw;
    d = draw([&](auto& c) { orn::PrintresistancePDF(c, kw, 100); });
    EXPECT_EQ(d.end, 138);
    EXPECT_TRUE(has(d, "<txt0170> :"));
    EXPECT_TRUE(has(d, "( kW)"));
    // Filled by position, so reordering the fields of MyCT would silently mix up these values. The
    // speeds fit the airflow through 600 x 600 mm: 3000 / 3600 / 0,36 gives 2,31 and 2400 gives
    // 1,85.
    kv::MyCT ct{"600 x 600", "630 x 630", "3000", "2,31", "12"};
    kv::MyCT ct2{"600 x 600", "630 x 630", "2400", "1,85", "8"};
    d = draw([&](auto& c) { orn::PrintclapetPDF(c, ct, 100); });
    EXPECT_TRUE(has(d, "<txt0298>") && has(d, "630 x 630") && has(d, "2,31"));
    d = draw([&](auto& c) { orn::PrintMK3PDF(c, ct, ct2, 100); });
    EXPECT_EQ(d.end, 130);
    // The two records differ in speed, so finding both values shows that neither was printed twice
    // in place of the other.
    EXPECT_TRUE(has(d, "<txt0358>") && has(d, "<txt0359>") && has(d, "1,85") && has(d, "2,31"));
    kv::MyGD gd{"2", "3000", "3,1", "24", "600"};
    d = draw([&](auto& c) { orn::PrintGDPDF(c, gd, 100); });
    EXPECT_TRUE(has(d, "600 mm"));
}

TEST(OrnModulePages, OneLineBlocksAndMsSchemas) {
    kv::ComposerState s;
    s.NbModules = 3;
    s.Modules[1].conseil = "ER duct connection";
    s.Modules[2].conseil = "ER and SR connection";
    Drawn d = draw([&](auto& c) { orn::PrintERSRPDF(c, s, 100); });
    EXPECT_EQ(d.end, 112);
    // The second text names both ER and SR and so yields both captions: two of txt0347, one of
    // txt0348.
    EXPECT_EQ(d.text.count("<txt0347>"), 2);
    EXPECT_EQ(d.text.count("<txt0348>"), 1);
    d = draw([&](auto& c) { orn::PrintVEXBAPDF(c, true, true, 100); });
    EXPECT_TRUE(has(d, "<txt0353> - VEX") && has(d, "<txt0364> - KOIL"));
    d = draw([&](auto& c) { orn::PrintVEXBAPDF(c, false, true, 100); });
    EXPECT_FALSE(has(d, "VEX"));
    EXPECT_TRUE(has(d, "<txt0364> - KOIL"));
    // MS lines with identifiers a/a/a, a/b/a, a/b/c; "KBS" in a label takes picture B first.
    orn::ModuleBlockValues v;
    v.msPicture = "A.svg";
    v.msbPicture = "B.svg";
    struct Case {
        const char* ids[3];
        int schemas;
    };
    // One schema per distinct identifier. In a/b/a the last line repeats the first and adds
    // nothing, so comparing with just the previous line would wrongly give 3.
    for (Case c : {Case{{"a", "a", "a"}, 1}, Case{{"a", "b", "a"}, 2}, Case{{"a", "b", "c"}, 3}}) {
        kv::ComposerState m;
        m.NbLignes = 4;
        for (int j = 1; j <= 3; ++j) {
            m.Lignes[size_t(j + 1)].sing = "MS";
            m.SectionsMS[size_t(j + 1)].MSid = c.ids[j - 1];
        }
        d = draw([&](auto& ctx) { orn::PrintMSPDF(ctx, v, m, 100); });
        EXPECT_EQ(d.end, 178);
        EXPECT_EQ(d.pictures.size(), c.schemas) << c.ids[1] << c.ids[2];
        // value(0) gives an empty string when no picture was recorded, so the check fails instead
        // of reading past the list.
        EXPECT_EQ(d.pictures.value(0), "A.svg");
        m.Lignes[1].libelle = "KBS control box wiring";
        d = draw([&](auto& ctx) { orn::PrintMSPDF(ctx, v, m, 100); });
        EXPECT_EQ(d.pictures.value(0), "B.svg");
        // Picture B replaces just the first schema; the second goes back to A. With a/a/a there is
        // no second one to check.
        if (c.schemas > 1) {
            EXPECT_EQ(d.pictures.value(1), "A.svg");
        }
    }
}

int main(int argc, char** argv) {
    // Qt's fonts need a QGuiApplication, so it is created before the tests and outlives them.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
