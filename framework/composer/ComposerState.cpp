#include "ComposerState.h"

#include "ComposerProfile.h"

#include <DataModuleOwned.h>
#include <Src_DM1.h>

namespace kv {

const ComposerCatalogue& Composer::catalogue(TDM1& dm) {
    // Read again in another language: its labels and advice are shown in the user's language.
    if (!cat || catLanguage != dm.S.LangueID) {
        cat = std::make_shared<ComposerCatalogue>(ReadComposerCatalogue(dm, profile->databaseName, profile->programColumn));
        catLanguage = dm.S.LangueID;
    }
    return *cat;
}

Composer& ComposerOf(TDM1& dm) { return OwnedByDataModule<Composer>(dm, "composer"); }

const ComposerSize* ComposerProfile::sizeOf(const QString& m) const {
    for (const ComposerSize& s : sizes)
        if (model(s) == m) return &s;
    return nullptr;
}

} // namespace kv
