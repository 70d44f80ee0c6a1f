#pragma once
// The nineteen component records of the two air paths by name, over the data module's array.

#include <Records.h>

#include <array>
#include <memory>

namespace kv {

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
    // the post-heater (reset with the supply set by the programs that have one)
    MySING& SingKWout = (*m_rec)[iSingKWout];
};

// Empties every text and sets every number to 0 (the catalogue programs' InitSingul keeps the
// largest heater power: another routine of another name).
void ClearSingRecord(MySING& s);

} // namespace kv
