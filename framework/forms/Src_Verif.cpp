#include "Src_Verif.h"

#include <Src_DM1.h>

#include <QHeaderView>

#include <memory>

namespace kv {

TFrm_Verif::TFrm_Verif(TDM1& dm, QWidget* parent) : ProgramForm(dm, QStringLiteral("Frm_Verif"), 660, 240, parent)
{
    setWindowTitle(QStringLiteral("Vérification"));
    StringGrid1 = new ui::StringGrid(QStringLiteral("StringGrid1"), 9, 9, this);
    StringGrid1->setGeometry(8, 8, 644, 224);
    StringGrid1->setShowGrid(true);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(71);
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    if (!dm.profile().verifDuctedCasing)
        return;
    setFixedSize(660, 330); // the form is made at its fixed size: room for the second grid
    Label40 = new QLabel(QString::fromUtf8("Spectre de puissance sonore pondérée A (caisson gainé)"), this);
    Label40->setObjectName(QStringLiteral("Label40"));
    Label40->setGeometry(8, 240, 644, 18);
    StringGrid2 = new ui::StringGrid(QStringLiteral("StringGrid2"), 9, 2, this);
    StringGrid2->setGeometry(8, 260, 644, 62);
    StringGrid2->setShowGrid(true);
    StringGrid2->horizontalHeader()->setDefaultSectionSize(71);
    StringGrid2->verticalHeader()->setDefaultSectionSize(24);
}

void TFrm_Verif::FormActivate()
{
    if (!Label40)
        return;
    // "Spectre de puissance sonore pondérée A (caisson gainé)"
    const auto spectrum = tdm1().findText(QStringLiteral("txt0223"));
    const auto casing = tdm1().findText(QString::fromLatin1(TxtDuctedCasing));
    if (spectrum && casing)
        Label40->setText(*spectrum + QStringLiteral(" (") + *casing + u')');
}

TFrm_Verif& Frm_Verif(TDM1& dm)
{
    struct Holder : QObject {
        std::unique_ptr<TFrm_Verif> form;
    };
    static const char* const kName = "Frm_Verif";
    for (QObject* c : dm.children())
        if (c->objectName() == QLatin1String(kName))
            if (auto* h = dynamic_cast<Holder*>(c))
                return *h->form;
    auto* h = new Holder;
    h->setObjectName(QLatin1String(kName));
    h->form = std::make_unique<TFrm_Verif>(dm);
    h->setParent(&dm);
    return *h->form;
}

} // namespace kv
