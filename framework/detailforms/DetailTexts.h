#pragma once
// Texts of the filter and pre-heater detail forms, from the component records.

#include <Records.h>

#include <QString>

namespace kv {

struct FilterDetailTexts {
    QString classe;     // txt2
    QString type;       // txt1
    QString marque;     // txt3 (row hidden)
    QString dimensions; // Dim_ext
    QString quantite;   // Qty
    QString debitM3h;   // debit, fixed, 0 decimals
    QString debitLS;    // that integer / 3.6, rounded
    QString vitesse;    // fixed, 2 decimals
    QString pdc;        // fixed, 0 decimals
    QString pdcFinale;  // D as stored
};
FilterDetailTexts FilterDetail(const MySING& filter);

struct KWinDetailTexts {
    QString puissanceTotale; // txt1
    QString alimentation;    // txt2
    QString debitM3h;        // debit rounded to an integer
    QString debitLS;         // that integer / 3.6, rounded
    QString vitesse;         // fixed, precision 5, 2 decimals
    QString pdc;             // fixed, precision 4, 0 decimals
    QString tin, tout;       // fixed, precision 4, 1 decimal
    QString kwUtilise;       // "( " + kw fixed precision 4, 1 decimal + " kW )"
};
KWinDetailTexts KWinDetail(const MySING& kwin);

// Unit label of an airflow: "l/s" or "m³/h".
QString FlowUnitText(bool debitLS);
// l/s of an integer airflow text in m³/h (rounded half to even); empty when the text is no integer.
QString LsOfM3hText(const QString& m3h);

} // namespace kv
