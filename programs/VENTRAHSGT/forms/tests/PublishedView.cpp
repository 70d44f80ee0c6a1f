#include "PublishedView.h"

#include <HsgtDmRecords.h>
#include <HsgtFormState.h>
#include <Src_DM1.h>

namespace hsgt::test {

PublishedView published(HsgtDm& dm)
{
    PublishedView v;
    kv::TDM1State& s = dm.tdm1().S;
    const HsgtState& c = StateOf(dm.tdm1());
    v.gridDetail = GridCells(c.detailGrid, kDetailMinimumRows);
    v.gridBA = GridCells(c.coilGrid, kCoilMinimumRows);
    v.poidsUnite = c.PoidsUnite;
    v.codeQC = s.CodeBarreQC;
    auto fan = [](const kv::MyFan& f) { return QStringList{f.id, f.modelefan, f.RPMFan, f.KWFan, f.PstatExtFan}; };
    v.fanPulsion = fan(FanPulsion(s));
    v.fanExtraction = fan(FanExtraction(s));
    v.fanCourant = fan(FanCourant(s));
    v.kwinTout = Sing(s, iSingKWin).Tout;
    v.filtrePulPdc = Sing(s, iSingFILTREpul).PDC;
    v.filtrePulTxt2 = Sing(s, iSingFILTREpul).txt2;
    v.preChauffage = c.MemoChoix[MemoPreheat];
    v.baExterne = c.MemoChoix[MemoCoil] == 1;
    for (const kv::MyAccessories& a : AccessoiresBase(s))
        v.accessoiresBase += a.id.isEmpty() ? 0 : 1;
    v.coilApplication = BatterieExterne(s).NVapplication;
    v.lwPulsionTotal = c.sound.LwAPulsion1[8];
    return v;
}

} // namespace hsgt::test
