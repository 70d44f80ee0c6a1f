#pragma once
// The motor-temperature dialog of the AC detail form: Tm = 130 °C - 10 °C - dT, each term
// joined by a line to its framed, colour-coded explanation. It computes nothing.

#include <ProgramForm.h>

#include <array>

namespace kv::fanunit {

class TFrm_Tm : public ProgramForm {
public:
    explicit TFrm_Tm(TDM1& dm, QWidget* parent = nullptr);
    void FormActivate() override;
    // The explanation labels in the order of their keys txt0244, txt0245, txt0246, txt0247,
    // txt0196, txt0248, txt0249, txt0250.
    std::array<QLabel*, 8> explanations{};
    static const std::array<const char*, 8>& keys();
};

} // namespace kv::fanunit
