#pragma once
// ORN's module forms opened from the line markers: damper, 2-way and 3-way boxes, electric
// heater, silencer and MS section, each filled by its opener from the line's records (the
// filter form is the framework's). Only the heater form writes back: its inlet temperature.

#include <ProgramForm.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <vector>

namespace kv {
class TDM1;
}

namespace orn {

// A form of caption rows with a value and a unit each; the airflow row has an m³/h and an
// l/s value at the same place, one of them shown.
class OrnDetailForm : public kv::ProgramForm {
public:
    OrnDetailForm(kv::TDM1& dm, const QString& objectName, const QString& captionKey, int height, QWidget* parent,
                  int width = 400);
    void FormActivate() override;
    virtual void RefreshUniteDebit();
    void BitBtn1Click() { close(); }

    QPushButton* BitBtn1 = nullptr;
    // The value label of an object name ("Label2a", …), or null.
    QLabel* value(const QString& name) const;

protected:
    QLabel* row(const QString& capName, const QString& key, const QString& design, const QString& valName,
                const QString& unit = QString(), int x = 0);
    QLabel* flowRow(const QString& capName, const QString& valName, const QString& unitName, int x = 0);
    void setFlow(const QString& valName, const QString& m3h);
    void closeButton();
    kv::TDM1& m_dm;
    QString m_key;
    int m_y = 16;
    struct Cap {
        QLabel* label;
        QString key;
    };
    std::vector<Cap> m_caps;
    std::vector<std::pair<QLabel*, QLabel*>> m_flows; // m³/h, l/s
    std::vector<QLabel*> m_units;
};

class TFrm_detail_clapet : public OrnDetailForm {
public:
    explicit TFrm_detail_clapet(kv::TDM1& dm, QWidget* parent = nullptr)
        : TFrm_detail_clapet(dm, QStringLiteral("Frm_detail_clapet"), QStringLiteral("txt0276"), parent) {}
    void fill(const QString& dimInt, const QString& dimExt, const QString& debit, const QString& vitesse, const QString& pdc);

protected:
    TFrm_detail_clapet(kv::TDM1& dm, const QString& name, const QString& key, QWidget* parent);
};

class TFrm_detail_MK2 : public TFrm_detail_clapet {
public:
    explicit TFrm_detail_MK2(kv::TDM1& dm, QWidget* parent = nullptr)
        : TFrm_detail_clapet(dm, QStringLiteral("Frm_detail_MK2"), QStringLiteral("txt0363"), parent) {}
};

class TFrm_detail_mk3 : public OrnDetailForm {
public:
    explicit TFrm_detail_mk3(kv::TDM1& dm, QWidget* parent = nullptr);
    void fill(const QString& dimInt, const QString& dimExt, const QString& debit, const QString& vitesse, const QString& pdc,
              const QString& debitOut, const QString& vitesseOut, const QString& pdcOut);
};

class TFrm_detail_kw : public OrnDetailForm {
public:
    explicit TFrm_detail_kw(kv::TDM1& dm, QWidget* parent = nullptr);
    void FormActivate() override;
    void SpeedButton1Click(); // OK: the outlet temperature of the typed inlet temperature
    void Edit1Change();
    // The heater's records and its airflow (m³/h, rounded).
    void fill(int line, long long airflow);

    QLineEdit* Edit1 = nullptr; // inlet temperature
    QToolButton* SpeedButton1 = nullptr;
    QLabel *LabelTout = nullptr, *LabelUtil = nullptr;

private:
    int m_line = 0;
};

class TFrm_Detail_GD : public OrnDetailForm {
public:
    explicit TFrm_Detail_GD(kv::TDM1& dm, QWidget* parent = nullptr);
    void fill(const QString& debit, const QString& dim, const QString& qty, const QString& vitesse, const QString& pdc);
};

class TFrm_detail_ms : public OrnDetailForm {
public:
    explicit TFrm_detail_ms(kv::TDM1& dm, QWidget* parent = nullptr);
    void RefreshUniteDebit() override {}
    void fill(const QString& h, const QString& l, const QString& p);
    QLabel *LabelH = nullptr, *LabelL = nullptr, *LabelP = nullptr;
};

// The module form of price line j after its pressure drop was computed (a marker click).
void OpenModuleForm(kv::TDM1& dm, QWidget* owner, int line);

} // namespace orn
