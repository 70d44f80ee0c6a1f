#pragma once
// The fan selection library bound by name (libs/fanselection): its two exports behind the
// fan forms' interface.

#include "FanLibrary.h"

namespace kv {

class FanSelectionBinding : public FanSelectionLibrary {
public:
    int SetXmlPath(const QByteArray& folder) override;
    // The 40000-byte buffer is allocated for the call and freed after it, whatever the result.
    int Calculate(const QByteArray& input, QByteArray& answer) override;
};

} // namespace kv
