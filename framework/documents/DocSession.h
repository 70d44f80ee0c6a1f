#pragma once
// The helpers a program's printing form needs for one document job: the kit being laid out
// (a counting kit, then the real one), the layout scales, texts and wrapped descriptions of
// the job (read once each), pictures of the program's Drawings folders with one message per
// missing file, the company line, the job's failure report and the number rules of the
// printed figures. A printing form holds one and hands its blocks a DocContext built on it.

#include "DocData.h"

#include <DocLayout.h>
#include <PdfKit.h>
#include <Records.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <map>

namespace kv { class TDM1; }

namespace kv::doc {

using eco::DocContext;
using eco::DocPen;

// Page model: the break limit and the description lines examined.
inline constexpr int kLigneMax = 640;
inline constexpr int kNbreLignesMemo = 30;

class DocSession {
public:
    // `drawingFolders`: the subfolders of the program's "Drawings/" searched after it
    // ("VENTRAHSGT/", "docs/").
    DocSession(kv::TDM1& dm, QStringList drawingFolders = {});

    DocDm& dm() { return m_dm; }

    // A new job: texts, descriptions and reported pictures are read afresh.
    void beginJob();
    // The kit being laid out; scales and the description width follow its page size.
    void setKit(PdfKit* kit, bool counting);
    PdfKit* kit() const { return m_kit; }
    bool counting() const { return m_counting; }
    double echelleX = PdfKit::kA4Width / 467.6;
    double echelleY = PdfKit::kA4Height / 674.4;
    // Layout positions convert to the nearest device unit (tenth of a millimetre) instead of
    // toward zero: the page model of the ranges that lay out that way.
    bool nearestUnits = false;

    // The description wrap of a program whose memo differs from the block width (x 35 .. 445
    // in Arial 8): its width in device units and its font (KOIL: a 695-pixel memo in Arial
    // 11 px).
    void setDescriptionWrap(double width, const PdfFont& font);

    // The text of a key in the user's language without accelerator marks; empty when missing.
    QString T(const QString& key);
    // The description of a key wrapped to x 35 .. 445 in Arial 8 (every line); none when the
    // key is missing.
    QStringList DescriptionMemo(const QString& key);
    // The non-empty lines among the first 30 (what the blocks print).
    QStringList DescriptionLines(const QString& key);
    // The kept lines of a description wrapped to a part of the usual width (a narrower memo).
    QStringList DescriptionLines(const QString& key, double widthFactor);
    // Lines from the top down to the first empty one, at most 30.
    int DescriptionLinesToFirstEmpty(const QString& key);
    bool DescriptionExists(const QString& key);

    // A file of the program's Drawings folders (".wmf"/".bmp" names take the .svg/.png).
    QString DrawingFile(const QString& name) const;
    // "Commun\Path" "logopathPrint", else Drawings "logoPrint.bmp".
    QString logoPrintFile();
    // Draws a picture in device units; a missing one gives one message per file and job
    // (txt9003, from the drawing pass) and the document goes on without it.
    bool picture(const QString& file, double x1, double y1, double x2, double y2, bool whiteTransparent);

    QString settingUser(const QString& name);
    // The company line of the page footers (Commun\User address, phone, fax, e-mail).
    QString companyLineText();
    // "Version " + short version + " - " + the program file's date "d/MM/yyyy".
    QString versionLine();
    QString shortVersion();

    // The job's failure report: onFailure when set, else the data module's message sink.
    std::function<void(const QString&)> onFailure;
    void fail(const QString& key, const QStringList& args);

    // A block context on this session and the form's running positions.
    DocContext context(int& posCourante, int& posBloc, int& noPage);

private:
    DocDm m_dm;
    QStringList m_folders;
    PdfKit* m_kit = nullptr;
    bool m_counting = false;
    double m_wrapWidth = 0;
    bool m_fixedWrap = false;
    PdfFont m_wrapFont;
    QSet<QString> m_reportedPictures;
    std::map<QString, QStringList> m_memo;
    std::map<QString, QString> m_texts;
};

// --- number rules of the printed figures ---
// A number in the program's format; a text that is not one ends the document (ConvertError).
double DocNum(const QString& text);
// An integer text; anything else ends the document (ConvertError).
int DocInt(const QString& text);
// Money: fixed, precision 8 (more where the integer part needs it, never the exponent form),
// the price decimals.
QString FormatPrix(double value, int decimales);
// A figure in fixed notation; "-" for one that is not finite.
QString FixedOrDash(double v, int precision, int decimals);
// The translated text followed by " :".
inline QString WithColon(const QString& s) { return s + QStringLiteral(" :"); }

// --- rows of label and value ---
// A row's label at (x, y) before its value right-aligned between x1 and x2 (layout units):
// in the pen's font, or smaller (down to 6 points) where it would reach the value's first
// letter, as the long labels of some languages would ("Fluid temperature in/out :").
void FittedLabel(DocPen& p, double x, double y, const QString& label, double x1, double x2, const QString& value);
// A text at (x, y) that must end a space before `limit` (layout units): smaller where it
// would not (down to 6 points).
void FittedText(DocPen& p, double x, double y, const QString& text, double limit);

// One row of a block of three columns of label, value and unit (a coil's results): its column
// (0 to 2), its line below the block's top, and its texts.
struct ColumnRow {
    int column = 0;
    int dy = 0;
    QString label, value, unit;
    double valueFrom = -1; // at the columns' places: where the value may begin, when not the column's
};
// The rows at the columns' places `places` (label x, value between x1 and x2, unit x; layout
// units) where every label fits before its value in 7 points or more (FittedLabel); otherwise
// each column as wide as its widest label, value and unit, the room between x 35 and 445
// shared out between them, and the labels in the largest size from 8 down to 6 points in
// which all of them fit, on the values' baseline.
struct ColumnPlaces {
    double label, valueFrom, valueTo, unit;
};
void PrintLabelColumns(DocPen& p, int top, const QVector<ColumnRow>& rows, const ColumnPlaces (&places)[3]);

// --- grids and lists ---
QString Cell(const QVector<QStringList>& grid, int row, int col);
// Rows whose column 0 is not empty.
int CountCodes(const QVector<QStringList>& grid);
// Entries with a quantity among the first `length` (the length of the full option list).
int CountWithQuantity(const QVector<MyAccessories>& list, qsizetype length);

} // namespace kv::doc
