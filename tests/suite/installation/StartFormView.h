#pragma once
// What a start form shows, as lines that two starts of the same program can be compared by:
// each visible control (by its place among the form's controls) with its caption or text and
// its picture (size and content), and the places where a picture is missing.

#include <QString>
#include <QStringList>

class QWidget;

namespace kvsuite {

QStringList startFormView(QWidget* form);

// The lines of a view that show a text key instead of its text ("txt0123"), or a missing
// picture.
QStringList untranslatedCaptions(const QStringList& view);
QStringList missingPictures(const QStringList& view);
int pictureCount(const QStringList& view);

} // namespace kvsuite
