#pragma once
// The composer's duty part of the start form: the supply airflow (m³/h or l/s, digits only,
// capped), one button per model size showing the coil-face velocity of that airflow, the
// size check and the opening of the composer with the row carried over to the size.

#include "ComposerProfile.h"
#include "ComposerRules.h"

#include <KvUi.h>
#include <ProgramProfile.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

namespace kv {

class TDM1;
class TFrm_Menu;

class ModelChart;
struct ChartRow;

// Coil-face velocity caption line of an airflow (m³/h) over a face of h × l mm: "2,35 m/s".
QString FaceVelocity(double m3h, double hMm, double lMm);

// A figure of the start chart, m³/h: "Min" (lowest graphmin), "Max" (highest graphmax) or "Lim"
// (highest debitlim) of a model's fans times its number of fans, from the product's model table
// joined with the shared fan table (codes compared in any case); an empty model: the highest
// over every model. 0 when there is no row or no figure.
float ComposerChartFigure(TDM1& dm, const ComposerProfile& p, const QString& kind, const QString& model);
// The chart rows of a profile's chart sizes and the largest graphmax (the scale's base).
std::vector<ChartRow> ComposerChartRows(TDM1& dm, const ComposerProfile& p, float& maxGraph);

class ComposerStartPart : public StartFormPart {
public:
    ComposerStartPart(TFrm_Menu& form, TDM1& dm);
    void translated() override;
    void unitsChanged() override;

    void Edit1Change();
    void Edit1LSChange();
    void sizeClick(int index);     // SpeedButtonU0Click .. SpeedButtonP2Click
    void sizeMouseMove(int index); // SpeedButtonU1MouseMove (every size)
    void Panel1MouseMove();
    void Edit1MouseMove();
    // Carries the row over to the model and opens the composer; false when a module of the
    // row is not offered by the model (or one of its articles has no price).
    bool OuvrirConfig();
    void RefreshUniteDebit();
    // The catalogue edition's chart (profile chartSizes), rebuilt after the units form.
    void ShowPanelModel();
    void PanelModelOnClick();

    ModelChart* PanelModel = nullptr; // null without chart sizes
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit1LS = nullptr;
    QLabel* Label2 = nullptr; // airflow unit
    QPushButton* Button2 = nullptr; // hidden; takes the focus from the airflow edit
    std::vector<ui::SpeedButton*> SizeButtons;
    ui::SpeedButton* button(const QString& objectName) const;

    // Opens the composer modally (the program's composer form); returns when it closed.
    static std::function<void(TDM1&, QWidget* startForm)>& openComposer();

private:
    void velocities();
    void message(const QString& text);
    QString rangeName();
    TFrm_Menu& m_form;
    TDM1& m_dm;
    bool m_ls = false;
};

// Installs the composer's start part and its composer into a program profile.
void InstallComposerStart(ProgramProfile& p);

} // namespace kv
