#include "Src_Company.h"

#include <KvNumber.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <iterator>

namespace kv {

namespace {
const QString kUser = QStringLiteral("Commun\\User");
const char* const kNames[9] = {"username", "adresse1", "adresse2", "adresse3", "adresse4", "tel", "fax", "email", "web"};
const char* const kLabels[9] = {"txt0030", "txt0067", "txt0031", "txt0031", "txt0031", nullptr, nullptr, nullptr, nullptr};
const char* const kFixed[9] = {"", "", "", "", "", "Tel.", "Fax.", "E-mail", "Web"};
} // namespace

TFrm_Company::TFrm_Company(TDM1& dm, QWidget* owner) : QDialog(owner), DM1(dm) {
    setObjectName(QStringLiteral("Frm_Company"));
    ui::styleForm(this);
    setFixedSize(394, 274);
    for (int i = 0; i < 9; ++i) {
        Labels[i] = new QLabel(QString::fromLatin1(kFixed[i]), this);
        Labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        Labels[i]->setGeometry(2, 10 + 24 * i, 126, 20); // right-aligned, ending where the design has it
        Labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Edits[i] = new QLineEdit(this);
        Edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        Edits[i]->setGeometry(136, 10 + 24 * i, 250, 20);
        // The length warning comes when a box is left, once: a message at each key would
        // take the keys that follow.
        Edits[i]->installEventFilter(this);
    }
    Edit1 = Edits[0]; Edit2 = Edits[1]; Edit3 = Edits[2]; Edit4 = Edits[3]; Edit5 = Edits[4];
    Edit6 = Edits[5]; Edit7 = Edits[6]; Edit8 = Edits[7]; Edit9 = Edits[8];
    BitBtnWithColor2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtnWithColor2->setObjectName(QStringLiteral("BitBtnWithColor2"));
    BitBtnWithColor2->setGeometry(157, 238, 80, 28);
    connect(BitBtnWithColor2, &QPushButton::clicked, this, &TFrm_Company::BitBtnWithColor2Click);
}

bool TFrm_Company::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (o == Edit9) Edit9Exit();
        // The window losing the focus (the warning itself, another program) leaves no box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && std::find(std::begin(Edits), std::end(Edits), o) != std::end(Edits))
            Edit2Change();
    }
    return QDialog::eventFilter(o, e);
}

void TFrm_Company::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TFrm_Company::FormActivate() {
    DM1.setLangueID(DM1.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    if (!m_caption.isEmpty()) setWindowTitle(m_caption);
    else if (auto t = DM1.findText(DM1.profile().rangeKey)) setWindowTitle(*t + DM1.profile().titleSuffix);
    for (int i = 0; i < 9; ++i)
        if (kLabels[i])
            if (auto t = DM1.findText(QString::fromLatin1(kLabels[i]))) Labels[i]->setText(QString(*t).remove(u'&'));
    m_loading = true;
    for (int i = 0; i < 9; ++i) Edits[i]->setText(DM1.settings().readString(kUser, QString::fromLatin1(kNames[i]), QString()));
    m_loading = false;
    // Data stored too long already are said once, over the shown form.
    QTimer::singleShot(0, this, [this] { Edit2Change(); });
    const bool truve = DM1.S.BrandIcon.toUpper() == QLatin1String("TRUVE.ICO");
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit9}) e->setEnabled(!truve);
}

void TFrm_Company::Edit2Change() {
    if (m_loading) return;
    DM1.setLangueID(DM1.settings().readInteger(kUser, QStringLiteral("Languageid"), 1));
    const QString joined = QStringList{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text()}
                               .join(QStringLiteral(" - "));
    // Once while the data stay too long: said again only after they were short enough.
    if (joined.size() <= 180) {
        m_tooLongSaid = false;
    } else if (!m_tooLongSaid) {
        m_tooLongSaid = true;
        ++warnings;
        ui::messageDlg(this, DM1.Text(QStringLiteral("txt9005")));
    }
}

QString TFrm_Company::RemoveHttpfromText(const QString& Txt) {
    const int i = Txt.indexOf(QStringLiteral("://"));
    return i < 0 ? Txt : Txt.mid(i + 3);
}

void TFrm_Company::Edit9Exit() { Edit9->setText(RemoveHttpfromText(Edit9->text())); }

void TFrm_Company::FormClose() {
    if (m_closed) return;
    // Closed from inside a box (Escape, the close box): the box is left all the same.
    Edit2Change();
    m_closed = true;
    SettingsStore::Batch batch(DM1.settings());
    for (int i = 0; i < 9; ++i) DM1.settings().writeString(kUser, QString::fromLatin1(kNames[i]), Edits[i]->text());
}

void TFrm_Company::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void TFrm_Company::done(int r) {
    FormClose();
    QDialog::done(r);
}

// ---------------------------------------------------------------------------

std::function<void(const QString&)>& TFrm_About::opener() {
    static std::function<void(const QString&)> o = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    return o;
}

TFrm_About::TFrm_About(TDM1& dm, QWidget* owner) : QDialog(owner), DM1(dm) {
    setObjectName(QStringLiteral("Frm_About"));
    ui::styleForm(this, false);
    setFixedSize(474, 264);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(6, 20, 225, 150);
    Image1->setAlignment(Qt::AlignCenter);
    ProductName = new QLabel(this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setGeometry(6, 172, 225, 60);
    ProductName->setFont(ui::tahoma(24, true));
    ProductName->setAlignment(Qt::AlignCenter);
    ProductName->setWordWrap(true);
    LabelURL = new QLabel(this);
    LabelURL->setObjectName(QStringLiteral("LabelURL"));
    LabelURL->setGeometry(6, 236, 225, 18);
    QFont uf = ui::tahoma(13, false);
    uf.setUnderline(true);
    LabelURL->setFont(uf);
    LabelURL->setAlignment(Qt::AlignCenter);
    LabelURL->setStyleSheet(QStringLiteral("color: navy"));
    LabelURL->setCursor(Qt::PointingHandCursor);
    LabelURL->installEventFilter(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(4, 2, 232, 14); // left of the text box
    Label1->setFont(ui::tahoma(9, false));
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(240, 10, 226, 244);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameStyle(QFrame::NoFrame);
    RichEdit1->setFont(ui::tahoma(13, false));
    RichEdit1->viewport()->setAutoFillBackground(false);
    FormCreate();
}

void TFrm_About::FormCreate() {
    const QString logo = DM1.settings().readString(QStringLiteral("Commun\\Path"), QStringLiteral("logopathAbout"), QString());
    const QString file = logo.isEmpty() ? DM1.programFolder() + QStringLiteral("Drawings/menu/logoAbout.bmp") : logo;
    Image1->setPixmap(ui::loadPicture(file, Image1->size())); // a failure ends the creation: the box is not shown
}

void TFrm_About::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TFrm_About::FormActivate() {
    ProductName->setText(DM1.Text(DM1.profile().rangeKey) + DM1.profile().titleSuffix);
    auto& s = DM1.settings();
    auto u = [&](const char* n) { return s.readString(kUser, QString::fromLatin1(n), QString()); };
    QString version, date;
    try {
        version = DM1.ApplicationVersion(QStringLiteral("Long"));
    } catch (const std::exception& e) {
        version = QString::fromUtf8(e.what());
    }
    try {
        date = DM1.GetApplicationDateTime(QStringLiteral("Modified"), QCoreApplication::applicationFilePath()).toString(QStringLiteral("d/MM/yyyy"));
    } catch (const std::exception&) {
    }
    const QStringList lines{QString(), QString(), QStringLiteral("Version ") + version, date, CreditLine, QString(),
                            u("Adresse1"), u("Adresse2"), u("Adresse3"), u("Adresse4"), QString(),
                            QStringLiteral("Tel.") + u("Tel"), QStringLiteral("Fax.") + u("Fax")};
    RichEdit1->clear();
    RichEdit1->setPlainText(lines.join(u'\n'));
    QTextCursor c(RichEdit1->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(f);
    LabelURL->setText(u("Web"));
    const QString suite = QStringLiteral("Kalvor Group\\Kalvor Group Suite");
    Label1->setText(QStringLiteral("Suite: ") + DM1.GetRegistryHKLMValue(suite, QStringLiteral("SuiteVersion")) + QStringLiteral(" - ")
                    + DM1.GetRegistryHKLMValue(suite, QStringLiteral("SuiteDate")));
}

bool TFrm_About::eventFilter(QObject* o, QEvent* e) {
    if (o == LabelURL && e->type() == QEvent::MouseButtonRelease) LabelURLClick();
    return QDialog::eventFilter(o, e);
}

void TFrm_About::LabelURLClick() {
    LabelURL->setStyleSheet(QStringLiteral("color: red"));
    LabelURL->repaint();
    // Only web addresses are opened: a bare host gets "https://"; any other scheme is refused.
    QString t = LabelURL->text().trimmed();
    QUrl url(t.contains(QStringLiteral("://")) ? t : QStringLiteral("https://") + t, QUrl::StrictMode);
    if (!t.isEmpty() && url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty())
        opener()(url.toString());
    LabelURL->setStyleSheet(QStringLiteral("color: navy"));
    LabelURL->repaint();
}

// ---------------------------------------------------------------------------

TFrm_Help_Unit::TFrm_Help_Unit(TDM1& dm, QWidget* owner) : QDialog(owner), DM1(dm) {
    setObjectName(QStringLiteral("Frm_Help_Unit"));
    ui::styleForm(this);
    setFixedSize(242, 123);
    auto lab = [this](const char* name, int y, bool red) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(8, y, 226, 22);
        l->setAlignment(Qt::AlignCenter);
        if (red) {
            l->setFont(ui::tahoma(16, true));
            l->setStyleSheet(QStringLiteral("color: red"));
        } else {
            l->setFont(ui::tahoma(11, true));
        }
        return l;
    };
    Label1 = lab("Label1", 6, false);
    Label2 = lab("Label2", 28, true);
    Label3 = lab("Label3", 62, false);
    Label4 = lab("Label4", 84, true);
}

void TFrm_Help_Unit::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TFrm_Help_Unit::FormActivate() {
    if (auto t = DM1.findText(DM1.profile().rangeKey)) setWindowTitle(*t + DM1.profile().titleSuffix);
    if (auto t = DM1.findText(QStringLiteral("txt0323"))) Label1->setText(*t);
    // Sound power is given relative to 1 pW.
    Label2->setText(QStringLiteral("dB re. 1 pW (10⁻¹² W)"));
    if (auto t = DM1.findText(QStringLiteral("txt0324"))) Label3->setText(*t);
    Label4->setText(QStringLiteral("dB re. 20 µPa"));
}

} // namespace kv
