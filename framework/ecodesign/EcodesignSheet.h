#pragma once
// The Ecodesign (ErP Lot 6) certificate pages shared by the programs: the information sheet of
// the unit (catalogue values of its CertifLOT6 row, in the layout of its typology) and the
// compliance page at the operating point (the figures of EcodesignFigures.h, with the model's
// Ecodesign area graph when asked). Each program passes its own data: the certificate row, its
// logo, address and unit text, the machine presets and the graph picture.
//
// The pages draw on the context's kit from layout y `start` and leave PosCourante unchanged;
// they behave the same on a counting kit.

#include "DocLayout.h"
#include "EcodesignFigures.h"

#include <QString>
#include <QStringList>
#include <map>

namespace kv::eco {

// Typologies of the certificate rows (translation keys).
inline const QString kTypologieNonResidential = QStringLiteral("txt0745");
inline const QString kTypologieResidential = QStringLiteral("txt0747");

// The sound power columns of the certificate rows: thermal class T3/TB2 (and the ranges with
// one class) and T2/TB2.
inline const QString kSoundColumn = QStringLiteral("dBACAISSON");
inline const QString kSoundColumnT2TB2 = QStringLiteral("dBACAISSONt2tb2");

// One CertifLOT6 row: columns read by name (any letter case) as the database returns them;
// a missing row or column reads as an empty text.
class CertifLOT6Row {
public:
    CertifLOT6Row() = default;
    void set(const QString& column, const QString& value);
    QString value(const QString& column) const;
    bool found() const { return !m_values.empty(); }

private:
    std::map<QString, QString> m_values; // upper-cased column names
};

// The program's data of the certificate pages.
struct CertificateData {
    QString logoFile;    // the print logo (the user's logo, else the program's logoPrint)
    QStringList address; // the four address lines adresse1 .. adresse4
    QString unitText;    // the unit's designation, first word of the subtitle
    QString web;         // the user's web address (last row of the sheets)
    // The typologies of the program's rows that take the non-residential and the residential
    // table of the information sheet.
    QStringList nonResidential{kTypologieNonResidential};
    QStringList residential{kTypologieResidential};
    // The column of the casing's sound power row (a range with two thermal classes names the
    // column of the configured class; empty: the row has no value).
    QString soundColumn = kSoundColumn;
    // The airflow axis label of the area graph, after the airflow text.
    QString graphAirflowUnit = QStringLiteral(" (m³/h)");
};

// The two machine presets of the compliance page. Missing or not a boolean: false, so the rows
// are drawn empty and no compliance is claimed unless the installation enables it.
struct CompliancePresets {
    bool printSfpIntLimit = false;  // PrintSFPintLimiteYesNo.Visible
    bool printCompliance = false;   // PrintLot6ComplianceYesNo.Visible
};

// Header of the certificate pages (logo, address, title txt0724, the unit's text and the
// subtitle key); leaves PosBloc on the subtitle's line (start + 90).
void PrintCertificatEntetePDF(DocContext& ctx, const CertificateData& data, int start, const QString& subtitleKey);

// The lines the information sheet prints instead of its table: the unit has no certificate
// row, or its row names no typology of the data's lists (also an empty one).
inline const QString kNoCertificateRow = QStringLiteral("txt9084");
inline const QString kNoKnownTypology = QStringLiteral("txt9085");

// Why the sheet of `row` can print no table (one of the two keys above); empty when it prints one.
QString NoFiguresReason(const CertificateData& data, const CertifLOT6Row& row);

// The information sheet: header (txt0857), the table of the row's typology (one of the data's
// non-residential or residential typologies) and the footnote txt0753. Without a table (no row,
// or a typology of neither list) the header and, where the table would begin, the line of
// NoFiguresReason: the page is still the sheet's page, so the document's pages stay as counted.
void PrintCertificatLOT6PDF(DocContext& ctx, const CertificateData& data, const CertifLOT6Row& row, int start);

// The three tables, top at start + 30; they leave PosBloc = start + 30. The sound row prints
// the row's `soundColumn`.
void PrintCertificatLOT6_UVNR_UVDF_PDF(DocContext& ctx, const CertifLOT6Row& row, const QString& web, int start,
                                       const QString& soundColumn = kSoundColumn);
void PrintCertificatLOT6_UVR_UVDF_PDF(DocContext& ctx, const CertifLOT6Row& row, const QString& web, int start,
                                      const QString& soundColumn = kSoundColumn);
void PrintCertificatLOT6_UVNR_UVDF_Sans_EATR_PDF(DocContext& ctx, const CertifLOT6Row& row, const QString& web,
                                                 int start, const QString& soundColumn = kSoundColumn);

// The compliance page at the operating point: header (txt0778), the seven rows (the limit and
// the verdict only as the presets allow) and, when `graph` is true and `graphFile` names an
// existing picture, the Ecodesign area graph with its axis labels (the airflow axis: txt0020 and
// the data's graphAirflowUnit). A picture too tall for the
// page is drawn smaller so that it and its label end on the page.
void PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(DocContext& ctx, const CertificateData& data,
                                              const ComplianceFigures& figures, const CompliancePresets& presets,
                                              int start, bool graph, const QString& graphFile);

} // namespace kv::eco
