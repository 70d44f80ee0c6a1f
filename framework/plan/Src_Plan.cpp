/*
 * Shows one drawing in a scroll area with a zoom slider and writes the same drawing to a PDF file
 * or a printer. FormActivate asks the caller for a code, resolves it to a file kept in m_path and
 * hands over to Showwmf, which loads the picture and resets the zoom; from then on each slider
 * change resizes the label and renders the picture again. Saving and printing read m_path, while
 * the screen shows m_picture, so the two can differ when a missing drawing leaves the earlier
 * picture standing.
 */
#include "Src_Plan.h"

#include <KvSys.h>
#include <KvSaveDialog.h>
#include <KvUi.h>
#include <PdfKit.h>
#include <Src_DM1.h>

#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace kv {

// The caller gets a reference to the one stored function, so assigning to it replaces the dialog
// for each window of this class.
std::function<QString(QWidget*)>& TFrm_Plan::saveDialog()
{
    static std::function<QString(QWidget*)> f = [](QWidget* owner) {
        return ui::chooseSaveFile(owner, {QStringLiteral("Adobe pdf (*.pdf)"), QStringLiteral("pdf"), {}, {}});
    };
    return f;
}

std::function<std::optional<QString>(QWidget*)>& TFrm_Plan::printDialog()
{
    static std::function<std::optional<QString>(QWidget*)> f = [](QWidget* owner) -> std::optional<QString> {
        QPrinter printer;
        QPrintDialog d(&printer, owner);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        // Only the printer's name leaves the dialog; writePage sets the orientation itself.
        return printer.printerName();
    };
    return f;
}

bool& TFrm_Plan::showFinishedPdf()
{
    static bool on = true;
    return on;
}

TFrm_Plan::TFrm_Plan(TDM1& dm, PlanOptions options, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_Plan"), 1018, 742, parent), m_options(std::move(options))
{
    setWindowTitle(QStringLiteral("Frm_Plan"));
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(0, 0, 980, 704);
    // The label must keep the size the zoom gives it; a resizable widget would be fitted to the
    // viewport instead.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    // The scroll area takes ownership of the label, which is why it was created without a parent.
    ScrollBox1->setWidget(Image1);
    TrackBar1 = new QSlider(Qt::Vertical, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(984, 4, 30, 696);
    TrackBar1->setRange(100, 500);
    TrackBar1->setPageStep(10);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setValue(100);
    // Connected only after the range and value are set: those calls can emit valueChanged, and
    // TrackBar1Change writes to Edit1, which does not exist yet.
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    if (m_options.drawingChoices.isEmpty()) {
        BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("PDF"), 8, 712, 90, 25);
        BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Imprimer"), 104, 712, 90, 25);
        BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Close"), 464, 712, 90, 25);
    } else {
        // The bottom bar of 36 pixels: PDF, print, the drawing choice, close.
        BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("PDF"), 8, 709, 120, 30);
        BitBtnWithColor3 = button(QStringLiteral("BitBtnWithColor3"), QStringLiteral("Imprimer"), 134, 709, 120, 30);
        wwRadioGroup1 = new ui::RadioGroup(this);
        wwRadioGroup1->setObjectName(QStringLiteral("wwRadioGroup1"));
        wwRadioGroup1->setGeometry(262, 706, 180, 34);
        wwRadioGroup1->setItems(m_options.drawingChoices);
        wwRadioGroup1->setItemIndex(0);
        // Assigned after the starting item is chosen, so that choice cannot run FormActivate
        // during construction.
        wwRadioGroup1->OnClick = [this](QObject*) { wwRadioGroup1Click(); };
        BitBtnWithColor2 = button(QStringLiteral("BitBtnWithColor2"), QStringLiteral("Close"), 450, 709, 120, 30);
    }
    Edit1 = new QLineEdit(QStringLiteral("100"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(940, 712, 44, 22);
    Edit1->setReadOnly(true);
    Edit1->setEnabled(false);
    label(QStringLiteral("Label1"), QStringLiteral("%"), 990, 716, 20);
    // The user cannot type here, but setText from the code also emits textChanged, and that is
    // what switches the scroll bars.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    connect(BitBtnWithColor3, &QPushButton::clicked, this, [this] { BitBtnWithColor3Click(); });
    connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
}

// The disk is asked at each call, so a file removed after loading counts as missing.
bool TFrm_Plan::planExists() const { return !m_path.isEmpty() && QFileInfo::exists(m_path); }

void TFrm_Plan::FormActivate()
{
    TDM1& dm = tdm1();
    dm.setLangueID(dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
    if (auto s = dm.findText(m_options.captionKey))
        setWindowTitle(*s + m_options.captionSuffix);
    caption(BitBtnWithColor3, QStringLiteral("txt0028"));
    caption(BitBtnWithColor2, QStringLiteral("txt0029"));
    const int item = wwRadioGroup1 ? wwRadioGroup1->itemIndex() : -1;
    const QString code = m_options.planCode ? m_options.planCode(item) : QString();
    // m_path stays too, so PDF and print go on with the earlier drawing. Without the option an
    // empty code runs on and ends in the branch that hides the picture.
    if (m_options.keepPictureWhenMissing && code.trimmed().isEmpty())
        return; // nothing to load: the window keeps what it showed
    const PlanLookup lookup = PlanFileName(code);
    const QString file = dm.programFolder() + QStringLiteral("Drawings/") + lookup.fileName;
    // A refused code has an empty file name, and the path would then name only the folder, so the
    // status is tested before resolving.
    const QString resolved = lookup.ok() ? KvPicture::resolve(file) : QString();
    if (!resolved.isEmpty()) {
        m_path = resolved;
        Showwmf();
    } else if (m_options.keepPictureWhenMissing) {
        // The drawing does not exist: the picture shown before stays, PDF and print do nothing.
        m_path = lookup.ok() ? file : QString();
    } else {
        // With the path empty planExists() is false, so PDF and print write nothing.
        m_path.clear();
        Image1->hide();
    }
}

void TFrm_Plan::Showwmf()
{
    // Signals are held back so that the reset does not render the earlier picture with the earlier
    // fit.
    TrackBar1->blockSignals(true);
    TrackBar1->setValue(100);
    TrackBar1->blockSignals(false);
    Edit1->setText(QStringLiteral("100"));
    m_fit = FitPlan(ScrollBox1->width(), ScrollBox1->height());
    Image1->resize(m_fit.image);
    if (planExists() && m_picture.load(m_path)) {
        Image1->show();
    } else {
        Image1->hide();
    }
    // The slider already stands at 100 and valueChanged comes only with a change, so it goes to
    // 101 and back to make TrackBar1Change run. Without this pair the newly loaded picture would
    // not be rendered.
    TrackBar1->setValue(101);
    TrackBar1->setValue(100);
}

void TFrm_Plan::renderImage()
{
    if (m_picture.isNull() || Image1->width() <= 0 || Image1->height() <= 0)
        return;
    // The drawing is rendered at the view's size, not as one huge bitmap at 500 %.
    QPixmap pm(Image1->size());
    // A new pixmap has undefined content; white shows wherever the drawing paints nothing.
    pm.fill(Qt::white);
    QPainter p(&pm);
    m_picture.draw(p, QRectF(0, 0, pm.width(), pm.height()));
    p.end();
    Image1->setPixmap(pm);
}

void TFrm_Plan::TrackBar1Change()
{
    const int pos = TrackBar1->value();
    Edit1->setText(QString::number(pos));
    // The resize comes before the rendering because renderImage takes its pixmap size from the
    // label.
    Image1->resize(ZoomedPlanSize(m_fit, pos));
    renderImage();
}

void TFrm_Plan::Edit1Change()
{
    const bool on = PlanScrollBarsShown(Edit1->text());
    ScrollBox1->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TFrm_Plan::ProgressUpdate(bool running, int percentDone)
{
    setWindowTitle(running ? QStringLiteral("%1%").arg(percentDone) : QStringLiteral("Frm_Plan"));
}

bool TFrm_Plan::writePage(const QString& pdfFile, const std::optional<QString>& printerName, QString* error)
{
    PdfKit kit;
    // The presence of a name chooses the channel, not its text: an empty name still prints, and
    // pdfFile is then ignored.
    if (printerName) {
        kit.setChannel(PdfKit::Channel::Printer);
        kit.setPrinterName(*printerName);
    } else {
        kit.setChannel(PdfKit::Channel::Pdf);
        kit.setFileName(pdfFile);
        kit.setWantShow(showFinishedPdf());
    }
    kit.setOrientation(QPageLayout::Landscape);
    kit.setTitle(PlanDocumentTitle(m_path));
    if (!kit.beginDoc()) {
        if (error)
            *error = kit.lastError();
        return false;
    }
    const QRect r = PlanDrawingRect(int(kit.pageWidth()), int(kit.pageHeight()));
    // Drawn from the file, not from the screen, so the zoom has no effect on the page.
    kit.drawPicture(m_path, r.left(), r.top(), r.right(), r.bottom());
    kit.setFont({QStringLiteral("Arial"), PlanFooterSize});
    const QPoint f = PlanFooterPosition(int(kit.pageHeight()));
    const QString range = tdm1().findText(m_options.rangeKey).value_or(QString()) + m_options.rangeSuffix;
    QString version;
    // The version is only part of the footer: when it cannot be had, the page is still written
    // with that place left empty.
    try {
        version = tdm1().ApplicationVersion(QStringLiteral("Short"));
    } catch (const std::exception&) {
        version.clear();
    }
    kit.textOut(f.x(), f.y(), PlanFooter(range, version, Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"))));
    if (!kit.endDoc()) {
        if (error)
            *error = kit.lastError();
        return false;
    }
    return true;
}

void TFrm_Plan::BitBtnWithColor1Click()
{
    // An unset dialog function counts as cancelled; calling an empty std::function would throw.
    const QString file = saveDialog() ? saveDialog()(this) : QString();
    // The drawing is tested after the dialog has closed, so a file that vanished while it was open
    // is noticed.
    if (file.isEmpty() || !planExists())
        return;
    QString err;
    if (!writePage(file, std::nullopt, &err))
        tdm1().reportError(err);
}

void TFrm_Plan::BitBtnWithColor3Click()
{
    const std::optional<QString> printer = printDialog() ? printDialog()(this) : std::nullopt;
    // Only nullopt means cancelled; an empty name goes on and stands for the default printer.
    if (!printer || !planExists())
        return;
    QString err;
    if (!writePage(QString(), printer, &err))
        tdm1().reportError(err);
}

void TFrm_Plan::keyPressEvent(QKeyEvent* e)
{
    // A slider makes no use of Escape, so Qt passes the key on to this window, which closes here;
    // other keys and other focus go to the base class.
    if (e->key() == Qt::Key_Escape && TrackBar1->hasFocus()) {
        close();
        return;
    }
    ProgramForm::keyPressEvent(e);
}

} // namespace kv
