#pragma once
// Reading PDF files back with poppler's command-line tools.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace pdftest {

// Runs a program, returns its standard output ("" and a failed expectation on error).
QString run(const QString& program, const QStringList& args);

struct Word {
    int page = 0;     // from 1
    QRectF box;       // points, origin top left
    QString text;
};

struct PageBox {
    double width = 0; // points
    double height = 0;
};

// pdftotext -bbox: every word with its box, and every page's size.
QVector<Word> words(const QString& pdf, QVector<PageBox>* pages = nullptr);
const Word* findWord(const QVector<Word>& words, const QString& text, int page = 0);

int pageCount(const QString& pdf);             // pdfinfo
QStringList fontNames(const QString& pdf);     // pdffonts: the name column
QString text(const QString& pdf, bool layout = true); // pdftotext -layout, or -raw (content order)
int imageCount(const QString& pdf);            // pdfimages -list
// pdftoppm, RGB; `crop` in pixels of the rendered page (null: the whole page).
QImage renderPage(const QString& pdf, int page, int dpi, const QRect& crop = QRect());

// Points per tenth of a millimetre.
constexpr double kPt = 72.0 / 254.0;

} // namespace pdftest
