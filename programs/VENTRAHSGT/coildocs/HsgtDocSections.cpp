/*
 * Turns the program state, the data module and the printing job into the inputs of the two
 * document sections, then starts their printing. On the coil path, PrintSectionBAPDF tests for an
 * application, CoilSectionInputsOf gathers the values and a short-lived CoilSection draws them. On
 * the Ecodesign path, PrintSectionLOT6PDF hands lot6Pages a callback, so the costly configuration
 * is built only when the compliance page is printed. The queries sent from here catch DbError, so
 * an unreadable table gives empty values and the printing goes on. The configuration carries
 * callbacks that keep a pointer to the data module, which therefore has to outlive it.
 */
#include "HsgtDocSections.h"

#include <EcodesignProgram.h>
#include <HsgtFormState.h>
#include <HsgtDmRecords.h>
#include <KvDb.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <QHash>

#include <cmath>
#include <memory>

namespace hsgt {

namespace {

// Tries Qt's conversion first and gives text that Qt refuses a second chance with the program's
// own parser. NaN and infinity are rejected in both steps. A null or blank cell gives nullopt, not
// zero, so "0" yields 0.0 while "  " yields no value.
std::optional<double> columnNumber(const QVariant& v)
{
    if (v.isNull() || v.toString().trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && std::isfinite(d)) return d;
    double k = 0;
    if (kv::tryStrToFloat(v.toString(), k) && std::isfinite(k)) return k;
    return std::nullopt;
}

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Does not catch DbError; each caller decides what an unreadable table means for its result.
kv::db::Rows selectShared(kv::TDM1& dm, const QString& sql, const kv::db::Params& params)
{
    return dm.KalvorGroupSession.select(kv::TDM1::SharedDatabase, sql, params);
}

// Gives the same empty row when the component is unknown and when the query fails, so callers
// cannot tell the two apart. If several rows match, the first one the database returns is used.
SingRow singularite(kv::TDM1& dm, const QString& modele, const QString& sing)
{
    SingRow row;
    kv::db::Rows r;
    try {
        r = selectShared(dm,
                         QStringLiteral("SELECT * FROM singularites WHERE (PGM='VENTRAHSGT') AND (groupe=:modele) AND "
                                        "(sing=:obstacle)"),
                         {{QStringLiteral("modele"), modele}, {QStringLiteral("obstacle"), sing}});
    } catch (const kv::db::DbError&) {
        return row;
    }
    if (r.rows.empty()) return row;
    auto num = [&](const char* c) { return columnNumber(r.value(0, QString::fromLatin1(c))); };
    auto whole = [&](const char* c) -> std::optional<int> {
        const auto d = num(c);
        if (!d) return std::nullopt;
        // The conversion cuts towards zero and does not round: 12.7 becomes 12.
        return int(*d);
    };
    row.a = num("a");
    row.b = num("b");
    row.c = num("c");
    row.d = num("d");
    row.kw = num("kw");
    row.H = whole("H");
    row.L = whole("L");
    row.P = whole("P");
    row.qty = whole("qty");
    row.dia = whole("dia");
    row.txt1 = text(r.value(0, QStringLiteral("txt1")));
    row.txt2 = text(r.value(0, QStringLiteral("txt2")));
    row.txt3 = text(r.value(0, QStringLiteral("txt3")));
    row.dim_ext = text(r.value(0, QStringLiteral("dim_ext")));
    // The order of the names fixes the index: cote[0] holds COTEA and cote[7] holds COTEH.
    const char* cotes[] = {"COTEA", "COTEB", "COTEC", "COTED", "COTEE", "COTEF", "COTEG", "COTEH"};
    for (int i = 0; i < 8; ++i) row.cote[size_t(i)] = text(r.value(0, QString::fromLatin1(cotes[i])));
    return row;
}

// The row is checked here and the column by QStringList::value, so a position outside the grid, or
// an empty grid, reads as an empty string.
QString gridCell(const QVector<QStringList>& g, int row, int col)
{
    if (row < 0 || row >= g.size()) return QString();
    return g[row].value(col);
}

} // namespace

SingRecords SingRecordsOf(const kv::TDM1State& st)
{
    SingRecords r;
    r.records() = st.MySING;
    return r;
}

// Follows a chain of keys: the model's MAPPING finds the Fan_ecm row, whose MOTEUR finds the motor
// row and whose TYPEAD finds the AD row. The fan row must therefore be read before the other two.
// A single try block covers the whole chain, so an error in one table also skips the tables after
// it, while rows already stored are kept.
kv::FanCatalogue FanCatalogueOf(kv::TDM1& dm, const QString& modele)
{
    kv::FanCatalogue c;
    const auto hr = dm.hrRow(modele);
    if (!hr) return c;
    c.idventilo = hr->VENTILO;
    try {
        // With an empty MAPPING the fan row stays empty, the MOTEUR and TYPEAD tests below fail as
        // well, and only WabsCosPhi is still read.
        if (!hr->MAPPING.isEmpty()) {
            const kv::db::Rows f = selectShared(dm, QStringLiteral("SELECT * FROM Fan_ecm WHERE CODEID=:c"),
                                                {{QStringLiteral("c"), hr->MAPPING}});
            if (!f.rows.empty()) {
                kv::FanEcmRow& r = c.fan;
                auto s = [&](const QString& n) { return text(f.value(0, n)); };
                r.CODEID = s(QStringLiteral("CODEID"));
                r.LIBELLE = s(QStringLiteral("LIBELLE"));
                r.MOTEUR = s(QStringLiteral("MOTEUR"));
                r.TEST = s(QStringLiteral("TEST"));
                r.SECT_H = s(QStringLiteral("SECT_H"));
                r.SECT_L = s(QStringLiteral("SECT_L"));
                r.TYPEAD = s(QStringLiteral("TYPEAD"));
                r.BLADES = s(QStringLiteral("BLADES"));
                r.PLAGEMIN = s(QStringLiteral("PLAGEMIN"));
                r.PLAGEMAX = s(QStringLiteral("PLAGEMAX"));
                r.GRAPHMIN = s(QStringLiteral("GRAPHMIN"));
                r.GRAPHMAX = s(QStringLiteral("GRAPHMAX"));
                r.CALIB_PROT = s(QStringLiteral("CALIB_PROT"));
                r.TENSION = s(QStringLiteral("TENSION"));
                for (int i = 0; i < 15; ++i) {
                    // Column numbers are padded to two digits here: i = 0 reads M3H_01 and i = 14
                    // reads M3H_15. WabsCosPhi below follows the same pattern, but NstatRPMZEK and
                    // AD use plain numbers such as RPM1 and M3_1, so the name building cannot be
                    // shared.
                    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
                    r.M3H[size_t(i)] = s(QStringLiteral("M3H_") + n);
                    r.PSTAT[size_t(i)] = s(QStringLiteral("PSTAT_") + n);
                    r.RPM[size_t(i)] = s(QStringLiteral("RPM_") + n);
                    r.WATT[size_t(i)] = s(QStringLiteral("WATT_") + n);
                }
            }
        }
        if (!c.fan.MOTEUR.isEmpty()) {
            const kv::db::Rows m = selectShared(dm, QStringLiteral("SELECT * FROM NstatRPMZEK WHERE MOTEUR=:m"),
                                                {{QStringLiteral("m"), c.fan.MOTEUR}});
            if (!m.rows.empty()) {
                kv::NstatRPMZEKRow r;
                r.MOTEUR = text(m.value(0, QStringLiteral("MOTEUR")));
                for (int i = 0; i < 10; ++i) {
                    r.RPM[size_t(i)] = text(m.value(0, QStringLiteral("RPM%1").arg(i + 1)));
                    r.N[size_t(i)] = text(m.value(0, QStringLiteral("N%1").arg(i + 1)));
                }
                c.motor = r;
            }
        }
        // This table has no key: its first row serves every fan and is read even when no fan row
        // was found.
        const kv::db::Rows w = selectShared(dm, QStringLiteral("SELECT * FROM WabsCosPhi"), {});
        if (!w.rows.empty())
            for (int i = 0; i < 10; ++i) {
                const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
                c.cosPhi.WABS[size_t(i)] = text(w.value(0, QStringLiteral("WABS_") + n));
                c.cosPhi.COSPHI[size_t(i)] = text(w.value(0, QStringLiteral("COSPHI_") + n));
            }
        if (!c.fan.TYPEAD.isEmpty()) {
            const kv::db::Rows a = selectShared(dm, QStringLiteral("SELECT * FROM AD WHERE TYPEAD=:t"),
                                                {{QStringLiteral("t"), c.fan.TYPEAD}});
            if (!a.rows.empty()) {
                kv::ADRow r;
                r.TYPEAD = text(a.value(0, QStringLiteral("TYPEAD")));
                r.RPM = columnNumber(a.value(0, QStringLiteral("RPM")));
                for (int i = 0; i < 15; ++i) {
                    r.M3[size_t(i)] = columnNumber(a.value(0, QStringLiteral("M3_%1").arg(i + 1)));
                    // The P columns are looked up before they are read, so an AD table without
                    // them leaves these entries at their default while M3 and NSTAT are still
                    // filled.
                    if (a.column(QStringLiteral("P%1").arg(i + 1)) >= 0)
                        r.P[size_t(i)] = columnNumber(a.value(0, QStringLiteral("P%1").arg(i + 1)));
                    r.NSTAT[size_t(i)] = columnNumber(a.value(0, QStringLiteral("NSTAT%1").arg(i + 1)));
                }
                c.ad = r;
            }
        }
    } catch (const kv::db::DbError&) {
        // An unreadable catalogue leaves the rows it could not read empty: the evaluation then
        // reports the fan as not computable.
    }
    return c;
}

namespace {
// Everything but the records and the fans, which the two program states keep apart.
EcodesignConfig baseConfig(kv::TDM1& dm, int preChauffage)
{
    kv::TDM1State& st = dm.S;
    EcodesignConfig e;
    e.modele = st.ModeleHR;
    // For an unknown model e.hr stays unset, so users of the configuration must test it before
    // reading the limits.
    if (const auto hr = dm.hrRow(e.modele)) e.hr = HrRow{hr->DEBITMIN, hr->DEBITMAX, hr->GS, hr->LARGEUR};
    auto& set = dm.settings();
    e.patm = set.readString(dm.profile().iniInitialValues(), QStringLiteral("Patm"), QStringLiteral("1013"));
    const kv::UnitDuty u = st.unitDuty();
    e.duty = {u.Edit1, u.Edit2, u.Edit3, u.Edit4, u.Edit5, u.Edit6};
    e.preChauffage = preChauffage;
    // A setting text that is refused ends at the same limit, 1, as a setting that is absent.
    if (!FrostLimitFromSetting(set.readString(dm.profile().title + QStringLiteral("\\DefaultValues"),
                                              QStringLiteral("TAntifreeze"), QStringLiteral("1")),
                               e.frostLimit))
        e.frostLimit = 1.0f;
    // The cache sits behind a shared pointer so that copies of the callback fill and read one
    // table. It lives as long as the configuration; a new configuration reads the catalogue
    // afresh. Empty rows are cached too, so a failed read is not repeated within one
    // configuration.
    auto cache = std::make_shared<QHash<QString, SingRow>>();
    kv::TDM1* pdm = &dm;
    e.rows = [pdm, cache](const QString& m, const QString& s) {
        // The separator keeps different pairs apart: without it, "AB" with "C" and "A" with "BC"
        // would both give the key "ABC".
        const QString key = m + QChar(0x1f) + s;
        auto it = cache->constFind(key);
        if (it != cache->constEnd()) return *it;
        const SingRow r = singularite(*pdm, m, s);
        cache->insert(key, r);
        return r;
    };
    // Without a calculation function in the data module, port.calculate is left unset. When there
    // is one, the callback holds its own copy of it, so replacing dm.GS_CALCULATION later does not
    // affect this configuration.
    if (dm.GS_CALCULATION) {
        auto gs = dm.GS_CALCULATION;
        e.port.calculate = [gs](const TGS_INPUT& in, TGS_OUTPUT& out) {
            // The input arrives const, so the function is given the buffer of a local copy and the
            // caller's values stay as they were.
            TGS_INPUT copy = in;
            gs(copy.data(), out.data());
        };
    }
    e.pdcExtP = st.MyPDCExt.PDCExtP;
    e.pdcExtE = st.MyPDCExt.PDCExtE;
    e.recipe = &PathRecipe();
    // The fan's input power as the catalogue fan form computes it; none when the operating
    // point cannot be reached or the power is not positive.
    e.fanPower = [cat = FanCatalogueOf(dm, e.modele)](int, const QString& debit, const kv::PathTotal& path,
                                                      const kv::SingRecords&, const kv::ExchangerRecords&,
                                                      const QString& pdcExt) {
        const kv::FanEvaluationResult r = kv::FanEvaluation::RemplirDatas(
            cat, {debit, PathTotalText(path), pdcExt.isEmpty() ? QStringLiteral("0") : pdcExt});
        double w = 0.0;
        // Written as !(w > 0.0) so that NaN is refused together with zero and negative powers; w
        // <= 0.0 would let NaN through.
        if (!r.feasible || !kv::tryStrToFloat(r.display.watt, w) || !(w > 0.0)) return kv::eco::Figure::none();
        return kv::eco::Figure::of(w);
    };
    return e;
}

// Both fans have the same type, so swapped arguments would compile and silently exchange the two
// air sides.
void setFans(EcodesignConfig& e, const kv::MyFan& p, const kv::MyFan& x)
{
    e.debitPulsion = p.debitfan;
    e.debitExtraction = x.debitfan;
    e.pstatExtPulsion = p.PstatExtFan;
    e.pstatExtExtraction = x.PstatExtFan;
}
} // namespace

// Component records, exchanger and fans come from st, whereas baseConfig takes the model, the duty
// and the external pressures from dm.S. Both must describe the same configuration, or the figures
// mix two units.
EcodesignConfig EcodesignConfigOf(kv::TDM1& dm, const HsgtState& st, int preChauffage)
{
    EcodesignConfig e = baseConfig(dm, preChauffage);
    e.sing = st.sing;
    e.exchanger = st.exchanger;
    setFans(e, st.FanPulsion, st.FanExtraction);
    return e;
}

// Reads the program's own database, not the shared one used for the fans. A missing choice, a
// missing row, an empty DESSIN and a database error all end in an empty string. The returned path
// is not checked for an existing file.
QString CoilPictureFile(kv::TDM1& dm, const QString& modele, int orientation, int application,
                        const std::function<QString(const QString&)>& drawingFile)
{
    const int n = CoilPartDrawingNumber(orientation, application);
    if (n == 0) return QString();
    try {
        const kv::db::Rows r = dm.KalvorGroupSession.select(
            dm.profile().databaseName,
            QStringLiteral("SELECT DESSIN FROM dessins WHERE TYPEHR=:m AND NODESSIN=:n AND ZONE=0"),
            {{QStringLiteral("m"), modele}, {QStringLiteral("n"), n}});
        if (r.rows.empty()) return QString();
        const QString name = text(r.value(0, QStringLiteral("DESSIN")));
        if (name.isEmpty()) return QString();
        const QString file = name + QStringLiteral(".wmf");
        return drawingFile ? drawingFile(file) : dm.programFolder() + QStringLiteral("Drawings/") + file;
    } catch (const kv::db::DbError&) {
        return QString();
    }
}

namespace {
// The Ecodesign pages from the unit's grid cells and its figures (computed only when the
// compliance page is printed).
void lot6Pages(kv::eco::DocContext& ctx, const HsgtSectionHooks& hooks, kv::TDM1& dm,
               const QVector<QStringList>& detail, const std::function<EcodesignConfig()>& config, bool GRAPHLOT6)
{
    // The kit's own newPage is called instead of ctx.newPage, so the form's page callback does not
    // run; that is why the position is set by hand after each page.
    ctx.kit->setOrientation(QPageLayout::Portrait);
    ctx.kit->newPage();
    *ctx.posCourante = 10;
    const QString code = gridCell(detail, 0, 0);
    const QString unitText = gridCell(detail, 0, 1);
    const kv::eco::CertifLOT6Row row = kv::eco::ReadCertifLOT6(dm, QStringLiteral("CODEID"), code);
    const QString logo = hooks.DrawingFile ? hooks.DrawingFile(QStringLiteral("logoPrint.bmp"))
                                           : dm.programFolder() + QStringLiteral("Drawings/logoPrint.bmp");
    const kv::eco::CertificateData data = kv::eco::CertificateDataOf(dm, unitText, logo);
    kv::eco::PrintCertificatLOT6PDF(ctx, data, row, 10);
    // Every other typology ends after the information sheet, before config() has been called.
    if (row.value(QStringLiteral("TYPOLOGIE")) != kv::eco::kTypologieNonResidential) return;

    ctx.kit->newPage();
    *ctx.posCourante = 10;
    // This is the only call of config(); the catalogue reads and the calculation start here.
    const EcodesignFigures f = CalculEcodesignAuPtFct(config());
    const QString name = QStringLiteral("EcodesignArea") + dm.S.ModeleHR + QStringLiteral(" 2018.png");
    const QString graph = hooks.DrawingFile ? hooks.DrawingFile(name) : dm.programFolder() + QStringLiteral("Drawings/") + name;
    kv::eco::PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(ctx, data, f.compliance, kv::eco::CompliancePresetsOf(dm), 10,
                                                      GRAPHLOT6, graph);
}
} // namespace

CoilSectionInputs CoilSectionInputsOf(kv::TDM1& dm, const HsgtState& st, const HsgtPrintJob& job,
                                      const HsgtSectionHooks& hooks)
{
    CoilSectionInputs in;
    in.modele = dm.S.ModeleHR;
    in.coil = st.BatterieExterne;
    in.gridBA = job.ba;
    // Replaces the whole panel, so it must come before the picture sizes and the pump, which would
    // otherwise be overwritten.
    in.panel = CoilPanelFromMemo(st.MemoChoix);
    const HsgtState::CoilPictureSizes& z = st.coilPictures;
    in.panel.widthBAL = z.widthBAL;
    in.panel.heightBAL = z.heightBAL;
    in.panel.widthBAC = z.widthBAC;
    in.panel.heightBAC = z.heightBAC;
    in.panel.widthBAR = z.widthBAR;
    in.panel.heightBAR = z.heightBAR;
    in.panel.pump = job.pump;
    // Uses the orientation and application just taken from the saved choices, so it has to follow
    // the panel assignment.
    in.panel.coilPicture = CoilPictureFile(dm, in.modele, in.panel.orientation, in.panel.application, hooks.DrawingFile);
    in.ficheTechnique = job.ficheTechnique;
    in.showPrixAvecDetail = job.showPrixAvecDetail;
    in.showPrixBrut = job.showPrixBrut;
    in.coeffRemise = job.coeffRemise;
    in.decimales = dm.S.Decimales;
    in.debitLS = dm.S.DebitLS;
    in.conditions = job.conditions;
    in.taille = hooks.GetTaille;
    in.poids = hooks.GetPoids;
    in.pompeCondensat = hooks.PrintPompeCondensatPDF;
    return in;
}

void PrintSectionBAPDF(kv::eco::DocContext& ctx, const HsgtSectionHooks& hooks, kv::TDM1& dm, const HsgtState& st,
                       const HsgtPrintJob& job)
{
    if (st.BatterieExterne.NVapplication.isEmpty()) return;
    // CoilSection keeps only a reference to its inputs. The temporary inputs live until the end of
    // this full statement, which includes PrintSection; storing the section in a variable and
    // printing in a second statement would leave that reference dangling.
    CoilSection(ctx, CoilSectionInputsOf(dm, st, job, hooks)).PrintSection();
}

void PrintSectionLOT6PDF(kv::eco::DocContext& ctx, const HsgtSectionHooks& hooks, kv::TDM1& dm, const HsgtState& st,
                         const HsgtPrintJob& job, bool GRAPHLOT6)
{
    // The lambda captures by reference, which holds because lot6Pages calls it before returning
    // and does not keep it.
    lot6Pages(ctx, hooks, dm, job.detail, [&] { return EcodesignConfigOf(dm, st, job.preChauffage); }, GRAPHLOT6);
}

} // namespace hsgt
