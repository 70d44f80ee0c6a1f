#include "PlateUnitCertificates.h"

#include "PlateUnitGlue.h"

#include <KvNumber.h>
#include <Src_DM1.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

namespace kv::certif {

// The program's settings while it is open: a folder of their own, so that the figures are the
// program's defaults' and no user's setting is read or written.
struct ProgramDataModule::Scratch {
    QTemporaryDir dir;
    QByteArray before;
    bool had = false;
    Scratch()
    {
        had = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    }
    ~Scratch()
    {
        if (had) qputenv("XDG_CONFIG_HOME", before);
        else qunsetenv("XDG_CONFIG_HOME");
    }
};

namespace {

double numberOf(const QVariant& v, bool* ok)
{
    double x = 0;
    *ok = tryStrToFloat(v.toString().trimmed(), x) && std::isfinite(x);
    return *ok ? x : 0.0;
}

QString fixed(double v, int decimals) { return floatToStrFixed(v, 7, decimals); }

// A cell of a selected row as trimmed text; empty for a column the table lacks.
QString cell(const db::Rows& r, size_t i, const QString& column)
{
    const int k = r.column(column);
    return k < 0 ? QString() : r.rows[i][k].toString().trimmed();
}

} // namespace

QStringList PlateUnitPrograms()
{
    return {QStringLiteral("VENTRAHSGT"), QStringLiteral("PARIODV"), QStringLiteral("TESSELUNITDV")};
}

ProgramDataModule::~ProgramDataModule()
{
    m_dm.reset();
    m_scratch.reset();
}

std::unique_ptr<ProgramDataModule> ProgramDataModule::open(const ProgramProfile& profile, const QString& programKey,
                                                           const QString& runRoot, QString* error)
{
    std::unique_ptr<ProgramDataModule> p(new ProgramDataModule);
    const QString folder = QDir(runRoot).absoluteFilePath(profile.title) + QLatin1Char('/');
    if (!QDir(folder).exists()) {
        if (error) *error = QStringLiteral("no program folder %1").arg(folder);
        return nullptr;
    }
    p->m_scratch = std::make_unique<Scratch>();
    p->m_dm = std::make_unique<TDM1>(profile, StartEnvironment{folder, p->m_scratch->dir.path()});
    TDM1& dm = *p->m_dm;
    dm.GS_CALCULATION = profile.gsCalculation;
    dm.GS_K_CALCULATION = profile.gsKCalculation;
    QStringList said;
    dm.onMessage = [&said](const QString& m) { said << m; };
    dm.onDetailedMessage = [&said](const QString& m, const QString& d) { said << m + u' ' + d; };
    if (profile.attachDataModule) profile.attachDataModule(dm);
    dm.DataModuleCreate();
    dm.onMessage = [](const QString&) {};
    dm.onDetailedMessage = [](const QString&, const QString&) {};
    if (!dm.createdOk()) {
        if (error) *error = QStringLiteral("%1 cannot open its data: %2").arg(programKey, said.join(QStringLiteral("; ")));
        return nullptr;
    }
    return p;
}

QString ProgramDataModule::databaseName() const { return m_dm->profile().databaseName; }

db::Rows ProgramDataModule::selectAll(const QString& table)
{
    try {
        return m_dm->KalvorGroupSession.select(databaseName(), QStringLiteral("SELECT * FROM \"%1\"").arg(table));
    } catch (const db::DbError&) {
        return {}; // a database without the table has no such rows
    }
}

PlateUnitProgram::~PlateUnitProgram() = default;

std::unique_ptr<PlateUnitProgram> PlateUnitProgram::open(const QString& programKey, const QString& runRoot, QString* error)
{
    std::unique_ptr<PlateUnitProgram> p(new PlateUnitProgram);
    if (programKey == QLatin1String("VENTRAHSGT")) p->m_glue = std::make_unique<ProgramGlue>(HsgtGlue());
    else if (programKey == QLatin1String("PARIODV")) p->m_glue = std::make_unique<ProgramGlue>(ParioGlue());
    else if (programKey == QLatin1String("TESSELUNITDV")) p->m_glue = std::make_unique<ProgramGlue>(TesselGlue());
    else {
        if (error) *error = QStringLiteral("%1 is no plate-exchanger program").arg(programKey);
        return nullptr;
    }
    p->m_program = ProgramDataModule::open(p->m_glue->profile, programKey, runRoot, error);
    if (!p->m_program) return nullptr;
    return p;
}

QString PlateUnitProgram::keyColumn() const { return m_glue->keyColumn; }

QString PlateUnitProgram::databaseName() const { return m_program->databaseName(); }

std::vector<RowPoint> PlateUnitProgram::rows()
{
    std::vector<RowPoint> out;
    const db::Rows r = selectAll(QStringLiteral("CertifLOT6"));
    auto text = [&r](size_t i, const char* c) { return cell(r, i, QString::fromLatin1(c)); };
    for (size_t i = 0; i < r.rows.size(); ++i) {
        RowPoint p;
        p.key = cell(r, i, m_glue->keyColumn);
        p.model = m_glue->modelOf ? m_glue->modelOf(text(i, "TYPEHR")) : text(i, "TYPEHR");
        p.typology = text(i, "TYPOLOGIE").toLower();
        p.residential = p.typology == QLatin1String("txt0747");
        bool okQ = false, okP = false, okM = true;
        if (p.residential) {
            p.airflow = numberOf(text(i, "DEBITref"), &okQ) * 3600.0;
            p.pressure = numberOf(text(i, "PRESSIONextRef"), &okP);
            p.maxAirflow = numberOf(text(i, "DEBITmax"), &okM);
            bool okC = false;
            p.controlFactor = numberOf(text(i, "FACTEURctrl"), &okC);
            const std::optional<double> x = eco::DriveExponent(text(i, "MOTORISATION"));
            p.driveExponent = x.value_or(0.0);
            if (!okC || !(p.controlFactor > 0) || p.controlFactor > 1)
                p.fault = QStringLiteral("FACTEURctrl \"%1\" is no control factor").arg(text(i, "FACTEURctrl"));
            else if (!x)
                p.fault = QStringLiteral("MOTORISATION \"%1\" names no drive").arg(text(i, "MOTORISATION"));
        } else {
            p.airflow = numberOf(text(i, "DEBITnominal"), &okQ) * 3600.0;
            p.pressure = numberOf(text(i, "PRESSIONextNom"), &okP);
        }
        // The point's own faults first; a residential row's control or drive after them.
        const QString rowFault = p.fault;
        p.fault.clear();
        if (p.typology != QLatin1String("txt0745") && p.typology != QLatin1String("txt0746") && !p.residential)
            p.fault = QStringLiteral("TYPOLOGIE \"%1\" of no bidirectional unit").arg(text(i, "TYPOLOGIE"));
        else if (!okQ || !okP || !okM || !(p.airflow > 0))
            p.fault = p.residential ? QStringLiteral("no reference point (DEBITref \"%1\", PRESSIONextRef \"%2\", DEBITmax \"%3\")")
                                          .arg(text(i, "DEBITref"), text(i, "PRESSIONextRef"), text(i, "DEBITmax"))
                                    : QStringLiteral("no nominal point (DEBITnominal \"%1\", PRESSIONextNom \"%2\")")
                                          .arg(text(i, "DEBITnominal"), text(i, "PRESSIONextNom"));
        if (p.fault.isEmpty()) p.fault = rowFault;
        out.push_back(p);
    }
    return out;
}

std::vector<PebPoint> PlateUnitProgram::pebRows()
{
    std::vector<PebPoint> out;
    const db::Rows r = selectAll(QStringLiteral("CertifPEB"));
    auto text = [&r](size_t i, const QString& c) { return cell(r, i, c); };
    for (size_t i = 0; i < r.rows.size(); ++i) {
        PebPoint p;
        p.key = text(i, m_glue->keyColumn);
        p.model = m_glue->modelOf ? m_glue->modelOf(text(i, QStringLiteral("TYPEHR"))) : text(i, QStringLiteral("TYPEHR"));
        for (int k = 0; k < 4; ++k) {
            bool ok = false;
            const QString d = text(i, QStringLiteral("DEBIT%1").arg(k + 1));
            p.airflows[size_t(k)] = numberOf(d, &ok);
            if ((!ok || !(p.airflows[size_t(k)] > 0)) && p.fault.isEmpty())
                p.fault = QStringLiteral("DEBIT%1 \"%2\" is no airflow").arg(k + 1).arg(d);
        }
        out.push_back(p);
    }
    return out;
}

PebFigures PlateUnitProgram::pebFigures(const PebPoint& row)
{
    PebFigures f;
    if (!row.fault.isEmpty()) {
        f.fault = row.fault;
        return f;
    }
    const eco::EcodesignConfig cfg = m_glue->configOf(m_program->dm(), row.model);
    for (int k = 0; k < 4; ++k) {
        const QString q = floatToStrFixed(row.airflows[size_t(k)], 6, 0);
        const eco::Figure eta = eco::DryThermalEfficiency(cfg, q, q);
        if (!eta.ok) {
            f.fault = QStringLiteral("no exchanger rating at %1 m³/h").arg(q);
            f.columns.clear();
            return f;
        }
        f.columns.push_back({QStringLiteral("REND%1").arg(k + 1), fixed(eta.value, 1), eta.value, 1, "%"});
    }
    return f;
}

RowFigures PlateUnitProgram::figures(const RowPoint& row)
{
    RowFigures f;
    if (!row.fault.isEmpty()) {
        f.fault = row.fault;
        return f;
    }
    const eco::EcodesignConfig cfg = m_glue->configOf(m_program->dm(), row.model);
    f.at = eco::CertificateFiguresAt(cfg, row.airflow, row.pressure);
    auto reach = [](double q, double p) {
        return QStringLiteral("the unit does not reach %1 m³/h at %2 Pa").arg(std::round(q)).arg(std::round(p));
    };
    if (!f.at.ok()) {
        // What is missing: the exchanger's rating (an airflow outside the model's range), a
        // path's components, or a fan that does not reach the point.
        QStringList missing;
        if (!f.at.etaT.ok) missing << QStringLiteral("no exchanger rating");
        if (!f.at.pdcSupply.ok || !f.at.pdcExtract.ok) missing << QStringLiteral("no internal pressure drop");
        else if (!f.at.powerSupply.ok || !f.at.powerExtract.ok) missing << QStringLiteral("no fan power");
        f.fault = reach(row.airflow, row.pressure) + QStringLiteral(": ") + missing.join(QStringLiteral(", "));
        return f;
    }
    auto add = [&](const char* name, double v, int decimals, const char* unit) {
        f.columns.push_back({QString::fromLatin1(name), fixed(v, decimals), v, decimals, unit});
    };
    add("RENDTHERM", f.at.etaT.value, 0, "%");
    // The casing's sound power at the row's point, where the program has it.
    if (m_glue->casingSound)
        if (const std::optional<double> lw = m_glue->casingSound(
                m_program->dm(), row.model, {row.airflow, row.pressure, f.at.pdcSupply.value, f.at.pdcExtract.value}))
            add("dBACAISSON", *lw, 0, "dB(A)");
    if (row.residential) {
        f.atMax = eco::CertificateFiguresAt(cfg, row.maxAirflow, kMaximumFlowPressure);
        if (!f.atMax.power().ok) {
            f.fault = reach(row.maxAirflow, kMaximumFlowPressure);
            f.columns.clear();
            return f;
        }
        f.spi = eco::SpecificPowerInput(f.at, row.airflow);
        add("PUISSANCEelecABS", f.atMax.power().value, 0, "W");
        add("SPI", f.spi.value, 2, "W/(m³/h)");
        // The specific energy consumption from the figures as the row prints them (its efficiency
        // and SPI), the row's control and drive, a ducted unit with a plate exchanger.
        const double etaT = std::round(f.at.etaT.value), spi = std::round(f.spi.value * 100.0) / 100.0;
        f.sec = eco::SpecificEnergyConsumptionOf({spi, etaT, row.controlFactor, row.driveExponent, true, true});
        if (!f.sec.cold.ok || !f.sec.average.ok || !f.sec.warm.ok) {
            f.fault = QStringLiteral("no specific energy consumption");
            f.columns.clear();
            return f;
        }
        add("SECfr", f.sec.cold.value, 1, "kWh/(m².a)");
        add("SECmoy", f.sec.average.value, 1, "kWh/(m².a)");
        add("SECch", f.sec.warm.value, 1, "kWh/(m².a)");
        const QString cls = eco::EnergyClass(std::round(f.sec.average.value * 10.0) / 10.0);
        f.columns.push_back({QStringLiteral("CLASSEenergetique"), cls, 0, 0, "", true});
        return f;
    }
    add("PUISSANCEelecABS", f.at.power().value, 0, "W");
    add("SFPINT", f.at.sfpInt.value, 0, "W/(m³/s)");
    add("PDCintPulsion", f.at.pdcSupply.value, 0, "Pa");
    add("PDCintExtraction", f.at.pdcExtract.value, 0, "Pa");
    add("RENDstatVENTILO", f.at.etaStatic.value, 1, "%");
    if (f.at.faceSupply.ok) add("VITESSEpulsion", f.at.faceSupply.value, 2, "m/s");
    if (f.at.faceExtract.ok) add("VITESSEextraction", f.at.faceExtract.value, 2, "m/s");
    return f;
}

} // namespace kv::certif
