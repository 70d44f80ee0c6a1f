#pragma once
// Records shared by the configuration form, its detail forms and the documents.
// The component and accessory records are the data module's own types.

#include <Records.h>

#include <QString>
#include <QVector>

namespace hsgt {

// One component of an air path ("singularity") and one accessory line of a quotation:
// the data module's own record types.
using MySING = kv::MySING;
using MyAccessories = kv::MyAccessories;

// Empties every text and sets the six numbers to 0.
void InitSingul(MySING& s);

// The nineteen component records of the two air paths.
struct SingRecords {
    // supply set
    MySING SingAU, SingAUCT, SingAirNeufCT, SingAirNeufER, SingAirNeufMSb, SingAirNeufMSt,
        SingAirNeufSR, SingAirNeufINTERNE, SingFILTREpul, SingKWin;
    // extract set
    MySING SingAirVicieCT, SingAirVicieER, SingAirVicieMSb, SingAirVicieMSt, SingAirVicieSR,
        SingAirVicieINTERNE, SingFILTREext, SingVK;
    // in neither set
    MySING SingKWout;
};

void InitSingAirNeuf(SingRecords& r);  // clears the supply set
void InitSingAirVicie(SingRecords& r); // clears the extract set

} // namespace hsgt
