#pragma once
// A change on a catalogue configuration form at a size: the hand clicked, alternating, whose
// handler mirrors the choices and derives from them everything the form shows and prints (the
// unit, its connections, the coil and filter sections, pictures and price lines) by the form's
// one routine. `prepare` makes the choices the change starts from (a section ticked, say).

#include <Src_DM1.h>

#include <benchmark/benchmark.h>
#include <functional>

namespace derivebench {

template <class Form>
void handChange(benchmark::State& state, kv::TDM1& dm, const char* model, const std::function<void(Form&)>& prepare) {
    dm.S.ModeleHR = QString::fromLatin1(model);
    Form f(dm);
    f.show();
    prepare(f);
    int hand = f.wwRadioGroupRL->itemIndex();
    for (auto _ : state) {
        hand = 1 - hand;
        f.wwRadioGroupRL->setItemIndex(hand);
        benchmark::DoNotOptimize(dm.S.CodeBarreQC);
    }
    f.close();
}

} // namespace derivebench
