#pragma once
// A data module on a temporary run tree with the sample catalogue, the exchanger library
// (or a stand-in when it is not built) and a duty of the 1000 size.

#include <HsgtDm.h>

#include <memory>

namespace hsgtbench {

struct Setup {
    Setup();
    ~Setup();
    hsgt::HsgtDm& dm();
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace hsgtbench
