// The C entry points of the solvers pass their argument lists through to the solvers.
#include <gtest/gtest.h>

#include <cstring>

#include "CoilCalcInternal.h"
#include "Solvers.h"

using namespace coilcalc;

namespace {

struct Out {
  double r[60] = {};
  char header[500] = {};
};

// Water heating coil: geometry 1, 2 rows, 8 circuits, 1200 x 600 mm, 1 m3/s from 0 degC, water 80/60.
int Verify(bool known, bool isNew, Out& o, double fluidFlow, double* user) {
  double* r = o.r;
  if (!isNew) {
    auto fn = known ? &CoilVerify_FlowRateKnown : &CoilVerify_FlowRateUnknown;
    return fn(1, 1, 1, 6, 0, 3, 0, 1, 0, 1, -1, 0, 0, o.header, 101325, 0, 0, 0, 1.0, 0, 0.5, 0, 80, 60, 0, 0, 0,
              fluidFlow, 0, 0, 1200, 600, 2, 8, 0, 1, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8],
              &r[9], &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &r[17], &r[18], &r[19], &r[20], &r[21],
              &r[22], &r[23], &r[24], &r[25], &r[26], &r[27], &r[28], &r[29], &r[30], &r[31], &r[32], &r[33], &r[34],
              &r[35], 0, &r[36], &r[37], &r[38], &r[39], 0, 0, 0, 0.5, &user[0], &user[1], &user[2], &user[3]);
  }
  auto fn = known ? &NewCoilVerify_FlowRateKnown : &NewCoilVerify_FlowRateUnknown;
  return fn(1, 1, 1, 6, 0, 3, 0, 1, 0, 1, -1, 0, 0, o.header, 101325, 0, 0, 0, 1.0, 0, 0.5, 0, 80, 60, 0, 0, 0,
            fluidFlow, 0, 0, 1200, 600, 2, 8, 0, 1, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9],
            &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &r[17], &r[18], &r[19], &r[20], &r[21], &r[22],
            &r[23], &r[24], &r[25], &r[26], &r[27], &r[28], &r[29], &r[30], &r[31], &r[32], &r[33], &r[34], &r[35], 0,
            &r[36], &r[37], &r[38], &r[39], 0, 0.5, &user[0], &user[1], &user[2], &user[3]);
}

int Project(bool isNew, Out& o, double& rows, double& circuits) {
  double* r = o.r;
  double sf = -1;
  double user[4] = {};
  if (!isNew)
    return CoilProject(1, 1, 1, 6, 0, 3, 0, 1, 0, 1, -1, 0, 1, 0, o.header, 50000, 101325, 0, 0, &sf, 1.0, 0, 0.5, 40,
                       80, 60, 0, 0, 0, 0, 0, 0, 1200, 600, &rows, &circuits, 0, 1, &r[0], &r[1], &r[2], &r[3], &r[4],
                       &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &r[17],
                       &r[18], &r[19], &r[20], &r[21], nullptr, &r[22], &r[23], &r[24], &r[25], &r[26], &r[27], &r[28],
                       &r[29], &r[30], &r[31], 0, &r[32], &r[33], &r[34], &r[35], 0, 0, 0, 0.5, &user[0], &user[1],
                       &user[2], &user[3]);
  return NewCoilProject(1, 1, 1, 6, 0, 3, 0, 1, 0, 1, -1, 0, 1, 0, o.header, 50000, 101325, 0, 0, &sf, 1.0, 0, 0.5, 40,
                        80, 60, 0, 0, 0, 0, 0, 0, 1200, 600, &rows, &circuits, 0, 1, &r[0], &r[1], &r[2], &r[3], &r[4],
                        &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16],
                        &r[17], &r[18], &r[19], &r[20], &r[21], nullptr, &r[22], &r[23], &r[24], &r[25], &r[26], &r[27],
                        &r[28], &r[29], &r[30], &r[31], 0, &r[32], &r[33], &r[34], &r[35], 0, 0.5, &user[0], &user[1],
                        &user[2], &user[3]);
}

}  // namespace

TEST(SolverExports, RatingsMatchTheInternalSolvers) {
  CoilArgs a;
  a.mode = 1; a.geometry = 1; a.tubesType = 1; a.finSpacing = 6; a.finType = 3; a.fluid = 1; a.headerValue1 = 1;
  a.headerValue2 = -1; a.airFlowRate = 1.0; a.airInletHumidity = 0.5; a.propsHumidity = 0.5;
  a.fluidInletTemperature = 80; a.fluidOutletTemperature = 60; a.length = 1200; a.height = 600; a.nRows = 2;
  a.nCircuits = 8;
  CoilResults ref;
  ASSERT_EQ(RateFlowUnknown(a, ref, false, false), 0);
  Out o;
  double user[4] = {};
  ASSERT_EQ(Verify(false, false, o, 0, user), 0);
  EXPECT_EQ(o.r[17], ref.nominalCapacity);       // _NOMINALCAPACITY
  EXPECT_EQ(o.r[4], ref.airOutletTemperature);   // _AIROUTLETTEMPERATURE
  EXPECT_EQ(o.r[14], ref.fluidFlowRate);         // _FLUIDFLOWRATE
  EXPECT_EQ(o.r[19], 1.2);                       // _LENGTH in m
  EXPECT_NEAR(o.r[20], 0.6, 1e-12);              // _HEIGHT in m
  EXPECT_EQ(o.r[22], 0);                         // argument 59 is not written
  EXPECT_EQ(o.r[23], 8);                         // _NCIRCUITS
  EXPECT_STREQ(o.header, "3/4");
  EXPECT_NEAR(user[1], ref.fluidSpecificWeight, 1e-12);  // the fluid's properties come back
  Out k;
  ASSERT_EQ(Verify(true, false, k, ref.fluidFlowRate, user), 0);
  EXPECT_NEAR(k.r[14], ref.fluidFlowRate, 1e-6);
  Out n, nk;
  ASSERT_EQ(Verify(false, true, n, 0, user), 0);
  EXPECT_NEAR(n.r[17], ref.nominalCapacity, 1e-3 * ref.nominalCapacity);
  ASSERT_EQ(Verify(true, true, nk, ref.fluidFlowRate, user), 0);
  EXPECT_NEAR(nk.r[14], ref.fluidFlowRate, 1e-6);
}

TEST(SolverExports, DesignsWriteRowsAndCircuits) {
  for (bool isNew : {false, true}) {
    Out o;
    double rows = 0, circuits = 0;
    ASSERT_EQ(Project(isNew, o, rows, circuits), 0) << isNew;
    EXPECT_GT(rows, 0);
    EXPECT_GT(circuits, 0);
    EXPECT_EQ(o.r[21], rows);      // _NROWS
    EXPECT_EQ(o.r[22], circuits);  // _NCIRCUITS
    EXPECT_GE(o.r[4], 40 - 1e-9);  // air outlet reached
  }
}

TEST(SolverExports, ResultsTheModeDoesNotProduceKeepTheCallersValue) {
  for (bool isNew : {false, true}) {
    Out o;
    for (double& x : o.r) x = -7;
    double user[4] = {};
    ASSERT_EQ(Verify(false, isNew, o, 0, user), 0);
    EXPECT_EQ(o.r[7], -7);    // _SHF of a dry coil
    EXPECT_EQ(o.r[8], -7);    // _CONDENSEDWATER
    EXPECT_EQ(o.r[11], -7);   // _FLUIDSUPERHEATING of a liquid coil
    EXPECT_EQ(o.r[12], -7);   // _FLUIDSUBCOOLING
    EXPECT_EQ(o.r[9], 80);    // _FLUIDINLETTEMPERATURE
    EXPECT_GT(o.r[17], 0);
  }
}
