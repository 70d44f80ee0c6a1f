#pragma once
// Base of the program's forms: the framework's form base with the program's view of the
// data module.

#include "HsgtDm.h"

#include <KvUi.h>
#include <ProgramForm.h>

namespace hsgt {

class HsgtForm : public kv::ProgramForm {
public:
    HsgtForm(HsgtDm& dm, const QString& objectName, int width, int height, QWidget* parent = nullptr)
        : kv::ProgramForm(dm.tdm1(), objectName, width, height, parent), m_dm(dm)
    {
    }

protected:
    HsgtDm& m_dm;
};

// The program's colours.
inline const QColor kGreyBack = kv::ui::FormBackground;
inline const QColor kGreyText = kv::ui::FormText;

} // namespace hsgt
