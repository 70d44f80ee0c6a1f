#pragma once
// The Ecodesign information rows (table CertifLOT6) of the plate-exchanger programs as the
// programs evaluate their units: each program's data module opened on a run tree, and each
// row's figures computed at the point the row declares (non-residential: the nominal airflow
// and external pressure; residential: the reference airflow and pressure, and the largest
// airflow at 100 Pa, and from the figures there the specific energy consumption in the three
// climates with the row's control factor and drive). The sample builder's generator writes the figures with this; the
// catalogue check holds every row against it.

#include <EcodesignCertificate.h>
#include <EcodesignFigures.h>

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

#include <KvDb.h>
#include <ProgramProfile.h>

namespace kv {
class TDM1;
}

namespace kv::certif {

// The external pressure (Pa) at which a residential ducted unit's largest airflow is declared.
inline constexpr double kMaximumFlowPressure = 100.0;

// One row's declared point, as its columns give it.
struct RowPoint {
    QString key;        // the value of the program's key column
    QString model;      // the model code of the program's HR table
    QString typology;   // txt0745, txt0746 (non-residential) or txt0747 (residential)
    bool residential = false;
    double airflow = 0;  // m³/h: nominal (non-residential) or reference (residential)
    double pressure = 0; // Pa: nominal external pressure or reference pressure difference
    double maxAirflow = 0; // m³/h, residential
    double controlFactor = 0; // residential: CTRL of the row's control (FACTEURctrl)
    double driveExponent = 0; // residential: x of the row's drive (MOTORISATION)
    QString fault;       // what keeps the point from being evaluated; empty: none
};

// One computed column: the text the row holds for it and the figure it stands for.
struct Column {
    QString name;
    QString text;  // as the generator writes it
    double value = 0;
    int decimals = 0;
    const char* unit = "";
    bool isText = false; // a text (the energy class) compared as it stands, not a figure
};

struct RowFigures {
    eco::CertificateFigures at;    // at the row's point
    eco::CertificateFigures atMax; // residential: at the largest airflow
    eco::Figure spi;               // residential, W/(m³/h)
    eco::SpecificEnergyConsumption sec; // residential, kWh/(m².a)
    QString fault;                 // the point the unit does not reach; empty: all computed
    std::vector<Column> columns;   // the computed columns, when no fault
};

// One energy-performance certificate row (table CertifPEB): its four measured airflows.
struct PebPoint {
    QString key, model;
    std::array<double, 4> airflows{}; // m³/h
    QString fault;                    // an airflow that is no figure; empty: none
};

// Its thermal efficiencies: the exchanger's dry efficiency at each airflow on both sides, at
// the reference conditions of the Ecodesign efficiency (5 °C / 27 %, 25 °C / 27 %), one
// decimal (REND1 .. REND4).
struct PebFigures {
    QString fault;
    std::vector<Column> columns;
};

// The programs whose rows are computed here ("VENTRAHSGT", "PARIODV", "TESSELUNITDV").
QStringList PlateUnitPrograms();

struct ProgramGlue;

// A program's data module on a run tree (its folder under `runRoot`), with settings of its
// own defaults in a folder of their own (the user's are neither read nor written).
class ProgramDataModule {
public:
    ~ProgramDataModule();
    // Null, with the reason, when it cannot open.
    static std::unique_ptr<ProgramDataModule> open(const ProgramProfile& profile, const QString& programKey,
                                                   const QString& runRoot, QString* error);
    TDM1& dm() { return *m_dm; }
    QString databaseName() const;
    db::Rows selectAll(const QString& table); // none when the database lacks the table

private:
    ProgramDataModule() = default;
    struct Scratch;
    std::unique_ptr<Scratch> m_scratch;
    std::unique_ptr<TDM1> m_dm;
};

class PlateUnitProgram {
public:
    ~PlateUnitProgram();
    // The program's data module on the run tree (its folder under `runRoot`), with settings
    // of its own defaults (the user's are not read). Null, with the reason, when it cannot open.
    static std::unique_ptr<PlateUnitProgram> open(const QString& programKey, const QString& runRoot, QString* error);

    QString keyColumn() const; // CODEID or TYPEHR, as the program's sheet reads its row
    QString databaseName() const;
    std::vector<RowPoint> rows();     // every CertifLOT6 row of the program's database
    RowFigures figures(const RowPoint& row);
    std::vector<PebPoint> pebRows(); // every CertifPEB row (none without the table)
    PebFigures pebFigures(const PebPoint& row);
    TDM1& dataModule() { return m_program->dm(); }

private:
    PlateUnitProgram() = default;
    db::Rows selectAll(const QString& table) { return m_program->selectAll(table); }
    std::unique_ptr<ProgramGlue> m_glue;
    std::unique_ptr<ProgramDataModule> m_program;
};

} // namespace kv::certif
