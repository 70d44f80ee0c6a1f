#pragma once
// Plan viewer: the dimension drawing of an article code or fan id, zoom 100 … 500 %, a
// one-page landscape PDF or print with the program's footer.

#include "HsgtForm.h"

#include <HsgtPlan.h>
#include <KvPicture.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <functional>

namespace hsgt {

class TFrm_Plan : public HsgtForm {
public:
    // planCode: the article code (first cell of the unit grid) or the fan id, as text.
    TFrm_Plan(HsgtDm& dm, const QString& planCode, QWidget* parent = nullptr);
    void FormActivate() override;
    void Showwmf();
    void TrackBar1Change();
    void Edit1Change();
    void BitBtnWithColor1Click(); // PDF
    void BitBtnWithColor3Click(); // print
    void BitBtnWithColor2Click() { close(); }
    // Loading progress (bound by the fan form): "running" shows the percentage.
    void ProgressUpdate(bool running, int percentDone);

    QString planPath() const { return m_path; }
    bool planExists() const;
    const PlanFit& fit() const { return m_fit; }

    QScrollArea* ScrollBox1;
    QLabel* Image1;
    QSlider* TrackBar1;
    QLineEdit* Edit1;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3;

    // Dialog seams: the save dialog gives a file name (empty = cancelled); the print dialog a
    // printer name (nullopt = cancelled; empty = the default printer).
    static std::function<QString(QWidget*)>& saveDialog();
    static std::function<std::optional<QString>(QWidget*)>& printDialog();
    // Whether a finished PDF is opened in the desktop's viewer (on in the program).
    static bool& showFinishedPdf();
    // Writes the plan page through the kit (PDF file, or printer when printerName is set).
    bool writePage(const QString& pdfFile, const std::optional<QString>& printerName, QString* error = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void renderImage();
    QString m_code;
    QString m_path;
    PlanFit m_fit;
    kv::KvPicture m_picture;
};

} // namespace hsgt
