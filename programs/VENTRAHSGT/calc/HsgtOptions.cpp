#include "HsgtOptions.h"

#include "HsgtModels.h"

namespace hsgt {

const kv::OptionsProfile& OptionsProfileOf()
{
    using B = kv::OptionPreset::Base;
    static const kv::OptionsProfile p = [] {
        kv::OptionsProfile o{
            QStringLiteral("VENTRAHSGT"),
            [](const QString& modele) { return SizeCode(modele); },
            {
                {QStringLiteral("510045"), 1, B::No, {}},
                {QStringLiteral("510098"), 1, B::No, {}},
                {QStringLiteral("510099"), 1, B::No, {}},
                {QStringLiteral("510100"), 1, B::No, {}},
                {QStringLiteral("510101"), 1, B::No, {}},
                {QStringLiteral("372146"), 1, B::Yes, {}},
                {QStringLiteral("372147"), 1, B::No, QStringLiteral("DAZODEDIROV.ICO")},
                {QStringLiteral("370005"), 1, B::WhenCoilHeatsOrCondenses, {}},
            },
        };
        // An article on request reads so in the grid, never as a price of 0.
        o.zeroPriceShownKey = QStringLiteral("txt0715");
        return o;
    }();
    return p;
}

QString CatalogueFilterText(const QString& sizeCode)
{
    return kv::CatalogueFilterText(OptionsProfileOf().programColumn, sizeCode);
}

bool FirstFillRow(const CatalogueOption& c, const PriceSettings& s, const QString& netMarker,
                  const PreselectionContext& ctx, OptionRow& row, QString* error)
{
    return kv::FirstFillRow(c, s, netMarker, OptionsProfileOf().presets, ctx, row, error);
}

} // namespace hsgt
