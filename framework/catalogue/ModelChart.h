#pragma once
// PanelModel: the airflow chart of a catalogue range's sizes. One row per size (left
// spacer, bar, right spacer, limit marker, gap) between two scale rows in the two airflow
// units; it unrolls from the top, one row (hidden rows too) per 100 ms timer step.

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <vector>

namespace kv {

struct ChartRow {
    QString model;   // "LMKMt12"
    QString caption; // bar caption "12"
    float minimum = 0, maximum = 0, limit = 0; // m³/h
    bool shown = true; // a hidden row takes no place but still unrolls for its height
};

// The airflow under the pointer at x over a bar (m³/h): the minimum at x < 2, the maximum
// at x > width - 2, else (x + left spacer) / factor; the minimum when there is no scale.
double chartBarReadout(int x, int barWidth, int leftSpacer, double minimum, double maximum, double factor);

class ModelChart : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 300;
    explicit ModelChart(QWidget* parent = nullptr);

    // A size was pointed at (it becomes the model in force).
    std::function<void(const QString& model)> onPoint;
    // A click on a size's row: open the size last pointed at.
    std::function<void()> onOpen;
    // A click on a scale's centre: the airflow-unit dialog.
    std::function<void()> onUnits;
    // The scale centres' read-out carries its unit (" m³/h", " l/s") after the number.
    bool readoutUnits = false;

    // Lays the chart out for these sizes against the largest graphmax (scale end = 1.05 ×
    // that) in the user's unit, and starts unrolling.
    void build(const std::vector<ChartRow>& rows, float maxGraph, bool debitLS);
    void setLegend(const QString& text);
    bool unrolling() const { return m_timer.isActive(); }
    int unrollStep() const { return m_step; }

    float scaleEnd() const { return m_scaleEnd; }
    float factor() const { return m_factor; }
    const std::vector<ChartRow>& rows() const { return m_rows; }
    QLabel* panel(const QString& objectName) const; // child by name
    QString currentModel() const { return m_current; }

    // Chart events.
    void PanelModelOnMouseMove(QWidget* sender, int x);
    void PanelModelOnMouseEnter(QWidget* sender);
    void PanelModelOnMouseLeave(QWidget* sender);
    void PanelModelOnClick(QWidget* sender);

    static const QColor kBar, kBarPointed, kMarker;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Row {
        QLabel *panel = nullptr, *left = nullptr, *bar = nullptr, *right = nullptr, *marker = nullptr, *gap = nullptr;
    };
    QLabel* make(QWidget* parent, const QString& name, const QRect& r, const QString& text = {});
    void setBarColour(QLabel* bar, const QColor& c);
    void unitNames();
    int rowOf(QWidget* w) const;
    void step();

    std::vector<ChartRow> m_rows;
    std::vector<Row> m_widgets;
    QLabel *PanelM0 = nullptr, *PanelM0tL = nullptr, *PanelM0tC = nullptr, *PanelM0tR = nullptr;
    QLabel *PanelM99 = nullptr, *PanelM99tL = nullptr, *PanelM99tC = nullptr, *PanelM99tR = nullptr;
    QLabel *Shape99b = nullptr, *Label99b = nullptr;
    float m_scaleEnd = 0, m_factor = 0, m_max = 0;
    bool m_ls = false;
    QString m_current;
    QTimer m_timer;
    int m_step = 0;
    std::vector<int> m_heights;
};

} // namespace kv
