/*
 * Keeps at most one translator for Qt's own texts installed in the application and remembers its
 * language. A change takes the old one out, falls back to English and then tries the folders in
 * turn; the translator and the language name are static and change together.
 */
#include "KvQtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace kv {

namespace {
// Owns the installed translator: installTranslator does not take ownership, so the object has to
// live here for as long as it is in use.
std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
QString& installedLanguage() {
    static QString l = QStringLiteral("en");
    return l;
}
} // namespace

bool useQtTranslations(const QLocale& locale) {
    QCoreApplication* app = QCoreApplication::instance();
    const QString language = QLocale::languageToCode(locale.language());
    if (!app) return false;
    // Nothing to load again; a first call for English ends here as well.
    if (language == installedLanguage()) return true;
    if (auto& old = installed()) {
        QCoreApplication::removeTranslator(old.get());
        old.reset();
    }
    // Set before loading, so that a failed search leaves "en" recorded and a later call for the
    // same language searches again.
    installedLanguage() = QStringLiteral("en");
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return true;
    const QStringList folders{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto t = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        // "qt_xx" gathers the translations of Qt's modules (qtbase_xx and the others).
        if (t->load(QLocale(locale.language()), QStringLiteral("qt"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(t.get());
            installed() = std::move(t);
            installedLanguage() = language;
            return true;
        }
    }
    return false;
}

QString qtTranslationsLanguage() { return installedLanguage(); }

} // namespace kv
