// Calls of every version with the fields of a Dllv5Call and the added arguments.
#pragma once

#include "EntryCall.h"

struct VersionExtras {
  int calculateDry = 0;
  double dryDrop = -777;
  double minCapacity = 0, maxCapacity = 0;
  int ripple = 0, reserved = 0, checkAvailability = 0;
  int availabilityStatus = -777;
};

inline int CallDLLv3(Dllv5Call& c, VersionExtras& x) {
  c.FreeTexts();
  (void)x;
  return DLLv3(
      c.mode, c.geometry, c.tubesType, c.finSpacing, c.freeFinSpacing, c.finType, c.turboFins, c.fluid,
      c.fluidSpecification, c.headerValue1, c.headerValue2, c.circuitsType, c.notUsedTubes, c.maxAllowFluidPressureDrop,
      c.amsl, c.foulingFactor, c.safetyFactor, c.airFlowRate, c.airVelocity, c.airInletTemperature, c.airInletHumidity,
      c.airOutletTemperature, c.fluidInletTemperature, c.fluidOutletTemperature, c.fluidSuperheating, c.fluidSubcooling,
      c.tEvaporationOrCondensation, c.fluidFlowRate, c.tCondensation, c.capacity, c.length, c.height, c.nRows,
      c.nCircuits, c.headerConfiguration, c.percentualDehumidification, &c.r[Dllv5Call::AIRFLOWRATE],
      &c.r[Dllv5Call::AIRVELOCITY], &c.r[Dllv5Call::AIRINLETTEMPERATURE], &c.r[Dllv5Call::AIRINLETHUMIDITY],
      &c.r[Dllv5Call::AIROUTLETTEMPERATURE], &c.r[Dllv5Call::AIROUTLETHUMIDITY], &c.r[Dllv5Call::AIRPRESSUREDROP],
      &c.r[Dllv5Call::SHF], &c.r[Dllv5Call::CONDENSEDWATER], &c.r[Dllv5Call::FLUIDINLETTEMPERATURE],
      &c.r[Dllv5Call::FLUIDOUTLETTEMPERATURE], &c.r[Dllv5Call::FLUIDSUPERHEATING], &c.r[Dllv5Call::FLUIDSUBCOOLING],
      &c.r[Dllv5Call::TEVAPORATIONORCONDENSATION], &c.r[Dllv5Call::FLUIDFLOWRATE], &c.r[Dllv5Call::FLUIDVELOCITY],
      &c.r[Dllv5Call::FLUIDPRESSUREDROP], &c.r[Dllv5Call::NOMINALCAPACITY], &c.r[Dllv5Call::MAXCAPACITY],
      &c.r[Dllv5Call::LENGTH], &c.r[Dllv5Call::HEIGHT], &c.r[Dllv5Call::NROWS], &c.r[Dllv5Call::NCIRCUITS],
      &c.r[Dllv5Call::PRIMARYSURFACE], &c.r[Dllv5Call::SECONDARYSURFACE], &c.r[Dllv5Call::VOLUME],
      &c.r[Dllv5Call::WEIGHT], &c.r[Dllv5Call::AIRPRESSURE], &c.r[Dllv5Call::HEADERPRESSUREDROP],
      &c.r[Dllv5Call::AIRMASSFLOWRATE], &c.r[Dllv5Call::FLUIDMASSFLOWRATE], &c.r[Dllv5Call::INLETWATERONAIR],
      &c.r[Dllv5Call::OUTLETWATERONAIR], &c.r[Dllv5Call::INLETVAPORFRACTION], &c.code, &c.fluidName,
      &c.evaporationOrCondensationPressure, c.airProperties, c.userDefinedFluidName, c.userSpecificHeat,
      c.userSpecificWeight, c.userViscosity, c.userConductivity, c.inverse, c.timeout, &c.reynoldsNumber, &c.warnings);
}

inline int CallDLLv4(Dllv5Call& c, VersionExtras& x) {
  c.FreeTexts();
  (void)x;
  return DLLv4(
      c.mode, c.geometry, c.tubesType, c.finSpacing, c.freeFinSpacing, c.finType, c.turboFins, c.fluid,
      c.fluidSpecification, c.headerValue1, c.headerValue2, c.circuitsType, c.notUsedTubes, c.maxAllowFluidPressureDrop,
      c.amsl, c.foulingFactor, c.safetyFactor, c.airFlowRate, c.airVelocity, c.airInletTemperature, c.airInletHumidity,
      c.airOutletTemperature, c.fluidInletTemperature, c.fluidOutletTemperature, c.fluidSuperheating, c.fluidSubcooling,
      c.tEvaporationOrCondensation, c.fluidFlowRate, c.tCondensation, c.capacity, c.length, c.height, c.nRows,
      c.nCircuits, c.headerConfiguration, c.percentualDehumidification, &c.r[Dllv5Call::AIRFLOWRATE],
      &c.r[Dllv5Call::AIRVELOCITY], &c.r[Dllv5Call::AIRINLETTEMPERATURE], &c.r[Dllv5Call::AIRINLETHUMIDITY],
      &c.r[Dllv5Call::AIROUTLETTEMPERATURE], &c.r[Dllv5Call::AIROUTLETHUMIDITY], &c.r[Dllv5Call::AIRPRESSUREDROP],
      &c.r[Dllv5Call::SHF], &c.r[Dllv5Call::CONDENSEDWATER], &c.r[Dllv5Call::FLUIDINLETTEMPERATURE],
      &c.r[Dllv5Call::FLUIDOUTLETTEMPERATURE], &c.r[Dllv5Call::FLUIDSUPERHEATING], &c.r[Dllv5Call::FLUIDSUBCOOLING],
      &c.r[Dllv5Call::TEVAPORATIONORCONDENSATION], &c.r[Dllv5Call::FLUIDFLOWRATE], &c.r[Dllv5Call::FLUIDVELOCITY],
      &c.r[Dllv5Call::FLUIDPRESSUREDROP], &c.r[Dllv5Call::NOMINALCAPACITY], &c.r[Dllv5Call::MAXCAPACITY],
      &c.r[Dllv5Call::LENGTH], &c.r[Dllv5Call::HEIGHT], &c.r[Dllv5Call::NROWS], &c.r[Dllv5Call::NCIRCUITS],
      &c.r[Dllv5Call::PRIMARYSURFACE], &c.r[Dllv5Call::SECONDARYSURFACE], &c.r[Dllv5Call::VOLUME],
      &c.r[Dllv5Call::WEIGHT], &c.r[Dllv5Call::AIRPRESSURE], &c.r[Dllv5Call::HEADERPRESSUREDROP],
      &c.r[Dllv5Call::AIRMASSFLOWRATE], &c.r[Dllv5Call::FLUIDMASSFLOWRATE], &c.r[Dllv5Call::INLETWATERONAIR],
      &c.r[Dllv5Call::OUTLETWATERONAIR], &c.r[Dllv5Call::INLETVAPORFRACTION], &c.code, &c.fluidName,
      &c.evaporationOrCondensationPressure, c.airProperties, c.userDefinedFluidName, c.userSpecificHeat,
      c.userSpecificWeight, c.userViscosity, c.userConductivity, c.inverse, c.timeout, &c.reynoldsNumber, &c.warnings,
      &c.props[0], &c.props[1], &c.props[2], &c.props[3]);
}

inline int CallDLLv6(Dllv5Call& c, VersionExtras& x) {
  c.FreeTexts();
  (void)x;
  return DLLv6(
      c.mode, c.geometry, c.tubesType, c.finSpacing, c.freeFinSpacing, c.finType, c.turboFins, c.fluid,
      c.fluidSpecification, c.headerValue1, c.headerValue2, c.circuitsType, c.notUsedTubes, c.maxAllowFluidPressureDrop,
      c.amsl, c.foulingFactor, c.safetyFactor, c.airFlowRate, c.airVelocity, c.airInletTemperature, c.airInletHumidity,
      c.airOutletTemperature, c.fluidInletTemperature, c.fluidOutletTemperature, c.fluidSuperheating, c.fluidSubcooling,
      c.tEvaporationOrCondensation, c.fluidFlowRate, c.tCondensation, c.capacity, c.length, c.height, c.nRows,
      c.nCircuits, c.headerConfiguration, c.percentualDehumidification, &c.r[Dllv5Call::AIRFLOWRATE],
      &c.r[Dllv5Call::AIRVELOCITY], &c.r[Dllv5Call::AIRINLETTEMPERATURE], &c.r[Dllv5Call::AIRINLETHUMIDITY],
      &c.r[Dllv5Call::AIROUTLETTEMPERATURE], &c.r[Dllv5Call::AIROUTLETHUMIDITY], &c.r[Dllv5Call::AIRPRESSUREDROP],
      &c.r[Dllv5Call::SHF], &c.r[Dllv5Call::CONDENSEDWATER], &c.r[Dllv5Call::FLUIDINLETTEMPERATURE],
      &c.r[Dllv5Call::FLUIDOUTLETTEMPERATURE], &c.r[Dllv5Call::FLUIDSUPERHEATING], &c.r[Dllv5Call::FLUIDSUBCOOLING],
      &c.r[Dllv5Call::TEVAPORATIONORCONDENSATION], &c.r[Dllv5Call::FLUIDFLOWRATE], &c.r[Dllv5Call::FLUIDVELOCITY],
      &c.r[Dllv5Call::FLUIDPRESSUREDROP], &c.r[Dllv5Call::NOMINALCAPACITY], &c.r[Dllv5Call::MAXCAPACITY],
      &c.r[Dllv5Call::LENGTH], &c.r[Dllv5Call::HEIGHT], &c.r[Dllv5Call::NROWS], &c.r[Dllv5Call::NCIRCUITS],
      &c.r[Dllv5Call::PRIMARYSURFACE], &c.r[Dllv5Call::SECONDARYSURFACE], &c.r[Dllv5Call::VOLUME],
      &c.r[Dllv5Call::WEIGHT], &c.r[Dllv5Call::AIRPRESSURE], &c.r[Dllv5Call::HEADERPRESSUREDROP],
      &c.r[Dllv5Call::AIRMASSFLOWRATE], &c.r[Dllv5Call::FLUIDMASSFLOWRATE], &c.r[Dllv5Call::INLETWATERONAIR],
      &c.r[Dllv5Call::OUTLETWATERONAIR], &c.r[Dllv5Call::INLETVAPORFRACTION], &c.code, &c.fluidName,
      &c.evaporationOrCondensationPressure, c.airProperties, c.userDefinedFluidName, c.userSpecificHeat,
      c.userSpecificWeight, c.userViscosity, c.userConductivity, c.inverse, c.timeout, &c.reynoldsNumber, &c.warnings,
      &c.props[0], &c.props[1], &c.props[2], &c.props[3], c.checkInput, x.calculateDry, &x.dryDrop);
}

inline int CallDLLv7(Dllv5Call& c, VersionExtras& x) {
  c.FreeTexts();
  (void)x;
  return DLLv7(
      c.mode, c.geometry, c.tubesType, c.finSpacing, c.freeFinSpacing, c.finType, c.turboFins, c.fluid,
      c.fluidSpecification, c.headerValue1, c.headerValue2, c.circuitsType, c.notUsedTubes, c.maxAllowFluidPressureDrop,
      c.amsl, c.foulingFactor, c.safetyFactor, c.airFlowRate, c.airVelocity, c.airInletTemperature, c.airInletHumidity,
      c.airOutletTemperature, c.fluidInletTemperature, c.fluidOutletTemperature, c.fluidSuperheating, c.fluidSubcooling,
      c.tEvaporationOrCondensation, c.fluidFlowRate, c.tCondensation, c.capacity, c.length, c.height, c.nRows,
      c.nCircuits, c.headerConfiguration, c.percentualDehumidification, &c.r[Dllv5Call::AIRFLOWRATE],
      &c.r[Dllv5Call::AIRVELOCITY], &c.r[Dllv5Call::AIRINLETTEMPERATURE], &c.r[Dllv5Call::AIRINLETHUMIDITY],
      &c.r[Dllv5Call::AIROUTLETTEMPERATURE], &c.r[Dllv5Call::AIROUTLETHUMIDITY], &c.r[Dllv5Call::AIRPRESSUREDROP],
      &c.r[Dllv5Call::SHF], &c.r[Dllv5Call::CONDENSEDWATER], &c.r[Dllv5Call::FLUIDINLETTEMPERATURE],
      &c.r[Dllv5Call::FLUIDOUTLETTEMPERATURE], &c.r[Dllv5Call::FLUIDSUPERHEATING], &c.r[Dllv5Call::FLUIDSUBCOOLING],
      &c.r[Dllv5Call::TEVAPORATIONORCONDENSATION], &c.r[Dllv5Call::FLUIDFLOWRATE], &c.r[Dllv5Call::FLUIDVELOCITY],
      &c.r[Dllv5Call::FLUIDPRESSUREDROP], &c.r[Dllv5Call::NOMINALCAPACITY], &c.r[Dllv5Call::MAXCAPACITY],
      &c.r[Dllv5Call::LENGTH], &c.r[Dllv5Call::HEIGHT], &c.r[Dllv5Call::NROWS], &c.r[Dllv5Call::NCIRCUITS],
      &c.r[Dllv5Call::PRIMARYSURFACE], &c.r[Dllv5Call::SECONDARYSURFACE], &c.r[Dllv5Call::VOLUME],
      &c.r[Dllv5Call::WEIGHT], &c.r[Dllv5Call::AIRPRESSURE], &c.r[Dllv5Call::HEADERPRESSUREDROP],
      &c.r[Dllv5Call::AIRMASSFLOWRATE], &c.r[Dllv5Call::FLUIDMASSFLOWRATE], &c.r[Dllv5Call::INLETWATERONAIR],
      &c.r[Dllv5Call::OUTLETWATERONAIR], &c.r[Dllv5Call::INLETVAPORFRACTION], &c.code, &c.fluidName,
      &c.evaporationOrCondensationPressure, c.airProperties, c.userDefinedFluidName, c.userSpecificHeat,
      c.userSpecificWeight, c.userViscosity, c.userConductivity, c.inverse, c.timeout, &c.reynoldsNumber, &c.warnings,
      &c.props[0], &c.props[1], &c.props[2], &c.props[3], c.checkInput, x.calculateDry, &x.dryDrop, x.minCapacity,
      x.maxCapacity);
}

inline int CallDLLv8(Dllv5Call& c, VersionExtras& x) {
  c.FreeTexts();
  (void)x;
  return DLLv8(
      c.mode, c.geometry, c.tubesType, c.finSpacing, c.freeFinSpacing, c.finType, x.ripple, c.turboFins, c.fluid,
      c.fluidSpecification, c.headerValue1, c.headerValue2, c.circuitsType, c.notUsedTubes, c.maxAllowFluidPressureDrop,
      c.amsl, c.foulingFactor, c.safetyFactor, c.airFlowRate, c.airVelocity, c.airInletTemperature, c.airInletHumidity,
      c.airOutletTemperature, c.fluidInletTemperature, c.fluidOutletTemperature, c.fluidSuperheating, c.fluidSubcooling,
      c.tEvaporationOrCondensation, c.fluidFlowRate, c.tCondensation, c.capacity, c.length, c.height, c.nRows,
      c.nCircuits, c.headerConfiguration, c.percentualDehumidification, &c.r[Dllv5Call::AIRFLOWRATE],
      &c.r[Dllv5Call::AIRVELOCITY], &c.r[Dllv5Call::AIRINLETTEMPERATURE], &c.r[Dllv5Call::AIRINLETHUMIDITY],
      &c.r[Dllv5Call::AIROUTLETTEMPERATURE], &c.r[Dllv5Call::AIROUTLETHUMIDITY], &c.r[Dllv5Call::AIRPRESSUREDROP],
      &c.r[Dllv5Call::SHF], &c.r[Dllv5Call::CONDENSEDWATER], &c.r[Dllv5Call::FLUIDINLETTEMPERATURE],
      &c.r[Dllv5Call::FLUIDOUTLETTEMPERATURE], &c.r[Dllv5Call::FLUIDSUPERHEATING], &c.r[Dllv5Call::FLUIDSUBCOOLING],
      &c.r[Dllv5Call::TEVAPORATIONORCONDENSATION], &c.r[Dllv5Call::FLUIDFLOWRATE], &c.r[Dllv5Call::FLUIDVELOCITY],
      &c.r[Dllv5Call::FLUIDPRESSUREDROP], &c.r[Dllv5Call::NOMINALCAPACITY], &c.r[Dllv5Call::MAXCAPACITY],
      &c.r[Dllv5Call::LENGTH], &c.r[Dllv5Call::HEIGHT], &c.r[Dllv5Call::NROWS], &c.r[Dllv5Call::NCIRCUITS],
      &c.r[Dllv5Call::PRIMARYSURFACE], &c.r[Dllv5Call::SECONDARYSURFACE], &c.r[Dllv5Call::VOLUME],
      &c.r[Dllv5Call::WEIGHT], &c.r[Dllv5Call::AIRPRESSURE], &c.r[Dllv5Call::HEADERPRESSUREDROP],
      &c.r[Dllv5Call::AIRMASSFLOWRATE], &c.r[Dllv5Call::FLUIDMASSFLOWRATE], &c.r[Dllv5Call::INLETWATERONAIR],
      &c.r[Dllv5Call::OUTLETWATERONAIR], &c.r[Dllv5Call::INLETVAPORFRACTION], &c.code, &c.fluidName,
      &c.evaporationOrCondensationPressure, c.airProperties, c.userDefinedFluidName, c.userSpecificHeat,
      c.userSpecificWeight, c.userViscosity, c.userConductivity, c.inverse, c.timeout, &c.reynoldsNumber, &c.warnings,
      &c.props[0], &c.props[1], &c.props[2], &c.props[3], c.checkInput, x.calculateDry, &x.dryDrop, x.minCapacity,
      x.maxCapacity);
}

inline int CallDLLv9(Dllv5Call& c, VersionExtras& x) {
  c.FreeTexts();
  (void)x;
  return DLLv9(
      c.mode, c.geometry, c.tubesType, c.finSpacing, c.freeFinSpacing, c.finType, x.ripple, c.turboFins, c.fluid,
      c.fluidSpecification, c.headerValue1, c.headerValue2, c.circuitsType, c.notUsedTubes, c.maxAllowFluidPressureDrop,
      c.amsl, c.foulingFactor, c.safetyFactor, c.airFlowRate, c.airVelocity, c.airInletTemperature, c.airInletHumidity,
      c.airOutletTemperature, c.fluidInletTemperature, c.fluidOutletTemperature, c.fluidSuperheating, c.fluidSubcooling,
      c.tEvaporationOrCondensation, c.fluidFlowRate, c.tCondensation, c.capacity, c.length, c.height, c.nRows,
      c.nCircuits, c.headerConfiguration, c.percentualDehumidification, &c.r[Dllv5Call::AIRFLOWRATE],
      &c.r[Dllv5Call::AIRVELOCITY], &c.r[Dllv5Call::AIRINLETTEMPERATURE], &c.r[Dllv5Call::AIRINLETHUMIDITY],
      &c.r[Dllv5Call::AIROUTLETTEMPERATURE], &c.r[Dllv5Call::AIROUTLETHUMIDITY], &c.r[Dllv5Call::AIRPRESSUREDROP],
      &c.r[Dllv5Call::SHF], &c.r[Dllv5Call::CONDENSEDWATER], &c.r[Dllv5Call::FLUIDINLETTEMPERATURE],
      &c.r[Dllv5Call::FLUIDOUTLETTEMPERATURE], &c.r[Dllv5Call::FLUIDSUPERHEATING], &c.r[Dllv5Call::FLUIDSUBCOOLING],
      &c.r[Dllv5Call::TEVAPORATIONORCONDENSATION], &c.r[Dllv5Call::FLUIDFLOWRATE], &c.r[Dllv5Call::FLUIDVELOCITY],
      &c.r[Dllv5Call::FLUIDPRESSUREDROP], &c.r[Dllv5Call::NOMINALCAPACITY], &c.r[Dllv5Call::MAXCAPACITY],
      &c.r[Dllv5Call::LENGTH], &c.r[Dllv5Call::HEIGHT], &c.r[Dllv5Call::NROWS], &c.r[Dllv5Call::NCIRCUITS],
      &c.r[Dllv5Call::PRIMARYSURFACE], &c.r[Dllv5Call::SECONDARYSURFACE], &c.r[Dllv5Call::VOLUME],
      &c.r[Dllv5Call::WEIGHT], &c.r[Dllv5Call::AIRPRESSURE], &c.r[Dllv5Call::HEADERPRESSUREDROP],
      &c.r[Dllv5Call::AIRMASSFLOWRATE], &c.r[Dllv5Call::FLUIDMASSFLOWRATE], &c.r[Dllv5Call::INLETWATERONAIR],
      &c.r[Dllv5Call::OUTLETWATERONAIR], &c.r[Dllv5Call::INLETVAPORFRACTION], &c.code, &c.fluidName,
      &c.evaporationOrCondensationPressure, c.airProperties, c.userDefinedFluidName, c.userSpecificHeat,
      c.userSpecificWeight, c.userViscosity, c.userConductivity, c.inverse, c.timeout, &c.reynoldsNumber, &c.warnings,
      &c.props[0], &c.props[1], &c.props[2], &c.props[3], c.checkInput, x.calculateDry, &x.dryDrop, x.minCapacity,
      x.maxCapacity, x.reserved, x.reserved, x.reserved);
}

inline int CallDLLv10(Dllv5Call& c, VersionExtras& x) {
  c.FreeTexts();
  (void)x;
  return DLLv10(
      c.mode, c.geometry, c.tubesType, c.finSpacing, c.freeFinSpacing, c.finType, x.ripple, c.turboFins, c.fluid,
      c.fluidSpecification, c.headerValue1, c.headerValue2, c.circuitsType, c.notUsedTubes, c.maxAllowFluidPressureDrop,
      c.amsl, c.foulingFactor, c.safetyFactor, c.airFlowRate, c.airVelocity, c.airInletTemperature, c.airInletHumidity,
      c.airOutletTemperature, c.fluidInletTemperature, c.fluidOutletTemperature, c.fluidSuperheating, c.fluidSubcooling,
      c.tEvaporationOrCondensation, c.fluidFlowRate, c.tCondensation, c.capacity, c.length, c.height, c.nRows,
      c.nCircuits, c.headerConfiguration, c.percentualDehumidification, &c.r[Dllv5Call::AIRFLOWRATE],
      &c.r[Dllv5Call::AIRVELOCITY], &c.r[Dllv5Call::AIRINLETTEMPERATURE], &c.r[Dllv5Call::AIRINLETHUMIDITY],
      &c.r[Dllv5Call::AIROUTLETTEMPERATURE], &c.r[Dllv5Call::AIROUTLETHUMIDITY], &c.r[Dllv5Call::AIRPRESSUREDROP],
      &c.r[Dllv5Call::SHF], &c.r[Dllv5Call::CONDENSEDWATER], &c.r[Dllv5Call::FLUIDINLETTEMPERATURE],
      &c.r[Dllv5Call::FLUIDOUTLETTEMPERATURE], &c.r[Dllv5Call::FLUIDSUPERHEATING], &c.r[Dllv5Call::FLUIDSUBCOOLING],
      &c.r[Dllv5Call::TEVAPORATIONORCONDENSATION], &c.r[Dllv5Call::FLUIDFLOWRATE], &c.r[Dllv5Call::FLUIDVELOCITY],
      &c.r[Dllv5Call::FLUIDPRESSUREDROP], &c.r[Dllv5Call::NOMINALCAPACITY], &c.r[Dllv5Call::MAXCAPACITY],
      &c.r[Dllv5Call::LENGTH], &c.r[Dllv5Call::HEIGHT], &c.r[Dllv5Call::NROWS], &c.r[Dllv5Call::NCIRCUITS],
      &c.r[Dllv5Call::PRIMARYSURFACE], &c.r[Dllv5Call::SECONDARYSURFACE], &c.r[Dllv5Call::VOLUME],
      &c.r[Dllv5Call::WEIGHT], &c.r[Dllv5Call::AIRPRESSURE], &c.r[Dllv5Call::HEADERPRESSUREDROP],
      &c.r[Dllv5Call::AIRMASSFLOWRATE], &c.r[Dllv5Call::FLUIDMASSFLOWRATE], &c.r[Dllv5Call::INLETWATERONAIR],
      &c.r[Dllv5Call::OUTLETWATERONAIR], &c.r[Dllv5Call::INLETVAPORFRACTION], &c.code, &c.fluidName,
      &c.evaporationOrCondensationPressure, c.airProperties, c.userDefinedFluidName, c.userSpecificHeat,
      c.userSpecificWeight, c.userViscosity, c.userConductivity, c.inverse, c.timeout, &c.reynoldsNumber, &c.warnings,
      &c.props[0], &c.props[1], &c.props[2], &c.props[3], c.checkInput, x.calculateDry, &x.dryDrop, x.minCapacity,
      x.maxCapacity, x.reserved, x.reserved, x.reserved, x.checkAvailability, &x.availabilityStatus);
}
