/*
 * Gathers a quotation's articles into one OffreCsvLists in a fixed order and writes them in one
 * step at the end, with DocDm giving the id for each code.
 */
#include "DocCsv.h"

#include "DocSession.h"

namespace kv::doc {

bool ExportOffreCSV(DocDm& dm, const QVector<QStringList>& detail, const QVector<QStringList>& coil, bool withCoil,
                    const QVector<MyAccessories>& base, int baseCount, const QVector<MyAccessories>& option,
                    int optionCount, const QString& FileNamePath, OffreCsvError& error,
                    const QVector<QStringList>& afterBase)
{
    OffreCsvLists lists([&dm](const QString& code) { return dm.IdM3forCSV(code); });
    auto gridLines = [&](const QVector<QStringList>& g) {
        const int n = CountCodes(g);
        for (int r = 0; r < n; ++r) lists.addBase(Cell(g, r, 0), Cell(g, r, 1), Cell(g, r, 5));
    };
    gridLines(detail);
    lists.addBaseAccessories(base, baseCount);
    // QStringList::value gives an empty text for a missing index, so a line with fewer than three
    // entries is still added.
    for (const QStringList& l : afterBase) lists.addBase(l.value(0), l.value(1), l.value(2));
    if (withCoil) gridLines(coil);
    lists.addOptionAccessories(option, optionCount);
    return lists.write(FileNamePath, error);
}

} // namespace kv::doc
