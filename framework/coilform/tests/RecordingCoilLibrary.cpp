/*
 * Plays the coil library in tests by putting two free functions into the form's library binding.
 * Constructing the double installs them and destroying it puts the earlier binding back, so a test
 * only has to keep the object in scope around its calls. During a call the arguments are recorded
 * first, then the text buffers are handed out, then the fault, the early return or the results
 * follow from the flags the test set. The functions reach the object through one file-level
 * pointer, which allows one live double at a time.
 */
#include "RecordingCoilLibrary.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <stdexcept>

namespace kv::test {

namespace {
// The binding holds plain function pointers that carry no object, so both functions find their
// double here. It is null outside a double's lifetime, and neither function may be called then.
RecordingCoilLibrary* g_lib = nullptr;

char* newText(const std::string& s)
{
    // The zeroed 500 bytes and the copy of at most 499 keep the last byte zero, so a longer text
    // is cut but still terminated.
    auto* b = static_cast<char*>(std::calloc(500, 1));
    std::strncpy(b, s.c_str(), 499);
    ++g_lib->allocated;
    return b;
}

void freeText(void* p)
{
    // A null pointer is not counted, so allocated and released still match for a call that handed
    // out no texts.
    if (p) {
        ++g_lib->released;
        std::free(p);
    }
}

int recordingDLLv5(
    int mode, int geometry, int tubesType, int finSpacing, double freeFinSpacing, int finType, int turboFins,
    int fluid, double fluidSpecification, int headerValue1, int headerValue2, int circuitsType, int notUsedTubes,
    double maxAllowFluidPressureDrop, double amsl, double foulingFactor, double safetyFactor, double airFlowRate,
    double airVelocity, double airInletTemperature, double airInletHumidity, double airOutletTemperature,
    double fluidInletTemperature, double fluidOutletTemperature, double fluidSuperheating, double fluidSubcooling,
    double tEvaporationOrCondensation, double fluidFlowRate, double tCondensation, double capacity, double length,
    double height, double nRows, double nCircuits, int headerConfiguration, double percentualDehumidification,
    double* a37, double* a38, double* a39, double* a40, double* a41, double* a42, double* a43, double* a44,
    double* a45, double* a46, double* a47, double* a48, double* a49, double* a50, double* a51, double* a52,
    double* a53, double* a54, double* a55, double* a56, double* a57, double* a58, double* a59, double* a60,
    double* a61, double* a62, double* a63, double* a64, double* a65, double* a66, double* a67, double* a68,
    double* a69, double* a70, char** code, char** name, double* a73, double airProperties,
    const char* userDefinedFluidName, double udfHeat, double udfWeight, double udfVisc, double udfCond, int inverse,
    int Timeout, double* a82, int* a83, double* a84, double* a85, double* a86, double* a87, int checkInput)
{
    RecordingCoilLibrary& L = *g_lib;
    RecordedCall c;
    ParametresDllv5& p = c.in;
    p.mode = mode; p.geometry = geometry; p.tubesType = tubesType; p.finSpacing = finSpacing;
    p.freeFinSpacing = freeFinSpacing; p.finType = finType; p.turboFins = turboFins; p.fluid = fluid;
    p.fluidSpecification = fluidSpecification; p.headerValue1 = headerValue1; p.headerValue2 = headerValue2;
    p.circuitsType = circuitsType; p.notUsedTubes = notUsedTubes;
    p.maxAllowFluidPressureDrop = maxAllowFluidPressureDrop; p.amsl = amsl; p.foulingFactor = foulingFactor;
    p.safetyFactor = safetyFactor; p.airFlowRate = airFlowRate; p.airVelocity = airVelocity;
    p.airInletTemperature = airInletTemperature; p.airInletHumidity = airInletHumidity;
    p.airOutletTemperature = airOutletTemperature; p.fluidInletTemperature = fluidInletTemperature;
    p.fluidOutletTemperature = fluidOutletTemperature; p.fluidSuperheating = fluidSuperheating;
    p.fluidSubcooling = fluidSubcooling; p.tEvaporationOrCondensation = tEvaporationOrCondensation;
    p.fluidFlowRate = fluidFlowRate; p.tCondensation = tCondensation; p.capacity = capacity; p.length = length;
    p.height = height; p.nRows = nRows; p.nCircuits = nCircuits; p.headerConfiguration = headerConfiguration;
    p.percentualDehumidification = percentualDehumidification; p.airProperties = airProperties;
    p.userDefinedFluidName = userDefinedFluidName; p.userDefinedFluidSpecificHeat = udfHeat;
    p.userDefinedFluidSpecificWeight = udfWeight; p.userDefinedFluidViscosity = udfVisc;
    p.userDefinedFluidConductivity = udfCond; p.inverse = inverse; p.Timeout = Timeout; p.checkInput = checkInput;
    // Read before the texts are handed out below, which overwrite both slots.
    c.codeSlotWasNull = code && *code == nullptr;
    c.nameSlotWasNull = name && *name == nullptr;
    // The set merges equal addresses, so 43 entries mean that none is shared: 34 from a37 to a70,
    // a73, six from a82 to a87, and the two text slots. A single null would still count as one
    // entry, hence the separate test for it.
    std::set<const void*> addr{a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52,
                               a53, a54, a55, a56, a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68,
                               a69, a70, a73, a82, a83, a84, a85, a86, a87, code, name};
    c.slotsDistinct = addr.size() == 43 && !addr.count(nullptr);
    // Recorded before anything can throw or return, so failed calls are kept too; the default
    // results rule also reads this entry through calls.back().
    L.calls.push_back(c);
    if (L.giveTexts) {
        *code = newText(L.code);
        *name = newText(L.fluidName);
    }
    // Thrown after the texts were handed out, so the caller holds two buffers it must release even
    // though the call never returned.
    if (L.throwIt)
        throw std::runtime_error("library fault");
    if (!L.writeResults)
        return L.result;
    // Starts from a fresh block, so a result the rule does not set reaches the caller with the
    // block's initial value, not with what the slot held before. Results are written for a
    // non-zero return code as well.
    ParametresDllv5 r;
    L.results(r);
    // The two arrays are matched by position: index 0 is a37 and the air flow rate, index 17 is
    // a54 and the nominal capacity. An entry added or moved in one must change in the other, and
    // the loop's 34 with them.
    double* dst[] = {a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53,
                       a54, a55, a56, a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68, a69, a70};
    const double values[] = {r.r_AIRFLOWRATE, r.r_AIRVELOCITY, r.r_AIRINLETTEMPERATURE, r.r_AIRINLETHUMIDITY,
                             r.r_AIROUTLETTEMPERATURE, r.r_AIROUTLETHUMIDITY, r.r_AIRPRESSUREDROP, r.r_SHF,
                             r.r_CONDENSEDWATER, r.r_FLUIDINLETTEMPERATURE, r.r_FLUIDOUTLETTEMPERATURE,
                             r.r_FLUIDSUPERHEATING, r.r_FLUIDSUBCOOLING, r.r_TEVAPORATIONORCONDENSATION,
                             r.r_FLUIDFLOWRATE, r.r_FLUIDVELOCITY, r.r_FLUIDPRESSUREDROP, r.r_NOMINALCAPACITY,
                             r.r_MAXCAPACITY, r.r_LENGTH, r.r_HEIGHT, r.r_NROWS, r.r_NCIRCUITS,
                             r.r_PRIMARYSURFACE, r.r_SECONDARYSURFACE, r.r_VOLUME, r.r_WEIGHT, r.r_AIRPRESSURE,
                             r.r_HEADERPRESSUREDROP, r.r_AIRMASSFLOWRATE, r.r_FLUIDMASSFLOWRATE,
                             r.r_INLETWATERONAIR, r.r_OUTLETWATERONAIR, r.r_INLETVAPORFRACTION};
    for (int i = 0; i < 34; ++i)
        *dst[i] = values[i];
    *a73 = r.r_EVAPORATIONORCONDENSATIONPRESSURE;
    return L.result;
}
} // namespace

RecordingCoilLibrary::RecordingCoilLibrary()
{
    g_lib = this;
    // Saved before the next line overwrites it, as the destructor needs it.
    previous = CoilLibraryBinding();
    CoilLibraryBinding() = CoilLibrary{&recordingDLLv5, &freeText};
    results = [this](ParametresDllv5& r) {
        const ParametresDllv5& in = calls.back().in;
        // Modes 1 and 3 warm the air, the others cool it: air entering at -10 leaves at 5 in mode
        // 1, air entering at 30 leaves at 20 in mode 2.
        const bool heating = in.mode == 1 || in.mode == 3;
        r.r_AIRFLOWRATE = in.airFlowRate;
        // This velocity, the air drop of 42, the fluid velocity of 0.6 and the fluid drop of 8500
        // stay below the bounds the tests exercise (6, 5000, 10, and 1e6 for a liquid or 3e5 for a
        // refrigerant), so an unchanged default rating counts as a success.
        r.r_AIRVELOCITY = 1.8;
        r.r_AIRINLETTEMPERATURE = in.airInletTemperature;
        r.r_AIRINLETHUMIDITY = in.airInletHumidity;
        r.r_AIROUTLETTEMPERATURE = in.airInletTemperature + (heating ? 15 : -10);
        r.r_AIROUTLETHUMIDITY = heating ? 0.2 : 0.95;
        r.r_AIRPRESSUREDROP = 42;
        r.r_SHF = heating ? 1 : 0.75;
        r.r_CONDENSEDWATER = heating ? 0 : 0.0012;
        r.r_FLUIDINLETTEMPERATURE = in.fluidInletTemperature;
        r.r_FLUIDOUTLETTEMPERATURE = in.fluidOutletTemperature;
        r.r_FLUIDSUPERHEATING = in.fluidSuperheating;
        r.r_FLUIDSUBCOOLING = in.fluidSubcooling;
        r.r_TEVAPORATIONORCONDENSATION = in.tEvaporationOrCondensation;
        r.r_FLUIDFLOWRATE = 0.0002;
        r.r_FLUIDVELOCITY = 0.6;
        r.r_FLUIDPRESSUREDROP = 8500;
        r.r_NOMINALCAPACITY = 4500;
        r.r_NROWS = in.nRows;
        r.r_NCIRCUITS = in.nCircuits;
        r.r_PRIMARYSURFACE = 1.2;
        r.r_SECONDARYSURFACE = 14.5;
        r.r_VOLUME = 1.75;
        r.r_WEIGHT = 9.4;
        r.r_AIRPRESSURE = 101325;
        r.r_FLUIDMASSFLOWRATE = 52.5;
        r.r_EVAPORATIONORCONDENSATIONPRESSURE = 933.5;
    };
}

RecordingCoilLibrary::~RecordingCoilLibrary()
{
    CoilLibraryBinding() = previous;
    g_lib = nullptr;
}

} // namespace kv::test
