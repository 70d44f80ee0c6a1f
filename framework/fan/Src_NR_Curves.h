#pragma once
// The noise-rating chart form: the NR curves of the shared table against the sound
// pressure spectrum of the unit being detailed, redrawn each time the form becomes
// active. The caption takes the program's range name key.

#include "NrChart.h"

#include <ProgramForm.h>

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace kv {

namespace ui {
class Image;
}

class TFrm_NR_Curves : public ProgramForm {
public:
    // The unit's eight octave-band sound pressure levels as the detail form shows them
    // (texts); read at every drawing. A text that is not a number ("-" when the unit has
    // no sound) leaves the spectrum out.
    using SpectrumSource = std::function<std::array<QString, 8>()>;

    TFrm_NR_Curves(TDM1& dm, const QString& rangeKey, SpectrumSource spectrum, CurveFit fit = &Spline,
                   QWidget* parent = nullptr);

    void FormActivate() override { BitBtn1Click(); }
    // The window's size as its opener sets it (the chart takes it less the button bar).
    void setWindowSize(int width, int height);
    // Draws the whole chart.
    void BitBtn1Click();
    void BitBtnWithColor2Click() { close(); }

    const QImage& picture() const { return m_picture; }
    const NrChartInfo& chart() const { return m_info; }
    int drawings() const { return m_drawings; }

    ui::Image* Image1;
    QPushButton* BitBtn1;           // hidden: draws the chart
    QPushButton* BitBtnWithColor2;  // close

protected:
    bool event(QEvent* e) override;

private:
    std::vector<CourbesNRRow> readCurves();
    QString m_rangeKey;
    SpectrumSource m_spectrum;
    CurveFit m_fit;
    QImage m_picture;
    NrChartInfo m_info;
    int m_drawings = 0;
};

} // namespace kv
