#include "FanUnitState.h"

namespace kv::fanunit {

namespace {
struct Holder : QObject {
    FanUnitSelection state;
};
const char* const kName = "FanUnitSelection";
} // namespace

FanUnitSelection& SelectionOf(QObject& dataModule)
{
    for (QObject* c : dataModule.children())
        if (c->objectName() == QLatin1String(kName))
            if (auto* h = dynamic_cast<Holder*>(c))
                return h->state;
    auto* h = new Holder;
    h->setObjectName(QLatin1String(kName));
    h->setParent(&dataModule);
    return h->state;
}

} // namespace kv::fanunit
