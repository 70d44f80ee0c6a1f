#pragma once
// The suite's document fonts. Tahoma and "Small Fonts" come with fonts-wine in a folder
// that fontconfig does not scan, so every program registers them once at start, after
// its QApplication exists. Arial resolves to the metric-compatible Liberation Sans.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kv {

// Registers tahoma.ttf, tahomabd.ttf and small_fonts.ttf from the wine font folder
// (the environment value KV_SUITE_FONT_DIR, when set, names another folder) and maps
// "Arial" to "Liberation Sans" when no real Arial is installed. Safe to call again.
// Returns false when a font file is missing or unreadable; `error` then names the files.
bool registerSuiteFonts(QString* error = nullptr);

// The families registerSuiteFonts() made available ("Tahoma", "Small Fonts").
QStringList registeredSuiteFamilies();

// A TrueType font whose PostScript name `from` (name id 6) is replaced by `to`, which
// must not be longer; empty when the font has no such name.
QByteArray renamePostScriptName(const QByteArray& fontData, const QString& from, const QString& to);

} // namespace kv
