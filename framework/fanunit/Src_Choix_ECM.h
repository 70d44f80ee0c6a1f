#pragma once
// TFrm_Choix_ECM: the candidate list of the units with EC fans, ranked on total efficiency.

#include "Src_Choix.h"

namespace kv::fanunit {

class TFrm_Choix_ECM : public CandidateListForm {
public:
    explicit TFrm_Choix_ECM(TDM1& dm, QWidget* parent = nullptr);
    void RemplirDatas() override;
};

} // namespace kv::fanunit
