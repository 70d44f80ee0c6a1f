/*
 * Gathers what the Ecodesign pages need from the data module: a certificate row from the database,
 * and the certificate texts and page presets from the settings. The three functions are
 * independent and keep no state. They fail differently: the row reader reports a database error
 * through its error text and returns, whereas the presets reader throws.
 */
#include "EcodesignProgram.h"

#include <KvDb.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <QDir>

namespace kv::eco {

CertifLOT6Row ReadCertifLOT6(TDM1& dm, const QString& keyColumn, const QString& key, QString* error,
                             const std::vector<std::pair<QString, QString>>& prefer)
{
    CertifLOT6Row row;
    const QString column = keyColumn.toUpper();
    // A column name cannot be a bound parameter and is joined into the SQL text, so only these two
    // names get through.
    if (column != QLatin1String("CODEID") && column != QLatin1String("TYPEHR")) {
        if (error) *error = QStringLiteral("CertifLOT6 has no key column ") + keyColumn;
        return row;
    }
    try {
        const db::Rows rows =
            dm.KalvorGroupSession.select(dm.profile().databaseName,
                                         QStringLiteral("SELECT * FROM CertifLOT6 WHERE ") + column + QStringLiteral("=:k"),
                                         {{QStringLiteral("k"), key}});
        size_t pick = 0;
        unsigned best = 0;
        for (size_t i = 0; i < rows.rows.size(); ++i) {
            // The score is a binary number with the first pair as its highest bit. With two pairs,
            // a match on the first alone gives 2 and on the second alone 1. An empty wanted value
            // scores nothing.
            unsigned score = 0;
            for (const auto& [column, value] : prefer) {
                score <<= 1;
                if (!value.isEmpty() && rows.column(column) >= 0
                    && rows.value(i, column).toString().compare(value, Qt::CaseInsensitive) == 0)
                    score |= 1;
            }
            // Strictly greater: on a tie the earlier row stays, and row 0 is taken when nothing
            // matches.
            if (score > best) {
                best = score;
                pick = i;
            }
        }
        if (!rows.rows.empty())
            for (const QString& c : rows.columns) {
                const QVariant v = rows.value(pick, c);
                row.set(c, v.isNull() ? QString() : v.toString());
            }
    } catch (const db::DbError& e) {
        // Finding no row leaves `error` untouched, so the text is what tells a database failure
        // from a missing certificate.
        if (error) *error = e.message();
    }
    return row;
}

CertificateData CertificateDataOf(TDM1& dm, const QString& unitText, const QString& defaultLogo)
{
    CertificateData d;
    auto& s = dm.settings();
    const QString logo = s.readString(QStringLiteral("Commun\\Path"), QStringLiteral("logopathPrint"), QString());
    d.logoFile = logo.isEmpty() ? defaultLogo : logo;
    const QString user = QStringLiteral("Commun\\User");
    // Empty lines are kept, so each address line holds its index and its place in the header.
    for (const char* n : {"adresse1", "adresse2", "adresse3", "adresse4"})
        d.address << s.readString(user, QString::fromLatin1(n), QString());
    d.web = s.readString(user, QStringLiteral("Web"), QString());
    d.unitText = unitText;
    return d;
}

CompliancePresets CompliancePresetsOf(TDM1& dm)
{
    const QString key = TDM1::GroupName + u'\\' + dm.profile().title + QStringLiteral("\\Customize");
    // A value missing from every machine file, or not a Boolean, stops the page with a
    // conversion error that names the setting and the file it belongs in.
    auto preset = [&](const QString& name) {
        try {
            return PresetBool(dm.GetRegistryHKLMValue(key, name));
        } catch (const ConvertError&) {
            QString t = dm.Text(QStringLiteral("txt9431"));
            t.replace(QStringLiteral("%1"), name).replace(QStringLiteral("%2"), key);
            t.replace(QStringLiteral("%3"), QDir::toNativeSeparators(dm.settings().machineFileOf(key, name)));
            // Thrown again as the same type, so a handler for ConvertError still catches it, now
            // with the setting named.
            throw ConvertError(t);
        }
    };
    CompliancePresets p;
    p.printSfpIntLimit = preset(QStringLiteral("PrintSFPintLimiteYesNo.Visible"));
    p.printCompliance = preset(QStringLiteral("PrintLot6ComplianceYesNo.Visible"));
    return p;
}

} // namespace kv::eco
