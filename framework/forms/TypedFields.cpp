#include "TypedFields.h"

#include <KvUi.h>
#include <Src_DM1.h>

namespace kv {

ui::NumberField* numberField(TDM1& dm, QLineEdit* edit, const NumberRule& rule, const QString& field, ShowText show)
{
    return ui::NumberField::install(edit, rule, [&dm, field, show](QLineEdit* e, const QString& refused) {
        const NumberRule r = ui::NumberField::of(e)->rule();
        QString text = dm.numberRefusal(r, refused);
        if (!field.isEmpty()) text = field + QStringLiteral(": ") + text;
        if (show) show(text);
        else ui::messageDlg(e->window(), text);
    });
}

bool flagStoredValue(TDM1& dm, ui::NumberField* field, const QString& fieldName, ShowText show)
{
    field->acceptCurrent();
    if (field->accepted()) return true;
    const QString text = dm.storedValueRefusal(field->rule(), fieldName, field->edit()->text());
    if (show) show(text);
    else ui::messageDlg(field->edit()->window(), text);
    return false;
}

} // namespace kv
