#pragma once
#include <KvNumberField.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv {

// Group mark-up: a multiplier on the net price (1,3 adds 30 %), from 0,5 to 10.
class TFrm_MarkUp : public QDialog {
    Q_OBJECT
public:
    TFrm_MarkUp(TDM1& dm, QWidget* owner);
    TDM1& DM1;
    void FormCreate();
    void FormActivate();
    void FormClose();
    void BitBtn1Click() { close(); }
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
private:
    ui::NumberField* m_field = nullptr;
    bool m_closed = false;
    bool m_flagged = false;
};

// Airflow unit: m³/h or l/s.
class TFrm_Unit : public QDialog {
    Q_OBJECT
public:
    TFrm_Unit(TDM1& dm, QWidget* owner);
    TDM1& DM1;
    void FormCreate();
    void FormActivate();
    void Langue();
    void wwRadioGroup1Click();
    void FormClose();
    ui::RadioGroup* wwRadioGroup1 = nullptr;
protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
private:
    bool m_closed = false;
};

} // namespace kv
