#pragma once
// An object that lives as long as a program's data module: made on first use, found again by
// its name, owned (deleted) by the data module.

#include "Src_DM1.h"

#include <QLatin1String>
#include <QObject>
#include <utility>

namespace kv {

template <class T>
struct DataModuleHolder : QObject {
    template <class... Args>
    explicit DataModuleHolder(Args&&... args) : value(std::forward<Args>(args)...) {}
    T value;
};

// The object of type T named `name` below the data module; made from `args` the first time.
template <class T, class... Args>
T& OwnedByDataModule(TDM1& dataModule, const char* name, Args&&... args)
{
    for (QObject* c : dataModule.children())
        if (c->objectName() == QLatin1String(name))
            if (auto* h = dynamic_cast<DataModuleHolder<T>*>(c))
                return h->value;
    auto* h = new DataModuleHolder<T>(std::forward<Args>(args)...);
    h->setObjectName(QLatin1String(name));
    h->setParent(&dataModule);
    return h->value;
}

} // namespace kv
