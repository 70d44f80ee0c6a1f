/*
 * Gives out the unit's long-lived state and the process-wide seams, and carries the fan records to
 * a fan form and back. The state is made once per data module. A hand-over is a separate copy:
 * edits to it count only once StoreFanHandOver writes the same six values back.
 */
#include "PlateUnitState.h"
#include "PlateUnitSeams.h"

#include <DataModuleOwned.h>
#include <FanLibrary.h>

namespace kv {

PlateUnitState& PlateUnitStateOf(TDM1& dataModule)
{
    return OwnedByDataModule<PlateUnitState>(dataModule, "PlateUnitState", dataModule.S);
}

PlateUnitSeams& PlateUnitSeamsOf()
{
    static PlateUnitSeams s;
    return s;
}

FanHandOver FanHandOverOf(TDM1& dm)
{
    PlateUnitState& ps = PlateUnitStateOf(dm);
    FanHandOver st;
    st.FanPulsion = ps.FanPulsion;
    st.FanExtraction = ps.FanExtraction;
    st.FanEnCours = ps.FanCourant;
    st.pdcExt = dm.S.MyPDCExt;
    st.VentiloPulsionChoisi = ps.FanPulsionChoisi;
    st.VentiloExtractionChoisi = ps.FanExtractionChoisi;
    return st;
}

void StoreFanHandOver(TDM1& dm, const FanHandOver& st)
{
    PlateUnitState& ps = PlateUnitStateOf(dm);
    // These fan members are references into dm.MyFan, so the assignment changes the data module's
    // own records.
    ps.FanPulsion = st.FanPulsion;
    ps.FanExtraction = st.FanExtraction;
    ps.FanCourant = st.FanEnCours;
    dm.S.MyPDCExt = st.pdcExt;
    ps.FanPulsionChoisi = st.VentiloPulsionChoisi;
    ps.FanExtractionChoisi = st.VentiloExtractionChoisi;
}

} // namespace kv
