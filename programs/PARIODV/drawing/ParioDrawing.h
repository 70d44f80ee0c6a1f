#pragma once
// The drawing of the PARIO DV configuration form: the hover over the unit drawing (zone, its
// highlighted picture, the translated hint after 100 ms), the end view, and the click that
// opens the component's side view or form. The configuration form owns the controls and hands
// their state in through DrawingContext.

#include <ParioZones.h>
#include <ZoneHover.h>

#include <QLabel>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace kv {
class TDM1;
}

namespace pario {

// What the drawing's handlers read of the configuration form.
struct DrawingContext {
    std::function<float()> echelle;       // EchelleDessin
    std::function<int()> mountingItem;    // wwRadioGroupVEX
    std::function<int()> preheatItem;     // wwRadioGroup1
    std::function<int()> postheatItem;    // wwRadioGroup8
    std::function<QString()> preheatCaption, postheatCaption; // captions of those groups
    // The unit drawing's number and the picture name of a zone (dessins.DESSIN; empty: none).
    std::function<int()> drawingNumber;
    std::function<QString(int nodessin, int zone)> zoneDrawing;
    // Both paths recomputed, extract first, without the certificate restriction.
    std::function<void()> computePaths;
    // The fan form of zone 3 (extract) or 6 (supply): the configuration form fills it with the
    // path and hides itself while it runs.
    std::function<void(int tag)> openFanForm;
    // The exchanger form stored another barometric pressure: the configuration's ratings and
    // paths are made again with it.
    std::function<void()> exchangerPressureChanged;
};


class ParioDrawing : public QObject {
public:
    // `image0` is the unit drawing; `panelLateral` with `image1` the end view laid over it;
    // `numZone` the form's zone variable (null: the drawing's own).
    ParioDrawing(kv::TDM1& dm, QWidget* form, QLabel* image0, QWidget* panelLateral, QLabel* image1,
                 DrawingContext context, int* numZone = nullptr);

    // Pointer move over the drawing: zone, picture, hint, timer.
    void Image0MouseMove(int x, int y);
    // The zone-drawing loader (run by a changed zone text, and by the activation).
    void EditZoneImage0Change();
    // Activation: no zone, the drawing of zone 0, the zone text untouched.
    void resetZone();
    // The end view hides again.
    void Image1Click();
    // The click on the drawing: side view or component form of the current zone.
    void Image0Click();

    int& NumZone; // the zone under the pointer
    kv::zones::ZoneHover& hover() { return *m_hover; }
    kv::zones::ZonePictureCache& pictures() { return m_pictures; }
    QString zonePicture() const { return m_zonePicture; }
    QString sideView() const { return m_sideView; }
    // The form opened by the last click ("" none, "fan", "filter", "exchanger", "preheater",
    // "postheater", "sideview").
    QString lastOpened() const { return m_lastOpened; }

private:
    void showSideView(const QString& name);
    int m_ownZone = 0;
    kv::TDM1& m_dm;
    QWidget* m_form;
    QLabel* m_image0;
    QWidget* m_panelLateral;
    QLabel* m_image1;
    DrawingContext m_ctx;
    kv::zones::ZoneHover* m_hover;
    kv::zones::ZonePictureCache m_pictures;
    QString m_zonePicture, m_sideView, m_lastOpened;
    struct HintKey {
        int zone, mounting, preheat, postheat;
        QString supplyFilter, extractFilter;
        int langue;
        bool operator==(const HintKey&) const = default;
    };
    std::optional<std::pair<HintKey, QString>> m_lastHint;
};

} // namespace pario
