#include "OffreCsv.h"

#include <KvCodepage.h>
#include <KvNumber.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kv {

namespace {
bool writeAll(const QString& file, const QByteArray& content, QString& error) {
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    if (f.write(content) != content.size()) {
        error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}
} // namespace

OffreCsvLists::OffreCsvLists(ErpCodeFn erp) : m_erp(std::move(erp)) {}

QString OffreCsvLists::header() { return QStringLiteral("Codeid; Qty; Description; Mounted"); }

QByteArray OffreCsvLists::ansi(const QString& s) { return toWindows1252(s); }

int OffreCsvLists::countWithQuantity(const QVector<MyAccessories>& list) {
    int n = 0;
    for (const MyAccessories& a : list) {
        if (a.quantite.isEmpty()) break;
        ++n;
    }
    return n;
}

QString OffreCsvLists::line(const QString& code, const QString& description, const QString& monte) const {
    // One text per field as the screen shows it: the padding of a caption or of a fixed-width
    // column glued into a designation, a doubled blank or a line break would end up in the
    // article list ("Set of feet ", "SC  Slip Clamps").
    auto field = [](QString s) { return s.replace(u';', u',').simplified(); };
    return (m_erp ? m_erp(code) : code) + QStringLiteral(";1;") + field(description) + QStringLiteral(";") + field(monte);
}

void OffreCsvLists::addBase(const QString& code, const QString& description, const QString& monte) {
    m_base << line(code, description, monte);
}

void OffreCsvLists::addAccessories(const QVector<MyAccessories>& list, int count, QStringList& out) {
    const int n = std::min<int>(count, int(list.size()));
    for (int i = 0; i < n; ++i) {
        const MyAccessories& a = list[i];
        int q = 0;
        if (!kv::tryStrToInt(a.quantite, q) || q < 0) {
            if (!m_bad) {
                m_badText = a.quantite;
                m_badId = a.id;
            }
            m_bad = true;
            continue;
        }
        for (int k = 0; k < q; ++k) out << line(a.id, a.libelle, a.monte);
    }
}

void OffreCsvLists::addBaseAccessories(const QVector<MyAccessories>& list, int count) {
    addAccessories(list, count, m_base);
}

void OffreCsvLists::addOptionAccessories(const QVector<MyAccessories>& list, int count) {
    if (count <= 0) return;
    m_hasOption = true;
    addAccessories(list, count, m_option);
}

bool OffreCsvLists::write(const QString& FileNamePath, OffreCsvError& error) const {
    if (m_bad) {
        error = {QStringLiteral("txt9303"), {m_badText, m_badId}};
        return false;
    }
    auto content = [](const QStringList& lines) {
        QByteArray b = ansi(header()) + "\r\n";
        for (const QString& l : lines) b += ansi(l) + "\r\n";
        return b;
    };
    const QString baseFile = FileNamePath + QStringLiteral("_IdBase.csv");
    const QString optionFile = FileNamePath + QStringLiteral("_IdOption.csv");
    QString reason;
    if (!writeAll(baseFile, content(m_base), reason)) {
        error = {QStringLiteral("txt9302"), {QDir::toNativeSeparators(baseFile), reason}};
        return false;
    }
    if (m_hasOption) {
        if (!writeAll(optionFile, content(m_option), reason)) {
            error = {QStringLiteral("txt9302"), {QDir::toNativeSeparators(optionFile), reason}};
            return false;
        }
    } else if (QFileInfo::exists(optionFile)) {
        QFile f(optionFile);
        if (!f.remove()) {
            error = {QStringLiteral("txt9302"), {QDir::toNativeSeparators(optionFile), f.errorString()}};
            return false;
        }
    }
    return true;
}

bool OffreCsvLists::removeLists(const QString& FileNamePath, OffreCsvError& error) {
    for (const char* suffix : {"_IdBase.csv", "_IdOption.csv"}) {
        const QString file = FileNamePath + QLatin1String(suffix);
        if (!QFileInfo::exists(file)) continue;
        QFile f(file);
        if (!f.remove()) {
            error = {QStringLiteral("txt9302"), {QDir::toNativeSeparators(file), f.errorString()}};
            return false;
        }
    }
    return true;
}

} // namespace kv
