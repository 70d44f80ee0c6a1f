#pragma once
// Records shared by the configuration form, its detail forms and the documents.
// The component and accessory records are the data module's own types.

#include <Records.h>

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

// Empties every text and sets the six numbers to 0.
void InitSingul(MySING& s);

// Positions of the nineteen component records in the data module's record array.
using kv::SingIndex;
using kv::iSingAU; using kv::iSingAUCT; using kv::iSingCTpul; using kv::iSingERpul; using kv::iSingMSbpul;
using kv::iSingMStpul; using kv::iSingSRpul; using kv::iSingINTERNEpul; using kv::iSingFILTREpul; using kv::iSingKWin;
using kv::iSingCText; using kv::iSingERext; using kv::iSingMSbext; using kv::iSingMStext; using kv::iSingSRext;
using kv::iSingINTERNEext; using kv::iSingFILTREext; using kv::iSingVK; using kv::iSingKWout; using kv::kSingCount;
using SingArray = std::array<MySING, kSingCount>;

// The nineteen component records of the two air paths, by name. Default-constructed it keeps
// its own array (a calculation's scratch records); built on an array it works on that array
// (the data module's records), so there is no second copy to keep in step. A copy always
// keeps its own array; an assignment copies the records into the array it works on.
class SingRecords {
    std::unique_ptr<SingArray> m_own;
    SingArray* m_rec;

public:
    SingRecords() : m_own(std::make_unique<SingArray>()), m_rec(m_own.get()) {}
    explicit SingRecords(SingArray& records) : m_rec(&records) {}
    SingRecords(const SingRecords& o) : m_own(std::make_unique<SingArray>(*o.m_rec)), m_rec(m_own.get()) {}
    SingRecords& operator=(const SingRecords& o)
    {
        if (m_rec != o.m_rec)
            *m_rec = *o.m_rec;
        return *this;
    }
    bool operator==(const SingRecords& o) const { return *m_rec == *o.m_rec; }

    SingArray& records() { return *m_rec; }
    const SingArray& records() const { return *m_rec; }

    // supply set
    MySING& SingAU = (*m_rec)[iSingAU];
    MySING& SingAUCT = (*m_rec)[iSingAUCT];
    MySING& SingAirNeufCT = (*m_rec)[iSingCTpul];
    MySING& SingAirNeufER = (*m_rec)[iSingERpul];
    MySING& SingAirNeufMSb = (*m_rec)[iSingMSbpul];
    MySING& SingAirNeufMSt = (*m_rec)[iSingMStpul];
    MySING& SingAirNeufSR = (*m_rec)[iSingSRpul];
    MySING& SingAirNeufINTERNE = (*m_rec)[iSingINTERNEpul];
    MySING& SingFILTREpul = (*m_rec)[iSingFILTREpul];
    MySING& SingKWin = (*m_rec)[iSingKWin];
    // extract set
    MySING& SingAirVicieCT = (*m_rec)[iSingCText];
    MySING& SingAirVicieER = (*m_rec)[iSingERext];
    MySING& SingAirVicieMSb = (*m_rec)[iSingMSbext];
    MySING& SingAirVicieMSt = (*m_rec)[iSingMStext];
    MySING& SingAirVicieSR = (*m_rec)[iSingSRext];
    MySING& SingAirVicieINTERNE = (*m_rec)[iSingINTERNEext];
    MySING& SingFILTREext = (*m_rec)[iSingFILTREext];
    MySING& SingVK = (*m_rec)[iSingVK];
    // in neither set
    MySING& SingKWout = (*m_rec)[iSingKWout];
};

void InitSingAirNeuf(SingRecords& r);  // clears the supply set
void InitSingAirVicie(SingRecords& r); // clears the extract set

} // namespace hsgt
