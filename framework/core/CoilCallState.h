#pragma once
// The coil call state of the programs that rate a coil through the coil library: one
// variable per argument of DLLv5, kept for the whole run (the value list and the documents
// read the last call from it), and the record of the last successful calculation.

#include <QString>

namespace kv {

// One variable per argument of DLLv5, in the library's order: inputs, then result slots
// (prefix r_ for the library's "_NAME" results). Zero at start, kept for the whole run.
struct ParametresDllv5 {
    int mode = 0, geometry = 0, tubesType = 0, finSpacing = 0;
    double freeFinSpacing = 0;
    int finType = 0, turboFins = 0, fluid = 0;
    double fluidSpecification = 0;
    int headerValue1 = 0, headerValue2 = 0, circuitsType = 0, notUsedTubes = 0;
    double maxAllowFluidPressureDrop = 0, amsl = 0, foulingFactor = 0, safetyFactor = 0, airFlowRate = 0,
           airVelocity = 0, airInletTemperature = 0, airInletHumidity = 0, airOutletTemperature = 0,
           fluidInletTemperature = 0, fluidOutletTemperature = 0, fluidSuperheating = 0, fluidSubcooling = 0,
           tEvaporationOrCondensation = 0, fluidFlowRate = 0, tCondensation = 0, capacity = 0, length = 0,
           height = 0, nRows = 0, nCircuits = 0;
    int headerConfiguration = 0;
    double percentualDehumidification = 0;
    double r_AIRFLOWRATE = 0, r_AIRVELOCITY = 0, r_AIRINLETTEMPERATURE = 0, r_AIRINLETHUMIDITY = 0,
           r_AIROUTLETTEMPERATURE = 0, r_AIROUTLETHUMIDITY = 0, r_AIRPRESSUREDROP = 0, r_SHF = 0,
           r_CONDENSEDWATER = 0, r_FLUIDINLETTEMPERATURE = 0, r_FLUIDOUTLETTEMPERATURE = 0,
           r_FLUIDSUPERHEATING = 0, r_FLUIDSUBCOOLING = 0, r_TEVAPORATIONORCONDENSATION = 0,
           r_FLUIDFLOWRATE = 0, r_FLUIDVELOCITY = 0, r_FLUIDPRESSUREDROP = 0, r_NOMINALCAPACITY = 0,
           r_MAXCAPACITY = 0, r_LENGTH = 0, r_HEIGHT = 0, r_NROWS = 0, r_NCIRCUITS = 0, r_PRIMARYSURFACE = 0,
           r_SECONDARYSURFACE = 0, r_VOLUME = 0, r_WEIGHT = 0, r_AIRPRESSURE = 0, r_HEADERPRESSUREDROP = 0,
           r_AIRMASSFLOWRATE = 0, r_FLUIDMASSFLOWRATE = 0, r_INLETWATERONAIR = 0, r_OUTLETWATERONAIR = 0,
           r_INLETVAPORFRACTION = 0;
    char* r_CODE = nullptr;
    char* r_FLUIDNAME = nullptr;
    double r_EVAPORATIONORCONDENSATIONPRESSURE = 0;
    double airProperties = 0;
    const char* userDefinedFluidName = nullptr;
    double userDefinedFluidSpecificHeat = 0, userDefinedFluidSpecificWeight = 0, userDefinedFluidViscosity = 0,
           userDefinedFluidConductivity = 0;
    int inverse = 0, Timeout = 0;
    double r_REYNOLDSNUMBER = 0;
    int r_WARNINGS = 0;
    double r_FLUIDSPECIFICHEAT = 0, r_FLUIDSPECIFICWEIGHT = 0, r_FLUIDVISCOSITY = 0, r_FLUIDCONDUCTIVITY = 0;
    int checkInput = 0;
};

// The coil that the last successful calculation rated, while no change on the coil form has
// made it stale: what printing and the price read. A special coil has no catalogue row.
struct CalculatedCoil {
    bool valid = false;
    int duty = -1;        // item of the duty group (MODE - 1)
    bool special = false; // the special coil ("AUTRE")
    QString type, codeId, delaiMin; // KOIL_TYPE (or BA_TYPE), CODEID, DelaiMin of the row
    double pv = 0;        // PV of the row
};

// What the coil form keeps between its showings: the argument block, the two texts of the
// last successful call, whether the special coil now in the block was confirmed on the
// special-coil panel, the fluid code and concentration or grade of the stored coil (to
// restore the lists) and the coil of the last calculation.
struct CoilFormState {
    ParametresDllv5 params;
    QString code, fluidName; // _CODE and _FLUIDNAME of the last successful call
    bool specialCoilConfirmed = false;
    int storedFluid = 0;
    double storedSpecification = 0;
    CalculatedCoil calculated;
};

} // namespace kv
