#pragma once
#include <KvUi.h>
#include <Src_DM1.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace kv {

// The user's company data printed on the documents.
class TFrm_Company : public QDialog {
    Q_OBJECT
public:
    TFrm_Company(TDM1& dm, QWidget* owner);
    TDM1& DM1;
    void FormActivate();
    // The caption its opener gives it (its menu's caption): kept at every showing instead of
    // the range's title.
    void setCaption(const QString& caption) { m_caption = caption; setWindowTitle(caption); }
    // The length warning (when a box is left, the form opens or closes): once while the data
    // stay too long.
    void Edit2Change();
    void Edit9Exit();
    static QString RemoveHttpfromText(const QString& Txt);
    void BitBtnWithColor2Click() { close(); }
    void FormClose();
    QLineEdit* Edits[9] = {};
    QLabel* Labels[9] = {};
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
              *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;
    QPushButton* BitBtnWithColor2 = nullptr;
    int warnings = 0; // length warnings shown
protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    QString m_caption;
    bool m_loading = false;
    bool m_closed = false;
    bool m_tooLongSaid = false; // the length warning was shown for the data as they are
};

// The About box: version, build date, the user's company data, the suite line and the logo.
class TFrm_About : public QDialog {
    Q_OBJECT
public:
    TFrm_About(TDM1& dm, QWidget* owner); // throws when the logo cannot be loaded
    TDM1& DM1;
    void FormCreate();
    void FormActivate();
    void LabelURLClick();
    static inline const QString CreditLine = QStringLiteral("Kalvor Group - ventilation software");
    QLabel *Image1 = nullptr, *ProductName = nullptr, *LabelURL = nullptr, *Label1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    // Opens a link; tests replace it.
    static std::function<void(const QString&)>& opener();
protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Help on the sound units.
class TFrm_Help_Unit : public QDialog {
    Q_OBJECT
public:
    TFrm_Help_Unit(TDM1& dm, QWidget* owner);
    TDM1& DM1;
    void FormActivate();
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace kv
