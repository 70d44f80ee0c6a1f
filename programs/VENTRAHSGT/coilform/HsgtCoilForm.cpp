#include "HsgtCoilForm.h"

#include <ExternalCoilForm.h>

namespace hsgt {

void OpenCoilForm(QWidget* owner, HsgtDm& dm, HsgtState&, int applicationItem)
{
    // The program state is the data module's: the framework's external coil form works on it.
    kv::OpenExternalCoilForm(owner, dm.tdm1(), applicationItem);
}

} // namespace hsgt
