#include "ParioOptions.h"

#include "ParioRules.h"

namespace pario {

const kv::OptionsProfile& OptionsProfileOf()
{
    using B = kv::OptionPreset::Base;
    // Quantity 1, outside the base, whatever the brand or the external coil.
    static const kv::OptionsProfile p = [] {
        kv::OptionsProfile o{
            QStringLiteral("PARIODV"),
            [](const QString& modele) { return SizeCode(modele); },
            {
                {QStringLiteral("510042"), 1, B::No, {}},
                {QStringLiteral("510096"), 1, B::No, {}},
                {QStringLiteral("510097"), 1, B::No, {}},
                {QStringLiteral("370005"), 1, B::No, {}},
            },
        };
        // An article on request reads so in the grid, never as a price of 0.
        o.zeroPriceShownKey = QStringLiteral("txt0715");
        return o;
    }();
    return p;
}

} // namespace pario
