#pragma once
// The fan-unit programs' Ecodesign rows (KEV, KORDA): each CertifLOT6 row's casing sound power
// as the program evaluates its unit at the row's nominal point (the unit's article code and
// casing configuration, DEBITnominal and PRESSIONextNom). The other figures of these rows come
// from the sample's generator, which evaluates the same point (the face velocity over the
// casing's cross-section from the unit's plan data).

#include "PlateUnitCertificates.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace kv::certif {

QStringList FanUnitPrograms(); // "KEV", "KORDA"

struct FanRowFigures {
    QString code, configuration; // the row's CODEID and CONFIGURATION (empty: the table has none)
    QString fault;               // why its point gives no figures; empty: all computed
    std::vector<Column> columns; // dBACAISSON
};

class FanUnitCertificates {
public:
    ~FanUnitCertificates();
    static std::unique_ptr<FanUnitCertificates> open(const QString& programKey, const QString& runRoot, QString* error);
    QString databaseName() const;
    std::vector<FanRowFigures> rows();

private:
    FanUnitCertificates() = default;
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace kv::certif
