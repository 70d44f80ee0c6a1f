#pragma once
#include <KvTableModel.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace kv {

// Currency settings: the currency table in a grid; the current row becomes the user's
// currency when the dialog closes.
class TFrm_devise : public QDialog {
    Q_OBJECT
public:
    TFrm_devise(TDM1& dm, QWidget* owner);
    TDM1& DM1;
    void FormActivate();
    void FormClose();
    void BitBtnWithColor2Click() { close(); }
    // Stores the current row; false (and a message) when the row cannot be a currency.
    bool storeCurrentRow();

    QTableView* JvDBGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtnWithColor2 = nullptr;
    std::map<QString, QPushButton*> Navigator; // first, prior, next, last, insert, delete, post
    db::TableModel* model() { return m_model.get(); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

    // The codes of the rows whose rate, coefficient or decimals could not be a currency.
    QStringList unacceptedRows() const;

private:
    void syncCurrent();
    std::unique_ptr<db::TableModel> m_model;
    bool m_closed = false;
    bool m_flagged = false;
    bool m_resetting = false; // the grid's model is starting again
};

} // namespace kv
