#pragma once
// The framework's sound test room; closing it also marks both fans as not chosen, so they
// are shown again, with their sound in the new room, before the next quotation.

#include "HsgtDm.h"
#include "HsgtFormState.h"

#include <testroom/Src_Test_Room.h>

namespace hsgt {

class TFrm_Test_Room : public kv::TFrm_Test_Room {
public:
    TFrm_Test_Room(HsgtDm& dm, HsgtState& st, QWidget* parent = nullptr)
        : kv::TFrm_Test_Room(
              dm.tdm1(),
              [&st] {
                  st.VentiloPulsionChoisi = false;
                  st.VentiloExtractionChoisi = false;
              },
              parent)
    {
    }
};

} // namespace hsgt
