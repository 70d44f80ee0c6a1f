#include "FanUnitProgram.h"

#include "FanUnitState.h"
#include "Src_Choix_AC.h"
#include "Src_Choix_ECM.h"

#include <KvUi.h>
#include <PdfKit.h>
#include <Src_DM1.h>

#include <memory>

namespace kv::fanunit {

FanUnitProgram& Program()
{
    static FanUnitProgram p;
    return p;
}

PdfKit& AllBox1(TDM1& dm)
{
    struct Holder : QObject {
        PdfKit kit;
    };
    static const char* const kName = "AllBox1";
    for (QObject* c : dm.children())
        if (c->objectName() == QLatin1String(kName))
            if (auto* h = dynamic_cast<Holder*>(c))
                return h->kit;
    auto* h = new Holder;
    h->setObjectName(QLatin1String(kName));
    h->kit.setLibraryPath(TDM1::KalvorFolder(dm.programFolder()) + QStringLiteral("Common Files"));
    h->kit.setOrientation(QPageLayout::Portrait);
    h->kit.setWantShow(false);
    h->setParent(&dm);
    return h->kit;
}

void OpenCandidateList(TDM1& dm, QWidget* startForm, bool ac)
{
    FanUnitSelection& sel = SelectionOf(dm);
    const QString ec = sel.PictureEcType.isEmpty() ? Program().profile.typeEc : sel.PictureEcType;
    sel.TypeFan = ac ? Program().profile.typeAc : ec;
    std::unique_ptr<CandidateListForm> form;
    if (ac)
        form = std::make_unique<TFrm_Choix_AC>(dm);
    else
        form = std::make_unique<TFrm_Choix_ECM>(dm);
    ui::centreOnOwner(form.get(), startForm);
    form->exec();
}

void ChooseConfiguration(TDM1& dm, const QString& configuration, const QString& ecType)
{
    FanUnitSelection& sel = SelectionOf(dm);
    sel.ConfigCaisson = configuration;
    sel.PictureEcType = ecType;
}

} // namespace kv::fanunit
