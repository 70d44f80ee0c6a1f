/*
 * Chooses between the plain and the CRM-linked quotation form by a stored setting and runs the
 * result modally. The CRM path connects first and then builds the form; failure in either step
 * ends in one message and an empty pointer, which createQuotationForm answers with the plain form.
 */
#include "QuotationOpen.h"

#include "QuotationCommon.h"
#include "Src_KVGsql.h"
#include "Src_Offert_a.h"

#include <Src_DM1.h>

namespace kv::quotation {

std::unique_ptr<TFrm_Offert_a> createPlainQuotationForm(TDM1& dm, QuotationHost& host, const QuotationUi& ui,
                                                       QWidget* parent, const QString& grossPrice)
{
    auto form = std::make_unique<TFrm_Offert_a>(dm, host, ui, parent);
    form->Edit5->setText(grossPrice);
    return form;
}

std::unique_ptr<TFrm_KVGsql> createCrmQuotationForm(TDM1& dm, QuotationHost& host, const QuotationUi& ui, QWidget* parent)
{
    // Both failing branches fill this, so dereferencing it for the message is valid.
    std::optional<crm::Failure> failure;
    auto link = ui.connect(dm);
    if (link) {
        auto form = std::make_unique<TFrm_KVGsql>(dm, host, std::move(link.value()), ui, parent);
        if (!form->crmFailure()) {
            form->Edit5->setText(grossPriceText(dm, host.grossPrice()));
            return form;
        }
        // Copied because the form that reported it is destroyed at the end of this block, before
        // the message is built.
        failure = *form->crmFailure();
    } else {
        failure = link.failure();
    }
    ui.showMessage(parent, messageText(dm, *failure) + u'\n' + dm.Text(QString::fromLatin1(keys::PlainFormInstead)));
    return nullptr;
}

std::unique_ptr<QuotationFormBase> createQuotationForm(TDM1& dm, QuotationHost& host, const QuotationUi& ui, QWidget* parent)
{
    if (dm.settings().readInteger(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), 0) == 1)
        if (auto form = createCrmQuotationForm(dm, host, ui, parent))
            return form;
    // Also reached when the CRM attempt returned null, by which time the user has already seen its
    // message.
    return createPlainQuotationForm(dm, host, ui, parent, grossPriceText(dm, host.grossPrice()));
}

void openQuotationForm(TDM1& dm, QuotationHost& host, const QuotationUi& ui, QWidget* parent)
{
    auto form = createQuotationForm(dm, host, ui, parent);
    form->exec();
}

void openPlainQuotationForm(TDM1& dm, QuotationHost& host, const QuotationUi& ui, QWidget* parent, const QString& grossPrice)
{
    auto form = createPlainQuotationForm(dm, host, ui, parent, grossPrice);
    form->exec();
}

} // namespace kv::quotation
