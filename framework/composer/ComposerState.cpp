#include "ComposerState.h"

#include "ComposerProfile.h"

#include <DataModuleOwned.h>

namespace kv {

const ComposerCatalogue& Composer::catalogue(TDM1& dm) {
    if (!cat) cat = std::make_shared<ComposerCatalogue>(ReadComposerCatalogue(dm, profile->databaseName, profile->programColumn));
    return *cat;
}

Composer& ComposerOf(TDM1& dm) { return OwnedByDataModule<Composer>(dm, "composer"); }

const ComposerSize* ComposerProfile::sizeOf(const QString& m) const {
    for (const ComposerSize& s : sizes)
        if (model(s) == m) return &s;
    return nullptr;
}

} // namespace kv
