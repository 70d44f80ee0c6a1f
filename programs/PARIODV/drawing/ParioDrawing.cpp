#include "ParioDrawing.h"

#include <DetailForms.h>
#include <DetailTexts.h>
#include <ExchangerForm.h>
#include <KvControls.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace pario {

ParioDrawing::ParioDrawing(kv::TDM1& dm, QWidget* form, QLabel* image0, QWidget* panelLateral, QLabel* image1,
                           DrawingContext context, int* numZone)
    : QObject(form), NumZone(numZone ? *numZone : m_ownZone), m_dm(dm), m_form(form), m_image0(image0), m_panelLateral(panelLateral), m_image1(image1),
      m_ctx(std::move(context))
{
    m_hover = new kv::zones::ZoneHover(form, image0, this);
    m_hover->OnZoneChanged = [this] { EditZoneImage0Change(); };
}

void ParioDrawing::Image0MouseMove(int x, int y)
{
    m_hover->stopHint();
    NumZone = 0;
    const float s = m_ctx.echelle ? m_ctx.echelle() : 1.0f;
    // The zone is set before its text is written, so the loader reads the new zone.
    NumZone = kv::zones::ZoneAt(ZoneTableOf(m_dm.S.ModeleHR), x, y, s);
    m_hover->setZone(NumZone);
    HintInputs in;
    in.mountingItem = m_ctx.mountingItem ? m_ctx.mountingItem() : 0;
    in.preheatItem = m_ctx.preheatItem ? m_ctx.preheatItem() : 0;
    in.postheatItem = m_ctx.postheatItem ? m_ctx.postheatItem() : 0;
    in.supplyFilterClass = m_dm.S.MySING[kv::iSingFILTREpul].txt2;
    in.extractFilterClass = m_dm.S.MySING[kv::iSingFILTREext].txt2;
    // The texts are looked up again only when the zone, an option it reads or the language
    // changed since the last move.
    const HintKey key{NumZone, in.mountingItem, in.preheatItem, in.postheatItem, in.supplyFilterClass,
                      in.extractFilterClass, m_dm.S.LangueID};
    if (!m_lastHint || !(m_lastHint->first == key))
        m_lastHint = std::make_pair(key, ZoneHint(NumZone, in, [this](const QString& k) { return m_dm.Text(k); }));
    m_hover->setHint(m_lastHint->second);
}

void ParioDrawing::EditZoneImage0Change()
{
    const int nodessin = m_ctx.drawingNumber ? m_ctx.drawingNumber() : 0;
    const int zone = NumZone;
    const kv::zones::ZonePicture& z = m_pictures.picture(m_dm.S.ModeleHR, nodessin, zone, [&] {
        const QString name = m_ctx.zoneDrawing ? m_ctx.zoneDrawing(nodessin, zone) : QString();
        if (name.isEmpty())
            return QString();
        return kv::TDM1::pictureFile(m_dm.programFolder() + QStringLiteral("Drawings/") + name + QStringLiteral(".wmf"));
    });
    // A missing row or file leaves the picture as it was.
    if (!z.pixmap.isNull()) {
        m_image0->setPixmap(z.pixmap);
        m_zonePicture = z.file;
    }
}

void ParioDrawing::resetZone()
{
    NumZone = 0;
    EditZoneImage0Change();
}

void ParioDrawing::Image1Click()
{
    if (m_panelLateral)
        m_panelLateral->hide();
}

void ParioDrawing::showSideView(const QString& name)
{
    // "Inconnu" names no drawing; a missing file leaves the side panel hidden.
    if (name.isEmpty() || !name.contains(QLatin1Char('/')))
        return;
    const QString file = kv::TDM1::pictureFile(m_dm.programFolder() + name);
    QPixmap pm;
    if (!QFileInfo::exists(file) || !pm.load(file))
        return;
    m_sideView = file;
    m_lastOpened = QStringLiteral("sideview");
    if (m_image1)
        m_image1->setPixmap(pm);
    if (m_panelLateral) {
        m_panelLateral->show();
        m_panelLateral->raise();
    }
}

void ParioDrawing::Image0Click()
{
    m_lastOpened.clear();
    if (m_ctx.computePaths)
        m_ctx.computePaths();
    const QString modele = m_dm.S.ModeleHR;
    switch (NumZone) {
    case ZoneFirstEnd1:
    case ZoneFirstEnd2:
    case ZoneSecondEnd8:
    case ZoneSecondEnd9:
    case ZoneSecondEnd10:
        showSideView(SideViewName(modele, NumZone));
        break;
    case ZoneExtractFan:
    case ZoneSupplyFan:
        m_lastOpened = QStringLiteral("fan");
        if (m_ctx.openFanForm)
            m_ctx.openFanForm(NumZone);
        break;
    case ZoneSupplyFilter:
    case ZoneExtractFilter: {
        m_lastOpened = QStringLiteral("filter");
        kv::TFrm_detail_filtre f(m_dm, m_form);
        f.Tag = NumZone;
        kv::ui::ExecModal(f);
        break;
    }
    case ZoneExchanger: {
        m_lastOpened = QStringLiteral("exchanger");
        kv::TFrm_detail_HR f(m_dm, m_form);
        kv::ui::ExecModal(f);
        if (f.pressureChanged() && m_ctx.exchangerPressureChanged)
            m_ctx.exchangerPressureChanged();
        break;
    }
    case ZonePreheater:
        if (m_ctx.preheatItem && m_ctx.preheatItem() == 1) {
            m_lastOpened = QStringLiteral("preheater");
            kv::TFrm_detail_KWin f(m_dm, m_form);
            f.setWindowTitle(m_ctx.preheatCaption ? m_ctx.preheatCaption() : QString());
            f.fill(m_dm.S.MySING[kv::iSingKWin]);
            kv::ui::ExecModal(f);
        }
        break;
    case ZonePostheater:
        if (m_ctx.postheatItem && m_ctx.postheatItem() == 1) {
            m_lastOpened = QStringLiteral("postheater");
            kv::TFrm_detail_KWout f(m_dm, m_form);
            f.setWindowTitle(m_ctx.postheatCaption ? m_ctx.postheatCaption() : QString());
            f.fill(m_dm.S.MySING[kv::iSingKWout]);
            kv::ui::ExecModal(f);
        }
        break;
    default:
        break;
    }
}

} // namespace pario
