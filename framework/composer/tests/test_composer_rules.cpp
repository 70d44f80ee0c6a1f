// The composer's rules on a small catalogue of its own.
#include <ComposerRules.h>
#include <KvNumber.h>

#include <functional>
#include <gtest/gtest.h>

using namespace kv;
using namespace kv::composer;

namespace {
const QString M = QStringLiteral("ORN P2");

DessinRow row(const char* dessin, int largeur, std::initializer_list<const char*> cids, int balargeur = -1, int l = 0,
              int p = 0, int h = 0) {
    DessinRow r;
    r.model = M;
    r.type = 3;
    r.dessin = QString::fromLatin1(dessin);
    r.largeur = largeur;
    r.hauteur = 630;
    r.balargeur = balargeur < 0 ? largeur : balargeur;
    QString* c[3] = {&r.cid1, &r.cid2, &r.cid3};
    int i = 0;
    for (const char* x : cids) *c[i++] = QString::fromLatin1(x);
    r.l30 = l ? l : largeur;
    r.p30 = p ? p : 890;
    r.h30 = h ? h : 630;
    r.l50 = r.l30 + 40;
    r.p50 = r.p30 + 40;
    r.h50 = r.h30 + 40;
    return r;
}

struct Fixture {
    ComposerCatalogue cat;
    ComposerProfile prof;
    ComposerState s;
    Fixture() {
        auto art = [&](const char* code, const char* sing, const char* prix, const char* coef = "1,2", const char* poids = "10") {
            cat.prix[QString::fromLatin1(code)] = PrixArticle{QString::fromLatin1(code), QString::fromLatin1(sing), QString("L") + code,
                                                              QString::fromLatin1(prix), QString::fromLatin1(coef), "D", QString::fromLatin1(poids), "1,5", "4", "1"};
        };
        art("F1", "ZEK", "1000");
        art("M1", "MK3", "800");
        art("M2", "", "50");
        art("C1", "FCA", "700");
        art("G1", "G4", "100");
        art("Y1", "YA-2+", "300");
        art("K1", "CT", "200");
        art("845810", "", "95");
        art("845811", "", "140", "1,1");
        art("KOILP2", "", "200", "1,5");
        cat.rows = {row("FAN", 700, {"F1"}), row("MK3", 900, {"M1", "M2"}), row("FCA", 900, {"C1", "G1"}),
                    row("G4", 600, {"G1"}), row("COIL", 1200, {"Y1"}), row("CT", 200, {"K1"}), row("BOTH", 900, {"F1", "M1"}),
                    row("GAP", 300, {"", "G1", ""}), row("NOPRICE", 300, {"X9"}), row("WIDE", 1116, {"G1"})};
        prof.fcaLimits = {{"ORN U3", 1500}};
        prof.doubleFanModels = {"ORN M6", "ORN M8"};
    }
    const DessinRow& r(const char* d) { return *cat.find(M, QString::fromLatin1(d)); }
    void add(const char* d) {
        AppendModule(s, r(d), QString());
        Remplirprix(s, cat, M, PriceSettings{}, QString());
    }
};
} // namespace

TEST(ComposerRules, PixelsAndCoilCodes) {
    EXPECT_EQ(PixelSize(3381, 100), 1000);
    EXPECT_EQ(PixelSize(700, 100), 207); // 207,04
    EXPECT_EQ(PixelSize(700, 50), 104);  // 103,52
    EXPECT_TRUE(IsCoilCode("YA-2+"));
    EXPECT_TRUE(IsCoilCode("YC-DX-"));
    EXPECT_FALSE(IsCoilCode("Y"));
    EXPECT_FALSE(IsCoilCode("ZEK"));
}

TEST(ComposerRules, RowRuleMatrix) {
    struct Case { std::vector<const char*> row; const char* candidate; bool ok; };
    const std::vector<Case> cases = {
        {{"FAN"}, "FAN", false},             // a second fan needs a 3-way box
        {{"FAN", "MK3"}, "FAN", true},       // beside it, a second fan
        {{"FAN", "MK3", "FAN"}, "FAN", false}, // never a third
        {{"MK3"}, "MK3", false},             // one 3-way box
        {{"FAN", "MK3"}, "BOTH", false},     // a fan and a box in a row that has both
        {{}, "BOTH", true},
        {{"G4"}, "FAN", true},
    };
    for (const Case& c : cases) {
        Fixture f;
        for (const char* d : c.row) f.add(d);
        EXPECT_EQ(RowAccepts(f.s, KindsOf(f.r(c.candidate), f.cat)), c.ok) << c.candidate << " after " << c.row.size();
    }
}

// A delete is refused where it would leave a row the add rule refuses: two fans and no 3-way
// box. Each case: the row, the module deleted, whether it is refused.
TEST(ComposerRules, DeleteThatLeavesTwoFansWithoutTheirBoxIsRefused) {
    struct Case { std::vector<const char*> row; int deleted; bool refused; };
    const std::vector<Case> cases = {
        {{"FAN", "G4", "MK3", "FAN", "CT"}, 3, true},  // the box between the two fans
        {{"FAN", "G4", "MK3", "FAN", "CT"}, 2, false}, // a filter
        {{"FAN", "G4", "MK3", "FAN", "CT"}, 1, false}, // a fan: one fan and the box stay
        {{"FAN", "G4", "MK3", "FAN", "CT"}, 4, false},
        {{"FAN", "MK3"}, 2, false},                    // one fan left without the box
        {{"BOTH", "FAN"}, 1, false},                   // the fan and the box go together
        {{"G4", "BOTH", "FAN"}, 1, false},
        {{"FAN", "MK3", "FAN"}, 0, false},             // nothing selected: the form's own answer
    };
    for (const Case& c : cases) {
        Fixture f;
        for (const char* d : c.row) f.add(d);
        f.s.ModuleSelect = c.deleted;
        EXPECT_EQ(DeleteLeavesRefusedRow(f.s), c.refused) << c.deleted << " of " << c.row.size();
        // What the add rule says of the row left, for the row the delete leaves.
        if (c.deleted > 0 && !c.refused) {
            DeleteModule(f.s);
            Remplirprix(f.s, f.cat, M, PriceSettings{}, QString());
            int fans = 0, boxes = 0;
            for (int j = 1; j <= f.s.NbLignes; ++j) {
                fans += f.s.Lignes[j].sing == QLatin1String("ZEK");
                boxes += f.s.Lignes[j].sing == QLatin1String("MK3");
            }
            EXPECT_FALSE(fans >= 2 && boxes == 0) << c.deleted << " of " << c.row.size();
        }
    }
}

TEST(ComposerRules, FcaWarningMissingArticleAndTwentyLines) {
    Fixture f;
    DessinRow fca = f.r("FCA");
    auto c = CheckCandidate(f.s, f.prof, f.cat, "ORN U3", fca, "1600");
    ASSERT_TRUE(c.fcaWarning.has_value());
    EXPECT_EQ(*c.fcaWarning, 1500);
    EXPECT_TRUE(c.ok()); // a warning only
    EXPECT_FALSE(CheckCandidate(f.s, f.prof, f.cat, "ORN U3", fca, "1500").fcaWarning);
    EXPECT_FALSE(CheckCandidate(f.s, f.prof, f.cat, "ORN P2", fca, "9000").fcaWarning);
    auto missing = CheckCandidate(f.s, f.prof, f.cat, M, f.r("NOPRICE"), "1000");
    EXPECT_EQ(missing.missingArticle, "X9");
    EXPECT_FALSE(missing.ok());
    // Nine modules of two lines and the roof: 19 lines; a two-line module would make 21.
    for (int i = 0; i < 9; ++i) f.add("FCA");
    f.s.Toiture = true;
    EXPECT_FALSE(CheckCandidate(f.s, f.prof, f.cat, M, f.r("G4"), "1000").tooManyLines);
    EXPECT_TRUE(CheckCandidate(f.s, f.prof, f.cat, M, f.r("MK3"), "1000").tooManyLines);
}

TEST(ComposerRules, LinesOfModulesWithGapsAndDessinref) {
    Fixture f;
    f.add("G4");
    f.add("MK3");
    f.add("GAP"); // codes "", "G1", "": one line
    ASSERT_EQ(f.s.NbLignes, 4);
    EXPECT_EQ(f.s.Lignes[1].dessinref, "1");
    EXPECT_EQ(f.s.Lignes[2].dessinref, "2");
    EXPECT_EQ(f.s.Lignes[3].dessinref, "2");
    EXPECT_EQ(f.s.Lignes[4].dessinref, "3");
    EXPECT_EQ(f.s.Lignes[4].codeid, "G1");
    EXPECT_EQ(f.s.Lignes[2].prixAvecPE, "960");
    EXPECT_EQ(f.s.Modules[2].poids, "20,0");
    EXPECT_EQ(f.s.Modules[2].poidsAvecPE, "30,0");
}

TEST(ComposerRules, RoofBasePanelsAndSpecialLines) {
    Fixture f;
    f.cat.rows.push_back(row("L600", 600, {"G1"}, -1, 600, 1000));
    f.cat.rows.push_back(row("L900", 900, {"G1"}, -1, 900, 1200));
    f.cat.rows.push_back(row("L1200", 1200, {"G1"}, -1, 1200, 1400));
    for (const char* d : {"L600", "L900", "L1200"}) f.add(d);
    f.s.Toiture = true;
    f.s.Socle = true;
    PriceSettings ps;
    ps.taux = 2;
    auto g = Remplirprix(f.s, f.cat, M, ps, "ORN P2 ");
    ASSERT_EQ(f.s.NbLignes, 5);
    // Roof: 2,7 m × 1,4 m = 3,78 m² at 95.
    EXPECT_EQ(f.s.Lignes[4].codeid, "845810");
    EXPECT_NEAR(strToFloat(f.s.Lignes[4].prix), 3.78 * 95, 1e-9);
    EXPECT_EQ(f.s.Lignes[4].dessinref, "0");
    // Base on P2: 140 × 2700 × 0,001 + KOILP2 200.
    EXPECT_EQ(f.s.Lignes[5].codeid, "845811");
    EXPECT_NEAR(strToFloat(f.s.Lignes[5].prix), 140 * 2.7 + 200, 1e-9);
    EXPECT_NEAR(strToFloat(f.s.Lignes[5].prixAvecPE), 1.1 * 140 * 2.7 + 1.5 * 200, 1e-9);
    EXPECT_EQ(g.lines[0].text, "ORN P2 LG1");
    EXPECT_EQ(g.lines[0].price, "200,00");
    // 50 mm panels: codes between asterisks, 50 mm dimensions, the PE line makes up the difference.
    f.s.PE50 = true;
    f.s.Toiture = f.s.Socle = false;
    g = Remplirprix(f.s, f.cat, M, PriceSettings{}, QString());
    ASSERT_EQ(f.s.NbLignes, 4);
    EXPECT_EQ(g.lines[0].code, "*G1*");
    EXPECT_EQ(f.s.Modules[1].Dim_Long, "640");
    EXPECT_EQ(f.s.Lignes[4].codeid, "PE");
    EXPECT_EQ(f.s.Lignes[4].prix, "60"); // 3 × (120 − 100)
    EXPECT_DOUBLE_EQ(g.total, 3 * 120.0);
    // Special execution 1500.
    f.s.PE50 = false;
    f.s.Autre = true;
    f.s.DescriptionSpeciale = "RAL 7035";
    f.s.PrixSpecial = "1500";
    ps = PriceSettings{};
    ps.coeff = 1.5;
    g = Remplirprix(f.s, f.cat, M, ps, QString());
    EXPECT_EQ(f.s.Lignes[4].codeid, "845812");
    EXPECT_EQ(f.s.Lignes[4].libelle, "/RAL 7035");
    EXPECT_EQ(g.lines[3].price, "2250,00");
}

TEST(ComposerRules, InsertBeforeOneAndDeleteTwoOfFour) {
    Fixture f;
    for (const char* d : {"G4", "CT", "COIL", "FAN"}) f.add(d);
    f.s.ModuleSelect = 1;
    const int n = InsertModule(f.s, f.r("MK3"), QString());
    EXPECT_EQ(n, 2);
    InsererBlockPrix(f.s, 1, n);
    Remplirprix(f.s, f.cat, M, PriceSettings{}, QString());
    EXPECT_EQ(f.s.NbModules, 5);
    EXPECT_EQ(f.s.Modules[1].plan, "MK3");
    EXPECT_EQ(f.s.Modules[2].plan, "G4");
    EXPECT_EQ(f.s.Modules[1].imageleft, OrigineX);
    EXPECT_EQ(f.s.Modules[2].imageleft, OrigineX + f.s.Modules[1].imagewidth);
    EXPECT_EQ(f.s.Lignes[3].codeid, "G1");
    // Delete module 2 of 4.
    Fixture g;
    for (const char* d : {"G4", "CT", "COIL", "FAN"}) g.add(d);
    g.s.Lignes[3].pdc = "12"; // the coil's result moves with it
    g.s.ModuleSelect = 2;
    DeleteModule(g.s);
    Remplirprix(g.s, g.cat, M, PriceSettings{}, QString());
    EXPECT_EQ(g.s.NbModules, 3);
    EXPECT_EQ(g.s.Modules[2].plan, "COIL");
    EXPECT_EQ(g.s.Modules[3].plan, "FAN");
    EXPECT_TRUE(g.s.Modules[4].plan.isEmpty());
    EXPECT_EQ(g.s.Lignes[2].pdc, "12");
    EXPECT_EQ(g.s.Lignes[2].codeid, "Y1");
}

TEST(ComposerRules, BlockShiftsOfThePerLineRecords) {
    // Modules 1 (one line) and 2 (two lines); a two-line module inserted at 2.
    Fixture f;
    f.add("G4");
    f.add("MK3");
    f.s.Clapets[2].PDCCT = "7";
    InsererBlockPrix(f.s, 2, 2);
    EXPECT_EQ(f.s.Lignes[4].codeid, "M1");
    EXPECT_EQ(f.s.Lignes[4].dessinref, "4");
    EXPECT_EQ(f.s.Clapets[4].PDCCT, "7");
    EXPECT_EQ(f.s.Lignes[5].codeid, "M2");
    EXPECT_TRUE(f.s.Lignes[2].codeid.isEmpty());
    EXPECT_TRUE(f.s.Lignes[3].codeid.isEmpty());
    // Deleting module 1 of the first row leaves its former lines 2 and 3 as 1 and 2.
    Fixture g;
    g.add("G4");
    g.add("MK3");
    DecalerBlockPrix(g.s, 1);
    EXPECT_EQ(g.s.NbLignes, 2);
    EXPECT_EQ(g.s.Lignes[1].codeid, "M1");
    EXPECT_EQ(g.s.Lignes[2].codeid, "M2");
    EXPECT_TRUE(g.s.Lignes[3].codeid.isEmpty());
}

TEST(ComposerRules, UnitLinesNeverOverwriteMovedModuleLines) {
    Fixture f;
    f.add("G4");
    f.s.Toiture = true;
    Remplirprix(f.s, f.cat, M, PriceSettings{}, QString()); // line 1 G1, line 2 roof
    f.s.Lignes[1].pdc = "33";
    InsererBlockPrix(f.s, 1, 1);
    EXPECT_EQ(f.s.Lignes[2].codeid, "G1");
    EXPECT_EQ(f.s.Lignes[2].pdc, "33");
    // Nothing is written past line 20.
    Fixture g;
    for (int i = 0; i < 10; ++i) g.add("FCA"); // 20 lines
    InsererBlockPrix(g.s, 1, 2);
    EXPECT_EQ(g.s.Lignes[20].codeid, "G1");
}

TEST(ComposerRules, ShrinkPast935AndBackOnDelete) {
    Fixture f;
    for (int i = 0; i < 5; ++i) {
        AppendModule(f.s, f.r("COIL"), QString()); // 355 px at 100 %
        AutoscaleMin(f.s, f.cat, M);
    }
    EXPECT_LE(OrigineX + RowWidth(f.s), 950);
    EXPECT_EQ(f.s.Echelle, 50);
    f.s.ModuleSelect = 1;
    DeleteModule(f.s);
    f.s.ModuleSelect = 1;
    DeleteModule(f.s);
    AutoscaleMax(f.s, f.cat, M);
    EXPECT_EQ(f.s.Echelle, 80);
    EXPECT_LE(OrigineX + RowWidth(f.s), 950);
    EXPECT_EQ(f.s.BasPlan, PixelSize(630, 80) + OrigineY);
}

// Module identifiers repeat across models (the catalogue's first rows are the smallest
// model's): shrinking and growing the row keeps every module at its own model's height and
// width, as the module was added, so the plan and the schema never mix two sizes.
TEST(ComposerRules, ScalingTakesTheSizesOfTheRowsModel) {
    Fixture f;
    DessinRow small = row("COIL", 800, {"Y1"}, 700);
    small.model = "ORN U0";
    small.hauteur = 400;
    DessinRow smallFan = row("FAN", 500, {"F1"});
    smallFan.model = "ORN U0";
    smallFan.hauteur = 400;
    f.cat.rows.insert(f.cat.rows.begin(), {small, smallFan});
    for (int i = 0; i < 4; ++i) {
        AppendModule(f.s, f.r("COIL"), QString());
        AutoscaleMin(f.s, f.cat, M);
    }
    AppendModule(f.s, f.r("FAN"), QString());
    AutoscaleMin(f.s, f.cat, M);
    ASSERT_LT(f.s.Echelle, 100); // the row was shrunk
    auto sameModel = [&](int echelle) {
        for (int k = 1; k <= f.s.NbModules; ++k) {
            const DessinRow& r = f.r(k == f.s.NbModules ? "FAN" : "COIL");
            const Mydessin& m = f.s.Modules[k];
            EXPECT_EQ(m.imageheight, PixelSize(630, echelle)) << k;
            EXPECT_EQ(m.imagewidth, PixelSize(r.largeur, echelle)) << k;
            EXPECT_EQ(m.Bawidth, PixelSize(r.balargeur, echelle)) << k;
        }
        EXPECT_EQ(f.s.BasPlan, PixelSize(630, echelle) + OrigineY);
    };
    sameModel(f.s.Echelle);
    f.s.ModuleSelect = 1;
    DeleteModule(f.s);
    AutoscaleMax(f.s, f.cat, M);
    sameModel(f.s.Echelle);
    EXPECT_LE(OrigineX + RowWidth(f.s), 950);
}

TEST(ComposerRules, BandsAndTexts) {
    Fixture f;
    f.cat.rows.push_back(row("HOOD", 300, {"G1"}, 0));
    f.add("HOOD");
    f.add("G4");
    f.s.Socle = true;
    f.s.Toiture = true;
    PlanBands b = Bands(f.s);
    ASSERT_TRUE(b.base.has_value());
    EXPECT_EQ(f.s.XSocle, f.s.Modules[2].imageleft); // the first module with a base width
    ASSERT_TRUE(b.roof.has_value());
    EXPECT_EQ(b.roof->at(0), QPoint(OrigineX - 10, OrigineY - 9));
    auto texts = PlanTexts(f.s);
    ASSERT_EQ(texts.size(), 2 * 2 + 5);
    EXPECT_EQ(texts[0].text, "10,0");
    EXPECT_EQ(texts.last().text, "890 mm(B)");
    Fixture e;
    e.cat.rows.push_back(row("HOOD", 300, {"G1"}, 0));
    e.add("HOOD");
    e.s.Socle = true;
    EXPECT_FALSE(Bands(e.s).base.has_value());
}

TEST(ComposerRules, MsVariantByLineIndex) {
    Fixture f;
    f.cat.prix["S1"] = PrixArticle{"S1", "MS", "MS empty section", "10", "1", "", "1", "1", "", "1"};
    f.cat.prix["Z2"] = PrixArticle{"Z2", "ZEK", "KB ZEK fan", "10", "1", "", "1", "1", "", "1"};
    f.cat.rows.push_back(row("450010", 300, {"S1"}));
    f.cat.rows.push_back(row("KBZ", 700, {"Z2"}));
    AppendModule(f.s, f.r("450010"), "D/450010.wmf");
    AppendModule(f.s, f.r("KBZ"), "D/KBZ.wmf");
    Remplirprix(f.s, f.cat, M, PriceSettings{}, QString());
    MsPictureVariant(f.s, "D/");
    EXPECT_EQ(f.s.Modules[1].dessin, "D/450010b.wmf");
    f.cat.prix["Z2"].libelle = "ZEK fan";
    Remplirprix(f.s, f.cat, M, PriceSettings{}, QString());
    MsPictureVariant(f.s, "D/");
    EXPECT_EQ(f.s.Modules[1].dessin, "D/450010.wmf");
}

TEST(ComposerRules, OptionPresets) {
    Fixture f;
    f.add("FAN");
    f.add("MK3");
    f.add("FAN");
    auto v = Survey(f.s, f.prof, "ORN M6");
    EXPECT_EQ(v.fans, 4);
    auto ids = [](const QVector<OptionPreset>& ps) {
        QStringList out;
        for (const auto& p : ps) out << p.id + u':' + QString::number(p.qty) + (p.base == OptionPreset::Base::Yes ? "B" : "");
        return out;
    };
    EXPECT_EQ(ids(OptionPresets(v)), (QStringList{"370029:2B", "370012:2B", "010007:1", "020009:2B", "000339:1", "000340:1", "005370:1"}));
    v = Survey(f.s, f.prof, "ORN U3");
    EXPECT_EQ(v.fans, 2);
    EXPECT_EQ(ids(OptionPresets(v)), (QStringList{"370029:1B", "370012:1B", "010007:1", "020009:1B", "000339:1", "000340:1", "005370:1"}));
    f.add("COIL");
    f.add("CT");
    EXPECT_EQ(ids(OptionPresets(Survey(f.s, f.prof, "ORN U3"))),
              (QStringList{"370035:1B", "370012:1B", "370005:1B", "010007:1", "020009:1B", "000339:1", "000340:1", "005370:1"}));
}

TEST(ComposerRules, TotalGridsAndSpecialCoils) {
    Fixture f;
    f.add("FAN");
    PriceSettings ps;
    ps.coeff = 2;
    ps.markup = 1.5;
    QVector<MyAccessories> base(3);
    base[0].total = "100,5";
    EXPECT_DOUBLE_EQ(PrixTotal(f.s, ps, base), 1000 * 3 + 100.5);
    EXPECT_EQ(SpecialCoilLine(f.s).kind, 0);
    EXPECT_EQ(DisplayName("ORN U3", "ORN", "Orn"), "Orn U3");
    EXPECT_EQ(GridLines(100).size(), 7);
    EXPECT_EQ(GridLines(100).first(), 14);
    EXPECT_EQ(GridLines(100).last(), 100);
}

// The grid's and the CSV lists' line text: the display name and the label one space apart,
// the catalogue's label beginning with its own blank (the documents join it directly) or not.
TEST(ComposerRules, LineTextOneSpaceBetweenTheNameAndTheLabel) {
    Fixture f;
    f.cat.prix["Z2"] = PrixArticle{"Z2", "ZEK", " ZEK EC fan section", "10", "1", " ZEK EC fan section", "1", "1", "", "1"};
    f.cat.rows.push_back(row("KBZ", 700, {"Z2"}));
    AppendModule(f.s, f.r("KBZ"), "D/KBZ.wmf");
    const QString name = LineDisplayName("ORN U3", "ORN", "ORN");
    EXPECT_EQ(Remplirprix(f.s, f.cat, M, PriceSettings{}, name).lines.at(0).text, "ORN U3 ZEK EC fan section");
    // What the documents print from the same line: the name and the detail joined directly.
    EXPECT_EQ(DisplayName("ORN U3", "ORN", "ORN") + f.s.Lignes[1].detail, "ORN U3 ZEK EC fan section");
    for (const auto& [label, text] : std::vector<std::pair<QString, QString>>{
             {" ZEK EC fan section", "ORN U3 ZEK EC fan section"},
             {"ZEK EC fan section", "ORN U3 ZEK EC fan section"},
             {"/PE", "ORN U3 /PE"},
             {"", "ORN U3 "}})
        EXPECT_EQ(LineText(name, label), text) << label.toStdString();
}

// A rebuild that shortens the list leaves nothing in the slots after its last line: every way
// of shortening it, from a unit of three modules with all four unit lines.
TEST(ComposerRules, ShortenedListLeavesNoLineBehindIt) {
    struct Case {
        const char* name;
        std::function<void(ComposerState&)> shorten;
        int lines;
    };
    const Case cases[] = {
        {"roof unticked", [](ComposerState& s) { s.Toiture = false; }, 7},
        {"base unticked", [](ComposerState& s) { s.Socle = false; }, 7},
        {"50 mm panels unticked", [](ComposerState& s) { s.PE50 = false; }, 7},
        {"special execution unticked", [](ComposerState& s) { s.Autre = false; }, 7},
        {"everything unticked", [](ComposerState& s) { s.Toiture = s.Socle = s.PE50 = s.Autre = false; }, 4},
        {"module 2 deleted", [](ComposerState& s) { s.ModuleSelect = 2; DeleteModule(s); }, 7},
        {"two lines of a module deleted", [](ComposerState& s) { s.ModuleSelect = 3; DeleteModule(s); }, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        for (const char* d : {"FAN", "G4", "MK3"}) f.add(d);
        f.s.Toiture = f.s.Socle = f.s.PE50 = f.s.Autre = true;
        f.s.PrixSpecial = "100";
        Remplirprix(f.s, f.cat, M, PriceSettings{}, QString());
        ASSERT_EQ(f.s.NbLignes, 8);
        f.s.Filtres[8].ClasseEU = "G4"; // a record of the last line
        c.shorten(f.s);
        const PriceGrid g = Remplirprix(f.s, f.cat, M, PriceSettings{}, QString());
        ASSERT_EQ(f.s.NbLignes, c.lines);
        EXPECT_EQ(g.lines.size(), c.lines);
        for (int j = c.lines + 1; j <= kMaxLignes; ++j) {
            EXPECT_EQ(f.s.Lignes[size_t(j)], MyPrix{}) << j;
            EXPECT_EQ(f.s.Filtres[size_t(j)], MyEU{}) << j;
        }
        for (int j = 1; j <= c.lines; ++j) EXPECT_FALSE(f.s.Lignes[size_t(j)].codeid.isEmpty()) << j;
    }
}

// The catalogue read again in another language: a rebuild gives every module its row's advice
// and every line its article's texts, the lines and their prices unchanged.
TEST(ComposerRules, RebuildTakesTheTextsOfTheCatalogueInUse) {
    Fixture f;
    f.cat.rows.push_back(row("ER1", 300, {"G1"}));
    f.cat.rows.back().conseil = "Retour ER";
    for (const char* d : {"FAN", "ER1"}) f.add(d);
    ASSERT_EQ(f.s.Modules[2].conseil, "Retour ER");
    const std::array<MyPrix, kMaxLignes + 1> before = f.s.Lignes;
    ComposerCatalogue other = f.cat;
    for (DessinRow& r : other.rows)
        if (r.dessin == "ER1") r.conseil = "Rückluft ER";
    for (auto& [code, a] : other.prix) {
        a.libelle = "Andere " + a.libelle;
        a.detail = "Anderes " + a.detail;
    }
    Remplirprix(f.s, other, M, PriceSettings{}, QString());
    EXPECT_EQ(f.s.Modules[2].conseil, "Rückluft ER");
    EXPECT_EQ(f.s.Modules[1].conseil, "");
    ASSERT_EQ(f.s.NbLignes, 2);
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(f.s.Lignes[size_t(j)].codeid, before[size_t(j)].codeid);
        EXPECT_EQ(f.s.Lignes[size_t(j)].prix, before[size_t(j)].prix);
        EXPECT_EQ(f.s.Lignes[size_t(j)].libelle, "Andere " + before[size_t(j)].libelle);
        EXPECT_EQ(f.s.Lignes[size_t(j)].detail, "Anderes " + before[size_t(j)].detail);
    }
}
