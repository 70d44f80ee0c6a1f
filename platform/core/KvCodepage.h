#pragma once
// The Windows-1252 code page of the files the suite exchanges with Windows programs (the
// CSV article lists it writes, the dBase tables it reads).

#include <QByteArray>
#include <QString>

namespace kv {

// A character the code page cannot hold becomes "?".
QByteArray toWindows1252(const QString& text);
// Every byte has its character; the five unassigned bytes keep their C1 control code.
QString fromWindows1252(const QByteArray& bytes);

} // namespace kv
