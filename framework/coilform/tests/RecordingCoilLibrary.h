#pragma once
// A stand-in for the coil library's DLLv5: it records every argument of the last call,
// writes the results a test gives it and hands out two text buffers of its own, counting
// what is allocated and released.

#include <CoilCall.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace kv::test {

struct RecordedCall {
    ParametresDllv5 in;         // the input arguments as passed (result slots left zero)
    bool codeSlotWasNull = false, nameSlotWasNull = false;
    bool slotsDistinct = false; // every result address points at its own variable
};

struct RecordingCoilLibrary {
    // Installs the double as the form's binding; the destructor restores the previous one.
    RecordingCoilLibrary();
    ~RecordingCoilLibrary();

    int result = 0;              // what DLLv5 returns
    bool throwIt = false;        // raise instead of returning
    bool giveTexts = true;       // hand out both text buffers
    bool writeResults = true;    // write the results (a refusal before the rating writes none)
    std::string code = "5.35.CU.10.08.03.04.0400.25.A.L.008";
    std::string fluidName = "Water";
    // Writes results into the caller's slots (the default rule gives a plausible coil).
    std::function<void(ParametresDllv5& out)> results;

    std::vector<RecordedCall> calls;
    int allocated = 0, released = 0;
    const RecordedCall& last() const { return calls.back(); }

    CoilLibrary previous;
};

} // namespace kv::test
