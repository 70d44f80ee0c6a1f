#pragma once
// Plan viewer: the dimension drawing of an article code, zoom 100 … 500 %, a one-page
// landscape PDF or print with the program's footer. What it shows is the caller's choice:
// one fixed drawing, or one of several (a radio group under the picture).

#include "PlanView.h"

#include <KvPicture.h>
#include <ProgramForm.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QStringList>

#include <functional>
#include <optional>

namespace kv {

namespace ui {
class RadioGroup;
}

struct PlanOptions {
    QString captionKey = QStringLiteral("txt0855"); // window caption key (followed by captionSuffix)
    QString captionSuffix = QStringLiteral(" Serie");
    QString rangeKey = QStringLiteral("txt0855");   // range name key of the printed footer
    QString rangeSuffix;                            // after the range name in the footer (" Serie")
    // Items of the drawing choice `wwRadioGroup1` (item 0 chosen at start); none: no choice.
    QStringList drawingChoices;
    // The article code (file base name) of the drawing for the chosen item (-1 without a
    // choice), read at every activation; an empty code loads nothing.
    std::function<QString(int item)> planCode;
    // A drawing file that does not exist keeps the picture shown before (true) or hides
    // the picture (false).
    bool keepPictureWhenMissing = false;
};

class TFrm_Plan : public ProgramForm {
public:
    TFrm_Plan(TDM1& dm, PlanOptions options, QWidget* parent = nullptr);
    void FormActivate() override;
    void wwRadioGroup1Click() { FormActivate(); }
    void Showwmf();
    void TrackBar1Change();
    void Edit1Change();
    void BitBtnWithColor1Click(); // PDF
    void BitBtnWithColor3Click(); // print
    void BitBtnWithColor2Click() { close(); }
    // Loading progress (bound by the fan form): "running" shows the percentage.
    void ProgressUpdate(bool running, int percentDone);

    // FichierPlan: the drawing the window shows, prints and saves.
    QString planPath() const { return m_path; }
    bool planExists() const;
    const PlanFit& fit() const { return m_fit; }
    // The file of the picture on screen (empty when none is shown).
    QString shownPicture() const { return Image1->isVisible() ? m_picture.filePath() : QString(); }

    QScrollArea* ScrollBox1;
    QLabel* Image1;
    QSlider* TrackBar1;
    QLineEdit* Edit1;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3;
    ui::RadioGroup* wwRadioGroup1 = nullptr; // only with drawing choices

    // Dialog seams: the save dialog gives a file name (empty = cancelled); the print dialog a
    // printer name (nullopt = cancelled; empty = the default printer).
    static std::function<QString(QWidget*)>& saveDialog();
    static std::function<std::optional<QString>(QWidget*)>& printDialog();
    // Whether a finished PDF is opened in the desktop's viewer (on in the program).
    static bool& showFinishedPdf();
    // Writes the plan page through a kit of the form's own (PDF file, or printer when
    // printerName is set).
    bool writePage(const QString& pdfFile, const std::optional<QString>& printerName, QString* error = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void renderImage();
    PlanOptions m_options;
    QString m_path;
    PlanFit m_fit;
    KvPicture m_picture;
};

} // namespace kv
