#pragma once
// The plan viewer of the framework on the unit's drawing: one fixed drawing, the range
// name in the caption and the footer.

#include "HsgtDm.h"

#include <plan/Src_Plan.h>

namespace hsgt {

class TFrm_Plan : public kv::TFrm_Plan {
public:
    // planCode: the article code (first cell of the unit grid) or the fan id, as text.
    TFrm_Plan(HsgtDm& dm, const QString& planCode, QWidget* parent = nullptr)
        : kv::TFrm_Plan(dm.tdm1(), options(dm, planCode), parent)
    {
    }

private:
    static kv::PlanOptions options(HsgtDm& dm, const QString& planCode)
    {
        kv::PlanOptions o;
        o.captionKey = dm.tdm1().profile().rangeKey;
        o.rangeKey = o.captionKey;
        o.planCode = [planCode](int) { return planCode; };
        return o;
    }
};

} // namespace hsgt
