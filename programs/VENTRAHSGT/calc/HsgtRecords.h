#pragma once
// Records shared by the configuration form, its detail forms and the documents.
// The component and accessory records are the data module's own types.

#include <Records.h>
#include <SingRecords.h>

#include <QString>
#include <QVector>
#include <array>
#include <memory>

namespace hsgt {

// One component of an air path ("singularity"), one accessory line of a quotation and one
// coil result: the data module's own record types.
using MySING = kv::MySING;
using MyAccessories = kv::MyAccessories;
using Mybatterie = kv::Mybatterie;

// The component records by name over the data module's array (framework/plateunit).
using kv::ClearSingRecord; // empties every text and sets every number to 0
using kv::SingIndex;
using kv::iSingAU; using kv::iSingAUCT; using kv::iSingCTpul; using kv::iSingERpul; using kv::iSingMSbpul;
using kv::iSingMStpul; using kv::iSingSRpul; using kv::iSingINTERNEpul; using kv::iSingFILTREpul; using kv::iSingKWin;
using kv::iSingCText; using kv::iSingERext; using kv::iSingMSbext; using kv::iSingMStext; using kv::iSingSRext;
using kv::iSingINTERNEext; using kv::iSingFILTREext; using kv::iSingVK; using kv::iSingKWout; using kv::kSingCount;
using kv::SingArray;
using kv::SingRecords;

void InitSingAirNeuf(SingRecords& r);  // clears the supply set
void InitSingAirVicie(SingRecords& r); // clears the extract set

} // namespace hsgt
