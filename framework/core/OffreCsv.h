#pragma once
// The CSV article lists written beside a saved quotation PDF, for the ERP import: the file
// name less ".pdf" + "_IdBase.csv" (the unit and its base accessories) and + "_IdOption.csv"
// (the accessories delivered apart). Windows-1252 text, CR LF line ends, the header
// "Codeid; Qty; Description; Mounted", then one line per article unit: ERP code;1;text;mounted.
// Each file is written whole (temporary file then rename); a list without separate options
// removes an "_IdOption.csv" of an earlier quotation, which would otherwise be imported too.

#include "Records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace kv {

// The ERP code of an article code (TDM1::IdM3forCSV).
using ErpCodeFn = std::function<QString(const QString&)>;

// A failure of the lists: the message key and its arguments (txt9302 a file that cannot be
// written or removed, txt9303 a quantity that is no whole number).
struct OffreCsvError {
    QString key;
    QStringList args;
};

class OffreCsvLists {
public:
    explicit OffreCsvLists(ErpCodeFn erp);

    // One line of quantity 1; a ";" of the description or mounted value becomes "," since
    // the importer splits on ";" and nothing is quoted.
    QString line(const QString& code, const QString& description, const QString& monte) const;
    void addBase(const QString& code, const QString& description, const QString& monte);
    // `quantite` lines of each of the first `count` entries ("none" for 0); a quantity that is
    // no whole number or negative is remembered and makes write() fail without writing.
    void addBaseAccessories(const QVector<MyAccessories>& list, int count);
    // The option file is written when count > 0, even if every quantity is 0 (header only).
    void addOptionAccessories(const QVector<MyAccessories>& list, int count);

    const QStringList& baseLines() const { return m_base; }
    const QStringList& optionLines() const { return m_option; }
    bool hasOptionFile() const { return m_hasOption; }

    bool write(const QString& FileNamePath, OffreCsvError& error) const;
    // No list for this quotation: removes an "_IdBase.csv" and "_IdOption.csv" of that name
    // left by an earlier quotation (the importer would take them with the new PDF).
    static bool removeLists(const QString& FileNamePath, OffreCsvError& error);

    static QString header();
    static QByteArray ansi(const QString& text); // Windows-1252, "?" for what it cannot hold
    // The entries at the front of an accessory list with a quantity (an empty one ends it).
    static int countWithQuantity(const QVector<MyAccessories>& list);

private:
    void addAccessories(const QVector<MyAccessories>& list, int count, QStringList& out);
    ErpCodeFn m_erp;
    QStringList m_base, m_option;
    bool m_hasOption = false;
    QString m_badText, m_badId;
    bool m_bad = false;
};

} // namespace kv
